// a2dWindowConnector<T>: shows every new view in one existing view window of class
// T; a2dWindowViewConnector and a2dScrolledWindowViewConnector are its two
// instantiations.
#pragma once

#include "docview/a2dView.h"
#include "docview/a2dViewConnector.h"
#include "docview/a2dViewWindow.h"

template <class T>
class a2dWindowConnector : public a2dViewConnector
{
public:
    a2dWindowConnector() = default;
    a2dWindowConnector(const a2dWindowConnector& other)
        : a2dViewConnector(other), m_window(other.m_window)
    {
    }

    // The window that shows every new view (not owned); none ignores new views.
    void SetDisplayWindow(T* window) { m_window = window; }
    T* GetDisplayWindow() const { return m_window; }

    void OnPostCreateView(a2dTemplateEvent& event)
    {
        if (!m_window)
            return;
        a2dView* view = event.GetView();
        m_window->SetView(view);
        if (view)
            view->Update(0, nullptr);
    }

protected:
    T* m_window = nullptr;

    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE_TEMPLATE1(a2dWindowConnector, a2dViewConnector, T)
    EVT_POST_CREATE_VIEW(a2dWindowConnector<T>::OnPostCreateView)
wxEND_EVENT_TABLE()

class a2dScrolledWindowViewConnector : public a2dWindowConnector<a2dDocumentViewScrolledWindow>
{
    wxDECLARE_DYNAMIC_CLASS(a2dScrolledWindowViewConnector);

public:
    a2dScrolledWindowViewConnector() = default;
};

class a2dWindowViewConnector : public a2dWindowConnector<a2dDocumentViewWindow>
{
    wxDECLARE_DYNAMIC_CLASS(a2dWindowViewConnector);

public:
    a2dWindowViewConnector() = default;
};
