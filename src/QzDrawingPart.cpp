#include "QzDrawingPart.h"

#include "QzDisplaySwitches.h"
#include "QzDrawing.h"
#include "QzMaster12.h"
#include "QzPrintOut.h"
#include "Kvx500/KVXReglerZ7.h"
#include "Kvx500/KVXReglerZ7Simulation.h"

#include "artbase/a2dFont.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dComEvent.h"

#include <algorithm>
#include <cmath>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(QzDrawingPart, a2dDrawingPartTiled);

wxBEGIN_EVENT_TABLE(QzDrawingPart, a2dDrawingPartTiled)
    EVT_IDLE(QzDrawingPart::OnIdle)
    wx__DECLARE_EVT1(wxEVT_COM_EVENT, wxID_ANY, wxEventHandler(QzDrawingPart::OnComEvent))
    EVT_ENTER_WINDOW(QzDrawingPart::OnEnterWindow)
    EVT_LEAVE_WINDOW(QzDrawingPart::OnLeaveWindow)
wxEND_EVENT_TABLE()

namespace
{

template <class Style>
Style StockOr(const Style* stock)
{
    return stock ? *stock : Style();
}

// Made once, with the size of the drawing painted first; lives to the end.
std::unique_ptr<a2dFont>& PageNumberFont()
{
    static std::unique_ptr<a2dFont> font;
    return font;
}

// The drawing when it is the inner drawing of another object.
wxEvtHandler* OwnerObject(const a2dDrawing* drawing)
{
    wxEvtHandler* parent = drawing ? drawing->GetParent() : nullptr;
    return dynamic_cast<a2dCanvasObject*>(parent) ? parent : nullptr;
}

// One page in drawing units.
struct PageSize
{
    double w;
    double h;
};

PageSize PageSizeOf(const QzDrawing& drawing)
{
    const double units = drawing.GetUnitsScale() > 0 ? drawing.GetUnitsScale() : 1.0;
    return { drawing.GetUsableWidth() / units, drawing.GetUsableHeight() / units };
}

} // namespace

QzDrawingPart::QzDrawingPart(const wxSize& size) : a2dDrawingPartTiled(size)
{
    TakeDrawStyle();
}

QzDrawingPart::QzDrawingPart(int width, int height, a2dDrawer2D* drawer) : a2dDrawingPartTiled(width, height, drawer)
{
    TakeDrawStyle();
}

QzDrawingPart::QzDrawingPart(a2dDrawer2D* drawer) : a2dDrawingPartTiled(drawer)
{
    TakeDrawStyle();
}

QzDrawingPart::QzDrawingPart(const QzDrawingPart& other) : a2dDrawingPartTiled(other)
{
}

void QzDrawingPart::TakeDrawStyle()
{
    a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
    SetDrawStyle((habitat ? habitat->GetDrawStyle() : 0) | ExtraDrawStyle);
}

const a2dFont* QzDrawingPart::GetPageNumberFont()
{
    return PageNumberFont().get();
}

void QzDrawingPart::SetDisplayWindow(wxWindow* window)
{
    m_displayWindow = window;
    if (m_drawer)
        m_drawer->SetDisplayWindow(window);
}

wxPrintout* QzDrawingPart::OnCreatePrintout(wxUint16 printType, wxPageSetupDialogData* pageSetupData)
{
    wxString title;
    if (GetPrintTitleFromDrawing() && GetDrawing())
        title = GetDrawing()->GetDescription();
    return new QzDrawingPrintOut(pageSetupData, this, title, wxEmptyString, printType, false, 0.0, false);
}

