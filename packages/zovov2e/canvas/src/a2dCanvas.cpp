#include "canvas/a2dCanvas.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <cmath>

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasScroll.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPartTiled.h"

using a2dCanvasScroll::Area;

wxIMPLEMENT_CLASS(a2dCanvas, wxWindow);

wxBEGIN_EVENT_TABLE(a2dCanvas, wxWindow)
    EVT_PAINT(a2dCanvas::OnPaint)
    EVT_ERASE_BACKGROUND(a2dCanvas::OnEraseBackground)
    EVT_SCROLLWIN(a2dCanvas::OnScroll)
    EVT_CHAR(a2dCanvas::OnChar)
    EVT_SIZE(a2dCanvas::OnSize)
    EVT_MOUSEWHEEL(a2dCanvas::OnWheel)
    EVT_ACTIVATE(a2dCanvas::OnActivate)
wxEND_EVENT_TABLE()

namespace
{
// The drawer's mapping-change hold for a scope: listeners hear of the changes once.
class MappingHold
{
public:
    explicit MappingHold(a2dDrawer2D* drawer) : m_drawer(drawer)
    {
        if (m_drawer)
            m_drawer->BeginMappingChanges();
    }
    ~MappingHold()
    {
        if (m_drawer)
            m_drawer->EndMappingChanges();
    }
    MappingHold(const MappingHold&) = delete;
    MappingHold& operator=(const MappingHold&) = delete;

private:
    a2dDrawer2D* m_drawer;
};
} // namespace

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

void a2dCanvas::MakeWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // The whole window is painted from the buffer; GTK needs this before creation.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style | wxWANTS_CHARS, "panel");
    m_scrollbarsEnabled = (style & (wxHSCROLL | wxVSCROLL)) != 0;
}

void a2dCanvas::InitScrolling(double stepX, double stepY)
{
    m_scrollStepX = stepX;
    m_scrollStepY = stepY;
    int cw, ch;
    GetSafeClientSize(&cw, &ch);
    m_scrollThumbX = static_cast<wxInt32>(cw / m_scrollStepX * m_scrollResolution);
    m_scrollThumbY = static_cast<wxInt32>(ch / m_scrollStepY * m_scrollResolution);
    m_scrollRangeX = static_cast<wxInt32>((m_scrollAreaMaxX - m_scrollAreaMinX) / m_scrollStepX * m_scrollResolution);
    m_scrollRangeY = static_cast<wxInt32>((m_scrollAreaMaxY - m_scrollAreaMinY) / m_scrollStepY * m_scrollResolution);
}

a2dCanvas::a2dCanvas(a2dDrawingPart* drawingPart, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                     const wxSize& size, long style)
{
    MakeWindow(parent, id, pos, size, style);
    wxASSERT_MSG(drawingPart, "a2dCanvas needs a drawing part");
    m_drawingPart = drawingPart;
    if (m_drawingPart)
        m_drawingPart->SetDisplayWindow(this);

    m_scrollAreaMaxX = size.x > 0 ? size.x : 1000;
    m_scrollAreaMaxY = size.y > 0 ? size.y : 1000;
    InitScrolling(m_scrollAreaMaxX / 10, m_scrollAreaMaxY / 10);
    SetScrollStepX(a2dCanvasScroll::StepForRequested(size.x));
    SetScrollStepY(a2dCanvasScroll::StepForRequested(size.y));

    if (m_drawingPart)
    {
        m_drawingPart->Update(a2dUPDATE_ALL);
        if (IsFrozen())
        {
            m_frozen = true;
            m_drawingPart->Freeze();
        }
    }
}

a2dCanvas::a2dCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     a2dDrawer2D* drawer)
{
    MakeWindow(parent, id, pos, size, style);
    int cw = 1000, ch = 1000;
    if (size != wxDefaultSize)
        GetSafeClientSize(&cw, &ch);
    const int width = cw + 2 * m_bufferBorderX, height = ch + 2 * m_bufferBorderY;

    m_drawing = new a2dDrawing(wxEmptyString, nullptr);
    if (drawer)
        drawer->SetBufferSize(width, height);
    // Without a drawer the part makes one on a memory bitmap of that size.
    m_drawingPart = new a2dDrawingPartTiled(width, height, drawer);
    m_drawingPart->SetDisplayWindow(this);
    a2dDrawer2D* own = m_drawingPart->GetDrawer2D();

    m_scrollAreaMaxX = own->GetBufferWidth() ? own->GetBufferWidth() : 1000;
    m_scrollAreaMaxY = own->GetBufferHeight() ? own->GetBufferHeight() : 1000;
    InitScrolling(m_scrollAreaMaxX / 10, m_scrollAreaMaxY / 10);

    own->SetMappingDeviceRect(m_bufferBorderX, m_bufferBorderY, cw, ch, false);
    m_drawingPart->SetShowObject(m_drawing->GetRootObject());
    m_drawingPart->Update(a2dUPDATE_ALL);
    if (IsFrozen())
    {
        m_frozen = true;
        m_drawingPart->Freeze();
    }
}

