// a2dPropertyTool: lets the user edit the properties of the object clicked on: the
// object sends its property-edit event, which the drawing's command processor handles,
// inside one command group.
#pragma once

#include "canvas/a2dStTool.h"

class a2dPropertyId;

class a2dPropertyTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dPropertyTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dPropertyTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }

    // The property to edit; null edits all of them.
    void SetPropertyId(const a2dPropertyId* id) { m_propertyId = id; }
    const a2dPropertyId* GetPropertyId() const { return m_propertyId; }
    void SetWithUndo(bool withUndo) { m_withUndo = withUndo; }
    bool GetWithUndo() const { return m_withUndo; }

    // A left press at a world (device) point, as if clicked there; true.
    bool EditAtWorld(double x, double y);
    bool EditAtDevice(int x, int y);

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    const a2dPropertyId* m_propertyId = nullptr;
    bool m_withUndo = true;
};
