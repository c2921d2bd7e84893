#include "canvas/a2dRouteData.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dValueProperties.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

// ----------------------------------------------------------------------------
// a2dRouteQueue
// ----------------------------------------------------------------------------

a2dRouteQueue::a2dRouteQueue()
{
    std::fill(std::begin(m_costring), std::end(m_costring), nullptr);
}

a2dRouteQueue::~a2dRouteQueue()
{
    while (m_block)
    {
        Block* previous = m_block->previous;
        delete m_block;
        m_block = previous;
    }
}

void a2dRouteQueue::Add(const a2dBorderPoint& point)
{
    a2dBorderPoint* element = m_free;
    if (element)
        m_free = element->next;
    else
    {
        if (!m_block || m_used == blockSize)
        {
            Block* block = new Block;
            block->previous = m_block;
            m_block = block;
            m_used = 0;
        }
        element = &m_block->elements[m_used++];
    }
    *element = point;
    const int32_t bucket = point.cost & (ringSize - 1);
    element->next = m_costring[bucket];
    m_costring[bucket] = element;
    if (!m_costring[m_mincostindex])
        m_mincostindex = bucket;
}

const a2dBorderPoint& a2dRouteQueue::GetBest() const
{
    wxCHECK_MSG(m_costring[m_mincostindex], m_none, "m_costring[ m_mincostindex ]");
    return *m_costring[m_mincostindex];
}

void a2dRouteQueue::RemoveBest()
{
    a2dBorderPoint* obj = m_costring[m_mincostindex];
    wxCHECK_RET(obj, "obj");
    m_costring[m_mincostindex] = obj->next;
    obj->next = m_free;
    m_free = obj;
    if (m_costring[m_mincostindex])
        return;
    const int32_t old = m_mincostindex;
    for (int32_t i = old + 1; i < ringSize; ++i)
        if (m_costring[i])
        {
            m_mincostindex = i;
            return;
        }
    for (int32_t i = 0; i < old; ++i)
        if (m_costring[i])
        {
            m_mincostindex = i;
            return;
        }
    m_mincostindex = 0;
}

// ----------------------------------------------------------------------------
// a2dRouteData: the grid
// ----------------------------------------------------------------------------

wxIMPLEMENT_CLASS(a2dRouteData, a2dObject);

double a2dRouteData::m_cellSize = 4.0;

namespace
{

// Grid lines allowed along one axis; 10000 cells, 10001 points.
const double s_maxCells = 10000.0;
// Around the children, in world units.
const double s_margin = 20.0;

// The object that stands for child in the grid, or null when the child is left out:
// objects the tools are working with (and released ones) are no obstacles.
a2dCanvasObject* MeasuredObject(a2dCanvasObject* child, bool useOriginals)
{
    if (!child || child->GetRelease())
        return nullptr;
    if (child->GetToolOwned() && a2dCanvasObject::PROPID_ToolObject->GetPropertyValue(child))
        return nullptr;
    if (!useOriginals)
        if (a2dCanvasObject* copy = a2dCanvasObject::PROPID_Editcopy->GetPropertyValue(child).Get())
            return copy;
    return child;
}

bool IsHorizontal(int dir)
{
    return dir == a2dRouteData::dir_xplus || dir == a2dRouteData::dir_xminus;
}

// A grid line number, already known to be finite, clamped to [low, high].
int32_t ClampLine(double v, int32_t low, int32_t high)
{
    return static_cast<int32_t>(std::clamp(v, double(low), double(high)));
}

} // namespace

