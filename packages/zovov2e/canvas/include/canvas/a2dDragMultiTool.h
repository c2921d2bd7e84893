// a2dDragMultiTool, a2dCopyMultiTool: move or copy all selected objects. Their
// gestures come later.
#pragma once

#include "canvas/a2dStTool.h"

class a2dDragMultiTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDragMultiTool);

public:
    explicit a2dDragMultiTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return !m_busy; }
};

class a2dCopyMultiTool : public a2dDragMultiTool
{
    wxDECLARE_CLASS(a2dCopyMultiTool);

public:
    explicit a2dCopyMultiTool(a2dStToolContr* controller);
};
