// a2dCommandEvent: what the document manager tells about its documents (added,
// removed, current one changed, load failed), and the text the docview globals
// record. The event object is the sender.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include "general/a2dCommandProcessorEvent.h"

class a2dDocument;
class a2dCommandEvent;

wxDECLARE_EVENT(wxEVT_DOCUMENT_ADDED, a2dCommandEvent);
wxDECLARE_EVENT(wxEVT_DOCUMENT_REMOVED, a2dCommandEvent);
// m_document is the new current document, possibly null.
wxDECLARE_EVENT(wxEVT_CURRENT_DOCUMENT_CHANGED, a2dCommandEvent);
// A document made for opening a file did not load; it was never added.
wxDECLARE_EVENT(wxEVT_DOCUMENT_LOAD_FAILED, a2dCommandEvent);

class a2dCommandEvent : public a2dCommandProcessorEvent
{
public:
    explicit a2dCommandEvent(wxEventType type = wxEVT_NULL, a2dDocument* document = nullptr);
    a2dCommandEvent(const a2dCommandEvent& other) = default;

    wxEvent* Clone() const override { return new a2dCommandEvent(*this); }

    a2dDocument* GetDocument() const { return m_document; }
    const wxString& GetMessage() const { return m_message; }
    void SetMessage(const wxString& message) { m_message = message; }

    a2dDocument* m_document;
    wxString m_message;
};

typedef void (wxEvtHandler::*a2dCommandEventFunction)(a2dCommandEvent&);

#define a2dCommandEventHandler(func) wxEVENT_HANDLER_CAST(a2dCommandEventFunction, func)

#define EVT_DOCUMENT_ADDED(func) wx__DECLARE_EVT0(wxEVT_DOCUMENT_ADDED, a2dCommandEventHandler(func))
#define EVT_DOCUMENT_REMOVED(func) \
    wx__DECLARE_EVT0(wxEVT_DOCUMENT_REMOVED, a2dCommandEventHandler(func))
#define EVT_CURRENT_DOCUMENT_CHANGED(func) \
    wx__DECLARE_EVT0(wxEVT_CURRENT_DOCUMENT_CHANGED, a2dCommandEventHandler(func))
#define EVT_CANNOT_OPEN_DOCUMENT(func) \
    wx__DECLARE_EVT0(wxEVT_DOCUMENT_LOAD_FAILED, a2dCommandEventHandler(func))
