// a2dBoudingBoxProperty: a property holding a bounding box. Its text form is the
// four numbers min x, min y, max x, max y.
#pragma once

#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dCanvasPropertyIds.h"
#include "general/a2dValueProperties.h"

class a2dBoudingBoxProperty : public a2dValuePropertyT<a2dBoudingBoxProperty, a2dBoundingBox>
{
    wxDECLARE_DYNAMIC_CLASS(a2dBoudingBoxProperty);

public:
    // The empty (invalid) box, without an id.
    a2dBoudingBoxProperty() : a2dValuePropertyT(a2dBoundingBox()) {}
    a2dBoudingBoxProperty(const a2dPropertyId* id, const a2dBoundingBox& box) : a2dValuePropertyT(id, box) {}
    // The smallest box holding the points x, y, x, y, ... of text separated by commas.
    a2dBoudingBoxProperty(const a2dPropertyId* id, const wxString& text);
    a2dBoudingBoxProperty(const a2dBoudingBoxProperty& other) : a2dValuePropertyT(other) {}

    // "minx miny maxx maxy" in the C locale.
    wxString StringValueRepresentation() const override;
    // "name = value".
    wxString StringRepresentation() const override;

    // The value text as the attribute "value"; read back the same way.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // As the text constructor, with the points separated by white space.
    static a2dBoudingBoxProperty* CreateFromText(const a2dPropertyId* id, const wxString& text);

    // The box of the points of text, split at any of delimiters.
    static a2dBoundingBox BoxFromText(const wxString& text, const wxString& delimiters);
};
