#include "canvas/a2dPin.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(a2dPin, a2dCanvasObject);

a2dPin::a2dPin()
    : m_width(0.0), m_height(0.0), m_radius(0.0), m_parent(nullptr), m_pinclass(nullptr)
{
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
      m_pinclass(other.m_pinclass)
{
}

a2dPin::~a2dPin()
{
    Disconnect(nullptr);
}

void a2dPin::ConnectTo(a2dPin* other)
{
    wxCHECK_RET(other && other != this, "a pin connects to another pin");
    if (IsConnectedTo(other))
        return;
    m_connections.insert(m_connections.begin(), other);
    other->m_connections.insert(other->m_connections.begin(), this);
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
        return;
    }
    const std::vector<a2dPin*> connected = m_connections;
    m_connections.clear();
    for (a2dPin* pin : connected)
        if (pin)
            forget(pin->m_connections, this);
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

a2dObject* a2dPin::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dPin(*this, options, refs);
}
