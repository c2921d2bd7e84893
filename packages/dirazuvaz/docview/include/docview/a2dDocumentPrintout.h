// a2dDocumentPrintout: prints one view on one page, scaled from the screen's to the
// printer's resolution (or to the smaller preview page).
#pragma once

#include <wx/print.h>

#include "general/a2dSmrtPtr.h"
#include "docview/a2dView.h"

class a2dDocumentPrintout : public wxPrintout
{
    wxDECLARE_DYNAMIC_CLASS(a2dDocumentPrintout);

public:
    // view is not owned; made by class name the printout has no view.
    explicit a2dDocumentPrintout(a2dView* view = nullptr, const wxString& title = "Printout");

    bool OnBeginDocument(int startPage, int endPage) override;
    // Only page 1.
    bool HasPage(int pageNum) override;
    // Scales the context and lets the view print; nothing is drawn without view.
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;

    a2dView* GetView() const { return m_printoutView.Get(); }

protected:
    // Cleared when the view dies: a preview frame may outlive it.
    a2dAutoZeroPtr<a2dView> m_printoutView;
};
