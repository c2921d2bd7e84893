// Splitting, joining and merging wires at their pins, and the clean-up of a wire after
// rerouting or deleting.
#include "canvas/a2dWirePolylineL.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dVertexListHitTest.h"
#include "canvas/a2dWireCommands.h"

#include <vector>

namespace
{
const double wireTolerance = 1e-6;

bool IsEndName(const a2dPin* pin)
{
    return pin && (pin->GetName() == wxS("begin") || pin->GetName() == wxS("end"));
}

// The pin children of object, held, in child order.
std::vector<a2dPinPtr> PinChildren(a2dCanvasObject* object)
{
    std::vector<a2dPinPtr> pins;
    if (!object->GetChildObjectList())
        return pins;
    for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
        if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
            pins.emplace_back(pin);
    return pins;
}

void RemoveChild(a2dCanvasObject* parent, a2dCanvasObject* child)
{
    if (parent && parent->GetChildObjectList())
        parent->GetChildObjectList()->RemoveFirst(child);
}

// pin, which must be a child of wire; false after the assertion otherwise, so that no
// pin becomes the child of two objects. The condition is only quoted in the report.
bool OwnedBy(a2dPin* pin, a2dWirePolylineL* wire, bool split)
{
    wxCHECK_MSG(pin, false, "no pin given");
    if (pin->GetParent() == wire)
        return true;
    if (split)
    {
        wxFAIL_COND_MSG(splitPin->GetParent() == this, "splitPin not part of wire");
    }
    else
    {
        wxFAIL_COND_MSG(joinPin->GetParent() == this, "splitPin not part of wire");
    }
    return false;
}

// The other wire of a join or merge at pin (of wire) and pin2 (of the other wire),
// both end pins; null, after the assertions, when they do not fit.
a2dWirePolylineL* WireToJoin(a2dCanvasObject* parent, a2dWirePolylineL* wire, a2dPin* pin, a2dPin* pin2)
{
    wxCHECK_MSG(parent && pin2, nullptr, "parent object and pins must be set");
    if (!OwnedBy(pin, wire, false))
        return nullptr;
    if (!IsEndName(pin) || !IsEndName(pin2))
        return nullptr;
    a2dWirePolylineL* other = dynamic_cast<a2dWirePolylineL*>(pin2->GetParent());
    if (!other || other == wire)
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        return nullptr;
    }
    return other;
}
} // namespace

a2dPin* a2dWirePolylineL::SplitAtPin(a2dCanvasObject* parent, a2dPin* splitPin, a2dPin* newPin,
                                     a2dWirePolylineL* newWire, double margin)
{
    wxCHECK_MSG(parent, nullptr, "parent object must be set");
    if (!OwnedBy(splitPin, this, true))
        return nullptr;
    if (IsEndName(splitPin))
        return nullptr;
    const int k = FindSegmentIndexAtPin(splitPin, margin);
    if (k < 0)
        return nullptr;

    a2dSmrtPtr<a2dWirePolylineL> second(newWire);
    if (!second)
    {
        second = dynamic_cast<a2dWirePolylineL*>(Clone(clone_members | clone_properties));
        wxCHECK_MSG(second, nullptr, "wxStaticCast() used incorrectly");
    }
    second->GetSegments()->clear();
    second->CreateChildObjectList()->clear();

    // The vertices after the split point go to the second wire; both get the point.
    a2dVertexList* points = GetSegments();
    a2dVertexList* secondPoints = second->GetSegments();
    while (points->size() > static_cast<size_t>(k) + 1)
    {
        a2dSmrtPtr<a2dLineSegment> moved((*points)[static_cast<size_t>(k) + 1]);
        points->RemoveAt(static_cast<size_t>(k) + 1);
        secondPoints->push_back(moved.Get());
    }
    const double px = splitPin->GetPosX();
    const double py = splitPin->GetPosY();
    points->push_back(new a2dLineSegment(px, py));
    secondPoints->push_front(new a2dLineSegment(px, py));

    const int u = FindSegmentIndexAtPin(FindBeginPin(), wireTolerance);
    a2dPin* leaving = u == 0 ? FindEndPin() : FindBeginPin();

    bool splitPinSeen = false;
    for (const a2dPinPtr& pin : PinChildren(this))
    {
        if (pin.Get() == splitPin)
            splitPinSeen = true;
        if (pin->GetTemporaryPin())
        {
            RemoveChild(this, pin.Get());
            continue;
        }
        const bool onThis = pin.Get() != leaving &&
                            ::HitTestPolyline(*points, pin->GetPosX(), pin->GetPosY(), wireTolerance).IsHit();
        if (onThis)
            continue;
        second->Append(pin.Get());
        pin->SetParent(second.Get());
        RemoveChild(this, pin.Get());
    }
    if (!splitPinSeen)
        Append(splitPin);

    a2dPinPtr made(newPin);
    if (!made)
    {
        made = dynamic_cast<a2dPin*>(splitPin->Clone(clone_members | clone_properties));
        wxCHECK_MSG(made, nullptr, "wxStaticCast() used incorrectly");
    }
    made->SetDynamicPin(false);
    splitPin->SetDynamicPin(false);
    splitPin->SetName(u != 0 ? wxS("begin") : wxS("end"));
    made->SetName(u != 0 ? wxS("end") : wxS("begin"));

    second->Append(made.Get());
    made->SetParent(second.Get());
    made->ConnectPinsOf(splitPin, false);
    splitPin->ConnectTo(made.Get());
    parent->Append(second.Get());
    SetPending(true);
    return made.Get();
}

