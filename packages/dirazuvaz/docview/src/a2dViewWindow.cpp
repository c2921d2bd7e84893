#include "docview/a2dViewWindow.h"

wxIMPLEMENT_CLASS(a2dDocumentViewWindow, wxWindow);
wxIMPLEMENT_CLASS(a2dDocumentViewScrolledWindow, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(a2dDocumentViewScrolledWindow, wxScrolledWindow)
    EVT_CLOSE_VIEW(a2dDocumentViewScrolledWindow::OnCloseView)
    EVT_PAINT(a2dDocumentViewScrolledWindow::OnPaint)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(a2dDocumentViewWindow, wxWindow)
    EVT_CLOSE_VIEW(a2dDocumentViewWindow::OnCloseView)
    EVT_PAINT(a2dDocumentViewWindow::OnPaint)
wxEND_EVENT_TABLE()

a2dDocumentViewWindow::a2dDocumentViewWindow(a2dView* view, wxWindow* parent, wxWindowID id,
                                             const wxPoint& pos, const wxSize& size, long style,
                                             const wxString& name)
    : a2dViewWindow<wxWindow>(view, parent, id, pos, size, style, name)
{
}

a2dDocumentViewWindow::a2dDocumentViewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style, const wxString& name)
    : a2dViewWindow<wxWindow>(parent, id, pos, size, style, name)
{
}

a2dDocumentViewScrolledWindow::a2dDocumentViewScrolledWindow(a2dView* view, wxWindow* parent,
                                                             wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size, long style,
                                                             const wxString& name)
    : a2dViewWindow<wxScrolledWindow>(view, parent, id, pos, size, style, name)
{
}

a2dDocumentViewScrolledWindow::a2dDocumentViewScrolledWindow(wxWindow* parent, wxWindowID id,
                                                             const wxPoint& pos,
                                                             const wxSize& size, long style,
                                                             const wxString& name)
    : a2dViewWindow<wxScrolledWindow>(parent, id, pos, size, style, name)
{
}
