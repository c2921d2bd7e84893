#include "canvas/a2dWalker_FindPinsToConnect.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"

namespace
{

// The direct children of parent, held: walks may add wires and release pins.
std::vector<a2dCanvasObjectPtr> ChildrenOf(const a2dCanvasObject* parent)
{
    if (!parent->HasChildren())
        return {};
    const a2dCanvasObjectList* list = parent->GetChildObjectList();
    return std::vector<a2dCanvasObjectPtr>(list->begin(), list->end());
}

// Not a tool object, DoConnect, and both filter tests.
bool IsCandidate(a2dWalker_FilterCanvasObjects& walker, a2dCanvasObject* child)
{
    return child && !child->GetToolOwned() && child->GetDoConnect() && walker.PassesFilter(child) &&
           walker.PassesClassFilter(child);
}

// The pins of child not flagged for release (passing mask when given), held.
std::vector<a2dPinPtr> PinsOf(const a2dCanvasObject* child, const a2dCanvasObjectFlagsMask* mask)
{
    std::vector<a2dPinPtr> pins;
    for (const a2dCanvasObjectPtr& object : ChildrenOf(child))
        if (a2dPin* pin = dynamic_cast<a2dPin*>(object.Get()))
            if (!pin->GetRelease() && (!mask || pin->CheckMask(*mask)))
                pins.emplace_back(pin);
    return pins;
}

bool IsChildOf(const a2dCanvasObject* parent, const a2dCanvasObject* object)
{
    if (!object || !parent->HasChildren())
        return false;
    for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child.Get() == object)
            return true;
    return false;
}

// Strictly within margin in x and in y.
bool IsNear(const a2dPin* pin, double x, double y, double margin)
{
    return std::fabs(pin->GetAbsX() - x) < margin && std::fabs(pin->GetAbsY() - y) < margin;
}

// Only when it differs, so that unchanged pins do not become pending.
void SetStateIfChanged(a2dPin* pin, a2dPinState state)
{
    if (pin->GetRenderState() != state)
        pin->SetRenderState(state);
}

// The state the connections give.
a2dPinState ConnectedState(const a2dPin* pin)
{
    return pin->IsConnectedTo() ? a2dPinStateConnected : a2dPinStateUnconnected;
}

a2dConnectionGenerator* GeneratorOf(const a2dPinClass* pinClass)
{
    return pinClass ? pinClass->GetConnectionGenerator() : nullptr;
}

// The pin that object is, found without the language's cast where the class is exactly
// a2dPin, as nearly every pin's is: that cast compares type names.
a2dPin* AsPin(a2dCanvasObject* object)
{
    if (typeid(*object) == typeid(a2dPin))
        return static_cast<a2dPin*>(object);
    return dynamic_cast<a2dPin*>(object);
}

// Whether the begin or end state would change anything on child: a pin not flagged
// for release that would go (temporary and unconnected) or shows another state than
// its connections give, or no such pin at all (RemovePins then clears HasPins).
bool PinsNeedConnectedState(const a2dCanvasObject* child)
{
    bool anyPin = false;
    for (const a2dCanvasObjectPtr& object : *child->GetChildObjectList())
    {
        if (!object || object->GetRelease())
            continue;
        const a2dPin* pin = AsPin(object.Get());
        if (!pin)
            continue;
        anyPin = true;
        const a2dPinState state = pin->GetRenderState();
        if (state != a2dPinStateConnected && state != a2dPinStateUnconnected)
            return true;
        const bool connected = pin->IsConnectedTo() != nullptr;
        if (!connected && pin->GetTemporaryPin())
            return true;
        if (state != (connected ? a2dPinStateConnected : a2dPinStateUnconnected))
            return true;
    }
    return !anyPin;
}

