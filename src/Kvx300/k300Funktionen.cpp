#include "Kvx300/k300Funktionen.h"

#include <wx/debug.h>

#include "Kvx300/KVX300.h"
#include "QzPasteIds.h"

void k300Funktionen::Add(int id, const std::vector<int>& refs)
{
    Eintrag entry;
    entry.m_Id = id;
    entry.m_Refs = refs;
    m_Eintraege.push_back(entry);
}

bool k300Funktionen::HasId(int id) const
{
    return QzHasEntryId(m_Eintraege, id);
}

void k300Funktionen::MapPasteFunks(KVX300* target, bool sameController)
{
    const KVX300* src = m_Controller;
    wxCHECK_RET(src && src->m_Transient, "src->m_Transient");
    wxCHECK_RET(target, "no target controller");
    if (sameController)
        return;
    const std::map<int, int> idMap = QzMapPastedEntryIds(m_Eintraege, target->GetFunktionen().m_Eintraege);
    for (Eintrag& entry : m_Eintraege)
        QzMapPasteRefs(entry.m_Refs, idMap);
}