a2dCanvas::~a2dCanvas()
{
    ReleaseDrawingPart();
    m_drawing = nullptr;
}

void a2dCanvas::ReleaseDrawingPart()
{
    // A part that lives on elsewhere must not paint into this window any more.
    if (m_drawingPart && m_drawingPart->GetDisplayWindow() == this)
        m_drawingPart->SetDisplayWindow(nullptr);
    m_drawingPart = nullptr;
}

// ----------------------------------------------------------------------------
// drawing and drawing part
// ----------------------------------------------------------------------------

a2dDrawer2D* a2dCanvas::GetDrawer() const
{
    return m_drawingPart ? m_drawingPart->GetDrawer2D() : nullptr;
}

a2dDrawing* a2dCanvas::GetDrawing() const
{
    return m_drawingPart ? m_drawingPart->GetDrawing() : nullptr;
}

void a2dCanvas::SetDrawing(a2dDrawing* drawing)
{
    if (drawing)
    {
        if (m_drawingPart)
            m_drawingPart->SetShowObject(drawing->GetRootObject());
        m_drawing = drawing;
        return;
    }
    ReleaseDrawingPart();
    m_drawing = nullptr;
}

void a2dCanvas::SetDrawingPart(a2dDrawingPart* drawingPart)
{
    int w, h;
    if (m_drawingPart && m_drawingPart->GetDrawer2D())
    {
        w = m_drawingPart->GetDrawer2D()->GetBufferWidth();
        h = m_drawingPart->GetDrawer2D()->GetBufferHeight();
    }
    else
        GetSafeClientSize(&w, &h);
    if (m_frozen && m_drawingPart)
        m_drawingPart->Thaw(true);
    a2dSmrtPtr<a2dDrawingPart> hold = drawingPart;
    if (m_drawingPart.Get() != drawingPart)
        ReleaseDrawingPart();
    m_drawingPart = drawingPart;
    if (!m_drawingPart)
        return;
    if (m_drawingPart->GetDrawing() && a2dCanvasGlobals)
        a2dCanvasGlobals->SetActiveDrawingPart(m_drawingPart.Get(), false);
    m_drawingPart->SetDisplayWindow(this);
    m_drawingPart->SetBufferSize(w, h);
    m_drawingPart->Update(a2dUPDATE_ALL);
    Enable(true);
    if (m_frozen)
        m_drawingPart->Freeze();
}

a2dCanvasObject* a2dCanvas::SetShowObject(const wxString& name)
{
    return m_drawingPart ? m_drawingPart->SetShowObject(name) : nullptr;
}

bool a2dCanvas::SetShowObject(a2dCanvasObject* object)
{
    return m_drawingPart ? m_drawingPart->SetShowObject(object) : false;
}

void a2dCanvas::SetBackgroundFill(const a2dFill& fill)
{
    if (!m_drawingPart)
        return;
    m_drawingPart->SetFill(fill);
    m_drawingPart->Update(a2dUPDATE_ALL);
}

void a2dCanvas::SetMouseEventsToObjects(bool on)
{
    if (m_drawingPart)
        m_drawingPart->SetMouseEvents(on);
}

bool a2dCanvas::GetMouseEventsToObjects() const
{
    return m_drawingPart ? m_drawingPart->GetMouseEvents() : false;
}

a2dCanvasObject* a2dCanvas::IsHitWorld(double x, double y, int layer, int option)
{
    return m_drawingPart ? m_drawingPart->IsHitWorld(x, y, layer, option) : nullptr;
}

void a2dCanvas::GetSafeClientSize(int* w, int* h) const
{
    GetClientSize(w, h);
    if (*w == 0)
        *w = 10;
    if (*h == 0)
        *h = 10;
}

// ----------------------------------------------------------------------------
// scroll area and scroll bars
// ----------------------------------------------------------------------------

void a2dCanvas::StoreScrollArea(double vx1, double vy1, double vx2, double vy2)
{
    wxASSERT_MSG(vx1 < vx2, "min X bigger than max X");
    wxASSERT_MSG(vy1 < vy2, "min Y bigger than max Y");
    m_scrollAreaMinX = vx1;
    m_scrollAreaMinY = vy1;
    m_scrollAreaMaxX = vx2;
    m_scrollAreaMaxY = vy2;
}

