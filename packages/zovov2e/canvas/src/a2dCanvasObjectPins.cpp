// Pins of canvas objects and their wire connections: adding, removing and showing pins,
// connecting and disconnecting them, and the searches that follow connections
// through wires.
#include "canvas/a2dCanvasObject.h"

#include <cmath>
#include <vector>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dWirePolylineL.h"

namespace
{

// The child pins of object, held, so that connecting and releasing during a visit
// can neither free a pin nor disturb the visit.
std::vector<a2dPinPtr> ChildPins(const a2dCanvasObject* object, bool withReleased = false)
{
    std::vector<a2dPinPtr> pins;
    const a2dCanvasObjectList* children = object->GetChildObjectList();
    if (!object->HasChildren() || !children)
        return pins;
    for (const a2dCanvasObjectPtr& child : *children)
        if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
            if (withReleased || !pin->GetRelease())
                pins.emplace_back(pin);
    return pins;
}

// The accuracy of pin positions; a new habitat's when the object has none.
double Accuracy(const a2dCanvasObject* object)
{
    const a2dHabitat* habitat = object->GetHabitat();
    return habitat ? habitat->ACCUR() : 1e-10;
}

bool Within(const a2dPin* a, const a2dPin* b, double margin)
{
    const wxPoint2DDouble pa = a->GetAbsXY();
    const wxPoint2DDouble pb = b->GetAbsXY();
    return std::fabs(pa.m_x - pb.m_x) < margin && std::fabs(pa.m_y - pb.m_y) < margin;
}

} // namespace

// ----------------------------------------------------------------------------
// pins of the object
// ----------------------------------------------------------------------------

a2dPin* a2dCanvasObject::HasPinNamed(const wxString& name, bool onlyNotConnected)
{
    for (const a2dPinPtr& pin : ChildPins(this))
    {
        if (!pin->GetName().Matches(name))
            continue;
        if (onlyNotConnected && pin->IsConnectedTo())
            continue;
        return pin.Get();
    }
    return nullptr;
}

int a2dCanvasObject::GetPinCount()
{
    return static_cast<int>(ChildPins(this).size());
}

a2dPin* a2dCanvasObject::AddPin(const wxString& name, double x, double y, wxUint32 pinFlags,
                                a2dPinClass* pinClass, bool undo)
{
    wxCHECK_MSG(pinClass, nullptr, "pinClass may not be NULL");
    a2dPin* pinTemplate = pinClass->GetPinTemplate();
    wxCHECK_MSG(pinTemplate, nullptr, "pin class without template pin");
    a2dPinPtr pin(dynamic_cast<a2dPin*>(pinTemplate->Clone(clone_deep)));
    wxCHECK_MSG(pin, nullptr, "template pin could not be copied");

    pin->SetName(name);
    pin->SetParent(this);
    pin->SetPinClass(pinClass);
    pin->SetPosXY(x, y, false);
    const wxUint32 modeBits = a2dPin::flag_dynamic | a2dPin::flag_temporary | a2dPin::flag_value4;
    pin->SetFlags((pin->GetFlags() & ~modeBits) | (pinFlags & modeBits));
    m_flags.m_hasPins = true;

    a2dCanvasCommandProcessor* processor = undo ? GetCanvasCommandProcessor() : nullptr;
    // Without a drawing there is no history; the pin is added all the same.
    wxASSERT_MSG(!undo || processor, "undo needs the object in a drawing");
    if (processor)
        processor->Submit(new a2dCommand_AddObject(this, pin));
    else
        Append(pin);
    return pin.Get();
}

void a2dCanvasObject::RemovePins(bool onlyNotConnected, bool onlyTemporary, bool now)
{
    if (!HasChildren())
        return;
    bool stayed = false;
    for (const a2dPinPtr& pin : ChildPins(this))
    {
        if ((onlyNotConnected && pin->IsConnectedTo()) ||
            (onlyTemporary && !pin->GetTemporaryPin()))
        {
            stayed = true;
            continue;
        }
        // A removed pin must not stay joined to the pins of other objects.
        pin->Disconnect(nullptr);
        ReleaseChild(pin, false, false, now, false);
    }
    if (!stayed)
        m_flags.m_hasPins = false;
}

void a2dCanvasObject::ShowPins(bool show)
{
    for (const a2dPinPtr& pin : ChildPins(this, true))
        if (pin->GetVisible() != show)
            pin->SetVisible(show);
}

void a2dCanvasObject::SetPinsTransparent(bool on)
{
    for (const a2dPinPtr& pin : ChildPins(this, true))
    {
        pin->SetRenderConnected(on);
        pin->SetPending(true);
    }
}

