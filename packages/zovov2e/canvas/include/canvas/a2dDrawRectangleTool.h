// a2dDrawRectangleTool, a2dDrawCircleTool, a2dDrawEllipseTool: draw rectangles,
// circles and ellipses with two presses: the first creates the shape at the point,
// motion sizes it, the second fixes it. Circles and ellipses have construction modes
// that Tab cycles while drawing.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dRect;

class a2dDrawRectangleTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawRectangleTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template the tool makes a plain rectangle with the habitat's contour
    // width; with one it takes the template's layer, styles and contour width.
    explicit a2dDrawRectangleTool(a2dStToolContr* controller, a2dRect* templateObject = nullptr);
    ~a2dDrawRectangleTool() override;
    bool IsInterruptible() const override { return true; }
    wxString GetCommandGroupName() const override;
    // "w %6.3f h %6.3f" with the edit copy's size.
    void UpdateAnnotation() override;

    a2dRect* GetTemplateObject() const;

    // Whatever ends the drawing also pops the cursor the first press pushed.
    void FinishBusyMode(bool closeCommandGroup = true) override;
    void AbortBusyMode() override;

protected:
    void OnMouseEvent(wxMouseEvent& event);
    // Pops the first press's cursor once.
    void PopPressCursor();

    a2dCanvasObjectPtr m_templateObject;
    // The first press pushed a cursor that is not popped yet.
    bool m_pressCursorPushed = false;
};

class a2dDrawCircleTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawCircleTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDrawCircleTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }
    // Mode 0 the circle in the square spanned from the start point, 1 centre and rim,
    // 2 diameter; 3 and above become 0. Reshapes the circle being drawn.
    void SetMode(int mode) override;
    // "radius %6.3f".
    void UpdateAnnotation() override;

    double GetRadius() const { return m_radius; }

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    double m_startX = 0.0;
    double m_startY = 0.0;
    double m_radius = 0.0;
};

class a2dDrawEllipseTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawEllipseTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDrawEllipseTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }
    // Mode 0 centre and corner, 1 corner and corner; 2 and above become 0.
    void SetMode(int mode) override;
    // "w %6.3f h %6.3f".
    void UpdateAnnotation() override;

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    double m_startX = 0.0;
    double m_startY = 0.0;
};
