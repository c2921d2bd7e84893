#include "canvas/a2dCanvasCommands.h"

#include "canvas/a2dPin.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetCanvasProperty, a2dCommand_SetProperty);

a2dCommand_SetCanvasProperty::a2dCommand_SetCanvasProperty(a2dCanvasObject* object,
                                                           a2dNamedProperty* property)
    : a2dCommand_SetProperty(object, property)
{
}

a2dCommand_SetCanvasProperty::a2dCommand_SetCanvasProperty(a2dCanvasObject* object,
                                                           const a2dPropertyIdMatrix* id,
                                                           const a2dAffineMatrix& matrix)
    : a2dCommand_SetProperty(object, id ? new a2dMatrixProperty(id, matrix) : nullptr)
{
}

a2dObject* a2dCommand_SetCanvasProperty::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetCanvasProperty(*this);
}

// ----------------------------------------------------------------------------
// a2dCommand_AddObject
// ----------------------------------------------------------------------------

a2dCommand_AddObject::a2dCommand_AddObject(a2dCanvasObject* parent, a2dCanvasObject* object)
    : a2dCommand(true, Id()), m_canvasobject(object), m_parent(parent)
{
    wxASSERT_MSG(parent, "parent");
    wxASSERT_MSG(object, "object");
}

a2dCommand_AddObject::~a2dCommand_AddObject()
{
    m_parent = nullptr;
    m_canvasobject = nullptr;
}

const a2dCommandId& a2dCommand_AddObject::Id()
{
    static const a2dCommandId id(wxS("AddObject"));
    return id;
}

bool a2dCommand_AddObject::Do()
{
    wxCHECK_MSG(m_parent && m_canvasobject, false, "parent and object needed");
    m_canvasobject->SetRelease(false);
    m_canvasobject->SetPending(true);
    m_canvasobject->SetParent(m_parent);
    // After an undo the object may still wait in the list for the parent's next
    // update; appending it again would leave it in the list twice.
    if (m_parent->IndexOf(m_canvasobject) < 0)
        m_parent->Append(m_canvasobject);
    if (dynamic_cast<a2dPin*>(m_canvasobject.Get()))
        m_parent->SetSpecificFlags(true, a2dCanvasObjectFlags::HASPINS);
    return true;
}

bool a2dCommand_AddObject::Undo()
{
    wxCHECK_MSG(m_parent && m_canvasobject, false, "parent and object needed");
    m_canvasobject->SetParent(nullptr);
    m_parent->ReleaseChild(m_canvasobject, false, false, false, false);
    // A pin taken away keeps no connection to the pins that stay.
    if (a2dPin* pin = dynamic_cast<a2dPin*>(m_canvasobject.Get()))
        pin->Disconnect(nullptr);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_ConnectPins
// ----------------------------------------------------------------------------

a2dCommand_ConnectPins::a2dCommand_ConnectPins(a2dPin* pin1, a2dPin* pin2)
    : a2dCommand(true, Id()), m_pin1(pin1), m_pin2(pin2)
{
    wxASSERT_MSG(pin1, "pin1");
}

a2dCommand_ConnectPins::~a2dCommand_ConnectPins()
{
    m_pin2 = nullptr;
    m_pin1 = nullptr;
}

const a2dCommandId& a2dCommand_ConnectPins::Id()
{
    static const a2dCommandId id(wxS("ConnectPins"));
    return id;
}

bool a2dCommand_ConnectPins::Do()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "two pins needed");
    wxASSERT_MSG(m_pin1->MayConnectTo(m_pin2), "!m_pin1 || m_pin1->MayConnectTo( m_pin2 )");
    wxASSERT_MSG(m_pin2->MayConnectTo(m_pin1), "!m_pin2 || m_pin2->MayConnectTo( m_pin1 )");
    m_pin1->ConnectTo(m_pin2);
    return true;
}

bool a2dCommand_ConnectPins::Undo()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "two pins needed");
    m_pin1->Disconnect(m_pin2);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_DisConnectPins
// ----------------------------------------------------------------------------

a2dCommand_DisConnectPins::a2dCommand_DisConnectPins(a2dPin* pin1, a2dPin* pin2)
    : a2dCommand(true, Id()), m_pin1(pin1), m_pin2(pin2)
{
    wxASSERT_MSG(pin1, "pin1");
    wxASSERT_MSG(pin2, "pin2");
}

const a2dCommandId& a2dCommand_DisConnectPins::Id()
{
    static const a2dCommandId id(wxS("DisConnectPins"));
    return id;
}

a2dCommand_DisConnectPins::a2dCommand_DisConnectPins(const a2dCommand_DisConnectPins& other)
    : a2dCommand(other), m_pin1(other.m_pin1), m_pin2(other.m_pin2)
{
}

a2dCommand_DisConnectPins::~a2dCommand_DisConnectPins() = default;

bool a2dCommand_DisConnectPins::Do()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "two pins needed");
    m_pin1->Disconnect(m_pin2);
    return true;
}

bool a2dCommand_DisConnectPins::Undo()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "two pins needed");
    m_pin1->ConnectTo(m_pin2);
    return true;
}

a2dObject* a2dCommand_DisConnectPins::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_DisConnectPins(*this);
}
