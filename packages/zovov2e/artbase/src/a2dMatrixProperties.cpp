#include "artbase/a2dMatrixProperties.h"

#include "artbase/a2dTransformSyntax.h"
#include "general/a2dNumberText.h"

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
