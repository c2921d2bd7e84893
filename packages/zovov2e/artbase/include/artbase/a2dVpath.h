// Vector paths: lists of move, line, quadratic and cubic Bezier and circular-arc
// segments, each stroked or not, each able to close the sub-path it ends.
//
// Every segment holds its end point (x1, y1); the segment starts at the previous
// segment's end point (the first segment at its own end point). Segments are reference
// counted; copying a path clones every segment.
#pragma once

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dArcGeometry.h"
#include "artbase/a2dBoundingBox.h"
#include "general/a2dRefCounted.h"
#include "general/a2dSmrtPtr.h"

#include <wx/string.h>

#include <algorithm>
#include <cmath>
#include <vector>

class a2dVertexList;

class a2dVpathSegment : public a2dRefCounted<a2dVpathSegment>
{
public:
    // Segment kinds, in the order of their codes (held in 5 bits).
    enum a2dPATHSEG
    {
        a2dPATHSEG_MOVETO = 0,
        a2dPATHSEG_LINETO,
        a2dPATHSEG_LINETO_NOSTROKE,
        a2dPATHSEG_QBCURVETO,
        a2dPATHSEG_QBCURVETO_NOSTROKE,
        a2dPATHSEG_CBCURVETO,
        a2dPATHSEG_CBCURVETO_NOSTROKE,
        a2dPATHSEG_ARCTO,
        a2dPATHSEG_ARCTO_NOSTROKE
    };
    static const int a2dPATHSEG_COUNT = 9;

    // What a segment closes (held in 3 bits).
    enum a2dPATHSEG_END
    {
        a2dPATHSEG_END_OPEN = 0,          // nothing
        a2dPATHSEG_END_CLOSED = 1,        // its sub-path; the closing line is stroked
        a2dPATHSEG_END_CLOSED_NOSTROKE = 2 // its sub-path for filling; the closing line is not stroked
    };
    static const int a2dPATHSEG_END_COUNT = 3;

    // A move or a (non-)stroked line; other kinds belong to the derived classes and are
    // refused here (the segment becomes a line).
    a2dVpathSegment(double x, double y, a2dPATHSEG type = a2dPATHSEG_LINETO,
                    a2dPATHSEG_END close = a2dPATHSEG_END_OPEN);
    // A copy starts without owners and keeps kind, end kind and flags.
    a2dVpathSegment(const a2dVpathSegment& other);
    a2dVpathSegment& operator=(const a2dVpathSegment&) = delete;
    virtual ~a2dVpathSegment() = default;

    virtual a2dVpathSegment* Clone() const { return new a2dVpathSegment(*this); }

    static const char* ExtraReleaseText() { return "a2dVpathSegment Own/Release not matched (extra Release calls)"; }

    a2dPATHSEG GetType() const { return static_cast<a2dPATHSEG>(m_type); }
    a2dPATHSEG_END GetClose() const { return static_cast<a2dPATHSEG_END>(m_close); }
    void SetClose(a2dPATHSEG_END close);
    // The segment itself is not stroked.
    bool GetNoStroke() const
    {
        return m_type == a2dPATHSEG_LINETO_NOSTROKE || m_type == a2dPATHSEG_QBCURVETO_NOSTROKE ||
               m_type == a2dPATHSEG_CBCURVETO_NOSTROKE || m_type == a2dPATHSEG_ARCTO_NOSTROKE;
    }
    // Switches between the stroked and the non-stroked variant of the kind (a move has none).
    void SetNoStroke(bool nostroke);
    bool IsMove() const { return m_type == a2dPATHSEG_MOVETO; }
    bool IsLine() const { return m_type == a2dPATHSEG_LINETO || m_type == a2dPATHSEG_LINETO_NOSTROKE; }
    bool IsQBCurve() const { return m_type == a2dPATHSEG_QBCURVETO || m_type == a2dPATHSEG_QBCURVETO_NOSTROKE; }
    bool IsCBCurve() const { return m_type == a2dPATHSEG_CBCURVETO || m_type == a2dPATHSEG_CBCURVETO_NOSTROKE; }
    bool IsArc() const { return m_type == a2dPATHSEG_ARCTO || m_type == a2dPATHSEG_ARCTO_NOSTROKE; }

    // The two auxiliary flags, clear on a new segment.
    bool GetBin() const { return m_bin; }
    void SetBin(bool value) { m_bin = value; }
    bool GetBin2() const { return m_bin2; }
    void SetBin2(bool value) { m_bin2 = value; }

