#include "docview/a2dViewEvent.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dViewEvent, wxEvent);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCloseViewEvent, wxEvent);

a2dViewEvent::a2dViewEvent()
    : a2dEvent(0, wxEVT_NULL)
{
    m_isCommandEvent = true;
}

a2dViewEvent::a2dViewEvent(wxEventType type, bool value, int id)
    : a2dEvent(id, type)
{
    if (type == wxEVT_ACTIVATE_VIEW || type == wxEVT_ACTIVATE_VIEW_WINDOW)
        m_activate = value;
    else if (type == wxEVT_ENABLE_VIEW)
        m_enable = value;
    m_isCommandEvent = true;
}

a2dViewEvent::a2dViewEvent(wxEventType type, unsigned int flags, int id)
    : a2dEvent(id, type), m_flags(flags)
{
    m_isCommandEvent = true;
}

a2dCloseViewEvent::a2dCloseViewEvent(int id)
    : a2dEvent(id, wxEVT_CLOSE_VIEW)
{
    m_isCommandEvent = true;
}
