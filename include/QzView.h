// QzView: the view of a drawing document, its "Hydraulik" or its "Programmierung"
// page; a canvas view that prints through the program's own printout.
#pragma once

#include "editor/a2dCanvasView.h"

class QzView : public a2dCanvasView
{
    wxDECLARE_DYNAMIC_CLASS(QzView);
    wxDECLARE_EVENT_TABLE();

public:
    QzView() = default;
    QzView(const QzView& other) = default;

    // A new QzPrintOut of this view, owned by the caller; titled with the document's
    // file name while the view prints file names.
    wxPrintout* OnCreatePrintout(int printKind, wxPageSetupDialogData* pageSetupData) override;
};
