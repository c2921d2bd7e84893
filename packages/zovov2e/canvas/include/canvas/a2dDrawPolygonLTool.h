// a2dDrawPolygonLTool: draws a polygon vertex by vertex, cloned from its template
// (splined when the template is): a press starts it, each press adds a vertex, a
// rubber-band vertex follows the mouse, and a double click or a right release ends
// it, all in one group "Draw polygon".
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dPolygonL;
class a2dPolylineL;

class a2dDrawPolygonLTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawPolygonLTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template the tool makes a polygon splined as the habitat says.
    explicit a2dDrawPolygonLTool(a2dStToolContr* controller, a2dPolygonL* templateObject = nullptr);
    ~a2dDrawPolygonLTool() override;
    bool IsInterruptible() const override { return true; }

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

    a2dCanvasObjectPtr m_templateObject;
};