a2dRouteData::a2dRouteData(a2dCanvasObject* parent, bool useOriginals)
    : m_parent(parent)
{
    m_valid = false;
    wxCHECK_RET(parent, "parent object must be set");

    a2dBoundingBox box;
    if (parent->HasChildren())
        for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (a2dCanvasObject* object = MeasuredObject(child.Get(), useOriginals))
                box.Expand(GetRouteBox(object));
    // An empty box becomes the square of the margin.
    box.Enlarge(s_margin);

    // Sized in double before anything becomes an integer: a damaged file can hold a box
    // no grid-line number fits.
    const double cell = m_cellSize;
    if (!(cell > 0.0) || !std::isfinite(cell))
        return;
    m_scale = 1.0 / cell;
    const double minX = std::floor(box.GetMinX() * m_scale);
    const double maxX = std::ceil(box.GetMaxX() * m_scale);
    const double minY = std::floor(box.GetMinY() * m_scale);
    const double maxY = std::ceil(box.GetMaxY() * m_scale);
    for (double v : { minX, maxX, minY, maxY })
        if (!std::isfinite(v) || v < std::numeric_limits<int32_t>::min() ||
            v > std::numeric_limits<int32_t>::max())
            return;
    if (maxX - minX > s_maxCells || maxY - minY > s_maxCells)
        return;

    m_minX = static_cast<int32_t>(minX);
    m_maxX = static_cast<int32_t>(maxX);
    m_minY = static_cast<int32_t>(minY);
    m_maxY = static_cast<int32_t>(maxY);
    m_width = m_maxX - m_minX;
    m_height = m_maxY - m_minY;
    m_pointsPerRow = m_width + 1;
    m_pointsPerColumn = m_height + 1;

    const size_t points = size_t(m_pointsPerRow) * size_t(m_pointsPerColumn);
    m_verticalOccupation = new (std::nothrow) int16_t[points]();
    m_horizontalOccupation = new (std::nothrow) int16_t[points]();
    m_routePoints = new (std::nothrow) a2dRoutePoint[points * 4]();
    if (!m_verticalOccupation || !m_horizontalOccupation || !m_routePoints)
    {
        FreeArrays();
        return;
    }
    m_valid = true;

    for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
    {
        a2dCanvasObject* object = MeasuredObject(child.Get(), useOriginals);
        if (!object)
            continue;
        a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(object);
        if (wire && wire->GetReroute())
        {
            // Wires waiting to be rerouted are no obstacles.
            wire->SetInRouteGrid(false);
            continue;
        }
        if (a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(object))
            AddSegmentOccupation(polygon->GetSegments(), polygon->GetTransformMatrix(), 1);
        else
            AddBoxOccupation(GetRouteBox(object), 1);
    }
}

a2dRouteData::~a2dRouteData()
{
    FreeArrays();
}

void a2dRouteData::FreeArrays()
{
    delete[] m_verticalOccupation;
    delete[] m_horizontalOccupation;
    delete[] m_routePoints;
    m_verticalOccupation = nullptr;
    m_horizontalOccupation = nullptr;
    m_routePoints = nullptr;
}

a2dObject* a2dRouteData::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

void a2dRouteData::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
    wxFAIL_MSG("0");
}

void a2dRouteData::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
    wxFAIL_MSG("0");
}

int16_t& a2dRouteData::GetVerticalOccupation(int32_t x, int32_t y)
{
    wxCHECK_MSG(x >= 0 && x <= m_width, m_noCount, "x >= 0 && x <= m_width");
    wxCHECK_MSG(y >= 0 && y <= m_height, m_noCount, "y >= 0 && y <= m_height");
    wxCHECK_MSG(m_valid, m_noCount, "invalid routing grid");
    return m_verticalOccupation[PointIndex(x, y)];
}

int16_t& a2dRouteData::GetHorizontalOccupation(int32_t x, int32_t y)
{
    wxCHECK_MSG(x >= 0 && x <= m_width, m_noCount, "x >= 0 && x <= m_width");
    wxCHECK_MSG(y >= 0 && y <= m_height, m_noCount, "y >= 0 && y <= m_height");
    wxCHECK_MSG(m_valid, m_noCount, "invalid routing grid");
    return m_horizontalOccupation[PointIndex(x, y)];
}

a2dRoutePoint& a2dRouteData::GetRoutePoint(int32_t x, int32_t y, int32_t dir)
{
    wxCHECK_MSG(x >= 0 && x <= m_width, m_noPoint, "x >= 0 && x <= m_width");
    wxCHECK_MSG(y >= 0 && y <= m_height, m_noPoint, "y >= 0 && y <= m_height");
    wxCHECK_MSG(dir >= dir_min && dir <= dir_max, m_noPoint, "dir >= dir_min && dir <= dir_max");
    wxCHECK_MSG(m_valid, m_noPoint, "invalid routing grid");
    return m_routePoints[PointIndex(x, y) * 4 + dir];
}

