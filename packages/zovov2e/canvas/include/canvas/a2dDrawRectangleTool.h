// a2dDrawRectangleTool, a2dDrawCircleTool, a2dDrawEllipseTool: draw rectangles,
// circles and ellipses. Their gestures and construction modes come later.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dRect;

class a2dDrawRectangleTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawRectangleTool);

public:
    // Without a template the tool makes a plain rectangle.
    explicit a2dDrawRectangleTool(a2dStToolContr* controller, a2dRect* templateObject = nullptr);
    ~a2dDrawRectangleTool() override;
    bool IsInterruptible() const override { return true; }

    a2dRect* GetTemplateObject() const;

protected:
    a2dCanvasObjectPtr m_templateObject;
};

class a2dDrawCircleTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawCircleTool);

public:
    explicit a2dDrawCircleTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }
};

class a2dDrawEllipseTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawEllipseTool);

public:
    explicit a2dDrawEllipseTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }
};
