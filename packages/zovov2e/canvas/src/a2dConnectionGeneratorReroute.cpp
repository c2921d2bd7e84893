// The reroute cycle of a2dConnectionGenerator: prepare the wires joined to moved
// objects (edit copies with wire ends for the partners that stay), reroute them on
// every drag step, and write them back through commands when the move ends.
#include "canvas/a2dConnectionGenerator.h"

#include "a2dCanvasObjectShared.h"
#include "a2dRerouteShared.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"
#include "canvas/a2dWalker_RemoveProperty.h"
#include "canvas/a2dWireCommands.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dNumberText.h"
#include "general/a2dRefMap.h"

#include <vector>

using a2dRerouteShared::InWireFrame;
using a2dRerouteShared::IsWireEndName;
using a2dRerouteShared::LivePinsOf;

namespace
{

// Clone options of the routed copies: children, "Original" on the copy, "Editcopy" on
// the wire.
const a2dObject::CloneOptions routedCopyOptions = a2dObject::clone_childs | a2dCanvasObject::clone_setoriginal |
                                                  a2dCanvasObject::clone_seteditcopy;
// Clone options of the objects moved by program: besides the above, as a drag copy.
const a2dObject::CloneOptions movedCopyOptions = 436;

// The partners of pin, held, in a list of their own: a disconnect on the way changes
// the pin's list, not this one.
std::vector<a2dPinPtr> PartnersOf(const a2dPin* pin)
{
    std::vector<a2dPinPtr> partners;
    for (a2dPin* partner : pin->GetConnectedPins())
        if (partner && !partner->GetRelease())
            partners.emplace_back(partner);
    return partners;
}

// Brackets a step of the cycle with the busy events of the processor, or silences
// them for its length.
class BusyBracket
{
public:
    BusyBracket(a2dCommandProcessor* processor, bool send) : m_processor(processor), m_send(send)
    {
        if (!m_processor)
            return;
        if (m_send)
            m_processor->SendBusyEvent(true, nullptr);
        else
            m_processor->PushSendBusyEvent(false);
    }
    ~BusyBracket()
    {
        if (!m_processor)
            return;
        if (m_send)
            m_processor->SendBusyEvent(false, nullptr);
        else
            m_processor->PopSendBusyEvent();
    }
    BusyBracket(const BusyBracket&) = delete;
    BusyBracket& operator=(const BusyBracket&) = delete;

private:
    a2dSmrtPtr<a2dCommandProcessor> m_processor;
    bool m_send;
};

// Clears Bin below parent, appearances of cameleons left alone.
void ClearBin(a2dCanvasObject* parent)
{
    a2dWalker_SetSpecificFlagsCanvasObjects walker(a2dCanvasObjectFlags::BIN);
    walker.m_skipAppearances = true;
    walker.Start(parent, false);
}

void RemovePropertyFromTree(a2dCanvasObject* object, const a2dPropertyId* id)
{
    a2dWalker_RemovePropertyCandoc walker(id, a2dCanvasObjectFlags::ALL);
    walker.Start(object);
}

} // namespace

void RemoveRefsNotThis(a2dRefMap& refs, a2dPin* pin, a2dPin* keep)
{
    wxCHECK_RET(pin, "no pin");
    for (a2dPin* other : pin->GetConnectedPins())
    {
        if (!other || other == keep)
            continue;
        wxCHECK2_MSG(other->GetId() != 0, continue, "id != 0");
        refs.GetObjectHashMap().erase(a2dIntegerToText(static_cast<long long>(other->GetId())));
    }
}

void a2dConnectionGenerator::PrepareForRerouteWiresOfObjects(a2dCanvasObject* parent,
                                                             const a2dCanvasObjectList& objects, bool walkWires,
                                                             bool selectedEnds, bool stopAtSelectedWire,
                                                             bool createWires, a2dBaseTool* tool, a2dRefMap* refs)
{
    wxCHECK_RET(parent, "parent object must be set");
    BusyBracket busy(parent->GetCanvasCommandProcessor(), m_sendBusyEvents);
    m_parent = parent;
    if (createWires)
        CreateWiresOnPins(parent, objects, true, true);

    ClearBin(parent);
    a2dCanvasObjectList wires;
    for (const a2dCanvasObjectPtr& object : objects)
    {
        if (!object)
            continue;
        object->SetBin(true);
        object->FindConnectedWires(&wires, nullptr, walkWires, selectedEnds, stopAtSelectedWire, false);
    }
    // A wire that moves itself is not rerouted.
    for (auto it = wires.begin(); it != wires.end();)
    {
        if (objects.FindObject(it->Get()))
        {
            it = wires.erase(it);
            continue;
        }
        (*it)->SetBin(false);
        (*it)->EliminateMatrix();
        ++it;
    }
    wires.CollectObjects(&m_wiresToReroute);

    OptimizeRerouteWires(false);
    PrepareForRerouteWires(tool, refs);
    ClearBin(parent);
}

