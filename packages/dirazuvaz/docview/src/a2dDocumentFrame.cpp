#include "docview/a2dDocumentFrame.h"
#include "docview/a2dDocument.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dFileHistory.h"
#include "general/a2dCommand.h"

#include "a2dDocviewInternal.h"

#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <algorithm>

using namespace a2dDocviewInternal;

wxIMPLEMENT_CLASS(a2dDocumentFrame, wxFrame);

wxBEGIN_EVENT_TABLE(a2dDocumentFrame, wxFrame)
    EVT_MENU(wxID_EXIT, a2dDocumentFrame::OnExit)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, a2dDocumentFrame::OnMRUFile)
    EVT_CHANGEDFILENAME_VIEW(a2dDocumentFrame::OnViewFilenameChanged)
    EVT_CLOSE_VIEW(a2dDocumentFrame::OnCloseView)
    EVT_CLOSE(a2dDocumentFrame::OnCloseWindow)
    EVT_PAINT(a2dDocumentFrame::OnPaint)
    EVT_ACTIVATE_VIEW_WINDOW(a2dDocumentFrame::OnActivateViewWindow)
wxEND_EVENT_TABLE()

namespace
{

// The events document frames are processing, innermost last. An event already
// here is refused by every document frame; nested events of other kinds do not
// hide the outer ones.
std::vector<const wxEvent*>& EventsInProcess()
{
    static std::vector<const wxEvent*> events;
    return events;
}

class EventInProcess
{
public:
    explicit EventInProcess(const wxEvent& event)
        : m_event(&event)
    {
        EventsInProcess().push_back(m_event);
    }
    ~EventInProcess()
    {
        auto& events = EventsInProcess();
        auto found = std::find(events.rbegin(), events.rend(), m_event);
        if (found != events.rend())
            events.erase(std::next(found).base());
    }

private:
    const wxEvent* m_event;
};

bool InProcess(const wxEvent& event)
{
    const auto& events = EventsInProcess();
    return std::find(events.begin(), events.end(), &event) != events.end();
}

} // namespace

a2dDocumentFrame::a2dDocumentFrame() = default;

a2dDocumentFrame::a2dDocumentFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style,
                                   const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name)
{
}

