// a2dVectorPath: a canvas object holding a vector path (move, line, quadratic and cubic
// Bezier and arc segments, each able to close its sub-path). Rendering, hit tests,
// editing and the XML form come with the canvas primitives.
#pragma once

#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObject.h"

class a2dCanvasObjectList;

class a2dVectorPath : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dVectorPath);

public:
    a2dVectorPath();
    // Holds a copy of path.
    explicit a2dVectorPath(const a2dVpath& path);
    // The copy holds a copy of the segments.
    a2dVectorPath(const a2dVectorPath& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    const a2dVpath& GetSegments() const { return m_segments; }
    // Replaces the segments; the object becomes pending.
    void SetSegments(const a2dVpath& path);
    size_t GetNumberOfSegments() const { return m_segments.size(); }

    // A list with one copy of this path; transform folds the local matrix into the
    // segments (the copy's matrix becomes the identity).
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;

    // Every sub-path that draws something, in path order: a closed one as an
    // a2dPolygonL, an open one as an a2dPolylineL. Curves become lines within
    // aberration (0: the kit's default rule), arcs stay arc vertices. transform maps the
    // points through the local matrix, else the new objects take it. The new objects
    // take the path's layer, fill and stroke. Always a new list owned by the caller.
    a2dCanvasObjectList* ConvertToPolygons(bool transform = true, double aberration = 0.0) const;

    // Bit 0x2000 snaps to the end point of every segment; the other bits as in the base.
    bool RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo, wxPoint2DDouble& bestPointSofar,
                          wxUint32 snapToWhat, double thresHoldWorld) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;

    a2dVpath m_segments;
};