    // Maps every point of the segment.
    virtual void Transform(const a2dAffineMatrix& matrix) { matrix.TransformPoint(m_x1, m_y1); }

    // Adds the segment's points to the box, mapped: the end point, the control points of
    // curves, and for arcs the middle point and the square around the arc's circle.
    // (px, py) is the start of the segment.
    virtual void AddToBbox(double px, double py, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const;

    // The names used in files: "moveto" ... "arcto_nostroke", "open" ... "closed_nostroke".
    // A code outside the table gives "unknown".
    static wxString GetTypeName(int type);
    static wxString GetCloseName(int close);
    // False, and type unchanged, for a name that is not in the table.
    static bool FindType(const wxString& name, a2dPATHSEG& type);
    static bool FindClose(const wxString& name, a2dPATHSEG_END& close);

    double m_x1;
    double m_y1;

protected:
    a2dVpathSegment(double x, double y, a2dPATHSEG type, a2dPATHSEG_END close, bool /*derived*/)
        : m_x1(x), m_y1(y), m_type(type), m_close(close), m_bin(false), m_bin2(false)
    {
    }

private:
    unsigned m_type : 5;
    unsigned m_close : 3;
    unsigned m_bin : 1;
    unsigned m_bin2 : 1;
};

// Quadratic Bezier to (x1, y1) with the control point (x2, y2).
class a2dVpathQBCurveSegment : public a2dVpathSegment
{
public:
    a2dVpathQBCurveSegment(double x1, double y1, double x2, double y2, bool nostroke = false,
                           a2dPATHSEG_END close = a2dPATHSEG_END_OPEN)
        : a2dVpathSegment(x1, y1, nostroke ? a2dPATHSEG_QBCURVETO_NOSTROKE : a2dPATHSEG_QBCURVETO, close, true),
          m_x2(x2), m_y2(y2)
    {
    }
    a2dVpathQBCurveSegment(const a2dVpathQBCurveSegment& other)
        : a2dVpathSegment(other), m_x2(other.m_x2), m_y2(other.m_y2)
    {
    }
    a2dVpathSegment* Clone() const override { return new a2dVpathQBCurveSegment(*this); }

    void Transform(const a2dAffineMatrix& matrix) override
    {
        matrix.TransformPoint(m_x1, m_y1);
        matrix.TransformPoint(m_x2, m_y2);
    }
    void AddToBbox(double px, double py, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const override;

    // The curve point at parameter t from the start (px, py).
    void PointAt(double px, double py, double t, double& x, double& y) const
    {
        const double u = 1.0 - t;
        x = u * u * px + 2.0 * t * u * m_x2 + t * t * m_x1;
        y = u * u * py + 2.0 * t * u * m_y2 + t * t * m_y1;
    }

    double m_x2;
    double m_y2;
};

// Cubic Bezier to (x1, y1) with the control points (x2, y2) and (x3, y3).
class a2dVpathCBCurveSegment : public a2dVpathSegment
{
public:
    a2dVpathCBCurveSegment(double x1, double y1, double x2, double y2, double x3, double y3,
                           bool nostroke = false, a2dPATHSEG_END close = a2dPATHSEG_END_OPEN)
        : a2dVpathSegment(x1, y1, nostroke ? a2dPATHSEG_CBCURVETO_NOSTROKE : a2dPATHSEG_CBCURVETO, close, true),
          m_x2(x2), m_y2(y2), m_x3(x3), m_y3(y3)
    {
    }
    a2dVpathCBCurveSegment(const a2dVpathCBCurveSegment& other)
        : a2dVpathSegment(other), m_x2(other.m_x2), m_y2(other.m_y2), m_x3(other.m_x3), m_y3(other.m_y3)
    {
    }
    a2dVpathSegment* Clone() const override { return new a2dVpathCBCurveSegment(*this); }

