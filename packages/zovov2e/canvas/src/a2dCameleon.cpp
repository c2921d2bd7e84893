#include "canvas/a2dCameleon.h"

#include "canvas/a2dDrawing.h"

wxDEFINE_EVENT(a2dEVT_CAMELEON, a2dCameleonEvent);

wxIMPLEMENT_DYNAMIC_CLASS(a2dCameleon, a2dHasParameters);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCameleonInst, a2dHasParameters);
A2D_IMPLEMENT_PROPERTY_IDS(a2dCameleon, a2dHasParameters)

a2dCameleon::a2dCameleon(const wxString& name, double x, double y, a2dDrawing*)
    : a2dHasParameters(x, y)
{
    if (!name.empty())
        SetName(name);
}

a2dCameleon::a2dCameleon(const a2dCameleon& other, CloneOptions options, a2dRefMap* refs)
    : a2dHasParameters(other, options, refs)
{
}

a2dObject* a2dCameleon::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dCameleon(*this, options, refs);
}

a2dCameleonInst::a2dCameleonInst(double x, double y, a2dCameleon* cameleon)
    : a2dHasParameters(x, y), m_cameleon(cameleon)
{
}

a2dCameleonInst::a2dCameleonInst(const a2dCameleonInst& other, CloneOptions options, a2dRefMap* refs)
    : a2dHasParameters(other, options, refs), m_cameleon(other.m_cameleon)
{
}

a2dObject* a2dCameleonInst::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dCameleonInst(*this, options, refs);
}

a2dCameleonEvent::a2dCameleonEvent(a2dDrawing* drawing, a2dCameleon* cameleon)
    : a2dEvent(0, a2dEVT_CAMELEON), m_cameleon(cameleon)
{
    SetEventObject(drawing);
}
