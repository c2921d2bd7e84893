// a2dDocumentFrame: a top-level frame that holds one view. Its window close runs
// the view's close protocol (or, for a parent frame, closes the documents through
// the document manager); it adopts the view activated inside it, shows the
// document name in its title, opens recent files and adds command menus and tools.
// What it does not handle goes on to the document manager.
#pragma once

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <memory>
#include <vector>

#include "general/a2dMenuIdItem.h"
#include "general/a2dSmrtPtr.h"
#include "docview/a2dView.h"
#include "docview/a2dViewEvent.h"

class wxDC;
class wxMenu;
class wxMenuItem;

class a2dDocumentFrame : public wxFrame
{
    wxDECLARE_CLASS(a2dDocumentFrame);
    wxDECLARE_EVENT_TABLE();

public:
    a2dDocumentFrame();
    // A parent frame without view.
    a2dDocumentFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_FRAME_STYLE, const wxString& name = "frame");
    // The frame becomes the display window of view.
    a2dDocumentFrame(bool parentFrame, wxWindow* parent, a2dView* view, wxWindowID id,
                     const wxString& title, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE,
                     const wxString& name = "frame");
    ~a2dDocumentFrame() override;

    bool Create(bool parentFrame, wxWindow* parent, a2dView* view, wxWindowID id,
                const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_FRAME_STYLE,
                const wxString& name = "frame");

    a2dView* GetView() const { return m_view.Get(); }
    // Replaces the view reference without attaching the view.
    void SetView(a2dView* view) { m_view = view; }
    bool IsParentFrame() const { return m_isParentFrame; }
    // Whether the frame destroys itself when its view closes.
    void SetDestroyOnCloseView(bool destroy) { m_destroyOnCloseView = destroy; }
    bool GetDestroyOnCloseView() const { return m_destroyOnCloseView; }

    // The view draws, when the frame is its display window.
    virtual void OnDraw(wxDC* dc);

    // An event that reaches any document frame again while one is processing it is
    // refused. Close requests, activation and idle time are handled specially; what
    // the frame does not handle goes to the document manager.
    bool ProcessEvent(wxEvent& event) override;

    // --- commands in tool bars and menus; their menu events go on to the manager
    void AddCmdToToolbar(const a2dMenuIdItem& cmdId);
    void ConnectCmdId(const a2dMenuIdItem& cmdId);
    void AddCmdMenu(wxMenu* parentMenu, const a2dMenuIdItem& cmdId);
    // Connects the item's id and appends the item (the menu owns it).
    void AddCmdMenu(wxMenu* parentMenu, wxMenuItem* item);
    void RemoveCmdMenu(wxMenu* parentMenu, const a2dMenuIdItem& cmdId);

    // --- connected events: events of eventType the frame processes go to sink too
    void ConnectEvent(wxEventType eventType, wxEvtHandler* sink);
    bool DisconnectEvent(wxEventType eventType, wxEvtHandler* sink = nullptr);
    // Processes event in this frame; skipped when the frame did not handle it.
    void ProcessConnectedEvent(wxEvent& event);

    // Submits a clone of the command in the event's user data to the document
    // manager, stored for undo.
    void OnExecuteCommand(wxCommandEvent& event);

protected:
    // Lets a command event travel on to the document manager.
    void OnCmdMenuId(wxCommandEvent& event) { event.Skip(); }

    void OnExit(wxCommandEvent& event);
    void OnMRUFile(wxCommandEvent& event);
    void OnViewFilenameChanged(a2dViewEvent& event);
    void OnCloseView(a2dCloseViewEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnActivateViewWindow(a2dViewEvent& event);

    // Vetoes a close (the toolkit reports when it cannot be vetoed); true.
    bool RefuseClose(wxCloseEvent& event);

    a2dSmrtPtr<a2dView> m_view;
    bool m_isParentFrame = true;
    bool m_destroyOnCloseView = true;

private:
    // One connection of ConnectEvent; its address identifies the binding.
    struct ConnectedSink
    {
        wxEventType type;
        wxWeakRef<wxEvtHandler> sink;
        void operator()(wxEvent& event) const;
    };
    std::vector<std::unique_ptr<ConnectedSink>> m_connectedSinks;
};
