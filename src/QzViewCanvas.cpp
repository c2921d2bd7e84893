#include "QzViewCanvas.h"

#include "FrameApp.h"
#include "QzCanvasGlobal.h"
#include "QzCommandProcessor.h"
#include "QzDrawing.h"
#include "QzMaster12.h"
#include "QzNotebookConnector.h"
#include "QzToolEvtHandler.h"

#include "artbase/a2dFont.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStToolEvtHandler.h"
#include "editor/a2dCanvasView.h"
#include "general/a2dComEvent.h"

#include <wx/app.h>
#include <wx/settings.h>

// ---------------------------------------------------------------- QzViewCanvas

wxBEGIN_EVENT_TABLE(QzViewCanvas, a2dDocviewCanvas<a2dCanvas>)
    wx__DECLARE_EVT1(wxEVT_COM_EVENT, wxID_ANY, wxEventHandler(QzViewCanvas::OnComEvent))
    EVT_MOUSEWHEEL(QzViewCanvas::OnMouseWheel)
    EVT_SIZE(QzViewCanvas::OnSize)
wxEND_EVENT_TABLE()

QzViewCanvas::QzViewCanvas(a2dView* view, a2dDrawingPart* drawingPart, wxWindow* parent, wxWindowID id,
                           const wxPoint& pos, const wxSize& size, long style)
    : a2dDocviewCanvas<a2dCanvas>(view, drawingPart, parent, id, pos, size, style)
{
}

QzViewCanvas::~QzViewCanvas() = default;

void QzViewCanvas::OnComEvent(wxEvent& event)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (event.GetId() == a2dDrawer2D::sig_changedMapping && drawer)
    {
        // The steps set here must not come back as events.
        SetEvtHandlerEnabled(false);
        SetScrollStepX(drawer->GetVisibleWidth() / 10);
        SetScrollStepY(drawer->GetVisibleHeight() / 10);
        SetEvtHandlerEnabled(true);
    }
    event.Skip();
}

void QzViewCanvas::OnMouseWheel(wxMouseEvent& event)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return;
    const bool forward = event.GetWheelRotation() > 0;
    if (!event.AltDown())
    {
        ZoomAtPixel(event.GetX(), event.GetY(), forward ? ZoomInFactor : ZoomOutFactor);
        return;
    }
    const bool page = event.ControlDown();
    if (event.ShiftDown())
    {
        const double step = page ? drawer->GetVisibleWidth() : m_scrollStepX;
        ScrollBy(forward ? -step : step, 0);
        return;
    }
    double dy = page ? drawer->GetVisibleHeight() : m_scrollStepY;
    if (forward)
        dy = -dy;
    if (drawer->GetYaxis())
        dy = -dy;
    ScrollBy(0, dy);
}

void QzViewCanvas::OnSize(wxSizeEvent&)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!m_drawingPart || !drawer || drawer->GetMappingHold() > 0)
        return;
    // The size events of scroll bars this window set itself.
    if (m_settingHorizontalScrollbar)
    {
        m_settingHorizontalScrollbar = false;
        return;
    }
    if (m_settingVerticalScrollbar)
    {
        m_settingVerticalScrollbar = false;
        return;
    }
    int w, h;
    GetSafeClientSize(&w, &h);
    int bw = w, bh = h;
    if (m_verticalScrollbarShown)
        bw += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    if (m_horizontalScrollbarShown)
        bh += wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this);
    m_drawingPart->SetBufferSize(bw, bh);
    m_drawingPart->Update(a2dUPDATE_AREAS_KEEP | a2dUPDATE_BLIT);

    drawer->BeginMappingChanges();
    // Same origin and scale: the window shows more or less of the drawing.
    drawer->SetMappingDeviceRect(0, 0, w, h, false);
    AdjustScrollbars();
    drawer->EndMappingChanges();
    m_drawingPart->Update(a2dUPDATE_AREAS_KEEP | a2dUPDATE_BLIT | a2dUPDATE_ALL);
}

// ---------------------------------------------------------------- building a view's canvas

