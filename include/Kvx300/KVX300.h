// KVX300: the controller of the older family. With the creation flag it builds its own program
// drawing; its elements, capacities and data come with the device's subsystem.
#pragma once

#include "Kvx300/k300Funktionen.h"
#include "Regler.h"
#include "k300IOs.h"

class KVX300 : public Regler
{
    wxDECLARE_DYNAMIC_CLASS(KVX300);

public:
    // For creation by class name: no program drawing.
    KVX300() = default;
    // At (x, y), named name; with createDrawing its program drawing.
    KVX300(double x, double y, const wxString& name, bool createDrawing);
    // The program drawing is copied with the controller.
    KVX300(const KVX300& other, CloneOptions options, a2dRefMap* refs);

    // The drawing id of the device's program drawing.
    const a2dDrawingId& GetDrawingIdOfDevice() const;

    // The collections a paste merges and its command exchanges.
    k300IOs& GetIOs() { return m_IOs; }
    const k300IOs& GetIOs() const { return m_IOs; }
    k300Funktionen& GetFunktionen() { return m_Funktionen; }
    const k300Funktionen& GetFunktionen() const { return m_Funktionen; }

    k300IOs m_IOs;
    k300Funktionen m_Funktionen{ this };

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};
