// a2dStyleProperty: a named property holding a pair of styles, a stroke and a fill,
// both shared with their givers (copy on write).
#pragma once

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasPropertyIds.h"
#include "general/a2dNamedProperty.h"

class a2dStyleProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dStyleProperty);

public:
    // The null fill and the null stroke.
    a2dStyleProperty();
    explicit a2dStyleProperty(const a2dPropertyId* id);
    a2dStyleProperty(const a2dStyleProperty& other);
    ~a2dStyleProperty() override;

    // Shares the other's stroke and then its fill; the other must be a style property.
    void Assign(const a2dNamedProperty& other) override;

    const a2dFill& GetFill() const { return m_fill; }
    const a2dStroke& GetStroke() const { return m_stroke; }
    void SetFill(const a2dFill& fill);
    void SetFill(const wxColour& colour, a2dFillStyle style = a2dFILL_SOLID);
    void SetFill(const wxColour& colour, const wxColour& colour2, a2dFillStyle style);
    void SetStroke(const a2dStroke& stroke);
    // Width in world units.
    void SetStroke(const wxColour& colour, float width, a2dStrokeStyle style = a2dSTROKE_SOLID);
    // Width in pixels.
    void SetStroke(const wxColour& colour, int width, a2dStrokeStyle style = a2dSTROKE_SOLID);

    // True when neither style holds style data.
    bool IsEmpty() const;

    // The fixed text "fill stroke ": the styles have no text form of their own.
    wxString StringValueRepresentation() const override;
    // The id's name, " = " and the value text.
    wxString StringRepresentation() const override;

    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

    // The styles written as the content: their own "o" elements, or the older
    // "fill" / "stroke" elements; reading stops at the first other tag.
    void LoadStyles(a2dIOHandlerXmlSerIn& parser);

    a2dStroke m_stroke;
    a2dFill m_fill;
};