bool a2dCanvas::SetScrollMaximum(double vx1, double vy1, double vx2, double vy2)
{
    if (!GetDrawer())
        return false;
    StoreScrollArea(vx1, vy1, vx2, vy2);
    return AdjustScrollbars();
}

bool a2dCanvas::AdjustScrollbars()
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return false;
    MappingHold hold(drawer);
    if (m_inAdjustScrollbars)
        return false;
    const bool hadHorizontal = m_horizontalScrollbarShown, hadVertical = m_verticalScrollbarShown;
    m_inAdjustScrollbars = true;
    bool changed = false;

    int cw, ch;
    GetSafeClientSize(&cw, &ch);
    double vw = cw * drawer->GetUppX(), vh = ch * drawer->GetUppY();
    Area area{ m_scrollAreaMinX, m_scrollAreaMinY, m_scrollAreaMaxX, m_scrollAreaMaxY };

    if (!drawer->GetMappingSet())
    {
        // The larger dimension of the area fills the window.
        const double upp = area.Width() > area.Height() ? area.Width() / vw : area.Height() / vh;
        if (upp > 0.0 && std::isfinite(upp))
        {
            MappingHold first(drawer);
            m_drawingPart->SetMapping(area.minX, area.minY, upp, upp, area.minX + upp / 2, area.minY + upp / 2);
            m_drawingPart->Update(a2dUPDATE_ALL);
        }
        changed = true;
        vw = cw * drawer->GetUppX();
        vh = ch * drawer->GetUppY();
    }

    const double vx1 = drawer->GetVisibleMinX(), vy1 = drawer->GetVisibleMinY();
    if (!m_keepInsideScrollArea)
        a2dCanvasScroll::GrowToContain(area, vx1, vy1, vx1 + vw, vy1 + vh);
    m_scrollAreaMinX = area.minX;
    m_scrollAreaMinY = area.minY;
    m_scrollAreaMaxX = area.maxX;
    m_scrollAreaMaxY = area.maxY;

    if (m_keepInsideScrollArea && m_clampToScrollArea)
    {
        const a2dCanvasScroll::Clamp clamp = a2dCanvasScroll::ClampToArea(area, vx1, vy1, vw, vh, cw, ch);
        if (clamp.kind != a2dCanvasScroll::Clamp::None)
            changed = true;
        if (clamp.kind == a2dCanvasScroll::Clamp::Zoom)
        {
            drawer->SetMappingScale(clamp.x, clamp.y, clamp.upp, clamp.upp);
            vw = cw * drawer->GetUppX();
            vh = ch * drawer->GetUppY();
        }
        else if (clamp.kind == a2dCanvasScroll::Clamp::Move)
        {
            drawer->SetVisibleMinX(clamp.x);
            drawer->SetVisibleMinY(clamp.y);
        }
    }

    if (m_scrollbarsEnabled)
    {
        const double x1 = drawer->GetVisibleMinX(), y1 = drawer->GetVisibleMinY();
        const a2dCanvasScroll::Bar vertical = a2dCanvasScroll::VerticalBar(
            area.minY, area.maxY, y1, vh, m_scrollStepY, m_scrollResolution, drawer->GetYaxis());
        const a2dCanvasScroll::Bar horizontal =
            a2dCanvasScroll::HorizontalBar(area.minX, area.maxX, x1, vw, m_scrollStepX, m_scrollResolution);
        m_verticalScrollbarShown = vertical.shown;
        m_horizontalScrollbarShown = horizontal.shown;
        m_scrollThumbX = horizontal.thumb;
        m_scrollRangeX = horizontal.range;
        m_scrollThumbY = vertical.thumb;
        m_scrollRangeY = vertical.range;
        // A window without a bar of that orientation has none to set.
        const bool canH = CanScroll(wxHORIZONTAL), canV = CanScroll(wxVERTICAL);
        if (vertical.shown && canV)
            SetScrollbar(wxVERTICAL, 0, 1, 2, false);
        // The size event that setting a shown bar causes is swallowed by OnSize.
        if (canH && horizontal.shown)
        {
            SetScrollbar(wxHORIZONTAL, 0, 1, 2, false);
            m_settingHorizontalScrollbar = true;
            SetScrollbar(wxHORIZONTAL, horizontal.position, horizontal.thumb, horizontal.range, true);
            m_settingHorizontalScrollbar = false;
        }
        else if (canH)
            SetScrollbar(wxHORIZONTAL, 0, 1, 1, true);
        if (canV && vertical.shown)
        {
            m_settingVerticalScrollbar = true;
            SetScrollbar(wxVERTICAL, vertical.position, vertical.thumb, vertical.range, true);
            m_settingVerticalScrollbar = false;
        }
        else if (canV)
            SetScrollbar(wxVERTICAL, 0, 1, 1, true);
        m_inAdjustScrollbars = false;
        const bool result =
            hadHorizontal != m_horizontalScrollbarShown || hadVertical != m_verticalScrollbarShown || changed;
        m_drawingPart->UpdateViewDependentObjects();
        return result;
    }

    m_inAdjustScrollbars = false;
    m_drawingPart->UpdateViewDependentObjects();
    if (HasScrollbar(wxHORIZONTAL))
        SetScrollbar(wxHORIZONTAL, 0, 1, 1, true);
    if (HasScrollbar(wxVERTICAL))
        SetScrollbar(wxVERTICAL, 0, 1, 1, true);
    return changed;
}

