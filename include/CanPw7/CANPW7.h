// CANPW7: a CAN bus device. With the creation flag it builds its own program
// drawing; its elements, capacities and data come with the device's subsystem.
#pragma once

#include "Kvx500/KVXReglerZ7.h"

class CANPW7 : public ReglerZ7
{
    wxDECLARE_DYNAMIC_CLASS(CANPW7);

public:
    // For creation by class name: no program drawing.
    CANPW7() = default;
    // At (x, y), named name; with createDrawing its program drawing.
    CANPW7(double x, double y, const wxString& name, bool createDrawing);
    // The program drawing is copied with the controller.
    CANPW7(const CANPW7& other, CloneOptions options, a2dRefMap* refs);

    // The drawing id of the device's program drawing.
    const a2dDrawingId& GetDrawingIdOfDevice() const;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};
