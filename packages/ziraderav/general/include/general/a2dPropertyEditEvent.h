// a2dPropertyEditEvent: asks a handler (typically a dialog) to edit a list of an
// object's properties.
#pragma once

#include "general/a2dComEvent.h"
#include "general/a2dPropertyList.h"

class a2dPropertyEditEvent;
wxDECLARE_EVENT(a2dEVT_PROPERTY_EDIT, a2dPropertyEditEvent);

class a2dPropertyEditEvent : public a2dEvent
{
public:
    a2dPropertyEditEvent(a2dObject* object = nullptr, a2dPropertyList* properties = nullptr);
    a2dPropertyEditEvent(const a2dPropertyEditEvent& other) = default;

    wxEvent* Clone() const override { return new a2dPropertyEditEvent(*this); }

    a2dPropertyList* GetPropertyList() const { return m_properties; }
    bool GetEdited() const { return m_edited; }
    void SetEdited(bool edited) { m_edited = edited; }

    a2dPropertyList* m_properties;
    bool m_edited = false;
};