void a2dConnectionGenerator::CreateWiresOnPins(a2dCanvasObject* parent, const a2dCanvasObjectList& objects,
                                               bool undo, bool skipSelected)
{
    wxCHECK_RET(parent, "parent object must be set");
    a2dCanvasCommandProcessor* processor = undo ? parent->GetCanvasCommandProcessor() : nullptr;
    const auto disconnect = [processor](a2dPin* pin, a2dPin* partner) {
        if (processor)
            processor->Submit(new a2dCommand_DisConnectPins(pin, partner));
        else
            pin->Disconnect(partner);
    };

    for (const a2dCanvasObjectPtr& object : objects)
    {
        if (!object || !object->HasChildren() || !object->HasPins(false))
            continue;
        for (const a2dPinPtr& pin : LivePinsOf(object))
        {
            for (const a2dPinPtr& partner : PartnersOf(pin))
            {
                // An earlier replacement may have undone this join already.
                if (!pin->IsConnectedTo(partner))
                    continue;
                a2dCanvasObjectPtr owner(partner->GetParent());
                if (skipSelected && owner && owner->GetSelected())
                    continue;
                a2dConnectionGenerator* pinGenerator =
                    pin->GetPinClass() ? pin->GetPinClass()->GetConnectionGenerator() : nullptr;
                a2dConnectionGenerator* partnerGenerator =
                    partner->GetPinClass() ? partner->GetPinClass()->GetConnectionGenerator() : nullptr;
                wxASSERT_MSG(pinGenerator == partnerGenerator,
                             "incompatible connection generator on connected pins");
                a2dConnectionGenerator* generator = pinGenerator ? pinGenerator : this;

                if (!owner || !owner->IsConnect())
                {
                    // A direct join: a wire takes its place.
                    disconnect(pin, partner);
                    if (partner == pin)
                        continue;
                    a2dCanvasObject* made = generator->CreateConnectObject(parent, pin, partner, undo);
                    if (made && object->IsConnect())
                        made->SetStroke(object->GetStroke());
                    continue;
                }
                // The Manhattan methods reroute the wire as it is.
                if (m_routeMethod >= ManhattanSegments)
                    continue;
                a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(owner.Get());
                a2dPin* begin = owner->HasPinNamed(wxS("begin"));
                a2dPin* end = owner->HasPinNamed(wxS("end"));
                const bool bothEnds = begin && end && begin->IsConnectedTo(pin) && end->IsConnectedTo(pin);
                if (!IsWireEndName(partner) || bothEnds)
                {
                    disconnect(pin, partner);
                    if (a2dCanvasObject* made = generator->CreateConnectObject(parent, pin, partner, undo))
                        made->SetStroke(owner->GetStroke());
                    continue;
                }
                if ((m_routeMethod != StraightEndSegmentUnlessPins && m_routeMethod != StraightSegmentUnlessPins) ||
                    !wire || wire->GetPinCount() < 3)
                    continue;
                // The moved end gets a segment of its own.
                const bool atBegin = partner->GetName() == wxS("begin");
                const wxPoint2DDouble at = InWireFrame(wire, partner->GetAbsXY());
                const a2dVertexList* own = wire->GetSegments();
                a2dSmrtPtr<a2dVertexList> points(new a2dVertexList(*own));
                if (own->size() > 2)
                {
                    const int lastSegment = static_cast<int>(own->size()) - 2;
                    for (const a2dPinPtr& middle : LivePinsOf(wire))
                    {
                        if (IsWireEndName(middle) || !middle->IsConnectedTo(pin))
                            continue;
                        const int index = wire->FindSegmentIndexAtPin(middle, 1e-6);
                        if (index == 0 && atBegin)
                            points->push_front(new a2dLineSegment(at.m_x, at.m_y));
                        else if (index == lastSegment && !atBegin)
                            points->push_back(new a2dLineSegment(at.m_x, at.m_y));
                    }
                }
                else if (atBegin)
                    points->push_front(new a2dLineSegment(at.m_x, at.m_y));
                else
                    points->push_back(new a2dLineSegment(at.m_x, at.m_y));
                if (processor)
                    processor->Submit(new a2dCommand_SetSegments(wire, points));
                else
                {
                    wire->SetSegments(points);
                    wire->SetPending(true);
                }
            }
        }
    }
}

