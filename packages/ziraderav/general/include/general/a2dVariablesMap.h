// Named variables of the kit (a2dVariablesMap) and an indexed list of variables
// (a2dVariablesArray). Variables are value properties under a placeholder id.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>

#include "general/a2dSmrtPtr.h"
#include "general/a2dNamedProperty.h"

class a2dObject;

// Name (exact, case-sensitive) to one owned property. Replacing a variable or
// destroying the map gives up the property (deleted unless someone else holds it).
class a2dVariablesMap
{
public:
    typedef std::map<wxString, a2dSmrtPtr<a2dNamedProperty>> Map;

    a2dVariablesMap();
    // Copies hold clones of every property.
    a2dVariablesMap(const a2dVariablesMap& other);
    a2dVariablesMap& operator=(const a2dVariablesMap& other);
    ~a2dVariablesMap();

    // Each setter stores a new variable under name and answers whether the name
    // already had one (which is given up).
    bool SetVariable(const wxString& name, a2dNamedProperty* property);
    bool SetVariableRefObject(const wxString& name, a2dObject* object);
    bool SetVariableString(const wxString& name, const wxString& value);
    bool SetVariableDouble(const wxString& name, double value);
    bool SetVariableInt(const wxString& name, int32_t value);

    // The stored property, or null.
    a2dNamedProperty* GetVariable(const wxString& name) const;
    // A new copy of the stored property (the caller owns it), or null.
    a2dNamedProperty* GetVariableClone(const wxString& name) const;
    // The object a stored object-holding property holds, or null.
    a2dObject* GetVariableRefObject(const wxString& name) const;
    // The text of a stored a2dStringProperty, or null; valid while the variable stays.
    const wxString* GetVariableString(const wxString& name) const;

private:
    Map m_map;
};

// Indexed list of owned properties, addressed from 0.
class a2dVariablesArray
{
public:
    a2dVariablesArray();
    ~a2dVariablesArray();

    a2dVariablesArray(const a2dVariablesArray&) = delete;
    a2dVariablesArray& operator=(const a2dVariablesArray&) = delete;

    // Gives up every property; the capacity stays.
    void DeleteAll();

    // The array takes the property over.
    void AppendVariable(a2dNamedProperty* property);
    // These two answer the index of the new item.
    int AppendVariableRefObject(a2dObject* object);
    int AppendVariableString(const wxString& value);
    void AppendVariableDouble(double value);
    void AppendVariableInt(int32_t value);

    // Makes room for at least count items.
    void Reserve(int count);

    int GetCount() const { return m_nelements; }

    a2dNamedProperty* GetVariable(int index) const;
    // A new copy (the caller owns it).
    a2dNamedProperty* GetVariableClone(int index) const;
    a2dObject* GetVariableRefObject(int index) const;
    wxString GetVariableString(int index) const;
    wxString GetVariableAsString(int index) const;

private:
    void Grow(int capacity);

    a2dNamedProperty** m_properties;
    int32_t m_nelements;
    int32_t m_maxelements;
};
