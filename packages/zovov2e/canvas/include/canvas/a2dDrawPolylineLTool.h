// a2dDrawPolylineLTool: draws an open polyline as the polygon tool draws polygons,
// with the line begin and end objects, end scales and path type of its template
// polyline; follows the habitat's contour width and path type.
#pragma once

#include "canvas/a2dDrawPolygonLTool.h"

class a2dDrawPolylineLTool : public a2dDrawPolygonLTool
{
    wxDECLARE_CLASS(a2dDrawPolylineLTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template polyline the tool makes one with the habitat's line ends,
    // end scales, path type and contour width.
    explicit a2dDrawPolylineLTool(a2dStToolContr* controller, a2dPolylineL* templatePolyline = nullptr);
    ~a2dDrawPolylineLTool() override;

    a2dPolylineL* GetTemplatePolyline() const;
    // Set on the template polyline, and while busy also on the edit copy and the
    // polyline being drawn.
    void SetLineBegin(a2dCanvasObject* object);
    void SetLineEnd(a2dCanvasObject* object);
    void SetPathType(int pathType);
    // Set on the template polyline.
    void SetEndScaleX(double scale);
    void SetEndScaleY(double scale);

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnComEvent(a2dComEvent& event);
    // The left press while idle.
    void StartPolyline(double x, double y);
    // Once busy with the new polyline created: the edit copy's width and drawing, the
    // first vertex recorded and submitted, and the moving vertex appended at (x, y).
    void FirstPolylinePoint(a2dCanvasObject* created, double x, double y);
    // The template, the edit copy and the original while busy, each set pending.
    template <class F>
    void ForEachPolyline(F&& change);
};