// ----------------------------------------------------------------------------
// connecting
// ----------------------------------------------------------------------------

void a2dCanvasObject::ConnectPins(a2dCanvasObject*, a2dPin* pinc, a2dPin* pinother, bool undo)
{
    wxCHECK_RET(pinc && pinother, "two pins needed");
    const double accur = Accuracy(this);
    wxASSERT_MSG(std::fabs(pinc->GetAbsX() - pinother->GetAbsX()) < accur &&
                     std::fabs(pinc->GetAbsY() - pinother->GetAbsY()) < accur,
                 _("two pins are not at same position"));
    a2dCanvasCommandProcessor* processor = undo ? GetCanvasCommandProcessor() : nullptr;
    wxASSERT_MSG(!undo || processor, "undo needs the object in a drawing");
    if (processor)
        processor->Submit(new a2dCommand_ConnectPins(pinc, pinother));
    else
        pinc->ConnectTo(pinother);
}

void a2dCanvasObject::DependentCommands(a2dCanvasObject*, a2dCommand*)
{
}

bool a2dCanvasObject::ConnectWith(a2dCanvasObject* parent, a2dCanvasObject* toConnect,
                                  const wxString& pinname, double margin, bool undo)
{
    if (!HasChildren() || !m_flags.m_doConnect || !toConnect || toConnect == this)
        return false;

    const std::vector<a2dPinPtr> others = ChildPins(toConnect);
    bool result = false;
    for (const a2dPinPtr& pin : ChildPins(this))
    {
        if (!pin->GetVisible() || pin->GetRelease())
            continue;
        if (!pinname.empty())
        {
            a2dPin* named = nullptr;
            for (const a2dPinPtr& other : others)
                if (other->GetVisible() && !other->GetRelease() && other->GetName() == pinname)
                {
                    named = other.Get();
                    break;
                }
            if (!named)
                return false;
            if (Within(pin, named, margin) && named->MayConnectTo(pin))
            {
                if (!pin->IsConnectedTo(named))
                    ConnectPins(parent, pin, named, undo);
                return true;
            }
            // Only a connecting object actually made counts as a connection.
            return CreateConnectObject(parent, pin, named, undo) != nullptr;
        }
        for (const a2dPinPtr& other : others)
        {
            if (!other->GetVisible() || other->GetRelease() || !Within(pin, other, margin) ||
                pin->IsConnectedTo(other))
                continue;
            result = other->MayConnectTo(pin);
            // Two pins that are each joined elsewhere already are left alone.
            if (result && !(pin->IsConnectedTo() && other->IsConnectedTo()))
                ConnectPins(parent, pin, other, undo);
        }
    }
    return result;
}

bool a2dCanvasObject::ConnectWith(a2dCanvasObject* parent, a2dPin* pin, double margin, bool undo)
{
    wxCHECK_MSG(pin, false, "no pin to connect with");
    a2dIterC ic;
    a2dPinPtr found(CanConnectWith(ic, pin, margin, true));
    if (!found)
        return false;

    if (found->GetTemporaryPin())
    {
        a2dCanvasObject* owner = found->GetParent();
        wxCHECK_MSG(owner, false, "pin without parent");
        a2dPinPtr permanent(dynamic_cast<a2dPin*>(found->Clone(clone_deep)));
        wxCHECK_MSG(permanent, false, "pin could not be copied");
        permanent->SetTemporaryPin(false);
        owner->SetSpecificFlags(true, a2dCanvasObjectFlags::HASPINS);
        a2dCanvasCommandProcessor* processor = undo ? GetCanvasCommandProcessor() : nullptr;
        wxASSERT_MSG(!undo || processor, "undo needs the object in a drawing");
        if (processor)
            processor->Submit(new a2dCommand_AddObject(owner, permanent));
        else
            owner->Append(permanent);
        return true;
    }
    ConnectPins(parent, found, pin, undo);
    return true;
}

bool a2dCanvasObject::ConnectOrCreateWire(a2dCanvasObject* parent, a2dPin* pinc, a2dPin* pinother,
                                          bool undo)
{
    wxCHECK_MSG(pinc && pinother, false, "two pins needed");
    if (Within(pinc, pinother, Accuracy(this)))
    {
        if (!pinc->IsConnectedTo(pinother))
            ConnectPins(parent, pinc, pinother, undo);
        return true;
    }
    a2dCanvasObject* wire = CreateConnectObject(parent, pinc, pinother, undo);
    // The wire takes the place of a direct connection between pins that lie apart.
    if (wire && pinc->IsConnectedTo(pinother))
    {
        a2dCanvasCommandProcessor* processor = undo ? GetCanvasCommandProcessor() : nullptr;
        if (processor)
            processor->Submit(new a2dCommand_DisConnectPins(pinc, pinother));
        else
            pinc->Disconnect(pinother);
    }
    return wire != nullptr;
}

