// The route methods of a2dConnectionGenerator: how the routed wires of a reroute cycle
// are brought back to the pins they are joined to. All methods but the grid run in
// passes over the routed wires until nothing changes, bounded per method.
#include "canvas/a2dConnectionGenerator.h"

#include "a2dRerouteShared.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dManhattanPath.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dRouteData.h"
#include "canvas/a2dWirePolylineL.h"

#include <cmath>
#include <vector>

using a2dRerouteShared::InWireFrame;
using a2dRerouteShared::LivePinsOf;

namespace
{

a2dLineSegment* NewVertex(const wxPoint2DDouble& point, bool tagged = false)
{
    a2dLineSegment* vertex = new a2dLineSegment(point.m_x, point.m_y);
    vertex->SetBin(tagged);
    return vertex;
}

// How many passes a method may take before a reroute that keeps changing stops.
int PassLimit(a2dRouteMethod method)
{
    switch (method)
    {
        case StraightEndSegment:
        case StraightEndSegmentUnlessPins: return 10000;
        case ManhattanEndSegments:
        case ManhattanEndSegmentsStay:
        case ManhattanEndSegmentsConvertAndStay: return 10;
        default: return 1000;
    }
}

// The points, in the parent frame, of a Manhattan path from pin a to pin b, or, with
// b null, to the point to entered as a pin of angle (degrees) would be, keeping
// clearance from the objects.
std::vector<wxPoint2DDouble> ManhattanPath(double clearance, a2dPin* a, a2dPin* b, const wxPoint2DDouble& to,
                                           double angle)
{
    a2dManhattanPath path;
    path.SetDistances(clearance, 400.0);
    if (b)
        path.RouteBetweenPins(a, b);
    else
        path.RouteFromPin(a, to.m_x, to.m_y, angle);
    return std::vector<wxPoint2DDouble>(path.m_points, path.m_points + path.m_count);
}

enum class Course
{
    horizontal,
    vertical,
    slanted
};

bool SamePoint(const a2dLineSegment* a, const a2dLineSegment* b)
{
    return a->m_x == b->m_x && a->m_y == b->m_y;
}

Course CourseOf(const a2dLineSegment* a, const a2dLineSegment* b)
{
    if (a->m_x == b->m_x && a->m_y != b->m_y)
        return Course::vertical;
    if (a->m_y == b->m_y && a->m_x != b->m_x)
        return Course::horizontal;
    return Course::slanted;
}

// The end segments that stay orthogonal (methods 7 and 8), for the last vertex of
// points; the partner of the end lies at target with the absolute angle partnerAngle.
// otherConnected: the pin at the other end of the wire is connected.
void OrthogonalEnd(a2dVertexList& points, const wxPoint2DDouble& target, bool otherConnected, double partnerAngle,
                   bool convert)
{
    const size_t count = points.size();
    if (count == 0)
        return;
    a2dLineSegment* p0 = points.back();
    if (!otherConnected || count < 3)
    {
        if (otherConnected && convert && count == 2)
        {
            points.push_back(NewVertex(target));
            p0->SetPoint(points.front()->m_x, target.m_y);
        }
        else
            p0->SetPoint(target.m_x, target.m_y);
        return;
    }
    a2dLineSegment* p1 = points[count - 2];
    const a2dLineSegment* p2 = points[count - 3];

    const bool zero01 = SamePoint(p0, p1);
    const bool zero12 = SamePoint(p1, p2);
    Course c01 = CourseOf(p1, p0);
    if (zero01)
    {
        const double angle = std::fmod(std::fmod(partnerAngle, 360.0) + 360.0, 360.0);
        c01 = (angle == 0.0 || angle == 180.0) ? Course::horizontal : Course::vertical;
    }
    Course c12 = CourseOf(p2, p1);
    if (zero12)
        c12 = zero01 ? c01 : Course::horizontal;

    if (!p0->GetBin())
    {
        const auto toTargetHeight = [&] {
            p0->SetPoint(target.m_x, target.m_y);
            p1->SetPoint(p1->m_x, target.m_y);
        };
        const auto turnAtTarget = [&] {
            points.push_back(NewVertex(target));
            p0->SetPoint(p1->m_x, target.m_y);
        };
        if (c01 == Course::horizontal && c12 == Course::horizontal)
        {
            zero12 ? toTargetHeight() : turnAtTarget();
            return;
        }
        if (c01 == Course::horizontal && c12 == Course::vertical)
        {
            toTargetHeight();
            return;
        }
        if (c01 == Course::vertical && c12 == Course::horizontal)
        {
            p0->SetPoint(target.m_x, target.m_y);
            p1->SetPoint(target.m_x, p1->m_y);
            return;
        }
        if (c01 == Course::vertical && c12 == Course::vertical)
        {
            zero12 ? toTargetHeight() : turnAtTarget();
            return;
        }
    }
    if (convert)
    {
        points.push_back(NewVertex(target));
        p0->SetPoint(p1->m_x, target.m_y);
    }
    else
    {
        // From here on the end follows the pin freely.
        p0->SetBin(true);
        p0->SetPoint(target.m_x, target.m_y);
    }
}

} // namespace

