#include "general/a2dPropertyId.h"

#include <wx/intl.h>

a2dPropertyId::a2dPropertyId(const wxString& name, Flags flags)
    : m_name(name), m_flags(flags)
{
}

a2dPropertyId::~a2dPropertyId() = default;

a2dNamedProperty* a2dPropertyId::MakePropertyFromString(const wxString&) const
{
    return nullptr;
}

a2dNamedProperty* a2dPropertyId::CreatePropertyFromObject(const a2dObject*) const
{
    return nullptr;
}

void a2dPropertyId::SetNamedPropertyToObject(a2dObject*, const a2dNamedProperty*) const
{
}

void a2dPropertyId::RemovePropertyFromObject(a2dObject* object) const
{
    if (object)
        object->RemoveProperty(this, true);
}

bool a2dPropertyId::CheckSetTarget(a2dObject* object, const a2dNamedProperty* property) const
{
    wxCHECK_MSG(object && property, false, "null object or property");
    // A property without id: GetId reports it; nothing is set and nothing announced.
    if (!property->HasId())
        return property->GetId() != nullptr;
    if (property->GetId() != this)
    {
        const a2dPropertyId* other = property->GetId();
        wxLogWarning("a2dNamedProperty Id with name %s does not fit propertyId to set with name: %s",
                     other ? other->GetName() : wxString(), GetName());
        return false;
    }
    if (!object->HasPropertyId(this))
    {
        wxLogWarning("object with name %s does not have propertyId with name: %s", object->GetName(),
                     GetName());
        return false;
    }
    return true;
}

void a2dPropertyId::StoreInList(a2dObject* object, const a2dNamedProperty* property) const
{
    a2dNamedProperty* existing = CheckFlags(multiple) ? nullptr : object->FindProperty(this, 0);
    if (existing)
        existing->Assign(*property);
    else
        object->AddProperty(property->Clone(a2dObject::clone_flat));
    object->OnPropertyChanged(this);
}