bool a2dWirePolylineL::JoinAtPin(a2dCanvasObject* parent, a2dPin* pin, a2dPin* pin2)
{
    a2dSmrtPtr<a2dWirePolylineL> other(WireToJoin(parent, this, pin, pin2));
    if (!other)
        return false;

    a2dVertexList* points = GetSegments();
    a2dVertexList* otherPoints = other->GetSegments();
    if (!points->empty())
        points->RemoveAt(points->size() - 1);
    if (!otherPoints->empty())
        otherPoints->RemoveAt(0);
    for (const auto& vertex : *otherPoints)
        points->push_back(vertex.Get());

    a2dPinPtr keep(pin2);
    pin2->Disconnect(pin);
    pin2->DisconnectCommonPins(pin);

    for (const a2dPinPtr& child : PinChildren(other.Get()))
    {
        if (child->GetTemporaryPin())
            continue;
        if (child.Get() != pin2)
            Append(child.Get());
        RemoveChild(other.Get(), child.Get());
        child->SetParent(this);
    }
    pin->SetName(wxS("dynamic"));
    pin->SetDynamicPin(true);
    RemoveChild(parent, other.Get());
    SetPending(true);
    return true;
}

bool a2dWirePolylineL::MergAtPin(a2dCanvasObject* parent, a2dPin* pin, a2dPin* pin2, bool* atBegin, bool* reversed)
{
    a2dSmrtPtr<a2dWirePolylineL> other(WireToJoin(parent, this, pin, pin2));
    if (!other)
        return false;
    bool ignoredAtBegin = false;
    bool ignoredReversed = false;
    bool& front = atBegin ? *atBegin : ignoredAtBegin;
    bool& backwards = reversed ? *reversed : ignoredReversed;
    front = false;

    a2dVertexList* points = GetSegments();
    const a2dVertexList& q = *other->GetSegments();
    const size_t n = q.empty() ? 0 : q.size() - 1;
    const bool pinBegin = pin->GetName() == wxS("begin");
    const bool pin2Begin = pin2->GetName() == wxS("begin");
    if (pinBegin && !pin2Begin)
    {
        for (size_t i = n; i-- > 0;)
            points->push_front(q[i]);
        front = true;
    }
    else if (!pinBegin && !pin2Begin)
    {
        for (size_t i = n; i-- > 0;)
            points->push_back(q[i]);
        if (a2dPin* otherBegin = other->FindBeginPin())
            otherBegin->SetName(wxS("end"));
        backwards = true;
    }
    else if (!pinBegin && pin2Begin)
    {
        for (size_t i = 1; i <= n; ++i)
            points->push_back(q[i]);
    }
    else
    {
        for (size_t i = 1; i <= n; ++i)
            points->push_front(q[i]);
        if (a2dPin* otherEnd = other->FindEndPin())
            otherEnd->SetName(wxS("begin"));
        front = true;
        backwards = true;
    }

    a2dPinPtr keepPin(pin);
    a2dPinPtr keepPin2(pin2);
    pin2->Disconnect(pin);
    pin2->DisconnectCommonPins(pin);
    RemoveChild(this, pin);

    for (const a2dPinPtr& child : PinChildren(other.Get()))
    {
        if (child->GetRelease() || child->GetTemporaryPin())
            continue;
        if (child.Get() != pin2)
            Append(child.Get());
        child->SetParent(this);
    }
    pin->RemoveNullConnections();
    pin2->RemoveNullConnections();
    other->SetRelease(true);
    RemoveChild(parent, other.Get());
    SetPending(true);
    return true;
}

