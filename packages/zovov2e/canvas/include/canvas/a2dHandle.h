// a2dHandle: an editing handle, a child of an edit copy, named after its role.
// Drawing, hit test and render states come later.
#pragma once

#include "canvas/a2dCanvasObject.h"

class a2dHandle : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dHandle);
    wxDECLARE_EVENT_TABLE();

public:
    a2dHandle();
    // A width or height of 0 takes the size of the habitat's template handle (the
    // parent's habitat, else the global one).
    a2dHandle(a2dCanvasObject* parent, double x, double y, const wxString& name,
              double width = 0.0, double height = 0.0, double angle = 0.0, double radius = 0.0);
    a2dHandle(const a2dHandle& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    wxString GetName() const override { return m_name; }
    void SetName(const wxString& name) override { m_name = name; }

    // Size in pixels.
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    double GetRadius() const { return m_radius; }

    void SetParent(a2dCanvasObject* parent) override { m_parent = parent; }
    a2dCanvasObject* GetParent() const override { return m_parent; }

    // Handles are never saved.
    bool IsTemporary() const override { return true; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // Mouse processing (a2dHandleEvents.cpp): press, motion and release, entering and
    // leaving, sent on to the parent edit copy as handle events.
    void OnHandleMouseEntry(wxEvent& event);
    void OnHandleEnterEntry(wxEvent& event);
    void OnHandleLeaveEntry(wxEvent& event);

    wxString m_name;
    double m_width;
    double m_height;
    double m_radius;
    // Not owned: the object being edited.
    a2dCanvasObject* m_parent;
};
