#include "canvas/a2dCanvasObjectEvent.h"

#include "canvas/a2dCanvasObject.h"

#include <wx/window.h>

wxDEFINE_EVENT(a2dEVT_OBJECT_MOUSE, a2dCanvasObjectMouseEvent);
wxDEFINE_EVENT(a2dEVT_OBJECT_ENTER, a2dCanvasObjectMouseEvent);
wxDEFINE_EVENT(a2dEVT_OBJECT_LEAVE, a2dCanvasObjectMouseEvent);
wxDEFINE_EVENT(a2dEVT_HANDLE_MOUSE, a2dHandleMouseEvent);
wxDEFINE_EVENT(a2dEVT_HANDLE_ENTER, a2dHandleMouseEvent);
wxDEFINE_EVENT(a2dEVT_HANDLE_LEAVE, a2dHandleMouseEvent);
wxDEFINE_EVENT(a2dEVT_OBJECT_RESIZE, a2dCanvasObjectEvent);
wxDEFINE_EVENT(a2dEVT_OBJECT_POPUP, a2dCanvasObjectMouseEvent);

wxIMPLEMENT_CLASS(a2dCanvasObjectEvent, wxEvent);
wxIMPLEMENT_CLASS(a2dCanvasObjectMouseEvent, wxEvent);
wxIMPLEMENT_CLASS(a2dHandleMouseEvent, wxEvent);

a2dCanvasObjectEvent::a2dCanvasObjectEvent(a2dIterC* ic, wxEventType type, a2dCanvasObject* object,
                                           double x, double y, int id)
    : wxEvent(id, type), m_ic(ic), m_x(x), m_y(y)
{
    SetEventObject(object);
}

a2dCanvasObjectEvent::a2dCanvasObjectEvent(wxWindow* window, const a2dBoundingBox& box,
                                           wxEventType type, int id)
    : wxEvent(id, type), m_ic(nullptr), m_x(0.0), m_y(0.0), m_box(box)
{
    SetEventObject(window);
}

a2dCanvasObject* a2dCanvasObjectEvent::GetCanvasObject() const
{
    return dynamic_cast<a2dCanvasObject*>(GetEventObject());
}

a2dCanvasObjectMouseEvent::a2dCanvasObjectMouseEvent(a2dIterC* ic, a2dCanvasObject* object,
                                                     const a2dHit& how, double x, double y,
                                                     const wxMouseEvent& event)
    : a2dCanvasObjectEvent(ic, a2dEVT_OBJECT_MOUSE, object, x, y), m_mouseevent(event), m_how(how)
{
}

a2dCanvasObjectMouseEvent::a2dCanvasObjectMouseEvent(a2dIterC* ic, a2dCanvasObject* object,
                                                     wxEventType type, double x, double y,
                                                     const wxMouseEvent& event)
    : a2dCanvasObjectEvent(ic, type, object, x, y), m_mouseevent(event)
{
}

a2dHandleMouseEvent::a2dHandleMouseEvent(a2dIterC* ic, a2dCanvasObject* handle, double x, double y,
                                         const wxMouseEvent& event, wxEventType type)
    : a2dCanvasObjectEvent(ic, type, handle, x, y), m_mouseevent(event)
{
}
