// Polygon clippers: polygons whose outline also clips what their children draw.
// a2dPolygonLClipper places its clip polygon by a clip transform of its own and draws
// it just before clipping; a2dPolygonLClipper2 is an ordinary polygon that clips its
// children and itself, except while it is edited.
#pragma once

#include "canvas/a2dPolygonL.h"

class a2dPolygonLClipper : public a2dPolygonL
{
    wxDECLARE_DYNAMIC_CLASS(a2dPolygonLClipper);

public:
    // The four corners of box (min x, min y), (min x, max y), (max x, max y), (max x,
    // min y); none for the shared InvalidBoundingBox itself.
    explicit a2dPolygonLClipper(const a2dBoundingBox& box = InvalidBoundingBox);
    a2dPolygonLClipper(a2dVertexList* points, bool spline = false);
    // The clip transform is not copied.
    a2dPolygonLClipper(const a2dPolygonLClipper& other, CloneOptions options = clone_flat,
                       a2dRefMap* refs = nullptr);

    // The vertices become the box's corners, given in world coordinates.
    void SetClipBox(const a2dBoundingBox& box);
    void SetClipTransform(const a2dAffineMatrix& matrix);
    const a2dAffineMatrix& GetClipTransform() const { return m_clipTransform; }

    // The box of the clip polygon only: children never reach beyond it.
    bool Update(int mode) override;
    // Draws and pushes the clip polygon, renders the object and its children inside it
    // and pops exactly what it pushed.
    void Render(a2dIterC& ic, wxUint8 clipparent) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Nothing: the polygon is drawn by Render.
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;

    a2dAffineMatrix m_clipTransform;
};

class a2dPolygonLClipper2 : public a2dPolygonL
{
    wxDECLARE_DYNAMIC_CLASS(a2dPolygonLClipper2);

public:
    explicit a2dPolygonLClipper2(const a2dBoundingBox& box = InvalidBoundingBox);
    a2dPolygonLClipper2(a2dVertexList* points, bool spline = false);
    a2dPolygonLClipper2(const a2dPolygonLClipper2& other, CloneOptions options = clone_flat,
                        a2dRefMap* refs = nullptr);

    bool Update(int mode) override;
    // Clips the object and its children to the polygon, unless it is being edited.
    void Render(a2dIterC& ic, wxUint8 clipparent) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The polygon with the winding rule; no contour band, no vertex circles.
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
};

// The box of a clipper's polygon mapped through matrix, with the control points of a
// spline while it is edited.
a2dBoundingBox a2dClipperBox(a2dPolygonL& clipper, const a2dAffineMatrix& matrix);
