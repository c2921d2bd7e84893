// a2dDeleteTool removes the objects clicked on that match its flag mask;
// a2dPropertyTool edits the properties of the object clicked on; a2dFollowLink
// follows the link of the object clicked on. Their clicks come later.
#pragma once

#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dStTool.h"

class a2dDeleteTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDeleteTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDeleteTool(a2dStToolContr* controller,
                           a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    bool IsInterruptible() const override { return true; }

    a2dCanvasObjectFlagsMask GetMask() const { return m_maskFlags; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    a2dCanvasObjectFlagsMask m_maskFlags;
};

class a2dPropertyTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dPropertyTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dPropertyTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};

class a2dFollowLink : public a2dStTool
{
    wxDECLARE_CLASS(a2dFollowLink);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dFollowLink(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};