void a2dConnectionGenerator::PrepareForRerouteWires(a2dBaseTool* tool, a2dRefMap* refs)
{
    wxASSERT_MSG(m_parent, "parent object must be set");
    // Without a map of the caller the copies still find their wire ends.
    a2dSmrtPtr<a2dRefMap> ownRefs;
    if (!refs)
    {
        ownRefs = new a2dRefMap;
        refs = ownRefs.Get();
    }

    if (m_noEditCopies)
    {
        for (const a2dCanvasObjectPtr& wire : m_wiresToReroute)
            if (wire && wire->IsConnect())
                m_routedWires.push_back(wire);
    }
    else
    {
        const std::vector<a2dCanvasObjectPtr> wires(m_wiresToReroute.begin(), m_wiresToReroute.end());
        for (const a2dCanvasObjectPtr& wire : wires)
        {
            if (!wire || !wire->IsConnect())
                continue;
            a2dCanvasObjectPtr copy(dynamic_cast<a2dCanvasObject*>(wire->Clone(routedCopyOptions, refs)));
            if (!copy)
                continue;
            copy->SetEditingRender(true);
            copy->SetEditable(false);
            m_routedWires.push_back(copy);

            // The partners that stay where they are get a stand-in at the wire's end.
            for (const a2dPinPtr& pin : LivePinsOf(wire))
            {
                for (const a2dPinPtr& partner : PartnersOf(pin))
                {
                    a2dCanvasObject* owner = partner->GetParent();
                    if (!owner || owner->IsConnect() || owner->GetBin())
                        continue;
                    a2dCanvasObjectPtr end(new a2dWireEnd(pin->GetPosX(), pin->GetPosY()));
                    // Each wire end holds a copy of its own: a copy made for an earlier
                    // wire end stays with that one.
                    refs->GetObjectHashMap().erase(a2dIntegerToText(static_cast<long long>(partner->GetId())));
                    a2dPinPtr stay(dynamic_cast<a2dPin*>(partner->Clone(a2dCanvasObject::clone_setoriginal, refs)));
                    if (!stay)
                        continue;
                    stay->SetInternal(true);
                    // The wire end is not turned: the copy takes the partner's absolute
                    // angle, which the Manhattan paths leave and enter by.
                    stay->SetRotation(partner->GetAbsAngle());
                    stay->SetPosXY(0.0, 0.0, false);
                    end->Append(stay);
                    RemoveRefsNotThis(*refs, partner, pin);
                    a2dCanvasObject::PROPID_Original->SetPropertyValue(end, a2dCanvasObjectPtr(owner));
                    end->SetEditingRender(true);
                    m_routedWires.push_back(end);
                }
            }
        }
    }

    // The wires of the drawing are never tool objects: they are in the drawing already.
    if (m_rerouteOnDrag && tool && !m_noEditCopies)
    {
        const std::vector<a2dCanvasObjectPtr> routed(m_routedWires.begin(), m_routedWires.end());
        for (const a2dCanvasObjectPtr& object : routed)
        {
            tool->AddEditobject(object);
            if (!object->GetVisible())
            {
                object->SetVisible(true);
                object->SetPending(true);
            }
        }
    }
    else
    {
        for (const a2dCanvasObjectPtr& wire : m_wiresToReroute)
            if (wire)
                wire->SetVisible(true);
    }

    if (m_routeMethod == GridRouting)
        PrepareGridRoute();
}

