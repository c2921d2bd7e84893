// a2dViewEvent: what a view tells its document manager, its display window and
// itself (activation, enabling, creation, new document, changed names);
// a2dCloseViewEvent: the vetoable close of a view.
#pragma once

#include <wx/event.h>

#include "general/a2dComEvent.h"

class a2dViewEvent;
class a2dCloseViewEvent;

wxDECLARE_EVENT(wxEVT_CLOSE_VIEW, a2dCloseViewEvent);
wxDECLARE_EVENT(wxEVT_CREATE_VIEW, a2dViewEvent);
wxDECLARE_EVENT(wxEVT_SET_DOCUMENT, a2dViewEvent);
wxDECLARE_EVENT(wxEVT_ACTIVATE_VIEW, a2dViewEvent);
wxDECLARE_EVENT(wxEVT_ACTIVATE_VIEW_WINDOW, a2dViewEvent);
wxDECLARE_EVENT(wxEVT_ENABLE_VIEW, a2dViewEvent);
wxDECLARE_EVENT(wxEVT_VIEW_FILENAME_CHANGED, a2dViewEvent);
wxDECLARE_EVENT(wxEVT_VIEW_TITLE_CHANGED, a2dViewEvent);

// The event object is the view, except for wxEVT_CREATE_VIEW (the view template).
// Flagged as a command event, so that it climbs the window chain.
class a2dViewEvent : public a2dEvent
{
    wxDECLARE_DYNAMIC_CLASS(a2dViewEvent);

public:
    a2dViewEvent();
    // value is the activation for the two activate types, the enabling for
    // wxEVT_ENABLE_VIEW.
    a2dViewEvent(wxEventType type, bool value, int id);
    // Document creation flags (wxEVT_CREATE_VIEW).
    a2dViewEvent(wxEventType type, unsigned int flags, int id);
    a2dViewEvent(const a2dViewEvent& other) = default;

    wxEvent* Clone() const override { return new a2dViewEvent(*this); }

    unsigned int GetFlags() const { return m_flags; }
    bool GetActive() const { return m_activate; }
    bool GetEnable() const { return m_enable; }

private:
    // Set to 1 by every constructor; kept for the copy.
    unsigned int m_one = 1;
    unsigned int m_flags = 0;
    bool m_activate = false;
    bool m_enable = false;
};

// Type wxEVT_CLOSE_VIEW, event object the closing view, id the view's id. A veto
// counts only when the event can be vetoed.
class a2dCloseViewEvent : public a2dEvent
{
    wxDECLARE_DYNAMIC_CLASS(a2dCloseViewEvent);

public:
    explicit a2dCloseViewEvent(int id = 0);
    a2dCloseViewEvent(const a2dCloseViewEvent& other) = default;

    wxEvent* Clone() const override { return new a2dCloseViewEvent(*this); }

    void Veto(bool veto = true) { m_veto = veto; }
    bool GetVeto() const { return m_veto; }
    bool CanVeto() const { return m_canVeto; }
    void SetCanVeto(bool canVeto) { m_canVeto = canVeto; }

private:
    bool m_veto = false;
    bool m_canVeto = true;
};

typedef void (wxEvtHandler::*a2dViewEventFunction)(a2dViewEvent&);
typedef void (wxEvtHandler::*a2dCloseViewEventFunction)(a2dCloseViewEvent&);

#define a2dViewEventHandler(func) wxEVENT_HANDLER_CAST(a2dViewEventFunction, func)
#define a2dCloseViewEventHandler(func) wxEVENT_HANDLER_CAST(a2dCloseViewEventFunction, func)

#define EVT_CLOSE_VIEW(func) wx__DECLARE_EVT0(wxEVT_CLOSE_VIEW, a2dCloseViewEventHandler(func))
#define EVT_CREATE_VIEW(func) wx__DECLARE_EVT0(wxEVT_CREATE_VIEW, a2dViewEventHandler(func))
#define EVT_SET_DOCUMENT(func) wx__DECLARE_EVT0(wxEVT_SET_DOCUMENT, a2dViewEventHandler(func))
#define EVT_ACTIVATE_VIEW(func) wx__DECLARE_EVT0(wxEVT_ACTIVATE_VIEW, a2dViewEventHandler(func))
#define EVT_ACTIVATE_VIEW_WINDOW(func) \
    wx__DECLARE_EVT0(wxEVT_ACTIVATE_VIEW_WINDOW, a2dViewEventHandler(func))
#define EVT_ENABLE_VIEW(func) wx__DECLARE_EVT0(wxEVT_ENABLE_VIEW, a2dViewEventHandler(func))
#define EVT_CHANGEDFILENAME_VIEW(func) \
    wx__DECLARE_EVT0(wxEVT_VIEW_FILENAME_CHANGED, a2dViewEventHandler(func))
#define EVT_CHANGEDTITLE_VIEW(func) \
    wx__DECLARE_EVT0(wxEVT_VIEW_TITLE_CHANGED, a2dViewEventHandler(func))
