// a2dPolygonL: a closed outline through a counted vertex list, straight or arc
// segments, optionally smoothed as a spline; filled, or with a contour width drawn as
// a band along the outline. Also the base of polylines, wires and clippers.
#pragma once

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObject.h"

#include <wx/geometry.h>

#include "canvas/a2dHitEvent.h"

class a2dPolyHandleL;
class a2dPin;
class a2dCanvasObjectMouseEvent;
class a2dHandleMouseEvent;
class a2dCanvasObjectList;
class wxKeyEvent;

class a2dPolygonL : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dPolygonL);
    wxDECLARE_EVENT_TABLE();

public:
    // Shares points (a new empty list when null).
    explicit a2dPolygonL(a2dVertexList* points = nullptr, bool spline = false);
    // The copy owns a copy of the points.
    a2dPolygonL(const a2dPolygonL& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dPolygonL() override;

    a2dVertexList* GetSegments() const { return m_lsegments.Get(); }
    size_t GetNumberOfSegments() const { return m_lsegments->size(); }
    bool GetSpline() const { return m_spline; }
    void SetSpline(bool spline)
    {
        m_spline = spline;
        m_bbox.SetValid(false);
        SetPending(true);
    }
    // The fill mode handed to the drawer with the points.
    int GetMode() const { return m_mode; }
    bool GetShowVertices() const { return m_showVertices; }
    void SetShowVertices(bool show) { m_showVertices = show; }

    // Class-wide: a polygon that is not edited shows its vertices while the pointer is
    // over it. Off until the application switches it on.
    static void SetHoverShowsVertices(bool show) { sm_hoverShowsVertices = show; }
    static bool GetHoverShowsVertices() { return sm_hoverShowsVertices; }

    // Sets Filled as well: a polygon is always filled.
    void SetContourWidth(double width) override;
    double GetContourWidth() const override { return m_contourwidth; }

    // --- vertex operations. A vertex given as null means the last one.
    // Inserts before the vertex at index (index == count appends); does not set pending.
    virtual void InsertSegment(size_t index, a2dLineSegment* segment);
    // Removes the vertex (by identity) and gives its point, mapped through the local
    // matrix when transform is set. A vertex not in the list removes nothing.
    virtual void RemoveSegment(double& x, double& y, a2dLineSegment* segment = nullptr, bool transform = true);
    // Moves the vertex keeping the arcs next to it round.
    virtual void SetPosXYSegment(a2dLineSegment* segment, double x, double y, bool fromWorld = false);
    virtual void GetPosXYSegment(a2dLineSegment* segment, double& x, double& y, bool transform = true) const;
    // Called after every vertex change by editing (final at the commit); derived
    // classes re-place what hangs on the outline. True when something moved.
    virtual bool AdjustAfterChange(bool final);
    // Binds handle to vertex index of this polygon and of the polygon it edits.
    virtual void SetHandleToIndex(a2dPolyHandleL* handle, size_t index);
    // -1 when the vertex is not in the list (null: the last; -1 for an empty list).
    virtual int GetIndexSegment(a2dLineSegment* segment) const;
    // The vertex at index, or null.
    virtual a2dLineSegment* GetSegmentAtIndex(size_t index) const;
    // The list that holds vertex index: the one list up to and including the count.
    virtual a2dVertexList* GetSegmentListAtIndex(size_t index) const;

    // The hit record of a point in the polygon's frame: on a smoothed or arc-flattened
    // copy when the polygon has a spline or arcs, so that its indices count the
    // copy's vertices then.
    virtual a2dHitResult HitTestPolygon(const wxPoint2DDouble& point, double margin);
    // One a2dSLine or (chord) a2dArc per edge, in the parent's frame with transform.
    virtual a2dCanvasObjectList* GetAsLinesArcs(bool transform = true);

    // A new straight vertex before the given one (null: appended). A vertex not in the
    // list inserts nothing; the new vertex is returned in every case.
    a2dLineSegment* AddPoint(double x, double y, a2dLineSegment* before = nullptr, bool fromWorld = false);
    // By index: -1 or count appends, otherwise the new vertex gets that index.
    a2dLineSegment* AddPoint(double x, double y, int index, bool fromWorld = false);
    a2dLineSegment* AddPoint(const wxPoint2DDouble& point, int index, bool fromWorld = false);
    // By index, -1 the last; an index at or above the count removes nothing.
    void RemoveSegment(double& x, double& y, int index, bool transform = true);
    void GetPosXYSegment(int index, double& x, double& y, bool transform = true) const;
    void SetPosXYSegment(int index, double x, double y, bool fromWorld = false);
    // The middle point of an arc vertex.
    void GetPosXYMidSegment(int index, double& x, double& y, bool transform = true) const;
    void GetPosXYMidSegment(a2dLineSegment* segment, double& x, double& y, bool transform = true) const;
    // Puts the middle point on the chord's bisector, nearest to (x, y).
    void SetPosXYMidSegment(int index, double x, double y, bool fromWorld = false);
    void SetPosXYMidSegment(a2dLineSegment* segment, double x, double y, bool fromWorld = false);
    // Replaces the list (shared); the caller sets pending.
    void SetSegments(a2dVertexList* points);
    // Empties the list; the caller sets pending.
    void ClearSegments();
    // Removes coinciding vertices and middle vertices of axis-parallel runs; with
    // object, each removal also as an undoable command on object.
    void RemoveRedundant(a2dCanvasObject* object = nullptr);

    // --- geometry
    bool EliminateMatrix() override;
    bool RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo, wxPoint2DDouble& bestPointSofar,
                          wxUint32 snapToWhat, double thresHoldWorld) override;
    // One closed path with arcs kept (the band's outline with a contour width).
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const override;
    // The accuracy of spline and arc approximation: the habitat's value divided by the
    // drawing's units scale.
    double GetPolyToArcAccuracy() const;
    double GetArcToPolyAccuracy() const;

    // --- editing (a2dPolygonLEditing.cpp)
    // Moves the handles on their vertices (arc handles on the middle points).
    void SyncHandlesToSegments();
    // Edit mode 1: a handle per vertex and per arc middle; else transform editing.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;
    // Handlers of the event table; each skips what it leaves to others.
    void OnCanvasObjectMouseEvent(a2dCanvasObjectMouseEvent& event);
    void OnHandleEvent(a2dHandleMouseEvent& event);
    void OnEnterObject(a2dCanvasObjectMouseEvent& event);
    void OnLeaveObject(a2dCanvasObjectMouseEvent& event);
    void OnChar(wxKeyEvent& event);

    // The "xy" elements of the vertices.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    // One vector-path object of path (mapped through the matrix first when transform
    // is set) in this object's style and layer: the converted form of the shape.
    a2dCanvasObjectList* VectorPathObjects(a2dVpath& path, bool transform) const;

    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The points (smoothed with the spline flag), arcs with their whole extent, grown
    // by half a positive contour width.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;

    // Circles around the vertices while the show-vertices flag is set.
    void RenderVertices(a2dIterC& ic);
    // On the edit copy: the control outline of a spline, the box and the selected
    // edges.
    void RenderEditAids(a2dIterC& ic, bool closed);
    // The snapping of RestrictToObject onto the edges: nearest points (0x8000), edge
    // middles (0x4000) and vertices (0x2000).
    bool RestrictToEdges(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo, wxPoint2DDouble& bestPointSofar,
                         wxUint32 snapToWhat, double thresHoldWorld, bool closed);
    a2dCanvasObjectList* LinesArcs(bool transform, bool closed);

    // The vertex of an index rule: -1 the last, null at or above the count.
    a2dLineSegment* SegmentOfIndex(int index) const;
    // (x, y) mapped through the inverse local matrix.
    void FromWorld(double& x, double& y) const;
    // A copy of the vertices as drawn and hit: smoothed or with arcs as lines, closed
    // or open; null when the own list serves as it is.
    a2dVertexList* ApproximatedCopy(bool closed, double accuracy) const;

    // --- editing steps
    // A handle name for every vertex of list and nameArc for every arc middle, bound
    // to the vertex at the same place in sourceList, as children on this layer.
    void AddVertexHandles(a2dVertexList* list, a2dVertexList* sourceList, const wxString& name,
                          const wxString& nameArc);
    void OnPolygonMouseEntry(wxEvent& event);
    void OnPolygonHandleEntry(wxEvent& event);
    void OnHandleEnterLeave(wxEvent& event);
    void OnPolygonEnterEntry(wxEvent& event);
    void OnPolygonLeaveEntry(wxEvent& event);
    void OnPolygonCharEntry(wxEvent& event);
    // An edit copy in vertex editing (edit mode 1).
    bool IsVertexEditing() const;
    // Lets the tool drag the whole copy unless the source's pins are connected.
    void PassOnUnlessConnected(wxEvent& event);
    // With Snap, through the habitat's restriction engine.
    void SnapVertex(double& x, double& y) const;
    void IndexHandleEvent(a2dHandleMouseEvent& event, a2dPolyHandleL& handle, double x, double y);
    void ArcHandleEvent(a2dHandleMouseEvent& event, a2dPolyHandleL& handle, double x, double y);
    void InsertHandleEvent(a2dHandleMouseEvent& event, a2dPolyHandleL& handle, double x, double y);
    void SegmentHandleEvent(a2dHandleMouseEvent& event, a2dPolyHandleL& handle, double x, double y);
    // Joins the pin of a released end handle to a pin found where it was dropped.
    void ConnectHandlePin(a2dIterC& ic, a2dPin& pin, a2dPolygonL* original);
    // The Delete key: selected edges collapse, selected vertices go; never below two
    // vertices. An open line's last vertex starts no edge.
    void DeleteSelected(bool closed);
    // Whether the Delete key may take the vertex of handle away; a class that refuses
    // says why in the log. Every vertex may go here.
    virtual bool MayDeleteVertex(const a2dPolyHandleL& handle);

    a2dSmrtPtr<a2dVertexList> m_lsegments;
    bool m_spline;
    bool m_showVertices = false;
    double m_contourwidth = 0.0;
    int m_mode = 0;

private:
    static bool sm_hoverShowsVertices;
};
