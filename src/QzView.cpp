#include "QzView.h"

#include "QzPrintOut.h"
#include "docview/a2dDocument.h"

#include <wx/filename.h>

wxIMPLEMENT_DYNAMIC_CLASS(QzView, a2dCanvasView);

wxBEGIN_EVENT_TABLE(QzView, a2dCanvasView)
wxEND_EVENT_TABLE()

wxPrintout* QzView::OnCreatePrintout(int printKind, wxPageSetupDialogData* pageSetupData)
{
    wxString title;
    if (GetPrintFileName() && GetDocument())
        title = GetDocument()->GetFilename().GetName();
    // The kit's canvas view keeps no print scale limit: none is handed on.
    return new QzPrintOut(pageSetupData, this, title, wxEmptyString, static_cast<wxUint16>(printKind), false,
                          0.0, GetFitToPage());
}
