// Value properties: a property class per plain value type (flag, integers, double,
// float, text, list of texts, file name, date and time, colour, URI).
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/uri.h>

#include <cstdint>

#include "general/a2dNamedProperty.h"
#include "general/a2dPropertyId.h"

// The value member, accessors, Assign and DoClone that every value class shares.
// Each class writes its value as one attribute (a2dValuePropertiesXml.cpp).
template <class Derived, class T>
class a2dValuePropertyT : public a2dNamedProperty
{
public:
    typedef T ValueType;

    void SetValue(const T& value) { m_value = value; }
    const T& GetValue() const { return m_value; }

    void Assign(const a2dNamedProperty& other) override
    {
        const Derived* typed = a2dCheckedPropertyCast<Derived>(&other);
        if (typed && typed != this)
            m_value = typed->m_value;
    }

protected:
    explicit a2dValuePropertyT(const T& value)
        : m_value(value)
    {
    }
    a2dValuePropertyT(const a2dPropertyId* id, const T& value)
        : a2dNamedProperty(id), m_value(value)
    {
    }
    a2dValuePropertyT(const a2dValuePropertyT& other)
        : a2dNamedProperty(other), m_value(other.m_value)
    {
    }

    a2dNamedProperty* DoClone(a2dObject::CloneOptions, a2dRefMap*) const override
    {
        return new Derived(static_cast<const Derived&>(*this));
    }

    T m_value;
};

#define A2D_VALUE_PROPERTY_COMMON(cls, T)                                               \
    wxDECLARE_DYNAMIC_CLASS(cls);                                                       \
                                                                                        \
public:                                                                                 \
    cls(const a2dPropertyId* id, const T& value)                                        \
        : a2dValuePropertyT(id, value)                                                  \
    {                                                                                   \
    }                                                                                   \
    cls(const cls& other)                                                               \
        : a2dValuePropertyT(other)                                                      \
    {                                                                                   \
    }                                                                                   \
    wxString StringRepresentation() const override;                                     \
    wxString StringValueRepresentation() const override;                                \
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,  \
                a2dObjectList* towrite) override;                                       \
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override; \
    static cls* CreateFromText(const a2dPropertyId* id, const wxString& text);

class a2dBoolProperty : public a2dValuePropertyT<a2dBoolProperty, bool>
{
    A2D_VALUE_PROPERTY_COMMON(a2dBoolProperty, bool)
    a2dBoolProperty() : a2dValuePropertyT(true) {}
    a2dPropertyId* FindOrCreatePropertyId(a2dObject* parent, const wxString& name) const override;
    bool GetBool() const override { return m_value; }
};

class a2dInt16Property : public a2dValuePropertyT<a2dInt16Property, int16_t>
{
    A2D_VALUE_PROPERTY_COMMON(a2dInt16Property, int16_t)
    a2dInt16Property() : a2dValuePropertyT(0) {}
    int16_t GetInt16() const override { return m_value; }
};

class a2dUint16Property : public a2dValuePropertyT<a2dUint16Property, uint16_t>
{
    A2D_VALUE_PROPERTY_COMMON(a2dUint16Property, uint16_t)
    a2dUint16Property() : a2dValuePropertyT(0) {}
    uint16_t GetUint16() const override { return m_value; }
};

class a2dInt32Property : public a2dValuePropertyT<a2dInt32Property, int32_t>
{
    A2D_VALUE_PROPERTY_COMMON(a2dInt32Property, int32_t)
    a2dInt32Property() : a2dValuePropertyT(0) {}
    a2dPropertyId* FindOrCreatePropertyId(a2dObject* parent, const wxString& name) const override;
    int32_t GetInt32() const override { return m_value; }
};

class a2dUint32Property : public a2dValuePropertyT<a2dUint32Property, uint32_t>
{
    A2D_VALUE_PROPERTY_COMMON(a2dUint32Property, uint32_t)
    a2dUint32Property() : a2dValuePropertyT(0) {}
    uint32_t GetUint32() const override { return m_value; }
};

class a2dDoubleProperty : public a2dValuePropertyT<a2dDoubleProperty, double>
{
    A2D_VALUE_PROPERTY_COMMON(a2dDoubleProperty, double)
    a2dDoubleProperty() : a2dValuePropertyT(0.0) {}
    a2dPropertyId* FindOrCreatePropertyId(a2dObject* parent, const wxString& name) const override;
    double GetDouble() const override { return m_value; }
};

class a2dFloatProperty : public a2dValuePropertyT<a2dFloatProperty, float>
{
    A2D_VALUE_PROPERTY_COMMON(a2dFloatProperty, float)
    a2dFloatProperty() : a2dValuePropertyT(0.0f) {}
    float GetFloat() const override { return m_value; }
    double GetDouble() const override { return m_value; }
};

