#include "general/a2dVariablesMap.h"
#include "general/a2dValueProperties.h"
#include "general/a2dObjectProperties.h"

#include <algorithm>

namespace
{

a2dNamedProperty* NewStringVariable(const wxString& value)
{
    return new a2dStringProperty(a2dPropertyIdString::GetDummy(), value);
}

a2dNamedProperty* NewDoubleVariable(double value)
{
    return new a2dDoubleProperty(a2dPropertyIdDouble::GetDummy(), value);
}

a2dNamedProperty* NewIntVariable(int32_t value)
{
    return new a2dInt32Property(a2dPropertyIdInt32::GetDummy(), value);
}

a2dNamedProperty* NewObjectVariable(a2dObject* object)
{
    return new a2dProperty(a2dPropertyIdRefObject::GetDummy(), object);
}

} // namespace

// ----------------------------------------------------------------------------
// a2dVariablesMap
// ----------------------------------------------------------------------------

a2dVariablesMap::a2dVariablesMap() = default;

a2dVariablesMap::a2dVariablesMap(const a2dVariablesMap& other)
{
    *this = other;
}

a2dVariablesMap& a2dVariablesMap::operator=(const a2dVariablesMap& other)
{
    if (this == &other)
        return *this;
    Map copy;
    for (const auto& entry : other.m_map)
        copy[entry.first] = entry.second ? entry.second->Clone(a2dObject::clone_flat, nullptr) : nullptr;
    m_map.swap(copy);
    return *this;
}

a2dVariablesMap::~a2dVariablesMap() = default;

bool a2dVariablesMap::SetVariable(const wxString& name, a2dNamedProperty* property)
{
    auto found = m_map.find(name);
    if (found == m_map.end())
    {
        m_map[name] = property;
        return false;
    }
    // The smart pointer owns the new property before giving up the old one, so
    // storing the same property again is harmless.
    found->second = property;
    return true;
}

bool a2dVariablesMap::SetVariableRefObject(const wxString& name, a2dObject* object)
{
    return SetVariable(name, NewObjectVariable(object));
}

bool a2dVariablesMap::SetVariableString(const wxString& name, const wxString& value)
{
    return SetVariable(name, NewStringVariable(value));
}

bool a2dVariablesMap::SetVariableDouble(const wxString& name, double value)
{
    return SetVariable(name, NewDoubleVariable(value));
}

bool a2dVariablesMap::SetVariableInt(const wxString& name, int32_t value)
{
    return SetVariable(name, NewIntVariable(value));
}

a2dNamedProperty* a2dVariablesMap::GetVariable(const wxString& name) const
{
    auto found = m_map.find(name);
    return found == m_map.end() ? nullptr : found->second.Get();
}

a2dNamedProperty* a2dVariablesMap::GetVariableClone(const wxString& name) const
{
    a2dNamedProperty* property = GetVariable(name);
    return property ? property->Clone(a2dObject::clone_flat, nullptr) : nullptr;
}

a2dObject* a2dVariablesMap::GetVariableRefObject(const wxString& name) const
{
    a2dNamedProperty* property = GetVariable(name);
    return property ? property->GetRefObjectOrNull() : nullptr;
}

const wxString* a2dVariablesMap::GetVariableString(const wxString& name) const
{
    const a2dStringProperty* text = dynamic_cast<const a2dStringProperty*>(GetVariable(name));
    return text ? &text->GetValue() : nullptr;
}

// ----------------------------------------------------------------------------
// a2dVariablesArray
// ----------------------------------------------------------------------------

namespace
{
const int32_t initialCapacity = 100;
}

a2dVariablesArray::a2dVariablesArray()
    : m_properties(new a2dNamedProperty*[initialCapacity]()), m_nelements(0),
      m_maxelements(initialCapacity)
{
}

a2dVariablesArray::~a2dVariablesArray()
{
    DeleteAll();
    delete[] m_properties;
}

void a2dVariablesArray::DeleteAll()
{
    for (int32_t i = 0; i < m_nelements; ++i)
    {
        if (m_properties[i])
            m_properties[i]->Release();
        m_properties[i] = nullptr;
    }
    m_nelements = 0;
}

void a2dVariablesArray::Grow(int capacity)
{
    a2dNamedProperty** grown = new a2dNamedProperty*[capacity]();
    std::copy(m_properties, m_properties + m_nelements, grown);
    delete[] m_properties;
    m_properties = grown;
    m_maxelements = capacity;
}

void a2dVariablesArray::Reserve(int count)
{
    if (count > m_maxelements)
        Grow(std::max(2 * m_maxelements, count));
}

void a2dVariablesArray::AppendVariable(a2dNamedProperty* property)
{
    if (m_nelements == m_maxelements)
        Grow(std::max(2 * m_maxelements, m_nelements + 1));
    if (property)
        property->Own();
    m_properties[m_nelements++] = property;
}

int a2dVariablesArray::AppendVariableRefObject(a2dObject* object)
{
    AppendVariable(NewObjectVariable(object));
    return m_nelements - 1;
}

int a2dVariablesArray::AppendVariableString(const wxString& value)
{
    AppendVariable(NewStringVariable(value));
    return m_nelements - 1;
}

void a2dVariablesArray::AppendVariableDouble(double value)
{
    AppendVariable(NewDoubleVariable(value));
}

void a2dVariablesArray::AppendVariableInt(int32_t value)
{
    AppendVariable(NewIntVariable(value));
}

a2dNamedProperty* a2dVariablesArray::GetVariable(int index) const
{
    wxCHECK_MSG(index < m_nelements && index >= 0, nullptr, "index < m_nelements && index >= 0");
    return m_properties[index];
}

a2dNamedProperty* a2dVariablesArray::GetVariableClone(int index) const
{
    wxCHECK_MSG(index < m_nelements && index >= 0, nullptr, "index < m_nelements && index >= 0");
    a2dNamedProperty* property = m_properties[index];
    return property ? property->Clone(a2dObject::clone_flat, nullptr) : nullptr;
}

a2dObject* a2dVariablesArray::GetVariableRefObject(int index) const
{
    wxCHECK_MSG(index < m_nelements && index >= 0, nullptr, "index < m_nelements && index >= 0");
    a2dNamedProperty* property = m_properties[index];
    return property ? property->GetRefObject() : nullptr;
}

wxString a2dVariablesArray::GetVariableString(int index) const
{
    wxCHECK_MSG(index < m_nelements && index >= 0, wxString(), "index < m_nelements && index >= 0");
    a2dNamedProperty* property = m_properties[index];
    return property ? property->GetString() : wxString();
}

wxString a2dVariablesArray::GetVariableAsString(int index) const
{
    wxCHECK_MSG(index < m_nelements && index >= 0, wxString(), "index < m_nelements && index >= 0");
    a2dNamedProperty* property = m_properties[index];
    return property ? property->StringValueRepresentation() : wxString();
}