    void Transform(const a2dAffineMatrix& matrix) override
    {
        matrix.TransformPoint(m_x1, m_y1);
        matrix.TransformPoint(m_x2, m_y2);
        matrix.TransformPoint(m_x3, m_y3);
    }
    void AddToBbox(double px, double py, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const override;

    void PointAt(double px, double py, double t, double& x, double& y) const
    {
        const double u = 1.0 - t;
        const double a = u * u * u, b = 3.0 * t * u * u, c = 3.0 * t * t * u, d = t * t * t;
        x = a * px + b * m_x2 + c * m_x3 + d * m_x1;
        y = a * py + b * m_y2 + c * m_y3 + d * m_y1;
    }

    double m_x2;
    double m_y2;
    double m_x3;
    double m_y3;
};

// Circular arc from the previous end point through (x2, y2) to (x1, y1).
class a2dVpathArcSegment : public a2dVpathSegment
{
public:
    a2dVpathArcSegment(double x1, double y1, double x2, double y2, bool nostroke = false,
                       a2dPATHSEG_END close = a2dPATHSEG_END_OPEN)
        : a2dVpathSegment(x1, y1, nostroke ? a2dPATHSEG_ARCTO_NOSTROKE : a2dPATHSEG_ARCTO, close, true),
          m_x2(x2), m_y2(y2)
    {
    }
    a2dVpathArcSegment(const a2dVpathArcSegment& other) : a2dVpathSegment(other), m_x2(other.m_x2), m_y2(other.m_y2)
    {
    }
    a2dVpathSegment* Clone() const override { return new a2dVpathArcSegment(*this); }

    void Transform(const a2dAffineMatrix& matrix) override
    {
        matrix.TransformPoint(m_x1, m_y1);
        matrix.TransformPoint(m_x2, m_y2);
    }
    void AddToBbox(double px, double py, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const override;

    // The circle through (px, py), (x2, y2) and (x1, y1) within tolerance; false when
    // the three points lie on one line.
    bool CalcArc(double px, double py, a2dCircleArc& arc, double tolerance = 1e-6) const
    {
        return a2dArcThrough(px, py, m_x2, m_y2, m_x1, m_y1, arc, tolerance);
    }

    double m_x2;
    double m_y2;
};

class a2dVpath
{
public:
    typedef a2dSmrtPtr<a2dVpathSegment> Item;
    typedef std::vector<Item>::iterator iterator;
    typedef std::vector<Item>::const_iterator const_iterator;

    a2dVpath() = default;
    // Deep copy: every segment cloned.
    a2dVpath(const a2dVpath& other);
    a2dVpath& operator=(const a2dVpath& other);
    a2dVpath(a2dVpath&&) noexcept = default;
    a2dVpath& operator=(a2dVpath&&) noexcept = default;
    ~a2dVpath() = default;

    // --- list access
    size_t size() const { return m_segments.size(); }
    bool empty() const { return m_segments.empty(); }
    iterator begin() { return m_segments.begin(); }
    iterator end() { return m_segments.end(); }
    const_iterator begin() const { return m_segments.begin(); }
    const_iterator end() const { return m_segments.end(); }
    a2dVpathSegment* operator[](size_t index) const { return m_segments[index].Get(); }
    a2dVpathSegment* back() const { return m_segments.empty() ? nullptr : m_segments.back().Get(); }

    void push_back(a2dVpathSegment* segment) { m_segments.emplace_back(segment); }
    iterator insert(iterator position, a2dVpathSegment* segment) { return m_segments.emplace(position, segment); }
    iterator erase(iterator position) { return m_segments.erase(position); }
    void clear() { m_segments.clear(); }
    void reserve(size_t count) { m_segments.reserve(count); }

    // --- building
    void MoveTo(double x, double y) { push_back(new a2dVpathSegment(x, y, a2dVpathSegment::a2dPATHSEG_MOVETO)); }
    void LineTo(double x, double y, bool nostroke = false)
    {
        push_back(new a2dVpathSegment(x, y, nostroke ? a2dVpathSegment::a2dPATHSEG_LINETO_NOSTROKE
                                                     : a2dVpathSegment::a2dPATHSEG_LINETO));
    }
    // End point (x1, y1), control point (x2, y2).
    void QBCurveTo(double x1, double y1, double x2, double y2, bool nostroke = false)
    {
        push_back(new a2dVpathQBCurveSegment(x1, y1, x2, y2, nostroke));
    }
    // End point (x1, y1), control points (x2, y2) and (x3, y3).
    void CBCurveTo(double x1, double y1, double x2, double y2, double x3, double y3, bool nostroke = false)
    {
        push_back(new a2dVpathCBCurveSegment(x1, y1, x2, y2, x3, y3, nostroke));
    }
    // End point (x1, y1) through the point (x2, y2) on the arc.
    void ArcTo(double x1, double y1, double x2, double y2, bool nostroke = false)
    {
        push_back(new a2dVpathArcSegment(x1, y1, x2, y2, nostroke));
    }
    // Sets the end kind of the last segment; nothing on an empty path.
    void Close(a2dVpathSegment::a2dPATHSEG_END close = a2dVpathSegment::a2dPATHSEG_END_CLOSED)
    {
        if (!m_segments.empty())
            m_segments.back()->SetClose(close);
    }

