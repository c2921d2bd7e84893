#include "editor/a2dCanvasView.h"

#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasSim.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dDrawingPrintOut.h"
#include "docview/a2dViewEvent.h"
#include "editor/a2dCanvasDocument.h"
#include "general/a2dComEvent.h"

#include <wx/dcclient.h>

// ----------------------------------------------------------------------------
// a2dCanvasView
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasView, a2dView);

wxBEGIN_EVENT_TABLE(a2dCanvasView, a2dView)
    EVT_CREATE_VIEW(a2dCanvasView::OnCreateView)
wxEND_EVENT_TABLE()

a2dCanvasView::a2dCanvasView() = default;

a2dCanvasView::a2dCanvasView(const a2dCanvasView& other) : a2dView(other)
{
}

a2dCanvasView::~a2dCanvasView()
{
    // Nothing may reach the window through a view that is going.
    SetEvtHandlerEnabled(false);
    m_displayWindow = nullptr;
}

a2dDrawingPart* a2dCanvasView::GetDrawingPart() const
{
    if (a2dCanvas* canvas = dynamic_cast<a2dCanvas*>(m_displayWindow))
        return canvas->GetDrawingPart();
    if (a2dCanvasSim* sim = dynamic_cast<a2dCanvasSim*>(m_displayWindow))
        return sim->GetDrawingPart();
    return nullptr;
}

a2dCanvasDocument* a2dCanvasView::GetCanvasDocument() const
{
    a2dDocument* document = GetDocument();
    if (!document)
        return nullptr;
    a2dCanvasDocument* canvasDocument = dynamic_cast<a2dCanvasDocument*>(document);
    wxASSERT_MSG(canvasDocument, "wxStaticCast() used incorrectly");
    return canvasDocument;
}

bool a2dCanvasView::ProcessEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if ((!GetEvtHandlerEnabled() || !GetViewEnabled()) && type != wxEVT_ENABLE_VIEW && type != wxEVT_ENABLE_VIEWS)
        return false;
    if (m_displayWindow && GetEvtHandlerEnabled())
    {
        // The window may close the view and drop its last reference.
        a2dSmrtPtr<a2dCanvasView> keep(m_refcount != 0 ? this : nullptr);
        // A window that hands events on to its view must not bring them back here.
        SetEvtHandlerEnabled(false);
        const bool handled = m_displayWindow->GetEventHandler()->ProcessEvent(event);
        SetEvtHandlerEnabled(true);
        if (handled)
            return true;
    }
    return a2dView::ProcessEvent(event);
}

void a2dCanvasView::OnCreateView(a2dViewEvent& event)
{
    event.Skip();
}

void a2dCanvasView::OnDraw(wxDC*)
{
    wxFAIL_MSG("a2dCanvasView::OnDraw is not implemented, see a2dViewPrintout::OnPrintPage(int)");
}

wxPrintout* a2dCanvasView::OnCreatePrintout(int printKind, wxPageSetupDialogData* pageSetupData)
{
    a2dCanvasDocument* document = GetCanvasDocument();
    wxString title, file;
    if (document && m_printTitle)
        title = document->GetDescription();
    if (document && m_printFileName)
        file = document->GetFilename().GetFullPath();
    return new a2dViewPrintout(pageSetupData, this, title, file, wxUint16(printKind), m_printFrame, m_fitToPage);
}

// ----------------------------------------------------------------------------
// a2dViewPrintout
// ----------------------------------------------------------------------------

a2dViewPrintout::a2dViewPrintout(wxPageSetupDialogData* pageSetupData, a2dCanvasView* view, const wxString& title,
                                 const wxString& file, wxUint16 printKind, bool drawFrame, bool fitToPage)
    : a2dDocumentPrintout(view, title), m_pageSetupData(pageSetupData), m_printKind(printKind), m_title(title),
      m_file(file), m_drawFrame(drawFrame), m_fitToPage(fitToPage)
{
}

