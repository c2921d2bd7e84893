// CANGX8: a CAN bus device. With the creation flag it builds its own program
// drawing; its elements, capacities and data come with the device's subsystem.
#pragma once

#include "Kvx500/KVXReglerZ7.h"

class CANGX8 : public ReglerZ7
{
    wxDECLARE_DYNAMIC_CLASS(CANGX8);

public:
    // For creation by class name: no program drawing.
    CANGX8() = default;
    // At (x, y), named name; with createDrawing its program drawing.
    CANGX8(double x, double y, const wxString& name, bool createDrawing);
    // The program drawing is copied with the controller.
    CANGX8(const CANGX8& other, CloneOptions options, a2dRefMap* refs);

    // The drawing id of the device's program drawing.
    const a2dDrawingId& GetDrawingIdOfDevice() const;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};
