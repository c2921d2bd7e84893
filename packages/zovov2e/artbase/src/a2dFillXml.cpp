// The XML form of fills: the "o" element of a2dFill, the attributes of each kind of
// fill data, and the names of the fill styles.
#include "artbase/a2dFill.h"

#include "a2dStyleXml.h"
#include "artbase/a2dColourText.h"

#include <iterator>

namespace
{

// Indexed by style number.
const wxChar* const fillStyleNames[] = {
    L"a2dFILL_TRANSPARENT",
    L"a2dFILL_SOLID",
    L"a2dFILL_BDIAGONAL_HATCH",
    L"a2dFILL_CROSSDIAG_HATCH",
    L"a2dFILL_FDIAGONAL_HATCH",
    L"a2dFILL_CROSS_HATCH",
    L"a2dFILL_HORIZONTAL_HATCH",
    L"a2dFILL_VERTICAL_HATCH",
    L"a2dFILL_TWOCOL_BDIAGONAL_HATCH",
    L"a2dFILL_TWOCOL_CROSSDIAG_HATCH",
    L"a2dFILL_TWOCOL_FDIAGONAL_HATCH",
    L"a2dFILL_TWOCOL_CROSS_HATCH",
    L"a2dFILL_TWOCOL_HORIZONTAL_HATCH",
    L"a2dFILL_TWOCOL_VERTICAL_HATCH",
    L"a2dFILL_STIPPLE",
    L"a2dFILL_STIPPLE_MASK_OPAQUE",
    L"a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT",
    L"a2dFILL_GRADIENT_FILL_XY_LINEAR",
    L"a2dFILL_GRADIENT_FILL_XY_RADIAL",
    L"a2dFILL_GRADIENT_FILL_XY_DROP",
    L"a2dFILL_INHERIT",
    L"a2dFILL_LAYER",
    L"a2dFILL_NULLFILL",
};

const wxChar* TypeName(a2dFillType type)
{
    switch (type)
    {
    case a2dFILL_ONE_COLOUR: return L"a2dFILL_ONE_COLOUR";
    case a2dFILL_HATCH_TWO_COLOUR: return L"a2dFILL_HATCH_TWO_COLOUR";
    case a2dFILL_GRADIENT_FILL_LINEAR: return L"a2dFILL_GRADIENT_FILL_LINEAR";
    case a2dFILL_GRADIENT_FILL_RADIAL: return L"a2dFILL_GRADIENT_FILL_RADIAL";
    case a2dFILL_BITMAP: return L"a2dFILL_BITMAP";
    default: return nullptr;
    }
}

// New data for an old class name or a type name; null for anything else.
a2dFillRefData* CreateData(const wxString& classname, a2dIOHandlerXmlSerIn& parser)
{
    if (classname == L"a2dOneColourFill")
        return new a2dOneColourFillData();
    if (classname == L"a2dLinearGradientFill")
        return new a2dLinearGradientFillData();
    if (classname == L"a2dRadialGradientFill")
        return new a2dRadialGradientFillData();
    if (classname == L"a2dPatternFill")
        return new a2dPatternFillData();

    const wxString type = parser.GetAttributeValue(L"type", L"a2dFILL_NULL");
    if (type == L"a2dFILL_ONE_COLOUR")
        return new a2dOneColourFillData();
    if (type == L"a2dFILL_HATCH_TWO_COLOUR")
        return new a2dHatchFillData();
    if (type == L"a2dFILL_GRADIENT_FILL_LINEAR")
        return new a2dLinearGradientFillData();
    if (type == L"a2dFILL_GRADIENT_FILL_RADIAL")
        return new a2dRadialGradientFillData();
    if (type == L"a2dFILL_BITMAP")
        return new a2dPatternFillData();
    return nullptr;
}

wxColour ReadColour(a2dIOHandlerXmlSerIn& parser, const wxString& name, const wxColour& absent)
{
    if (!parser.HasAttribute(name))
        return absent;
    return a2dTextToColour(parser.GetAttributeValue(name, wxEmptyString));
}

using a2dStyleXml::Black;

// "style", left out when it is the kind's default.
void WriteStyle(a2dIOHandlerXmlSerOut& out, int style, a2dFillStyle byDefault)
{
    if (style != byDefault)
        out.WriteAttribute(L"style", FillStyle2String(style));
}

a2dFillStyle ReadStyle(a2dIOHandlerXmlSerIn& parser, a2dFillStyle byDefault)
{
    return String2FillStyle(parser.GetAttributeValue(L"style", FillStyle2String(byDefault)));
}

} // namespace

// ---------------------------------------------------------------------------------
// style names
// ---------------------------------------------------------------------------------

wxString FillStyle2String(int style)
{
    if (style >= 0 && static_cast<size_t>(style) < std::size(fillStyleNames))
        return fillStyleNames[style];
    a2dStyleXml::ReportUnnamedStyle();
    return L"a2dFILL_NULLFILL";
}

a2dFillStyle String2FillStyle(const wxString& text)
{
    for (size_t i = 0; i < std::size(fillStyleNames); ++i)
        if (text == fillStyleNames[i])
            return static_cast<a2dFillStyle>(i);
    int number = 0;
    if (a2dStyleXml::StyleNumber(text, number))
        return static_cast<a2dFillStyle>(number);
    a2dStyleXml::ReportInvalidStyle(text);
    return a2dFILL_NULLFILL;
}