void a2dCanvas::SetScrollStepsAndArea(double stepsX, double stepsY, double totalX, double totalY, double originX,
                                      double originY)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (drawer)
        drawer->SetYaxis(false);
    int cw, ch;
    GetSafeClientSize(&cw, &ch);
    m_scrollStepX = cw / stepsX;
    m_scrollStepY = ch / stepsY;
    if (drawer)
    {
        StoreScrollArea(0, 0, m_scrollStepX * totalX, m_scrollStepY * totalY);
        AdjustScrollbars();
    }
    if (m_drawingPart)
        m_drawingPart->SetMapping(originX, originY, 1, 1, originX + 0.5, originY + 0.5);
}

bool a2dCanvas::SetScrollStepX(double step)
{
    m_scrollStepX = step;
    return AdjustScrollbars();
}

bool a2dCanvas::SetScrollStepY(double step)
{
    m_scrollStepY = step;
    return AdjustScrollbars();
}

bool a2dCanvas::SetScrollbarsEnabled(bool enabled)
{
    m_scrollbarsEnabled = enabled;
    return AdjustScrollbars();
}

bool a2dCanvas::SetVisibleMinX(double x)
{
    if (a2dDrawer2D* drawer = GetDrawer())
        drawer->SetVisibleMinX(x);
    return AdjustScrollbars();
}

bool a2dCanvas::SetVisibleMinY(double y)
{
    if (a2dDrawer2D* drawer = GetDrawer())
        drawer->SetVisibleMinY(y);
    return AdjustScrollbars();
}

bool a2dCanvas::CanScrollBy(int px, int py) const
{
    if (!m_keepInsideScrollArea)
        return true;
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return false;
    const double x = drawer->GetVisibleMinX() - px / drawer->GetScaleX();
    const double y = drawer->GetVisibleMinY() - py / drawer->GetScaleY();
    return x >= m_scrollAreaMinX && x + GetVisibleWidth() <= m_scrollAreaMaxX && y >= m_scrollAreaMinY &&
           y + GetVisibleHeight() <= m_scrollAreaMaxY;
}

bool a2dCanvas::IsInsideScrollArea(double x, double y) const
{
    if (!m_keepInsideScrollArea)
        return true;
    return x >= m_scrollAreaMinX && x + GetVisibleWidth() <= m_scrollAreaMaxX && y >= m_scrollAreaMinY &&
           y + GetVisibleHeight() <= m_scrollAreaMaxY;
}

// ----------------------------------------------------------------------------
// the visible area
// ----------------------------------------------------------------------------

double a2dCanvas::GetVisibleMinX() const
{
    a2dDrawer2D* drawer = GetDrawer();
    return drawer ? drawer->GetVisibleMinX() : 0.0;
}

double a2dCanvas::GetVisibleMinY() const
{
    a2dDrawer2D* drawer = GetDrawer();
    return drawer ? drawer->GetVisibleMinY() : 0.0;
}

double a2dCanvas::GetUnitsPerPixelX() const
{
    a2dDrawer2D* drawer = GetDrawer();
    return drawer ? drawer->GetUppX() : 1.0;
}

double a2dCanvas::GetUnitsPerPixelY() const
{
    a2dDrawer2D* drawer = GetDrawer();
    return drawer ? drawer->GetUppY() : 1.0;
}

double a2dCanvas::GetVisibleWidth() const
{
    int cw, ch;
    GetSafeClientSize(&cw, &ch);
    return cw * GetUnitsPerPixelX();
}

double a2dCanvas::GetVisibleHeight() const
{
    int cw, ch;
    GetSafeClientSize(&cw, &ch);
    return ch * GetUnitsPerPixelY();
}

double a2dCanvas::GetVisibleMaxX() const
{
    return GetVisibleMinX() + GetVisibleWidth();
}

double a2dCanvas::GetVisibleMaxY() const
{
    return GetVisibleMinY() + GetVisibleHeight();
}

