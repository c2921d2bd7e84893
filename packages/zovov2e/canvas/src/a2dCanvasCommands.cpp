#include "canvas/a2dCanvasCommands.h"

#include "a2dCanvasObjectShared.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawingCommandIds.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dText.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_SetCanvasProperty, a2dCommand_SetProperty);

a2dCommand_SetCanvasProperty::a2dCommand_SetCanvasProperty(a2dObject* object, a2dNamedProperty* property)
    : a2dCommand_SetProperty(object, property)
{
}

a2dCommand_SetCanvasProperty::a2dCommand_SetCanvasProperty(a2dObject* object, const a2dPropertyIdCanvasObject* id,
                                                           a2dCanvasObject* value)
    : a2dCommand_SetProperty(object, id)
{
    if (id)
        m_property = new a2dCanvasObjectPtrProperty(id, value, false, false);
}

a2dCommand_SetCanvasProperty::a2dCommand_SetCanvasProperty(a2dObject* object, const a2dPropertyIdMatrix* id,
                                                           const a2dAffineMatrix& matrix)
    : a2dCommand_SetProperty(object, id)
{
    if (id)
        m_property = new a2dMatrixProperty(id, matrix);
}

a2dCommand_SetCanvasProperty::a2dCommand_SetCanvasProperty(a2dObject* object, const a2dPropertyIdPoint2D* id,
                                                           const wxPoint2DDouble& point, int index, bool flag)
    : a2dCommand_SetProperty(object, id)
{
    if (id)
        m_property = new a2dPoint2DProperty(id, point, index, flag);
}

a2dCommand_SetCanvasProperty::a2dCommand_SetCanvasProperty(a2dObject* object, const a2dPropertyIdFill* id,
                                                           const a2dFill& fill)
    : a2dCommand_SetProperty(object, id)
{
    if (id)
        m_property = new a2dFillProperty(id, fill);
}

a2dCommand_SetCanvasProperty::a2dCommand_SetCanvasProperty(a2dObject* object, const a2dPropertyIdStroke* id,
                                                           const a2dStroke& stroke)
    : a2dCommand_SetProperty(object, id)
{
    if (id)
        m_property = new a2dStrokeProperty(id, stroke);
}

a2dObject* a2dCommand_SetCanvasProperty::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetCanvasProperty(*this);
}

a2dCommand* a2dCommand_SetCanvasProperty::CloneAndBind(a2dObject* object)
{
    wxASSERT_MSG(!m_propRefObject, "!m_propRefObject");
    // A template without a value binds a command that changes nothing.
    if (!m_property)
        return new a2dCommand_SetCanvasProperty(object, static_cast<a2dNamedProperty*>(nullptr));
    a2dNamedProperty* copy = m_property->Clone(clone_flat);
    wxASSERT_MSG(copy && copy->GetId(), "id not set in property");
    return new a2dCommand_SetCanvasProperty(object, copy);
}

namespace
{
void SetTargetPending(a2dObject* target)
{
    if (a2dCanvasObject* object = wxDynamicCast(target, a2dCanvasObject))
        object->SetPending(true);
}
} // namespace

bool a2dCommand_SetCanvasProperty::Do()
{
    const bool done = a2dCommand_SetProperty::Do();
    SetTargetPending(GetTarget());
    return done;
}

bool a2dCommand_SetCanvasProperty::Undo()
{
    const bool undone = a2dCommand_SetProperty::Undo();
    SetTargetPending(GetTarget());
    return undone;
}

// ----------------------------------------------------------------------------
// a2dCommand_AddObject
// ----------------------------------------------------------------------------

a2dCommand_AddObject::a2dCommand_AddObject(a2dCanvasObject* parent, a2dCanvasObject* object)
    : a2dCommand(true, Id()), m_canvasobject(object), m_parent(parent)
{
    wxASSERT_MSG(parent, "parent");
    wxASSERT_MSG(object, "object");
}

a2dCommand_AddObject::~a2dCommand_AddObject()
{
    m_parent = nullptr;
    m_canvasobject = nullptr;
}

a2dCommand_MovePoint::a2dCommand_MovePoint(a2dSLine* line, double x, double y, bool start, bool world)
    : a2dCommand(true, Id()), m_line(line), m_x(x), m_y(y), m_start(start), m_world(world)
{
    wxASSERT_MSG(line, "line");
}

