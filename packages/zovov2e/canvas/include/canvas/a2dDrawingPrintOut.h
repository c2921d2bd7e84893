// a2dDrawingPrintOut: prints what one drawing part shows on one page, through a
// temporary copy of the part with a drawer the size of the printable area, so that
// the part on the screen is only read. a2dPrintFactory makes every printer and
// print preview a PostScript one.
#pragma once

#include <wx/cmndata.h>
#include <wx/print.h>
#include <wx/printdlg.h>

class a2dDrawingPart;

class a2dDrawingPrintOut : public wxPrintout
{
public:
    // pageSetupData and drawingPart are not owned and must outlive the printout.
    // printType 22 and 23 print the world rectangle that the view shows, every other
    // value the whole shown object.
    a2dDrawingPrintOut(wxPageSetupDialogData* pageSetupData, a2dDrawingPart* drawingPart, const wxString& title,
                       const wxString& footer, wxUint16 printType, bool drawFrame, bool stretch);

    bool OnBeginDocument(int startPage, int endPage) override;
    // One page only.
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    bool OnPrintPage(int page) override;

    // One page of drawingPart on the device context of printout, between the margins
    // of pageSetupData: the title centred at the top, the footer at the bottom left,
    // the part's picture (the world rectangle the part shows when showVisible, else
    // the whole shown object) and, with drawFrame, a red frame round it. Shared by
    // every printout of a drawing part. A page of 0 mm, or margins that leave no
    // printable area, get no picture and no frame; no part: no picture.
    static void PrintPage(wxPrintout& printout, wxPageSetupDialogData* pageSetupData, a2dDrawingPart* drawingPart,
                          const wxString& title, const wxString& footer, bool showVisible, bool drawFrame,
                          bool stretch);

    // Printer pages go through an off-screen bitmap (the default); off, they are drawn
    // straight into the printer's device context. Previews are always drawn straight
    // into their memory device context.
    static bool GetPrintAsBitmap() { return sm_printAsBitmap; }
    static void SetPrintAsBitmap(bool printAsBitmap) { sm_printAsBitmap = printAsBitmap; }

protected:
    wxPageSetupDialogData* m_pageSetupData;
    wxUint16 m_printType;
    a2dDrawingPart* m_drawingPart;
    wxString m_title;
    wxString m_footer;
    bool m_drawFrame;
    bool m_stretch;

    static bool sm_printAsBitmap;
};

class a2dPrintFactory : public wxNativePrintFactory
{
public:
    wxPrinterBase* CreatePrinter(wxPrintDialogData* data) override;
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* preview, wxPrintout* printout,
                                           wxPrintDialogData* data) override;
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* preview, wxPrintout* printout, wxPrintData* data) override;
};
