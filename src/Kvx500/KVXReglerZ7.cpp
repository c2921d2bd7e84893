#include "Kvx500/KVXReglerZ7.h"

wxIMPLEMENT_CLASS(ReglerZ7, Regler);

void ReglerZ7::MapPasteModule(ReglerZ7* target, bool sameController)
{
    std::map<int, int> funkIds;
    m_Funktionen.MapPasteFunks(target, sameController, funkIds);
    std::map<int, int> velaIds;
    m_VelaGeraete.MapPasteVelaGs(target, sameController, velaIds);
    m_Funktionen.MapVelaRefs(velaIds);
    m_VelaGeraete.MapFunkRefs(funkIds);
}
