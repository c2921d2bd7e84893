#include "general/a2dObjectProperties.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/tipwin.h>
#include <wx/window.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dAutoZeroProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dObjectProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dVoidPtrProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dMenuProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dWindowProperty, a2dNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(a2dTipWindowProperty, a2dWindowProperty);

namespace
{
// With clone option 2 and an id that asks for it, the held object is cloned
// instead of shared.
a2dObject* HeldForCopy(a2dObject* held, const a2dPropertyId* id, a2dObject::CloneOptions options)
{
    if (held && (options & a2dObject::clone_properties) && id && id->CheckFlags(a2dPropertyId::deepClone))
        return held->Clone(options, nullptr);
    return held;
}
} // namespace

// ----------------------------------------------------------------------------
// a2dProperty
// ----------------------------------------------------------------------------

a2dProperty::a2dProperty() = default;

a2dProperty::a2dProperty(const a2dPropertyId* id, a2dObject* object)
    : a2dNamedProperty(id), m_object(object)
{
}

a2dProperty::a2dProperty(const a2dProperty& other, a2dObject::CloneOptions options)
    : a2dNamedProperty(other), m_object(HeldForCopy(other.m_object.Get(), other.m_id, options))
{
}

a2dProperty::~a2dProperty() = default;

void a2dProperty::Assign(const a2dNamedProperty& other)
{
    if (const a2dProperty* typed = a2dCheckedPropertyCast<a2dProperty>(&other))
        m_object = typed->m_object;
}

wxString a2dProperty::StringRepresentation() const
{
    return GetName() + StringValueRepresentation();
}

wxString a2dProperty::StringValueRepresentation() const
{
    return m_object ? "RefObject" : "NULL";
}

a2dNamedProperty* a2dProperty::DoClone(a2dObject::CloneOptions options, a2dRefMap*) const
{
    return new a2dProperty(*this, options);
}

// ----------------------------------------------------------------------------
// a2dAutoZeroProperty
// ----------------------------------------------------------------------------

a2dAutoZeroProperty::a2dAutoZeroProperty() = default;

a2dAutoZeroProperty::a2dAutoZeroProperty(const a2dPropertyId* id, a2dObject* object)
    : a2dNamedProperty(id), m_object(object)
{
}

a2dAutoZeroProperty::a2dAutoZeroProperty(const a2dAutoZeroProperty& other, a2dObject::CloneOptions options)
    : a2dNamedProperty(other), m_object(HeldForCopy(other.m_object.Get(), other.m_id, options))
{
}

a2dAutoZeroProperty::~a2dAutoZeroProperty() = default;

void a2dAutoZeroProperty::Assign(const a2dNamedProperty& other)
{
    if (const a2dAutoZeroProperty* typed = a2dCheckedPropertyCast<a2dAutoZeroProperty>(&other))
        m_object = typed->m_object.Get();
}

wxString a2dAutoZeroProperty::StringRepresentation() const
{
    return GetName() + StringValueRepresentation();
}

wxString a2dAutoZeroProperty::StringValueRepresentation() const
{
    return m_object.Get() ? "RefObject" : "NULL";
}

a2dNamedProperty* a2dAutoZeroProperty::DoClone(a2dObject::CloneOptions options, a2dRefMap*) const
{
    return new a2dAutoZeroProperty(*this, options);
}

// ----------------------------------------------------------------------------
// a2dObjectProperty
// ----------------------------------------------------------------------------

a2dObjectProperty::a2dObjectProperty() = default;

a2dObjectProperty::a2dObjectProperty(const a2dPropertyId* id, const wxObject& value)
    : a2dNamedProperty(id), m_object(value)
{
}

a2dObjectProperty::a2dObjectProperty(const a2dObjectProperty& other)
    : a2dNamedProperty(other), m_object(other.m_object)
{
}

void a2dObjectProperty::Assign(const a2dNamedProperty& other)
{
    if (const a2dObjectProperty* typed = a2dCheckedPropertyCast<a2dObjectProperty>(&other))
        m_object = typed->m_object;
}

a2dNamedProperty* a2dObjectProperty::DoClone(a2dObject::CloneOptions, a2dRefMap*) const
{
    return new a2dObjectProperty(*this);
}

// ----------------------------------------------------------------------------
// a2dVoidPtrProperty
// ----------------------------------------------------------------------------

a2dVoidPtrProperty::a2dVoidPtrProperty() = default;

a2dVoidPtrProperty::a2dVoidPtrProperty(const a2dPropertyId* id, void* value)
    : a2dNamedProperty(id), m_value(value)
{
}

a2dVoidPtrProperty::a2dVoidPtrProperty(const a2dVoidPtrProperty& other)
    : a2dNamedProperty(other), m_value(other.m_value)
{
}

void a2dVoidPtrProperty::Assign(const a2dNamedProperty& other)
{
    if (const a2dVoidPtrProperty* typed = a2dCheckedPropertyCast<a2dVoidPtrProperty>(&other))
        m_value = typed->m_value;
}

