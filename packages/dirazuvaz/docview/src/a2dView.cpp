#include "docview/a2dView.h"
#include "docview/a2dDocument.h"
#include "docview/a2dDocumentPrintout.h"
#include "docview/a2dViewConnector.h"
#include "docview/a2dViewTemplate.h"

#include "a2dDocviewInternal.h"

#include <wx/window.h>

using namespace a2dDocviewInternal;

wxIMPLEMENT_ABSTRACT_CLASS(a2dView, a2dObject);

wxBEGIN_EVENT_TABLE(a2dView, a2dObject)
    EVT_CLOSE_VIEW(a2dView::OnCloseView)
    EVT_CHANGEDFILENAME_DOCUMENT(a2dView::OnChangeFilename)
    EVT_CHANGEDTITLE_DOCUMENT(a2dView::OnChangeTitle)
    EVT_ENABLE_VIEW(a2dView::OnEnable)
    EVT_UPDATE_VIEWS(a2dView::OnUpdate)
    EVT_ENABLE_VIEWS(a2dView::OnEnableViews)
    EVT_REPORT_VIEWS(a2dView::OnReport)
    EVT_DISCONNECT_ALL_VIEWS(a2dView::OnDisConnectView)
wxEND_EVENT_TABLE()

namespace
{

// Switches a view's own event handling off for a scope and restores it.
class HandlingOff
{
public:
    explicit HandlingOff(wxEvtHandler& handler)
        : m_handler(handler), m_old(handler.GetEvtHandlerEnabled())
    {
        handler.SetEvtHandlerEnabled(false);
    }
    ~HandlingOff() { m_handler.SetEvtHandlerEnabled(m_old); }

private:
    wxEvtHandler& m_handler;
    bool m_old;
};

// The event types a view listens to on its document.
const wxEventType* DocumentEventTypes(size_t& count)
{
    static const wxEventType types[] = {
        wxEVT_CLOSE_VIEW,   wxEVT_DOCUMENT_FILENAME_CHANGED, wxEVT_DOCUMENT_TITLE_CHANGED,
        wxEVT_ENABLE_VIEW,  wxEVT_UPDATE_VIEWS,              wxEVT_ENABLE_VIEWS,
        wxEVT_REPORT_VIEWS, wxEVT_DISCONNECT_ALL_VIEWS,
    };
    count = sizeof(types) / sizeof(types[0]);
    return types;
}

} // namespace

// ----------------------------------------------------------------------------
// construction and counting
// ----------------------------------------------------------------------------

a2dView::a2dView()
    : m_id(wxNewId())
{
    m_keepalive = this;
}

a2dView::a2dView(const a2dView& other)
    : a2dObject(), m_document(other.m_document), m_viewTypeName(other.m_viewTypeName),
      m_viewTemplate(other.m_viewTemplate), m_active(other.m_active),
      m_viewEnabled(other.m_viewEnabled), m_displayWindow(other.m_displayWindow), m_id(wxNewId())
{
}

a2dView::~a2dView()
{
    wxASSERT_MSG(m_refcount == 0, "deleting a2dView while referenced");
    if (m_document)
        m_document->DisconnectEventAll(this);
    if (a2dDocumentCommandProcessor* manager = Manager())
    {
        DisconnectEventAll(manager);
        manager->ClearCurrentView(this);
    }
    // A view destroyed while it still keeps itself alive must not release itself.
    if (m_keepalive.Get() == this)
        m_keepalive.Detach();
    m_keepalive = nullptr;
    m_viewTemplate = nullptr;
    m_document = nullptr;
}

a2dObject* a2dView::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

a2dObject* a2dView::Own()
{
    ++m_refcount;
    return this;
}

bool a2dView::Release()
{
    return ReleaseReporting("a2dView::Release Negative reference count");
}

void a2dView::SetViewTemplate(a2dViewTemplate* viewTemplate)
{
    m_viewTemplate = viewTemplate;
}

void a2dView::SetClosed()
{
    m_isClosed = true;
    if (m_document)
    {
        m_document->DisconnectEventAll(this);
        m_document = nullptr;
    }
    if (a2dView* self = m_keepalive.Detach())
        self->Release(); // may delete the view: nothing follows
}

// ----------------------------------------------------------------------------
// sending
// ----------------------------------------------------------------------------

bool a2dView::ProcessEventInDisplayWindow(wxEvent& event)
{
    if (!m_displayWindow)
        return false;
    HandlingOff off(*this);
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    const bool processed = m_displayWindow->GetEventHandler()->ProcessEvent(event);
    event.StopPropagation();
    return processed;
}