// ---------------------------------------------------------------------------------
// data attributes
// ---------------------------------------------------------------------------------

void a2dFillRefData::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
}

void a2dFillRefData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
}

void a2dOneColourFillData::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    WriteStyle(out, m_style, a2dFILL_SOLID);
    if (m_style != a2dFILL_TRANSPARENT)
        out.WriteAttribute(L"colour", a2dColourToText(m_colour));
}

void a2dOneColourFillData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    m_style = ReadStyle(parser, a2dFILL_SOLID);
    m_colour = ReadColour(parser, L"colour", Black());
}

void a2dTwoColourFillData::SaveColours(a2dIOHandlerXmlSerOut& out) const
{
    if (m_style == a2dFILL_TRANSPARENT)
        return;
    out.WriteAttribute(L"colour", a2dColourToText(m_colour));
    out.WriteAttribute(L"colour2", a2dColourToText(m_colour2));
}

void a2dTwoColourFillData::LoadColours(a2dIOHandlerXmlSerIn& parser)
{
    m_colour = ReadColour(parser, L"colour", Black());
    m_colour2 = ReadColour(parser, L"colour2", m_colour2);
}

void a2dHatchFillData::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    SaveColours(out);
    WriteStyle(out, m_style, a2dFILL_TWOCOL_BDIAGONAL_HATCH);
}

void a2dHatchFillData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    LoadColours(parser);
    m_style = ReadStyle(parser, a2dFILL_TWOCOL_BDIAGONAL_HATCH);
}

void a2dLinearGradientFillData::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                       a2dObjectList*)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    SaveColours(out);
    WriteStyle(out, m_style, a2dFILL_GRADIENT_FILL_XY_LINEAR);
    out.WriteAttribute(L"x1", m_x1);
    out.WriteAttribute(L"y1", m_y1);
    out.WriteAttribute(L"x2", m_x2);
    out.WriteAttribute(L"y2", m_y2);
}

void a2dLinearGradientFillData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    LoadColours(parser);
    m_style = ReadStyle(parser, a2dFILL_GRADIENT_FILL_XY_LINEAR);
    m_x1 = parser.GetAttributeValueDouble(L"x1", 0);
    m_y1 = parser.GetAttributeValueDouble(L"y1", 0);
    m_x2 = parser.GetAttributeValueDouble(L"x2", 0);
    m_y2 = parser.GetAttributeValueDouble(L"y2", 0);
}

void a2dRadialGradientFillData::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                       a2dObjectList*)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    SaveColours(out);
    WriteStyle(out, m_style, a2dFILL_GRADIENT_FILL_XY_RADIAL);
    out.WriteAttribute(L"cx", m_cx);
    out.WriteAttribute(L"cy", m_cy);
    out.WriteAttribute(L"r", m_radius);
    out.WriteAttribute(L"fx", m_fx);
    out.WriteAttribute(L"fy", m_fy);
}

void a2dRadialGradientFillData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    LoadColours(parser);
    m_style = ReadStyle(parser, a2dFILL_GRADIENT_FILL_XY_RADIAL);
    m_cx = parser.GetAttributeValueDouble(L"cx", 0);
    m_cy = parser.GetAttributeValueDouble(L"cy", 0);
    m_radius = parser.GetAttributeValueDouble(L"r", 0);
    m_fx = parser.GetAttributeValueDouble(L"fx", 0);
    m_fy = parser.GetAttributeValueDouble(L"fy", 0);
}

void a2dPatternFillData::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    SaveColours(out);
    WriteStyle(out, m_style, a2dFILL_STIPPLE);
    wxString filename;
    // The drawing is still written; its save reports the image that is not.
    if (!SaveStippleFile(out.GetFileName().GetPath(), filename))
        out.SetLastError(a2dError_SaveFile);
    out.WriteAttribute(L"filename", filename);
}

void a2dPatternFillData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    LoadColours(parser);
    LoadStippleFile(parser.GetAttributeValue(L"filename", wxEmptyString));
    const a2dFillStyle style = ReadStyle(parser, a2dFILL_STIPPLE);
    SetStyle(style);
    a2dStyleXml::MaskReadPattern(
        m_pattern.m_stipple, m_style == a2dFILL_STIPPLE_MASK_OPAQUE || m_style == a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT);
}

// ---------------------------------------------------------------------------------
// a2dFill
// ---------------------------------------------------------------------------------

void a2dFill::Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite) const
{
    a2dFillRefData* data = Data();
    a2dStyleXml::SaveObject(*this, data ? TypeName(data->GetType()) : nullptr, data, parent, out, towrite);
}

void a2dFill::Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser)
{
    LoadElement(parent, parser, L"o");
}

void a2dFill::LoadElement(wxObject* parent, a2dIOHandlerXmlSerIn& parser, const wxString& elementName)
{
    parser.Require(START_TAG, elementName);
    if (a2dFillRefData* created = CreateData(parser.GetAttributeText(L"classname"), parser))
        Install(created);
    else if (m_refData)
        // Read into the data held; other fills sharing it keep theirs.
        AllocExclusive();

    a2dStyleXml::LoadObjectBody(Data(), parent, parser, elementName);
}
