#include "canvas/a2dWireCommands.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dWirePolylineL.h"

namespace a2dWireCommandIds
{
const a2dCommandId& SplitAtPin()
{
    static const a2dCommandId id(wxS("SplitAtPin"));
    return id;
}
const a2dCommandId& JoinAtPin()
{
    static const a2dCommandId id(wxS("JoinAtPin"));
    return id;
}
const a2dCommandId& EliminateMatrix()
{
    static const a2dCommandId id(wxS("EliminateMatrix"));
    return id;
}
const a2dCommandId& RemoveZeroWire()
{
    static const a2dCommandId id(wxS("RemoveZeroWire"));
    return id;
}
} // namespace a2dWireCommandIds

namespace
{
// Registered at program start, in this order.
const bool s_wireIdsRegistered = (a2dWireCommandIds::SplitAtPin(), a2dWireCommandIds::JoinAtPin(),
                                  a2dWireCommandIds::EliminateMatrix(), a2dWireCommandIds::RemoveZeroWire(), true);

a2dWirePolylineL* WireOf(a2dPin* pin)
{
    a2dWirePolylineL* wire = pin ? dynamic_cast<a2dWirePolylineL*>(pin->GetParent()) : nullptr;
    if (pin && !wire)
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    return wire;
}

std::vector<a2dPinPtr> LivePins(a2dCanvasObject* object)
{
    std::vector<a2dPinPtr> pins;
    if (object && object->GetChildObjectList())
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
            if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
                if (!pin->GetRelease())
                    pins.emplace_back(pin);
    return pins;
}
} // namespace

// ----------------------------------------------------------------------------
// a2dCommand_SplitAtPin
// ----------------------------------------------------------------------------

a2dCommand_SplitAtPin::a2dCommand_SplitAtPin(a2dCanvasObject* parent, a2dPin* splitPin, double hitMargin)
    : a2dCommand(false), m_parent(parent), m_splitPin(splitPin), m_wire(WireOf(splitPin)), m_hitMargin(hitMargin)
{
}

a2dCommand_SplitAtPin::~a2dCommand_SplitAtPin() = default;

a2dPin* a2dCommand_SplitAtPin::GetNewPin() const
{
    return m_newPin.Get();
}

a2dWirePolylineL* a2dCommand_SplitAtPin::GetNewWire() const
{
    return m_newWire.Get();
}

bool a2dCommand_SplitAtPin::Do()
{
    wxCHECK_MSG(m_wire, false, "no wire to split");
    a2dPin* made = m_wire->SplitAtPin(m_parent, m_splitPin, nullptr, nullptr, m_hitMargin);
    m_newPin = made;
    if (!made)
        return false;
    m_newWire = WireOf(made);
    return true;
}

bool a2dCommand_SplitAtPin::Undo()
{
    a2dWirePolylineL* wire = WireOf(m_splitPin);
    const bool done = wire && wire->JoinAtPin(m_parent, m_splitPin, m_newPin);
    wxASSERT_MSG(done, "done");
    return done;
}

