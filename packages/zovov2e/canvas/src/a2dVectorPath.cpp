#include "canvas/a2dVectorPath.h"

#include "artbase/a2dArcGeometry.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>

#include <cmath>
#include <memory>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(a2dVectorPath, a2dCanvasObject);

a2dVectorPath::a2dVectorPath() = default;

a2dVectorPath::a2dVectorPath(const a2dVpath& path) : m_segments(path)
{
}

a2dVectorPath::a2dVectorPath(a2dVpath* segments)
{
    std::unique_ptr<a2dVpath> owned(segments);
    if (owned)
        m_segments = std::move(*owned);
}

a2dVectorPath::a2dVectorPath(const a2dVectorPath& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_segments(other.m_segments), m_contourwidth(other.m_contourwidth),
      m_pathtype(other.m_pathtype)
{
}

a2dObject* a2dVectorPath::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dVectorPath(*this, options, refs);
}

void a2dVectorPath::SetSegments(const a2dVpath& path)
{
    m_segments = path;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dVectorPath::SetContourWidth(double width)
{
    m_contourwidth = width;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dBoundingBox a2dVectorPath::DoGetUnTransformedBbox(int) const
{
    // The full contour width on every side; an empty path is a box around the origin.
    a2dBoundingBox box = m_segments.GetBbox();
    box.Enlarge(m_contourwidth);
    return box;
}

void a2dVectorPath::DrawBand(a2dDrawer2D& drawer, const a2dVpath& path, double contourwidth, int pathtype,
                             double aberration)
{
    if (contourwidth == 0.0)
    {
        drawer.DrawVpath(path);
        return;
    }
    a2dVpath band(path);
    band.Contour(contourwidth / 2.0, pathtype, aberration);
    drawer.DrawVpath(band);
}

void a2dVectorPath::DoRender(a2dIterC& ic, wxUint8)
{
    if (a2dDrawer2D* drawer = ic.GetDrawer2D())
        DrawBand(*drawer, m_segments, m_contourwidth, m_pathtype, GetAberArcToPolyWorld());
}

bool a2dVectorPath::DoIsHitWorld(a2dIterC&, a2dHitEvent& hitEvent)
{
    hitEvent.m_how = a2dHitResult::stock_fill;
    return true;
}

void a2dVectorPath::FlattenCurves()
{
    m_segments.ConvertToLines(GetAberArcToPolyWorld());
    m_bbox.SetValid(false);
    SetPending(true);
}

bool a2dVectorPath::EliminateMatrix()
{
    if (!m_lworld.IsIdentity())
    {
        m_segments.ConvertToLines(GetAberArcToPolyWorld());
        m_segments.Transform(m_lworld);
    }
    return a2dCanvasObject::EliminateMatrix();
}

a2dCanvasObjectList* a2dVectorPath::ConvertToVpaths(bool transform)
{
    a2dObject* clone = Clone(clone_deep);
    a2dVectorPath* copy = dynamic_cast<a2dVectorPath*>(clone);
    a2dCanvasObjectList* list = new a2dCanvasObjectList;
    if (!copy)
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        a2dSmrtPtr<a2dObject> drop(clone);
        return list;
    }
    if (transform && !m_lworld.IsIdentity())
    {
        copy->m_segments.Transform(m_lworld);
        copy->m_lworld.Identity();
    }
    list->push_back(copy);
    return list;
}

void a2dVectorPath::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                           a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        out.WriteAttribute(L"segments", a2dIntegerToText(static_cast<unsigned long long>(m_segments.size())));
        return;
    }
    const double scale = out.GetScale();
    for (size_t i = 0; i < m_segments.size(); ++i)
    {
        const a2dVpathSegment* seg = m_segments[i];
        if (i % 2 == 0)
            out.WriteNewLine();
        out.WriteStartElementAttributes(L"seg", false);
        out.WriteAttribute(L"type", a2dVpathSegment::GetTypeName(seg->GetType()));
        out.WriteAttribute(L"x1", a2dDoubleToText(seg->m_x1 * scale));
        out.WriteAttribute(L"y1", a2dDoubleToText(seg->m_y1 * scale));
        if (seg->IsQBCurve())
        {
            const a2dVpathQBCurveSegment* curve = static_cast<const a2dVpathQBCurveSegment*>(seg);
            out.WriteAttribute(L"x2", a2dDoubleToText(curve->m_x2 * scale));
            out.WriteAttribute(L"y2", a2dDoubleToText(curve->m_y2 * scale));
        }
        else if (seg->IsArc())
        {
            const a2dVpathArcSegment* arc = static_cast<const a2dVpathArcSegment*>(seg);
            out.WriteAttribute(L"x2", a2dDoubleToText(arc->m_x2 * scale));
            out.WriteAttribute(L"y2", a2dDoubleToText(arc->m_y2 * scale));
        }
        else if (seg->IsCBCurve())
        {
            const a2dVpathCBCurveSegment* curve = static_cast<const a2dVpathCBCurveSegment*>(seg);
            out.WriteAttribute(L"x2", a2dDoubleToText(curve->m_x2 * scale));
            out.WriteAttribute(L"y2", a2dDoubleToText(curve->m_y2 * scale));
            out.WriteAttribute(L"x3", a2dDoubleToText(curve->m_x3 * scale));
            out.WriteAttribute(L"y3", a2dDoubleToText(curve->m_y3 * scale));
        }
        out.WriteAttribute(L"end", a2dVpathSegment::GetCloseName(seg->GetClose()));
        out.WriteEndAttributes(true);
    }
}

