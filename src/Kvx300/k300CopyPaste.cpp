#include "Kvx300/k300CopyPaste.h"

#include <wx/debug.h>
#include <wx/intl.h>

#include "Kvx300/KVX300.h"

void k300CopyPaste::Init(KVX300* target, KVX300* source)
{
    wxCHECK_RET(target && source, "no paste controllers");
    m_Ziel = target;
    m_Quelle = source;
    InitIOs(target->GetIOs(), source->GetIOs());
}

void k300CopyPaste::InitIOs(const k300IOs& target, const k300IOs& source)
{
    std::vector<const QzPasteSlots*> ziel;
    std::vector<const QzPasteSlots*> quelle;
    for (int k = 0; k < k300IOs::kindCount; ++k)
    {
        ziel.push_back(&target.Get(k));
        quelle.push_back(&source.Get(k));
    }
    m_Zuordnung.Init(ziel, quelle);
}

void k300CopyPaste::Anwenden(k300IOs& copies) const
{
    std::vector<QzPasteSlots*> kinds;
    for (int k = 0; k < k300IOs::kindCount; ++k)
        kinds.push_back(&copies.Get(k));
    m_Zuordnung.Apply(kinds);
}

wxArrayString k300CopyPaste::GetKindNames()
{
    wxArrayString names;
    names.Add(_("Eingänge"));
    names.Add(_("Ausgänge"));
    names.Add(_("Benutzerdefinierte Bezeichnungen"));
    return names;
}