// ----------------------------------------------------------------------------
// window operations
// ----------------------------------------------------------------------------

bool a2dCanvas::ProcessEvent(wxEvent& event)
{
    if (m_drawingPart)
    {
        // The part may drop the window's last reference to it while handling.
        a2dSmrtPtr<a2dDrawingPart> part = m_drawingPart;
        if (part->ProcessEvent(event))
            return true;
    }
    return wxWindow::ProcessEvent(event);
}

void a2dCanvas::Refresh(bool eraseBackground, const wxRect* rect)
{
    if (!rect && m_drawingPart)
    {
        m_drawingPart->Update(a2dUPDATE_ALL);
        MappingHold hold(GetDrawer());
        AdjustScrollbars();
    }
    wxWindow::Refresh(eraseBackground, rect);
}

void a2dCanvas::ClearBackground()
{
    if (m_drawingPart)
        SetBackgroundColour(m_drawingPart->GetFill().GetColour());
    wxWindow::ClearBackground();
}

void a2dCanvas::DoFreeze()
{
    if (!m_frozen && m_drawingPart)
    {
        m_drawingPart->Freeze();
        m_frozen = true;
    }
    wxWindow::DoFreeze();
}

void a2dCanvas::DoThaw()
{
    wxWindow::DoThaw();
    if (m_frozen)
    {
        m_frozen = false;
        if (m_drawingPart)
            m_drawingPart->Thaw(true);
    }
}

void a2dCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer || m_drawingPart->GetFreezeCount() > 0)
        return;
    // The part forwards paint events to its window with its handling switched off.
    const bool wasEnabled = m_drawingPart->GetEvtHandlerEnabled();
    m_drawingPart->SetEvtHandlerEnabled(true);
    m_drawingPart->Update(a2dUPDATE_AREAS_KEEP);
    m_drawingPart->SetEvtHandlerEnabled(wasEnabled);

    drawer->BeginDraw();
    const wxPoint offset(m_bufferBorderX, m_bufferBorderY);
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it)
    {
        const wxRect rect = it.GetRect();
        drawer->BlitBuffer(dc, wxRect(rect.x + offset.x, rect.y + offset.y, rect.width, rect.height), offset);
    }
    drawer->EndDraw();
}

void a2dCanvas::OnEraseBackground(wxEraseEvent&)
{
}

void a2dCanvas::OnActivate(wxActivateEvent&)
{
}

void a2dCanvas::OnSize(wxSizeEvent&)
{
    if (!m_drawingPart)
        return;
    // The size event of a bar this window set itself.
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
    a2dDrawer2D* drawer = GetDrawer();
    int cw, ch;
    GetSafeClientSize(&cw, &ch);
    int bw = cw + m_oversize, bh = ch + m_oversize;
    if (m_verticalScrollbarShown)
        bw += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    if (m_horizontalScrollbarShown)
        bh += wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this);

    // With the Y axis up the top edge keeps its world position.
    auto keepTop = [&]()
    {
        if (drawer && drawer->GetYaxis() && m_bufferWidth != 0 && m_bufferHeight != 0)
            drawer->SetVisibleMinY(drawer->GetVisibleMinY() - (bh - m_lastSizeHeight) * drawer->GetUppY());
    };

    if (a2dCanvasScroll::NeedsBufferResize(m_bufferWidth, m_bufferHeight, bw, bh, m_oversize))
    {
        m_drawingPart->SetBufferSize(bw + 2 * m_bufferBorderX, bh + 2 * m_bufferBorderY);
        m_drawingPart->Update(a2dUPDATE_AREAS_KEEP | a2dUPDATE_BLIT);
        if (m_refitOnResize)
        {
            {
                MappingHold hold(drawer);
                Refit(cw, ch);
            }
            m_drawingPart->Update(a2dUPDATE_ALL | a2dUPDATE_AREAS_KEEP | a2dUPDATE_BLIT);
        }
        else
        {
            {
                MappingHold hold(drawer);
                if (drawer)
                    drawer->SetMappingDeviceRect(m_bufferBorderX, m_bufferBorderY, cw, ch, false);
                keepTop();
                if (bw > m_bufferWidth)
                    m_drawingPart->AddPendingUpdateArea(m_bufferWidth, 0, bw - m_bufferWidth, bh);
                if (bh > m_bufferHeight)
                    m_drawingPart->AddPendingUpdateArea(0, m_bufferHeight, bw, bh - m_bufferHeight);
                AdjustScrollbars();
            }
            m_drawingPart->Update(a2dUPDATE_AREAS_KEEP | a2dUPDATE_BLIT);
        }
        m_bufferWidth = bw;
        m_bufferHeight = bh;
    }
    else if (!m_refitOnResize)
    {
        if (drawer && drawer->GetYaxis())
        {
            bool adjusted;
            {
                MappingHold hold(drawer);
                drawer->SetMappingDeviceRect(m_bufferBorderX, m_bufferBorderY, cw, ch, false);
                keepTop();
                adjusted = AdjustScrollbars();
            }
            if (adjusted)
                m_drawingPart->Update(a2dUPDATE_ALL);
        }
    }
    else if (m_refitOnSmallResize)
    {
        {
            MappingHold hold(drawer);
            Refit(cw, ch);
        }
        m_drawingPart->Update(a2dUPDATE_ALL | a2dUPDATE_AREAS_KEEP | a2dUPDATE_BLIT);
    }
    m_lastSizeWidth = bw;
    m_lastSizeHeight = bh;
}

