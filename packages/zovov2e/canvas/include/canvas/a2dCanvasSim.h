// a2dCanvasSim: a window that owns one drawing part and shows it on its own, without
// scroll bars. Its painting, sizing and event forwarding come later.
#pragma once

#include <wx/window.h>

#include "general/a2dSmrtPtr.h"

class a2dDrawingPart;

class a2dCanvasSim : public wxWindow
{
    wxDECLARE_CLASS(a2dCanvasSim);

public:
    // Without a drawing part one of the window's size is made (at least 1 by 1 pixel).
    a2dCanvasSim(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, a2dDrawingPart* drawingPart = nullptr);
    ~a2dCanvasSim() override;

    a2dDrawingPart* GetDrawingPart() const { return m_drawingPart.Get(); }

private:
    a2dSmrtPtr<a2dDrawingPart> m_drawingPart;
};
