// KVX500: the larger controller of the newer family. With the creation flag it builds its own program
// drawing; its elements, capacities and data come with the device's subsystem.
#pragma once

#include "Kvx500/KVXReglerZ7.h"

class KVX500 : public ReglerZ7
{
    wxDECLARE_DYNAMIC_CLASS(KVX500);

public:
    // For creation by class name: no program drawing.
    KVX500() = default;
    // At (x, y), named name; with createDrawing its program drawing.
    KVX500(double x, double y, const wxString& name, bool createDrawing);
    // The program drawing is copied with the controller.
    KVX500(const KVX500& other, CloneOptions options, a2dRefMap* refs);

    // The drawing id of the device's program drawing.
    const a2dDrawingId& GetDrawingIdOfDevice() const;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};
