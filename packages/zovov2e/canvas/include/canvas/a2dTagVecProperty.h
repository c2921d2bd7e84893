// A property holding a list of tags (unsigned bytes). Its XML form comes later with
// the other canvas property classes.
#pragma once

#include "canvas/a2dCanvasPropertyIds.h"
#include "general/a2dValueProperties.h"

class a2dTagVecProperty : public a2dValuePropertyT<a2dTagVecProperty, a2dTagVec>
{
    wxDECLARE_DYNAMIC_CLASS(a2dTagVecProperty);

public:
    // An empty list, without an id.
    a2dTagVecProperty() : a2dValuePropertyT(a2dTagVec()) {}
    a2dTagVecProperty(const a2dPropertyId* id, const a2dTagVec& tags) : a2dValuePropertyT(id, tags) {}
    a2dTagVecProperty(const a2dTagVecProperty& other) : a2dValuePropertyT(other) {}

    // Tags have no text form: an empty list whatever the text.
    static a2dTagVecProperty* CreateFromText(const a2dPropertyId* id, const wxString&)
    {
        return new a2dTagVecProperty(id, a2dTagVec());
    }
};
