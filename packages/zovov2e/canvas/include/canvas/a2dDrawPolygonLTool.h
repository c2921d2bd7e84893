// a2dDrawPolygonLTool: draws a polygon vertex by vertex, cloned from its template
// (splined when the template is): a press starts it, each press adds a vertex, a
// rubber-band vertex follows the mouse, and a double click or a right release ends
// it, all in one group "Draw polygon".
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dLineSegment;
class a2dPolygonL;
class a2dPolylineL;
class a2dVertexList;

class a2dDrawPolygonLTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawPolygonLTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template the tool makes a polygon splined as the habitat says.
    explicit a2dDrawPolygonLTool(a2dStToolContr* controller, a2dPolygonL* templateObject = nullptr);
    ~a2dDrawPolygonLTool() override;
    bool IsInterruptible() const override { return true; }

    // The overlay while drawing: 0 none, 1 the bounding box, 2 also the control
    // polygon of a spline; above 2 becomes 0.
    void SetMode(int mode) override;

    a2dPolygonL* GetTemplateObject() const;
    // Sets the template's spline flag.
    void SetSpline(bool spline);
    bool GetSpline() const;

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
    void OnCanUndoEvent(a2dCommandProcessorEvent& event);
    void OnCanRedoEvent(a2dCommandProcessorEvent& event);

    // Whether a "SetCursor" command done starts or continues a polygon there.
    virtual bool FollowsSetCursor() const { return true; }
    // Whether the vertex commands are kept for undo; a polyline that is no document
    // object (the measure tool's) keeps none.
    virtual bool StoresVertexCommands() const { return true; }
    // Snaps (x, y) with every feature of the restriction engine.
    void SnapPoint(double& x, double& y) const;
    // The restriction engine's last point, signalled.
    void SetEngineLastPoint(double x, double y);
    // Writes one line to the action recorder (numbers in the C locale).
    void Record(const wxString& line);
    // Appends a vertex to the edit copy's list (at the front when reversed).
    a2dLineSegment* AppendToCopy(double x, double y);
    // A deep clone of the template at (x, y) in the tool's drawing, its matrix folded
    // in; null without a template.
    a2dCanvasObjectPtr PlacedTemplateClone(double x, double y) const;
    void StartPolygon(double x, double y);
    void AddVertex(double x, double y);
    // The rubber band: the moving vertex to (x, y), status fields 10 and 11.
    void RubberBand(double x, double y);
    void WriteVertexStatus(double x, double y);
    // The pointer to the moving vertex, when there is one and a drawer.
    void WarpToMovingPoint();
    // The edit copy made again after an undo or redo of a vertex, the moving vertex
    // at the pointer.
    virtual void RebuildEditCopy();
    // The number of vertices of the original.
    size_t OriginalVertexCount() const;

    a2dCanvasObjectPtr m_templateObject;
    double m_prevX = 0.0;
    double m_prevY = 0.0;
    a2dSmrtPtr<a2dVertexList> m_points;
    a2dSmrtPtr<a2dLineSegment> m_point;
    bool m_reverse = false;
};