void a2dWirePolylineL::OptimizeRerouteWires(a2dCanvasObject* parent, bool removeZeroLength, bool joinReversed,
                                            bool undo)
{
    if (GetRelease())
        return;
    a2dSmrtPtr<a2dWirePolylineL> self(this);
    a2dCanvasCommandProcessor* processor = undo ? GetCanvasCommandProcessor() : nullptr;

    // Loose inner pins.
    a2dPin* begin = FindBeginPin();
    a2dPin* end = FindEndPin();
    for (const a2dPinPtr& pin : PinChildren(this))
    {
        if (pin->GetRelease() || pin.Get() == begin || pin.Get() == end || pin->IsConnectedTo())
            continue;
        if (processor)
            processor->Submit(new a2dCommand_ReleaseObject(this, pin.Get(), true));
        else
            pin->SetRelease(true);
    }

    const double length = GetSegments()->Length();
    if (removeZeroLength && length < wireTolerance && begin && end && begin->GetConnectedPinsNr() == 1 &&
        end->GetConnectedPinsNr() == 1)
    {
        a2dSmrtPtr<a2dCommand_RemoveZeroWire> command(new a2dCommand_RemoveZeroWire(parent, this));
        if (processor)
            processor->Submit(command.Get());
        else
            command->Do();
    }

    if (length > wireTolerance)
    {
        std::vector<a2dPinPtr> single;
        for (const a2dPinPtr& pin : PinChildren(this))
            if (!pin->GetRelease() && pin->GetConnectedPinsNr() == 1)
                single.push_back(pin);
        for (const a2dPinPtr& p : single)
        {
            const std::vector<a2dPinPtr> partners(p->GetConnectedPins().begin(), p->GetConnectedPins().end());
            for (const a2dPinPtr& l : partners)
            {
                if (!l || l->GetRelease() || !l->IsConnectedTo() || l->GetConnectedPinsNr() != 1)
                    continue;
                a2dSmrtPtr<a2dWirePolylineL> other(dynamic_cast<a2dWirePolylineL*>(l->GetParent()));
                if (!other || other.Get() == this || !other->IsConnect() || other->GetBin() || other->GetRelease())
                    continue;
                SetPending(true);
                a2dPin* otherBegin = other->FindBeginPin();
                a2dPin* otherEnd = other->FindEndPin();
                if (GetStroke().GetRefData() != other->GetStroke().GetRefData() &&
                    other->GetSegments()->Length() > wireTolerance)
                    continue;
                // Begin pins may have changed with an earlier merge.
                a2dPin* b = FindBeginPin();
                a2dPin* e = FindEndPin();
                const bool merge = (p.Get() == b && l.Get() == otherEnd) ||
                                   (joinReversed && p.Get() == e && l.Get() == otherEnd) ||
                                   (p.Get() == e && l.Get() == otherBegin) ||
                                   (joinReversed && p.Get() == b && l.Get() == otherBegin);
                if (!merge)
                    continue;
                if (processor)
                {
                    if (GetSelectable() && GetSelected() != other->GetSelected())
                    {
                        SetSelectPending(true);
                        SetSelected(other->GetSelected());
                    }
                    processor->Submit(new a2dCommand_JoinAtPin(parent, p.Get(), l.Get()));
                }
                else
                    MergAtPin(parent, p.Get(), l.Get(), nullptr, nullptr);
            }
        }
    }
    EliminateMatrix();
}
