#include "artbase/a2dVpath.h"

#include "artbase/a2dContourBand.h"
#include "artbase/a2dVertexList.h"

#include <wx/debug.h>

namespace
{
const char* const TypeNames[a2dVpathSegment::a2dPATHSEG_COUNT] = {
    "moveto",      "lineto",      "lineto_nostroke",     "qb_curveto",    "qb_curveto_nostroke",
    "cb_curveto",  "cb_curveto_nostroke", "arcto",       "arcto_nostroke"
};
const char* const CloseNames[a2dVpathSegment::a2dPATHSEG_END_COUNT] = { "open", "closed", "closed_nostroke" };

void ExpandMapped(a2dBoundingBox& box, const a2dAffineMatrix& matrix, double x, double y)
{
    double tx, ty;
    matrix.TransformPoint(x, y, tx, ty);
    box.Expand(tx, ty);
}

bool IsPlainKind(const a2dVpathSegment& seg, size_t index)
{
    const a2dVpathSegment::a2dPATHSEG type = seg.GetType();
    return type == a2dVpathSegment::a2dPATHSEG_LINETO || type == a2dVpathSegment::a2dPATHSEG_ARCTO ||
           (index == 0 && type == a2dVpathSegment::a2dPATHSEG_MOVETO);
}
} // namespace

// --- a2dVpathSegment

a2dVpathSegment::a2dVpathSegment(double x, double y, a2dPATHSEG type, a2dPATHSEG_END close)
    : a2dVpathSegment(x, y, type, close, true)
{
    if (type != a2dPATHSEG_MOVETO && type != a2dPATHSEG_LINETO && type != a2dPATHSEG_LINETO_NOSTROKE)
    {
        wxFAIL_MSG("curve and arc segments need their own class");
        m_type = a2dPATHSEG_LINETO;
    }
    if (static_cast<int>(close) < 0 || static_cast<int>(close) >= a2dPATHSEG_END_COUNT)
    {
        wxFAIL_MSG("unknown segment end kind");
        m_close = a2dPATHSEG_END_OPEN;
    }
}

a2dVpathSegment::a2dVpathSegment(const a2dVpathSegment& other)
    : a2dRefCounted(other), m_x1(other.m_x1), m_y1(other.m_y1), m_type(other.m_type), m_close(other.m_close), m_bin(other.m_bin),
      m_bin2(other.m_bin2)
{
}

void a2dVpathSegment::SetClose(a2dPATHSEG_END close)
{
    wxCHECK_RET(static_cast<int>(close) >= 0 && static_cast<int>(close) < a2dPATHSEG_END_COUNT,
                "unknown segment end kind");
    m_close = close;
}

void a2dVpathSegment::SetNoStroke(bool nostroke)
{
    switch (m_type)
    {
        case a2dPATHSEG_LINETO:
        case a2dPATHSEG_LINETO_NOSTROKE:
            m_type = nostroke ? a2dPATHSEG_LINETO_NOSTROKE : a2dPATHSEG_LINETO;
            break;
        case a2dPATHSEG_QBCURVETO:
        case a2dPATHSEG_QBCURVETO_NOSTROKE:
            m_type = nostroke ? a2dPATHSEG_QBCURVETO_NOSTROKE : a2dPATHSEG_QBCURVETO;
            break;
        case a2dPATHSEG_CBCURVETO:
        case a2dPATHSEG_CBCURVETO_NOSTROKE:
            m_type = nostroke ? a2dPATHSEG_CBCURVETO_NOSTROKE : a2dPATHSEG_CBCURVETO;
            break;
        case a2dPATHSEG_ARCTO:
        case a2dPATHSEG_ARCTO_NOSTROKE:
            m_type = nostroke ? a2dPATHSEG_ARCTO_NOSTROKE : a2dPATHSEG_ARCTO;
            break;
        default:
            break;
    }
}

