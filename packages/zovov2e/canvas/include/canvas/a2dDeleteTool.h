// a2dDeleteTool removes the objects clicked on that match its flag mask;
// a2dPropertyTool edits the properties of the object clicked on. Their clicks come
// later.
#pragma once

#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dStTool.h"

class a2dDeleteTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDeleteTool);

public:
    explicit a2dDeleteTool(a2dStToolContr* controller,
                           a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    bool IsInterruptible() const override { return true; }

    a2dCanvasObjectFlagsMask GetMask() const { return m_maskFlags; }

protected:
    a2dCanvasObjectFlagsMask m_maskFlags;
};

class a2dPropertyTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dPropertyTool);

public:
    explicit a2dPropertyTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }
};
