#include "canvas/a2dStyleProperties.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dFillProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dStrokeProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dFontProperty, a2dNamedProperty);

bool a2dFillProperty::NeedsSave() const
{
    return m_value.GetRefData() != nullptr;
}

bool a2dStrokeProperty::NeedsSave() const
{
    return m_value.GetRefData() != nullptr;
}
