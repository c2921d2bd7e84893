// a2dTagVecProperty: a property holding a list of tags (unsigned bytes), in the
// order they were added.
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

    void PushTag(wxUint8 tag) { m_value.push_back(tag); }
    // The last tag, removed. On an empty list: an assertion and 0.
    wxUint8 PopTag();
    // The last tag. On an empty list: an assertion and 0.
    wxUint8 LastTag() const;

    // The next value of one counter for the whole program: 1, 2, ... 254, 0, 1, ...
    // (never 255).
    static wxUint8 GetNewTag();

    // Tags have no text form.
    wxString StringRepresentation() const override { return wxString(); }
    wxString StringValueRepresentation() const override { return wxString(); }

    // One empty "tag" element with the attribute "v" per tag.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // Tags have no text form: an empty list whatever the text.
    static a2dTagVecProperty* CreateFromText(const a2dPropertyId* id, const wxString&)
    {
        return new a2dTagVecProperty(id, a2dTagVec());
    }
};
