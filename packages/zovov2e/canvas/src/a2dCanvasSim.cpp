#include "canvas/a2dCanvasSim.h"

#include "canvas/a2dDrawingPart.h"

#include <algorithm>

wxIMPLEMENT_CLASS(a2dCanvasSim, wxWindow);

a2dCanvasSim::a2dCanvasSim(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           a2dDrawingPart* drawingPart)
    : wxWindow(parent, id, pos, size, style)
{
    if (!drawingPart)
    {
        const wxSize client = GetClientSize();
        drawingPart = new a2dDrawingPart(std::max(1, client.x), std::max(1, client.y));
    }
    m_drawingPart = drawingPart;
    m_drawingPart->SetDisplayWindow(this);
}

a2dCanvasSim::~a2dCanvasSim()
{
    // The part may live on elsewhere: it must not paint into this window any more.
    if (m_drawingPart && m_drawingPart->GetDisplayWindow() == this)
        m_drawingPart->SetDisplayWindow(nullptr);
}