class a2dStringProperty : public a2dValuePropertyT<a2dStringProperty, wxString>
{
    A2D_VALUE_PROPERTY_COMMON(a2dStringProperty, wxString)
    a2dStringProperty() : a2dValuePropertyT(wxString()) {}
    a2dPropertyId* FindOrCreatePropertyId(a2dObject* parent, const wxString& name) const override;
    wxString GetString() const override { return m_value; }
};

class a2dArrayStringProperty : public a2dValuePropertyT<a2dArrayStringProperty, wxArrayString>
{
    A2D_VALUE_PROPERTY_COMMON(a2dArrayStringProperty, wxArrayString)
    a2dArrayStringProperty() : a2dValuePropertyT(wxArrayString()) {}
    // One text split at commas (empty pieces kept, one trailing empty piece dropped).
    a2dArrayStringProperty(const a2dPropertyId* id, const wxString& commaText);
    void Add(const wxString& text) { m_value.Add(text); }
    // Splits at "," as the XML form and the text constructor do.
    static wxArrayString SplitAtCommas(const wxString& text);
};

class a2dFileNameProperty : public a2dValuePropertyT<a2dFileNameProperty, wxFileName>
{
    A2D_VALUE_PROPERTY_COMMON(a2dFileNameProperty, wxFileName)
    a2dFileNameProperty() : a2dValuePropertyT(wxFileName(wxString())) {}
};

class a2dDateTimeProperty : public a2dValuePropertyT<a2dDateTimeProperty, wxDateTime>
{
    A2D_VALUE_PROPERTY_COMMON(a2dDateTimeProperty, wxDateTime)
    a2dDateTimeProperty() : a2dValuePropertyT(wxDateTime()) {}
    // "%Y-%m-%dT%H:%M:%S" in local time; empty for the invalid value.
    static wxString FormatCombined(const wxDateTime& value);
};

class a2dColourProperty : public a2dValuePropertyT<a2dColourProperty, wxColour>
{
    A2D_VALUE_PROPERTY_COMMON(a2dColourProperty, wxColour)
    a2dColourProperty() : a2dValuePropertyT(wxColour(wxString())) {}
};

class a2dUriProperty : public a2dValuePropertyT<a2dUriProperty, wxURI>
{
    wxDECLARE_DYNAMIC_CLASS(a2dUriProperty);

public:
    a2dUriProperty() : a2dValuePropertyT(wxURI()) {}
    a2dUriProperty(const a2dPropertyId* id, const wxURI& value) : a2dValuePropertyT(id, value) {}
    a2dUriProperty(const a2dUriProperty& other) : a2dValuePropertyT(other) {}
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    static a2dUriProperty* CreateFromText(const a2dPropertyId* id, const wxString& text);
};

typedef a2dPropertyIdTyped<bool, a2dBoolProperty> a2dPropertyIdBool;
typedef a2dPropertyIdTyped<int16_t, a2dInt16Property> a2dPropertyIdInt16;
typedef a2dPropertyIdTyped<uint16_t, a2dUint16Property> a2dPropertyIdUint16;
typedef a2dPropertyIdTyped<int32_t, a2dInt32Property> a2dPropertyIdInt32;
typedef a2dPropertyIdTyped<uint32_t, a2dUint32Property> a2dPropertyIdUint32;
typedef a2dPropertyIdTyped<double, a2dDoubleProperty> a2dPropertyIdDouble;
typedef a2dPropertyIdTyped<float, a2dFloatProperty> a2dPropertyIdFloat;
typedef a2dPropertyIdTyped<wxString, a2dStringProperty> a2dPropertyIdString;
typedef a2dPropertyIdTyped<wxArrayString, a2dArrayStringProperty> a2dPropertyIdArrayString;
typedef a2dPropertyIdTyped<wxFileName, a2dFileNameProperty> a2dPropertyIdFileName;
typedef a2dPropertyIdTyped<wxDateTime, a2dDateTimeProperty> a2dPropertyIdDateTime;
typedef a2dPropertyIdTyped<wxColour, a2dColourProperty> a2dPropertyIdColour;
typedef a2dPropertyIdTyped<wxURI, a2dUriProperty> a2dPropertyIdUri;

// Colour texts of the kit's files: "#RRGGBB[AA]", "rgb(r,g,b)", "RRGGBB",
// "r,g,b", "r g b", or a colour name.
wxColour ParseSvgColour(const wxString& text);
// Six hex digits (alpha 255) or eight (with alpha); anything else is opaque black.
wxColour ColourFromHexText(const wxString& text);
// Eight upper-case hex digits, red green blue alpha, no hash sign.
wxString ColourToHexText(const wxColour& colour);