void a2dCanvasObject::ConnectWithAll(a2dCanvasObject* parent, bool undo)
{
    if (!parent || !HasPins() || IsConnect() || !m_flags.m_doConnect || !parent->HasChildren())
        return;
    const a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::VISIBLE | a2dCanvasObjectFlags::HASPINS;
    std::vector<a2dCanvasObjectPtr> collected;
    for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child && !child->GetRelease() && child->CheckMask(mask))
            collected.push_back(child);
    const double accur = Accuracy(this);
    for (const a2dCanvasObjectPtr& object : collected)
    {
        if (object.Get() == this || object->GetEditingRender() || object->IsConnect() ||
            !object->GetDoConnect())
            continue;
        ConnectWith(parent, object, wxEmptyString, accur, undo);
    }
}

a2dPin* a2dCanvasObject::CanConnectWith(a2dIterC& ic, a2dPin* pin, double margin, bool autocreate)
{
    if (!pin || !m_flags.m_doConnect || !pin->GetVisible())
        return nullptr;
    FindPinToConnect(ic, pin, margin, autocreate);
    for (const a2dPinPtr& own : ChildPins(this))
        if (own->GetVisible() && Within(own, pin, margin) && pin->MayConnectTo(own))
            return own.Get();
    return nullptr;
}

bool a2dCanvasObject::SetBinOnConnectablePins(a2dIterC& ic, a2dCanvasObject* other, bool autocreate)
{
    if (!other)
        return false;
    bool flagged = false;
    for (const a2dPinPtr& pin : ChildPins(this))
    {
        if (!pin->GetVisible())
            continue;
        a2dPin* found = other->CanConnectWith(ic, pin, ic.GetHitMarginWorld(), autocreate);
        if (found && !found->IsConnectedTo(pin) && !pin->GetBin())
        {
            pin->SetBin(true);
            flagged = true;
        }
    }
    return flagged;
}

bool a2dCanvasObject::GeneratePinsPossibleConnections(a2dPinClass* pinClass, a2dConnectTask task,
                                                      double x, double y, double margin)
{
    a2dConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
    wxCHECK_MSG(generator, false, "pinclass connection generator not set");
    return generator->GeneratePins(this, pinClass, task, x, y, margin);
}

bool a2dCanvasObject::GeneratePins(a2dPinClass*, a2dConnectTask, double, double, double)
{
    return false;
}

a2dCanvasObject* a2dCanvasObject::GetConnectTemplate(a2dPinClass* pinClassThis,
                                                     a2dCanvasObject* other,
                                                     a2dPinClass* pinClassOther)
{
    a2dConnectionGenerator* generator =
        pinClassThis ? pinClassThis->GetConnectionGenerator() : nullptr;
    wxCHECK_MSG(generator, nullptr, "pinclass connection generator not set");
    return generator->GetConnectObjectForPinClasses(this,
                                                    pinClassThis, other, pinClassOther);
}

a2dCanvasObject* a2dCanvasObject::CreateConnectObject(a2dCanvasObject* parent, a2dPin* pinThis,
                                                      a2dPin* pinOther, bool undo)
{
    a2dPinClass* pinClass = pinThis ? pinThis->GetPinClass() : nullptr;
    a2dConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
    wxCHECK_MSG(generator, nullptr, "pinclass connection generator not set");
    return generator->CreateConnectObject(parent, pinThis, pinOther, undo);
}

