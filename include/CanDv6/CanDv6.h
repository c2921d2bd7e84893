// CanDv6: a CAN bus device. With the creation flag it builds its own program
// drawing; its elements, capacities and data come with the device's subsystem.
#pragma once

#include "Kvx500/KVXReglerZ7.h"

class CanDv6 : public ReglerZ7
{
    wxDECLARE_DYNAMIC_CLASS(CanDv6);

public:
    // For creation by class name: no program drawing.
    CanDv6() = default;
    // At (x, y), named name; with createDrawing its program drawing.
    CanDv6(double x, double y, const wxString& name, bool createDrawing);
    // The program drawing is copied with the controller.
    CanDv6(const CanDv6& other, CloneOptions options, a2dRefMap* refs);

    // The drawing id of the device's program drawing.
    const a2dDrawingId& GetDrawingIdOfDevice() const;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};
