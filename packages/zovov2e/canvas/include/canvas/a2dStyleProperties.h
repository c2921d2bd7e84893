// Named properties carrying a fill, a stroke or a font. The style is shared with the
// giver (copy on write), so later changes to either side stay apart.
// The fill and stroke properties write their style as its own "o" element inside
// theirs (a2dStylePropertiesXml.cpp); the font property writes no font.
#pragma once

#include "artbase/a2dFill.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasPropertyIds.h"
#include "general/a2dNamedProperty.h"

// The common body of the three classes; Style is the held style class.
template <class Derived, class Style>
class a2dStylePropertyT : public a2dNamedProperty
{
public:
    typedef Style ValueType;

    void SetValue(const Style& value) { m_value = value; }
    const Style& GetValue() const { return m_value; }

    // Only a property of the same class is taken.
    void Assign(const a2dNamedProperty& other) override
    {
        if (other.GetClassInfo() != GetClassInfo())
        {
            wxFAIL_MSG("wxStaticCast() used incorrectly");
            return;
        }
        m_value = static_cast<const Derived&>(other).m_value;
    }
    // These styles have no text form.
    wxString StringRepresentation() const override { return "VOID"; }
    wxString StringValueRepresentation() const override { return "VOID"; }

    // A copy of the same id sharing the style; the options make no difference.
    Derived* CopyProperty(a2dObject::CloneOptions = a2dObject::clone_flat) const
    {
        return new Derived(static_cast<const Derived&>(*this));
    }
    static Derived* CreateFromText(const a2dPropertyId*, const wxString&) { return nullptr; }

protected:
    a2dStylePropertyT() = default;
    a2dStylePropertyT(const a2dPropertyId* id, const Style& value)
        : a2dNamedProperty(id), m_value(value)
    {
    }
    a2dStylePropertyT(const a2dStylePropertyT& other)
        : a2dNamedProperty(other), m_value(other.m_value)
    {
    }

    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap*) const override
    {
        return CopyProperty(options);
    }

    Style m_value;
};

class a2dFillProperty : public a2dStylePropertyT<a2dFillProperty, a2dFill>
{
    wxDECLARE_DYNAMIC_CLASS(a2dFillProperty);

public:
    // Holds the null fill.
    a2dFillProperty() = default;
    a2dFillProperty(const a2dPropertyId* id, const a2dFill& fill) : a2dStylePropertyT(id, fill) {}
    a2dFillProperty(const a2dFillProperty& other) = default;

    // A null fill is not written.
    bool NeedsSave() const override;

    // Content: the fill's element. Read also: the "fill" element of older files.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
};

class a2dStrokeProperty : public a2dStylePropertyT<a2dStrokeProperty, a2dStroke>
{
    wxDECLARE_DYNAMIC_CLASS(a2dStrokeProperty);

public:
    // Holds the null stroke.
    a2dStrokeProperty() = default;
    a2dStrokeProperty(const a2dPropertyId* id, const a2dStroke& stroke) : a2dStylePropertyT(id, stroke) {}
    a2dStrokeProperty(const a2dStrokeProperty& other) = default;

    // A null stroke is not written.
    bool NeedsSave() const override;

    // Content: the stroke's element. Read also: the "stroke" element of older files.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
};

class a2dFontProperty : public a2dStylePropertyT<a2dFontProperty, a2dFont>
{
    wxDECLARE_DYNAMIC_CLASS(a2dFontProperty);

public:
    // Holds the null font.
    a2dFontProperty() = default;
    a2dFontProperty(const a2dPropertyId* id, const a2dFont& font) : a2dStylePropertyT(id, font) {}
    a2dFontProperty(const a2dFontProperty& other) = default;
};
