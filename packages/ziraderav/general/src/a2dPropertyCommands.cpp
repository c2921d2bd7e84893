#include "general/a2dPropertyCommands.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dError.h"
#include "general/a2dObjectProperties.h"
#include "general/a2dVariablesMap.h"

#include <wx/intl.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetProperty, a2dCommand);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetVariable, a2dCommand);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetEnvironmentVariable, a2dCommand);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_GetVariable, a2dCommand);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_GetEnvVariable, a2dCommand);

// ----------------------------------------------------------------------------
// a2dCommand_SetProperty
// ----------------------------------------------------------------------------

a2dCommand_SetProperty::a2dCommand_SetProperty()
    : a2dCommand(true, a2dCommandId::SetPropertyId())
{
}

a2dCommand_SetProperty::a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id)
    : a2dCommand(true, a2dCommandId::SetPropertyId()), m_propRefObject(target), m_id(id)
{
}

a2dCommand_SetProperty::a2dCommand_SetProperty(a2dObject* target, a2dNamedProperty* property)
    : a2dCommand(true, a2dCommandId::SetPropertyId()), m_propRefObject(target), m_property(property)
{
    if (property)
        m_id = property->GetId();
}

// Constructors with an id and a value name the command after the property, so the
// undo label reads "&Undo <name>".
#define A2D_SETPROPERTY_VALUE_CTOR(IdType, ValueType, MakeProperty)                               \
    a2dCommand_SetProperty::a2dCommand_SetProperty(a2dObject* target, const IdType* id,          \
                                                   ValueType value)                               \
        : a2dCommand(true, a2dCommandId::SetPropertyId(), a2dCommandId::NoCommandTypeId(),        \
                     id ? id->GetName() : wxString()),                                            \
          m_propRefObject(target), m_id(id)                                                       \
    {                                                                                             \
        Hold(MakeProperty);                                                                       \
    }

A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyId, a2dObject*, new a2dProperty(id, value))
A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyId, const wxObject&, new a2dObjectProperty(id, value))
A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyIdString, const wxString&, new a2dStringProperty(id, value))
A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyId, bool, new a2dBoolProperty(id, value))
A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyId, const wxString&, id ? id->MakePropertyFromString(value) : nullptr)
A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyId, uint16_t, new a2dUint16Property(id, value))
A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyId, int16_t, new a2dInt16Property(id, value))
A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyId, int32_t, new a2dInt32Property(id, value))
A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyId, uint32_t, new a2dUint32Property(id, value))
A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyId, double, new a2dDoubleProperty(id, value))
A2D_SETPROPERTY_VALUE_CTOR(a2dPropertyId, const wxColour&, new a2dColourProperty(id, value))

a2dCommand_SetProperty::a2dCommand_SetProperty(const a2dCommand_SetProperty& other)
    : a2dCommand(other), m_propRefObject(other.m_propRefObject.Get()), m_id(other.m_id)
{
    if (other.m_property)
        m_property = other.m_property->Clone(clone_flat);
}

a2dCommand_SetProperty::~a2dCommand_SetProperty() = default;

void a2dCommand_SetProperty::Hold(a2dNamedProperty* property)
{
    m_property = property;
}

a2dObject* a2dCommand_SetProperty::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetProperty(*this);
}

bool a2dCommand_SetProperty::Do()
{
    a2dObject* target = m_propRefObject.Get();
    if (!target || !m_id)
        return true;
    // A copy of the value the target had, or none.
    a2dSmrtPtr<a2dNamedProperty> before(target->GetProperty(m_id, 0));
    if (m_property)
        target->SetProperty(m_property.Get());
    m_property = before;
    return true;
}

bool a2dCommand_SetProperty::Undo()
{
    a2dObject* target = m_propRefObject.Get();
    if (!target || !m_id)
        return true;
    a2dSmrtPtr<a2dNamedProperty> before(target->GetProperty(m_id, 0));
    if (m_property)
        target->SetProperty(m_property.Get());
    else
        target->RemoveProperty(m_id, true);
    m_property = before;
    return true;
}

// ----------------------------------------------------------------------------
// variable commands
// ----------------------------------------------------------------------------

a2dVariableCommandBase::a2dVariableCommandBase(const wxString& name, const wxString& value)
    : a2dCommand(false), m_variableName(name), m_value(value)
{
}

a2dCommand_SetVariable::a2dCommand_SetVariable(const wxString& name, const wxString& value)
    : a2dVariableCommandBase(name, value)
{
}

bool a2dCommand_SetVariable::Do()
{
    a2dGeneralGlobal::GetVariablesHash().SetVariableString(m_variableName, m_value);
    return true;
}

a2dCommand_GetVariable::a2dCommand_GetVariable(const wxString& name)
    : a2dVariableCommandBase(name, wxEmptyString)
{
}

bool a2dCommand_GetVariable::Do()
{
    const a2dNamedProperty* variable = a2dGeneralGlobal::GetVariablesHash().GetVariable(m_variableName);
    if (!variable)
    {
        a2dTheGeneralGlobal->ReportError(a2dError_GetVar, _("wrong variable name, variable does not exist"));
        return false;
    }
    m_found = true;
    m_value = variable->StringValueRepresentation();
    return true;
}

a2dCommand_SetEnvironmentVariable::a2dCommand_SetEnvironmentVariable(const wxString& name,
                                                                     const wxString& value)
    : a2dVariableCommandBase(name, value)
{
}

bool a2dCommand_SetEnvironmentVariable::Do()
{
    if (!wxSetEnv(m_variableName, m_value))
        a2dTheGeneralGlobal->ReportErrorFormatted(
            a2dError_SetEnv, _(" SetEnv() Error: Could not set Environment variable %s = %s\n"),
            m_variableName, m_value);
    return true;
}

a2dCommand_GetEnvVariable::a2dCommand_GetEnvVariable(const wxString& name)
    : a2dVariableCommandBase(name, wxEmptyString)
{
    if (name.empty())
        a2dTheGeneralGlobal->ReportError(a2dError_GetEnv, _("wrong variable name, variable may not be empty"));
}

bool a2dCommand_GetEnvVariable::Do()
{
    wxString value;
    if (m_variableName.empty() || !wxGetEnv(m_variableName, &value))
    {
        a2dTheGeneralGlobal->ReportError(a2dError_GetEnv, _("environment variable does not exist"));
        return false;
    }
    m_found = true;
    m_value = value;
    return true;
}