    // --- geometry
    // Maps every point of every segment.
    void Transform(const a2dAffineMatrix& matrix);

    // Box of every segment's end point, curve control points, arc middle points and the
    // square around each arc's circle, mapped through the matrix; invalid when empty.
    a2dBoundingBox GetBbox(const a2dAffineMatrix& matrix = a2dAffineMatrix()) const;

    // The start point of segment index: the end point of the segment before it, for the
    // first segment its own end point.
    void GetStart(size_t index, double& x, double& y) const
    {
        const a2dVpathSegment* prev = m_segments[index == 0 ? 0 : index - 1].Get();
        x = prev->m_x1;
        y = prev->m_y1;
    }

    // Calls point(x, y) for each point of segment index replaced by straight lines, its
    // end point last; with withStart also its start point first. Curves take curveSteps
    // equal parameter steps, or when that is 0 as many as keep them within aberration
    // (20 when the aberration is 0 too). Arcs follow the kit's arc step rule at the
    // aberration (0: radius / 200); an arc without a circle gives its end point only.
    template <class F>
    void ForEachLinePoint(size_t index, double aberration, int curveSteps, bool withStart, F&& point) const;

    // Replaces every curve and arc by line segments (see ForEachLinePoint); each
    // replacement keeps the no-stroke quality, and its last segment the end kind and the
    // flags of the replaced segment.
    void ConvertToLines(double aberration = 0.0, int curveSteps = 0);

    // A new vertex list of straight vertices: the end point of every segment, curves and
    // arcs replaced by their line points as in ConvertToLines.
    a2dVertexList* ConvertToVertexList(double aberration = 0.0, int curveSteps = 0) const;

    // Replaces the path by the band of half width |distance| around each sub-path, with
    // ends and joins of pathtype (a2dContourBand): curves and arcs become lines within
    // aberration first; each ring is a closed sub-path. A move or a closing segment
    // ends a sub-path; one that draws nothing gives no band. Distance 0 leaves it as is.
    void Contour(double distance, int pathtype, double aberration = 0.0);

    // One closed polygon as it stands: empty, or ending with the end kind "closed", made
    // of lines and arcs only (stroked), a move allowed as first segment.
    bool IsPolygon() const;
    // One open polyline as it stands: not a polygon in the sense above, empty or ending
    // with the end kind "open", made of the same kinds.
    bool IsPolyline() const;

    // Parameter steps that keep a curve segment within aberration of its chords.
    static int CurveStepCount(double px, double py, const a2dVpathSegment& segment, double aberration);

private:
    std::vector<Item> m_segments;
};

// The list name under which callers know the path.
typedef a2dVpath a2dVpathSegmentList;

template <class F>
void a2dVpath::ForEachLinePoint(size_t index, double aberration, int curveSteps, bool withStart, F&& point) const
{
    wxCHECK_RET(index < m_segments.size(), "index higher than list size");
    const a2dVpathSegment* seg = m_segments[index].Get();
    double px, py;
    GetStart(index, px, py);
    if (withStart && !seg->IsMove())
        point(px, py);

    if (seg->IsQBCurve() || seg->IsCBCurve())
    {
        const int steps = curveSteps > 0 ? curveSteps : CurveStepCount(px, py, *seg, aberration);
        for (int step = 1; step < steps; ++step)
        {
            const double t = static_cast<double>(step) / steps;
            double x, y;
            if (seg->IsQBCurve())
                static_cast<const a2dVpathQBCurveSegment*>(seg)->PointAt(px, py, t, x, y);
            else
                static_cast<const a2dVpathCBCurveSegment*>(seg)->PointAt(px, py, t, x, y);
            point(x, y);
        }
    }
    else if (seg->IsArc())
    {
        a2dCircleArc arc;
        if (static_cast<const a2dVpathArcSegment*>(seg)->CalcArc(px, py, arc))
        {
            const int steps = a2dArcStepCount(arc.radius, arc.sweep, aberration);
            for (int step = 1; step < steps; ++step)
            {
                double x, y;
                arc.PointAt(static_cast<double>(step) / steps, x, y);
                point(x, y);
            }
        }
    }
    point(seg->m_x1, seg->m_y1);
}
