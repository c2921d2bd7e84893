#include "canvas/a2dPin.h"

#include <algorithm>
#include <cmath>

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPinClass.h"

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
}

a2dPin::a2dPin(a2dCanvasObject* parent, const wxString& name, a2dPinClass* pinClass, double x,
               double y, double angle, double width, double height, double radius)
    : a2dCanvasObject(x, y), m_name(name), m_width(width), m_height(height), m_radius(radius),
      m_parent(parent), m_pinclass(pinClass)
{
    if (angle != 0.0)
        m_lworld = a2dAffineMatrix(x, y, 1.0, 1.0, angle);
}

a2dPin::a2dPin(const a2dPin& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_name(other.m_name), m_width(other.m_width),
      m_height(other.m_height), m_radius(other.m_radius), m_parent(other.m_parent),
      m_pinclass(other.m_pinclass), m_dynamicPin(other.m_dynamicPin),
      m_temporaryPin(other.m_temporaryPin), m_flagValue4(other.m_flagValue4),
      m_internal(other.m_internal)
{
}

a2dPin::~a2dPin()
{
    Disconnect(nullptr);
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
    a2dAffineMatrix matrix = GetTransformMatrix();
    if (m_parent)
        matrix = m_parent->GetTransformMatrix() * matrix;
    return matrix.GetRotation();
}

a2dPin* a2dPin::FindNonWirePin(a2dCanvasObjectFlagsMask mask) const
{
    for (a2dPin* other : m_connections)
    {
        a2dCanvasObject* parent = other ? other->GetParent() : nullptr;
        if (parent && !parent->IsConnect() && parent->CheckMask(mask))
            return other;
    }
    return nullptr;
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
    if (IsConnectedTo(other))
        return;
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

void a2dPin::Disconnect(a2dPin* other)
{
    auto forget = [](std::vector<a2dPin*>& list, a2dPin* pin) {
        list.erase(std::remove(list.begin(), list.end(), pin), list.end());
    };
    if (other)
    {
        forget(m_connections, other);
        forget(other->m_connections, this);
        other->UpdateConnectedState();
        UpdateConnectedState();
        return;
    }
    const std::vector<a2dPin*> connected = m_connections;
    m_connections.clear();
    for (a2dPin* pin : connected)
        if (pin)
        {
            forget(pin->m_connections, this);
            pin->UpdateConnectedState();
        }
    UpdateConnectedState();
}

a2dPin* a2dPin::IsConnectedTo(a2dPin* other) const
{
    for (a2dPin* pin : m_connections)
    {
        if (!pin || (other && pin != other))
            continue;
        wxASSERT_MSG(std::find(pin->m_connections.begin(), pin->m_connections.end(), this) !=
                         pin->m_connections.end(),
                     "connected pin not reflected in connected pin");
        return pin;
    }
    return nullptr;
}

bool a2dPin::MayConnectTo(a2dPin* connectto)
{
    wxCHECK_MSG(connectto, false, "connect pin should not be NULL");
    a2dPinClass* own = GetPinClass();
    a2dPinClass* other = connectto->GetPinClass();
    // Without classes or a generator there is no rule that could allow it.
    if (!own || !other)
        return false;
    wxASSERT_MSG((own->CanConnectTo(other) != nullptr) == (other->CanConnectTo(own) != nullptr),
                 "pinclass incompatible on both sides");
    a2dConnectionGenerator* generator = own->GetConnectionGenerator();
    if (!generator)
        return false;
    return generator->GetPinClassForTask(own, a2dConnectTask_MayConnect, m_parent, other,
                                         connectto) != nullptr;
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
