#include "artbase/a2dMatrixProperties.h"

#include "artbase/a2dTransformSyntax.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>

#include <climits>

wxIMPLEMENT_DYNAMIC_CLASS(a2dMatrixProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dPoint2DProperty, a2dNamedProperty);

// ----------------------------------------------------------------------------
// a2dMatrixProperty
// ----------------------------------------------------------------------------

wxString a2dMatrixProperty::StringRepresentation() const
{
    return GetName() + " = " + StringValueRepresentation();
}

wxString a2dMatrixProperty::StringValueRepresentation() const
{
    return a2dMatrixToTransformText(m_value);
}

void a2dMatrixProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (xmlparts == a2dXmlSer_attrib)
        out.WriteAttributeEnt(L"transform", StringValueRepresentation());
}

void a2dMatrixProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const wxString text = parser.GetAttributeValue(L"transform", wxEmptyString);
    if (text.empty())
        return;
    wxString error;
    if (!ParseTransformAttribute(m_value, text, error) && a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse, _("CVG : invalid transform %s at line %d"),
                                                  text, parser.GetCurrentLineNumber());
}

a2dMatrixProperty* a2dMatrixProperty::CreateFromText(const a2dPropertyId* id, const wxString& text)
{
    a2dAffineMatrix matrix;
    wxString error;
    if (!ParseTransformAttribute(matrix, text, error))
        return nullptr;
    return new a2dMatrixProperty(id, matrix);
}

// ----------------------------------------------------------------------------
// a2dPoint2DProperty
// ----------------------------------------------------------------------------

a2dPoint2DProperty::a2dPoint2DProperty()
    : m_value(0.0, 0.0), m_index(0), m_flag(false)
{
}

a2dPoint2DProperty::a2dPoint2DProperty(const a2dPropertyId* id, const wxPoint2DDouble& point,
                                       int32_t index, bool flag)
    : a2dNamedProperty(id), m_value(point), m_index(index), m_flag(flag)
{
}

a2dPoint2DProperty::a2dPoint2DProperty(const a2dPoint2DProperty& other)
    : a2dNamedProperty(other), m_value(other.m_value), m_index(other.m_index), m_flag(other.m_flag)
{
}

void a2dPoint2DProperty::SetValue(double x, double y, int32_t index, bool flag)
{
    m_value = wxPoint2DDouble(x, y);
    m_index = index;
    m_flag = flag;
}

void a2dPoint2DProperty::SetValue(const wxPoint2DDouble& point, int32_t index, bool flag)
{
    SetValue(point.m_x, point.m_y, index, flag);
}

void a2dPoint2DProperty::Assign(const a2dNamedProperty& other)
{
    const a2dPoint2DProperty* typed = a2dCheckedPropertyCast<a2dPoint2DProperty>(&other);
    if (typed && typed != this)
        SetValue(typed->m_value, typed->m_index, typed->m_flag);
}

a2dNamedProperty* a2dPoint2DProperty::DoClone(a2dObject::CloneOptions, a2dRefMap*) const
{
    return new a2dPoint2DProperty(*this);
}

// The flag follows the closing parenthesis directly, as files have always held it.
wxString a2dPoint2DProperty::StringValueRepresentation() const
{
    return "point2d( " + a2dDoubleToText(m_value.m_x) + ", " + a2dDoubleToText(m_value.m_y) + ", " +
           a2dFormatC("%d", (int)m_index) + " )" + (m_flag ? "true" : "false");
}

wxString a2dPoint2DProperty::StringRepresentation() const
{
    return GetName() + " = " + StringValueRepresentation();
}

a2dPoint2DProperty* a2dPoint2DProperty::CreateFromText(const a2dPropertyId*, const wxString&)
{
    return nullptr;
}

void a2dPoint2DProperty::DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*)
{
    if (xmlparts == a2dXmlSer_attrib)
        out.WriteAttributeEnt(L"point2d", StringValueRepresentation());
}

void a2dPoint2DProperty::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dNamedProperty::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const wxString text = parser.GetAttributeValue(L"point2d", wxEmptyString);
    if (text.empty() || ParseValueText(text))
        return;
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse, _("CVG : invalid point2d %s at line %d"), text,
                                                  parser.GetCurrentLineNumber());
}

namespace
{
// A number that fills the whole (trimmed) piece, in the C locale.
bool WholeDouble(wxString piece, double& value)
{
    piece.Trim(true).Trim(false);
    size_t consumed = 0;
    value = a2dTextToDouble(piece, &consumed);
    return !piece.empty() && consumed == piece.length();
}
} // namespace

bool a2dPoint2DProperty::ParseValueText(const wxString& input)
{
    // "point2d( x, y, index )" directly followed by "true" or "false".
    wxString text = input;
    text.Trim(true).Trim(false);
    const wxString start = "point2d(";
    if (!text.StartsWith(start))
        return false;
    const int close = text.Find(')', true);
    if (close == wxNOT_FOUND || static_cast<size_t>(close) < start.length())
        return false;
    const wxString inner = text.Mid(start.length(), static_cast<size_t>(close) - start.length());
    const wxString flag = text.Mid(static_cast<size_t>(close) + 1);
    if (flag != L"true" && flag != L"false")
        return false;

    wxArrayString pieces;
    size_t from = 0;
    for (;;)
    {
        const size_t comma = inner.find(',', from);
        pieces.Add(inner.substr(from, comma == wxString::npos ? wxString::npos : comma - from));
        if (comma == wxString::npos)
            break;
        from = comma + 1;
    }
    if (pieces.size() != 3)
        return false;
    double x = 0, y = 0;
    long long index = 0;
    wxString indexText = pieces[2];
    indexText.Trim(true).Trim(false);
    if (!WholeDouble(pieces[0], x) || !WholeDouble(pieces[1], y) || indexText.empty() ||
        indexText.find_first_not_of("+-0123456789") != wxString::npos || !a2dTextToLongLong(indexText, index) ||
        index < INT32_MIN || index > INT32_MAX)
        return false;
    SetValue(x, y, static_cast<int32_t>(index), flag == L"true");
    return true;
}