a2dBoundingBox a2dRouteData::GetRouteBox(a2dCanvasObject* object)
{
    wxCHECK_MSG(object, a2dBoundingBox(), "object");
    a2dBoundingBox box = object->GetUnTransformedBbox(0);
    if (object->HasChildren())
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
            if (child && !child->GetRelease() && !dynamic_cast<a2dPin*>(child.Get()))
                box.Expand(child->GetCalculatedBoundingBox(0));
    box.MapBbox(object->GetTransformMatrix());
    return box;
}

void a2dRouteData::AddBoxOccupation(const a2dBoundingBox& box, int16_t delta)
{
    if (!m_valid || !box.GetValid())
        return;
    const double inset = 0.75 * m_cellSize;
    const double x0 = std::floor((box.GetMinX() + inset) * m_scale);
    const double x1 = std::ceil((box.GetMaxX() - inset) * m_scale);
    const double y0 = std::floor((box.GetMinY() + inset) * m_scale);
    const double y1 = std::ceil((box.GetMaxY() - inset) * m_scale);
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return;
    const int32_t fromX = ClampLine(x0, m_minX, m_maxX) - m_minX;
    const int32_t toX = ClampLine(x1, m_minX, m_maxX) - m_minX;
    const int32_t fromY = ClampLine(y0, m_minY, m_maxY) - m_minY;
    const int32_t toY = ClampLine(y1, m_minY, m_maxY) - m_minY;
    for (int32_t y = fromY; y <= toY; ++y)
        for (int32_t x = fromX; x <= toX; ++x)
        {
            const size_t index = PointIndex(x, y);
            m_verticalOccupation[index] += delta;
            m_horizontalOccupation[index] += delta;
        }
}

template <typename Visit>
void a2dRouteData::ForSegmentsOnGrid(const a2dVertexList* segments, const a2dAffineMatrix& matrix, Visit visit)
{
    if (!m_valid || !segments || segments->size() < 2)
        return;
    const double half = 0.5 * m_cellSize;
    double px, py;
    matrix.TransformPoint((*segments)[0]->m_x, (*segments)[0]->m_y, px, py);
    for (size_t i = 1; i < segments->size(); ++i)
    {
        double cx, cy;
        matrix.TransformPoint((*segments)[i]->m_x, (*segments)[i]->m_y, cx, cy);
        // Each end to the nearest grid line; an end midway goes towards the other end.
        const double x0 = std::floor((std::min(px, cx) + half) * m_scale);
        const double x1 = std::ceil((std::max(px, cx) - half) * m_scale);
        const double y0 = std::floor((std::min(py, cy) + half) * m_scale);
        const double y1 = std::ceil((std::max(py, cy) - half) * m_scale);
        px = cx;
        py = cy;
        if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
            continue;
        const int32_t fromX = ClampLine(x0, m_minX, m_maxX) - m_minX;
        const int32_t toX = ClampLine(x1, m_minX, m_maxX) - m_minX;
        const int32_t fromY = ClampLine(y0, m_minY, m_maxY) - m_minY;
        const int32_t toY = ClampLine(y1, m_minY, m_maxY) - m_minY;
        if (fromX == toX)
        {
            for (int32_t y = fromY; y <= toY; ++y)
                visit(fromX, y, true);
        }
        else if (fromY == toY)
        {
            for (int32_t x = fromX; x <= toX; ++x)
                visit(x, fromY, false);
        }
    }
}

void a2dRouteData::AddSegmentOccupation(const a2dVertexList* segments, const a2dAffineMatrix& matrix,
                                        int16_t delta)
{
    ForSegmentsOnGrid(segments, matrix, [this, delta](int32_t x, int32_t y, bool vertical) {
        int16_t* counts = vertical ? m_verticalOccupation : m_horizontalOccupation;
        counts[PointIndex(x, y)] += delta;
    });
}

void a2dRouteData::SetPointFlags(int32_t x, int32_t y, uint16_t flag)
{
    a2dRoutePoint* records = m_routePoints + PointIndex(x, y) * 4;
    for (int d = 0; d < 4; ++d)
        records[d].flags |= flag;
}