wxString a2dVoidPtrProperty::StringRepresentation() const
{
    return GetName() + StringValueRepresentation();
}

wxString a2dVoidPtrProperty::StringValueRepresentation() const
{
    return m_value ? "VOID" : "NULL";
}

a2dNamedProperty* a2dVoidPtrProperty::DoClone(a2dObject::CloneOptions, a2dRefMap*) const
{
    return new a2dVoidPtrProperty(*this);
}

// ----------------------------------------------------------------------------
// a2dMenuProperty
// ----------------------------------------------------------------------------

a2dMenuProperty::a2dMenuProperty() = default;

a2dMenuProperty::a2dMenuProperty(const a2dPropertyId* id, wxMenu* menu)
    : a2dNamedProperty(id), m_menu(menu)
{
}

a2dMenuProperty::a2dMenuProperty(const a2dMenuProperty& other)
    : a2dNamedProperty(other), m_menu(other.m_menu)
{
}

void a2dMenuProperty::Assign(const a2dNamedProperty& other)
{
    if (const a2dMenuProperty* typed = a2dCheckedPropertyCast<a2dMenuProperty>(&other))
        m_menu = typed->m_menu;
}

a2dNamedProperty* a2dMenuProperty::DoClone(a2dObject::CloneOptions, a2dRefMap*) const
{
    return new a2dMenuProperty(*this);
}

// ----------------------------------------------------------------------------
// a2dWindowProperty
// ----------------------------------------------------------------------------

a2dWindowProperty::a2dWindowProperty() = default;

a2dWindowProperty::a2dWindowProperty(const a2dPropertyId* id, wxWindow* window)
    : a2dNamedProperty(id), m_window(window)
{
}

a2dWindowProperty::a2dWindowProperty(const a2dWindowProperty& other)
    : a2dNamedProperty(other), m_window(other.m_window.get())
{
}

a2dWindowProperty::~a2dWindowProperty()
{
    CloseWindow();
}

void a2dWindowProperty::CloseWindow()
{
    wxWindow* window = m_window.get();
    m_window.Release();
    if (!window || window->IsBeingDeleted())
        return;
    if (wxTheApp && wxTheApp->IsScheduledForDestruction(window))
        return;
    window->Close();
}

void a2dWindowProperty::Assign(const a2dNamedProperty& other)
{
    if (const a2dWindowProperty* typed = a2dCheckedPropertyCast<a2dWindowProperty>(&other))
        m_window = typed->m_window.get();
}

void a2dWindowProperty::SetValue(wxWindow* window)
{
    m_window = window;
}

wxWindow* a2dWindowProperty::GetValue() const
{
    return m_window.get();
}

a2dNamedProperty* a2dWindowProperty::DoClone(a2dObject::CloneOptions, a2dRefMap*) const
{
    return new a2dWindowProperty(*this);
}

// ----------------------------------------------------------------------------
// a2dTipWindowProperty
// ----------------------------------------------------------------------------

a2dTipWindowProperty::a2dTipWindowProperty()
    : m_rect(-20, -20, 40, 40)
{
}

a2dTipWindowProperty::a2dTipWindowProperty(const a2dPropertyId* id, wxWindow* window,
                                           const wxString& tip, bool flag)
    : a2dWindowProperty(id, window), m_tipstring(tip), m_flag(flag), m_rect(0, 0, 0, 0)
{
}

a2dTipWindowProperty::a2dTipWindowProperty(const a2dPropertyId* id, wxWindow* window,
                                           const wxString& tip, const wxRect& rect)
    : a2dWindowProperty(id, window), m_tipstring(tip), m_flag(false), m_rect(rect)
{
}

a2dTipWindowProperty::a2dTipWindowProperty(const a2dTipWindowProperty& other)
    : a2dWindowProperty(other), m_tipstring(other.m_tipstring), m_flag(other.m_flag),
      m_rect(other.m_rect)
{
}

a2dTipWindowProperty::~a2dTipWindowProperty()
{
    // The tip window would otherwise clear a pointer of ours when it closes.
    if (wxTipWindow* tip = wxDynamicCast(m_window.get(), wxTipWindow))
        tip->SetTipWindowPtr(nullptr);
    CloseWindow();
}

void a2dTipWindowProperty::Assign(const a2dNamedProperty& other)
{
    if (const a2dTipWindowProperty* typed = a2dCheckedPropertyCast<a2dTipWindowProperty>(&other))
    {
        m_window = typed->m_window.get();
        m_tipstring = typed->m_tipstring;
        m_flag = typed->m_flag;
        m_rect = typed->m_rect;
    }
}

a2dNamedProperty* a2dTipWindowProperty::DoClone(a2dObject::CloneOptions, a2dRefMap*) const
{
    return new a2dTipWindowProperty(*this);
}
