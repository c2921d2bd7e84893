#include "general/a2dComEvent.h"
#include "general/a2dPropertyEditEvent.h"
#include "general/a2dPropertyId.h"
#include "general/a2dValueProperties.h"
#include "general/a2dObjectProperties.h"

#include <climits>

wxDEFINE_EVENT(wxEVT_COM_EVENT, a2dComEvent);
wxDEFINE_EVENT(a2dEVT_PROPERTY_EDIT, a2dPropertyEditEvent);

wxIMPLEMENT_DYNAMIC_CLASS(a2dComEvent, wxEvent);

const int a2dComEvent::sm_changedProperty = wxNewId();
const int a2dComEvent::sm_non = wxNewId();
const int a2dComEvent::sm_default = wxNewId();

a2dComEvent::a2dComEvent()
    : wxEvent(sm_default, wxEVT_COM_EVENT)
{
}

a2dComEvent::a2dComEvent(wxObject* sender, int id)
    : wxEvent(id, wxEVT_COM_EVENT)
{
    SetEventObject(sender);
}

a2dComEvent::a2dComEvent(a2dObject* sender, const a2dPropertyId* propertyId, int id)
    : wxEvent(id, wxEVT_COM_EVENT)
{
    SetEventObject(sender);
    if (sender && propertyId)
        m_property = sender->FindProperty(propertyId, 0);
}

a2dComEvent::a2dComEvent(wxObject* sender, a2dNamedProperty* property, int id, bool ownProperty)
    : wxEvent(id, wxEVT_COM_EVENT)
{
    SetEventObject(sender);
    if (ownProperty)
        TakeOwned(property ? property->Clone(a2dObject::clone_flat) : nullptr);
    else
        m_property = property;
}

a2dComEvent::a2dComEvent(wxObject* sender, const a2dNamedProperty& property, int id)
    : wxEvent(id, wxEVT_COM_EVENT)
{
    SetEventObject(sender);
    TakeOwned(property.Clone(a2dObject::clone_flat));
}

#define A2D_COMEVENT_TYPED_CTOR(IdType, ValueType, PropertyClass)                        \
    a2dComEvent::a2dComEvent(wxObject* sender, const IdType* propertyId, ValueType value, \
                             int id)                                                      \
        : wxEvent(id, wxEVT_COM_EVENT)                                                    \
    {                                                                                     \
        SetEventObject(sender);                                                           \
        TakeOwned(new PropertyClass(propertyId, value));                                  \
    }

A2D_COMEVENT_TYPED_CTOR(RefObjectId, a2dObject*, a2dProperty)
A2D_COMEVENT_TYPED_CTOR(a2dPropertyIdBool, bool, a2dBoolProperty)
A2D_COMEVENT_TYPED_CTOR(a2dPropertyIdUint16, uint16_t, a2dUint16Property)
A2D_COMEVENT_TYPED_CTOR(a2dPropertyIdInt32, int32_t, a2dInt32Property)
A2D_COMEVENT_TYPED_CTOR(a2dPropertyIdDouble, double, a2dDoubleProperty)
A2D_COMEVENT_TYPED_CTOR(a2dPropertyIdString, const wxString&, a2dStringProperty)

#define A2D_COMEVENT_VALUE_CTOR(ValueType, IdType, PropertyClass)                     \
    a2dComEvent::a2dComEvent(wxObject* sender, ValueType value, int id)                \
        : wxEvent(id, wxEVT_COM_EVENT)                                                 \
    {                                                                                  \
        SetEventObject(sender);                                                        \
        TakeOwned(new PropertyClass(IdType::GetDummy(), value));                       \
    }

A2D_COMEVENT_VALUE_CTOR(bool, a2dPropertyIdBool, a2dBoolProperty)
A2D_COMEVENT_VALUE_CTOR(int16_t, a2dPropertyIdInt16, a2dInt16Property)
A2D_COMEVENT_VALUE_CTOR(uint16_t, a2dPropertyIdUint16, a2dUint16Property)
A2D_COMEVENT_VALUE_CTOR(uint32_t, a2dPropertyIdUint32, a2dUint32Property)
A2D_COMEVENT_VALUE_CTOR(a2dObject*, RefObjectId, a2dProperty)
A2D_COMEVENT_VALUE_CTOR(const wxString&, a2dPropertyIdString, a2dStringProperty)
A2D_COMEVENT_VALUE_CTOR(double, a2dPropertyIdDouble, a2dDoubleProperty)
A2D_COMEVENT_VALUE_CTOR(int32_t, a2dPropertyIdInt32, a2dInt32Property)

a2dComEvent::a2dComEvent(const a2dComEvent& other)
    : wxEvent(other)
{
    if (other.m_property)
        TakeOwned(other.m_property->Clone(a2dObject::clone_flat));
}

a2dComEvent::~a2dComEvent()
{
    wxASSERT_MSG(m_refcount == 0, "deleting a2dComEvent while referenced");
    if (m_ownProperty && m_property)
        m_property->Release();
}

void a2dComEvent::TakeOwned(a2dNamedProperty* property)
{
    // Counted through Own/Release so a property some listener still holds is not
    // destroyed under it.
    m_property = property;
    m_ownProperty = property != nullptr;
    if (property)
        property->Own();
}

const a2dPropertyId* a2dComEvent::GetPropertyId() const
{
    return m_property ? m_property->GetId() : nullptr;
}

// ----------------------------------------------------------------------------

namespace
{
long& SerialCounter()
{
    static long counter = 0;
    return counter;
}
} // namespace

long a2dEvent::NextSerial()
{
    long& counter = SerialCounter();
    if (counter >= INT32_MAX)
        counter = 0;
    return ++counter;
}

void a2dEvent::SetSerialForTest(long value)
{
    SerialCounter() = value;
}

a2dEvent::a2dEvent(int id, wxEventType eventType)
    : wxEvent(id, eventType)
{
    SetTimestamp(NextSerial());
}

a2dPropertyEditEvent::a2dPropertyEditEvent(a2dObject* object, a2dPropertyList* properties)
    : a2dEvent(-1, a2dEVT_PROPERTY_EDIT), m_properties(properties)
{
    SetEventObject(object);
}