void a2dVpathSegment::AddToBbox(double, double, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const
{
    ExpandMapped(box, matrix, m_x1, m_y1);
}

wxString a2dVpathSegment::GetTypeName(int type)
{
    if (type < 0 || type >= a2dPATHSEG_COUNT)
        return "unknown";
    return TypeNames[type];
}

wxString a2dVpathSegment::GetCloseName(int close)
{
    if (close < 0 || close >= a2dPATHSEG_END_COUNT)
        return "unknown";
    return CloseNames[close];
}

bool a2dVpathSegment::FindType(const wxString& name, a2dPATHSEG& type)
{
    for (int i = 0; i < a2dPATHSEG_COUNT; ++i)
    {
        if (name == TypeNames[i])
        {
            type = static_cast<a2dPATHSEG>(i);
            return true;
        }
    }
    return false;
}

bool a2dVpathSegment::FindClose(const wxString& name, a2dPATHSEG_END& close)
{
    for (int i = 0; i < a2dPATHSEG_END_COUNT; ++i)
    {
        if (name == CloseNames[i])
        {
            close = static_cast<a2dPATHSEG_END>(i);
            return true;
        }
    }
    return false;
}

void a2dVpathQBCurveSegment::AddToBbox(double, double, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const
{
    ExpandMapped(box, matrix, m_x1, m_y1);
    ExpandMapped(box, matrix, m_x2, m_y2);
}

void a2dVpathCBCurveSegment::AddToBbox(double, double, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const
{
    ExpandMapped(box, matrix, m_x1, m_y1);
    ExpandMapped(box, matrix, m_x2, m_y2);
    ExpandMapped(box, matrix, m_x3, m_y3);
}

void a2dVpathArcSegment::AddToBbox(double px, double py, a2dBoundingBox& box, const a2dAffineMatrix& matrix) const
{
    a2dCircleArc arc;
    if (CalcArc(px, py, arc))
    {
        ExpandMapped(box, matrix, arc.cx - arc.radius, arc.cy - arc.radius);
        ExpandMapped(box, matrix, arc.cx - arc.radius, arc.cy + arc.radius);
        ExpandMapped(box, matrix, arc.cx + arc.radius, arc.cy + arc.radius);
        ExpandMapped(box, matrix, arc.cx + arc.radius, arc.cy - arc.radius);
    }
    ExpandMapped(box, matrix, m_x1, m_y1);
    ExpandMapped(box, matrix, m_x2, m_y2);
}

// --- a2dVpath

a2dVpath::a2dVpath(const a2dVpath& other)
{
    m_segments.reserve(other.m_segments.size());
    for (const Item& item : other.m_segments)
        m_segments.emplace_back(item->Clone());
}

a2dVpath& a2dVpath::operator=(const a2dVpath& other)
{
    if (this != &other)
    {
        a2dVpath copy(other);
        m_segments.swap(copy.m_segments);
    }
    return *this;
}

void a2dVpath::Transform(const a2dAffineMatrix& matrix)
{
    if (matrix.IsIdentity())
        return;
    for (Item& item : m_segments)
        item->Transform(matrix);
}

a2dBoundingBox a2dVpath::GetBbox(const a2dAffineMatrix& matrix) const
{
    a2dBoundingBox box;
    for (size_t i = 0; i < m_segments.size(); ++i)
    {
        double px, py;
        GetStart(i, px, py);
        m_segments[i]->AddToBbox(px, py, box, matrix);
    }
    return box;
}

int a2dVpath::CurveStepCount(double px, double py, const a2dVpathSegment& segment, double aberration)
{
    if (!(aberration > 0.0))
        return 20;
    // The chord of a parameter step h deviates at most h^2 / 8 times the largest second
    // derivative of the curve.
    double bound = 0.0;
    if (segment.IsQBCurve())
    {
        const a2dVpathQBCurveSegment& q = static_cast<const a2dVpathQBCurveSegment&>(segment);
        bound = std::hypot(px - 2.0 * q.m_x2 + q.m_x1, py - 2.0 * q.m_y2 + q.m_y1) / 4.0;
    }
    else if (segment.IsCBCurve())
    {
        const a2dVpathCBCurveSegment& c = static_cast<const a2dVpathCBCurveSegment&>(segment);
        const double d1 = std::hypot(px - 2.0 * c.m_x2 + c.m_x3, py - 2.0 * c.m_y2 + c.m_y3);
        const double d2 = std::hypot(c.m_x2 - 2.0 * c.m_x3 + c.m_x1, c.m_y2 - 2.0 * c.m_y3 + c.m_y1);
        bound = 3.0 * std::max(d1, d2) / 4.0;
    }
    const double steps = std::ceil(std::sqrt(bound / aberration));
    if (!(steps < 1000.0))
        return 1000;
    return std::max(1, static_cast<int>(steps));
}

void a2dVpath::ConvertToLines(double aberration, int curveSteps)
{
    bool any = false;
    for (const Item& item : m_segments)
        any = any || item->IsQBCurve() || item->IsCBCurve() || item->IsArc();
    if (!any)
        return;

    std::vector<Item> result;
    result.reserve(m_segments.size() * 8);
    for (size_t i = 0; i < m_segments.size(); ++i)
    {
        const a2dVpathSegment* seg = m_segments[i].Get();
        if (seg->IsMove() || seg->IsLine())
        {
            result.push_back(m_segments[i]);
            continue;
        }
        const bool nostroke = seg->GetNoStroke();
        ForEachLinePoint(i, aberration, curveSteps, false, [&](double x, double y) {
            result.emplace_back(new a2dVpathSegment(
                x, y, nostroke ? a2dVpathSegment::a2dPATHSEG_LINETO_NOSTROKE : a2dVpathSegment::a2dPATHSEG_LINETO));
        });
        a2dVpathSegment* last = result.back().Get();
        last->SetClose(seg->GetClose());
        last->SetBin(seg->GetBin());
        last->SetBin2(seg->GetBin2());
    }
    m_segments.swap(result);
}

void a2dVpath::Contour(double distance, int pathtype, double aberration)
{
    if (distance == 0.0)
        return;
    std::vector<a2dPointRing> rings;
    a2dPointRing points;
    bool drawn = false;
    auto finish = [&](bool closed) {
        if (drawn)
            a2dContourBand(points, closed, distance, pathtype, aberration, rings);
        points.clear();
        drawn = false;
    };
    for (size_t i = 0; i < m_segments.size(); ++i)
    {
        const a2dVpathSegment* seg = m_segments[i].Get();
        if (seg->IsMove() || i == 0)
        {
            finish(false);
            points.emplace_back(seg->m_x1, seg->m_y1);
        }
        else
        {
            if (points.empty())
            {
                // After a closed sub-path the next one starts where that one ended.
                double x, y;
                GetStart(i, x, y);
                points.emplace_back(x, y);
            }
            ForEachLinePoint(i, aberration, 0, false, [&points](double x, double y) { points.emplace_back(x, y); });
            drawn = true;
        }
        if (seg->GetClose() != a2dVpathSegment::a2dPATHSEG_END_OPEN)
            finish(true);
    }
    finish(false);

    m_segments.clear();
    for (const a2dPointRing& ring : rings)
    {
        if (ring.empty())
            continue;
        MoveTo(ring.front().m_x, ring.front().m_y);
        for (size_t i = 1; i < ring.size(); ++i)
            LineTo(ring[i].m_x, ring[i].m_y);
        Close();
    }
}

a2dVertexList* a2dVpath::ConvertToVertexList(double aberration, int curveSteps) const
{
    a2dVertexList* list = new a2dVertexList();
    list->reserve(m_segments.size());
    for (size_t i = 0; i < m_segments.size(); ++i)
        ForEachLinePoint(i, aberration, curveSteps, false,
                         [list](double x, double y) { list->push_back(new a2dLineSegment(x, y)); });
    return list;
}

bool a2dVpath::IsPolygon() const
{
    if (m_segments.empty())
        return true;
    if (m_segments.back()->GetClose() != a2dVpathSegment::a2dPATHSEG_END_CLOSED)
        return false;
    for (size_t i = 0; i < m_segments.size(); ++i)
        if (!IsPlainKind(*m_segments[i], i))
            return false;
    return true;
}

bool a2dVpath::IsPolyline() const
{
    if (m_segments.empty() || IsPolygon())
        return false;
    if (m_segments.back()->GetClose() != a2dVpathSegment::a2dPATHSEG_END_OPEN)
        return false;
    for (size_t i = 0; i < m_segments.size(); ++i)
        if (!IsPlainKind(*m_segments[i], i))
            return false;
    return true;
}
