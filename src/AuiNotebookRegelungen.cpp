#include "AuiNotebookRegelungen.h"

AuiNotebookRegelungen::AuiNotebookRegelungen(wxWindow* parent, wxWindowID id)
    : wxAuiNotebook(parent, id)
{
}