void a2dView::Activate(bool activate)
{
    if (!activate && !m_active)
        return;
    m_active = activate;

    a2dViewEvent viewEvent(wxEVT_ACTIVATE_VIEW, activate, m_id);
    viewEvent.SetEventObject(this);
    if (a2dDocumentCommandProcessor* manager = Manager())
        manager->ProcessEvent(viewEvent);

    if (m_displayWindow)
    {
        a2dViewEvent windowEvent(wxEVT_ACTIVATE_VIEW_WINDOW, activate, m_id);
        windowEvent.SetEventObject(this);
        ProcessEventInDisplayWindow(windowEvent);
    }

    ProcessEvent(viewEvent);
}

void a2dView::SetDisplayWindow(wxWindow* display)
{
    if (!GetEvtHandlerEnabled())
        return;
    if (display != m_displayWindow)
        Activate(false);
    m_displayWindow = display;
    if (display)
        Activate(true);
}

void a2dView::SetDocument(a2dDocument* document)
{
    if (document == m_document.Get())
        return;

    Activate(false);
    const bool hadDocument = m_document.Get() != nullptr;
    if (m_document)
    {
        a2dDocumentEvent removeEvent(wxEVT_REMOVE_VIEW, this, true, m_id);
        removeEvent.SetEventObject(m_document.Get());
        m_document->ProcessEvent(removeEvent);
        m_document->DisconnectEventAll(this);
    }

    m_document = document;

    if (document)
    {
        size_t count = 0;
        const wxEventType* types = DocumentEventTypes(count);
        for (size_t i = 0; i < count; ++i)
            document->ConnectEvent(types[i], this);
        Activate(true);
        a2dDocumentEvent addEvent(wxEVT_ADD_VIEW, this, hadDocument, m_id);
        addEvent.SetEventObject(document);
        document->ProcessEvent(addEvent);
    }

    a2dViewEvent setEvent(wxEVT_SET_DOCUMENT, 0u, m_id);
    setEvent.SetEventObject(this);
    ProcessEvent(setEvent);
}

void a2dView::Update(unsigned int hint, wxObject* objecthint)
{
    a2dDocumentEvent event(wxEVT_UPDATE_VIEWS, this, true, 0);
    event.SetEventObject(m_document.Get());
    event.SetUpdateHint(hint);
    event.SetUpdateObject(objecthint);
    ProcessEvent(event);
}

bool a2dView::SetViewEnabled(bool enable)
{
    if (m_viewEnabled == enable)
        return false;
    const bool old = GetEvtHandlerEnabled();
    if (m_displayWindow)
    {
        SetEvtHandlerEnabled(false);
        a2dViewEvent windowEvent(wxEVT_ENABLE_VIEW, enable, m_id);
        windowEvent.SetEventObject(this);
        windowEvent.ResumePropagation(wxEVENT_PROPAGATE_MAX);
        m_displayWindow->GetEventHandler()->ProcessEvent(windowEvent);
        windowEvent.StopPropagation();
    }
    SetEvtHandlerEnabled(true);
    // Enabled before the view's own event, so that the update it triggers is not
    // refused as one for a disabled view.
    m_viewEnabled = enable;
    if (enable)
    {
        a2dViewEvent ownEvent(wxEVT_ENABLE_VIEW, enable, m_id);
        ownEvent.SetEventObject(this);
        ProcessEvent(ownEvent);
    }
    SetEvtHandlerEnabled(old);
    return true;
}

bool a2dView::ProcessEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if ((!GetEvtHandlerEnabled() || !m_viewEnabled) && type != wxEVT_ENABLE_VIEW &&
        type != wxEVT_ENABLE_VIEWS)
        return false;

    // A handler may close the view and drop its last reference.
    a2dSmrtPtr<a2dView> keep(m_refcount != 0 ? this : nullptr);

    if (type == wxEVT_ACTIVATE)
    {
        Activate(static_cast<wxActivateEvent&>(event).GetActive());
        return true;
    }
    if (type == wxEVT_SET_FOCUS || type == wxEVT_KILL_FOCUS)
        return a2dObject::ProcessEvent(event);
    if (type == wxEVT_CLOSE_WINDOW)
        return Close(!static_cast<wxCloseEvent&>(event).CanVeto());
    if (type == wxEVT_IDLE)
    {
        if (m_document && m_document->ProcessEvent(event))
            return true;
        event.Skip();
        return a2dObject::ProcessEvent(event);
    }
    event.Skip();
    return a2dObject::ProcessEvent(event);
}

