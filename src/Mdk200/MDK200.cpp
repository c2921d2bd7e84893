#include "Mdk200/MDK200.h"

#include "QzDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(MDK200, ReglerZ7);

MDK200::MDK200(double x, double y, const wxString& name, bool createDrawing, int model)
    : ReglerZ7(x, y, name), m_model(CheckedModel(model, ModelCount))
{
    if (createDrawing)
        CreateProgramDrawing(GetDrawingIdOfDevice());
}

MDK200::MDK200(const MDK200& other, CloneOptions options, a2dRefMap* refs)
    : ReglerZ7(other, options, refs), m_model(other.m_model)
{
    CopyProgramDrawing(other, options, refs);
}

a2dObject* MDK200::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new MDK200(*this, options, refs);
}

const a2dDrawingId& MDK200::GetDrawingIdOfDevice() const
{
    switch (m_model)
    {
    case 1:
        return a2dDrawingId_Mdk200MBus();
    default:
        return a2dDrawingId_Mdk200();
    }
}

void MDK200::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                   a2dObjectList* towrite)
{
    SaveModel(out, xmlparts, m_model);
    ReglerZ7::DoSave(parent, out, xmlparts, towrite);
}

void MDK200::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    m_model = LoadModel(parser, xmlparts, ModelCount, wxS("MDK200"), m_model);
    ReglerZ7::DoLoad(parent, parser, xmlparts);
}
