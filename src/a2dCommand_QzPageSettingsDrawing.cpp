#include "a2dCommand_QzPageSettingsDrawing.h"

#include "canvas/a2dCanvas.h"

#include <utility>

const a2dCommandId& a2dCommand_QzPageSettingsDrawing::Id()
{
    static const a2dCommandId id(wxS("QzPageSettingsDrawing"));
    return id;
}

a2dCommand_QzPageSettingsDrawing::a2dCommand_QzPageSettingsDrawing(
    QzDrawing* drawing, QzView* view, const HeaderFooterData& header, const HeaderFooterData& footer,
    double pageWidth, double pageHeight, int pagesX, int pagesY, int orientation, int marginLeft, int marginTop,
    int marginRight, int marginBottom, int headerPosition, int footerPosition)
    : a2dCommand(true, Id(), a2dCommandId::NoCommandTypeId(), wxEmptyString),
      m_drawing(drawing),
      m_view(view),
      m_header(header),
      m_footer(footer),
      m_pageWidth(pageWidth),
      m_pageHeight(pageHeight),
      m_pagesX(pagesX),
      m_pagesY(pagesY),
      m_orientation(orientation),
      m_marginLeft(marginLeft),
      m_marginTop(marginTop),
      m_marginRight(marginRight),
      m_marginBottom(marginBottom),
      m_headerPosition(headerPosition),
      m_footerPosition(footerPosition)
{
}

bool a2dCommand_QzPageSettingsDrawing::Do()
{
    Exchange();
    return true;
}

bool a2dCommand_QzPageSettingsDrawing::Undo()
{
    Exchange();
    return true;
}

void a2dCommand_QzPageSettingsDrawing::Exchange()
{
    wxCHECK_RET(m_drawing, "no drawing for page settings");
    QzDrawing& d = *m_drawing;
    // The texts only: the names stay "header" and "footer" on both sides.
    std::swap(d.m_header.m_left, m_header.m_left);
    std::swap(d.m_header.m_middle, m_header.m_middle);
    std::swap(d.m_header.m_right, m_header.m_right);
    std::swap(d.m_footer.m_left, m_footer.m_left);
    std::swap(d.m_footer.m_middle, m_footer.m_middle);
    std::swap(d.m_footer.m_right, m_footer.m_right);
    std::swap(d.m_pageWidth, m_pageWidth);
    std::swap(d.m_pageHeight, m_pageHeight);
    std::swap(d.m_pagesX, m_pagesX);
    std::swap(d.m_pagesY, m_pagesY);
    std::swap(d.m_orientation, m_orientation);
    std::swap(d.m_marginTopLeft.x, m_marginLeft);
    std::swap(d.m_marginTopLeft.y, m_marginTop);
    std::swap(d.m_marginBottomRight.x, m_marginRight);
    std::swap(d.m_marginBottomRight.y, m_marginBottom);
    std::swap(d.m_headerPosition, m_headerPosition);
    std::swap(d.m_footerPosition, m_footerPosition);

    if (a2dCanvas* canvas = m_view ? dynamic_cast<a2dCanvas*>(m_view->GetDisplayWindow()) : nullptr)
        canvas->SetScrollMaximum(-1000, -1000, d.m_pagesX * d.GetUsableWidth() * 100 + 1000,
                                 d.m_pagesY * d.GetUsableHeight() * 100 + 1000);
    d.UpdateAllViews(4);
}