void QzDrawingPart::PaintBackground(int x, int y, int w, int h)
{
    a2dDrawing* drawing = GetDrawing();
    QzDrawing* qzDrawing = dynamic_cast<QzDrawing*>(drawing);
    if (!m_drawer || !qzDrawing)
    {
        // Inner drawings of controllers, cameleons and symbols, and any other.
        a2dDrawingPartTiled::PaintBackground(x, y, w, h);
        return;
    }

    m_drawer->SetDrawerStroke(StockOr(a2dStockTransparentStroke));
    m_drawer->SetDrawerFill(m_backgroundFill);
    m_drawer->PushIdentityTransform();
    m_drawer->DrawRoundedRectangle(x, y, w, h, 0);
    m_drawer->PopTransform();

    const PageSize page = PageSizeOf(*qzDrawing);
    const int across = qzDrawing->m_pagesX;
    const int down = qzDrawing->m_pagesY;
    m_drawer->SetDrawerFill(StockOr(a2dStockWhiteFill));
    m_drawer->DrawRoundedRectangle(0, 0, across * page.w, down * page.h, 0);

    m_drawer->SetDrawerStroke(a2dStroke(wxColour(139, 139, 139, 255), 1, a2dSTROKE_DOT));
    m_drawer->SetDrawerFill(StockOr(a2dStockTransparentFill));
    std::unique_ptr<a2dFont>& font = PageNumberFont();
    if (!font)
    {
        const double units = qzDrawing->GetUnitsScale() > 0 ? qzDrawing->GetUnitsScale() : 1.0;
        font = std::make_unique<a2dFont>(6.0 / units, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                                         false, wxEmptyString, wxFONTENCODING_DEFAULT);
    }
    m_drawer->SetFont(*font);

    if (QzShowPageGrid)
    {
        for (int i = 0; i <= down; ++i)
            m_drawer->DrawLine(0, i * page.h, across * page.w, i * page.h);
        for (int i = 0; i <= across; ++i)
            m_drawer->DrawLine(i * page.w, 0, i * page.w, down * page.h);
    }
    if (QzShowPageNumbers && down > 0)
        for (int row = 0; row < down; ++row)
            for (int column = 0; column < across; ++column)
                m_drawer->DrawText(wxString::Format(" %d", row * across + column + 1), column * page.w,
                                   row * page.h, wxMINX | wxMINY, true);

    m_drawer->SetDrawerFill(StockOr(a2dStockTransparentFill));
    m_drawer->SetDrawerStroke(StockOr(a2dStockTransparentStroke));
}

void QzDrawingPart::PaintGrid(int x, int y, int w, int h)
{
    if (!QzShowDrawingGrid || !m_drawer)
        return;
    a2dDrawing* drawing = GetDrawing();
    QzDrawing* qzDrawing = dynamic_cast<QzDrawing*>(drawing);
    if (dynamic_cast<a2dSymbol*>(OwnerObject(drawing)) || !qzDrawing)
    {
        // The symbol editor's drawing has no pages.
        a2dDrawingPartTiled::PaintGrid(x, y, w, h);
        if (dynamic_cast<a2dSymbol*>(OwnerObject(drawing)))
            a2dDrawingPartTiled::PaintOrigin();
        return;
    }

    const double sx = m_drawer->GetScaleX(), sy = m_drawer->GetScaleY();
    if (!(std::isfinite(sx) && sx > 0.0 && std::isfinite(sy) && sy != 0.0))
        return;
    const double ox = m_drawer->GetOffsetX(), oy = m_drawer->GetOffsetY();
    double y0 = (y - oy) / sy;
    double y1 = (y + h - oy) / sy;
    if (m_drawer->GetYaxis())
        std::swap(y0, y1);
    const double x0 = (x - ox) / sx;
    const double x1 = (x + w - ox) / sx;
    const PageSize page = PageSizeOf(*qzDrawing);
    PaintGridRange(std::max(x0, 0.0), std::min(x1, qzDrawing->m_pagesX * page.w), std::max(y0, 0.0),
                   std::min(y1, qzDrawing->m_pagesY * page.h), true);
}

void QzDrawingPart::OnIdle(wxIdleEvent& event)
{
    wxWindow* window = GetDisplayWindow();
    if (window && !window->IsBeingDeleted() && window->IsShown())
    {
        if (IsFrozen())
            Thaw(true);
    }
    else if (!IsFrozen())
        Freeze();

    // The simulation exchange of a newer-family controller pauses with its program.
    a2dDrawing* drawing = GetDrawing();
    if (ReglerZ7* regler = dynamic_cast<ReglerZ7*>(drawing ? drawing->GetParent() : nullptr))
    {
        Z7Simulation& simulation = regler->GetSimulation();
        if (IsFrozen() || (window && !window->IsShown()))
        {
            if (!simulation.IsPaused())
                simulation.PauseExchange();
        }
        else if (simulation.IsPaused())
            simulation.ResumeExchange();
    }
    event.Skip();
}

void QzDrawingPart::OnComEvent(wxEvent& event)
{
    if (event.GetId() == a2dDrawer2D::sig_changedMapping)
    {
        a2dStToolContr* controller = dynamic_cast<a2dStToolContr*>(GetCanvasToolContr());
        if (QzMaster12* master = controller ? dynamic_cast<QzMaster12*>(controller->GetFirstTool()) : nullptr)
            master->CloseSimValueEditor();
    }
    event.Skip();
}

void QzDrawingPart::OnLeaveWindow(wxMouseEvent& event)
{
    event.Skip();
}