void a2dRouteData::FlagRoutePointsOnSegments(const a2dVertexList* segments, const a2dAffineMatrix& matrix,
                                             uint16_t flag)
{
    ForSegmentsOnGrid(segments, matrix, [this, flag](int32_t x, int32_t y, bool) { SetPointFlags(x, y, flag); });
}

wxPoint2DDouble a2dRouteData::GridPosition(int32_t x, int32_t y) const
{
    return wxPoint2DDouble((x + m_minX) * m_cellSize, (y + m_minY) * m_cellSize);
}

double a2dRouteData::NearestLine(double v) const
{
    return std::floor((v + 0.5 * m_cellSize) * m_scale);
}

// ----------------------------------------------------------------------------
// a2dRouteData: the search
// ----------------------------------------------------------------------------

void a2dRouteData::AddBorderPoint(a2dRouteQueue& queue, const a2dRoutePoint& border, int32_t nextx, int32_t nexty,
                                  int32_t dir, int32_t prevdir)
{
    wxCHECK_RET(nextx >= 0 && nextx <= m_width, "nextx >= 0 && nextx <= m_width");
    wxCHECK_RET(nexty >= 0 && nexty <= m_height, "nexty >= 0 && nexty <= m_height");
    wxCHECK_RET(dir >= dir_min && dir <= dir_max, "dir >= dir_min && dir <= dir_max");
    wxCHECK_RET(prevdir >= dir_min && prevdir <= dir_max, "prevdir >= dir_min && prevdir <= dir_max");
    wxCHECK_RET(m_valid, "invalid routing grid");

    const size_t index = PointIndex(nextx, nexty);
    const a2dRoutePoint& target = m_routePoints[index * 4 + dir];
    if ((target.flags & ROUTE_CLOSED) || (dir ^ prevdir) == 1)
        return;
    int32_t cost;
    if (target.flags & ROUTE_OLDPATH)
    {
        // Following the wire's present course is cheap, turning along it free.
        cost = border.cost + 1;
        if (dir != border.dir && !(border.flags & ROUTE_OLDPATH))
            cost += 10;
    }
    else
    {
        cost = border.cost + 3;
        if (dir != border.dir)
            cost += 10;
    }
    if (m_horizontalOccupation[index] || m_verticalOccupation[index])
        cost += 10;

    a2dBorderPoint point{};
    point.cost = cost;
    point.dir = static_cast<uint8_t>(dir);
    point.prevdir = static_cast<uint8_t>(prevdir);
    point.x = static_cast<int16_t>(nextx);
    point.y = static_cast<int16_t>(nexty);
    queue.Add(point);
}

