// Properties holding an affine matrix (saved as a "transform" attribute) and a point
// with an index and a flag (saved as a "point2d" attribute).
#pragma once

#include <wx/geometry.h>

#include <cstdint>

#include "artbase/a2dAffineMatrix.h"
#include "general/a2dValueProperties.h"

class a2dMatrixProperty : public a2dValuePropertyT<a2dMatrixProperty, a2dAffineMatrix>
{
    A2D_VALUE_PROPERTY_COMMON(a2dMatrixProperty, a2dAffineMatrix)
    // The identity, without an id.
    a2dMatrixProperty() : a2dValuePropertyT(a2dAffineMatrix()) {}
};

class a2dPoint2DProperty : public a2dNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dPoint2DProperty);

public:
    typedef wxPoint2DDouble ValueType;

    // (0, 0), index 0, flag false.
    a2dPoint2DProperty();
    a2dPoint2DProperty(const a2dPropertyId* id, const wxPoint2DDouble& point, int32_t index = 0,
                       bool flag = false);
    a2dPoint2DProperty(const a2dPoint2DProperty& other);

    void SetValue(double x, double y, int32_t index, bool flag);
    void SetValue(const wxPoint2DDouble& point, int32_t index, bool flag);
    const wxPoint2DDouble& GetValue() const { return m_value; }
    int32_t GetIndex() const { return m_index; }
    bool GetFlag() const { return m_flag; }

    void Assign(const a2dNamedProperty& other) override;
    wxString StringRepresentation() const override;
    wxString StringValueRepresentation() const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    // Reads the value text back; false (nothing changed) when text is no such text.
    bool ParseValueText(const wxString& text);
    // A point is never made from text: always none.
    static a2dPoint2DProperty* CreateFromText(const a2dPropertyId* id, const wxString& text);

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

private:
    wxPoint2DDouble m_value;
    int32_t m_index;
    bool m_flag;
};

typedef a2dPropertyIdTyped<a2dAffineMatrix, a2dMatrixProperty> a2dPropertyIdMatrix;
typedef a2dPropertyIdTyped<wxPoint2DDouble, a2dPoint2DProperty> a2dPropertyIdPoint2D;
