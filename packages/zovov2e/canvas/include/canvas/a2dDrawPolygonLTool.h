// a2dDrawPolygonLTool, a2dDrawPolylineLTool: draw polygons and polylines cloned from
// their template, splined when the template is. Their vertices and gestures come
// later.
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

class a2dDrawPolylineLTool : public a2dDrawPolygonLTool
{
    wxDECLARE_CLASS(a2dDrawPolylineLTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template polyline the tool makes one with the habitat's line ends.
    explicit a2dDrawPolylineLTool(a2dStToolContr* controller, a2dPolylineL* templatePolyline = nullptr);

    a2dPolylineL* GetTemplatePolyline() const;
    // Set on the template polyline.
    void SetLineBegin(a2dCanvasObject* object);
    void SetLineEnd(a2dCanvasObject* object);

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnComEvent(a2dComEvent& event);
};
