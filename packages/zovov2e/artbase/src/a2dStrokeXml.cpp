// The XML form of strokes: the "o" element of a2dStroke, the attributes of both kinds
// of stroke data, and the names of the stroke styles.
#include "artbase/a2dStroke.h"

#include "a2dStyleXml.h"
#include "artbase/a2dColourText.h"

namespace
{

struct StyleName
{
    int style;
    const wxChar* name;
};

// There is no style 16.
const StyleName strokeStyleNames[] = {
    { a2dSTROKE_TRANSPARENT, L"a2dSTROKE_TRANSPARENT" },
    { a2dSTROKE_SOLID, L"a2dSTROKE_SOLID" },
    { a2dSTROKE_DOT, L"a2dSTROKE_DOT" },
    { a2dSTROKE_LONG_DASH, L"a2dSTROKE_LONG_DASH" },
    { a2dSTROKE_SHORT_DASH, L"a2dSTROKE_SHORT_DASH" },
    { a2dSTROKE_DOT_DASH, L"a2dSTROKE_DOT_DASH" },
    { a2dSTROKE_USER_DASH, L"a2dSTROKE_USER_DASH" },
    { a2dSTROKE_BDIAGONAL_HATCH, L"a2dSTROKE_BDIAGONAL_HATCH" },
    { a2dSTROKE_CROSSDIAG_HATCH, L"a2dSTROKE_CROSSDIAG_HATCH" },
    { a2dSTROKE_FDIAGONAL_HATCH, L"a2dSTROKE_FDIAGONAL_HATCH" },
    { a2dSTROKE_CROSS_HATCH, L"a2dSTROKE_CROSS_HATCH" },
    { a2dSTROKE_HORIZONTAL_HATCH, L"a2dSTROKE_HORIZONTAL_HATCH" },
    { a2dSTROKE_VERTICAL_HATCH, L"a2dSTROKE_VERTICAL_HATCH" },
    { a2dSTROKE_STIPPLE, L"a2dSTROKE_STIPPLE" },
    { a2dSTROKE_STIPPLE_MASK_OPAQUE, L"a2dSTROKE_STIPPLE_MASK_OPAQUE" },
    { a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT, L"a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT" },
    { a2dSTROKE_INHERIT, L"a2dSTROKE_INHERIT" },
    { a2dSTROKE_LAYER, L"a2dSTROKE_LAYER" },
    { a2dSTROKE_NULLSTROKE, L"a2dSTROKE_NULLSTROKE" },
};

using a2dStyleXml::Black;

// New data for an old class name or a type name; null for anything else.
a2dStrokeRefData* CreateData(const wxString& classname, a2dIOHandlerXmlSerIn& parser)
{
    if (classname == L"a2dOneColourStroke")
        return new a2dOneColourStrokeData();
    // Older files name pattern strokes by the pattern fill's class.
    if (classname == L"a2dPatternFill")
        return new a2dPatternStrokeData();

    const wxString type = parser.GetAttributeValue(L"type", L"a2dSTROKE_NULL");
    if (type == L"a2dSTROKE_ONE_COLOUR")
        return new a2dOneColourStrokeData();
    if (type == L"a2dSTROKE_BITMAP")
        return new a2dPatternStrokeData();
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------
// style names
// ---------------------------------------------------------------------------------

wxString StrokeStyle2String(int style)
{
    for (const StyleName& entry : strokeStyleNames)
        if (entry.style == style)
            return entry.name;
    a2dStyleXml::ReportUnnamedStyle();
    return L"a2dSTROKE_NULLSTROKE";
}

a2dStrokeStyle String2StrokeStyle(const wxString& text)
{
    for (const StyleName& entry : strokeStyleNames)
        if (text == entry.name)
            return static_cast<a2dStrokeStyle>(entry.style);
    int number = 0;
    if (a2dStyleXml::StyleNumber(text, number))
        return static_cast<a2dStrokeStyle>(number);
    a2dStyleXml::ReportInvalidStyle(text);
    return a2dSTROKE_NULLSTROKE;
}

// ---------------------------------------------------------------------------------
// data attributes
// ---------------------------------------------------------------------------------

void a2dStrokeRefData::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
}

void a2dStrokeRefData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
}

