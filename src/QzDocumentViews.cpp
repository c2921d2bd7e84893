#include "QzDocumentViews.h"

QzDocumentViews::QzDocumentViews(wxWindow* parent, wxWindowID id)
    : wxAuiNotebook(parent, id)
{
}
