#include "canvas/a2dDialogStyle.h"

#include "canvas/a2dArc.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dEllipticArc.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dSLine.h"

a2dDialogStyle::a2dDialogStyle(wxWindow* parent, bool withFill, double unitsScale)
    : wxDialog(parent, wxID_ANY, _("Stroke and Fill"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      m_withFill(withFill), m_unitsScale(unitsScale)
{
}

namespace
{
bool Takes(const a2dCanvasObject* object, a2dCanvasObjectFlagsMask mask)
{
    return object && !object->GetRelease() && !object->GetFixedStyle() && object->CheckMask(mask);
}

// Lines and open arcs have no area to fill.
bool DrawsNoArea(a2dCanvasObject* object)
{
    if (dynamic_cast<a2dPolylineL*>(object) || dynamic_cast<a2dSLine*>(object))
        return true;
    if (a2dArc* arc = dynamic_cast<a2dArc*>(object))
        return arc->GetChord();
    if (a2dEllipticArc* arc = dynamic_cast<a2dEllipticArc*>(object))
        return arc->GetChord();
    return false;
}
} // namespace

int CollectExtStroke(a2dExtStroke& stroke, const a2dCanvasObjectList& objects, a2dCanvasObjectFlagsMask mask,
                     a2dLayers* layers)
{
    int count = 0;
    for (const a2dCanvasObjectPtr& object : objects)
    {
        if (!Takes(object.Get(), mask))
            continue;
        object->SetBin2(true);
        a2dStroke own = object->GetStroke();
        if (layers && (!own.GetRefData() || own.GetStyle() == a2dSTROKE_LAYER))
            own = layers->GetStroke(object->GetLayer());
        if (count == 0)
            stroke.Set(own);
        else
            stroke.Mask(own);
        ++count;
    }
    return count;
}

int CollectExtFill(a2dExtFill& fill, const a2dCanvasObjectList& objects, a2dCanvasObjectFlagsMask mask,
                   a2dLayers* layers)
{
    int count = 0;
    for (const a2dCanvasObjectPtr& object : objects)
    {
        if (!Takes(object.Get(), mask) || DrawsNoArea(object.Get()))
            continue;
        object->SetBin2(true);
        a2dFill own = object->GetFill();
        if (layers && (!own.GetRefData() || own.GetStyle() == a2dFILL_LAYER))
            own = layers->GetFill(object->GetLayer());
        if (count == 0)
            fill.Set(own);
        else
            fill.Accumulate(own);
        ++count;
    }
    return count;
}