void a2dOneColourStrokeData::SaveLineAttributes(a2dIOHandlerXmlSerOut& out) const
{
    if (m_cap == wxCAP_PROJECTING)
        out.WriteAttribute(L"cap", L"projecting");
    else if (m_cap == wxCAP_BUTT)
        out.WriteAttribute(L"cap", L"butt");
    if (m_join == wxJOIN_BEVEL)
        out.WriteAttribute(L"join", L"bevel");
    else if (m_join == wxJOIN_MITER)
        out.WriteAttribute(L"join", L"miter");
    out.WriteAttribute(L"colour", a2dColourToText(m_colour));
    if (m_pixelStroke)
        out.WriteAttribute(L"pixelwidth", true);
    if (m_width != 0)
        out.WriteAttribute(L"width", static_cast<double>(m_width));
}

void a2dOneColourStrokeData::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                    a2dObjectList*)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    if (m_style != a2dSTROKE_SOLID)
        out.WriteAttribute(L"style", StrokeStyle2String(m_style));
    if (m_style == a2dSTROKE_TRANSPARENT)
        return;
    SaveLineAttributes(out);
}

void a2dOneColourStrokeData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    a2dOneColourStrokeData::SetStyle(String2StrokeStyle(parser.GetAttributeValue(L"style", L"a2dSTROKE_SOLID")));

    const wxString& cap = parser.GetAttributeText(L"cap");
    if (cap == L"round")
        m_cap = wxCAP_ROUND;
    else if (cap == L"projecting")
        m_cap = wxCAP_PROJECTING;
    else if (cap == L"butt")
        m_cap = wxCAP_BUTT;

    const wxString& join = parser.GetAttributeText(L"join");
    if (join == L"bevel")
        m_join = wxJOIN_BEVEL;
    else if (join == L"miter")
        m_join = wxJOIN_MITER;
    else if (join == L"round")
        m_join = wxJOIN_ROUND;

    const wxString& colour = parser.GetAttributeText(L"colour");
    m_colour = colour.empty() ? Black() : a2dTextToColour(colour);
    m_pixelStroke = parser.GetAttributeValueBool(L"pixelwidth", false);
    m_width = static_cast<float>(parser.GetAttributeValueDouble(L"width", 0));
}

void a2dPatternStrokeData::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                  a2dObjectList*)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    // Always written, once and first.
    out.WriteAttribute(L"style", StrokeStyle2String(m_style));
    if (m_style != a2dSTROKE_TRANSPARENT)
        SaveLineAttributes(out);
    wxString filename;
    // The drawing is still written; its save reports the image that is not.
    if (!SaveStippleFile(out.GetFileName().GetPath(), filename))
        out.SetLastError(a2dError_SaveFile);
    out.WriteAttribute(L"filename", filename);
}

void a2dPatternStrokeData::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dOneColourStrokeData::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    LoadStippleFile(parser.GetAttributeValue(L"filename", wxEmptyString));
    // Read again for the pattern's own check.
    SetStyle(String2StrokeStyle(parser.GetAttributeValue(L"style", L"a2dSTROKE_STIPPLE")));
    a2dStyleXml::MaskReadPattern(m_pattern.m_stipple, m_style == a2dSTROKE_STIPPLE_MASK_OPAQUE ||
                                                m_style == a2dSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT);
}

// ---------------------------------------------------------------------------------
// a2dStroke
// ---------------------------------------------------------------------------------

void a2dStroke::Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite) const
{
    a2dStrokeRefData* data = Data();
    const wxChar* type = nullptr;
    if (data && data->GetType() == a2dSTROKE_ONE_COLOUR)
        type = L"a2dSTROKE_ONE_COLOUR";
    else if (data && data->GetType() == a2dSTROKE_BITMAP)
        type = L"a2dSTROKE_BITMAP";
    a2dStyleXml::SaveObject(*this, type, data, parent, out, towrite);
}

void a2dStroke::Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser)
{
    LoadElement(parent, parser, L"o");
}

void a2dStroke::LoadElement(wxObject* parent, a2dIOHandlerXmlSerIn& parser, const wxString& elementName)
{
    parser.Require(START_TAG, elementName);
    if (a2dStrokeRefData* created = CreateData(parser.GetAttributeText(L"classname"), parser))
        Install(created);
    else if (m_refData)
        // Read into the data held; other strokes sharing it keep theirs.
        AllocExclusive();

    a2dStyleXml::LoadObjectBody(Data(), parent, parser, elementName);
}
