// a2dDocviewCanvas<T>: a canvas window that is the display window of one view. It
// shows the root object of the view's canvas document, follows the view's document,
// becomes the active drawing part when its view is activated, lets the tools go
// when its view closes and repaints on the view's update request. Its table is
// searched after the tables of classes derived from it.
#pragma once

#include "canvas/a2dCanvas.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dToolContr.h"
#include "docview/a2dDocumentEvent.h"
#include "docview/a2dView.h"
#include "docview/a2dViewEvent.h"
#include "editor/a2dCanvasDocument.h"
#include "general/a2dSmrtPtr.h"

template <class T>
class a2dDocviewCanvas : public T
{
    wxDECLARE_EVENT_TABLE();

public:
    // On drawingPart, showing the root object of the view's document when that is a
    // canvas document; the canvas becomes the view's display window.
    a2dDocviewCanvas(a2dView* view, a2dDrawingPart* drawingPart, wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxScrolledWindowStyle)
        : T(drawingPart, parent, id, pos, size, style), m_view(view)
    {
        if (!view)
            return;
        view->SetDisplayWindow(this);
        ShowDocumentRoot(view->GetDocument());
    }
    ~a2dDocviewCanvas() override
    {
        // The view must not keep a window that is gone.
        if (m_view && m_view->GetDisplayWindow() == this)
            m_view->SetDisplayWindow(nullptr);
        m_view = nullptr;
    }

    a2dView* GetView() const { return m_view.Get(); }

protected:
    // The drawing part shows the root object of document's root drawing.
    void ShowDocumentRoot(a2dDocument* document)
    {
        a2dCanvasDocument* canvasDocument = dynamic_cast<a2dCanvasDocument*>(document);
        a2dDrawingPart* part = T::GetDrawingPart();
        if (part && canvasDocument && canvasDocument->GetDrawing())
            part->SetShowObject(canvasDocument->GetDrawing()->GetRootObject());
    }

    void OnSetDocument(a2dViewEvent& event)
    {
        if (!m_view || event.GetEventObject() != m_view.Get())
        {
            event.Skip();
            return;
        }
        ShowDocumentRoot(m_view->GetDocument());
    }

    void OnActivateViewWindow(a2dViewEvent& event)
    {
        event.Skip();
        if (!m_view || event.GetEventObject() != m_view.Get() || !event.GetActive())
            return;
        T::SetFocus();
        a2dDrawingPart* part = T::GetDrawingPart();
        if (part && part->GetDrawing() && a2dCanvasGlobals)
            a2dCanvasGlobals->SetActiveDrawingPart(part, false);
    }

    void OnCloseView(a2dCloseViewEvent& event)
    {
        event.Skip();
        if (!m_view || event.GetEventObject() != m_view.Get())
            return;
        if (a2dDrawingPart* part = T::GetDrawingPart())
        {
            if (a2dToolContr* controller = part->GetCanvasToolContr())
                controller->PopAllTools(true);
            part->SetShowObject(static_cast<a2dCanvasObject*>(nullptr));
            if (a2dCanvasGlobals && a2dCanvasGlobals->GetActiveDrawingPart() == part)
                a2dCanvasGlobals->SetActiveDrawingPart(nullptr, false);
        }
        // A closed view is shown no longer.
        m_view = nullptr;
    }

    void OnUpdateViews(a2dDocumentEvent& event)
    {
        event.Skip();
        if (a2dDrawingPart* part = T::GetDrawingPart())
            part->Update(a2dUPDATE_BLIT | a2dUPDATE_ALL);
    }

    a2dSmrtPtr<a2dView> m_view;
};

wxBEGIN_EVENT_TABLE_TEMPLATE1(a2dDocviewCanvas, T, T)
    EVT_SET_DOCUMENT(a2dDocviewCanvas<T>::OnSetDocument)
    EVT_ACTIVATE_VIEW_WINDOW(a2dDocviewCanvas<T>::OnActivateViewWindow)
    EVT_CLOSE_VIEW(a2dDocviewCanvas<T>::OnCloseView)
    wx__DECLARE_EVT0(wxEVT_UPDATE_VIEWS, a2dDocumentEventHandler(a2dDocviewCanvas<T>::OnUpdateViews))
wxEND_EVENT_TABLE()
