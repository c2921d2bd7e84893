// Events about canvas objects: the plain object event, the mouse event on an object
// and the mouse event on an edit handle, with their event types.
#pragma once

#include <wx/event.h>

#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dHitEvent.h"

class a2dCanvasObject;
class a2dIterC;
class a2dCanvasObjectEvent;
class a2dCanvasObjectMouseEvent;
class a2dHandleMouseEvent;

// The eight event types of canvas objects, made at start-up in this order.
wxDECLARE_EVENT(CanvasObjectMouseEventType, a2dCanvasObjectMouseEvent);
wxDECLARE_EVENT(CanvasObjectEnterEventType, a2dCanvasObjectMouseEvent);
wxDECLARE_EVENT(CanvasObjectLeaveEventType, a2dCanvasObjectMouseEvent);
wxDECLARE_EVENT(HandleMouseEventType, a2dHandleMouseEvent);
wxDECLARE_EVENT(HandleEnterEventType, a2dHandleMouseEvent);
wxDECLARE_EVENT(HandleLeaveEventType, a2dHandleMouseEvent);
// The receiving object takes the event's box as its new extent.
wxDECLARE_EVENT(CanvasObjectResizeEventType, a2dCanvasObjectEvent);
wxDECLARE_EVENT(CanvasObjectPopupMenuEventType, a2dCanvasObjectMouseEvent);

// The names the objects' event tables use.
inline const wxEventTypeTag<a2dCanvasObjectMouseEvent>& a2dEVT_OBJECT_MOUSE = CanvasObjectMouseEventType;
inline const wxEventTypeTag<a2dCanvasObjectMouseEvent>& a2dEVT_OBJECT_ENTER = CanvasObjectEnterEventType;
inline const wxEventTypeTag<a2dCanvasObjectMouseEvent>& a2dEVT_OBJECT_LEAVE = CanvasObjectLeaveEventType;
inline const wxEventTypeTag<a2dHandleMouseEvent>& a2dEVT_HANDLE_MOUSE = HandleMouseEventType;
inline const wxEventTypeTag<a2dHandleMouseEvent>& a2dEVT_HANDLE_ENTER = HandleEnterEventType;
inline const wxEventTypeTag<a2dHandleMouseEvent>& a2dEVT_HANDLE_LEAVE = HandleLeaveEventType;
inline const wxEventTypeTag<a2dCanvasObjectEvent>& a2dEVT_OBJECT_RESIZE = CanvasObjectResizeEventType;
inline const wxEventTypeTag<a2dCanvasObjectMouseEvent>& a2dEVT_OBJECT_POPUP = CanvasObjectPopupMenuEventType;

class a2dCanvasObjectEvent : public wxEvent
{
    wxDECLARE_CLASS(a2dCanvasObjectEvent);

public:
    // About object (the event object) at the world point (x, y).
    a2dCanvasObjectEvent(a2dIterC* ic, wxEventType type, a2dCanvasObject* object, double x,
                         double y, int id = 0);
    // The box-carrying form (CanvasObjectResizeEventType): no context, x and y 0.
    a2dCanvasObjectEvent(a2dCanvasObject* object, const a2dBoundingBox& box, int id = 0);
    a2dCanvasObjectEvent(const a2dCanvasObjectEvent& other) = default;

    wxEvent* Clone() const override { return new a2dCanvasObjectEvent(*this); }

    a2dCanvasObject* GetCanvasObject() const;
    a2dIterC* GetIterC() const { return m_ic; }
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    const a2dBoundingBox& GetBbox() const { return m_box; }

protected:
    // Not owned; lives as long as the pass that sent the event.
    a2dIterC* m_ic;
    double m_x;
    double m_y;
    a2dBoundingBox m_box;
};

// Registered with wxEvent as its base, not a2dCanvasObjectEvent.
class a2dCanvasObjectMouseEvent : public a2dCanvasObjectEvent
{
    wxDECLARE_CLASS(a2dCanvasObjectMouseEvent);

public:
    a2dCanvasObjectMouseEvent(a2dIterC* ic, a2dCanvasObject* object, const a2dHit& how, double x,
                              double y, const wxMouseEvent& event);
    a2dCanvasObjectMouseEvent(a2dIterC* ic, a2dCanvasObject* object, wxEventType type, double x,
                              double y, const wxMouseEvent& event);
    a2dCanvasObjectMouseEvent(const a2dCanvasObjectMouseEvent& other) = default;

    wxEvent* Clone() const override { return new a2dCanvasObjectMouseEvent(*this); }

    const wxMouseEvent& GetMouseEvent() const { return m_mouseevent; }
    const a2dHit& GetHow() const { return m_how; }

protected:
    wxMouseEvent m_mouseevent;
    a2dHit m_how;
};

// Registered with wxEvent as its base, not a2dCanvasObjectEvent.
class a2dHandleMouseEvent : public a2dCanvasObjectEvent
{
    wxDECLARE_CLASS(a2dHandleMouseEvent);

public:
    a2dHandleMouseEvent(a2dIterC* ic, a2dCanvasObject* handle, double x, double y,
                        const wxMouseEvent& event, wxEventType type = HandleMouseEventType);
    a2dHandleMouseEvent(const a2dHandleMouseEvent& other) = default;

    wxEvent* Clone() const override { return new a2dHandleMouseEvent(*this); }

    const wxMouseEvent& GetMouseEvent() const { return m_mouseevent; }

protected:
    wxMouseEvent m_mouseevent;
};
