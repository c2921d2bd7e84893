// QzDocumentViews: the page of one document in the controller notebook, itself a
// notebook with one sub-page per view ("Hydraulik", "Programmierung"). Its own
// behaviour beyond holding the views comes with the main frame.
#pragma once

#include <wx/aui/auibook.h>

class QzDocumentViews : public wxAuiNotebook
{
public:
    QzDocumentViews(wxWindow* parent, wxWindowID id);
};
