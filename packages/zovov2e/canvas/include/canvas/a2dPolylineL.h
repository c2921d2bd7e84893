// a2dPolylineL: an open line through a counted vertex list, drawn thin or, with a
// contour width, as a band whose ends the path type shapes. A begin and an end object
// (arrow heads, usually) are drawn at the first and last vertex, turned along the
// line. The base of wires: pins at the ends and on the run.
#pragma once

#include "artbase/a2dVertexList.h"
#include "canvas/a2dDerivedObjects.h"
#include "canvas/a2dPolygonL.h"

class a2dPin;

class a2dPolylineL : public a2dPolygonL
{
    wxDECLARE_DYNAMIC_CLASS(a2dPolylineL);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dPolylineL(a2dVertexList* points = nullptr, bool spline = false);
    a2dPolylineL(const a2dPolylineL& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dPolylineL() override;

    // --- end objects; owned, not children
    void SetBeginObject(a2dCanvasObject* object);
    void SetEndObject(a2dCanvasObject* object);
    a2dCanvasObject* GetBeginObject() const { return m_begin.Get(); }
    a2dCanvasObject* GetEndObject() const { return m_end.Get(); }
    // Scales of both end objects along their own axes.
    void SetEndScaleX(double scale) { m_xscale = scale; }
    void SetEndScaleY(double scale) { m_yscale = scale; }
    double GetEndScaleX() const { return m_xscale; }
    double GetEndScaleY() const { return m_yscale; }
    // 0 cut-off ends, 1 round ends and joins, 2 ends extended by half the width.
    void SetPathType(int pathtype) { m_pathtype = pathtype; }
    int GetPathType() const { return m_pathtype; }
    void SetCornerType(int cornertype) { m_cornertype = cornertype; }
    int GetCornerType() const { return m_cornertype; }

    // Filled exactly when the width is not 0.
    void SetContourWidth(double width) override;

    // Where an end object is drawn, in the line's own frame: scaled, turned along the
    // first (last) segment and moved to the first (last) vertex.
    a2dAffineMatrix GetBeginPlacement() const;
    a2dAffineMatrix GetEndPlacement() const;

    // --- vertices
    // The first and last vertex, null for an empty list.
    a2dLineSegment* GetFirstSegment() const;
    a2dLineSegment* GetLastSegment() const;
    // Removes vertices where the line turns straight back on itself; with
    // removeDuplicates coinciding vertices first.
    void RemoveReversals(a2dCanvasObject* object = nullptr, bool removeDuplicates = false);

    // --- pins
    // The child pins named "begin" and "end".
    a2dPin* FindBeginPin();
    a2dPin* FindEndPin();
    // "begin" for state 0 (state becomes 1; on to "end" when absent), "end" for state 1
    // (state becomes 2); null otherwise.
    a2dPin* GetNextEndPin(int& state);

    // The hit record of a point in the line's frame (spline or arcs approximated).
    a2dHitResult HitTestLine(const wxPoint2DDouble& point, double margin);
    // The index of the segment of the own vertices within margin of the point (of the
    // pin's position), or -1; the vertex that starts it, or null.
    int FindSegmentIndexAt(const wxPoint2DDouble& point, double margin) const;
    int FindSegmentIndexAtPin(a2dPin* pin, double margin) const;
    a2dLineSegment* FindSegmentAtPin(a2dPin* pin, double margin) const;

    // The point of the line nearest to (x, y); with matrix, (x, y) and the result are in
    // the frame that matrix maps the line's parent frame to. False below two vertices.
    bool FindNearestPoint(const a2dAffineMatrix* matrix, double x, double y, double& xn, double& yn) const;
    // The point of a segment straight across from (x, y) along an axis, the nearest
    // such; false when no segment lies across.
    bool FindAxisProjection(const a2dAffineMatrix* matrix, double x, double y, double& xn, double& yn) const;
    // Moves a dynamic pin of this line to the line near point (parent frame); with undo
    // through a command. False when nothing moved.
    bool MoveDynamicPinCloseTo(a2dPin* pin, const wxPoint2DDouble& point, bool undo);

    // "begin" and "end" at the end vertices, a "dynamic" pin nearest to (x, y).
    bool GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                      double margin = 0.0) override;
    bool FindPinToConnect(a2dIterC& ic, a2dPin* pin, double margin, bool search) override;

    bool RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo, wxPoint2DDouble& bestPointSofar,
                          wxUint32 snapToWhat, double thresHoldWorld) override;
    // An open path, or the band's outline with a contour width.
    a2dCanvasObjectList* ConvertToVpaths(bool transform = true) override;
    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const override;
    a2dCanvasObjectList* GetAsLinesArcs(bool transform = true) override;

    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    bool LinkReference(a2dObject* other) override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const override;
    bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                  const a2dBoundingBox& propbox) override;

    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;
    bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent) override;
    void OnPolylineCharEntry(wxEvent& event);
    // Steps shared by the nearest-point searches: (x, y) into the line's frame, the
    // frame matrix, and a spline approximation when the line has one (owned).
    bool NearestOnLine(const a2dAffineMatrix* matrix, double& x, double& y, bool axis, a2dAffineMatrix& frame,
                       a2dVertexList*& owned) const;

    a2dDerivedSlots DerivedSlots();

    a2dCanvasObjectPtr m_begin;
    a2dCanvasObjectPtr m_end;
    double m_xscale = 1.0;
    double m_yscale = 1.0;
    int m_pathtype = 0;
    int m_cornertype = 0;
    // The ids of "begin" and "end" while a load resolves them.
    wxString m_beginId;
    wxString m_endId;
};
