#include "docview/a2dTemplateEvent.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dTemplateEvent, wxEvent);

a2dTemplateEvent::a2dTemplateEvent()
    : a2dEvent(0, wxEVT_NULL)
{
}

a2dTemplateEvent::a2dTemplateEvent(a2dDocument* document, wxEventType type,
                                   a2dDocumentFlagMask flags, a2dTemplateFlagMask mask, int id)
    : a2dEvent(id, type), m_document(document), m_flags(flags), m_mask(mask)
{
}

a2dTemplateEvent::a2dTemplateEvent(wxEventType type, a2dView* view, a2dDocumentFlagMask flags,
                                   int id)
    : a2dEvent(id, type), m_flags(flags), m_view(view)
{
}
