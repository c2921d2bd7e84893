#include "canvas/a2dPin.h"

#include <algorithm>
#include <cmath>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPinClass.h"
#include "general/a2dNumberText.h"
#include "general/a2dRefMap.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dPin, a2dCanvasObject);

a2dPin::a2dPin()
    : m_width(0.0), m_height(0.0), m_radius(0.0), m_parent(nullptr), m_pinclass(a2dPinClass::Standard)
{
    if (m_pinclass)
    {
        const a2dPin* look = m_pinclass->GetPinTemplate();
        m_width = look->GetWidth();
        m_height = look->GetHeight();
    }
    if (a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr)
        m_radius = habitat->GetPin()->GetRadius();
    SetPrerenderaschild(false);
}

a2dPin::a2dPin(a2dCanvasObject* parent, const wxString& name, a2dPinClass* pinClass, double x,
               double y, double angle, double width, double height, double radius)
    : a2dCanvasObject(0.0, 0.0), m_name(name), m_width(width), m_height(height), m_radius(radius),
      m_parent(parent), m_pinclass(pinClass)
{
    m_lworld = a2dAffineMatrix(x, y, 1.0, 1.0, angle);
    // A size of 0 is the size of the class's pins.
    if ((width == 0.0 || height == 0.0) && pinClass)
    {
        const a2dPin* look = pinClass->GetPinTemplate();
        if (width == 0.0)
            m_width = look->GetWidth();
        if (height == 0.0)
            m_height = look->GetHeight();
    }
    SetPrerenderaschild(false);
    if (parent)
    {
        parent->SetPending(true);
        parent->SetSpecificFlags(true, a2dCanvasObjectFlags::HASPINS);
    }
}