a2dCommand_MovePoint::~a2dCommand_MovePoint() = default;

const a2dCommandId& a2dCommand_MovePoint::Id()
{
    return a2dDrawingCommandIds::MovePoint();
}

bool a2dCommand_MovePoint::Do()
{
    if (!m_line)
        return false;
    // Swap the stored point with the line's, so that Undo is the same exchange.
    const double oldx = m_start ? m_line->GetPosX1(m_world) : m_line->GetPosX2(m_world);
    const double oldy = m_start ? m_line->GetPosY1(m_world) : m_line->GetPosY2(m_world);
    if (m_start)
        m_line->SetPosXY1(m_x, m_y, m_world);
    else
        m_line->SetPosXY2(m_x, m_y, m_world);
    m_x = oldx;
    m_y = oldy;
    return true;
}

bool a2dCommand_MovePoint::Undo()
{
    return Do();
}

const a2dCommandId& a2dCommand_AddObject::Id()
{
    return a2dDrawingCommandIds::AddObject();
}

bool a2dCommand_AddObject::Do()
{
    wxCHECK_MSG(m_parent && m_canvasobject, false, "parent and object needed");
    // After an undo the flagged entry may still wait in the list for the parent's
    // next update: it lives again instead of being listed twice.
    const bool waiting = m_canvasobject->GetRelease() && m_parent->IndexOf(m_canvasobject) >= 0;
    m_canvasobject->SetRelease(false);
    m_canvasobject->SetPending(true);
    m_canvasobject->SetParent(m_parent);
    if (!waiting)
        m_parent->Append(m_canvasobject);
    if (dynamic_cast<a2dPin*>(m_canvasobject.Get()))
        m_parent->SetSpecificFlags(true, a2dCanvasObjectFlags::HASPINS);
    return true;
}

