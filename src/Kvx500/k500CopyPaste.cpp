#include "Kvx500/k500CopyPaste.h"

#include <wx/debug.h>
#include <wx/intl.h>

#include "Kvx500/KVXReglerZ7.h"

void k500CopyPaste::Init(ReglerZ7* target, ReglerZ7* source)
{
    wxCHECK_RET(target && source, "no paste controllers");
    m_Ziel = target;
    m_Quelle = source;
    InitIOs(target->GetIOs(), source->GetIOs());
}

void k500CopyPaste::InitIOs(const k500IOs& target, const k500IOs& source)
{
    std::vector<const QzPasteSlots*> ziel;
    std::vector<const QzPasteSlots*> quelle;
    for (int k = 0; k < k500IOs::kindCount; ++k)
    {
        ziel.push_back(&target.Get(k));
        quelle.push_back(&source.Get(k));
    }
    m_Zuordnung.Init(ziel, quelle);
}

void k500CopyPaste::Uebernehmen(k500IOs& copies) const
{
    std::vector<QzPasteSlots*> kinds;
    for (int k = 0; k < k500IOs::kindCount; ++k)
        kinds.push_back(&copies.Get(k));
    m_Zuordnung.Apply(kinds);
}

wxArrayString k500CopyPaste::GetKindNames()
{
    wxArrayString names;
    names.Add(_("Eingänge"));
    names.Add(_("Ausgänge"));
    names.Add(_("Ausgangspaare"));
    names.Add(_("Festwerte"));
    names.Add(_("CAN-Analogeingänge"));
    names.Add(_("CAN-Digitaleingänge"));
    names.Add(_("CAN-Analogausgänge"));
    names.Add(_("CAN-Digitalausgänge"));
    names.Add(_("SX-Eingänge"));
    names.Add(_("SX-Ausgänge"));
    names.Add(_("M-Bus-Eingänge"));
    names.Add(_("Modbus-Eingänge"));
    names.Add(_("Modbus-Ausgänge"));
    names.Add(_("KNX-Eingänge"));
    names.Add(_("KNX-Ausgänge"));
    names.Add(_("Benutzerdefinierte Bezeichnungen"));
    return names;
}
