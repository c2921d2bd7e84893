#include "Kvx500/k500Funktionen.h"

#include <wx/debug.h>

#include "Kvx500/KVXReglerZ7.h"
#include "QzPasteIds.h"

void k500Funktionen::Add(int id, const std::vector<int>& velaRefs)
{
    Eintrag entry;
    entry.m_Id = id;
    entry.m_VelaRefs = velaRefs;
    m_Eintraege.push_back(entry);
}

bool k500Funktionen::HasId(int id) const
{
    return QzHasEntryId(m_Eintraege, id);
}

void k500Funktionen::MapPasteFunks(ReglerZ7* target, bool sameController, std::map<int, int>& idMap)
{
    idMap.clear();
    const ReglerZ7* src = m_Controller;
    wxCHECK_RET(src && src->m_Transient, "src->m_Transient");
    wxCHECK_RET(target, "no target controller");
    if (sameController)
        return;
    idMap = QzMapPastedEntryIds(m_Eintraege, target->GetFunktionen().m_Eintraege);
}

void k500Funktionen::MapVelaRefs(const std::map<int, int>& velaIdMap)
{
    for (Eintrag& entry : m_Eintraege)
        QzMapPasteRefs(entry.m_VelaRefs, velaIdMap);
}
