// a2dWalker_SetPropertyToObject: sets a copy of one property on every canvas object of a
// tree.
#pragma once

#include "general/a2dWalkerIOHandler.h"

class a2dNamedProperty;

class a2dWalker_SetPropertyToObject : public a2dWalkerIOHandler
{
public:
    explicit a2dWalker_SetPropertyToObject(a2dNamedProperty* property);

    // Leaves the property in place.
    void Initialize() override {}
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    // Not owned.
    a2dNamedProperty* m_property;
};
