#include "Kvx500/k500VelaGeraete.h"

#include <wx/debug.h>

#include "Kvx500/KVXReglerZ7.h"
#include "QzPasteIds.h"

void k500VelaGeraete::AddVelaGe(int id, const std::vector<int>& funkRefs)
{
    Eintrag entry;
    entry.m_Id = id;
    entry.m_FunkRefs = funkRefs;
    m_Eintraege.push_back(entry);
}

bool k500VelaGeraete::HasId(int id) const
{
    return QzHasEntryId(m_Eintraege, id);
}

void k500VelaGeraete::MapPasteVelaGs(ReglerZ7* target, bool sameController, std::map<int, int>& idMap)
{
    idMap.clear();
    const ReglerZ7* src = m_Controller;
    wxCHECK_RET(src && src->m_Transient, "src->m_Transient");
    wxCHECK_RET(target, "no target controller");
    if (sameController)
        return;
    idMap = QzMapPastedEntryIds(m_Eintraege, target->GetVelaGeraete().m_Eintraege);
}

void k500VelaGeraete::MapFunkRefs(const std::map<int, int>& funkIdMap)
{
    for (Eintrag& entry : m_Eintraege)
        QzMapPasteRefs(entry.m_FunkRefs, funkIdMap);
}
