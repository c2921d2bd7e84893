// a2dDrawVPathTool: draws a path of cubic Bezier segments in the manner of a pen tool.
// The first press starts the path; a click adds a point, a press-and-drag pulls out a
// tangent mirrored about the pressed point whose release fixes it, and the next
// release places that segment's end; a double click ends the path. Tab cycles the
// overlay; the arrow keys move the current point (Ctrl) or the whole path.
#pragma once

#include "artbase/a2dVpath.h"
#include "canvas/a2dStDrawTool.h"

class a2dPolylineL;
class a2dVectorPath;

class a2dDrawVPathTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawVPathTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDrawVPathTool(a2dStToolContr* controller, a2dVectorPath* templateObject = nullptr);
    ~a2dDrawVPathTool() override;
    bool IsInterruptible() const override { return true; }
    // Overlay modes 0 to 2; a mode above 2 becomes 0. An edit copy is redrawn.
    void SetMode(int mode) override;
    wxString GetCommandGroupName() const override;

    // Appends segment to the path being drawn.
    void AppendSegment(a2dVpathSegment* segment);

    // The segment that follows the pointer, or null.
    a2dVpathCBCurveSegment* GetCurrentSegment() const;
    bool GetAnchored() const { return m_anchored; }
    bool GetTangentFixed() const { return m_tangentFixed; }
    bool GetDragged() const { return m_dragged; }

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
    // Both: the edit copy made again from the original, drawing on from the same
    // current segment.
    void OnUndoRedo(a2dCommandProcessorEvent& event);

    void StartPath(double x, double y);
    // A release that places the current segment's end.
    void Commit(double x, double y);
    // The edit copy's segments, or null.
    a2dVpath* CopySegments() const;
    // The last committed segment's point.
    bool IsOnLastSegment(double x, double y) const;
    void SetEngineLastPoint(double x, double y);

    a2dCanvasObjectPtr m_templateObject;
    a2dSmrtPtr<a2dPolylineL> m_controlPolygon;
    double m_lastX = 0.0;
    double m_lastY = 0.0;
    double m_anchorX = 0.0;
    double m_anchorY = 0.0;
    bool m_anchored = false;
    bool m_tangentFixed = false;
    bool m_dragged = false;
    a2dSmrtPtr<a2dVpathSegment> m_currentSegment;
    a2dSmrtPtr<a2dVpathSegment> m_lastSegment;
};
