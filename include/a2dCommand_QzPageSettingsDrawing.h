// a2dCommand_QzPageSettingsDrawing: the undoable change of a drawing's page setup,
// header and footer. It holds the values the drawing does not have now: the new
// ones before Do, the old ones after it; Do and Undo exchange them.
#pragma once

#include "QzDrawing.h"
#include "QzView.h"
#include "general/a2dCommand.h"
#include "general/a2dSmrtPtr.h"

class a2dCommand_QzPageSettingsDrawing : public a2dCommand
{
public:
    static const a2dCommandId& Id();

    a2dCommand_QzPageSettingsDrawing(QzDrawing* drawing, QzView* view, const HeaderFooterData& header,
                                     const HeaderFooterData& footer, double pageWidth, double pageHeight,
                                     int pagesX, int pagesY, int orientation, int marginLeft, int marginTop,
                                     int marginRight, int marginBottom, int headerPosition, int footerPosition);

    bool Do() override;
    bool Undo() override;

    const HeaderFooterData& GetHeader() const { return m_header; }
    const HeaderFooterData& GetFooter() const { return m_footer; }

protected:
    // The exchange with the drawing, then the view's scroll area and a repaint of
    // every view of the drawing.
    void Exchange();

    QzDrawing* m_drawing;
    // Cleared when the view goes while the command is in the history.
    a2dAutoZeroPtr<QzView> m_view;
    HeaderFooterData m_header{"header"};
    HeaderFooterData m_footer{"footer"};
    double m_pageWidth;
    double m_pageHeight;
    int m_pagesX;
    int m_pagesY;
    int m_orientation;
    int m_marginLeft;
    int m_marginTop;
    int m_marginRight;
    int m_marginBottom;
    int m_headerPosition;
    int m_footerPosition;
};
