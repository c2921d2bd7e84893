#include "docview/a2dDocumentEvent.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dDocumentEvent, wxEvent);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCloseDocumentEvent, wxCloseEvent);

a2dDocumentEvent::a2dDocumentEvent(wxEventType type, a2dView* view, bool enable, int id)
    : a2dEvent(id, type), m_enable(enable), m_view(view), m_error(a2dError_NoError)
{
}

a2dDocumentEvent::a2dDocumentEvent(wxEventType type, const wxFileName& filename,
                                   unsigned int flags, int id)
    : a2dEvent(id, type), m_flags(flags), m_filename(filename), m_error(a2dError_NoError)
{
}

a2dDocumentEvent::a2dDocumentEvent(a2dViewList* list)
    : a2dEvent(0, wxEVT_REPORT_VIEWS), m_reportViewList(list), m_error(a2dError_NoError)
{
}

a2dCloseDocumentEvent::a2dCloseDocumentEvent(int id)
    : wxCloseEvent(wxEVT_CLOSE_DOCUMENT, id)
{
    // Numbered like every other document/view event.
    SetTimestamp(a2dEvent::NextSerial());
}