bool a2dViewPrintout::OnPrintPage(int)
{
    a2dCanvasView* view = dynamic_cast<a2dCanvasView*>(GetView());
    const bool showVisible = m_printKind == 1 || m_printKind == 3 || m_printKind == 4;
    a2dDrawingPrintOut::PrintPage(*this, m_pageSetupData, view ? view->GetDrawingPart() : nullptr, m_title, m_file,
                                  showVisible, m_drawFrame, m_fitToPage);
    return true;
}

// ----------------------------------------------------------------------------
// a2dZoomedView
// ----------------------------------------------------------------------------

wxIMPLEMENT_CLASS(a2dZoomedView, wxWindow);

wxBEGIN_EVENT_TABLE(a2dZoomedView, wxWindow)
    EVT_PAINT(a2dZoomedView::OnPaint)
    EVT_SIZE(a2dZoomedView::OnSize)
    EVT_CLOSE_VIEW(a2dZoomedView::OnCloseView)
wxEND_EVENT_TABLE()

a2dZoomedView::a2dZoomedView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             a2dCanvasView* view)
    : wxWindow(parent, id, pos, size, style, wxS("panel")), m_canvasView(view)
{
    Bind(wxEVT_COM_EVENT, &a2dZoomedView::OnComEvent, this);
    // The view tells its listeners when it closes.
    if (view)
        view->ConnectEvent(wxEVT_CLOSE_VIEW, this);
}

a2dZoomedView::~a2dZoomedView()
{
    if (a2dCanvasView* view = m_canvasView.Get())
        view->DisconnectEvent(wxEVT_CLOSE_VIEW, this);
}

void a2dZoomedView::DrawOverview(wxDC& dc)
{
    a2dCanvasView* view = m_canvasView.Get();
    if (!view || view->IsClosed())
        return;
    int cw = 0, ch = 0;
    GetClientSize(&cw, &ch);
    if (cw == 0)
        cw = 1;
    if (ch == 0)
        ch = 1;

    a2dCanvasDocument* document = view->GetCanvasDocument();
    a2dDrawing* drawing = document ? document->GetDrawing() : nullptr;
    a2dCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root)
        return;
    const a2dBoundingBox& box = root->GetBbox();
    const double bw = box.GetValid() ? box.GetWidth() : 0.0;
    const double bh = box.GetValid() ? box.GetHeight() : 0.0;
    // Without extent there is nothing to scale by: the frame only.
    if (bw <= 0.0 || bh <= 0.0)
    {
        dc.DrawRectangle(0, 0, cw, ch);
        return;
    }

    double scale;
    if (ch > cw * bh / bw)
    {
        dc.DrawRectangle(0, 0, cw, int(cw * bh / bw));
        scale = cw / bw;
    }
    else
    {
        dc.DrawRectangle(0, 0, int(ch * bw / bh), ch);
        scale = ch / bh;
    }
    a2dDrawingPart* part = view->GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return;
    dc.DrawRectangle(int(drawer->GetVisibleMinX() * scale), int(drawer->GetVisibleMinY() * scale),
                     int(drawer->GetVisibleWidth() * scale), int(drawer->GetVisibleHeight() * scale));
}

void a2dZoomedView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawOverview(dc);
}

void a2dZoomedView::OnSize(wxSizeEvent&)
{
    Refresh();
}

void a2dZoomedView::OnCloseView(a2dCloseViewEvent& event)
{
    event.Skip();
    if (m_canvasView && event.GetEventObject() == m_canvasView.Get())
    {
        m_canvasView->DisconnectEvent(wxEVT_CLOSE_VIEW, this);
        m_canvasView = nullptr;
        Refresh();
    }
}

void a2dZoomedView::OnComEvent(a2dComEvent& event)
{
    event.Skip();
    if (event.GetId() == a2dDrawer2D::sig_changedMapping)
        Refresh();
}
