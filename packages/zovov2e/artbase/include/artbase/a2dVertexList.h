// Vertex lists: the outlines of polygons and polylines.
//
// A vertex (a2dLineSegment) is the end point of the segment that leads to it from the
// previous vertex; an a2dArcSegment vertex makes that segment a circular arc through its
// middle point. Vertices are reference counted, so that a command can keep one alive
// after it left its list and put the very same vertex back. The list is reference
// counted too: a polygon, its commands and its edit handles share one list.
// Arc fitting, contours, spline approximation and hit tests come with the objects that
// use them.
#pragma once

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dBoundingBox.h"
#include "general/a2dRefCounted.h"
#include "general/a2dSmrtPtr.h"

#include <wx/geometry.h>

#include <cstdint>
#include <vector>

// Plain points of an outline, for drawing and contour bands.
typedef std::vector<wxPoint2DDouble> a2dVertexArray;

struct a2dCircleArc;
class a2dVpath;

class a2dLineSegment : public a2dRefCounted<a2dLineSegment>
{
public:
    // Flag bits of a vertex.
    enum Flags : uint8_t
    {
        // The edge from this vertex to the next one is selected; the route methods use
        // the same bit to tag vertices they add.
        a2dSEG_BIN = 0x1,
        // Second scratch bit; vector-path conversion copies a segment's second flag here.
        a2dSEG_BIN2 = 0x2,
        // The segment leading to this vertex is an arc (the vertex is an a2dArcSegment).
        a2dSEG_ARC = 0x4
    };

    a2dLineSegment(double x = 0.0, double y = 0.0) : m_x(x), m_y(y) {}
    // A copy keeps the flags; it starts without owners.
    a2dLineSegment(const a2dLineSegment& other)
        : a2dRefCounted(other), m_x(other.m_x), m_y(other.m_y), m_flags(other.m_flags) {}
    a2dLineSegment& operator=(const a2dLineSegment&) = delete;
    virtual ~a2dLineSegment() = default;

    // A new vertex of the same kind, points and flags.
    virtual a2dLineSegment* Clone() const { return new a2dLineSegment(*this); }

    static const char* ExtraReleaseText() { return "a2dLineSegment Own/Release not matched (extra Release calls)"; }

    bool GetArc() const { return (m_flags & a2dSEG_ARC) != 0; }
    bool GetBin() const { return (m_flags & a2dSEG_BIN) != 0; }
    void SetBin(bool value) { SetFlag(a2dSEG_BIN, value); }
    bool GetBin2() const { return (m_flags & a2dSEG_BIN2) != 0; }
    void SetBin2(bool value) { SetFlag(a2dSEG_BIN2, value); }
    uint8_t GetFlags() const { return m_flags; }

    void SetPoint(double x, double y)
    {
        m_x = x;
        m_y = y;
    }

    // Maps the vertex (and an arc's middle point) through the matrix.
    virtual void Transform(const a2dAffineMatrix& matrix) { matrix.TransformPoint(m_x, m_y); }

    // Length of the segment that leads here from prev.
    virtual double Length(const a2dLineSegment& prev) const;

    // Adds what the segment from prev contributes to a box: the end point, and for an
    // arc its whole extent. The start point is prev's own contribution.
    virtual void AddToBbox(const a2dLineSegment& prev, a2dBoundingBox& box,
                           const a2dAffineMatrix& matrix) const;

    double m_x;
    double m_y;

protected:
    void SetFlag(uint8_t flag, bool value) { m_flags = value ? (m_flags | flag) : (m_flags & ~flag); }

    uint8_t m_flags = 0;
};

class a2dArcSegment : public a2dLineSegment
{
public:
    // An arc from the previous vertex through (x2, y2) to (x, y).
    a2dArcSegment(double x = 0.0, double y = 0.0, double x2 = 0.0, double y2 = 0.0)
        : a2dLineSegment(x, y), m_x2(x2), m_y2(y2)
    {
        m_flags |= a2dSEG_ARC;
    }
    a2dArcSegment(const a2dArcSegment& other) : a2dLineSegment(other), m_x2(other.m_x2), m_y2(other.m_y2) {}

    a2dLineSegment* Clone() const override { return new a2dArcSegment(*this); }

    void Transform(const a2dAffineMatrix& matrix) override
    {
        matrix.TransformPoint(m_x, m_y);
        matrix.TransformPoint(m_x2, m_y2);
    }

    double Length(const a2dLineSegment& prev) const override;
    void AddToBbox(const a2dLineSegment& prev, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const override;

    // The circle of the arc from prev; false when prev, the middle and the end point lie
    // on one line (the arc is then drawn as a straight line).
    bool CalcArc(const a2dLineSegment& prev, a2dCircleArc& arc) const;

    // Moves the middle point to the point of the chord's perpendicular bisector nearest
    // to (x, y). A chord of length 0 takes (x, y) as it is.
    void SetMiddleOnBisector(const a2dLineSegment& prev, double x, double y);

    double m_x2;
    double m_y2;
};

class a2dVertexList : public a2dRefCounted<a2dVertexList>
{
public:
    typedef a2dSmrtPtr<a2dLineSegment> Item;
    typedef std::vector<Item>::iterator iterator;
    typedef std::vector<Item>::const_iterator const_iterator;

