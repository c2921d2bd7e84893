#include "canvas/a2dBoudingBoxProperty.h"

#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/tokenzr.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dBoudingBoxProperty, a2dNamedProperty);

namespace
{
const wxChar* const whiteSpace = L" \t\r\n";
} // namespace

a2dBoudingBoxProperty::a2dBoudingBoxProperty(const a2dPropertyId* id, const wxString& text)
    : a2dValuePropertyT(id, BoxFromText(text, L","))
{
}

a2dBoundingBox a2dBoudingBoxProperty::BoxFromText(const wxString& text, const wxString& delimiters)
{
    a2dBoundingBox box;
    wxStringTokenizer tokens(text, delimiters);
    while (tokens.HasMoreTokens())
    {
        const double x = a2dTextToDouble(tokens.GetNextToken());
        // A lone last number is a point on the x axis.
        const double y = tokens.HasMoreTokens() ? a2dTextToDouble(tokens.GetNextToken()) : 0.0;
        box.Expand(x, y);
    }
    return box;
}

a2dBoudingBoxProperty* a2dBoudingBoxProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    return new a2dBoudingBoxProperty(id, BoxFromText(text, whiteSpace));
}

wxString a2dBoudingBoxProperty::StringValueRepresentation() const
{
    // An empty box (a text without numbers makes one) has no corners to ask for.
    if (!m_value.GetValid())
        return wxString();
    return a2dDoubleToText(m_value.GetMinX()) + L" " + a2dDoubleToText(m_value.GetMinY()) + L" " +
           a2dDoubleToText(m_value.GetMaxX()) + L" " + a2dDoubleToText(m_value.GetMaxY());
}

wxString a2dBoudingBoxProperty::StringRepresentation() const
{
    return (m_id ? m_id->GetName() : wxString()) + L" = " + StringValueRepresentation();
}

void a2dBoudingBoxProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    // An empty box has no numbers: nothing that would read back as a box.
    if (xmlparts == a2dXmlSer_attrib && m_value.GetValid())
        out.WriteAttribute(L"value", StringValueRepresentation());
}

void a2dBoudingBoxProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
        m_value = BoxFromText(parser.GetAttributeValue(L"value", wxEmptyString), whiteSpace);
}
