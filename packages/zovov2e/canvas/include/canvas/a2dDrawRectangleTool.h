// a2dDrawRectangleTool, a2dDrawCircleTool, a2dDrawEllipseTool: draw rectangles,
// circles and ellipses. Their gestures and construction modes come later.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dRect;

class a2dDrawRectangleTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawRectangleTool);
    wxDECLARE_EVENT_TABLE();

public:
    // Without a template the tool makes a plain rectangle.
    explicit a2dDrawRectangleTool(a2dStToolContr* controller, a2dRect* templateObject = nullptr);
    ~a2dDrawRectangleTool() override;
    bool IsInterruptible() const override { return true; }

    a2dRect* GetTemplateObject() const;

protected:
    void OnMouseEvent(wxMouseEvent& event);

    a2dCanvasObjectPtr m_templateObject;
};

class a2dDrawCircleTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawCircleTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDrawCircleTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }
    // Three construction modes: 3 and above become 0.
    void SetMode(int mode) override;

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};

class a2dDrawEllipseTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawEllipseTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDrawEllipseTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }
    // Two construction modes: 2 and above become 0.
    void SetMode(int mode) override;

protected:
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};
