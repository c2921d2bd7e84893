// a2dSurface: a polygon with holes: the area inside the outer ring (the polygon's own
// vertex list) and outside every hole, each hole a further vertex list in the same
// frame. Filled as one shape, every ring stroked; no contour width. Several vertex
// operations address a vertex of any ring by one global index: the outer ring's n
// vertices and its end take 0 to n, each hole's vertices and end follow.
#pragma once

#include "canvas/a2dPolygonL.h"

#include <vector>

class a2dSurface : public a2dPolygonL
{
    wxDECLARE_DYNAMIC_CLASS(a2dSurface);
    wxDECLARE_EVENT_TABLE();

public:
    a2dSurface();
    // The outer ring shares points.
    explicit a2dSurface(a2dVertexList* points, bool spline = false);
    // Holes are always copied deeply.
    a2dSurface(const a2dSurface& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dSurface() override;

    typedef std::vector<a2dSmrtPtr<a2dVertexList>> Holes;
    const Holes& GetHoles() const { return m_holes; }
    // Appends hole, shared with its other holders; does not set pending.
    void AddHole(a2dVertexList* hole);
    // Empties the outer ring and drops every hole; does not set pending.
    void ClearSegments();

    // A surface has no contour: nothing is set, 0 is answered.
    void SetContourWidth(double) override {}
    double GetContourWidth() const override { return 0.0; }

    // --- vertex operations on all rings, by global index or by vertex (removing and
    // moving a vertex find its ring through these)
    void InsertSegment(size_t index, a2dLineSegment* segment) override;
    void SetHandleToIndex(a2dPolyHandleL* handle, size_t index) override;
    int GetIndexSegment(a2dLineSegment* segment) const override;
    // The vertex at a global index; null for a ring's end and above the last hole.
    a2dLineSegment* GetSegmentAtIndex(size_t index) const override;
    // The ring holding a global index; null above the last hole's end.
    a2dVertexList* GetSegmentListAtIndex(size_t index) const override;
    // The ring that holds vertex (by identity), or null.
    a2dVertexList* RingOf(const a2dLineSegment* segment) const;

    // The outer ring's hit, turned into no hit where a hole is hit.
    a2dHitResult HitTestPolygon(const wxPoint2DDouble& point, double margin) override;
    // The outer ring only, with contour width 0.
    a2dCanvasObjectList* GetAsLinesArcs(bool transform = true) override;

    bool EliminateMatrix() override;
    // One path: the outer ring, then each hole reached and left by unstroked lines.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    // One polygon (or closed polyline) per ring.
    a2dCanvasObjectList* GetAsPolygons(bool transform = true) override;
    a2dCanvasObjectList* GetAsPolylines(bool transform = true) override;
    // A surface is not one vertex list: null.
    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const override;

    // The polygon's attributes and outer ring, then "holes" and one "hole" element of
    // "xy" elements per hole.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // --- hole editing (a2dSurfaceEditing.cpp)
    // The polygon's editing; in edit mode 1 also a handle per hole vertex and per
    // hole arc middle.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;
    // A press on a hole edge makes an edge handle: with Alt one that inserts a
    // vertex, else one that drags the edge.
    void OnCanvasObjectMouseEvent(a2dCanvasObjectMouseEvent& event);
    // The four hole handles.
    void OnHandleEvent(a2dHandleMouseEvent& event);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // All rings as one shape by the winding rule, every ring stroked.
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    // A hole's vertex or edge (global index) first, else the outer ring.
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;

    // The first global index of every hole.
    size_t HoleBase(size_t hole) const;
    // Which ring a global index falls in (0 the outer ring, i + 1 hole i) and its
    // position there; false above the last hole's end.
    bool LocateIndex(size_t index, size_t& ring, size_t& position) const;
    // A polygon (or a closed polyline) of a copy of ring, styled as the surface.
    a2dPolygonL* RingShape(const a2dVertexList& ring, bool polyline, bool transform) const;

    // --- hole editing steps
    void OnSurfaceMouseEntry(wxEvent& event);
    void OnSurfaceHandleEntry(wxEvent& event);
    void OnSurfaceCharEntry(wxEvent& event);
    // A point of the own frame snapped in the parent's frame, when Snap is set.
    void SnapInParent(double& x, double& y) const;

    Holes m_holes;
};