void a2dConnectionGenerator::RerouteWires(bool final, bool reset)
{
    if (m_routedWires.empty())
        return;
    BusyBracket busy(m_parent ? m_parent->GetCanvasCommandProcessor() : nullptr, m_sendBusyEvents);
    // Without the parent neither the grid nor the commands can be had: nothing changes.
    wxCHECK_RET(m_parent, "parent object must be set");
    if (m_rerouteOnDrag || final)
        RouteWiresByMethod(final, reset);
    if (final)
        CommitRoutedWires();
}

void a2dConnectionGenerator::CommitRoutedWires()
{
    const std::vector<a2dCanvasObjectPtr> routed(m_routedWires.begin(), m_routedWires.end());
    for (const a2dCanvasObjectPtr& object : routed)
    {
        if (!object || !object->IsConnect())
            continue;
        a2dPolygonL* routedWire = dynamic_cast<a2dPolygonL*>(object.Get());
        a2dCanvasObject* source = m_noEditCopies ? object.Get() : object->GetOriginal();
        if (!source)
            continue;
        a2dWirePolylineL* target = dynamic_cast<a2dWirePolylineL*>(source);
        if (!target || !routedWire)
        {
            wxFAIL_MSG("wxStaticCast() used incorrectly");
            continue;
        }
        a2dCanvasCommandProcessor* processor = object->GetCanvasCommandProcessor();
        // A list of its own: the copy's goes with the copy.
        a2dSmrtPtr<a2dVertexList> points(new a2dVertexList(*routedWire->GetSegments()));
        if (processor)
            processor->Submit(new a2dCommand_SetSegments(target, points));
        else
        {
            target->SetSegments(points);
            target->SetPending(true);
        }
        for (const a2dPinPtr& pin : LivePinsOf(object))
        {
            if (!pin->IsConnectedTo())
                continue;
            a2dCanvasObject* targetPin = m_noEditCopies ? pin.Get() : pin->GetOriginal();
            if (!targetPin)
                continue;
            wxASSERT_MSG(dynamic_cast<a2dPin*>(targetPin), "wxStaticCast() used incorrectly");
            const wxPoint2DDouble at(pin->GetPosX(), pin->GetPosY());
            if (processor)
                processor->Submit(new a2dCommand_SetCanvasProperty(
                    targetPin, new a2dPoint2DProperty(a2dCanvasObject::PROPID_Position, at, -1, true)));
            else
                targetPin->SetPosXY(at.m_x, at.m_y, false);
        }
    }
    m_routedWires.clear();

    const std::vector<a2dCanvasObjectPtr> wires(m_wiresToReroute.begin(), m_wiresToReroute.end());
    for (const a2dCanvasObjectPtr& wire : wires)
    {
        if (!wire)
            continue;
        RemovePropertyFromTree(wire, a2dCanvasObject::PROPID_Editcopy);
        wire->EliminateMatrix();
        if (!wire->GetVisible())
        {
            wire->SetVisible(true);
            wire->SetPending(true);
        }
    }
    OptimizeRerouteWires(true);
    m_wiresToReroute.clear();
}

void a2dConnectionGenerator::ResetPositionsToOrignals()
{
    wxASSERT_MSG(m_parent, "parent object must be set");
    for (const a2dCanvasObjectPtr& object : m_routedWires)
    {
        if (!object || !object->IsConnect())
            continue;
        a2dCanvasObject* original = object->GetOriginal();
        if (!original)
            continue;
        a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(object.Get());
        a2dWirePolylineL* source = dynamic_cast<a2dWirePolylineL*>(original);
        if (!wire || !source)
        {
            wxFAIL_MSG("wxStaticCast() used incorrectly");
            continue;
        }
        wire->SetSegments(new a2dVertexList(*source->GetSegments()));
        for (const a2dPinPtr& pin : LivePinsOf(wire))
        {
            a2dCanvasObject* originalPin = pin->GetOriginal();
            if (!originalPin)
                continue;
            if (!dynamic_cast<a2dPin*>(originalPin))
            {
                wxFAIL_MSG("wxStaticCast() used incorrectly");
                continue;
            }
            pin->SetTransformMatrix(originalPin->GetTransformMatrix());
            pin->SetPending(true);
        }
        wire->AdjustPinsToShape(false);
    }
}

