// a2dWHCenter: the abstract base of the width/height shapes centred on their local
// origin: the shape spans (-width/2, -height/2) to (width/2, height/2). The ellipse
// and the elliptic arc build on it.
#pragma once

#include "canvas/a2dWH.h"

class a2dWHCenter : public a2dWH
{
    wxDECLARE_ABSTRACT_CLASS(a2dWHCenter);
    wxDECLARE_EVENT_TABLE();

public:
    a2dWHCenter() = default;
    // The centre at (xc, yc).
    a2dWHCenter(double xc, double yc, double width, double height);
    a2dWHCenter(const a2dWHCenter& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    A2D_DECLARE_PROPERTY_IDS()
    static void InitializePropertyIds();
    static a2dPropertyIdDouble* PROPID_Width;
    static a2dPropertyIdDouble* PROPID_Height;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override = 0;
};
