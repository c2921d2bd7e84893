// a2dDeleteTool: removes the object clicked on, undoably, when its flags satisfy the
// tool's mask. The property and follow-link tools, which also act on a click, are
// declared beside it for their users.
#pragma once

#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dFollowLink.h"
#include "canvas/a2dPropertyTool.h"
#include "canvas/a2dStTool.h"

class a2dDeleteTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dDeleteTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dDeleteTool(a2dStToolContr* controller,
                           a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    bool IsInterruptible() const override { return true; }
    wxString GetCommandGroupName() const override;

    a2dCanvasObjectFlagsMask GetMask() const { return m_deleteMask; }
    void SetMask(a2dCanvasObjectFlagsMask mask) { m_deleteMask = mask; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    a2dCanvasObjectFlagsMask m_deleteMask;
};
