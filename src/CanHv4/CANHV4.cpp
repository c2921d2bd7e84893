#include "CanHv4/CANHV4.h"

#include "QzDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(CANHV4, ReglerZ7);

CANHV4::CANHV4(double x, double y, const wxString& name, bool createDrawing, int model)
    : ReglerZ7(x, y, name), m_model(CheckedModel(model, ModelCount))
{
    if (createDrawing)
        CreateProgramDrawing(GetDrawingIdOfDevice());
}

CANHV4::CANHV4(const CANHV4& other, CloneOptions options, a2dRefMap* refs)
    : ReglerZ7(other, options, refs), m_model(other.m_model)
{
    CopyProgramDrawing(other, options, refs);
}

a2dObject* CANHV4::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new CANHV4(*this, options, refs);
}

const a2dDrawingId& CANHV4::GetDrawingIdOfDevice() const
{
    switch (m_model)
    {
    case 1:
        return a2dDrawingId_CanHv4Modb();
    case 2:
        return a2dDrawingId_CanHv4Knx();
    default:
        return a2dDrawingId_CanHv4();
    }
}

void CANHV4::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                   a2dObjectList* towrite)
{
    SaveModel(out, xmlparts, m_model);
    ReglerZ7::DoSave(parent, out, xmlparts, towrite);
}

void CANHV4::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    m_model = LoadModel(parser, xmlparts, ModelCount, wxS("CANHV4"), m_model);
    ReglerZ7::DoLoad(parent, parser, xmlparts);
}
