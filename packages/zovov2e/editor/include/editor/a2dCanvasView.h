// a2dCanvasView: the view of a canvas document in a canvas window; the window's drawing
// part draws, the view links the document manager, the window and printing.
// a2dViewPrintout prints one page of the view's drawing part; a2dZoomedView is an
// overview window with the whole drawing and the visible area inside it.
#pragma once

#include <wx/cmndata.h>
#include <wx/window.h>

#include "docview/a2dDocumentPrintout.h"
#include "docview/a2dView.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasDocument;
class a2dComEvent;
class a2dCloseViewEvent;
class a2dDrawingPart;
class a2dViewEvent;

class a2dCanvasView : public a2dView
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasView);
    wxDECLARE_EVENT_TABLE();

public:
    a2dCanvasView();
    // Copies the a2dView part of other; the print settings start at their defaults.
    a2dCanvasView(const a2dCanvasView& other);
    ~a2dCanvasView() override;

    // The drawing part of the display window when that is an a2dCanvas or an
    // a2dCanvasSim; none otherwise.
    a2dDrawingPart* GetDrawingPart() const;
    // The document as a canvas document; none without one. A document of another
    // class is a caller's mistake (assertion) and gives none.
    a2dCanvasDocument* GetCanvasDocument() const;

    // Offered to the display window first (for a canvas window: its drawing part and
    // tool controller), then to the view's own processing.
    bool ProcessEvent(wxEvent& event) override;
    // The drawing part draws; a view has nothing to draw.
    void OnDraw(wxDC* dc) override;
    // A new a2dViewPrintout (the caller owns it) with the document's description as
    // title and its file path as foot line, as the print settings say.
    wxPrintout* OnCreatePrintout(int printKind, wxPageSetupDialogData* pageSetupData) override;

    bool GetPrintTitle() const { return m_printTitle; }
    void SetPrintTitle(bool print) { m_printTitle = print; }
    bool GetPrintFileName() const { return m_printFileName; }
    void SetPrintFileName(bool print) { m_printFileName = print; }
    bool GetPrintFrame() const { return m_printFrame; }
    void SetPrintFrame(bool print) { m_printFrame = print; }
    // Stretch x and y independently to fill the printable area.
    bool GetFitToPage() const { return m_fitToPage; }
    void SetFitToPage(bool fit) { m_fitToPage = fit; }

protected:
    void OnCreateView(a2dViewEvent& event);

    bool m_printTitle = true;
    bool m_printFileName = true;
    bool m_printFrame = true;
    bool m_fitToPage = false;
};

class a2dViewPrintout : public a2dDocumentPrintout
{
public:
    // pageSetupData is borrowed and must outlive the printout. Print kinds 1, 3 and 4
    // print what the view shows, every other kind the whole shown object.
    a2dViewPrintout(wxPageSetupDialogData* pageSetupData, a2dCanvasView* view, const wxString& title,
                    const wxString& file, wxUint16 printKind, bool drawFrame, bool fitToPage);

    // The same single page for every page number.
    bool OnPrintPage(int page) override;

protected:
    wxPageSetupDialogData* m_pageSetupData;
    wxUint16 m_printKind;
    wxString m_title;
    wxString m_file;
    bool m_drawFrame;
    bool m_fitToPage;
};

class a2dZoomedView : public wxWindow
{
    wxDECLARE_CLASS(a2dZoomedView);
    wxDECLARE_EVENT_TABLE();

public:
    // Follows view until the view closes; does not keep it alive.
    a2dZoomedView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                  a2dCanvasView* view);
    ~a2dZoomedView() override;

    a2dCanvasView* GetCanvasView() const { return m_canvasView.Get(); }
    // The overview onto dc: the drawing's box fitted into the window and the visible
    // area inside it. A drawing without extent gives the window's frame only.
    void DrawOverview(wxDC& dc);

protected:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnCloseView(a2dCloseViewEvent& event);
    void OnComEvent(a2dComEvent& event);

    // Cleared when the view closes, or goes without closing.
    a2dAutoZeroPtr<a2dCanvasView> m_canvasView;
};