    a2dVertexList() = default;
    // Deep copy: every vertex cloned, flags kept; the copy starts without owners.
    a2dVertexList(const a2dVertexList& other);
    a2dVertexList& operator=(const a2dVertexList& other);
    ~a2dVertexList() = default;

    a2dVertexList* Clone() const { return new a2dVertexList(*this); }

    static const char* ExtraReleaseText() { return "a2dVertexList Own/Release not matched (extra Release calls)"; }

    // --- list access
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    a2dLineSegment* operator[](size_t index) const { return m_items[index].Get(); }
    // The vertex at index, or null (with an assertion) past the end.
    a2dLineSegment* GetAt(size_t index) const
    {
        wxCHECK_MSG(index < m_items.size(), nullptr, "index higher than list size");
        return m_items[index].Get();
    }
    a2dLineSegment* front() const { return m_items.empty() ? nullptr : m_items.front().Get(); }
    a2dLineSegment* back() const { return m_items.empty() ? nullptr : m_items.back().Get(); }

    // The vertex before and after index around the closed outline (the last vertex
    // precedes the first).
    size_t PreviousAround(size_t index) const { return index == 0 ? m_items.size() - 1 : index - 1; }
    size_t NextAround(size_t index) const { return index + 1 >= m_items.size() ? 0 : index + 1; }

    // --- changes
    void push_back(a2dLineSegment* segment) { m_items.emplace_back(segment); }
    void push_front(a2dLineSegment* segment) { m_items.emplace(m_items.begin(), segment); }
    iterator insert(iterator position, a2dLineSegment* segment) { return m_items.emplace(position, segment); }
    // Inserts before the vertex at index; index == size() appends. A larger index
    // asserts "index higher than list size" and inserts nothing.
    bool Insert(size_t index, a2dLineSegment* segment);
    iterator erase(iterator position) { return m_items.erase(position); }
    // Removes the vertex (found by identity); false when it is not in the list.
    bool Remove(const a2dLineSegment* segment);
    void RemoveAt(size_t index)
    {
        wxCHECK_RET(index < m_items.size(), "index higher than list size");
        m_items.erase(m_items.begin() + index);
    }
    void clear() { m_items.clear(); }
    void reserve(size_t count) { m_items.reserve(count); }

    // Appends the vertices of other (cloned).
    void AppendCopies(const a2dVertexList& other);

    // Index of the vertex (by identity), or -1.
    int IndexOf(const a2dLineSegment* segment) const;

    // --- geometry
    // Maps every vertex, arc middle points included.
    void Transform(const a2dAffineMatrix& matrix);

    // The vertices in reverse order, as an open line: an arc keeps its middle point and
    // moves to the vertex it now leads to. Vertices whose kind stays are kept (handles
    // bound to them stay valid); the others are replaced, flags other than the arc
    // bit kept.
    void Reverse();

    // Box of the outline, arcs with their whole extent, mapped point by point through
    // the matrix. The first vertex's arc runs from the last vertex. An empty list gives
    // the box of the mapped origin.
    a2dBoundingBox GetBbox(const a2dAffineMatrix& matrix = a2dAffineMatrix()) const;

    // Sum of the segment lengths of the open line (the first vertex starts it).
    double Length() const;

    bool HasArcs() const;

    // Replaces every arc vertex by straight vertices on its arc; the deviation from the
    // arc stays within aberration (0: radius / 200), by the kit's arc step rule. The last
    // new vertex is the arc's end point and keeps the flags of the arc vertex but its arc
    // bit. For a polyline the first vertex's arc has no start and becomes a point.
    void ConvertToLines(double aberration = 0.0, bool closed = true);

    // Replaces the outline by a smooth curve: arcs become lines first (within
    // accuracy), then each vertex is rounded by a cubic piece from the middle of the
    // edge arriving at it to the middle of the edge leaving it. An open line keeps its
    // first and last vertex. Lists of fewer than two vertices stay as they are. The
    // accuracy is floored at 1e-9 of the list's extent and a piece is halved at most
    // 16 levels deep, so that the point count stays finite at any accuracy.
    void ConvertToSpline(double accuracy, bool closed = true);

    // A new list: the band of half width |distance| around the outline, arcs first
    // turned into lines within aberration and coinciding neighbours counted once, with
    // ends of pathtype (0 cut off, 1 round, 2 extended) for an open line. A closed
    // outline gives its outer and inner ring joined by a bridge of zero width, so that
    // odd-even filling paints the band.
    a2dVertexList* Contour(double distance, int pathtype, bool closed = true, double aberration = 0.0) const;

    // Moves the vertex at index to (x, y) keeping the arc that ends there and the arc
    // that starts there (the next vertex's; for the last vertex the first's when closed)
    // round: each keeps its shape relative to its chord, so only its size and turn change.
    void SetPointAdjustArcs(size_t index, double x, double y, bool closed = true);
    // The same for a vertex given by identity; false when it is not in the list.
    bool SetPointAdjustArcs(const a2dLineSegment* segment, double x, double y, bool closed = true);

    // A new vector path of the outline: a move to the first vertex, a line or an arc per
    // further vertex. closed: the last segment closes the path and an arc on the first
    // vertex (from the last vertex) is kept by starting the path at the last vertex.
    a2dVpath* ConvertToVpath(bool arcs = true, bool closed = true, double aberration = 0.0) const;

private:
    std::vector<Item> m_items;
};
