#include "canvas/a2dCanvasCommands.h"

#include "canvas/a2dPin.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetCanvasProperty, a2dCommand_SetProperty);

a2dCommand_SetCanvasProperty::a2dCommand_SetCanvasProperty(a2dCanvasObject* object,
                                                           a2dNamedProperty* property)
    : a2dCommand_SetProperty(object, property)
{
}

a2dObject* a2dCommand_SetCanvasProperty::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetCanvasProperty(*this);
}

a2dCommand_DisConnectPins::a2dCommand_DisConnectPins(a2dPin* pin1, a2dPin* pin2)
    : m_pin1(pin1), m_pin2(pin2)
{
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
