// a2dViewWindow<T>: a plain or scrolled toolkit window that is the display window
// of one view: events go to the view first, painting goes through the view, and the
// window lets go of the view when it closes. a2dDocumentViewWindow and
// a2dDocumentViewScrolledWindow are its two concrete classes.
#pragma once

#include <wx/dcclient.h>
#include <wx/scrolwin.h>
#include <wx/window.h>

#include "general/a2dSmrtPtr.h"
#include "docview/a2dView.h"
#include "docview/a2dViewEvent.h"

template <class T>
class a2dViewWindow : public T
{
public:
    a2dViewWindow() = default;
    // The window shows view from the start.
    a2dViewWindow(a2dView* view, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                  const wxSize& size, long style, const wxString& name)
        : T(parent, id, pos, size, style, name), m_view(view)
    {
        if (view)
            view->SetDisplayWindow(this);
        T::Enable();
    }
    a2dViewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                  long style, const wxString& name)
        : T(parent, id, pos, size, style, name)
    {
    }
    ~a2dViewWindow() override
    {
        if (m_view)
            m_view->SetDisplayWindow(nullptr);
        m_view = nullptr;
    }

    // The old view is detached from the window; the new one is attached and activated.
    virtual void SetView(a2dView* view)
    {
        if (m_view)
            m_view->SetDisplayWindow(nullptr);
        m_view = view;
        if (view)
        {
            view->SetDisplayWindow(this);
            view->Activate(true);
        }
    }
    a2dView* GetView() const { return m_view.Get(); }

    // The view draws; nothing without view.
    virtual void OnDraw(wxDC* dc)
    {
        if (m_view)
            m_view->OnDraw(dc);
    }

    // An open view sees every event first, except the activation notice it sent up
    // the window chain itself.
    bool ProcessEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_ACTIVATE_VIEW_WINDOW && m_view && !m_view->IsClosed())
        {
            a2dSmrtPtr<a2dView> view(m_view);
            if (view->ProcessEvent(event))
                return true;
        }
        return T::ProcessEvent(event);
    }

protected:
    void OnCloseView(a2dCloseViewEvent& event)
    {
        // A window without view of its own may still be a view's display window.
        if (m_view)
        {
            wxASSERT_MSG(m_view == event.GetEventObject(), "view in a2dCloseViewEvent not equal to m_view");
            m_view = nullptr;
        }
        T::Refresh();
        event.Skip();
    }

    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        // A scrolled window shifts the context to its scroll position.
        T::PrepareDC(dc);
        OnDraw(&dc);
    }

    a2dSmrtPtr<a2dView> m_view;
};

class a2dDocumentViewWindow : public a2dViewWindow<wxWindow>
{
    wxDECLARE_CLASS(a2dDocumentViewWindow);
    wxDECLARE_EVENT_TABLE();

public:
    a2dDocumentViewWindow(a2dView* view, wxWindow* parent, wxWindowID id = wxID_ANY,
                          const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0,
                          const wxString& name = "a2dDocumentViewWindow");
    a2dDocumentViewWindow(wxWindow* parent, wxWindowID id = wxID_ANY,
                          const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0,
                          const wxString& name = "a2dDocumentViewWindow");
};

class a2dDocumentViewScrolledWindow : public a2dViewWindow<wxScrolledWindow>
{
    wxDECLARE_CLASS(a2dDocumentViewScrolledWindow);
    wxDECLARE_EVENT_TABLE();

public:
    // A style without scroll-bar flags gets both, as the toolkit's scrolled window.
    a2dDocumentViewScrolledWindow(a2dView* view, wxWindow* parent, wxWindowID id = wxID_ANY,
                                  const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize,
                                  long style = wxScrolledWindowStyle,
                                  const wxString& name = "a2dDocumentViewScrolledWindow");
    a2dDocumentViewScrolledWindow(wxWindow* parent, wxWindowID id = wxID_ANY,
                                  const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize,
                                  long style = wxScrolledWindowStyle,
                                  const wxString& name = "a2dDocumentViewScrolledWindow");

    using a2dViewWindow<wxScrolledWindow>::OnDraw;
    // The scrolled window's own drawing hook leads to the view as well.
    void OnDraw(wxDC& dc) override { OnDraw(&dc); }
};
