#include "DialogStyle.h"

#include "Mavo.h"
#include "canvas/a2dArc.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dEllipticArc.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dWirePolylineL.h"

#include <wx/intl.h>
#include <wx/sizer.h>

DialogStyle::DialogStyle(wxWindow* parent, bool global, bool fillEditable, bool)
    : wxDialog(parent, wxID_ANY, global ? _("Globale Linie und Füllung") : _("Linie und Füllung"), wxDefaultPosition,
               wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxS("dialog")),
      m_fillEditable(fillEditable)
{
    wxBoxSizer* main = new wxBoxSizer(wxVERTICAL);
    main->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(5));
    SetSizerAndFit(main);
    Centre(wxBOTH);
}

namespace
{

// Whether an object's own style counts at all.
bool Collectable(const a2dCanvasObject* object, a2dCanvasObjectFlagsMask mask)
{
    return object && !object->GetRelease() && !object->GetFixedStyle() && object->CheckMask(mask) &&
           !dynamic_cast<const Mavo*>(object);
}

bool IsSignalWire(const a2dCanvasObject* object)
{
    const a2dWirePolylineL* wire = dynamic_cast<const a2dWirePolylineL*>(object);
    const a2dPinClass* signal = a2dPinClass::FindPinClass(wxS("QzWirePin"));
    return wire && signal && wire->GetWireEndClass() == signal;
}

bool DrawsNoFill(const a2dCanvasObject* object)
{
    if (dynamic_cast<const a2dPolylineL*>(object) || dynamic_cast<const a2dSLine*>(object))
        return true;
    if (const a2dArc* arc = dynamic_cast<const a2dArc*>(object))
        return arc->GetChord();
    if (const a2dEllipticArc* arc = dynamic_cast<const a2dEllipticArc*>(object))
        return arc->GetChord();
    return false;
}

} // namespace

int CollectExtStroke(a2dExtStroke& stroke, const a2dCanvasObjectList& objects, a2dCanvasObjectFlagsMask mask,
                     a2dLayers* layers)
{
    int taken = 0;
    for (const auto& held : objects)
    {
        a2dCanvasObject* object = held.Get();
        if (!Collectable(object, mask) || IsSignalWire(object))
            continue;
        object->SetBin2(true);
        a2dStroke own = object->GetStroke();
        if (own.GetType() == a2dSTROKE_NULL && layers)
            own = layers->GetStroke(object->GetLayer());
        if (taken++ == 0)
            stroke.Set(own);
        else
            stroke.Mask(own);
    }
    return taken;
}

int CollectExtFill(a2dExtFill& fill, const a2dCanvasObjectList& objects, a2dCanvasObjectFlagsMask mask,
                   a2dLayers* layers)
{
    int taken = 0;
    for (const auto& held : objects)
    {
        a2dCanvasObject* object = held.Get();
        if (!Collectable(object, mask) || DrawsNoFill(object))
            continue;
        object->SetBin2(true);
        a2dFill own = object->GetFill();
        if (own.GetType() == a2dFILL_NULL && layers)
            own = layers->GetFill(object->GetLayer());
        if (taken++ == 0)
            fill.Set(own);
        else
            fill.Accumulate(own);
    }
    return taken;
}
