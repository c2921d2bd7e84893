// Properties that hold objects, windows, menus or raw pointers rather than plain
// values. None of them can be made from a text.
#pragma once

#include <wx/gdicmn.h>
#include <wx/weakref.h>

#include "general/a2dNamedProperty.h"
#include "general/a2dPropertyId.h"

class wxMenu;
class wxWindow;

// Holds a counted reference to an a2dObject (may be empty).
class a2dProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dProperty);

public:
    typedef a2dSmrtPtr<a2dObject> ValueType;

    a2dProperty();
    a2dProperty(const a2dPropertyId* id, a2dObject* object);
    a2dProperty(const a2dProperty& other, a2dObject::CloneOptions options = a2dObject::clone_flat);
    ~a2dProperty() override;

    void Assign(const a2dNamedProperty& other) override;
    void SetObject(a2dObject* object) { m_object = object; }
    void SetValue(a2dObject* object) { m_object = object; }
    const a2dSmrtPtr<a2dObject>& GetValue() const { return m_object; }
    a2dObject* GetRefObject() const override { return m_object.Get(); }
    a2dObject* GetRefObjectOrNull() const override { return m_object.Get(); }
    wxString StringRepresentation() const override;
    wxString StringValueRepresentation() const override;
    // The held object as a child "o" element; reading binds a "refid" to the object
    // referred to (a2dObjectPropertiesXml.cpp).
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    void HandOverPendingReferences(a2dRefMap& refs, a2dNamedProperty* keeper) override;

    static a2dProperty* CreateFromText(const a2dPropertyId*, const wxString&) { return nullptr; }

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dObject> m_object;
};

// Holds a non-owning pointer to an a2dObject that reads null once the object dies.
class a2dAutoZeroProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dAutoZeroProperty);

public:
    typedef a2dAutoZeroPtr<a2dObject> ValueType;

    a2dAutoZeroProperty();
    a2dAutoZeroProperty(const a2dPropertyId* id, a2dObject* object);
    a2dAutoZeroProperty(const a2dAutoZeroProperty& other,
                        a2dObject::CloneOptions options = a2dObject::clone_flat);
    ~a2dAutoZeroProperty() override;

    void Assign(const a2dNamedProperty& other) override;
    void SetObject(a2dObject* object) { m_object = object; }
    void SetValue(a2dObject* object) { m_object = object; }
    const a2dAutoZeroPtr<a2dObject>& GetValue() const { return m_object; }
    a2dObject* GetRefObject() const override { return m_object.Get(); }
    a2dObject* GetRefObjectOrNull() const override { return m_object.Get(); }
    wxString StringRepresentation() const override;
    wxString StringValueRepresentation() const override;
    // As a2dProperty, without owning what was read.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    void HandOverPendingReferences(a2dRefMap& refs, a2dNamedProperty* keeper) override;

    static a2dAutoZeroProperty* CreateFromText(const a2dPropertyId*, const wxString&) { return nullptr; }

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

    a2dAutoZeroPtr<a2dObject> m_object;
};

// Holds a wxObject by value; copies share its reference-counted data.
class a2dObjectProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dObjectProperty);

public:
    typedef wxObject ValueType;

    a2dObjectProperty();
    a2dObjectProperty(const a2dPropertyId* id, const wxObject& value);
    a2dObjectProperty(const a2dObjectProperty& other);

    void Assign(const a2dNamedProperty& other) override;
    void SetValue(const wxObject& value) { m_object = value; }
    const wxObject& GetValue() const { return m_object; }

    static a2dObjectProperty* CreateFromText(const a2dPropertyId*, const wxString&) { return nullptr; }

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

    wxObject m_object;
};

// Holds an untyped pointer, never owned.
class a2dVoidPtrProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dVoidPtrProperty);

