#include "canvas/a2dCanvasObjectEvent.h"

#include "canvas/a2dCanvasObject.h"

wxDEFINE_EVENT(CanvasObjectMouseEventType, a2dCanvasObjectMouseEvent);
wxDEFINE_EVENT(CanvasObjectEnterEventType, a2dCanvasObjectMouseEvent);
wxDEFINE_EVENT(CanvasObjectLeaveEventType, a2dCanvasObjectMouseEvent);
wxDEFINE_EVENT(HandleMouseEventType, a2dHandleMouseEvent);
wxDEFINE_EVENT(HandleEnterEventType, a2dHandleMouseEvent);
wxDEFINE_EVENT(HandleLeaveEventType, a2dHandleMouseEvent);
wxDEFINE_EVENT(CanvasObjectResizeEventType, a2dCanvasObjectEvent);
wxDEFINE_EVENT(CanvasObjectPopupMenuEventType, a2dCanvasObjectMouseEvent);

wxIMPLEMENT_CLASS(a2dCanvasObjectEvent, wxEvent);
wxIMPLEMENT_CLASS(a2dCanvasObjectMouseEvent, wxEvent);
wxIMPLEMENT_CLASS(a2dHandleMouseEvent, wxEvent);

a2dCanvasObjectEvent::a2dCanvasObjectEvent(a2dIterC* ic, wxEventType type, a2dCanvasObject* object,
                                           double x, double y, int id)
    : wxEvent(id, type), m_ic(ic), m_x(x), m_y(y)
{
    SetEventObject(object);
}

a2dCanvasObjectEvent::a2dCanvasObjectEvent(a2dCanvasObject* object, const a2dBoundingBox& box, int id)
    : wxEvent(id, CanvasObjectResizeEventType), m_ic(nullptr), m_x(0.0), m_y(0.0), m_box(box)
{
    SetEventObject(object);
}

a2dCanvasObject* a2dCanvasObjectEvent::GetCanvasObject() const
{
    return dynamic_cast<a2dCanvasObject*>(GetEventObject());
}

a2dCanvasObjectMouseEvent::a2dCanvasObjectMouseEvent(a2dIterC* ic, a2dCanvasObject* object,
                                                     const a2dHit& how, double x, double y,
                                                     const wxMouseEvent& event)
    : a2dCanvasObjectEvent(ic, CanvasObjectMouseEventType, object, x, y), m_mouseevent(event), m_how(how)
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
