// QzDrawingPart: the drawing part behind every drawing window of a document and of
// the symbol editor. Under the drawing it paints the page layout of its QzDrawing:
// the pages as white sheets, the dotted page grid, the page numbers and a drawing
// grid that stays on the pages, each as the display switches say. A hidden window
// stops its repainting and its controller's simulation exchange; zooming or
// scrolling closes the master tool's value editor; entering the window takes a
// pending library element.
#pragma once

#include "canvas/a2dDrawingPartTiled.h"

class a2dComEvent;
class a2dFont;

class QzDrawingPart : public a2dDrawingPartTiled
{
    wxDECLARE_DYNAMIC_CLASS(QzDrawingPart);
    wxDECLARE_EVENT_TABLE();

public:
    // The kit part's forms; each takes the current habitat's draw style with the
    // two extra render passes of the program's objects.
    explicit QzDrawingPart(const wxSize& size);
    QzDrawingPart(int width = 1000, int height = 1000, a2dDrawer2D* drawer = nullptr);
    explicit QzDrawingPart(a2dDrawer2D* drawer);
    // Only copies (the draw style of other included).
    QzDrawingPart(const QzDrawingPart& other);

    // The window becomes the display of the part and of its drawer; no drop target
    // is installed on it.
    void SetDisplayWindow(wxWindow* window) override;
    // A new QzDrawingPrintOut of this part, owned by the caller.
    wxPrintout* OnCreatePrintout(wxUint16 printType, wxPageSetupDialogData* pageSetupData) override;
    // Drawings of the program: the update rectangle in the background fill, the page
    // area white, then page grid and page numbers as switched. Inner drawings of
    // other objects get the kit's background.
    void PaintBackground(int x, int y, int w, int h) override;
    // The drawing grid, while switched on, inside the page area only; the symbol
    // editor gets the kit's grid with the origin marker.
    void PaintGrid(int x, int y, int w, int h) override;

    // The font of the page numbers, made on the first background paint.
    static const a2dFont* GetPageNumberFont();

    // The render passes the program's objects add to the habitat's draw style.
    static constexpr unsigned int ExtraDrawStyle = 0x20000 | 0x40000;

protected:
    void OnIdle(wxIdleEvent& event);
    void OnComEvent(wxEvent& event);
    // Takes the library element parked in the main frame when it fits this window.
    void OnEnterWindow(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);

private:
    void TakeDrawStyle();
};