// Begin and end state: unconnected temporary pins go, the others show their state.
// Only children whose pins need it are changed; on the others the same steps would
// change nothing.
bool SetPinsToConnectedState(a2dWalker_FilterCanvasObjects& walker, a2dCanvasObject* parent)
{
    wxCHECK_MSG(parent, false, "no parent object");
    for (const a2dCanvasObjectPtr& child : ChildrenOf(parent))
    {
        if (!IsCandidate(walker, child) || !child->HasPins())
            continue;
        walker.m_result = true;
        if (!PinsNeedConnectedState(child))
            continue;
        child->RemovePins(true, true, false);
        for (const a2dPinPtr& pin : PinsOf(child, nullptr))
            SetStateIfChanged(pin, ConnectedState(pin));
    }
    return walker.m_result;
}

} // namespace

// ----------------------------------------------------------------------------
// a2dWalker_FindPinsToConnect
// ----------------------------------------------------------------------------

a2dWalker_FindPinsToConnect::a2dWalker_FindPinsToConnect(a2dCanvasObjectFlagsMask mask,
                                                         a2dPinClass* pinClass, a2dConnectTask task,
                                                         double x, double y, double margin)
    : a2dWalker_FilterCanvasObjects(mask), m_x(x), m_y(y), m_pinClass(pinClass), m_margin(margin),
      m_task(task)
{
}

bool a2dWalker_FindPinsToConnect::Start(a2dCanvasObject* parent)
{
    wxCHECK_MSG(parent, false, "no parent object");
    const std::vector<a2dCanvasObjectPtr> children = ChildrenOf(parent);
    for (const a2dCanvasObjectPtr& child : children)
        child->SetBin(false);
    for (const a2dCanvasObjectPtr& child : children)
    {
        if (!IsCandidate(*this, child) || !child->HasPins())
            continue;
        for (const a2dPinPtr& pin : PinsOf(child, &m_mask))
        {
            SetStateIfChanged(pin, a2dPinStateUnconnected);
            if (!IsNear(pin, m_x, m_y, m_margin))
                continue;
            a2dPinClass* pinClass = pin->GetPinClass();
            a2dConnectionGenerator* generator = GeneratorOf(pinClass);
            switch (m_task)
            {
                case a2dConnectTask_WireEndAtPoint:
                    m_resultPinClass = generator ? generator->GetPinClassForTask(pinClass, m_task, child,
                                                                                 m_pinClass, pin)
                                                 : nullptr;
                    if (m_resultPinClass)
                    {
                        m_foundPins.push_back(pin);
                        pin->SetRenderState(a2dPinStateCanConnect);
                    }
                    else
                        pin->SetRenderState(a2dPinStateCannotConnect);
                    break;
                case a2dConnectTask_Search2:
                case a2dConnectTask_Search3:
                case a2dConnectTask_Search4:
                    m_resultPinClass =
                        generator ? generator->GetPinClassForTask(pinClass, m_task, child, nullptr, nullptr)
                                  : nullptr;
                    if (m_resultPinClass)
                        m_foundPins.push_back(pin);
                    break;
                case a2dConnectTask_SearchClass:
                {
                    a2dConnectionGenerator* searching = GeneratorOf(m_pinClass);
                    if (searching &&
                        searching->GetPinClassForTask(m_pinClass, m_task, child, pinClass, nullptr) == m_pinClass)
                    {
                        m_foundPins.push_back(pin);
                        pin->SetRenderState(a2dPinStateCanConnect);
                    }
                    else
                        pin->SetRenderState(a2dPinStateCannotConnect);
                    break;
                }
                default:
                    pin->SetRenderState(a2dPinStateCannotConnect);
                    break;
            }
            if (!m_foundPins.empty())
            {
                m_result = true;
                if (m_stopAtFirst)
                    return true;
            }
        }
    }
    return m_result;
}

// ----------------------------------------------------------------------------
// a2dWalker_FindPinsToConnectToPin
// ----------------------------------------------------------------------------

a2dWalker_FindPinsToConnectToPin::a2dWalker_FindPinsToConnectToPin(a2dCanvasObjectFlagsMask mask,
                                                                   a2dPin* pin, a2dConnectTask task,
                                                                   double margin)
    : a2dWalker_FilterCanvasObjects(mask), m_pin(pin), m_margin(margin), m_task(task)
{
}