bool a2dCommand_AddObject::Undo()
{
    wxCHECK_MSG(m_parent && m_canvasobject, false, "parent and object needed");
    m_canvasobject->SetParent(nullptr);
    m_parent->ReleaseChild(m_canvasobject, false, false, false, false);
    // A pin taken away keeps no connection to the pins that stay.
    if (a2dPin* pin = dynamic_cast<a2dPin*>(m_canvasobject.Get()))
        pin->Disconnect(nullptr);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_ReleaseObject
// ----------------------------------------------------------------------------

a2dCommand_ReleaseObject::a2dCommand_ReleaseObject(a2dCanvasObject* parent, a2dCanvasObject* object,
                                                   bool allParents)
    : a2dCommand(true, Id()), m_canvasobject(object), m_parent(parent), m_allParents(allParents)
{
    wxASSERT_MSG(parent, "parent");
    wxASSERT_MSG(object, "object");
}

a2dCommand_ReleaseObject::~a2dCommand_ReleaseObject()
{
    m_parent = nullptr;
    m_canvasobject = nullptr;
}

const a2dCommandId& a2dCommand_ReleaseObject::Id()
{
    return a2dDrawingCommandIds::ReleaseObject();
}

bool a2dCommand_ReleaseObject::PreDo()
{
    wxCHECK_MSG(m_parent && m_canvasobject, true, "parent and object needed");
    m_canvasobject->DependentCommands(m_parent, this);
    if (!m_canvasobject->HasPins())
        return true;

    std::vector<a2dPinPtr> pins;
    for (const a2dCanvasObjectPtr& child : *m_canvasobject->GetChildObjectList())
        if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
            pins.emplace_back(pin);

    // The wires that meet the object, once per meeting.
    std::vector<a2dSmrtPtr<a2dWirePolylineL>> wires;
    for (const a2dPinPtr& pin : pins)
    {
        const std::vector<a2dPinPtr> partners(pin->GetConnectedPins().begin(), pin->GetConnectedPins().end());
        for (const a2dPinPtr& partner : partners)
        {
            if (!partner || partner->GetRelease() || !partner->IsConnectedTo())
                continue;
            a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(partner->GetParent());
            if (wire && wire != m_canvasobject.Get() && wire->IsConnect() && !wire->GetBin() && !wire->GetRelease())
                wires.emplace_back(wire);
        }
    }
    for (const a2dPinPtr& pin : pins)
        pin->ConnectLinkedPins(true);
    m_canvasobject->DisConnectWith(nullptr, wxEmptyString, true);
    for (const auto& wire : wires)
        wire->OptimizeRerouteWires(m_parent, true, true, true);
    return true;
}

bool a2dCommand_ReleaseObject::Do()
{
    wxCHECK_MSG(m_parent && m_canvasobject, false, "parent and object needed");
    m_index = m_parent->IndexOf(m_canvasobject);
    if (m_index < 0 && a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(a2dError_canvasObjectRelease);
    if (!m_allParents)
    {
        m_formerParent = m_canvasobject->GetProperty(a2dCanvasObject::PROPID_Parent, 0);
        a2dCanvasObject::PROPID_Parent->SetPropertyValue(m_canvasobject, m_parent);
    }
    m_canvasobject->SetRelease(true);
    m_canvasobject->SetPending(true);
    return true;
}

bool a2dCommand_ReleaseObject::Undo()
{
    wxCHECK_MSG(m_parent && m_canvasobject, false, "parent and object needed");
    // The object would still name this parent as the only one it leaves.
    if (!m_allParents)
    {
        if (m_formerParent)
            m_canvasobject->SetProperty(m_formerParent.Get());
        else
            a2dCanvasObject::PROPID_Parent->RemovePropertyFromObject(m_canvasobject);
        m_formerParent = nullptr;
    }
    const bool waiting = m_canvasobject->GetRelease() && m_parent->IndexOf(m_canvasobject) >= 0;
    m_canvasobject->SetRelease(false);
    m_canvasobject->SetPending(true);
    // Before the parent's update the flagged entry is still listed: it lives again
    // in its place instead of being listed twice.
    if (waiting)
        return true;
    m_parent->Insert(m_index < 0 ? m_parent->GetChildObjectList() ? m_parent->GetChildObjectList()->size() : 0
                                 : static_cast<size_t>(m_index),
                     m_canvasobject, false);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_AddObjects
// ----------------------------------------------------------------------------

a2dCommand_AddObjects::a2dCommand_AddObjects(a2dCanvasObject* parent, const a2dCanvasObjectList& objects)
    : a2dCommand(true, Id()), m_parent(parent), m_objects(new a2dCanvasObjectList(objects))
{
    wxASSERT_MSG(parent, "parent");
}

a2dCommand_AddObjects::~a2dCommand_AddObjects()
{
    m_objects.reset();
    m_parent = nullptr;
}

const a2dCommandId& a2dCommand_AddObjects::Id()
{
    return a2dDrawingCommandIds::AddObjects();
}

bool a2dCommand_AddObjects::Do()
{
    wxCHECK_MSG(m_parent, false, "parent needed");
    for (const a2dCanvasObjectPtr& object : *m_objects)
        if (object)
            m_parent->Append(object.Get());
    return true;
}

bool a2dCommand_AddObjects::Undo()
{
    wxCHECK_MSG(m_parent, false, "parent needed");
    a2dCanvasObjectList* children = m_parent->GetChildObjectList();
    if (children != wxNullCanvasObjectList)
    {
        for (auto it = children->begin(); it != children->end();)
        {
            if (m_objects->FindObject(it->Get()))
                it = children->erase(it);
            else
                ++it;
        }
    }
    m_parent->SetPending(true);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_ReplaceObject
// ----------------------------------------------------------------------------

a2dCommand_ReplaceObject::a2dCommand_ReplaceObject(a2dCanvasObject* parent, a2dCanvasObject* object,
                                                   a2dCanvasObject* replacement)
    : a2dCommand(true, Id()), m_canvasobject(object), m_replacement(replacement), m_parent(parent)
{
    wxASSERT_MSG(parent, "parent");
    wxASSERT_MSG(object, "object");
    wxASSERT_MSG(replacement, "replacement");
}

a2dCommand_ReplaceObject::~a2dCommand_ReplaceObject()
{
    m_parent = nullptr;
    m_replacement = nullptr;
    m_canvasobject = nullptr;
}

const a2dCommandId& a2dCommand_ReplaceObject::Id()
{
    return a2dDrawingCommandIds::ReplaceObject();
}

bool a2dCommand_ReplaceObject::Do()
{
    wxCHECK_MSG(m_parent && m_canvasobject && m_replacement, false, "parent and objects needed");
    const int index = m_parent->IndexOf(m_canvasobject);
    // Undone before the parent's update, the object that comes back is still listed,
    // flagged: it lives again instead of being listed twice.
    const bool waiting = m_replacement->GetRelease() && m_parent->IndexOf(m_replacement) >= 0;
    m_parent->ReleaseChild(m_canvasobject, false, false, false, false);
    // The object coming in may carry the flag of an earlier exchange.
    m_replacement->SetRelease(false);
    m_replacement->SetPending(true);
    if (!waiting)
    {
        // Counted over all entries, so that flagged entries in front do not shift it.
        const size_t count = m_parent->GetChildObjectsCount();
        m_parent->Insert(index < 0 ? count : static_cast<size_t>(index), m_replacement, false);
    }
    std::swap(m_canvasobject, m_replacement);
    return true;
}

bool a2dCommand_ReplaceObject::Undo()
{
    return Do();
}

// ----------------------------------------------------------------------------
// a2dCommand_MoveObject
// ----------------------------------------------------------------------------

a2dCommand_MoveObject::a2dCommand_MoveObject(a2dCanvasObject* source, a2dCanvasObject* target,
                                             a2dCanvasObject* object)
    : a2dCommand(true, Id()), m_canvasobject(object), m_source(source), m_target(target)
{
    wxASSERT_MSG(source, "source");
    wxASSERT_MSG(target, "target");
    wxASSERT_MSG(object, "object");
}

a2dCommand_MoveObject::~a2dCommand_MoveObject()
{
    m_target = nullptr;
    m_source = nullptr;
    m_canvasobject = nullptr;
}

const a2dCommandId& a2dCommand_MoveObject::Id()
{
    return a2dDrawingCommandIds::MoveObject();
}

bool a2dCommand_MoveObject::Do()
{
    wxCHECK_MSG(m_source && m_target && m_canvasobject, false, "parents and object needed");
    // The entry is unlinked at once: a release flag belongs to the object and would
    // make the target drop it as well.
    a2dCanvasObjectPtr keep = m_canvasobject;
    m_index = static_cast<int>(m_source->GetChildObjectsCount());
    m_found = false;
    if (a2dCanvasObjectList* children = m_source->GetChildObjectList(); children != wxNullCanvasObjectList)
    {
        int index = 0;
        for (auto it = children->begin(); it != children->end(); ++it, ++index)
            if (it->Get() == m_canvasobject.Get())
            {
                children->erase(it);
                m_index = index;
                m_found = true;
                break;
            }
    }
    m_source->SetPending(true);
    m_target->Append(m_canvasobject);
    return true;
}

bool a2dCommand_MoveObject::Undo()
{
    wxCHECK_MSG(m_source && m_target && m_canvasobject, false, "parents and object needed");
    a2dCanvasObjectPtr keep = m_canvasobject;
    // Do appended it: the last entry of the target is the one it added.
    if (a2dCanvasObjectList* children = m_target->GetChildObjectList(); children != wxNullCanvasObjectList)
        for (auto it = children->end(); it != children->begin();)
            if ((--it)->Get() == m_canvasobject.Get())
            {
                children->erase(it);
                break;
            }
    m_target->SetPending(true);
    // An object that was not in the source does not join it on undo.
    if (m_found)
    {
        m_source->Insert(static_cast<size_t>(m_index), m_canvasobject, false);
        m_canvasobject->SetParent(m_source);
    }
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_ConnectPins
// ----------------------------------------------------------------------------

a2dCommand_ConnectPins::a2dCommand_ConnectPins(a2dPin* pin1, a2dPin* pin2)
    : a2dCommand(true, Id()), m_pin1(pin1), m_pin2(pin2)
{
    wxASSERT_MSG(pin1, "pin1");
}

a2dCommand_ConnectPins::~a2dCommand_ConnectPins()
{
    m_pin2 = nullptr;
    m_pin1 = nullptr;
}

const a2dCommandId& a2dCommand_ConnectPins::Id()
{
    return a2dDrawingCommandIds::ConnectPins();
}

bool a2dCommand_ConnectPins::Do()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "two pins needed");
    wxASSERT_MSG(m_pin1->MayConnectTo(m_pin2), "!m_pin1 || m_pin1->MayConnectTo( m_pin2 )");
    wxASSERT_MSG(m_pin2->MayConnectTo(m_pin1), "!m_pin2 || m_pin2->MayConnectTo( m_pin1 )");
    m_pin1->ConnectTo(m_pin2);
    return true;
}

bool a2dCommand_ConnectPins::Undo()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "two pins needed");
    // Entries become null, so that lists walked meanwhile stay valid.
    m_pin1->Disconnect(m_pin2, false);
    return true;
}

// ----------------------------------------------------------------------------
// a2dCommand_DisConnectPins
// ----------------------------------------------------------------------------

a2dCommand_DisConnectPins::a2dCommand_DisConnectPins(a2dPin* pin1, a2dPin* pin2)
    : a2dCommand(true, Id()), m_pin1(pin1), m_pin2(pin2)
{
    wxASSERT_MSG(pin1, "pin1");
    wxASSERT_MSG(pin2, "pin2");
}

const a2dCommandId& a2dCommand_DisConnectPins::Id()
{
    return a2dDrawingCommandIds::DisConnectPins();
}

a2dCommand_DisConnectPins::a2dCommand_DisConnectPins(const a2dCommand_DisConnectPins& other)
    : a2dCommand(other), m_pin1(other.m_pin1), m_pin2(other.m_pin2)
{
}

a2dCommand_DisConnectPins::~a2dCommand_DisConnectPins() = default;

bool a2dCommand_DisConnectPins::Do()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "two pins needed");
    m_pin1->Disconnect(m_pin2, false);
    return true;
}