bool a2dCanvasObject::CreateWiresOnPins(a2dCanvasObject* parent, bool undo, bool onlyNonSelected)
{
    if (!HasChildren() || !m_flags.m_hasPins)
        return false;
    a2dCanvasCommandProcessor* processor = undo ? GetCanvasCommandProcessor() : nullptr;
    bool replaced = false;
    for (const a2dPinPtr& pin : ChildPins(this))
    {
        if (!pin->GetVisible())
            continue;
        const std::vector<a2dPin*> connected = pin->GetConnectedPins();
        for (a2dPin* partner : connected)
        {
            // An earlier replacement may have undone this connection already.
            if (!partner || !pin->IsConnectedTo(partner) || !partner->GetVisible() ||
                partner->GetRelease())
                continue;
            a2dPinPtr other(partner);
            a2dCanvasObject* owner = other->GetParent();
            if (onlyNonSelected && owner && owner->GetSelected())
                continue;
            if (owner && owner->IsConnect())
                if (a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(owner))
                    if ((other.Get() == wire->FindBeginPin() || other.Get() == wire->FindEndPin()) &&
                        !(wire->GetPinCount() >= 3 && wire->GetNumberOfSegments() <= 2))
                        continue;
            // The direct connection goes only when a wire takes its place; with undo it
            // goes through a command, so that undo brings it back.
            if (!CreateConnectObject(parent, pin, other, undo))
                continue;
            if (processor)
                processor->Submit(new a2dCommand_DisConnectPins(pin, other));
            else
                pin->Disconnect(other);
            replaced = true;
        }
    }
    return replaced;
}

// ----------------------------------------------------------------------------
// disconnecting
// ----------------------------------------------------------------------------

bool a2dCanvasObject::DisConnectAt(a2dPin* pin, bool undo)
{
    if (!HasChildren() || !m_flags.m_hasPins)
        return false;
    a2dCanvasCommandProcessor* processor = undo ? GetCanvasCommandProcessor() : nullptr;
    bool done = false;
    for (const a2dPinPtr& own : ChildPins(this, true))
    {
        if (pin && own.Get() != pin)
            continue;
        const std::vector<a2dPin*> connected = own->GetConnectedPins();
        for (a2dPin* partner : connected)
        {
            if (!partner || partner->GetRelease())
                continue;
            if (processor)
                processor->Submit(new a2dCommand_DisConnectPins(own, partner));
            else
                own->Disconnect(partner);
            done = true;
        }
    }
    return done;
}

bool a2dCanvasObject::DisConnectAll(bool undo)
{
    if (!HasChildren() || !m_flags.m_hasPins)
        return false;
    return DisConnectWith(nullptr, wxEmptyString, undo);
}

// ----------------------------------------------------------------------------
// queries and searches
// ----------------------------------------------------------------------------

bool a2dCanvasObject::IsConnected(bool onlyWires, a2dCanvasObject* toObject)
{
    if (!HasChildren() || !m_flags.m_hasPins)
        return false;
    for (const a2dPinPtr& pin : ChildPins(this))
        for (a2dPin* other : pin->GetConnectedPins())
        {
            if (!other || other->GetRelease())
                continue;
            a2dCanvasObject* owner = other->GetParent();
            if (toObject && owner != toObject)
                continue;
            if (onlyWires && !(owner && owner->IsWireFollowingPins()))
                continue;
            return true;
        }
    return false;
}

bool a2dCanvasObject::GetConnected(a2dCanvasObjectList* list, bool onlyWires)
{
    wxCHECK_MSG(list, false, "no list to fill");
    if (!HasChildren() || !m_flags.m_hasPins)
        return false;
    bool added = false;
    for (const a2dPinPtr& pin : ChildPins(this))
        for (a2dPin* other : pin->GetConnectedPins())
        {
            if (!other || other->GetRelease())
                continue;
            a2dCanvasObject* owner = other->GetParent();
            if (!owner || (onlyWires && !owner->IsWireFollowingPins()))
                continue;
            list->push_back(owner);
            added = true;
        }
    return added;
}

bool a2dCanvasObject::SetPendingConnected(bool onlyWires)
{
    if (!HasChildren() || !m_flags.m_hasPins)
        return false;
    bool any = false;
    for (const a2dPinPtr& pin : ChildPins(this))
        for (a2dPin* other : pin->GetConnectedPins())
        {
            a2dCanvasObject* owner = other ? other->GetParent() : nullptr;
            if (!owner || owner->GetRelease() || (onlyWires && !owner->IsWireFollowingPins()))
                continue;
            owner->SetPending(true);
            any = true;
        }
    return any;
}