void a2dVectorPath::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
        return;
    const double scale = parser.GetScale();
    while (parser.GetEventType() == START_TAG && parser.GetTagName() == L"seg")
    {
        const double x1 = parser.GetAttributeValueDouble(L"x1", 0.0) * scale;
        const double y1 = parser.GetAttributeValueDouble(L"y1", 0.0) * scale;
        const double x2 = parser.GetAttributeValueDouble(L"x2", 0.0) * scale;
        const double y2 = parser.GetAttributeValueDouble(L"y2", 0.0) * scale;
        const double x3 = parser.GetAttributeValueDouble(L"x3", 0.0) * scale;
        const double y3 = parser.GetAttributeValueDouble(L"y3", 0.0) * scale;
        a2dVpathSegment::a2dPATHSEG_END close = a2dVpathSegment::a2dPATHSEG_END_OPEN;
        a2dVpathSegment::FindClose(parser.GetAttributeValue(L"end", wxEmptyString), close);
        const wxString typeName = parser.GetAttributeValue(L"type", wxEmptyString);
        a2dVpathSegment::a2dPATHSEG type = a2dVpathSegment::a2dPATHSEG_MOVETO;
        a2dVpathSegment* seg = nullptr;
        if (a2dVpathSegment::FindType(typeName, type))
        {
            const bool nostroke = type == a2dVpathSegment::a2dPATHSEG_LINETO_NOSTROKE ||
                                  type == a2dVpathSegment::a2dPATHSEG_QBCURVETO_NOSTROKE ||
                                  type == a2dVpathSegment::a2dPATHSEG_CBCURVETO_NOSTROKE ||
                                  type == a2dVpathSegment::a2dPATHSEG_ARCTO_NOSTROKE;
            switch (type)
            {
                case a2dVpathSegment::a2dPATHSEG_QBCURVETO:
                case a2dVpathSegment::a2dPATHSEG_QBCURVETO_NOSTROKE:
                    seg = new a2dVpathQBCurveSegment(x1, y1, x2, y2, nostroke, close);
                    break;
                case a2dVpathSegment::a2dPATHSEG_CBCURVETO:
                case a2dVpathSegment::a2dPATHSEG_CBCURVETO_NOSTROKE:
                    seg = new a2dVpathCBCurveSegment(x1, y1, x2, y2, x3, y3, nostroke, close);
                    break;
                case a2dVpathSegment::a2dPATHSEG_ARCTO:
                case a2dVpathSegment::a2dPATHSEG_ARCTO_NOSTROKE:
                    seg = new a2dVpathArcSegment(x1, y1, x2, y2, nostroke, close);
                    break;
                default:
                    seg = new a2dVpathSegment(x1, y1, type, close);
                    break;
            }
            m_segments.push_back(seg);
        }
        else if (a2dTheGeneralGlobal)
            // No empty entry may enter the path: the element is skipped.
            a2dTheGeneralGlobal->ReportError(
                a2dError_LoadObject,
                wxString::Format(_("a2dVectorPath: segment of unknown type '%s' skipped"), typeName));
        parser.Next();
        parser.Require(END_TAG, L"seg");
        parser.Next();
    }
    m_bbox.SetValid(false);
    SetPending(true);
}

