#include "docview/a2dCommandEvent.h"

a2dCommandEvent::a2dCommandEvent(wxEventType type, a2dDocument* document)
    : a2dCommandProcessorEvent(type, nullptr), m_document(document)
{
}
