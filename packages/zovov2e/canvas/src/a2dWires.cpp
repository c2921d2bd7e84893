#include "canvas/a2dWires.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dSLine.h"

#include <cmath>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(a2dWires, a2dCanvasObject);

a2dWires::a2dWires()
{
    CreateChildObjectList();
    SetDraggable(false);
}

a2dWires::a2dWires(a2dCanvasObject* object, const wxString& pinname)
    : a2dWires()
{
    wxCHECK_RET(object, "object");
    bool found = false;
    if (object->HasChildren())
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
        {
            a2dPin* pin = dynamic_cast<a2dPin*>(child.Get());
            if (pin && pin->GetName() == pinname)
            {
                AddPartner(pin, "pin1");
                found = true;
            }
        }
    wxASSERT_MSG(found, "no such pin to connect to");
}

a2dWires::a2dWires(a2dCanvasObject* object, a2dPin* pin)
{
    CreateChildObjectList();
    wxCHECK_RET(object && pin, "object and pin");
    wxCHECK_RET(pin->GetParent() == object, "this pin has not connect object as parent");
    wxCHECK_RET(object->FindChild(pin), "this pin is not in to connect object");
    m_flags.m_hasPins = true;
    AddPartner(pin, "pin1");
}

a2dObject* a2dWires::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dWires();
}

std::vector<a2dPin*> a2dWires::Pins() const
{
    std::vector<a2dPin*> pins;
    if (HasChildren())
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
            if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
                if (!pin->GetRelease())
                    pins.push_back(pin);
    return pins;
}

wxString a2dWires::NewPinName() const
{
    return wxString::Format("pin%d", static_cast<int>(Pins().size()) + 1);
}

void a2dWires::AddPartner(a2dPin* other, const wxString& name)
{
    a2dPin* own = new a2dPin(this, name, a2dPinClass::Standard, other->GetAbsX(), other->GetAbsY(),
                             180.0 - other->GetAbsAngle());
    Append(own);
    other->ConnectTo(own);
}

bool a2dWires::ConnectWith(a2dCanvasObject*, a2dCanvasObject* toConnect, const wxString& pinname,
                           double margin, bool)
{
    wxCHECK_MSG(toConnect, false, "object");
    bool connected = false;
    const std::vector<a2dCanvasObjectPtr> others =
        toConnect->HasChildren()
            ? std::vector<a2dCanvasObjectPtr>(toConnect->GetChildObjectList()->begin(),
                                              toConnect->GetChildObjectList()->end())
            : std::vector<a2dCanvasObjectPtr>();
    for (a2dPin* own : Pins())
        for (const a2dCanvasObjectPtr& child : others)
        {
            a2dPin* pin = dynamic_cast<a2dPin*>(child.Get());
            if (!pin || (!pinname.empty() && pin->GetName() != pinname))
                continue;
            if (std::fabs(pin->GetAbsX() - own->GetAbsX()) < margin &&
                std::fabs(pin->GetAbsY() - own->GetAbsY()) < margin)
            {
                // Joined directly: ConnectPins insists on the same position, whereas
                // here anything within the margin belongs together.
                if (!own->IsConnectedTo(pin))
                    own->ConnectTo(pin);
                connected = true;
            }
        }
    if (!connected)
    {
        const wxString name = NewPinName();
        for (const a2dCanvasObjectPtr& child : others)
        {
            a2dPin* pin = dynamic_cast<a2dPin*>(child.Get());
            if (pin && pin->GetName() == pinname)
            {
                AddPartner(pin, name);
                connected = true;
            }
        }
    }
    SetPending(true);
    return connected;
}

bool a2dWires::ConnectWith(a2dCanvasObject*, a2dPin* pin, double margin, bool)
{
    wxCHECK_MSG(pin, false, "pin");
    if (pin->GetParent() == this)
        return false;
    bool found = false;
    for (a2dPin* own : Pins())
    {
        if (std::fabs(pin->GetAbsX() - own->GetAbsX()) < margin && std::fabs(pin->GetAbsY() - own->GetAbsY()) < margin)
        {
            if (!own->IsConnectedTo(pin))
                own->ConnectTo(pin);
            found = true;
        }
    }
    if (!found)
        AddPartner(pin, NewPinName());
    SetPending(true);
    return true;
}

void a2dWires::CreateLines()
{
    const std::vector<a2dPin*> pins = Pins();
    for (a2dPin* a : pins)
        for (a2dPin* b : pins)
        {
            if (a == b)
                continue;
            a2dSLine* line = new a2dSLine(a->GetPosX(), a->GetPosY(), b->GetPosX(), b->GetPosY(), 0.0);
            line->SetLayer(0);
            line->SetGroupA(true);
            line->SetRoot(GetRoot(), true);
            Append(line);
        }
}

void a2dWires::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    // The context holds this object's level: its own matrix is taken out again.
    a2dAffineMatrix outside = ic.GetTransform();
    a2dAffineMatrix inverse = m_lworld;
    if (inverse.Invert())
        outside = outside * inverse;
    a2dBoundingBox box = GetBbox();
    box.MapBbox(outside);
    if (drawer->GetVisibleBbox().Intersect(box) == a2dBoundingBox::_OUT)
        return;
    const std::vector<a2dPin*> pins = Pins();
    for (a2dPin* a : pins)
        for (a2dPin* b : pins)
            if (a != b)
                drawer->DrawLine(a->GetAbsX(), a->GetAbsY(), b->GetAbsX(), b->GetAbsY());
}

bool a2dWires::DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                        const a2dBoundingBox& propbox)
{
    if (GetVisiblechilds() && HasChildren())
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
            if (child)
                child->Update(mode);
    a2dCanvasObject::DoUpdate(mode, childbox, clipbox, propbox);
    return true;
}