bool a2dWalker_FindPinsToConnectToPin::Start(a2dCanvasObject* parent)
{
    wxCHECK_MSG(parent && m_pin, false, "no parent object or pin");
    const std::vector<a2dCanvasObjectPtr> children = ChildrenOf(parent);
    for (const a2dCanvasObjectPtr& child : children)
        child->SetBin(false);
    const wxPoint2DDouble at = m_pin->GetAbsXY();
    a2dPinClass* wanted = m_pin->GetPinClass();
    for (const a2dCanvasObjectPtr& child : children)
    {
        if (!IsCandidate(*this, child) || !child->HasPins())
            continue;
        for (const a2dPinPtr& pin : PinsOf(child, &m_mask))
        {
            SetStateIfChanged(pin, a2dPinStateUnconnected);
            if (!IsNear(pin, at.m_x, at.m_y, m_margin))
                continue;
            if (m_task == a2dConnectTask_PinsNearPin || m_task == a2dConnectTask_PinsNearPin9)
            {
                a2dPinClass* pinClass = pin->GetPinClass();
                a2dConnectionGenerator* generator = GeneratorOf(pinClass);
                if (generator && generator->GetPinClassForTask(pinClass, m_task, child, wanted, m_pin) == wanted)
                {
                    m_foundPins.push_back(pin);
                    pin->SetRenderState(a2dPinStateCanConnect);
                }
                else
                    pin->SetRenderState(a2dPinStateCannotConnect);
            }
            if (!m_foundPins.empty())
            {
                m_result = true;
                if (m_stopAtFirst)
                    return true;
            }
        }
        m_result = true;
    }
    return m_result;
}

// ----------------------------------------------------------------------------
// a2dWalker_GeneratePinsToConnect
// ----------------------------------------------------------------------------

a2dWalker_GeneratePinsToConnect::a2dWalker_GeneratePinsToConnect(a2dCanvasObjectFlagsMask mask,
                                                                 a2dPinClass* pinClass,
                                                                 a2dConnectTask task, double x, double y)
    : a2dWalker_FilterCanvasObjects(mask), m_x(x), m_y(y), m_pinClass(pinClass), m_task(task)
{
}

void a2dWalker_GeneratePinsToConnect::Generate(a2dIterC& ic, a2dCanvasObject* candidate, double margin)
{
    if (!IsCandidate(*this, candidate) || !candidate->GetGeneratePins())
        return;
    candidate->RemovePins(true, true, false);
    a2dHitEvent hitEvent(m_x, m_y);
    if (candidate->IsHitWorld(ic, hitEvent))
        candidate->GeneratePinsPossibleConnections(m_pinClass, m_task, m_x, m_y, margin);
    m_result = true;
}

bool a2dWalker_GeneratePinsToConnect::Start(a2dIterC& ic, a2dCanvasObject* object, bool children)
{
    wxCHECK_MSG(object, false, "no object");
    m_iterContext = &ic;
    const double margin = ic.GetHitMarginWorld();
    if (!children)
    {
        Generate(ic, object, margin);
        return m_result;
    }
    a2dIterCUScope level(ic, object);
    for (const a2dCanvasObjectPtr& child : ChildrenOf(object))
        Generate(ic, child, margin);
    return m_result;
}

// ----------------------------------------------------------------------------
// a2dWalker_GeneratePinsToConnectObject
// ----------------------------------------------------------------------------

a2dWalker_GeneratePinsToConnectObject::a2dWalker_GeneratePinsToConnectObject(
    a2dCanvasObjectFlagsMask mask, a2dCanvasObject* object, a2dConnectTask task)
    : a2dWalker_FilterCanvasObjects(mask), m_object(object), m_task(task)
{
}

