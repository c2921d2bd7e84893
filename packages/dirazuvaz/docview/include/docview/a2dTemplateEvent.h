// a2dTemplateEvent: what document and view templates tell their view connector
// (a new document to give views, a new view to place) and what a view asks of it
// when its document lets go of its views.
#pragma once

#include <wx/event.h>

#include "general/a2dComEvent.h"
#include "docview/a2dTemplateFlagSet.h"

class a2dDocument;
class a2dView;
class a2dTemplateEvent;

wxDECLARE_EVENT(wxEVT_PRE_ADD_DOCUMENT, a2dTemplateEvent);
wxDECLARE_EVENT(wxEVT_POST_CREATE_DOCUMENT, a2dTemplateEvent);
wxDECLARE_EVENT(wxEVT_POST_CREATE_VIEW, a2dTemplateEvent);
wxDECLARE_EVENT(wxEVT_DISCONNECT_VIEW, a2dTemplateEvent);

class a2dTemplateEvent : public a2dEvent
{
    wxDECLARE_DYNAMIC_CLASS(a2dTemplateEvent);

public:
    a2dTemplateEvent();
    // From a document template: the document, its flags and the template mask.
    a2dTemplateEvent(a2dDocument* document, wxEventType type, a2dDocumentFlagMask flags = 0,
                     a2dTemplateFlagMask mask = a2dTemplateFlagSet::DEFAULT, int id = 0);
    // From a view or view template: the view and flags, no document.
    a2dTemplateEvent(wxEventType type, a2dView* view, a2dDocumentFlagMask flags = 0, int id = 0);
    a2dTemplateEvent(const a2dTemplateEvent& other) = default;

    wxEvent* Clone() const override { return new a2dTemplateEvent(*this); }

    a2dDocument* GetDocument() const { return m_document; }
    // A handler may replace the document (wxEVT_PRE_ADD_DOCUMENT).
    void SetDocument(a2dDocument* document) { m_document = document; }
    a2dDocumentFlagMask GetFlags() const { return m_flags; }
    a2dTemplateFlagMask GetTemplateMaskFlags() const { return m_mask; }
    a2dView* GetView() const { return m_view; }
    // Where a handler stores the view it created.
    void SetView(a2dView* view) { m_view = view; }

private:
    a2dDocument* m_document = nullptr;
    a2dDocumentFlagMask m_flags = 0;
    a2dTemplateFlagMask m_mask = a2dTemplateFlagSet::DEFAULT;
    a2dView* m_view = nullptr;
};

typedef void (wxEvtHandler::*a2dTemplateEventFunction)(a2dTemplateEvent&);

#define a2dTemplateEventHandler(func) wxEVENT_HANDLER_CAST(a2dTemplateEventFunction, func)

#define EVT_PRE_ADD_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_PRE_ADD_DOCUMENT, a2dTemplateEventHandler(func))
#define EVT_POST_CREATE_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_POST_CREATE_DOCUMENT, a2dTemplateEventHandler(func))
#define EVT_POST_CREATE_VIEW(func) \
    wx__DECLARE_EVT0(wxEVT_POST_CREATE_VIEW, a2dTemplateEventHandler(func))
#define EVT_DISCONNECT_VIEW(func) \
    wx__DECLARE_EVT0(wxEVT_DISCONNECT_VIEW, a2dTemplateEventHandler(func))
