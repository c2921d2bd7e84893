// a2dShadowStyleProperty: the fill and stroke of an object's shadow, and how far
// (depth) and in which direction (angle, in degrees) it falls from the object.
#pragma once

#include "canvas/a2dStyleProperty.h"

class a2dShadowStyleProperty : public a2dStyleProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dShadowStyleProperty);

public:
    // Null styles, depth 0, angle 30 degrees.
    a2dShadowStyleProperty();
    explicit a2dShadowStyleProperty(const a2dPropertyId* id, double depth = 0.0, double angle = 30.0);
    a2dShadowStyleProperty(const a2dShadowStyleProperty& other);

    double GetDepth() const { return m_depth; }
    void SetDepth(double depth) { m_depth = depth; }
    // Degrees.
    double GetAngle() const { return m_angle; }
    void SetAngle(double degrees) { m_angle = degrees; }
    // The offset of the shadow in world units: depth along the angle.
    double GetOffsetX() const;
    double GetOffsetY() const;

    // Assign (inherited) takes the styles only; depth and angle stay.

    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    a2dNamedProperty* DoClone(a2dObject::CloneOptions options, a2dRefMap* refs) const override;

    double m_depth = 0.0;
    double m_angle = 30.0;
};