void a2dConnectionGenerator::OptimizeRerouteWires(bool removeZero)
{
    // Every change is a command of the parent's drawing: nothing without the parent.
    wxCHECK_RET(m_parent, "parent object must be set");
    const double tolerance = 1e-6;
    std::vector<a2dSmrtPtr<a2dWirePolylineL>> wires;
    for (const a2dCanvasObjectPtr& object : m_wiresToReroute)
        if (object && object->IsConnect() && !object->GetRelease())
            if (a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(object.Get()))
                wires.emplace_back(wire);

    for (const a2dSmrtPtr<a2dWirePolylineL>& wire : wires)
    {
        const a2dPin* begin = wire->FindBeginPin();
        const a2dPin* end = wire->FindEndPin();
        for (const a2dPinPtr& pin : LivePinsOf(wire))
            if (pin.Get() != begin && pin.Get() != end && !pin->IsConnectedTo())
                a2dCanvasShared::SubmitOrDo(m_parent, new a2dCommand_ReleaseObject(wire, pin, true));
    }
    if (removeZero)
        for (const a2dSmrtPtr<a2dWirePolylineL>& wire : wires)
        {
            const a2dPin* begin = wire->FindBeginPin();
            const a2dPin* end = wire->FindEndPin();
            if (!wire->GetRelease() && wire->GetSegments()->Length() < tolerance && begin && end &&
                begin->GetConnectedPinsNr() == 1 && end->GetConnectedPinsNr() == 1)
                a2dCanvasShared::SubmitOrDo(m_parent, new a2dCommand_RemoveZeroWire(m_parent, wire));
        }
    for (const a2dSmrtPtr<a2dWirePolylineL>& wire : wires)
        if (!wire->GetRelease() && wire->GetSegments()->Length() >= tolerance)
            wire->OptimizeRerouteWires(m_parent, true, m_joinReversedWires, true);

    for (auto it = m_wiresToReroute.begin(); it != m_wiresToReroute.end();)
    {
        if (!*it || (*it)->GetRelease())
        {
            it = m_wiresToReroute.erase(it);
            continue;
        }
        (*it)->EliminateMatrix();
        ++it;
    }
}

void a2dConnectionGenerator::RerouteWiresOfMovedObjects(a2dCanvasObject* parent, const a2dCanvasObjectList& objects)
{
    wxCHECK_RET(parent, "parent object must be set");
    a2dSmrtPtr<a2dRefMap> refs(new a2dRefMap);
    a2dCanvasObjectList copies;
    for (const a2dCanvasObjectPtr& object : objects)
    {
        if (!object)
            continue;
        object->SetBin(true);
        a2dCanvasObjectPtr copy(dynamic_cast<a2dCanvasObject*>(object->Clone(movedCopyOptions, refs)));
        if (!copy)
            continue;
        copies.push_back(copy);
        if (copy->GetSelectable() && copy->GetSelected())
        {
            copy->SetSelectPending(true);
            copy->SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED);
        }
    }
    PrepareForRerouteWiresOfObjects(parent, objects, true, false, false, true, nullptr, refs);
    // The copies link only to what was copied with them; the rest stays unlinked.
    refs->LinkReferences(true);
    RerouteWires(true, true);

    for (const a2dCanvasObjectPtr& copy : copies)
        RemovePropertyFromTree(copy, a2dCanvasObject::PROPID_Original);
    // The copies were the moved objects' edit copies only for this reroute.
    for (const a2dCanvasObjectPtr& object : objects)
    {
        if (!object)
            continue;
        const a2dCanvasObjectPtr editcopy = a2dCanvasObject::PROPID_Editcopy->GetPropertyValue(object);
        if (editcopy && copies.FindObject(editcopy))
            object->RemoveProperty(a2dCanvasObject::PROPID_Editcopy);
    }
    copies.clear();
}

void a2dConnectionGenerator::AutoConnectWireEnds(a2dWirePolylineL* wire, bool atBegin, bool atEnd)
{
    wxCHECK_RET(wire, "no wire");
    wxCHECK_RET(m_parent, "parent object must be set");
    const a2dHabitat* habitat = m_parent->GetHabitat();
    const double margin = (habitat ? habitat->GetPinSize() : 9.0) / 2.0;
    if (atBegin)
        if (a2dPin* begin = wire->FindBeginPin())
            begin->AutoConnect(m_parent, margin);
    if (atEnd)
        if (a2dPin* end = wire->FindEndPin())
            end->AutoConnect(m_parent, margin);
}
