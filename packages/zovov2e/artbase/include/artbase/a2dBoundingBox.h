// a2dBoundingBox: axis-aligned box with a valid flag.
//
// A default box is invalid (empty). Growing an invalid box by a point or a box takes the
// other's value. The getters of the extent assert "invalid bbox" on an invalid box and
// answer 0. Everything here is inline or allocation-free: boxes are computed on every
// render and hit-test pass.
#pragma once

#include "artbase/a2dAffineMatrix.h"

#include <wx/debug.h>

#include <algorithm>
#include <cmath>

class a2dBoundingBox
{
public:
    // Answers of Intersect, also the clip status passed down while rendering.
    enum OVERLAP
    {
        _IN = 1,  // the other box lies wholly inside this one (edges included)
        _HIT = 2, // the boxes overlap partly
        _OUT = 4  // the boxes are disjoint
    };

    constexpr a2dBoundingBox() : m_minx(0.0), m_miny(0.0), m_maxx(0.0), m_maxy(0.0), m_validbbox(false) {}

    // A valid box of one point.
    a2dBoundingBox(double x, double y) : m_minx(x), m_miny(y), m_maxx(x), m_maxy(y), m_validbbox(true) {}

    // A valid box from two opposite corners in any order.
    a2dBoundingBox(double x1, double y1, double x2, double y2)
        : m_minx(std::min(x1, x2)), m_miny(std::min(y1, y2)), m_maxx(std::max(x1, x2)),
          m_maxy(std::max(y1, y2)), m_validbbox(true)
    {
    }

    // Both invalid, or both valid with the same extent.
    bool operator==(const a2dBoundingBox& other) const
    {
        if (m_validbbox != other.m_validbbox)
            return false;
        if (!m_validbbox)
            return true;
        return m_minx == other.m_minx && m_miny == other.m_miny && m_maxx == other.m_maxx &&
               m_maxy == other.m_maxy;
    }
    bool operator!=(const a2dBoundingBox& other) const { return !(*this == other); }

    // Union with another box; an invalid side takes the other's value.
    void Expand(const a2dBoundingBox& other)
    {
        if (!other.m_validbbox)
            return;
        if (!m_validbbox)
        {
            *this = other;
            return;
        }
        m_minx = std::min(m_minx, other.m_minx);
        m_miny = std::min(m_miny, other.m_miny);
        m_maxx = std::max(m_maxx, other.m_maxx);
        m_maxy = std::max(m_maxy, other.m_maxy);
    }

    void Expand(double x, double y)
    {
        if (!m_validbbox)
        {
            m_minx = m_maxx = x;
            m_miny = m_maxy = y;
            m_validbbox = true;
            return;
        }
        if (x < m_minx)
            m_minx = x;
        else if (x > m_maxx)
            m_maxx = x;
        if (y < m_miny)
            m_miny = y;
        else if (y > m_maxy)
            m_maxy = y;
    }

    // Union with the box spanned by two corners in any order.
    void Expand(double x1, double y1, double x2, double y2) { Expand(a2dBoundingBox(x1, y1, x2, y2)); }

    // Grows every side by w (shrinks for negative w). An invalid box becomes (-w, -w) to (w, w).
    // A shrink past the centre leaves the box collapsed to its centre rather than inverted.
    void Enlarge(double w)
    {
        if (!m_validbbox)
        {
            const double a = std::fabs(w);
            m_minx = m_miny = -a;
            m_maxx = m_maxy = a;
            m_validbbox = true;
            return;
        }
        m_minx -= w;
        m_miny -= w;
        m_maxx += w;
        m_maxy += w;
        if (m_minx > m_maxx)
            m_minx = m_maxx = (m_minx + m_maxx) / 2.0;
        if (m_miny > m_maxy)
            m_miny = m_maxy = (m_miny + m_maxy) / 2.0;
    }

    void Translate(double dx, double dy)
    {
        if (!m_validbbox)
            return;
        m_minx += dx;
        m_maxx += dx;
        m_miny += dy;
        m_maxy += dy;
    }