bool a2dCanvasObject::FindConnectedPins(a2dCanvasObjectList* result, a2dPin* pin, bool walkWires,
                                        a2dPinClass* pinClass, a2dCanvasObject* isConnectedTo)
{
    wxCHECK_MSG(result, false, "no list to fill");
    if (!HasChildren() || !m_flags.m_hasPins)
        return false;
    bool found = false;
    for (const a2dPinPtr& own : ChildPins(this))
    {
        if (own->GetBin() || (pin && own.Get() != pin))
            continue;
        own->SetBin(true);
        const std::vector<a2dPin*> connected = own->GetConnectedPins();
        for (a2dPin* partner : connected)
        {
            if (!partner || partner->GetRelease() || partner->GetBin())
                continue;
            a2dPinPtr other(partner);
            wxASSERT_MSG(other->IsConnectedTo(own), _("connected pinc not reflected in connected pin"));
            a2dCanvasObject* owner = other->GetParent();
            if (!owner)
                continue;
            if (walkWires && (owner->IsConnect() || owner->IsVirtConnect()))
            {
                if (owner->FindConnectedPins(result, nullptr, true, pinClass, isConnectedTo))
                    found = true;
                continue;
            }
            if (owner->FindConnectedPins(result, other, walkWires, pinClass, isConnectedTo))
                found = true;
            if ((!pinClass || other->GetPinClass() == pinClass) &&
                (!isConnectedTo || owner == isConnectedTo))
            {
                result->push_back(other);
                found = true;
            }
        }
    }
    return found;
}

bool a2dCanvasObject::FindConnectedWires(a2dCanvasObjectList* result, a2dPin* pin, bool walkWires,
                                         bool selectedEnds, bool stopAtSelectedWire, bool addThis)
{
    wxCHECK_MSG(result, false, "no list to fill");
    if (!HasChildren() || !m_flags.m_hasPins)
        return false;
    SetBin(true);
    const std::vector<a2dPinPtr> pins = ChildPins(this);
    // The search must not come back through the pins of the start object.
    if (selectedEnds && !addThis)
        for (const a2dPinPtr& own : pins)
            own->SetBin(true);

    bool found = false;
    for (const a2dPinPtr& own : pins)
    {
        if (pin && own.Get() != pin)
            continue;
        own->SetBin(true);
        if (!selectedEnds)
            found = true;
        const std::vector<a2dPin*> connected = own->GetConnectedPins();
        for (a2dPin* partner : connected)
        {
            if (!partner || partner->GetRelease() || partner->GetBin())
                continue;
            wxASSERT_MSG(partner->IsConnectedTo(own), _("connected pinc not reflected in connected pin"));
            a2dCanvasObjectPtr owner(partner->GetParent());
            if (!owner)
                continue;
            if (!owner->GetBin() && owner->IsConnect())
            {
                if (walkWires && (!stopAtSelectedWire || !owner->GetSelected()))
                    if (owner->FindConnectedWires(result, nullptr, true, selectedEnds, false, true))
                        found = true;
            }
            else if (!selectedEnds || owner->GetSelected())
                found = true;
        }
    }
    if (addThis && found)
        result->push_back(this);
    return found;
}

bool a2dCanvasObject::FindWiresToPins(a2dPin* pinTo, a2dCanvasObjectList* wires,
                                      a2dSmrtPtr<a2dPin>& pinFrom)
{
    if (!HasChildren() || !m_flags.m_hasPins)
        return false;
    SetBin(true);
    for (const a2dPinPtr& own : ChildPins(this))
    {
        if (own->GetBin())
            continue;
        if (own->FindWiresToPin(pinTo, wires))
        {
            pinFrom = own;
            return true;
        }
    }
    return false;
}

bool a2dCanvasObject::CleanWires(a2dCanvasObjectFlagsMask mask)
{
    if (!HasChildren())
        return false;
    bool wireToWire = false;
    const std::vector<a2dCanvasObjectPtr> children(m_childobjects->begin(), m_childobjects->end());
    for (const a2dCanvasObjectPtr& child : children)
    {
        if (!child || child->GetRelease() || !child->IsConnect() || !child->CheckMask(mask))
            continue;
        for (const a2dPinPtr& pin : ChildPins(child))
            for (a2dPin* other : pin->GetConnectedPins())
            {
                if (!other || other->GetRelease())
                    continue;
                a2dCanvasObject* owner = other->GetParent();
                if (!owner || !owner->IsConnect())
                    continue;
                wxASSERT_MSG(other->IsConnectedTo(pin), _("connected pinc not reflected in connected pin"));
                if (pin->IsKindOf(other->GetClassInfo()))
                    wireToWire = true;
            }
    }
    return wireToWire;
}

bool a2dCanvasObject::FindPinToConnect(a2dIterC& ic, a2dPin* pin, double margin, bool search)
{
    if (!search || !pin)
        return false;
    RemovePins(false, true, true);
    const wxPoint2DDouble where = pin->GetAbsXY();
    a2dHitEvent hitEvent(where.m_x, where.m_y);
    if (!IsHitWorld(ic, hitEvent))
        return false;
    return GeneratePinsPossibleConnections(pin->GetPinClass(), a2dConnectTask_MayConnect, where.m_x,
                                           where.m_y, margin);
}