bool a2dWalker_GeneratePinsToConnectObject::Start(a2dIterC& ic, a2dCanvasObject* parent)
{
    wxCHECK_MSG(parent, false, "no parent object");
    m_iterContext = &ic;
    a2dIterCUScope level(ic, parent);
    if (!IsChildOf(parent, m_object))
        return false;
    a2dCanvasObjectPtr dragged(m_object);
    if (!dragged->HasChildren() || !dragged->GetRoot() || !dragged->HasPins() || dragged->IsConnect())
        return m_result;

    const std::vector<a2dPinPtr> pins = PinsOf(dragged, nullptr);
    for (const a2dPinPtr& pin : pins)
    {
        pin->SetBin(false);
        pin->SetRenderState(ConnectedState(pin));
    }

    // Neighbours whose box overlaps the dragged object's without lying inside it.
    m_bbox = dragged->GetBbox();
    m_bboxRelation = a2dBoundingBox::_HIT;
    std::vector<a2dCanvasObjectPtr> neighbours;
    for (const a2dCanvasObjectPtr& child : ChildrenOf(parent))
        if (child && m_bbox.Intersect(child->GetBbox()) == a2dBoundingBox::_HIT &&
            (child->HasPins() || child->GetGeneratePins()))
            neighbours.push_back(child);

    for (const a2dCanvasObjectPtr& child : neighbours)
    {
        if (child.Get() == dragged.Get() || child->IsConnect() || !IsCandidate(*this, child))
            continue;
        // An edit copy does not connect to what it is a copy of.
        if (dragged->GetEditingRender() && dragged->GetOriginal() == child.Get())
            continue;
        dragged->FindConnectablePinsOn(ic, child, child->GetGeneratePins());
    }

    for (const a2dPinPtr& pin : pins)
    {
        if (pin->GetRelease() || !pin->GetBin())
            continue;
        if (!pin->IsConnectedTo())
            pin->SetRenderState(a2dPinStateConnectable);
        pin->SetBin(false);
    }
    return m_result;
}

// ----------------------------------------------------------------------------
// a2dWalker_ConnectToPinsObject
// ----------------------------------------------------------------------------

a2dWalker_ConnectToPinsObject::a2dWalker_ConnectToPinsObject(a2dCanvasObjectFlagsMask mask,
                                                             a2dCanvasObject* object,
                                                             a2dConnectTask task, double margin)
    : a2dWalker_FilterCanvasObjects(mask), m_object(object), m_task(task), m_margin(margin)
{
}

bool a2dWalker_ConnectToPinsObject::Start(a2dCanvasObject* parent, bool connectWires)
{
    wxCHECK_MSG(parent, false, "no parent object");
    if (!IsChildOf(parent, m_object))
        return false;
    a2dCanvasObjectPtr object(m_object);
    if (!object->HasChildren() || !object->GetRoot() || !object->HasPins())
        return m_result;
    if (!connectWires && object->IsConnect())
        return m_result;
    for (const a2dPinPtr& pin : PinsOf(object, &m_mask))
        ConnectPinToChildren(parent, pin);
    return m_result;
}

bool a2dWalker_ConnectToPinsObject::ConnectPinToChildren(a2dCanvasObject* parent, a2dPin* pin)
{
    wxCHECK_MSG(parent && pin && m_object, false, "no parent object, pin or object");
    for (const a2dCanvasObjectPtr& child : ChildrenOf(parent))
    {
        if (!IsCandidate(*this, child))
            continue;
        for (const a2dPinPtr& other : PinsOf(child, &m_mask))
        {
            if (other.Get() == pin || other->IsConnectedTo(pin) || !other->IsSameLocation(pin, m_margin))
                continue;
            if (!other->MayConnectTo(pin))
                continue;
            other->SetRenderState(a2dPinStateConnected);
            if (other->IsSameLocation(pin, 0.0))
                m_object->ConnectPins(parent, pin, other, true);
            else
                m_object->CreateConnectObject(parent, pin, other, true);
        }
        m_result = true;
    }
    return m_result;
}

// ----------------------------------------------------------------------------
// begin and end state
// ----------------------------------------------------------------------------

bool a2dWalker_SetPinsToBeginState::Start(a2dCanvasObject* parent)
{
    return SetPinsToConnectedState(*this, parent);
}

bool a2dWalker_SetPinsToEndState::Start(a2dCanvasObject* parent)
{
    return SetPinsToConnectedState(*this, parent);
}
