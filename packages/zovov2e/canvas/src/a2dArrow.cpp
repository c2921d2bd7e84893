#include "canvas/a2dArrow.h"

#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dVectorPath.h"
#include "canvas/a2dVertexListHitTest.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dArrow, a2dCanvasObject);

a2dArrow::a2dArrow() = default;

a2dArrow::a2dArrow(double x, double y, double l1, double l2, double b, bool spline)
    : a2dCanvasObject(x, y), m_l1(l1), m_l2(l2), m_b(b), m_spline(spline)
{
}

a2dArrow::a2dArrow(const a2dArrow& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_l1(other.m_l1), m_l2(other.m_l2), m_b(other.m_b),
      m_spline(other.m_spline)
{
}

a2dObject* a2dArrow::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dArrow(*this, options, refs);
}

void a2dArrow::Set(double x, double y, double l1, double l2, double b, bool spline)
{
    SetPosXY(x, y, false);
    Set(l1, l2, b, spline);
}

void a2dArrow::Set(double l1, double l2, double b, bool spline)
{
    m_l1 = l1;
    m_l2 = l2;
    m_b = b;
    m_spline = spline;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dVertexArray a2dArrow::Outline() const
{
    return a2dVertexArray{ { 0.0, 0.0 }, { m_l1, m_b / 2.0 }, { m_l2, 0.0 }, { m_l1, -m_b / 2.0 } };
}

a2dVpath* a2dArrow::MakePath() const
{
    a2dVpath* path = new a2dVpath;
    const a2dVertexArray points = Outline();
    path->MoveTo(points[0].m_x, points[0].m_y);
    for (size_t i = 1; i < points.size(); ++i)
        path->LineTo(points[i].m_x, points[i].m_y);
    path->Close();
    return path;
}

a2dBoundingBox a2dArrow::DoGetUnTransformedBbox(int) const
{
    return a2dBoundingBox(0.0, -m_b / 2.0, m_l1, m_b / 2.0);
}

void a2dArrow::DoRender(a2dIterC& ic, wxUint8)
{
    if (a2dDrawer2D* drawer = ic.GetDrawer2D())
        drawer->DrawPolygon(Outline(), m_spline, wxWINDING_RULE);
}

bool a2dArrow::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    a2dVertexList outline;
    for (const wxPoint2DDouble& point : Outline())
        outline.push_back(new a2dLineSegment(point.m_x, point.m_y));
    const double margin = ic.GetHitMarginWorld() + ic.GetTransformStrokeWidth();
    hitEvent.m_how = HitTestPolygon(outline, hitEvent.m_x, hitEvent.m_y, margin);
    return hitEvent.m_how.IsHit();
}

a2dCanvasObjectList* a2dArrow::ConvertToVpaths(bool transform)
{
    a2dVpath* segments = MakePath();
    if (transform)
        segments->Transform(m_lworld);
    a2dVectorPath* path = new a2dVectorPath(segments);
    path->SetStroke(GetStroke());
    path->SetFill(GetFill());
    path->SetLayer(m_layer);
    path->SetContourWidth(0.0);
    path->SetPending(true);
    a2dCanvasObjectList* list = new a2dCanvasObjectList;
    list->push_back(path);
    return list;
}

a2dVertexList* a2dArrow::GetAsVertexList(bool& returnIsPolygon, bool transform) const
{
    returnIsPolygon = true;
    std::unique_ptr<a2dVpath> path(MakePath());
    if (transform)
        path->Transform(m_lworld);
    path->ConvertToLines(GetAberArcToPolyWorld());
    a2dVertexList* list = new a2dVertexList;
    for (const a2dVpath::Item& segment : *path)
        list->push_back(new a2dLineSegment(segment->m_x1, segment->m_y1));
    return list;
}

void a2dArrow::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = out.GetScale();
    out.WriteAttribute(L"l1", a2dDoubleToText(m_l1 * scale));
    out.WriteAttribute(L"l2", a2dDoubleToText(m_l2 * scale));
    out.WriteAttribute(L"b", a2dDoubleToText(m_b * scale));
    out.WriteAttribute(L"spline", m_spline);
}

void a2dArrow::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = parser.GetScale();
    m_l1 = parser.GetAttributeValueDouble(L"l1") * scale;
    m_l2 = parser.GetAttributeValueDouble(L"l2") * scale;
    m_b = parser.GetAttributeValueDouble(L"b", 0.0) * scale;
    m_spline = parser.GetAttributeValueBool(L"spline", false);
    m_bbox.SetValid(false);
}
