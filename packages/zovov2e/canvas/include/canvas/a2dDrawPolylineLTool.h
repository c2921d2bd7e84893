// a2dDrawPolylineLTool: draws an open polyline as the polygon tool draws polygons,
// with the line begin and end objects and end scales of its template polyline.
#pragma once

#include "canvas/a2dDrawPolygonLTool.h"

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
