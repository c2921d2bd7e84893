// The shadow style of an object: the property object is its own value. The shadow
// data (fill, depth, angle), rendering and XML form come later.
#pragma once

#include "canvas/a2dCanvasPropertyIds.h"
#include "general/a2dNamedProperty.h"

class a2dShadowStyleProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dShadowStyleProperty);

public:
    a2dShadowStyleProperty() = default;
    explicit a2dShadowStyleProperty(const a2dPropertyId* id) : a2dNamedProperty(id) {}
    a2dShadowStyleProperty(const a2dShadowStyleProperty& other) : a2dNamedProperty(other) {}

    void Assign(const a2dNamedProperty& other) override;

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;
};
