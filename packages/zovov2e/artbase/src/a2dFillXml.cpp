// The XML form of fills: the "o" element of a2dFill, the attributes of each kind of
// fill data, and the names of the fill styles.
#include "artbase/a2dFill.h"

#include "artbase/a2dColourText.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dObject.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>

#include <climits>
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
    if (classname == "a2dOneColourFill")
        return new a2dOneColourFillData();
    if (classname == "a2dLinearGradientFill")
        return new a2dLinearGradientFillData();
    if (classname == "a2dRadialGradientFill")
        return new a2dRadialGradientFillData();
    if (classname == "a2dPatternFill")
        return new a2dPatternFillData();

    const wxString type = parser.GetAttributeValue(L"type", L"a2dFILL_NULL");
    if (type == "a2dFILL_ONE_COLOUR")
        return new a2dOneColourFillData();
    if (type == "a2dFILL_HATCH_TWO_COLOUR")
        return new a2dHatchFillData();
    if (type == "a2dFILL_GRADIENT_FILL_LINEAR")
        return new a2dLinearGradientFillData();
    if (type == "a2dFILL_GRADIENT_FILL_RADIAL")
        return new a2dRadialGradientFillData();
    if (type == "a2dFILL_BITMAP")
        return new a2dPatternFillData();
    return nullptr;
}

wxColour ReadColour(a2dIOHandlerXmlSerIn& parser, const wxString& name, const wxColour& absent)
{
    if (!parser.HasAttribute(name))
        return absent;
    return a2dTextToColour(parser.GetAttributeValue(name, wxEmptyString));
}

const wxColour& Black()
{
    static const wxColour black(0, 0, 0, 255);
    return black;
}

void ReportInvalidStyle(const wxString& text)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse, _("CVG : invalid style %s"), text);
}

} // namespace

// ---------------------------------------------------------------------------------
// style names
// ---------------------------------------------------------------------------------

wxString FillStyle2String(int style)
{
    if (style >= 0 && static_cast<size_t>(style) < std::size(fillStyleNames))
        return fillStyleNames[style];
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(a2dError_XMLparse, _("CVG : invalid style"));
    return L"a2dFILL_NULLFILL";
}

a2dFillStyle String2FillStyle(const wxString& text)
{
    for (size_t i = 0; i < std::size(fillStyleNames); ++i)
        if (text == fillStyleNames[i])
            return static_cast<a2dFillStyle>(i);
    // Older files hold the number; it is kept as read.
    long long number = 0;
    if (!text.empty() && text.find_first_not_of(L"+-0123456789") == wxString::npos &&
        a2dTextToLongLong(text, number) && number >= INT_MIN && number <= INT_MAX)
        return static_cast<a2dFillStyle>(number);
    ReportInvalidStyle(text);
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
    if (m_style != a2dFILL_SOLID)
        out.WriteAttribute(L"style", FillStyle2String(m_style));
    if (m_style != a2dFILL_TRANSPARENT)
        out.WriteAttribute(L"colour", a2dColourToText(m_colour));
}

void a2dOneColourFillData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    m_style = String2FillStyle(parser.GetAttributeValue(L"style", L"a2dFILL_SOLID"));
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
    if (m_style != a2dFILL_TWOCOL_BDIAGONAL_HATCH)
        out.WriteAttribute(L"style", FillStyle2String(m_style));
}

void a2dHatchFillData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    LoadColours(parser);
    m_style = String2FillStyle(parser.GetAttributeValue(L"style", L"a2dFILL_TWOCOL_BDIAGONAL_HATCH"));
}

void a2dLinearGradientFillData::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                       a2dObjectList*)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    SaveColours(out);
    if (m_style != a2dFILL_GRADIENT_FILL_XY_LINEAR)
        out.WriteAttribute(L"style", FillStyle2String(m_style));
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
    m_style = String2FillStyle(parser.GetAttributeValue(L"style", L"a2dFILL_GRADIENT_FILL_XY_LINEAR"));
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
    if (m_style != a2dFILL_GRADIENT_FILL_XY_RADIAL)
        out.WriteAttribute(L"style", FillStyle2String(m_style));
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
    m_style = String2FillStyle(parser.GetAttributeValue(L"style", L"a2dFILL_GRADIENT_FILL_XY_RADIAL"));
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
    if (m_style != a2dFILL_STIPPLE)
        out.WriteAttribute(L"style", FillStyle2String(m_style));
    out.WriteAttribute(L"filename", SaveStippleFile());
}

void a2dPatternFillData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts != a2dXmlSer_attrib)
        return;
    LoadColours(parser);
    LoadStippleFile(parser.GetAttributeValue(L"filename", wxEmptyString));
    const a2dFillStyle style = String2FillStyle(parser.GetAttributeValue(L"style", L"a2dFILL_STIPPLE"));
    SetStyle(style);
    // A pattern read from a file is masked on black, whatever its colours.
    if ((m_style == a2dFILL_STIPPLE_MASK_OPAQUE || m_style == a2dFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT) &&
        m_stipple.IsOk())
        m_stipple.SetMask(new wxMask(m_stipple, Black()));
}

// ---------------------------------------------------------------------------------
// a2dFill
// ---------------------------------------------------------------------------------

void a2dFill::Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite) const
{
    out.WriteStartElementAttributes(L"o", true);
    out.WriteAttribute(L"classname", GetClassInfo()->GetClassName());
    a2dFillRefData* data = Data();
    if (data)
        if (const wxChar* type = TypeName(data->GetType()))
            out.WriteAttribute(L"type", type);
    if (data)
        data->DoSave(parent, out, a2dXmlSer_attrib, towrite);
    out.WriteEndAttributes(false);
    if (data)
        data->DoSave(parent, out, a2dXmlSer_Content, towrite);
    out.WriteEndElement(true);
}

void a2dFill::Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser)
{
    LoadElement(parent, parser, L"o");
}

void a2dFill::LoadElement(wxObject* parent, a2dIOHandlerXmlSerIn& parser, const wxString& elementName)
{
    parser.Require(START_TAG, elementName);
    const wxString classname = parser.GetAttributeValue(L"classname", wxEmptyString);
    if (a2dFillRefData* created = CreateData(classname, parser))
        Install(created);
    else if (m_refData)
        // Read into the data held; other fills sharing it keep theirs.
        AllocExclusive();

    if (a2dFillRefData* data = Data())
    {
        data->DoLoad(parent, parser, a2dXmlSer_attrib);
        parser.Next();
        data->DoLoad(parent, parser, a2dXmlSer_Content);
    }
    else
    {
        parser.Next();
    }
    parser.Require(END_TAG, elementName);
    parser.Next();
}