void a2dCanvas::Refit(int cw, int ch)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer || m_bufferWidth == 0 || m_bufferHeight == 0 || cw <= 10 || ch <= 10)
        return;
    if (m_refitClientWidth == 0)
        m_refitClientWidth = cw;
    if (m_refitClientHeight == 0)
        m_refitClientHeight = ch;
    const double upp = cw < ch ? drawer->GetVisibleWidth() / cw : drawer->GetVisibleHeight() / ch;
    const double cx = (m_refitClientWidth / 2.0 - drawer->GetOffsetX()) / drawer->GetScaleX();
    const double cy = (m_refitClientHeight / 2.0 - drawer->GetOffsetY()) / drawer->GetScaleY();
    drawer->SetMappingDeviceRect(m_bufferBorderX, m_bufferBorderY, cw, ch, false);
    drawer->SetMappingScale(cx - upp * cw / 2, cy - upp * ch / 2, upp, upp);
    AdjustScrollbars();
    m_refitClientWidth = cw;
    m_refitClientHeight = ch;
}

// ----------------------------------------------------------------------------
// mapping and zooming
// ----------------------------------------------------------------------------

void a2dCanvas::SetMapping(double vx, double vy, double uppX, double uppY)
{
    SetMapping(vx, vy, uppX, uppY, vx + uppX / 2, vy + uppY / 2);
}

void a2dCanvas::SetMapping(double vx, double vy, double uppX, double uppY, double cx, double cy)
{
    if (!m_drawingPart)
        return;
    {
        MappingHold hold(GetDrawer());
        m_drawingPart->SetMapping(vx, vy, uppX, uppY, cx, cy);
        AdjustScrollbars();
    }
    m_drawingPart->Update(a2dUPDATE_ALL);
}

void a2dCanvas::SetMappingToRect(double x, double y, double w, double h, bool setScrollArea)
{
    if (!m_drawingPart)
        return;
    int cw, ch;
    GetSafeClientSize(&cw, &ch);
    const a2dCanvasScroll::RectMapping mapping = a2dCanvasScroll::MappingToRect(x, y, w, h, cw, ch);
    {
        MappingHold hold(GetDrawer());
        m_drawingPart->SetMapping(x, y, mapping.upp, mapping.upp, mapping.cx, mapping.cy);
        AdjustScrollbars();
    }
    m_drawingPart->Update(a2dUPDATE_ALL);
    if (setScrollArea && GetDrawer())
    {
        const double s = mapping.upp * (mapping.heightLimits ? ch : cw);
        StoreScrollArea(x, y, x + s, y + s);
        AdjustScrollbars();
    }
}

void a2dCanvas::ZoomToShowAll(bool centre)
{
    if (!m_drawingPart || !m_drawingPart->GetShowObject() || !m_drawingPart->GetDrawing())
        return;
    a2dDrawer2D* drawer = GetDrawer();
    a2dCanvasObject* top = m_drawingPart->GetShowObject();
    const int border = m_drawingPart->GetBorder();
    m_drawingPart->Update(a2dUPDATE_PROCESS_PENDING);
    // The box in the shown object's inner coordinates: it is drawn without its own matrix.
    a2dBoundingBox box = top->GetBbox();
    a2dAffineMatrix inverse = top->GetTransformMatrix();
    inverse.Invert();
    box.MapBbox(inverse);
    const double minX = box.GetValid() ? box.GetMinX() : 0.0, minY = box.GetValid() ? box.GetMinY() : 0.0;
    double w = box.GetValid() ? box.GetWidth() : 0.0, h = box.GetValid() ? box.GetHeight() : 0.0;
    if (w == 0.0)
        w = 1000.0;
    if (h == 0.0)
        h = 1000.0;
    if (!m_keepInsideScrollArea && drawer)
    {
        StoreScrollArea(minX, minY, minX + w, minY + h);
        AdjustScrollbars();
    }

    int cw, ch;
    GetSafeClientSize(&cw, &ch);
    const int cwb = cw - border >= 1 ? cw - border : cw;
    const int chb = ch - border >= 1 ? ch - border : ch;
    const double upp = std::max(w / cwb, h / chb);
    {
        MappingHold hold(drawer);
        auto map = [&](int width, int height)
        {
            if (drawer)
                drawer->SetMappingDeviceRect(m_bufferBorderX, m_bufferBorderY, width, height, false);
            if (centre)
            {
                if (drawer)
                    drawer->SetMappingScale(minX + w / 2 - upp * width / 2, minY + h / 2 - upp * height / 2, upp, upp);
            }
            else
                SetMappingToRect(minX, minY, w, h, false);
        };
        map(cw, ch);
        // A scroll bar came or went.
        int cw2, ch2;
        GetSafeClientSize(&cw2, &ch2);
        if (cw2 != cw || ch2 != ch)
            map(cw2, ch2);
        m_drawingPart->Update(a2dUPDATE_PROCESS_PENDING);
    }
    Refresh();
}

