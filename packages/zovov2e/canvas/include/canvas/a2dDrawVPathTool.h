// a2dDrawVPathTool: draws vector paths. Its segments and gestures come later.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dVectorPath;

class a2dDrawVPathTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dDrawVPathTool);

public:
    explicit a2dDrawVPathTool(a2dStToolContr* controller, a2dVectorPath* templateObject = nullptr);
    ~a2dDrawVPathTool() override;
    bool IsInterruptible() const override { return true; }

protected:
    a2dCanvasObjectPtr m_templateObject;
};