    // Replaces the box by the box of its four corners mapped through the matrix.
    // An invalid box stays invalid.
    void MapBbox(const a2dAffineMatrix& matrix)
    {
        if (!m_validbbox || matrix.IsIdentity())
            return;
        double x, y;
        matrix.TransformPoint(m_minx, m_miny, x, y);
        double nminx = x, nmaxx = x, nminy = y, nmaxy = y;
        const double cx[3] = { m_minx, m_maxx, m_maxx };
        const double cy[3] = { m_maxy, m_maxy, m_miny };
        for (int i = 0; i < 3; ++i)
        {
            matrix.TransformPoint(cx[i], cy[i], x, y);
            nminx = std::min(nminx, x);
            nmaxx = std::max(nmaxx, x);
            nminy = std::min(nminy, y);
            nmaxy = std::max(nmaxy, y);
        }
        m_minx = nminx;
        m_miny = nminy;
        m_maxx = nmaxx;
        m_maxy = nmaxy;
    }

    // Where the other box lies relative to this box grown by margin: _IN when it lies
    // wholly inside (edges included), _HIT when they overlap partly, _OUT when disjoint
    // (boxes that only touch overlap). An invalid box on either side answers _OUT.
    OVERLAP Intersect(const a2dBoundingBox& other, double margin = 0.0) const
    {
        if (!m_validbbox || !other.m_validbbox)
            return _OUT;
        const double minx = m_minx - margin, miny = m_miny - margin;
        const double maxx = m_maxx + margin, maxy = m_maxy + margin;
        if (other.m_minx > maxx || other.m_maxx < minx || other.m_miny > maxy || other.m_maxy < miny)
            return _OUT;
        if (other.m_minx >= minx && other.m_maxx <= maxx && other.m_miny >= miny && other.m_maxy <= maxy)
            return _IN;
        return _HIT;
    }

    // Shrinks this box to its overlap with the other. Disjoint boxes (or an invalid side)
    // leave this box invalid. Answers the validity of the result.
    bool And(const a2dBoundingBox& other);
    // The overlap of two boxes; invalid when they are disjoint.
    static a2dBoundingBox Intersection(const a2dBoundingBox& a, const a2dBoundingBox& b);

    // True when (x, y) lies within the box grown by margin, edges included.
    bool PointInBox(double x, double y, double margin = 0.0) const
    {
        if (!m_validbbox)
            return false;
        return x >= m_minx - margin && x <= m_maxx + margin && y >= m_miny - margin &&
               y <= m_maxy + margin;
    }

    // Clears the box (invalid) or marks its present extent valid.
    void SetValid(bool value)
    {
        m_validbbox = value;
        if (!value)
            m_minx = m_miny = m_maxx = m_maxy = 0.0;
    }
    bool GetValid() const { return m_validbbox; }

    double GetMinX() const
    {
        wxCHECK_MSG(m_validbbox, 0.0, "invalid bbox");
        return m_minx;
    }
    double GetMinY() const
    {
        wxCHECK_MSG(m_validbbox, 0.0, "invalid bbox");
        return m_miny;
    }
    double GetMaxX() const
    {
        wxCHECK_MSG(m_validbbox, 0.0, "invalid bbox");
        return m_maxx;
    }
    double GetMaxY() const
    {
        wxCHECK_MSG(m_validbbox, 0.0, "invalid bbox");
        return m_maxy;
    }
    double GetWidth() const
    {
        wxCHECK_MSG(m_validbbox, 0.0, "invalid bbox");
        return m_maxx - m_minx;
    }
    double GetHeight() const
    {
        wxCHECK_MSG(m_validbbox, 0.0, "invalid bbox");
        return m_maxy - m_miny;
    }
    double GetCentreX() const
    {
        wxCHECK_MSG(m_validbbox, 0.0, "invalid bbox");
        return (m_minx + m_maxx) / 2.0;
    }
    double GetCentreY() const
    {
        wxCHECK_MSG(m_validbbox, 0.0, "invalid bbox");
        return (m_miny + m_maxy) / 2.0;
    }
    // Both centre coordinates; (0, 0) and one assertion on an invalid box.
    void GetCentre(double& x, double& y) const
    {
        x = y = 0.0;
        wxCHECK_RET(m_validbbox, "invalid bbox");
        x = (m_minx + m_maxx) / 2.0;
        y = (m_miny + m_maxy) / 2.0;
    }

private:
    double m_minx;
    double m_miny;
    double m_maxx;
    double m_maxy;
    bool m_validbbox;
};

// The shared invalid box: a default argument that callers may recognise by its address.
// Constant-initialised, so its use from other static initialisers is safe.
inline constexpr a2dBoundingBox InvalidBoundingBox{};