bool a2dCommand_DisConnectPins::Undo()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "two pins needed");
    m_pin1->ConnectTo(m_pin2);
    return true;
}

a2dObject* a2dCommand_DisConnectPins::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_DisConnectPins(*this);
}

// ----------------------------------------------------------------------------
// vertex commands of polygons and polylines
// ----------------------------------------------------------------------------

namespace
{
// The target of a vertex command; any other class is a caller's mistake.
a2dPolygonL* PolygonOf(a2dCanvasObject* object)
{
    a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(object);
    wxASSERT_MSG(object, "object");
    wxASSERT_MSG(!object || polygon, "wxStaticCast() used incorrectly");
    return polygon;
}

// The vertex at index of the polygon's list; an index outside it is a caller's mistake.
a2dLineSegment* VertexAt(a2dPolygonL* polygon, int index)
{
    if (!polygon)
        return nullptr;
    a2dLineSegment* vertex = index >= 0 ? polygon->GetSegmentAtIndex(static_cast<size_t>(index)) : nullptr;
    wxASSERT_MSG(vertex, "index higher than list size");
    return vertex;
}
} // namespace

a2dCommand_MoveSegment::a2dCommand_MoveSegment(a2dCanvasObject* object, double x, double y,
                                               a2dLineSegment* segment, bool fromWorld)
    : a2dCommand(true, Id()), m_object(PolygonOf(object)), m_segment(segment), m_x(x), m_y(y),
      m_fromWorld(fromWorld)
{
}