namespace
{
// Makes the polygons and polylines of one vector path: every point mapped through
// the path's matrix, the objects with the identity matrix and the path's contour width
// (polylines also its path type).
class PolyObjectMaker
{
public:
    PolyObjectMaker(const a2dVpath& path, const a2dAffineMatrix& matrix, double contourwidth, int pathtype,
                    a2dCanvasObjectList& result)
        : m_path(path), m_matrix(matrix), m_contourwidth(contourwidth), m_pathtype(pathtype), m_result(result)
    {
    }

    // Matrix without rotation, scale or shear, and only line and arc segments (a move
    // only first) ending with end kind close: the vertices follow the segments.
    bool IsSimple(a2dVpathSegment::a2dPATHSEG_END close) const
    {
        if (m_matrix.GetValue(0, 0) != 1.0 || m_matrix.GetValue(0, 1) != 0.0 || m_matrix.GetValue(1, 0) != 0.0 ||
            m_matrix.GetValue(1, 1) != 1.0)
            return false;
        if (m_path.empty())
            return true;
        if (m_path.back()->GetClose() != close)
            return false;
        for (size_t i = 0; i < m_path.size(); ++i)
        {
            const a2dVpathSegment::a2dPATHSEG type = m_path[i]->GetType();
            if (type == a2dVpathSegment::a2dPATHSEG_MOVETO ? i != 0
                                                           : type != a2dVpathSegment::a2dPATHSEG_LINETO &&
                                                                 type != a2dVpathSegment::a2dPATHSEG_ARCTO)
                return false;
        }
        return true;
    }

    // One polygon (closed) or polyline through the segments; the polyline returns to the
    // path's first point after every closed segment.
    void MakeSimple(bool closed)
    {
        a2dSmrtPtr<a2dVertexList> points = new a2dVertexList();
        double firstX = 0.0, firstY = 0.0;
        if (!m_path.empty())
            Map(m_path[0]->m_x1, m_path[0]->m_y1, firstX, firstY);
        for (const a2dVpath::Item& segment : m_path)
        {
            double x, y;
            Map(segment->m_x1, segment->m_y1, x, y);
            a2dLineSegment* vertex = nullptr;
            if (segment->IsArc())
            {
                const a2dVpathArcSegment* arc = static_cast<const a2dVpathArcSegment*>(segment.Get());
                double xm, ym;
                Map(arc->m_x2, arc->m_y2, xm, ym);
                vertex = new a2dArcSegment(x, y, xm, ym);
            }
            else
                vertex = new a2dLineSegment(x, y);
            vertex->SetBin2(segment->GetBin2());
            points->push_back(vertex);
            if (!closed && segment->GetClose() == a2dVpathSegment::a2dPATHSEG_END_CLOSED)
                points->push_back(new a2dLineSegment(firstX, firstY));
        }
        Make(points.Get(), closed);
    }

    // The first pass; answers whether it met a part that is not stroked.
    bool FillPass()
    {
        bool nostroke = false;
        a2dSmrtPtr<a2dVertexList> points = new a2dVertexList();
        for (size_t i = 0; i < m_path.size();)
        {
            const a2dVpathSegment* segment = m_path[i];
            if (segment->IsMove())
            {
                if (!points->empty())
                {
                    Make(points.Get(), false);
                    points = new a2dVertexList();
                    continue;
                }
                AddMapped(*points, segment->m_x1, segment->m_y1);
            }
            else
            {
                AddPoints(*points, i);
                nostroke = nostroke || segment->GetNoStroke();
            }
            if (segment->GetClose() != a2dVpathSegment::a2dPATHSEG_END_OPEN)
            {
                nostroke = nostroke || segment->GetClose() == a2dVpathSegment::a2dPATHSEG_END_CLOSED_NOSTROKE;
                Make(points.Get(), true);
                points = new a2dVertexList();
            }
            else if (i + 1 == m_path.size())
                Make(points.Get(), false);
            ++i;
        }
        return nostroke;
    }