QzViewCanvas* QzNotebookConnector::CreateViewCanvas(a2dCanvasView* view, a2dDrawingPart* drawingPart,
                                                    a2dCanvasObject* showObject, wxWindow* parent)
{
    wxCHECK_MSG(drawingPart, nullptr, "no drawing part for a view canvas");
    const wxSize size = GetFrame() ? GetFrame()->GetClientSize() : wxDefaultSize;
    QzViewCanvas* canvas = new QzViewCanvas(view, drawingPart, parent, wxID_ANY, wxDefaultPosition, size,
                                            wxHSCROLL | wxVSCROLL | wxWANTS_CHARS);
    a2dDrawer2D* drawer = drawingPart->GetDrawer2D();
    if (drawer)
        drawer->BeginMappingChanges();

    // Curves and text are cut and scaled by the kit's own measures: it has no
    // approximation factor or text threshold to set.
    a2dDrawing* drawing = showObject ? showObject->GetRoot() : nullptr;
    canvas->SetDrawing(drawing);
    if (showObject)
        drawingPart->SetShowObject(showObject);
    a2dFont::SetLoadFlags(32);
    drawingPart->SetBorder(25);

    canvas->SetYaxis(false);
    canvas->SetMappingToRect(-1000, -1000, 50, 50, false);
    drawingPart->SetMinUnitsPerPixel(0.2);
    canvas->SetConfineToScrollMaximum(true);
    if (QzDrawing* qzDrawing = dynamic_cast<QzDrawing*>(drawing))
        canvas->SetScrollMaximum(-1000, -1000, qzDrawing->m_pagesX * qzDrawing->GetUsableWidth() * 100 + 1000,
                                 qzDrawing->m_pagesY * qzDrawing->GetUsableHeight() * 100 + 1000);
    canvas->SetScrollStepX(10);
    canvas->SetScrollStepY(10);

    canvas->SetBackgroundFill(a2dFill(wxColour(220, 220, 220), a2dFILL_SOLID));
    drawingPart->SetGridStroke(a2dStroke(wxColour(129, 129, 129), 0, a2dSTROKE_DOT));
    drawingPart->Update(a2dUPDATE_ALL);
    drawingPart->SetGridSize(0);
    drawingPart->Update(a2dUPDATE_ALL);
    drawingPart->SetGridX(100);
    drawingPart->Update(a2dUPDATE_ALL);
    drawingPart->SetGridY(100);
    drawingPart->Update(a2dUPDATE_ALL);
    drawingPart->SetGrid(true);
    drawingPart->Update(a2dUPDATE_ALL);
    drawingPart->SetGridAtFront(false);
    drawingPart->Update(a2dUPDATE_ALL);
    drawingPart->SetGridThreshold(5);
    drawingPart->Update(a2dUPDATE_ALL);
    canvas->SetCursor(wxCursor(wxCURSOR_PENCIL));
    canvas->ClearBackground();

    a2dStToolContr* controller = new a2dStToolContr(drawingPart, GetFrame(), false);
    QzToolEvtHandler* toolHandler = new QzToolEvtHandler(controller);
    toolHandler->m_options = 14;
    controller->SetDefaultToolEventHandler(toolHandler);
    controller->SetDefaultToolEventHandlerFixedStyle(new a2dStToolFixedToolStyleEvtHandler(controller));
    // Also switches the snapping of the drawing's habitat's restriction engine.
    controller->SetSnap(true);
    controller->SetNumberFormat(wxS("%6.1f"));
    // No default keys, mouse actions or context menu of the controller's own.
    controller->SetOptions(controller->GetOptions() | 0x1 | 0x2 | 0x4);
    controller->SetFinishMasked(true);
    controller->SetSelectAtEnd(true);

    a2dSmrtPtr<QzMaster12> master = new QzMaster12(controller);
    master->SetInitiatingMenu(&QzCommandProcessor::CmdMenu_PushTool_Ma1());
    master->SetEscapeStopsTool(true);
    // On: style editing on double click (the tool text ends in " Dlg") through the
    // master's own modal dialog. Off: connecting only when a drag ends (as the
    // processor's late-connect flag at start) and the double-click editing of
    // several selected objects at once.
    master->SetStyleEditOnDClick(true);
    master->SetModalStyleDialog(true);
    master->SetConnectAfterDrag(false);
    master->SetMultiEditOnDClick(false);
    if (a2dCanvasGlobals && a2dCanvasGlobals->GetHabitat())
        master->SetPolylineMode(a2dCanvasGlobals->GetHabitat()->GetPolylineMode());
    controller->PopAllTools(true);
    controller->SetTopTool(master.Get());

    if (drawer)
        drawer->EndMappingChanges();
    return canvas;
}

// ---------------------------------------------------------------- QzPreviewCanvas

wxIMPLEMENT_CLASS(QzPreviewCanvas, a2dCanvas);

wxBEGIN_EVENT_TABLE(QzPreviewCanvas, a2dCanvas)
    EVT_MOUSEWHEEL(QzPreviewCanvas::OnMouseWheel)
    wx__DECLARE_EVT1(wxEVT_COM_EVENT, wxID_ANY, wxEventHandler(QzPreviewCanvas::OnComEvent))
    EVT_MOUSE_EVENTS(QzPreviewCanvas::OnMouseEvent)
    EVT_MOUSE_AUX1_DOWN(QzPreviewCanvas::OnMouseEvent)
    EVT_MOUSE_AUX1_UP(QzPreviewCanvas::OnMouseEvent)
    EVT_MOUSE_AUX1_DCLICK(QzPreviewCanvas::OnMouseEvent)
    EVT_MOUSE_AUX2_DOWN(QzPreviewCanvas::OnMouseEvent)
    EVT_MOUSE_AUX2_UP(QzPreviewCanvas::OnMouseEvent)
    EVT_MOUSE_AUX2_DCLICK(QzPreviewCanvas::OnMouseEvent)
    EVT_MAGNIFY(QzPreviewCanvas::OnMouseEvent)
wxEND_EVENT_TABLE()

QzPreviewCanvas::QzPreviewCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style)
    : a2dCanvas(parent, id, pos, size, style), m_drawingId(a2dDrawingId_noId())
{
}

QzPreviewCanvas::~QzPreviewCanvas()
{
    m_previewObject = nullptr;
}

void QzPreviewCanvas::OnComEvent(wxEvent&)
{
}

void QzPreviewCanvas::OnMouseWheel(wxMouseEvent&)
{
}

void QzPreviewCanvas::OnMouseEvent(wxMouseEvent& event)
{
    if (event.GetEventType() != wxEVT_LEFT_DOWN || !m_previewObject)
        return;
    FrameApp* frame = dynamic_cast<FrameApp*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    if (!frame)
        return;
    a2dRefMap refs;
    a2dCanvasObject* copy =
        dynamic_cast<a2dCanvasObject*>(m_previewObject->Clone(a2dObject::clone_deep, &refs));
    frame->m_pendingElement = copy;
    frame->m_pendingDrawingId = m_drawingId;
    frame->m_pendingName = m_elementName;
}
