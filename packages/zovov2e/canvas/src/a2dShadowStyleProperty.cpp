#include "canvas/a2dShadowStyleProperty.h"

#include "general/a2dPropertyId.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dShadowStyleProperty, a2dNamedProperty);

void a2dShadowStyleProperty::Assign(const a2dNamedProperty& other)
{
    // Nothing to take over yet beyond the class check.
    a2dCheckedPropertyCast<a2dShadowStyleProperty>(&other);
}

a2dNamedProperty* a2dShadowStyleProperty::DoClone(a2dObject::CloneOptions, a2dRefMap*) const
{
    return new a2dShadowStyleProperty(*this);
}
