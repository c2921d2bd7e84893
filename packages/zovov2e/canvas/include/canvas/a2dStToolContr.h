// a2dStToolContr: the stack tool controller of a drawing part: only a2dStTool tools,
// a permanent bottom tool pushed again whenever the stack runs empty, and the
// status texts. Zooming, panning, the popup menu, keys and the publication of the
// status texts come later.
#pragma once

#include "canvas/a2dToolContr.h"

#include <vector>

class a2dStTool;
class wxFrame;

class a2dStToolContr : public a2dToolContr
{
    wxDECLARE_CLASS(a2dStToolContr);

public:
    // frame: where status texts are published (may be none).
    explicit a2dStToolContr(a2dDrawingPart* drawingPart = nullptr, wxFrame* frame = nullptr,
                            bool statusToFrame = false);
    ~a2dStToolContr() override;

    // Clears the status texts; a tool that is no a2dStTool is a caller's mistake.
    bool PushTool(a2dBaseTool* tool) override;
    // Also pops a new top tool that stopped, tells the rest which is active, and
    // pushes the top tool again when the stack ran empty.
    bool PopTool(a2dSmrtPtr<a2dBaseTool>& popped, bool abort = false) override;

    // Stores text in field, then recomputes fields 0 (pointer in pixels), 1 (pointer
    // in world units) and 2 (the top tool's name).
    void SetStatusText(const wxString& text, int field) override;
    // Field 0 to 20; empty for any other.
    wxString GetStatusText(int field) const;
    enum { statusFieldCount = 21 };

    // The permanent bottom tool; pushed at once when the stack is empty.
    void SetTopTool(a2dStTool* tool);
    a2dStTool* GetTopTool() const;

    // Last pointer position seen, device pixels.
    void SetMousePosition(int x, int y)
    {
        m_mouseX = x;
        m_mouseY = y;
    }
    const wxString& GetNumberFormat() const { return m_numberFormat; }
    void SetNumberFormat(const wxString& format) { m_numberFormat = format; }

protected:
    void ClearStatusTexts();

    bool m_statusToFrame;
    wxFrame* m_frame;
    std::vector<wxString> m_statusStrings;
    wxString m_numberFormat = wxS("%6.1f");
    int m_mouseX = 0;
    int m_mouseY = 0;
    a2dSmrtPtr<a2dStTool> m_topTool;
};
