// a2dDrawLineTool: draws straight lines cloned from its template line, so that the
// line ends (arrow heads), their scales and the contour width come from the template;
// the tool event handlers keep the template in step with the habitat. The first press
// starts the line, motion drags its end, the second press (or Space) fixes it; the
// arrow keys move the end (Ctrl) or the whole line while drawing.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dEndsLine;

class a2dDrawLineTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawLineTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template the tool makes an a2dEndsLine with the habitat's line ends,
    // end scales and contour width; with one it takes the template's layer, styles and
    // contour width.
    explicit a2dDrawLineTool(a2dStToolContr* controller, a2dEndsLine* templateObject = nullptr);
    ~a2dDrawLineTool() override;
    bool IsInterruptible() const override { return true; }
    // "x %6.3f y %6.3f l %6.3f" beside the end point.
    void UpdateAnnotation() override;

    a2dEndsLine* GetTemplateObject() const;
    void SetTemplateObject(a2dEndsLine* templateObject);
    // Passed on to the template line.
    void SetLineBegin(a2dCanvasObject* object);
    void SetLineEnd(a2dCanvasObject* object);
    void SetEndScaleX(double scale);
    void SetEndScaleY(double scale);

    double GetStartX() const { return m_startX; }
    double GetStartY() const { return m_startY; }
    double GetEndX() const { return m_endX; }
    double GetEndY() const { return m_endY; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void StartLine(double x, double y);

    a2dCanvasObjectPtr m_templateObject;
    double m_startX = 0.0;
    double m_startY = 0.0;
    double m_endX = 0.0;
    double m_endY = 0.0;
};