void a2dCanvas::ZoomAtPixel(int px, int py, double factor)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return;
    double wx = 0.0, wy = 0.0;
    m_drawingPart->DeviceToWorld(px, py, &wx, &wy);
    const double uppX = drawer->GetUppX() * factor, uppY = drawer->GetUppY() * factor;
    const double vx = a2dCanvasScroll::ZoomKeepingPoint(wx, drawer->GetVisibleMinX(), factor);
    const double vy = a2dCanvasScroll::ZoomKeepingPoint(wy, drawer->GetVisibleMinY(), factor);
    {
        MappingHold hold(drawer);
        m_drawingPart->SetMapping(vx, vy, uppX, uppY, wx, wy);
        AdjustScrollbars();
    }
    m_drawingPart->Update(a2dUPDATE_ALL);
}

void a2dCanvas::Zoom(double factor)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return;
    int cw, ch;
    GetClientSize(&cw, &ch);
    const double uppX = drawer->GetUppX() * factor, uppY = drawer->GetUppY() * factor;
    const double vy = drawer->GetVisibleMinY() + (1 - factor) * drawer->GetUppY() * ch / 2;
    const double vx = drawer->GetVisibleMinX() + (1 - factor) * drawer->GetUppX() * std::max(cw, ch) / 2;
    {
        MappingHold hold(drawer);
        m_drawingPart->SetMapping(vx, vy, uppX, uppY, vx + uppX / 2, vy + uppY / 2);
        AdjustScrollbars();
    }
    m_drawingPart->Update(a2dUPDATE_ALL);
}

void a2dCanvas::SetYaxis(bool up)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return;
    drawer->SetYaxis(up);
    AdjustScrollbars();
    m_drawingPart->Update(a2dUPDATE_ALL);
}

bool a2dCanvas::GetYaxis() const
{
    a2dDrawer2D* drawer = GetDrawer();
    return drawer ? drawer->GetYaxis() : true;
}

// ----------------------------------------------------------------------------
// scrolling
// ----------------------------------------------------------------------------

bool a2dCanvas::ScrollBy(double dx, double dy)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return true;
    // The buffer must be complete before it is shifted.
    m_drawingPart->Update(a2dUPDATE_AREAS_KEEP);
    const double sx = drawer->GetScaleX(), sy = drawer->GetScaleY();
    const int px = a2dCanvasScroll::PixelOffset(dx, sx);
    const int py = a2dCanvasScroll::PixelOffset(dy, sy);

    MappingHold hold(drawer);
    const double oldX = drawer->GetVisibleMinX(), oldY = drawer->GetVisibleMinY();
    const double newX = oldX - px / sx, newY = oldY - py / sy;
    drawer->SetVisibleMinY(newY);
    drawer->SetVisibleMinX(newX);
    if (AdjustScrollbars())
    {
        m_drawingPart->Update(a2dUPDATE_ALL);
        return true;
    }
    ScrollWindow(px, py);
    // The vertical shift redraws its strip with the old x, as the buffer still is.
    drawer->SetVisibleMinX(oldX);
    if (py != 0)
        m_drawingPart->ShiftBuffer(py, true);
    drawer->SetVisibleMinX(newX);
    if (px != 0)
        m_drawingPart->ShiftBuffer(px, false);
    if (px != 0 || py != 0)
    {
        const wxRect client = GetClientRect();
        Refresh(false, &client);
        wxWindow::Update();
    }
    return true;
}