public:
    typedef void* ValueType;

    a2dVoidPtrProperty();
    a2dVoidPtrProperty(const a2dPropertyId* id, void* value);
    a2dVoidPtrProperty(const a2dVoidPtrProperty& other);

    void Assign(const a2dNamedProperty& other) override;
    void SetValue(void* value) { m_value = value; }
    void* GetValue() const { return m_value; }
    void* GetVoidPtr() const override { return m_value; }
    wxString StringRepresentation() const override;
    wxString StringValueRepresentation() const override;
    // Saved as "VOID"; a pointer never travels, so it loads as null.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    static a2dVoidPtrProperty* CreateFromText(const a2dPropertyId*, const wxString&) { return nullptr; }

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

    void* m_value = nullptr;
};

// Holds a menu pointer, never owned or deleted.
class a2dMenuProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dMenuProperty);

public:
    typedef wxMenu* ValueType;

    a2dMenuProperty();
    a2dMenuProperty(const a2dPropertyId* id, wxMenu* menu);
    a2dMenuProperty(const a2dMenuProperty& other);

    void Assign(const a2dNamedProperty& other) override;
    void SetValue(wxMenu* menu) { m_menu = menu; }
    wxMenu* GetValue() const { return m_menu; }

    static a2dMenuProperty* CreateFromText(const a2dPropertyId*, const wxString&) { return nullptr; }

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

    wxMenu* m_menu = nullptr;
};

// Holds a window; destroying the property asks a still living window to close.
// The window is held weakly, so a window destroyed elsewhere is never touched.
class a2dWindowProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dWindowProperty);

public:
    typedef wxWindow* ValueType;

    a2dWindowProperty();
    a2dWindowProperty(const a2dPropertyId* id, wxWindow* window);
    a2dWindowProperty(const a2dWindowProperty& other);
    ~a2dWindowProperty() override;

    void Assign(const a2dNamedProperty& other) override;
    void SetValue(wxWindow* window);
    wxWindow* GetValue() const;

    static a2dWindowProperty* CreateFromText(const a2dPropertyId*, const wxString&) { return nullptr; }

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;
    // Asks the window to close when it is alive and not already on its way out.
    void CloseWindow();

    wxWeakRef<wxWindow> m_window;
};

// A window property for a tip window, with its text, a flag and bounds.
class a2dTipWindowProperty : public a2dWindowProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dTipWindowProperty);

public:
    a2dTipWindowProperty();
    a2dTipWindowProperty(const a2dPropertyId* id, wxWindow* window, const wxString& tip, bool flag);
    a2dTipWindowProperty(const a2dPropertyId* id, wxWindow* window, const wxString& tip,
                         const wxRect& rect);
    a2dTipWindowProperty(const a2dTipWindowProperty& other);
    ~a2dTipWindowProperty() override;

    void Assign(const a2dNamedProperty& other) override;
    void SetString(const wxString& tip) { m_tipstring = tip; }
    const wxString& GetTipString() const { return m_tipstring; }
    bool GetFlag() const { return m_flag; }
    const wxRect& GetRect() const { return m_rect; }

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

    wxString m_tipstring;
    bool m_flag = false;
    wxRect m_rect;
};

typedef a2dPropertyIdTyped<a2dSmrtPtr<a2dObject>, a2dProperty> a2dPropertyIdRefObject;
typedef a2dPropertyIdTyped<a2dAutoZeroPtr<a2dObject>, a2dAutoZeroProperty> a2dPropertyIdRefObjectAutoZero;
typedef a2dPropertyIdTyped<wxObject, a2dObjectProperty> a2dPropertyIdObject;
typedef a2dPropertyIdTyped<void*, a2dVoidPtrProperty> a2dPropertyIdVoidPtr;
typedef a2dPropertyIdTyped<wxMenu*, a2dMenuProperty> a2dPropertyIdMenu;
typedef a2dPropertyIdTyped<wxWindow*, a2dWindowProperty> a2dPropertyIdWindow;
