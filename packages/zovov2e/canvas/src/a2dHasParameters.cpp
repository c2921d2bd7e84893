#include "canvas/a2dHasParameters.h"

#include <wx/log.h>

#include "general/a2dValueProperties.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dHasParameters, a2dCanvasObject);

a2dHasParameters::a2dHasParameters(double x, double y)
    : a2dCanvasObject(x, y)
{
}

a2dHasParameters::a2dHasParameters(const a2dHasParameters& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs)
{
}

a2dHasParameters::~a2dHasParameters()
{
    for (auto& entry : m_parameters)
        entry.second = nullptr;
    m_parameters.clear();
}

a2dObject* a2dHasParameters::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dHasParameters(*this, options, refs);
}

template <class T, class P>
void a2dHasParameters::AddParameter(const wxString& name, const T& value, const T& defaultValue,
                                    const char* function)
{
    a2dSmrtPtr<a2dPropertyId> id(FindParameterId(name));
    if (!id)
        id = new a2dPropertyIdTyped<T, P>(name, a2dPropertyId::runtime, defaultValue);
    const a2dPropertyIdTyped<T, P>* typed = dynamic_cast<const a2dPropertyIdTyped<T, P>*>(id.Get());
    if (!typed)
    {
        wxLogger(wxLOG_Warning, __FILE__, __LINE__, function, wxLOG_COMPONENT)
            .Log("%s", "property with this name already exists, but with different type, skipped");
        return;
    }
    SetParameter(id.Get(), new P(typed, value));
}

void a2dHasParameters::AddStringParameter(const wxString& name, const wxString& value)
{
    AddParameter<wxString, a2dStringProperty>(name, value, wxString(), "AddStringParameter");
}

void a2dHasParameters::AddIntegerParameter(const wxString& name, int value)
{
    AddParameter<int32_t, a2dInt32Property>(name, value, 0, "AddIntegerParameter");
}

void a2dHasParameters::AddBoolParameter(const wxString& name, bool value)
{
    AddParameter<bool, a2dBoolProperty>(name, value, false, "AddBoolParameter");
}

void a2dHasParameters::AddDoubleParameter(const wxString& name, double value)
{
    AddParameter<double, a2dDoubleProperty>(name, value, 0.0, "AddDoubleParameter");
}

a2dPropertyId* a2dHasParameters::FindParameterId(const wxString& name) const
{
    for (const auto& entry : m_parameters)
        if (entry.first && entry.first->GetName() == name)
            return entry.first.Get();
    return nullptr;
}

a2dNamedProperty* a2dHasParameters::GetParameter(const wxString& name) const
{
    return GetParameter(FindParameterId(name));
}

a2dNamedProperty* a2dHasParameters::GetParameter(const a2dPropertyId* id) const
{
    if (!id)
        return nullptr;
    for (const auto& entry : m_parameters)
        if (entry.first.Get() == id)
            return entry.second.Get();
    return nullptr;
}

void a2dHasParameters::SetParameter(a2dPropertyId* id, a2dNamedProperty* property)
{
    wxCHECK_RET(id, "parameter id not set");
    // Held before the old value goes, in case it is the same one.
    a2dSmrtPtr<a2dNamedProperty> held(property);
    for (auto& entry : m_parameters)
        if (entry.first.Get() == id)
        {
            entry.second = held;
            return;
        }
    m_parameters.emplace_back(a2dSmrtPtr<a2dPropertyId>(id), held);
}
