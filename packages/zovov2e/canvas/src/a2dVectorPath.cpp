#include "canvas/a2dVectorPath.h"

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
// Collects the vertices of one sub-path and turns it into a polygon or polyline.
class SubPathBuilder
{
public:
    SubPathBuilder(const a2dVectorPath& source, bool transform, a2dCanvasObjectList& result)
        : m_source(source), m_transform(transform), m_result(result)
    {
    }

    bool Started() const { return m_points != nullptr; }

    void Start(double x, double y)
    {
        m_points = new a2dVertexList();
        m_points->push_back(new a2dLineSegment(x, y));
        m_drawn = false;
    }

    void Add(a2dLineSegment* vertex)
    {
        m_points->push_back(vertex);
        m_drawn = true;
    }

    // A sub-path of a lone point draws nothing and is dropped.
    void Finish(bool closed)
    {
        a2dSmrtPtr<a2dVertexList> points = std::move(m_points);
        if (!points || !m_drawn || points->size() < 2)
            return;
        if (closed && points->size() > 2)
        {
            // An explicit line back to the start is the polygon's own closing edge.
            const a2dLineSegment* first = points->front();
            const a2dLineSegment* last = points->back();
            if (!last->GetArc() && last->m_x == first->m_x && last->m_y == first->m_y)
                points->RemoveAt(points->size() - 1);
        }
        a2dPolygonL* shape = closed ? new a2dPolygonL(points.Get()) : new a2dPolylineL(points.Get());
        if (!m_transform)
            shape->SetTransformMatrix(m_source.GetTransformMatrix());
        shape->SetLayer(m_source.GetLayer());
        shape->SetFill(m_source.GetFill());
        shape->SetStroke(m_source.GetStroke());
        m_result.push_back(shape);
    }

private:
    const a2dVectorPath& m_source;
    bool m_transform;
    a2dCanvasObjectList& m_result;
    a2dSmrtPtr<a2dVertexList> m_points;
    bool m_drawn = false;
};
} // namespace

a2dCanvasObjectList* a2dVectorPath::ConvertToPolygons(bool transform, double aberration) const
{
    a2dVpath path(m_segments);
    if (transform && !m_lworld.IsIdentity())
        path.Transform(m_lworld);

    a2dCanvasObjectList* result = new a2dCanvasObjectList;
    SubPathBuilder builder(*this, transform, *result);
    for (size_t i = 0; i < path.size(); ++i)
    {
        const a2dVpathSegment* segment = path[i];
        if (segment->IsMove() || i == 0)
        {
            // A path without a leading move starts at its first end point.
            builder.Finish(false);
            builder.Start(segment->m_x1, segment->m_y1);
        }
        else
        {
            if (!builder.Started())
            {
                // After a closed sub-path the next one starts where that one ended.
                double x, y;
                path.GetStart(i, x, y);
                builder.Start(x, y);
            }
            if (segment->IsArc())
            {
                const a2dVpathArcSegment* arc = static_cast<const a2dVpathArcSegment*>(segment);
                builder.Add(new a2dArcSegment(arc->m_x1, arc->m_y1, arc->m_x2, arc->m_y2));
            }
            else
                path.ForEachLinePoint(i, aberration, 0, false,
                                      [&builder](double x, double y) { builder.Add(new a2dLineSegment(x, y)); });
        }
        if (segment->GetClose() != a2dVpathSegment::a2dPATHSEG_END_OPEN)
            builder.Finish(true);
    }
    builder.Finish(false);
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