a2dDocumentFrame::a2dDocumentFrame(bool parentFrame, wxWindow* parent, a2dView* view,
                                   wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
{
    Create(parentFrame, parent, view, id, title, pos, size, style, name);
}

a2dDocumentFrame::~a2dDocumentFrame()
{
    m_view = nullptr;
}

bool a2dDocumentFrame::Create(bool parentFrame, wxWindow* parent, a2dView* view, wxWindowID id,
                              const wxString& title, const wxPoint& pos, const wxSize& size,
                              long style, const wxString& name)
{
    m_isParentFrame = parentFrame;
    const bool created = wxFrame::Create(parent, id, title, pos, size, style, name);
    m_view = view;
    if (view)
        view->SetDisplayWindow(this);
    return created;
}

// ----------------------------------------------------------------------------
// event processing
// ----------------------------------------------------------------------------

bool a2dDocumentFrame::RefuseClose(wxCloseEvent& event)
{
    // Veto reports itself when the event cannot be vetoed.
    event.Veto();
    return true;
}

bool a2dDocumentFrame::ProcessEvent(wxEvent& event)
{
    if (InProcess(event))
        return false;
    EventInProcess guard(event);

    const wxEventType type = event.GetEventType();

    if (type == wxEVT_CLOSE_WINDOW)
    {
        wxCloseEvent& close = static_cast<wxCloseEvent&>(event);
        const bool handled = wxFrame::ProcessEvent(event);
        if (!handled)
            return RefuseClose(close);
        if (close.CanVeto() && close.GetVeto())
            return true;

        if (!m_isParentFrame)
        {
            close.SetCanVeto(false);
            if (a2dSmrtPtr<a2dView> view = m_view)
                view->ProcessEvent(event);
            m_view = nullptr;
            return handled;
        }

        a2dDocumentCommandProcessor* manager = Manager();
        if (!manager)
            return true;
        a2dSmrtPtr<a2dDocumentCommandProcessor> keep(manager);
        wxApp* app = GuiApp();
        const bool closed = (app && app->GetTopWindow() == this) ? manager->Exit(!close.CanVeto())
                                                                 : manager->Clear(!close.CanVeto());
        if (closed)
            return true;
        return RefuseClose(close);
    }

    if (type == wxEVT_ACTIVATE || type == wxEVT_IDLE)
    {
        if (m_view && !m_view->IsClosed())
        {
            a2dSmrtPtr<a2dView> view = m_view;
            view->ProcessEvent(event);
        }
        return wxFrame::ProcessEvent(event);
    }

    if (wxFrame::ProcessEvent(event))
        return true;
    a2dDocumentCommandProcessor* manager = Manager();
    if (!manager)
        return false;
    a2dSmrtPtr<a2dDocumentCommandProcessor> keep(manager);
    return manager->ProcessEvent(event);
}

// ----------------------------------------------------------------------------
// handlers
// ----------------------------------------------------------------------------

void a2dDocumentFrame::OnCloseWindow(wxCloseEvent& event)
{
    if (!event.CanVeto())
    {
        Destroy();
        return;
    }
    if (m_isParentFrame)
    {
        a2dDocumentCommandProcessor* manager = Manager();
        if (!manager)
            return;
        a2dSmrtPtr<a2dDocumentCommandProcessor> keep(manager);
        if (manager->Clear(false))
            return;
    }
    else
    {
        a2dSmrtPtr<a2dView> view = m_view;
        if (!view || view->Close(false))
        {
            Destroy();
            m_view = nullptr;
            return;
        }
    }
    event.Veto();
}

void a2dDocumentFrame::OnCloseView(a2dCloseViewEvent& event)
{
    if (m_view && m_view.Get() == event.GetEventObject())
    {
        if (m_destroyOnCloseView)
            Destroy();
        m_view = nullptr;
    }
    if (m_isParentFrame && GetParent())
        GetParent()->Refresh();
    else if (!IsBeingDeleted())
        Refresh();
    event.Skip();
}

void a2dDocumentFrame::OnActivateViewWindow(a2dViewEvent& event)
{
    if (!event.GetActive())
        return;
    m_view = dynamic_cast<a2dView*>(event.GetEventObject());
}

void a2dDocumentFrame::OnViewFilenameChanged(a2dViewEvent& event)
{
    a2dView* view = dynamic_cast<a2dView*>(event.GetEventObject());
    if (view && view->GetDocument())
        SetTitle(view->GetDocument()->GetPrintableName());
}

void a2dDocumentFrame::OnDraw(wxDC* dc)
{
    if (m_view && m_view->GetDisplayWindow() == this)
        m_view->OnDraw(dc);
}

void a2dDocumentFrame::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PrepareDC(dc);
    if (m_view && m_view->GetDisplayWindow() == this)
        OnDraw(&dc);
}

void a2dDocumentFrame::OnExit(wxCommandEvent&)
{
    if (m_isParentFrame)
        Close(true);
}

void a2dDocumentFrame::OnMRUFile(wxCommandEvent& event)
{
    if (!m_isParentFrame)
        return;
    a2dDocumentCommandProcessor* manager = Manager();
    if (!manager)
        return;
    a2dSmrtPtr<a2dDocumentCommandProcessor> keepManager(manager);

    const int n = event.GetId() - wxID_FILE1;
    if (n < 0 || n >= manager->GetHistoryFilesCount())
        return;
    // The history changes while the file opens.
    a2dSmrtPtr<a2dFileHistoryItem> item(manager->GetHistoryFileItem(static_cast<size_t>(n)));
    if (!item)
        return;

    const wxString path = item->GetFileName().GetFullPath();
    if (wxFileExists(path))
    {
        const a2dError error =
            manager->CreateDocument(path, 2, item->GetDocumentTemplate(), wxFD_OPEN,
                                    a2dTemplateFlagSet::VISIBLE);
        if (error.GetErrorCode() == a2dError_NoDocTemplateRef.GetErrorCode())
        {
            Report(a2dError_CouldNotCreateDocument,
                   _("No templates to create document, removed from history, a2dDocumentCommandProcessor::OnMRUFile"));
            manager->RemoveFileFromHistory(static_cast<size_t>(n));
        }
        return;
    }

    if (a2dGeneralGlobal* globals = Reporter())
        globals->ReportErrorFormatted(
            a2dError_FileHistory,
            _("The file '%s' doesn't exist and couldn't be opened.\nIt has been removed from the most recently used files list."),
            path);
    manager->RemoveFileFromHistory(static_cast<size_t>(n));
}

// ----------------------------------------------------------------------------
// commands in tool bars and menus
// ----------------------------------------------------------------------------

void a2dDocumentFrame::ConnectCmdId(const a2dMenuIdItem& cmdId)
{
    Bind(wxEVT_MENU, &a2dDocumentFrame::OnCmdMenuId, this, cmdId.GetId());
}

