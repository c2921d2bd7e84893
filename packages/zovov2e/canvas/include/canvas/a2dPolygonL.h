// a2dPolygonL: a closed outline through a counted vertex list, straight or arc
// segments, optionally smoothed as a spline; filled, or with a contour width drawn as
// a band along the outline. Also the base of polylines, wires and clippers.
#pragma once

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObject.h"

#include <wx/geometry.h>

class a2dPolyHandleL;
class a2dCanvasObjectList;
class wxKeyEvent;

class a2dPolygonL : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dPolygonL);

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
    // The accuracy of spline and arc approximation: the habitat's value divided by the
    // drawing's units scale.
    double GetPolyToArcAccuracy() const;
    double GetArcToPolyAccuracy() const;

    // --- editing
    // Moves the handles on their vertices (arc handles on the middle points).
    void SyncHandlesToSegments();

    // The "xy" elements of the vertices.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // The points (smoothed with the spline flag), arcs with their whole extent, grown
    // by half a positive contour width.
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    // The vertex of an index rule: -1 the last, null at or above the count.
    a2dLineSegment* SegmentOfIndex(int index) const;
    // (x, y) mapped through the inverse local matrix.
    void FromWorld(double& x, double& y) const;
    // A copy of the vertices as drawn and hit: smoothed or with arcs as lines, closed
    // or open; null when the own list serves as it is.
    a2dVertexList* ApproximatedCopy(bool closed, double accuracy) const;

    a2dSmrtPtr<a2dVertexList> m_lsegments;
    bool m_spline;
    bool m_showVertices = false;
    double m_contourwidth = 0.0;
    int m_mode = 0;

private:
    static bool sm_hoverShowsVertices;
};
