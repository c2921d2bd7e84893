// a2dCameleon, a2dCameleonInst and a2dCameleonEvent: a cameleon definition, its
// placed instance and the event that announces either in a drawing. Appearances,
// ports, the cameleon root and the XML form come later.
#pragma once

#include "canvas/a2dHasParameters.h"
#include "general/a2dComEvent.h"

class a2dDrawing;
class a2dCameleon;
class a2dCameleonEvent;

// A new cameleon or cameleon instance is in use in a drawing.
wxDECLARE_EVENT(a2dEVT_CAMELEON, a2dCameleonEvent);

class a2dCameleon : public a2dHasParameters
{
    wxDECLARE_DYNAMIC_CLASS(a2dCameleon);
    // Class-wide ids of cameleons; none at start.
    A2D_DECLARE_PROPERTY_IDS()

public:
    a2dCameleon(const wxString& name = wxEmptyString, double x = 0.0, double y = 0.0,
                a2dDrawing* drawing = nullptr);
    a2dCameleon(const a2dCameleon& other, CloneOptions options, a2dRefMap* refs);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};

class a2dCameleonInst : public a2dHasParameters
{
    wxDECLARE_DYNAMIC_CLASS(a2dCameleonInst);

public:
    a2dCameleonInst(double x = 0.0, double y = 0.0, a2dCameleon* cameleon = nullptr);
    a2dCameleonInst(const a2dCameleonInst& other, CloneOptions options, a2dRefMap* refs);

    // The cameleon shown by the instance, or null.
    a2dCameleon* GetCameleon() const { return m_cameleon.Get(); }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dCameleon> m_cameleon;
};

// Its event object is the drawing; the cameleon is held for the event's life.
class a2dCameleonEvent : public a2dEvent
{
public:
    explicit a2dCameleonEvent(a2dDrawing* drawing = nullptr, a2dCameleon* cameleon = nullptr);
    a2dCameleonEvent(const a2dCameleonEvent& other) = default;

    wxEvent* Clone() const override { return new a2dCameleonEvent(*this); }

    a2dCameleon* GetCameleon() const { return m_cameleon.Get(); }

private:
    a2dSmrtPtr<a2dCameleon> m_cameleon;
};
