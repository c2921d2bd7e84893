// a2dRouteData: the routing grid on which wires are laid out again when the objects
// they join have moved. A regular lattice of points m_cellSize apart over the direct
// children of one object plus a margin; every point counts the objects and wire
// segments that occupy it vertically and horizontally, and holds one search record per
// direction in which a route can arrive there. a2dRouteQueue is the cost-ordered queue
// of one search.
#pragma once

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dBoundingBox.h"
#include "general/a2dObject.h"

#include <wx/geometry.h>

#include <cstdint>

class a2dCanvasObject;
class a2dPin;
class a2dVertexList;
class a2dWirePolylineL;

// The search record of one grid point for one arrival direction.
struct a2dRoutePoint
{
    int32_t cost;
    uint16_t flags;
    // Direction in which the point was entered.
    uint8_t dir;
    // Direction in which the previous point was entered; dir_none at the start.
    uint8_t prevdir;
    uint16_t x;
    uint16_t y;
};

// An element of the search queue.
struct a2dBorderPoint
{
    int32_t cost;
    uint8_t dir;
    uint8_t prevdir;
    int16_t x;
    int16_t y;
    a2dBorderPoint* next;
};

// Queue over costs modulo 1024. Correct only while every cost added lies from the
// cheapest queued cost up to less than 1024 above it; among equal costs the element
// added last comes first.
class a2dRouteQueue
{
public:
    a2dRouteQueue();
    ~a2dRouteQueue();
    a2dRouteQueue(const a2dRouteQueue&) = delete;
    a2dRouteQueue& operator=(const a2dRouteQueue&) = delete;

    void Add(const a2dBorderPoint& point);
    // The cheapest element; the queue must not be empty.
    const a2dBorderPoint& GetBest() const;
    // Takes the cheapest element out and keeps it for reuse.
    void RemoveBest();
    bool IsEmpty() const { return !m_costring[m_mincostindex]; }

private:
    enum
    {
        ringSize = 1024,
        blockSize = 1024
    };
    struct Block
    {
        Block* previous;
        a2dBorderPoint elements[blockSize];
    };

    int32_t m_mincostindex = 0;
    a2dBorderPoint* m_costring[ringSize];
    a2dBorderPoint* m_free = nullptr;
    Block* m_block = nullptr;
    int32_t m_used = 0;
    // Answered by GetBest on an empty queue.
    a2dBorderPoint m_none{};
};

class a2dRouteData : public a2dObject
{
    wxDECLARE_CLASS(a2dRouteData);

public:
    enum Direction
    {
        dir_xplus = 0,
        dir_xminus = 1,
        dir_yplus = 2,
        dir_yminus = 3,
        dir_none = 4,
        dir_min = dir_xplus,
        dir_max = dir_yminus
    };
    enum RouteFlags : uint16_t
    {
        // On the present course of the wire being rerouted.
        ROUTE_OLDPATH = 0x01,
        // On a wire on which the route may end.
        ROUTE_TARGETWIRE = 0x02,
        // The goal lies exactly on the point.
        ROUTE_GOAL = 0x04,
        // Around a goal that lies between grid points.
        ROUTE_GOALCORNER = 0x08,
        // Expanded; never entered again.
        ROUTE_CLOSED = 0x10
    };

    // Distance between neighbouring grid points, for every grid.
    static double m_cellSize;

    // The grid over the direct children of parent; useOriginals false measures an
    // object under edit by its edit copy.
    a2dRouteData(a2dCanvasObject* parent, bool useOriginals);
    ~a2dRouteData() override;

    // False when the grid would be too large: there are no arrays, and every search
    // answers false at once.
    bool IsValid() const { return m_valid; }
    a2dCanvasObject* GetParent() const { return m_parent; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    int32_t GetMinX() const { return m_minX; }
    int32_t GetMaxX() const { return m_maxX; }
    int32_t GetMinY() const { return m_minY; }
    int32_t GetMaxY() const { return m_maxY; }

    int16_t& GetVerticalOccupation(int32_t x, int32_t y);
    int16_t& GetHorizontalOccupation(int32_t x, int32_t y);
    bool IsVerticalOccupied(int32_t x, int32_t y) { return GetVerticalOccupation(x, y) != 0; }
    bool IsHorizontalOccupied(int32_t x, int32_t y) { return GetHorizontalOccupation(x, y) != 0; }
    a2dRoutePoint& GetRoutePoint(int32_t x, int32_t y, int32_t dir);

    // delta on both counts of every grid point strictly inside the box widened by a
    // quarter cell.
    void AddBoxOccupation(const a2dBoundingBox& box, int16_t delta);
    // delta along the vertical segments on the vertical counts, along the horizontal
    // ones on the horizontal counts; oblique segments count nowhere.
    void AddSegmentOccupation(const a2dVertexList* segments, const a2dAffineMatrix& matrix, int16_t delta);
    // ORs flag into the four records of every grid point on the segments.
    void FlagRoutePointsOnSegments(const a2dVertexList* segments, const a2dAffineMatrix& matrix,
                                   uint16_t flag);
    // The box by which object occupies the grid, in its parent's coordinates: its own
    // box widened by its children other than pins.
    static a2dBoundingBox GetRouteBox(a2dCanvasObject* object);

    // Lays wire out anew between toPin (or its free end) and the pin that moved away
    // from fromPin. True when a route was found; false, the wire untouched, on an
    // invalid grid; false, the wire a straight segment, when there is no route.
    bool RerouteWire(a2dWirePolylineL* wire, a2dPin* fromPin, a2dPin* toPin, bool reverse, bool undo);
    // Queues the neighbour (nextx, nexty) of border, entered in direction dir.
    void AddBorderPoint(a2dRouteQueue& queue, const a2dRoutePoint& border, int32_t nextx, int32_t nexty,
                        int32_t dir, int32_t prevdir);

    // A grid is never written or read.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    // A grid is never cloned: null.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

private:
    // Calls visit(x, y, vertical) for each segment that lies on grid lines.
    template <typename Visit>
    void ForSegmentsOnGrid(const a2dVertexList* segments, const a2dAffineMatrix& matrix, Visit visit);
    bool InGrid(int32_t x, int32_t y) const { return x >= 0 && x <= m_width && y >= 0 && y <= m_height; }
    size_t PointIndex(int32_t x, int32_t y) const { return size_t(x) + size_t(y) * size_t(m_pointsPerRow); }
    // World position of grid point (x, y).
    wxPoint2DDouble GridPosition(int32_t x, int32_t y) const;
    // Grid index of the line nearest to v, the same as floor((v + cell / 2) * scale).
    double NearestLine(double v) const;
    void SetPointFlags(int32_t x, int32_t y, uint16_t flag);
    void FreeArrays();

    bool m_valid = true;
    // Not counted.
    a2dCanvasObject* m_parent = nullptr;
    int32_t m_width = 0;
    int32_t m_pointsPerRow = 0;
    int32_t m_height = 0;
    int32_t m_pointsPerColumn = 0;
    double m_scale = 0.0;
    int32_t m_minX = 0;
    int32_t m_maxX = 0;
    int32_t m_minY = 0;
    int32_t m_maxY = 0;
    int16_t* m_verticalOccupation = nullptr;
    int16_t* m_horizontalOccupation = nullptr;
    a2dRoutePoint* m_routePoints = nullptr;
    // Answered by the accessors for an index outside the grid.
    int16_t m_noCount = 0;
    a2dRoutePoint m_noPoint{};
};