void a2dConnectionGenerator::RouteWiresByMethod(bool final, bool reset)
{
    if (m_routeMethod != GridRouting)
    {
        RouteByPasses();
        return;
    }
    if (reset)
        ResetPositionsToOrignals();
    PrepareGridRoute();
    // Each wire is routed once per grid: RerouteWire clears its m_reroute.
    bool changed = true;
    while (changed)
    {
        changed = false;
        const std::vector<a2dCanvasObjectPtr> routed(m_routedWires.begin(), m_routedWires.end());
        for (const a2dCanvasObjectPtr& object : routed)
            if (object && object->IsConnect())
                if (a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(object.Get()))
                    RerouteWire(wire, changed);
    }
    if (final)
        m_routeData = nullptr;
}

void a2dConnectionGenerator::RouteByPasses()
{
    double clearance = m_manhattanDistance;
    const int limit = PassLimit(m_routeMethod);
    for (int pass = 0; pass < limit; ++pass)
    {
        bool changed = false;
        const std::vector<a2dCanvasObjectPtr> routed(m_routedWires.begin(), m_routedWires.end());
        for (const a2dCanvasObjectPtr& object : routed)
        {
            if (!object || !object->IsConnect())
                continue;
            a2dSmrtPtr<a2dWirePolylineL> wire(dynamic_cast<a2dWirePolylineL*>(object.Get()));
            if (!wire)
                continue;
            for (const a2dPinPtr& pin : LivePinsOf(wire))
            {
                if (pin->GetRelease())
                    continue;
                a2dPinPtr partner(pin->FindMisplacedPin());
                if (!partner)
                    continue;
                if (m_routeMethod == ManhattanEndSegments)
                {
                    // Vertices tagged by earlier passes go first, for every moved pin.
                    a2dSmrtPtr<a2dVertexList> points(new a2dVertexList(*wire->GetSegments()));
                    for (size_t i = 0; i < points->size() && points->size() > 1;)
                        if ((*points)[i]->GetBin())
                            points->RemoveAt(i);
                        else
                            ++i;
                    const bool removedTagged = points->size() != wire->GetSegments()->size();
                    wire->SetSegments(points);
                    wire->AdjustPinsToShape(false);
                    if (!pin->IsDynamicPin())
                    {
                        EditVertices(wire, pin, partner, clearance, removedTagged);
                        changed |= wire->AdjustPinsToShape(false);
                        wire->SetPending(true);
                        continue;
                    }
                }
                if (pin->IsDynamicPin())
                {
                    changed |= wire->MoveDynamicPinCloseTo(pin, partner->GetAbsXY(), false);
                    continue;
                }
                EditVertices(wire, pin, partner, clearance);
                changed |= wire->AdjustPinsToShape(false);
                wire->SetPending(true);
            }
        }
        if (!changed)
            break;
    }
}