a2dPin::a2dPin(const a2dPin& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_name(other.m_name), m_width(other.m_width),
      m_height(other.m_height), m_radius(other.m_radius), m_parent(other.m_parent),
      m_pinclass(other.m_pinclass), m_dynamicPin(other.m_dynamicPin),
      m_temporaryPin(other.m_temporaryPin), m_flagValue4(other.m_flagValue4),
      m_internal(other.m_internal)
{
    // Partners copied in the same run connect to this copy once they are made.
    if (!refs)
        return;
    for (const a2dPin* partner : other.m_connections)
    {
        if (!partner)
            continue;
        wxCHECK2_MSG(partner->GetId() != 0, continue, "id != 0");
        refs->ResolveOrAddLink(this, a2dIntegerToText(static_cast<long long>(partner->GetId())));
    }
}

a2dPin::~a2dPin()
{
    // Soft: a partner may be walking its list while this pin goes.
    const std::vector<a2dPin*> connected = m_connections;
    for (a2dPin* partner : connected)
        if (partner)
            partner->Disconnect(this, false);
}

wxUint32 a2dPin::GetFlags() const
{
    wxUint32 flags = 0;
    if (m_dynamicPin)
        flags |= flag_dynamic;
    if (m_temporaryPin)
        flags |= flag_temporary;
    if (m_flagValue4)
        flags |= flag_value4;
    if (m_internal)
        flags |= flag_internal;
    return flags;
}

void a2dPin::SetFlags(wxUint32 mask, bool on)
{
    if (!on)
        mask = 0;
    m_dynamicPin = (mask & flag_dynamic) != 0;
    m_temporaryPin = (mask & flag_temporary) != 0;
    m_flagValue4 = (mask & flag_value4) != 0;
    m_internal = (mask & flag_internal) != 0;
}

double a2dPin::GetAbsX() const
{
    return GetAbsXY().m_x;
}

double a2dPin::GetAbsY() const
{
    return GetAbsXY().m_y;
}

wxPoint2DDouble a2dPin::GetAbsXY() const
{
    double x = GetPosX();
    double y = GetPosY();
    if (m_parent)
        m_parent->GetTransformMatrix().TransformPoint(x, y);
    return wxPoint2DDouble(x, y);
}

double a2dPin::GetAbsAngle() const
{
    a2dAffineMatrix absolute = m_lworld;
    if (m_parent)
        absolute = m_parent->GetTransformMatrix() * m_lworld;
    return absolute.GetRotation();
}

void a2dPin::SetAbsXY(double x, double y)
{
    if (m_parent)
    {
        a2dAffineMatrix inverse = m_parent->GetTransformMatrix();
        inverse.Invert();
        inverse.TransformPoint(x, y);
    }
    SetPosXY(x, y, false);
}

void a2dPin::Set(double x, double y, double angle, const wxString& name, bool dynamic)
{
    SetPrerenderaschild(false);
    m_dynamicPin = dynamic;
    m_lworld = a2dAffineMatrix(x, y, 1.0, 1.0, angle);
    SetPending(true);
    if (!name.empty())
        m_name = name;
}

bool a2dPin::IsSameLocation(a2dPin* other, double margin) const
{
    wxCHECK_MSG(other, false, "no pin to compare with");
    if (margin == 0.0)
    {
        const a2dHabitat* habitat = GetHabitat();
        margin = habitat ? habitat->ACCUR() : 1e-10; // a new habitat's accuracy
    }
    const wxPoint2DDouble here = GetAbsXY();
    const wxPoint2DDouble there = other->GetAbsXY();
    return std::fabs(here.m_x - there.m_x) < margin && std::fabs(here.m_y - there.m_y) < margin;
}

void a2dPin::SetParent(a2dCanvasObject* parent)
{
    m_parent = parent;
    if (parent)
        parent->SetSpecificFlags(true, a2dCanvasObjectFlags::HASPINS);
    UpdateConnectedState();
}

void a2dPin::UpdateConnectedState()
{
    m_renderState = IsConnectedTo() ? a2dPinStateConnected : a2dPinStateUnconnected;
}

void a2dPin::SetRenderState(a2dPinState state)
{
    m_renderState = state;
    SetPending(true);
}

void a2dPin::ConnectTo(a2dPin* other)
{
    wxCHECK_RET(other, "connect pin should not be NULL");
    wxCHECK_RET(other != this, "connect pin should not be itself");
    m_connections.insert(m_connections.begin(), other);
    other->m_connections.insert(other->m_connections.begin(), this);
    m_renderState = a2dPinStateConnected;
    other->m_renderState = a2dPinStateConnected;
}

void a2dPin::RemoveNullConnections()
{
    m_connections.erase(std::remove(m_connections.begin(), m_connections.end(), nullptr), m_connections.end());
}

a2dPin* a2dPin::FindMisplacedPin() const
{
    const a2dHabitat* habitat = GetHabitat();
    double dx = habitat ? habitat->ACCUR() : 1e-10; // a new habitat's accuracy
    double dy = dx;
    a2dPin* misplaced = nullptr;
    const wxPoint2DDouble here = GetAbsXY();
    for (a2dPin* other : m_connections)
    {
        if (!other || other->GetRelease())
            continue;
        const wxPoint2DDouble there = other->GetAbsXY();
        const double distx = std::fabs(here.m_x - there.m_x);
        const double disty = std::fabs(here.m_y - there.m_y);
        if (distx > dx || disty > dy)
        {
            misplaced = other;
            dx = distx;
            dy = disty;
        }
    }
    return misplaced;
}

bool a2dPin::Disconnect(a2dPin* other, bool removeEntries)
{
    bool any = false;
    // A pin joined twice to one partner: the first pass clears both entries there.
    std::vector<const a2dPin*> handled;
    for (size_t index = 0; index < m_connections.size();)
    {
        a2dPin* partner = m_connections[index];
        if (!partner || (other && partner != other))
        {
            ++index;
            continue;
        }
        any = true;
        const bool again = std::find(handled.begin(), handled.end(), partner) != handled.end();
        handled.push_back(partner);
        bool found = false;
        std::vector<a2dPin*>& back = partner->m_connections;
        for (size_t at = 0; at < back.size();)
        {
            if (back[at] != this)
            {
                ++at;
                continue;
            }
            found = true;
            if (removeEntries)
                back.erase(back.begin() + at);
            else
                back[at++] = nullptr;
        }
        partner->UpdateConnectedState();
        wxASSERT_MSG(found || again, "connection not found in other pin");
        if (removeEntries)
            m_connections.erase(m_connections.begin() + index);
        else
            m_connections[index++] = nullptr;
    }
    UpdateConnectedState();
    return any;
}

a2dPin* a2dPin::IsConnectedTo(a2dPin* other) const
{
    for (a2dPin* pin : m_connections)
    {
        if (!pin || (other && pin != other))
            continue;
        if (other)
            wxASSERT_MSG(std::find(pin->m_connections.begin(), pin->m_connections.end(), this) !=
                             pin->m_connections.end(),
                         "connection not found in other pin");
        return pin;
    }
    return nullptr;
}

size_t a2dPin::GetConnectedPinsNr() const
{
    return static_cast<size_t>(m_connections.size() -
                               std::count(m_connections.begin(), m_connections.end(), nullptr));
}

bool a2dPin::MayConnectTo(a2dPin* connectto)
{
    wxCHECK_MSG(connectto, false, "connect pin should not be NULL");
    a2dPinClass* own = GetPinClass();
    a2dPinClass* other = connectto->GetPinClass();
    // Without classes there is no rule that could allow it.
    if (!own || !other)
        return false;
    wxASSERT_MSG((own->CanConnectTo(other) != nullptr) == (other->CanConnectTo(own) != nullptr),
                 "pinclass incompatible on both sides");
    a2dConnectionGenerator* generator = own->GetConnectionGenerator();
    wxCHECK_MSG(generator, false, "pinclass connection generator not set");
    return generator->GetPinClassForTask(own, a2dConnectTask_MayConnect, m_parent, other,
                                         connectto) != nullptr;
}

namespace
{
// Joins two pins, through a command of the drawing when asked for and there is one.
void JoinPins(a2dPin* pin, a2dPin* other, bool undoable)
{
    a2dCanvasCommandProcessor* processor = undoable ? pin->GetCanvasCommandProcessor() : nullptr;
    if (processor)
        processor->Submit(new a2dCommand_ConnectPins(pin, other));
    else
        pin->ConnectTo(other);
}
} // namespace

void a2dPin::ConnectLinkedPins(bool undoable)
{
    // Joining changes the lists: work on a copy, held.
    const std::vector<a2dPinPtr> partners(m_connections.begin(), m_connections.end());
    for (const a2dPinPtr& r : partners)
    {
        if (!r || r->GetRelease())
            continue;
        for (const a2dPinPtr& p : partners)
            if (p && p.Get() != r.Get() && !r->IsConnectedTo(p))
                JoinPins(r, p, undoable);
    }
}

void a2dPin::ConnectPinsOf(a2dPin* pin, bool undoable)
{
    wxCHECK_RET(pin, "no pin given");
    wxASSERT_MSG(!undoable || GetCanvasCommandProcessor(), "undo needs the object in a drawing");
    const std::vector<a2dPinPtr> partners(pin->m_connections.begin(), pin->m_connections.end());
    for (const a2dPinPtr& q : partners)
        if (q && !q->GetRelease() && q.Get() != this && !IsConnectedTo(q))
            JoinPins(this, q, undoable);
}

void a2dPin::DisconnectCommonPins(a2dPin* pin)
{
    wxCHECK_RET(pin, "no pin given");
    const std::vector<a2dPinPtr> partners(pin->m_connections.begin(), pin->m_connections.end());
    for (const a2dPinPtr& q : partners)
        if (q && !q->GetRelease() && q.Get() != this)
            for (a2dPin* own : m_connections)
                if (own == q.Get())
                    Disconnect(q, false);
}

a2dPin* a2dPin::FindPartner(a2dCanvasObjectFlagsMask mask, bool wire) const
{
    for (a2dPin* partner : m_connections)
    {
        if (!partner || partner->GetRelease())
            continue;
        a2dCanvasObject* owner = partner->GetParent();
        if (owner && owner->IsConnect() == wire && owner->CheckMask(mask))
            return partner;
    }
    return nullptr;
}

void a2dPin::AutoConnect(a2dCanvasObject* root, double margin)
{
    wxCHECK_RET(root, "no object to search");
    wxASSERT_MSG(!PROPID_Original->GetPropertyValue(this), "!PROPID_Original->GetPropertyValue( this )");
    if (!FindMisplacedPin() && IsConnectedTo())
        return;
    if (!root->HasChildren())
        return;
    a2dIterC ic;
    a2dIterCUScope level(ic, root);
    a2dPinPtr found;
    const std::vector<a2dCanvasObjectPtr> children(root->GetChildObjectList()->begin(),
                                                   root->GetChildObjectList()->end());
    for (const a2dCanvasObjectPtr& child : children)
    {
        if (!child || child.Get() == m_parent || !child->CheckMask(a2dCanvasObjectFlags::HASPINS))
            continue;
        found = child->FindConnectablePin(ic, this, margin, true);
        if (found)
            break;
    }
    if (found)
        JoinPins(this, found, true);
}

bool a2dPin::FindWiresToPin(a2dPin* pinTo, a2dCanvasObjectList* wires)
{
    SetBin(true);
    // A copy: the searches below never change connections, but stay safe if they do.
    const std::vector<a2dPin*> connected = m_connections;
    for (a2dPin* other : connected)
    {
        if (!other || other->GetRelease() || other->GetBin())
            continue;
        wxASSERT_MSG(other->IsConnectedTo(this), _("connected pin not reflected in connected pin"));
        if (other == pinTo)
            return true;
        a2dCanvasObject* object = other->GetParent();
        if (!object || (!object->IsConnect() && !object->IsVirtConnect()))
        {
            if (other->FindWiresToPin(pinTo, wires))
                return true;
            continue;
        }
        a2dPinPtr from;
        if (object->FindWiresToPins(pinTo, wires, from))
        {
            object->SetBin2(true);
            if (wires)
                wires->push_back(object);
            return true;
        }
    }
    return false;
}

a2dObject* a2dPin::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dPin(*this, options, refs);
}
