// AuiNotebookRegelungen: the controller notebook of the main frame, one page per
// open drawing. Tool tips per page and page closing come with the main frame.
#pragma once

#include <wx/aui/auibook.h>

class AuiNotebookRegelungen : public wxAuiNotebook
{
public:
    AuiNotebookRegelungen(wxWindow* parent, wxWindowID id);

    // True while the notebook closes one of its pages.
    bool m_closingPage = false;
};