void a2dConnectionGenerator::EditVertices(a2dWirePolylineL* wire, a2dPin* pin, a2dPin* partner, double& clearance,
                                          bool tagsRemoved)
{
    a2dPin* begin = wire->FindBeginPin();
    a2dPin* end = wire->FindEndPin();
    const bool atEnd = pin == end;
    if (!atEnd && pin != begin)
    {
        // A middle pin: only the orthogonal methods tidy up around it, on a list of
        // the wire's own (a command may hold the present one).
        if (m_routeMethod == ManhattanEndSegmentsStay || m_routeMethod == ManhattanEndSegmentsConvertAndStay)
        {
            wire->SetSegments(new a2dVertexList(*wire->GetSegments()));
            wire->RemoveReversals();
        }
        return;
    }
    a2dPin* other = atEnd ? begin : end;
    const wxPoint2DDouble target = InWireFrame(wire, partner->GetAbsXY());
    // The wire's list is copied, never changed in place: a command may hold it.
    a2dSmrtPtr<a2dVertexList> points(new a2dVertexList(*wire->GetSegments()));

    // A new list between the partner and the pin the other end is joined to, from the
    // begin side to the end side.
    const auto rebuild = [&](bool tagged) {
        if (!other)
            return;
        std::vector<wxPoint2DDouble> path;
        if (a2dPin* far = other->IsConnectedTo())
            path = ManhattanPath(clearance, partner, far, wxPoint2DDouble(), 0.0);
        else
        {
            wire->AlignEndPins();
            path = ManhattanPath(clearance, partner, nullptr, other->GetAbsXY(), other->GetAbsAngle() - 180.0);
        }
        points->clear();
        for (const wxPoint2DDouble& point : path)
        {
            a2dLineSegment* vertex = NewVertex(InWireFrame(wire, point), tagged);
            atEnd ? points->push_front(vertex) : points->push_back(vertex);
        }
        clearance += m_manhattanDistance;
    };

    switch (m_routeMethod)
    {
        case StraightSegment:
        {
            // Without the other end pin the far end is the wire's own last vertex; a wire
            // that has neither keeps its (empty) course.
            if (!other && points->empty())
                break;
            const wxPoint2DDouble far =
                other ? InWireFrame(wire, other->GetAbsXY())
                      : wxPoint2DDouble(atEnd ? points->front()->m_x : points->back()->m_x,
                                        atEnd ? points->front()->m_y : points->back()->m_y);
            points->clear();
            points->push_back(NewVertex(atEnd ? far : target));
            points->push_back(NewVertex(atEnd ? target : far));
            break;
        }
        case ManhattanSegments:
            rebuild(false);
            break;
        case ManhattanEndSegments:
        {
            // The end segments go when no tagged vertex was taken away before.
            if (!tagsRemoved)
            {
                for (int i = 0; i < 2 && points->size() > 1; ++i)
                    points->RemoveAt(atEnd ? points->size() - 1 : 0);
                wire->SetSegments(points);
                wire->AdjustPinsToShape(false);
            }
            wire->AlignEndPins();
            if (points->size() > 2)
            {
                const std::vector<wxPoint2DDouble> path = ManhattanPath(0.0, pin, partner, wxPoint2DDouble(), 0.0);
                for (size_t i = 1; i < path.size(); ++i)
                {
                    a2dLineSegment* vertex = NewVertex(InWireFrame(wire, path[i]), true);
                    atEnd ? points->push_back(vertex) : points->push_front(vertex);
                }
            }
            else
                rebuild(true);
            break;
        }
        case ManhattanEndSegmentsStay:
        case ManhattanEndSegmentsConvertAndStay:
        {
            const bool convert = m_routeMethod == ManhattanEndSegmentsConvertAndStay;
            const bool otherConnected = other && other->IsConnectedTo();
            // The begin is the end of the reversed list.
            if (!atEnd)
                points->Reverse();
            OrthogonalEnd(*points, target, otherConnected, partner->GetAbsAngle(), convert);
            if (!atEnd)
                points->Reverse();
            wire->SetSegments(points);
            wire->RemoveReversals();
            return;
        }
        default:
            // The straight end methods move the end vertex alone.
            if (!points->empty())
                (atEnd ? points->back() : points->front())->SetPoint(target.m_x, target.m_y);
            break;
    }
    wire->SetSegments(points);
}

