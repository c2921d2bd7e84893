#include "canvas/a2dEllipse.h"

#include "a2dRoundShapes.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dVectorPath.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <cmath>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dEllipse, a2dWHCenter);

a2dEllipse::a2dEllipse() = default;

a2dEllipse::a2dEllipse(double xc, double yc, double width, double height, double contourwidth)
    : a2dWHCenter(xc, yc, width, height), m_contourwidth(contourwidth)
{
}

a2dEllipse::a2dEllipse(const a2dEllipse& other, CloneOptions options, a2dRefMap* refs)
    : a2dWHCenter(other, options, refs), m_contourwidth(other.m_contourwidth)
{
}

a2dObject* a2dEllipse::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dEllipse(*this, options, refs);
}

void a2dEllipse::SetContourWidth(double width)
{
    m_contourwidth = width;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dBoundingBox a2dEllipse::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box(-m_width / 2.0, -m_height / 2.0, m_width / 2.0, m_height / 2.0);
    if (!(flags & 1) && m_contourwidth > 0.0)
        box.Enlarge(m_contourwidth / 2.0);
    return box;
}

bool a2dEllipse::DoUpdate(int, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    const double g = m_contourwidth / 2.0;
    m_bbox = a2dRoundShapes::MappedEllipseBox(m_lworld, m_width / 2.0 + g, m_height / 2.0 + g,
                                              [](double) { return true; }, {});
    return true;
}

a2dVpath* a2dEllipse::MakeOutline() const
{
    a2dVpath* path = new a2dVpath;
    path->reserve(128);
    for (int i = 0; i < 128; ++i)
    {
        const double t = i * 2.0 * M_PI / 128.0;
        const double x = m_width / 2.0 * std::cos(t), y = -m_height / 2.0 * std::sin(t);
        if (i == 0)
            path->MoveTo(x, y);
        else
            path->LineTo(x, y);
    }
    path->Close();
    return path;
}

a2dCanvasObjectList* a2dEllipse::ConvertToVpaths(bool transform)
{
    a2dVpath* segments = MakeOutline();
    if (transform)
        segments->Transform(m_lworld);
    return a2dRoundShapes::PathList(*this, segments, m_contourwidth, 1);
}

a2dVertexList* a2dEllipse::GetAsVertexList(bool& returnIsPolygon, bool transform) const
{
    returnIsPolygon = true;
    std::unique_ptr<a2dVpath> path(MakeOutline());
    if (transform)
        path->Transform(m_lworld);
    return a2dRoundShapes::VertexList(*path, GetAberArcToPolyWorld());
}

void a2dEllipse::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const double w = GetContourWidth();
    if (w == 0.0)
    {
        drawer->DrawEllipse(0.0, 0.0, m_width, m_height);
        return;
    }
    std::unique_ptr<a2dVpath> outline(MakeOutline());
    a2dVectorPath::DrawBand(*drawer, *outline, w, 1, GetAberArcToPolyWorld());
}

bool a2dEllipse::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double x = hitEvent.m_x, y = hitEvent.m_y;
    const double a = m_width / 2.0, b = m_height / 2.0;
    const double margin = ic.GetTransformStrokeWidth() + ic.GetHitMarginWorld();
    // Inside the ellipse of half axes ha, hb; one of 0 holds nothing (no division by 0).
    auto inside = [x, y](double ha, double hb) {
        if (ha == 0.0 || hb == 0.0)
            return false;
        return (x / ha) * (x / ha) + (y / hb) * (y / hb) < 1.0;
    };
    a2dHitResult how = a2dHitResult::stock_strokeoutside;
    if (!inside(a + margin, b + margin))
        how = a2dHitResult::stock_nohit;
    else if (inside(a - margin, b - margin))
        how = a2dHitResult::stock_fill;
    else if (inside(a, b))
        how = a2dHitResult::stock_strokeinside;
    hitEvent.m_how = how;
    return how.IsHit();
}

bool a2dEllipse::GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double, double, double)
{
    return a2dRoundShapes::GeneratePins(*this, pinClass, task, m_width / 2.0, m_height / 2.0);
}

bool a2dEllipse::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    return a2dWH::DoStartEdit(editmode, editstyle);
}

void a2dEllipse::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite)
{
    a2dWH::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib && m_contourwidth != 0.0)
        out.WriteAttribute(L"contourwidth", a2dDoubleToText(m_contourwidth * out.GetScale()));
}

void a2dEllipse::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dWH::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    m_contourwidth = parser.GetAttributeValueDouble(L"contourwidth", 0.0) * parser.GetScale();
    m_bbox.SetValid(false);
}