a2dCommand_MoveSegment::a2dCommand_MoveSegment(a2dCanvasObject* object, double x, double y, int index,
                                               bool fromWorld)
    : a2dCommand(true, Id()), m_object(PolygonOf(object)), m_segment(VertexAt(m_object.Get(), index)), m_x(x),
      m_y(y), m_fromWorld(fromWorld)
{
}

a2dCommand_MoveSegment::~a2dCommand_MoveSegment() = default;

const a2dCommandId& a2dCommand_MoveSegment::Id()
{
    return a2dDrawingCommandIds::MoveSegment();
}

bool a2dCommand_MoveSegment::Do()
{
    wxCHECK_MSG(m_object && m_segment, false, "object and vertex needed");
    // The old point in the same frame as the new one, so that undo is the same move.
    double oldx = 0.0, oldy = 0.0;
    m_object->GetPosXYSegment(m_segment.Get(), oldx, oldy, m_fromWorld);
    m_object->SetPosXYSegment(m_segment.Get(), m_x, m_y, m_fromWorld);
    m_object->SetPending(true);
    m_x = oldx;
    m_y = oldy;
    return true;
}

bool a2dCommand_MoveSegment::Undo()
{
    return Do();
}

a2dCommand_MoveMidSegment::a2dCommand_MoveMidSegment(a2dCanvasObject* object, double x2, double y2,
                                                     a2dLineSegment* segment, bool fromWorld)
    : a2dCommand(true, Id()), m_object(PolygonOf(object)), m_segment(segment), m_x(x2), m_y(y2),
      m_fromWorld(fromWorld)
{
}

