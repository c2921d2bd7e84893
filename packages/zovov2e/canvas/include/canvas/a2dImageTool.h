// a2dImageTool: places an image file stretched into a dragged rectangle. Its gesture
// and the file question come later.
#pragma once

#include "canvas/a2dStDrawTool.h"

class a2dImageTool : public a2dStDrawTool
{
    wxDECLARE_CLASS(a2dImageTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dImageTool(a2dStToolContr* controller);
    bool IsInterruptible() const override { return true; }

    // Embedded images keep no file name.
    void SetEmbed(bool embed) { m_embed = embed; }
    bool GetEmbed() const { return m_embed; }

protected:
    void OnChar(wxKeyEvent& event);
    void OnMouseEvent(wxMouseEvent& event);

    bool m_embed = false;
};