void a2dCanvas::OnScroll(wxScrollWinEvent& event)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return;
    const wxEventType type = event.GetEventType();
    const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
    const bool yUp = drawer->GetYaxis();
    // World offsets of one step and of the whole steps in a page, up (or left).
    const double lineUp = horizontal ? -m_scrollStepX : (yUp ? m_scrollStepY : -m_scrollStepY);
    const int pageSteps = a2dCanvasScroll::PageSteps(horizontal ? m_scrollThumbX : m_scrollThumbY, m_scrollResolution);

    auto scroll = [&](double d)
    {
        if (horizontal)
            ScrollBy(d, 0);
        else
            ScrollBy(0, d);
    };
    if (type == wxEVT_SCROLLWIN_THUMBRELEASE || (type == wxEVT_SCROLLWIN_THUMBTRACK && m_scrollOnThumbTrack))
    {
        const double p = event.GetPosition();
        if (horizontal)
        {
            if (m_scrollRangeX == 0)
                return;
            const double target = m_scrollAreaMinX + p / m_scrollRangeX * (m_scrollAreaMaxX - m_scrollAreaMinX);
            ScrollBy(target - drawer->GetVisibleMinX(), 0);
        }
        else
        {
            if (m_scrollRangeY == 0)
                return;
            const double f = p / m_scrollRangeY * (m_scrollAreaMaxY - m_scrollAreaMinY);
            int cw, ch;
            GetSafeClientSize(&cw, &ch);
            const double target = yUp ? m_scrollAreaMaxY - f - ch * drawer->GetUppY() : m_scrollAreaMinY + f;
            ScrollBy(0, target - drawer->GetVisibleMinY());
        }
    }
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        scroll(pageSteps * lineUp);
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        scroll(-pageSteps * lineUp);
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        scroll(lineUp);
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        scroll(-lineUp);
}

void a2dCanvas::OnChar(wxKeyEvent& event)
{
    a2dDrawer2D* drawer = GetDrawer();
    const int key = event.GetKeyCode();
    const bool handled = key == WXK_END || key == WXK_HOME || key == WXK_LEFT || key == WXK_RIGHT || key == WXK_UP ||
                         key == WXK_DOWN || key == WXK_PAGEUP || key == WXK_PAGEDOWN;
    if (!drawer || !handled)
    {
        // On to the parent windows.
        event.Skip();
        event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
        return;
    }
    const bool yUp = drawer->GetYaxis();
    const double pageX = a2dCanvasScroll::PageFactor(m_scrollThumbX, m_scrollResolution);
    const double pageY = a2dCanvasScroll::PageFactor(m_scrollThumbY, m_scrollResolution);
    const bool control = event.ControlDown();
    int cw, ch;
    GetSafeClientSize(&cw, &ch);
    const double visibleHeight = ch * drawer->GetUppY();
    const double minY = drawer->GetVisibleMinY();
    switch (key)
    {
        case WXK_END:
            ScrollBy(0, yUp ? m_scrollAreaMinY - minY : m_scrollAreaMaxY - minY - visibleHeight);
            break;
        case WXK_HOME:
            ScrollBy(0, yUp ? m_scrollAreaMaxY - visibleHeight - minY : m_scrollAreaMinY - minY);
            break;
        case WXK_LEFT:
        case WXK_RIGHT:
        {
            const double dx = (key == WXK_LEFT ? -m_scrollStepX : m_scrollStepX) * (control ? pageX : 1.0);
            ScrollBy(dx, 0);
            break;
        }
        default:
        {
            const bool up = key == WXK_UP || key == WXK_PAGEUP;
            const bool page = key == WXK_PAGEUP || key == WXK_PAGEDOWN;
            double dy = (up ? -m_scrollStepY : m_scrollStepY) * (page || control ? pageY : 1.0);
            if (yUp)
                dy = -dy;
            ScrollBy(0, dy);
            break;
        }
    }
}

void a2dCanvas::OnWheel(wxMouseEvent& event)
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return;
    const bool forward = event.GetWheelRotation() > 0;
    if (!event.AltDown())
    {
        ZoomAtPixel(event.GetX(), event.GetY(), forward ? 0.75 : 1.5);
        return;
    }
    const bool page = event.ControlDown();
    if (event.ShiftDown())
    {
        const double factor = page ? a2dCanvasScroll::PageFactor(m_scrollThumbX, m_scrollResolution) : 1.0;
        ScrollBy((forward ? -m_scrollStepX : m_scrollStepX) * factor, 0);
        return;
    }
    const double factor = page ? a2dCanvasScroll::PageFactor(m_scrollThumbY, m_scrollResolution) : 1.0;
    double dy = (forward ? -m_scrollStepY : m_scrollStepY) * factor;
    if (drawer->GetYaxis())
        dy = -dy;
    ScrollBy(0, dy);
}