void a2dDocumentFrame::AddCmdToToolbar(const a2dMenuIdItem& cmdId)
{
    wxToolBar* toolbar = GetToolBar();
    if (!toolbar)
        return;
    ConnectCmdId(cmdId);
    wxASSERT_MSG(a2dMenuIdItem::GetInitialized(),
                 "call a2dMenuIdItem::InitializeBitmaps() before using AddCmdToToolbar");
    wxASSERT_MSG(cmdId.GetBitmapBundle().IsOk(),
                 wxString("No Bitmap for a2dToolCmd found for: ") + cmdId.GetIdName());
    toolbar->AddTool(cmdId.GetId(), a2dMenuIdItem::GetLabelText(cmdId.GetLabel()),
                     cmdId.GetBitmapBundle(), wxBitmapBundle(),
                     static_cast<wxItemKind>(cmdId.GetKind()), cmdId.GetHelp(), wxEmptyString);
}

void a2dDocumentFrame::AddCmdMenu(wxMenu* parentMenu, const a2dMenuIdItem& cmdId)
{
    wxCHECK_RET(parentMenu, "no menu to add a command to");
    ConnectCmdId(cmdId);
    const bool checkable = cmdId.GetKind() == wxITEM_CHECK || cmdId.GetKind() == wxITEM_RADIO;
    parentMenu->Append(cmdId.GetId(), wxGetTranslation(cmdId.GetLabel()),
                       wxGetTranslation(cmdId.GetHelp()), checkable ? wxITEM_CHECK : wxITEM_NORMAL);
}

void a2dDocumentFrame::AddCmdMenu(wxMenu* parentMenu, wxMenuItem* item)
{
    wxCHECK_RET(parentMenu && item, "no menu or item to add");
    Bind(wxEVT_MENU, &a2dDocumentFrame::OnCmdMenuId, this, item->GetId());
    parentMenu->Append(item);
}

void a2dDocumentFrame::RemoveCmdMenu(wxMenu* parentMenu, const a2dMenuIdItem& cmdId)
{
    Unbind(wxEVT_MENU, &a2dDocumentFrame::OnCmdMenuId, this, cmdId.GetId());
    if (parentMenu && parentMenu->FindItem(cmdId.GetId()))
        parentMenu->Delete(cmdId.GetId());
}

void a2dDocumentFrame::OnExecuteCommand(wxCommandEvent& event)
{
    a2dCommand* command = dynamic_cast<a2dCommand*>(event.m_callbackUserData);
    a2dDocumentCommandProcessor* manager = Manager();
    if (!command || !manager)
        return;
    a2dCommand* copy = dynamic_cast<a2dCommand*>(command->Clone(
        a2dObject::clone_members | a2dObject::clone_properties | a2dObject::clone_childs));
    if (copy)
        manager->Submit(copy, true);
}

// ----------------------------------------------------------------------------
// connected events
// ----------------------------------------------------------------------------

void a2dDocumentFrame::ConnectedSink::operator()(wxEvent& event) const
{
    wxEvtHandler* target = sink.get();
    if (!target)
    {
        event.Skip();
        return;
    }
    if (a2dDocumentFrame* frame = dynamic_cast<a2dDocumentFrame*>(target))
    {
        frame->ProcessConnectedEvent(event);
        return;
    }
    if (!target->ProcessEvent(event))
        event.Skip();
}

void a2dDocumentFrame::ConnectEvent(wxEventType eventType, wxEvtHandler* sink)
{
    if (!sink)
        return;
    for (const auto& connected : m_connectedSinks)
        if (connected->type == eventType && connected->sink.get() == sink)
            return;
    auto connected = std::make_unique<ConnectedSink>();
    connected->type = eventType;
    connected->sink = sink;
    Bind(wxEventTypeTag<wxEvent>(eventType), *connected);
    m_connectedSinks.push_back(std::move(connected));
}

bool a2dDocumentFrame::DisconnectEvent(wxEventType eventType, wxEvtHandler* sink)
{
    bool found = false;
    for (auto it = m_connectedSinks.begin(); it != m_connectedSinks.end();)
    {
        ConnectedSink& connected = **it;
        if (connected.type == eventType && (!sink || connected.sink.get() == sink))
        {
            Unbind(wxEventTypeTag<wxEvent>(eventType), connected);
            it = m_connectedSinks.erase(it);
            found = true;
        }
        else
            ++it;
    }
    return found;
}

void a2dDocumentFrame::ProcessConnectedEvent(wxEvent& event)
{
    if (!ProcessEvent(event))
        event.Skip();
}