bool a2dCommand_SplitAtPin::Redo()
{
    wxCHECK_MSG(m_wire, false, "no wire to split");
    m_wire->SplitAtPin(m_parent, m_splitPin, m_newPin, m_newWire, m_hitMargin);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_JoinAtPin
// ----------------------------------------------------------------------------

a2dCommand_JoinAtPin::a2dCommand_JoinAtPin(a2dCanvasObject* parent, a2dPin* pin1, a2dPin* pin2)
    : a2dCommand(false), m_parent(parent), m_pin1(pin1), m_pin2(pin2), m_wire1(WireOf(pin1)), m_wire2(WireOf(pin2))
{
}

a2dCommand_JoinAtPin::~a2dCommand_JoinAtPin() = default;

bool a2dCommand_JoinAtPin::Do()
{
    wxCHECK_MSG(m_wire1 && m_wire2, false, "two wires needed");
    a2dPin* begin2 = m_wire2->FindBeginPin();
    a2dPin* end2 = m_wire2->FindEndPin();
    m_wire1Copy = dynamic_cast<a2dWirePolylineL*>(m_wire1->Clone(a2dObject::clone_members | a2dObject::clone_properties));
    const bool merged = m_wire1->MergAtPin(m_parent, m_pin1, m_pin2, &m_atBegin, &m_reversed);
    if (m_reversed)
        m_renamedPin = m_atBegin ? end2 : begin2;
    wxASSERT_MSG(merged, "done");
    return merged;
}

bool a2dCommand_JoinAtPin::Redo()
{
    wxCHECK_MSG(m_wire1 && m_wire2, false, "two wires needed");
    const bool merged = m_wire1->MergAtPin(m_parent, m_pin1, m_pin2, &m_atBegin, &m_reversed);
    wxASSERT_MSG(merged, "done");
    return true;
}

bool a2dCommand_JoinAtPin::Undo()
{
    wxCHECK_MSG(m_wire1 && m_wire2 && m_wire1Copy && m_parent, false, "nothing to undo");
    // A copy of the saved list: a redo merges into the list the wire holds, and a
    // later undo must still find the vertices from before the merge.
    a2dSmrtPtr<a2dVertexList> before(m_wire1Copy->GetSegments()->Clone());
    m_wire1->SetSegments(before.Get());
    m_wire2->SetRelease(false);
    for (const a2dPinPtr& pin : LivePins(m_wire1))
        m_wire1->GetChildObjectList()->RemoveFirst(pin.Get());
    for (const a2dPinPtr& pin : LivePins(m_wire1Copy))
    {
        pin->SetParent(m_wire1);
        m_wire1->Append(pin.Get());
    }
    for (const a2dPinPtr& pin : LivePins(m_wire2))
        pin->SetParent(m_wire2);
    m_parent->Append(m_wire2);
    if (m_reversed && m_renamedPin)
        m_renamedPin->SetName(m_atBegin ? wxS("end") : wxS("begin"));
    m_pin1->ConnectTo(m_pin2);
    m_wire1->SetPending(true);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_RemoveZeroWire
// ----------------------------------------------------------------------------

a2dCommand_RemoveZeroWire::a2dCommand_RemoveZeroWire(a2dCanvasObject* parent, a2dWirePolylineL* wire)
    : a2dCommand(false), m_parent(parent), m_wire(wire)
{
}

a2dCommand_RemoveZeroWire::~a2dCommand_RemoveZeroWire() = default;

bool a2dCommand_RemoveZeroWire::Do()
{
    wxCHECK_MSG(m_wire && m_parent, false, "no wire or parent");
    a2dPin* begin = m_wire->FindBeginPin();
    a2dPin* end = m_wire->FindEndPin();
    // Without one partner at each end there is nothing to join: change nothing.
    if (!begin || begin->GetConnectedPinsNr() != 1)
    {
        wxFAIL_COND_MSG(begin->GetConnectedPinsNr() == 1, "Can only be used with one connected pin");
        return false;
    }
    if (!end || end->GetConnectedPinsNr() != 1)
    {
        wxFAIL_COND_MSG(end->GetConnectedPinsNr() == 1, "Can only be used with one connected pin");
        return false;
    }
    m_pinAtBegin = begin->IsConnectedTo();
    m_pinAtEnd = end->IsConnectedTo();
    m_pinAtBegin->Disconnect(begin);
    m_pinAtEnd->Disconnect(end);
    if (m_pinAtBegin != m_pinAtEnd)
        m_pinAtBegin->ConnectTo(m_pinAtEnd);
    a2dSmrtPtr<a2dWirePolylineL> keep(m_wire);
    m_wire->SetRelease(true);
    if (m_parent->GetChildObjectList())
        m_parent->GetChildObjectList()->RemoveFirst(m_wire);
    m_parent->SetPending(true);
    return true;
}

bool a2dCommand_RemoveZeroWire::Undo()
{
    wxCHECK_MSG(m_wire && m_parent && m_pinAtBegin && m_pinAtEnd, false, "nothing to undo");
    m_wire->SetRelease(false);
    m_parent->Append(m_wire);
    if (m_pinAtBegin != m_pinAtEnd)
        m_pinAtBegin->Disconnect(m_pinAtEnd);
    if (a2dPin* begin = m_wire->FindBeginPin())
        m_pinAtBegin->ConnectTo(begin);
    if (a2dPin* end = m_wire->FindEndPin())
        m_pinAtEnd->ConnectTo(end);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_EliminateMatrix
// ----------------------------------------------------------------------------

a2dCommand_EliminateMatrix::a2dCommand_EliminateMatrix(a2dCanvasObject* object)
    : a2dCommand(false), m_object(object)
{
}

a2dCommand_EliminateMatrix::~a2dCommand_EliminateMatrix() = default;

bool a2dCommand_EliminateMatrix::Do()
{
    wxCHECK_MSG(m_object, false, "no object");
    m_matrix = m_object->GetTransformMatrix();
    if (m_matrix.IsIdentity())
        return true;
    // Undo puts the matrix back through the vertex list; any other geometry would be
    // lost, so such objects keep their matrix.
    wxCHECK_MSG(dynamic_cast<a2dPolygonL*>(m_object.Get()), false, "object without vertex list");
    m_object->EliminateMatrix();
    return true;
}

bool a2dCommand_EliminateMatrix::Undo()
{
    wxCHECK_MSG(m_object, false, "no object");
    if (m_matrix.IsIdentity())
        return true;
    a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(m_object.Get());
    wxCHECK_MSG(polygon, false, "object without vertex list");
    a2dAffineMatrix inverse = m_matrix;
    inverse.Invert();
    polygon->GetSegments()->Transform(inverse);
    if (m_object->GetChildObjectList())
        for (const a2dCanvasObjectPtr& child : *m_object->GetChildObjectList())
        {
            if (!child)
                continue;
            child->SetTransformMatrix(inverse * child->GetTransformMatrix());
            child->SetPending(true);
        }
    m_object->SetTransformMatrix(m_matrix);
    m_object->SetPending(true);
    return true;
}