void a2dConnectionGenerator::PrepareGridRoute()
{
    wxCHECK_RET(m_parent, "parent object must be set");
    // Wires hanging on the middle of another wire are routed after it.
    a2dCanvasObjectList::SetSortFunction([](const a2dCanvasObject* x, const a2dCanvasObject* y) {
        const a2dWirePolylineL* wx = dynamic_cast<const a2dWirePolylineL*>(x);
        const a2dWirePolylineL* wy = dynamic_cast<const a2dWirePolylineL*>(y);
        return (wx ? wx->GetRerouteLevel() : 0) < (wy ? wy->GetRerouteLevel() : 0);
    });
    m_routedWires.Sort();

    std::vector<a2dWirePolylineL*> wires;
    for (const a2dCanvasObjectPtr& object : m_routedWires)
    {
        if (!object || !object->IsConnect())
            continue;
        if (a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(object.Get()))
            wires.push_back(wire);
        else
            wxFAIL_MSG("wxStaticCast() used incorrectly");
    }
    // In a ring of wires on each other's middle pins the levels never settle: after one
    // pass more than there are wires, the levels stand as they are.
    bool changed = true;
    for (size_t pass = 0; changed && pass <= wires.size(); ++pass)
    {
        changed = false;
        for (a2dWirePolylineL* wire : wires)
        {
            unsigned level = 0;
            for (a2dPin* end : { wire->FindBeginPin(), wire->FindEndPin() })
            {
                if (!end || end->GetRelease())
                    continue;
                for (a2dPin* partner : end->GetConnectedPins())
                {
                    if (!partner)
                        continue;
                    const a2dCanvasObject* owner = partner->GetParent();
                    if (!owner || !owner->IsConnect() || partner->GetName() == wxS("begin") ||
                        partner->GetName() == wxS("end"))
                        continue;
                    const a2dWirePolylineL* under = dynamic_cast<const a2dWirePolylineL*>(owner);
                    const unsigned above = under ? under->GetRerouteLevel() + 1u : 1u;
                    if (above <= 254u && above > level)
                        level = above;
                }
            }
            wire->SetReroute(true);
            if (wire->GetRerouteLevel() != level)
            {
                wire->SetRerouteLevel(static_cast<wxUint8>(level));
                changed = true;
            }
        }
    }
    m_routedWires.Sort();
    if (!m_routedWires.empty())
        m_routeData = new a2dRouteData(m_parent, false);
}

void a2dConnectionGenerator::RerouteWire(a2dWirePolylineL* wire, bool& changed)
{
    wxCHECK_RET(wire, "no wire");
    if (!wire->GetReroute())
        return;
    wire->SetRerouteLevel(0);
    wire->SetReroute(false);
    const a2dHabitat* habitat = wire->GetHabitat();
    const bool straight = (habitat && habitat->GetRouteStraight()) || wire->GetRouteStraight();
    for (const a2dPinPtr& held : LivePinsOf(wire))
    {
        a2dPin* pin = held.Get();
        a2dPin* partner = pin->FindMisplacedPin();
        if (!partner)
            continue;
        const wxPoint2DDouble target = InWireFrame(wire, partner->GetAbsXY());
        if (pin->IsDynamicPin())
        {
            if (wire->MoveDynamicPinCloseTo(pin, partner->GetAbsXY(), false))
                changed = true;
            continue;
        }
        a2dPin* begin = wire->FindBeginPin();
        a2dPin* end = wire->FindEndPin();
        if (pin != begin && pin != end)
        {
            wxFAIL_MSG("Unknown pin type in wire");
            continue;
        }
        const bool atEnd = pin == end;
        a2dPin* other = atEnd ? begin : end;
        // Without the other end pin the search starts from the wire's own far vertex.
        if (!straight && m_routeData && (other || !wire->GetSegments()->empty()))
        {
            // Its answer does not matter: without a route the wire is straight, on a
            // grid too large it stays as it is.
            m_routeData->RerouteWire(wire, pin, other, atEnd, false);
        }
        else
        {
            // Laid out, but not counted in the grid: later wires do not avoid it.
            const a2dVertexList* own = wire->GetSegments();
            const wxPoint2DDouble far =
                other ? InWireFrame(wire, other->GetAbsXY())
                : own->empty() ? target
                               : wxPoint2DDouble((atEnd ? own->front() : own->back())->m_x,
                                                 (atEnd ? own->front() : own->back())->m_y);
            a2dSmrtPtr<a2dVertexList> points(new a2dVertexList);
            points->push_back(NewVertex(atEnd ? far : target));
            points->push_back(NewVertex(atEnd ? target : far));
            wire->SetSegments(points);
            wire->SetPending(true);
            wire->SetInRouteGrid(true);
        }
        if (wire->AdjustPinsToShape(false))
            changed = true;
    }
}