a2dCommand_MoveMidSegment::a2dCommand_MoveMidSegment(a2dCanvasObject* object, double x2, double y2, int index,
                                                     bool fromWorld)
    : a2dCommand(true, Id()), m_object(PolygonOf(object)), m_segment(VertexAt(m_object.Get(), index)), m_x(x2),
      m_y(y2), m_fromWorld(fromWorld)
{
}

a2dCommand_MoveMidSegment::~a2dCommand_MoveMidSegment() = default;

const a2dCommandId& a2dCommand_MoveMidSegment::Id()
{
    return a2dDrawingCommandIds::MoveMidSegment();
}

bool a2dCommand_MoveMidSegment::Do()
{
    wxCHECK_MSG(m_object && m_segment && m_segment->GetArc(), false, "object and arc vertex needed");
    double oldx = 0.0, oldy = 0.0;
    m_object->GetPosXYMidSegment(m_segment.Get(), oldx, oldy, m_fromWorld);
    m_object->SetPosXYMidSegment(m_segment.Get(), m_x, m_y, m_fromWorld);
    m_object->SetPending(true);
    m_x = oldx;
    m_y = oldy;
    return true;
}

bool a2dCommand_MoveMidSegment::Undo()
{
    return Do();
}

a2dCommand_AddPoint::a2dCommand_AddPoint(a2dCanvasObject* object, double x, double y, a2dLineSegment* before,
                                         bool fromWorld)
    : a2dCommand(true, Id()), m_object(PolygonOf(object)), m_before(before), m_x(x), m_y(y), m_fromWorld(fromWorld)
{
}

a2dCommand_AddPoint::a2dCommand_AddPoint(a2dCanvasObject* object, double x, double y, int index, bool fromWorld)
    : a2dCommand(true, Id()), m_object(PolygonOf(object)), m_x(x), m_y(y), m_fromWorld(fromWorld)
{
    if (index != -1)
        m_before = VertexAt(m_object.Get(), index);
}

a2dCommand_AddPoint::~a2dCommand_AddPoint() = default;

const a2dCommandId& a2dCommand_AddPoint::Id()
{
    return a2dDrawingCommandIds::AddPoint();
}

bool a2dCommand_AddPoint::Do()
{
    wxCHECK_MSG(m_object, false, "object needed");
    if (!m_added)
        m_added = m_object->AddPoint(m_x, m_y, m_before.Get(), m_fromWorld);
    else
    {
        a2dVertexList* list = m_object->GetSegments();
        const int index = m_before ? list->IndexOf(m_before.Get()) : static_cast<int>(list->size());
        if (index >= 0)
            m_object->InsertSegment(static_cast<size_t>(index), m_added.Get());
    }
    m_object->SetPending(true);
    return true;
}

bool a2dCommand_AddPoint::Undo()
{
    wxCHECK_MSG(m_object && m_added, false, "object and added vertex needed");
    double x, y;
    m_object->RemoveSegment(x, y, m_added.Get(), false);
    return true;
}

a2dCommand_RemoveSegment::a2dCommand_RemoveSegment(a2dPolygonL* object, a2dLineSegment* segment)
    : a2dCommand(true, Id()), m_object(object), m_segment(segment), m_index(-2)
{
    wxASSERT_MSG(object, "object");
}

a2dCommand_RemoveSegment::a2dCommand_RemoveSegment(a2dPolygonL* object, int index)
    : a2dCommand(true, Id()), m_object(object), m_index(index)
{
    wxASSERT_MSG(object, "object");
    // The vertex is the one at the index now, whatever is inserted before the Do.
    if (object && object->GetSegments())
    {
        const int count = static_cast<int>(object->GetSegments()->size());
        const int at = index == -1 ? count - 1 : index;
        if (at >= 0 && at < count)
            m_segment = object->GetSegmentAtIndex(static_cast<size_t>(at));
    }
}

a2dCommand_RemoveSegment::~a2dCommand_RemoveSegment() = default;

const a2dCommandId& a2dCommand_RemoveSegment::Id()
{
    return a2dDrawingCommandIds::RemoveSegment();
}

