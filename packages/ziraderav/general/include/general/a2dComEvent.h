// Change events (a2dComEvent) and the base of the kit's other events (a2dEvent).
#pragma once

#include <wx/event.h>

#include <cstdint>

#include "general/a2dObject.h"
#include "general/a2dNamedProperty.h"

class a2dProperty;
class a2dBoolProperty;
class a2dInt16Property;
class a2dUint16Property;
class a2dInt32Property;
class a2dUint32Property;
class a2dDoubleProperty;
class a2dStringProperty;
template <class T, class P> class a2dPropertyIdTyped;

// The type of every a2dComEvent.
wxDECLARE_EVENT(wxEVT_COM_EVENT, class a2dComEvent);

// A change announced by an object: the sender is the event object, the signal the
// event id, and an optional property carries the changed value.
class a2dComEvent : public wxEvent
{
    wxDECLARE_DYNAMIC_CLASS(a2dComEvent);

public:
    typedef a2dPropertyIdTyped<a2dSmrtPtr<a2dObject>, a2dProperty> RefObjectId;

    a2dComEvent();
    a2dComEvent(wxObject* sender, int id);
    a2dComEvent(a2dObject* sender, const a2dPropertyId* propertyId, int id);
    a2dComEvent(wxObject* sender, a2dNamedProperty* property, int id, bool ownProperty);
    a2dComEvent(wxObject* sender, const a2dNamedProperty& property, int id);
    a2dComEvent(wxObject* sender, const RefObjectId* propertyId, a2dObject* value, int id);
    a2dComEvent(wxObject* sender, const a2dPropertyIdTyped<bool, a2dBoolProperty>* propertyId, bool value, int id);
    a2dComEvent(wxObject* sender, const a2dPropertyIdTyped<uint16_t, a2dUint16Property>* propertyId, uint16_t value, int id);
    a2dComEvent(wxObject* sender, const a2dPropertyIdTyped<int32_t, a2dInt32Property>* propertyId, int32_t value, int id);
    a2dComEvent(wxObject* sender, const a2dPropertyIdTyped<double, a2dDoubleProperty>* propertyId, double value, int id);
    a2dComEvent(wxObject* sender, const a2dPropertyIdTyped<wxString, a2dStringProperty>* propertyId, const wxString& value, int id);
    a2dComEvent(wxObject* sender, bool value, int id);
    a2dComEvent(wxObject* sender, int16_t value, int id);
    a2dComEvent(wxObject* sender, uint16_t value, int id);
    a2dComEvent(wxObject* sender, uint32_t value, int id);
    a2dComEvent(wxObject* sender, a2dObject* value, int id);
    a2dComEvent(wxObject* sender, const wxString& value, int id);
    a2dComEvent(wxObject* sender, double value, int id);
    a2dComEvent(wxObject* sender, int32_t value, int id);
    a2dComEvent(const a2dComEvent& other);
    ~a2dComEvent() override;

    a2dComEvent& operator=(const a2dComEvent&) = delete;

    wxEvent* Clone() const override { return new a2dComEvent(*this); }

    a2dNamedProperty* GetProperty() const { return m_property; }
    const a2dPropertyId* GetPropertyId() const;
    bool OwnsProperty() const { return m_ownProperty; }

    a2dComEvent* Own()
    {
        ++m_refcount;
        return this;
    }
    bool Release()
    {
        --m_refcount;
        return m_refcount <= 0;
    }

    // Signals, taken from the toolkit's id generator at program start.
    static const int sm_changedProperty;
    static const int sm_non;
    static const int sm_default;
    static inline int PropertyChangedSignal() { return sm_changedProperty; }
    static inline int DefaultSignal() { return sm_default; }

private:
    void TakeOwned(a2dNamedProperty* property);

    int32_t m_refcount = 0;
    a2dNamedProperty* m_property = nullptr;
    bool m_ownProperty = false;
};

// Base of the kit's other events; each carries a serial number (1, 2, ... wrapping
// to 1 after the largest 32-bit value) in its timestamp.
class a2dEvent : public wxEvent
{
public:
    a2dEvent(int id = 0, wxEventType eventType = wxEVT_NULL);
    a2dEvent(const a2dEvent& other) = default;

    // Next serial number; exposed so that tests can check the wrap.
    static long NextSerial();
    static void SetSerialForTest(long value);
};
