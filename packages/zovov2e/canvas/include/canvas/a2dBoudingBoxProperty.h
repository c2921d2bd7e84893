// A property holding a bounding box. Its text and XML form come later with the
// other canvas property classes.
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
    a2dBoudingBoxProperty(const a2dBoudingBoxProperty& other) : a2dValuePropertyT(other) {}

    // No text form yet: none.
    static a2dBoudingBoxProperty* CreateFromText(const a2dPropertyId*, const wxString&) { return nullptr; }
};