bool a2dCommand_RemoveSegment::Do()
{
    wxCHECK_MSG(m_object, false, "object needed");
    a2dVertexList* list = m_object->GetSegments();
    if (!m_segment)
    {
        // By index: -1 the last; an index past the end removes nothing.
        const int count = static_cast<int>(list->size());
        const int index = m_index == -1 ? count - 1 : m_index;
        if (index < 0 || index >= count)
            return false;
        m_segment = (*list)[static_cast<size_t>(index)];
    }
    // The index over all rings of the outline (surfaces have holes).
    m_index = m_object->GetIndexSegment(m_segment.Get());
    if (m_index < 0)
        return false;
    double x, y;
    m_object->RemoveSegment(x, y, m_segment.Get(), false);
    return true;
}

bool a2dCommand_RemoveSegment::Undo()
{
    wxCHECK_MSG(m_object && m_segment && m_index >= 0, false, "object and removed vertex needed");
    const size_t index = static_cast<size_t>(m_index);
    const size_t count = m_object->GetSegments()->size();
    m_object->InsertSegment(m_object->GetSegmentListAtIndex(index) ? index : count, m_segment.Get());
    m_object->SetPending(true);
    return true;
}

a2dCommand_SetSegments::a2dCommand_SetSegments(a2dPolygonL* object, a2dVertexList* segments,
                                               bool parentCoordinates)
    : a2dCommand(true, Id()), m_object(object), m_segments(segments)
{
    wxASSERT_MSG(object, "object");
    wxASSERT_MSG(segments, "segments");
    if (parentCoordinates && object && segments)
    {
        a2dAffineMatrix inverse = object->GetTransformMatrix();
        inverse.Invert();
        segments->Transform(inverse);
    }
}

a2dCommand_SetSegments::~a2dCommand_SetSegments() = default;

const a2dCommandId& a2dCommand_SetSegments::Id()
{
    return a2dDrawingCommandIds::SetSegments();
}

bool a2dCommand_SetSegments::Do()
{
    wxCHECK_MSG(m_object && m_segments, false, "object and vertex list needed");
    a2dSmrtPtr<a2dVertexList> previous(m_object->GetSegments());
    m_object->SetSegments(m_segments.Get());
    m_object->SetPending(true);
    m_segments = previous;
    return true;
}

bool a2dCommand_SetSegments::Undo()
{
    return Do();
}

a2dCommand_ChangeText::a2dCommand_ChangeText(a2dText* object, const wxString& text, int caret, const a2dFont& font,
                                             double linespace, wxUint32 textflags, int alignment)
    : a2dCommand(true, Id()), m_object(object), m_text(text), m_caret(caret), m_font(font), m_linespace(linespace),
      m_textflags(textflags), m_alignment(alignment)
{
    wxASSERT_MSG(object, "object");
}

a2dCommand_ChangeText::~a2dCommand_ChangeText() = default;

const a2dCommandId& a2dCommand_ChangeText::Id()
{
    return a2dDrawingCommandIds::ChangeText();
}

bool a2dCommand_ChangeText::Do()
{
    if (!m_object)
        return false;
    a2dText& text = *m_object;
    const wxString oldText = text.GetText();
    const int oldCaret = text.GetCaret();
    const a2dFont oldFont = text.GetFont();
    const double oldLinespace = text.GetLineSpacing();
    const wxUint32 oldFlags = text.GetTextFlags();
    const int oldAlignment = m_alignment == -1 ? -1 : text.GetAlignment();
    text.SetText(m_text);
    text.SetCaret(m_caret);
    text.SetFont(m_font, 0.1);
    text.SetLineSpacing(m_linespace);
    text.SetTextFlags(m_textflags);
    if (m_alignment != -1)
        text.SetAlignment(m_alignment);
    text.SetPending(true);
    m_text = oldText;
    m_caret = oldCaret;
    m_font = oldFont;
    m_linespace = oldLinespace;
    m_textflags = oldFlags;
    m_alignment = oldAlignment;
    return true;
}

bool a2dCommand_ChangeText::Undo()
{
    return Do();
}

void a2dCanvasShared::SubmitOrDo(a2dCanvasObject* object, a2dCommand* command)
{
    a2dSmrtPtr<a2dCommand> keep(command);
    if (a2dCanvasCommandProcessor* processor = object->GetCanvasCommandProcessor())
        processor->Submit(command, true);
    else
        command->Do();
}
