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
    for (const Eintrag& entry : m_Eintraege)
        if (entry.m_Id == id)
            return true;
    return false;
}

void k500Funktionen::MapPasteFunks(ReglerZ7* target, bool sameController, std::map<int, int>& idMap)
{
    idMap.clear();
    const ReglerZ7* src = m_Controller;
    wxCHECK_RET(src && src->m_Transient, "src->m_Transient");
    wxCHECK_RET(target, "no target controller");
    if (sameController)
        return;
    std::set<int> taken;
    for (const Eintrag& entry : target->GetFunktionen().m_Eintraege)
        taken.insert(entry.m_Id);
    std::vector<int*> ids;
    for (Eintrag& entry : m_Eintraege)
        ids.push_back(&entry.m_Id);
    idMap = QzMapPasteIds(ids, taken);
}

void k500Funktionen::MapVelaRefs(const std::map<int, int>& velaIdMap)
{
    for (Eintrag& entry : m_Eintraege)
        QzMapPasteRefs(entry.m_VelaRefs, velaIdMap);
}
