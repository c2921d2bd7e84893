#include "Kvx500/KVXReglerZ7.h"

#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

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

int ReglerZ7::CheckedModel(int model, int count)
{
    if (model < 0 || model >= count)
    {
        wxFAIL_MSG("Assert failure");
        return 0;
    }
    return model;
}

void ReglerZ7::SaveModel(a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, int model)
{
    if (xmlparts == a2dXmlSer_attrib)
        out.WriteAttribute(L"kvxModel", model);
}

int ReglerZ7::LoadModel(a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts, int count, const wxString& device,
                        int current)
{
    if (xmlparts != a2dXmlSer_attrib)
        return current;
    const int model = parser.GetAttributeValueInt(L"kvxModel", 0);
    if (model >= 0 && model < count)
        return model;
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_LoadObject, _("Unbekanntes Modell %d von %s"), model, device);
    return 0;
}