// ----------------------------------------------------------------------------
// closing
// ----------------------------------------------------------------------------

bool a2dView::Close(bool force)
{
    if (m_isClosed)
        return true;
    wxASSERT_MSG(m_keepalive.Get() == this, "m_keepalive == this");

    m_isClosed = true;
    a2dCloseViewEvent event(m_id);
    event.SetCanVeto(!force);
    event.SetEventObject(this);

    if (m_document)
    {
        SetEvtHandlerEnabled(false);
        m_document->ProcessEvent(event);
        SetEvtHandlerEnabled(true);
        if (event.CanVeto() && event.GetVeto())
        {
            m_isClosed = false;
            return false;
        }
    }

    a2dViewConnector* connector = m_viewTemplate ? m_viewTemplate->GetViewConnector() : nullptr;
    if (connector || m_displayWindow)
    {
        if (connector)
            connector->ProcessEvent(event);
        else
            ProcessEventInDisplayWindow(event);
        if (event.CanVeto() && event.GetVeto())
        {
            m_isClosed = false;
            return false;
        }
    }

    m_displayWindow = nullptr;
    ProcessEvent(event);
    if (event.CanVeto() && event.GetVeto())
    {
        m_isClosed = false;
        return false;
    }

    Activate(false);
    if (m_document)
    {
        a2dDocumentEvent removeEvent(wxEVT_REMOVE_VIEW, this, true, m_id);
        removeEvent.SetEventObject(m_document.Get());
        m_document->ProcessEvent(removeEvent);
        m_document->DisconnectEventAll(this);
        m_document = nullptr;
    }

    if (a2dView* self = m_keepalive.Detach())
        self->Release(); // may delete the view: nothing follows
    return true;
}

// ----------------------------------------------------------------------------
// handlers
// ----------------------------------------------------------------------------

void a2dView::OnCloseView(a2dCloseViewEvent&)
{
}

void a2dView::OnChangeFilename(a2dDocumentEvent& event)
{
    if (event.GetEventObject() != m_document.Get() || !m_displayWindow)
        return;
    a2dViewEvent viewEvent(wxEVT_VIEW_FILENAME_CHANGED, 0u, m_id);
    viewEvent.SetEventObject(this);
    ProcessEventInDisplayWindow(viewEvent);
}

void a2dView::OnChangeTitle(a2dDocumentEvent& event)
{
    if (event.GetEventObject() != m_document.Get() || !m_displayWindow)
        return;
    a2dViewEvent viewEvent(wxEVT_VIEW_TITLE_CHANGED, 0u, m_id);
    viewEvent.SetEventObject(this);
    ProcessEventInDisplayWindow(viewEvent);
}

void a2dView::OnEnable(a2dViewEvent& event)
{
    if (event.GetEventObject() == this && event.GetEnable())
        Update(0, nullptr);
}

void a2dView::OnUpdate(a2dDocumentEvent& event)
{
    if (event.GetEventObject() == m_document.Get() && GetEvtHandlerEnabled() && m_displayWindow)
        m_displayWindow->Refresh(true);
}

void a2dView::OnEnableViews(a2dDocumentEvent& event)
{
    if (event.GetEventObject() == m_document.Get() && event.GetView() != this)
        SetViewEnabled(event.GetEnable());
}

void a2dView::OnReport(a2dDocumentEvent& event)
{
    if (event.GetEventObject() == m_document.Get() && !m_isClosed && event.GetReportList())
        event.GetReportList()->push_back(this);
}

void a2dView::OnDisConnectView(a2dDocumentEvent& event)
{
    if (m_isClosed || event.GetEventObject() != m_document.Get())
        return;
    Activate(false);
    a2dViewConnector* connector = m_viewTemplate ? m_viewTemplate->GetViewConnector() : nullptr;
    if (connector)
    {
        a2dTemplateEvent disconnectEvent(wxEVT_DISCONNECT_VIEW, this, 0, m_id);
        disconnectEvent.SetEventObject(this);
        if (connector->ProcessEvent(disconnectEvent))
            return;
    }
    Close(true);
}

wxPrintout* a2dView::OnCreatePrintout(int, wxPageSetupDialogData*)
{
    return new a2dDocumentPrintout(this, "Printout");
}

void a2dView::OnPrint(wxDC* dc, wxObject*)
{
    OnDraw(dc);
}
