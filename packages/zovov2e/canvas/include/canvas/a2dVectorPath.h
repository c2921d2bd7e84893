// a2dVectorPath: a canvas object holding a vector path (move, line, quadratic and cubic
// Bezier and arc segments, each able to close its sub-path), drawn as it is or as the
// outline of a band of a contour width. The common form into which shapes convert.
#pragma once

#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObject.h"

class a2dCanvasObjectList;
class a2dDrawer2D;

class a2dVectorPath : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dVectorPath);

public:
    a2dVectorPath();
    // Holds a copy of path.
    explicit a2dVectorPath(const a2dVpath& path);
    // Takes over segments (deleted here); the form every shape conversion uses.
    explicit a2dVectorPath(a2dVpath* segments);
    // The copy holds a copy of the segments.
    a2dVectorPath(const a2dVectorPath& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    const a2dVpath& GetSegments() const { return m_segments; }
    // The segments for change in place (a path being drawn); the box is made anew.
    // The caller sets the path pending.
    a2dVpath& ChangeSegments()
    {
        m_bbox.SetValid(false);
        return m_segments;
    }
    // Replaces the segments; the object becomes pending.
    void SetSegments(const a2dVpath& path);
    size_t GetNumberOfSegments() const { return m_segments.size(); }

    // 0 draws the path as it is; otherwise the outline of the band of this total width
    // around it. The path becomes pending.
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }
    // End style of the band: a2dPATH_END_SQAURE, a2dPATH_END_ROUND or a2dPATH_END_SQAURE_EXT.
    void SetPathType(int pathtype) { m_pathtype = pathtype; }
    int GetPathType() const { return m_pathtype; }

    // Draws path, or with a contour width the band of that total width around it with
    // ends of pathtype, curves cut within aberration.
    static void DrawBand(a2dDrawer2D& drawer, const a2dVpath& path, double contourwidth, int pathtype,
                         double aberration);

    // Replaces every curve and arc by lines within the habitat's accuracy.
    void FlattenCurves();
    // Folds the local matrix into the segments (curves and arcs become lines first).
    bool EliminateMatrix() override;

    // A list with one copy of this path; transform folds the local matrix into the
    // segments (the copy's matrix becomes the identity).
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;

    // The path as new a2dPolygonL (closed sub-paths) and a2dPolylineL (open ones)
    // objects, in the parent's coordinates with the identity matrix and the path's
    // contour width (polylines also its path type); no styles or layer. Curves become 21
    // points, arcs points at the kit's arc step. Parts that are not stroked add a
    // second pass of polylines for the stroked runs. Always a new list owned by the
    // caller.
    a2dCanvasObjectList* ConvertToPolyObjects() const;

    // Bit 0x2000 offers the end point of every segment; only when none is taken the
    // base rule runs, without that bit.
    bool RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo, wxPoint2DDouble& bestPointSofar,
                          wxUint32 snapToWhat, double thresHoldWorld) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // Every point that reaches it within its box is a fill hit.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    a2dVpath m_segments;
    double m_contourwidth = 0.0;
    int m_pathtype = 0;
};