bool a2dRouteData::RerouteWire(a2dWirePolylineL* wire, a2dPin* fromPin, a2dPin* toPin, bool reverse, bool undo)
{
    wxCHECK_MSG(wire && fromPin, false, "wire and pin must be given");
    a2dPin* moved = fromPin->FindMisplacedPin();
    if (!m_valid)
        return false;
    wxCHECK_MSG(moved, false, "the pin's partner has not moved");

    // Reset the records; the present course is cheap to follow and no obstacle.
    std::memset(m_routePoints, 0, sizeof(a2dRoutePoint) * size_t(m_pointsPerRow) * size_t(m_pointsPerColumn) * 4);
    FlagRoutePointsOnSegments(wire->GetSegments(), wire->GetTransformMatrix(), ROUTE_OLDPATH);
    if (wire->GetInRouteGrid())
        AddSegmentOccupation(wire->GetSegments(), wire->GetTransformMatrix(), -1);

    // A route may end at a pin inside its object: that object's area is freed for this
    // search.
    a2dBoundingBox released[2];
    auto release = [this](a2dPin* pin, a2dBoundingBox& box) {
        if (!pin || !pin->GetInternal())
            return;
        a2dCanvasObject* object = pin->GetParent();
        if (dynamic_cast<a2dWireEnd*>(object))
            object = object->GetOriginal();
        if (!object)
            return;
        box = GetRouteBox(object);
        AddBoxOccupation(box, -1);
    };
    a2dPin* toPartner = toPin ? toPin->IsConnectedTo() : nullptr;
    release(toPartner, released[0]);
    release(moved, released[1]);

    wxPoint2DDouble goal = moved->GetAbsXY();
    a2dPin* startPin = toPin;
    a2dWirePolylineL* movedWire = dynamic_cast<a2dWirePolylineL*>(moved->GetParent());
    a2dWirePolylineL* targetWire = toPartner ? dynamic_cast<a2dWirePolylineL*>(toPartner->GetParent()) : nullptr;
    if (movedWire)
        FlagRoutePointsOnSegments(movedWire->GetSegments(), movedWire->GetTransformMatrix(), ROUTE_TARGETWIRE);
    else if (targetWire)
    {
        // Hanging on a wire: search from the moved side towards that wire.
        reverse = !reverse;
        a2dAffineMatrix inverse = wire->GetTransformMatrix();
        inverse.Invert();
        double x, y;
        inverse.TransformPoint(goal.m_x, goal.m_y, x, y);
        a2dCanvasCommandProcessor* processor = undo ? targetWire->GetCanvasCommandProcessor() : nullptr;
        if (processor)
            processor->Submit(new a2dCommand_SetCanvasProperty(
                                  fromPin, new a2dPoint2DProperty(a2dCanvasObject::PROPID_Position,
                                                                  wxPoint2DDouble(x, y), -1, true)),
                              true);
        else
            fromPin->SetPosXY(x, y);
        a2dPin* hangsOn = toPin->FindMisplacedPin();
        goal = (hangsOn ? hangsOn : toPartner)->GetAbsXY();
        FlagRoutePointsOnSegments(targetWire->GetSegments(), targetWire->GetTransformMatrix(), ROUTE_TARGETWIRE);
        startPin = fromPin;
    }

    // Goal flags; a goal or start outside the grid leaves the records alone and gets
    // the straight wire.
    bool inside = true;
    const bool goalOnGrid = std::floor(goal.m_x * m_scale) * m_cellSize == goal.m_x &&
                            std::floor(goal.m_y * m_scale) * m_cellSize == goal.m_y;
    if (goalOnGrid)
    {
        const double gx = NearestLine(goal.m_x) - m_minX;
        const double gy = NearestLine(goal.m_y) - m_minY;
        inside = gx >= 0 && gx <= m_width && gy >= 0 && gy <= m_height;
        if (inside)
            SetPointFlags(int32_t(gx), int32_t(gy), ROUTE_GOAL);
    }
    else
    {
        const double fx = std::floor(goal.m_x * m_scale) - m_minX;
        const double cx = std::ceil(goal.m_x * m_scale) - m_minX;
        const double fy = std::floor(goal.m_y * m_scale) - m_minY;
        const double cy = std::ceil(goal.m_y * m_scale) - m_minY;
        inside = fx >= 0 && cx <= m_width && fy >= 0 && cy <= m_height;
        if (inside)
            for (double gx : { fx, cx })
                for (double gy : { fy, cy })
                    SetPointFlags(int32_t(gx), int32_t(gy), ROUTE_GOALCORNER);
    }

    wxPoint2DDouble start;
    if (startPin)
        start = startPin->GetAbsXY();
    else
    {
        const a2dVertexList* segments = wire->GetSegments();
        const a2dLineSegment* end = segments ? (reverse ? segments->front() : segments->back()) : nullptr;
        if (end)
            wire->GetTransformMatrix().TransformPoint(end->m_x, end->m_y, start.m_x, start.m_y);
    }
    const double sx = NearestLine(start.m_x) - m_minX;
    const double sy = NearestLine(start.m_y) - m_minY;
    inside = inside && sx >= 0 && sx <= m_width && sy >= 0 && sy <= m_height;

    const a2dRoutePoint* found = nullptr;
    if (inside)
    {
        a2dRouteQueue queue;
        a2dBorderPoint origin{};
        origin.prevdir = dir_none;
        origin.x = static_cast<int16_t>(sx);
        origin.y = static_cast<int16_t>(sy);
        for (int dir : { dir_xplus, dir_xminus, dir_yplus, dir_yminus })
        {
            origin.dir = static_cast<uint8_t>(dir);
            queue.Add(origin);
        }
        while (!queue.IsEmpty())
        {
            const a2dBorderPoint& border = queue.GetBest();
            const size_t index = PointIndex(border.x, border.y);
            a2dRoutePoint& point = m_routePoints[index * 4 + border.dir];
            if (point.flags & ROUTE_CLOSED)
            {
                queue.RemoveBest();
                continue;
            }
            point.cost = border.cost;
            point.dir = border.dir;
            point.prevdir = border.prevdir;
            point.x = static_cast<uint16_t>(border.x);
            point.y = static_cast<uint16_t>(border.y);
            if (point.flags & (ROUTE_TARGETWIRE | ROUTE_GOAL | ROUTE_GOALCORNER))
            {
                found = &point;
                break;
            }
            const bool atStart = border.prevdir == dir_none;
            const bool vertical = m_verticalOccupation[index] != 0;
            const bool horizontal = m_horizontalOccupation[index] != 0;
            // No run along an occupied line; the point may still be entered another way.
            if (!atStart && (IsHorizontal(border.dir) ? horizontal : vertical))
            {
                queue.RemoveBest();
                continue;
            }
            point.flags |= ROUTE_CLOSED;
            const int32_t x = point.x;
            const int32_t y = point.y;
            if (!vertical || atStart)
            {
                if (y > 0)
                    AddBorderPoint(queue, point, x, y - 1, dir_yminus, point.dir);
                if (y < m_height)
                    AddBorderPoint(queue, point, x, y + 1, dir_yplus, point.dir);
            }
            if (!horizontal || atStart)
            {
                if (x > 0)
                    AddBorderPoint(queue, point, x - 1, y, dir_xminus, point.dir);
                if (x < m_width)
                    AddBorderPoint(queue, point, x + 1, y, dir_xplus, point.dir);
            }
            wxASSERT_MSG(&queue.GetBest() == &border, "&queue.GetBest() == &border");
            queue.RemoveBest();
        }
    }

    for (const a2dBoundingBox& box : released)
        AddBoxOccupation(box, 1);

    a2dSmrtPtr<a2dVertexList> course = new a2dVertexList;
    auto add = [&course, reverse](const wxPoint2DDouble& at) {
        a2dLineSegment* vertex = new a2dLineSegment(at.m_x, at.m_y);
        if (reverse)
            course->push_front(vertex);
        else
            course->push_back(vertex);
    };
    if (found)
    {
        int run = dir_none;
        const wxPoint2DDouble end = GridPosition(found->x, found->y);
        if ((found->flags & ROUTE_GOALCORNER) || ((found->flags & ROUTE_TARGETWIRE) && end != goal))
        {
            // Off the grid: the goal, and a corner where the last run meets its line.
            add(goal);
            if (IsHorizontal(found->dir) && end.m_y != goal.m_y)
                add(wxPoint2DDouble(goal.m_x, end.m_y));
            else if (!IsHorizontal(found->dir) && end.m_x != goal.m_x)
                add(wxPoint2DDouble(end.m_x, goal.m_y));
            run = found->dir;
        }
        const a2dRoutePoint* point = found;
        while (point->prevdir != dir_none)
        {
            if (point->dir != run)
            {
                add(GridPosition(point->x, point->y));
                run = point->dir;
            }
            int32_t x = point->x;
            int32_t y = point->y;
            switch (point->dir)
            {
            case dir_xplus: --x; break;
            case dir_xminus: ++x; break;
            case dir_yplus: --y; break;
            default: ++y; break;
            }
            point = &GetRoutePoint(x, y, point->prevdir);
        }
        const wxPoint2DDouble first = GridPosition(point->x, point->y);
        add(first);
        if (startPin && first != start)
            add(start);
    }
    else
    {
        // Goal first in list order, or last when the list is reversed.
        add(goal);
        add(start);
    }

    // The course is in the parent's coordinates; the wire keeps its vertices in its own.
    if (!wire->GetTransformMatrix().IsIdentity())
    {
        a2dAffineMatrix inverse = wire->GetTransformMatrix();
        inverse.Invert();
        course->Transform(inverse);
    }
    a2dCanvasCommandProcessor* processor = undo ? wire->GetCanvasCommandProcessor() : nullptr;
    if (processor)
        processor->Submit(new a2dCommand_SetSegments(wire, course), true);
    else
        wire->SetSegments(course);
    if (found)
        wire->SetPending(true);
    AddSegmentOccupation(wire->GetSegments(), wire->GetTransformMatrix(), 1);
    wire->SetInRouteGrid(true);
    return found != nullptr;
}