    // The second pass: polylines of the stroked runs only.
    void StrokePass()
    {
        a2dSmrtPtr<a2dVertexList> points = new a2dVertexList();
        double startX = 0.0, startY = 0.0;
        for (size_t i = 0; i < m_path.size();)
        {
            const a2dVpathSegment* segment = m_path[i];
            if (segment->IsMove() || segment->GetNoStroke())
            {
                if (!points->empty())
                {
                    Make(points.Get(), false);
                    points = new a2dVertexList();
                    continue;
                }
                AddMapped(*points, segment->m_x1, segment->m_y1);
                if (segment->IsMove())
                    Map(segment->m_x1, segment->m_y1, startX, startY);
            }
            else
                AddPoints(*points, i);
            switch (segment->GetClose())
            {
            case a2dVpathSegment::a2dPATHSEG_END_CLOSED:
                points->push_back(new a2dLineSegment(startX, startY));
                Make(points.Get(), false);
                points = new a2dVertexList();
                break;
            case a2dVpathSegment::a2dPATHSEG_END_CLOSED_NOSTROKE:
                Make(points.Get(), false);
                points = new a2dVertexList();
                break;
            default:
                if (i + 1 == m_path.size())
                    Make(points.Get(), false);
                break;
            }
            ++i;
        }
    }

private:
    void Map(double x, double y, double& mx, double& my) const { m_matrix.TransformPoint(x, y, mx, my); }

    void AddMapped(a2dVertexList& points, double x, double y) const
    {
        double mx, my;
        Map(x, y, mx, my);
        points.push_back(new a2dLineSegment(mx, my));
    }

    // The points of segment i: its end point, or the flattened curve or arc.
    void AddPoints(a2dVertexList& points, size_t i) const
    {
        const a2dVpathSegment* segment = m_path[i];
        double px, py;
        m_path.GetStart(i, px, py);
        if (segment->IsQBCurve() || segment->IsCBCurve())
        {
            double t = 0.0;
            for (int k = 0; k < 21; ++k, t += 0.05)
            {
                double x, y;
                if (segment->IsQBCurve())
                    static_cast<const a2dVpathQBCurveSegment*>(segment)->PointAt(px, py, t, x, y);
                else
                    static_cast<const a2dVpathCBCurveSegment*>(segment)->PointAt(px, py, t, x, y);
                AddMapped(points, x, y);
            }
            return;
        }
        a2dCircleArc arc;
        if (segment->IsArc() && static_cast<const a2dVpathArcSegment*>(segment)->CalcArc(px, py, arc, 1e-6))
        {
            const int steps = a2dArcStepCount(arc.radius, arc.sweep, a2dGetGlobalArcAberration());
            const double delta = arc.sweep / steps;
            double theta = arc.start;
            for (int k = 0; k <= steps; ++k, theta += delta)
                AddMapped(points, arc.cx + arc.radius * std::cos(theta), arc.cy + arc.radius * std::sin(theta));
            return;
        }
        AddMapped(points, segment->m_x1, segment->m_y1);
    }

    void Make(a2dVertexList* points, bool polygon)
    {
        if (polygon)
        {
            a2dPolygonL* shape = new a2dPolygonL(points);
            shape->SetContourWidth(m_contourwidth);
            m_result.push_back(shape);
            return;
        }
        a2dPolylineL* shape = new a2dPolylineL(points);
        shape->SetContourWidth(m_contourwidth);
        shape->SetPathType(m_pathtype);
        shape->SetPending(true);
        m_result.push_back(shape);
    }

    const a2dVpath& m_path;
    const a2dAffineMatrix& m_matrix;
    double m_contourwidth;
    int m_pathtype;
    a2dCanvasObjectList& m_result;
};
} // namespace

a2dCanvasObjectList* a2dVectorPath::ConvertToPolyObjects() const
{
    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    PolyObjectMaker maker(m_segments, m_lworld, m_contourwidth, m_pathtype, *result);
    if (maker.IsSimple(a2dVpathSegment::a2dPATHSEG_END_CLOSED))
        maker.MakeSimple(true);
    else if (maker.IsSimple(a2dVpathSegment::a2dPATHSEG_END_OPEN))
        maker.MakeSimple(false);
    else if (maker.FillPass())
        maker.StrokePass();
    return result;
}

bool a2dVectorPath::RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo,
                                     wxPoint2DDouble& bestPointSofar, wxUint32 snapToWhat, double thresHoldWorld)
{
    if (!GetSnapTo())
        return false;
    if ((snapToWhat & 0x2000) && !m_segments.empty())
    {
        bool snapped = false;
        for (const a2dVpath::Item& segment : m_segments)
        {
            double x = segment->m_x1, y = segment->m_y1;
            m_lworld.TransformPoint(x, y);
            snapped |= RestrictPointToPoint(pointToSnapTo, wxPoint2DDouble(x, y), bestPointSofar, thresHoldWorld);
        }
        if (snapped)
            return true;
    }
    return a2dCanvasObject::RestrictToObject(ic, pointToSnapTo, bestPointSofar, snapToWhat & ~wxUint32(0x2000),
                                             thresHoldWorld);
}
