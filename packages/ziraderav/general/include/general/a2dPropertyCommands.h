// Undoable property changes (a2dCommand_SetProperty) and the commands that read and
// write the kit's variables and the process environment.
#pragma once

#include <wx/colour.h>

#include "general/a2dCommand.h"
#include "general/a2dNamedProperty.h"
#include "general/a2dValueProperties.h"

// Swaps a property value on a target object; Undo swaps it back, and a property
// that did not exist before Do is removed again.
class a2dCommand_SetProperty : public a2dCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetProperty);

public:
    a2dCommand_SetProperty();
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id);
    a2dCommand_SetProperty(a2dObject* target, a2dNamedProperty* property);
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id, a2dObject* value);
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id, const wxObject& value);
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyIdString* id, const wxString& value);
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id, bool value);
    // The id makes the property from the text; the command then holds none when it cannot.
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id, const wxString& valueText);
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id, uint16_t value);
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id, int16_t value);
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id, int32_t value);
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id, uint32_t value);
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id, double value);
    a2dCommand_SetProperty(a2dObject* target, const a2dPropertyId* id, const wxColour& value);
    a2dCommand_SetProperty(const a2dCommand_SetProperty& other);
    ~a2dCommand_SetProperty() override;

    bool Do() override;
    bool Undo() override;

    a2dObject* GetTarget() const { return m_propRefObject.Get(); }
    a2dNamedProperty* GetHeldProperty() const { return m_property.Get(); }
    const a2dPropertyId* GetPropertyId() const { return m_id; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dAutoZeroPtr<a2dObject> m_propRefObject;
    a2dSmrtPtr<a2dNamedProperty> m_property;
    const a2dPropertyId* m_id = nullptr;

private:
    void Hold(a2dNamedProperty* property);
};

// Base of the four variable commands: a name, a value, and whether a get found it.
class a2dVariableCommandBase : public a2dCommand
{
public:
    a2dVariableCommandBase(const wxString& name, const wxString& value);

    bool Undo() override { return false; }

    const wxString& GetVariableName() const { return m_variableName; }
    const wxString& GetValue() const { return m_value; }
    bool GetFound() const { return m_found; }

protected:
    wxString m_variableName;
    wxString m_value;
    bool m_unused = false;
    bool m_found = false;
};

class a2dCommand_SetVariable : public a2dVariableCommandBase
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetVariable);

public:
    a2dCommand_SetVariable(const wxString& name = wxEmptyString, const wxString& value = wxEmptyString);
    bool Do() override;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new a2dCommand_SetVariable(*this); }
};

class a2dCommand_SetEnvironmentVariable : public a2dVariableCommandBase
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetEnvironmentVariable);

public:
    a2dCommand_SetEnvironmentVariable(const wxString& name = wxEmptyString,
                                      const wxString& value = wxEmptyString);
    bool Do() override;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override
    {
        return new a2dCommand_SetEnvironmentVariable(*this);
    }
};

class a2dCommand_GetVariable : public a2dVariableCommandBase
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_GetVariable);

public:
    a2dCommand_GetVariable(const wxString& name = wxEmptyString);
    bool Do() override;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new a2dCommand_GetVariable(*this); }
};

class a2dCommand_GetEnvVariable : public a2dVariableCommandBase
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_GetEnvVariable);

public:
    a2dCommand_GetEnvVariable(const wxString& name = wxEmptyString);
    bool Do() override;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new a2dCommand_GetEnvVariable(*this); }
};
