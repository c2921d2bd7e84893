#include "canvas/a2dArc.h"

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

wxIMPLEMENT_DYNAMIC_CLASS(a2dArc, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dArc, a2dCanvasObject)

a2dPropertyIdDouble* a2dArc::PROPID_X1 = nullptr;
a2dPropertyIdDouble* a2dArc::PROPID_X2 = nullptr;
a2dPropertyIdDouble* a2dArc::PROPID_Y1 = nullptr;
a2dPropertyIdDouble* a2dArc::PROPID_Y2 = nullptr;
a2dPropertyIdDouble* a2dArc::PROPID_StartAngle = nullptr;
a2dPropertyIdDouble* a2dArc::PROPID_EndAngle = nullptr;
a2dPropertyIdBool* a2dArc::PROPID_Chord = nullptr;

void a2dArc::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_X1 = new a2dPropertyIdDouble("X1", 0, &a2dArc::m_x1);
    AddPropertyId(PROPID_X1);
    PROPID_X2 = new a2dPropertyIdDouble("X2", 0, &a2dArc::m_x2);
    AddPropertyId(PROPID_X2);
    PROPID_Y1 = new a2dPropertyIdDouble("Y1", 0, &a2dArc::m_y1);
    AddPropertyId(PROPID_Y1);
    PROPID_Y2 = new a2dPropertyIdDouble("Y2", 0, &a2dArc::m_y2);
    AddPropertyId(PROPID_Y2);
    PROPID_StartAngle = new a2dPropertyIdDouble("StartAngle", 0, &a2dArc::GetStartAngle, &a2dArc::SetStartAngle);
    AddPropertyId(PROPID_StartAngle);
    PROPID_EndAngle = new a2dPropertyIdDouble("EndAngle", 0, &a2dArc::GetEndAngle, &a2dArc::SetEndAngle);
    AddPropertyId(PROPID_EndAngle);
    PROPID_Chord = new a2dPropertyIdBool("Chord", 0, &a2dArc::m_chord);
    AddPropertyId(PROPID_Chord);
}

namespace
{
struct a2dArcIdsInit
{
    a2dArcIdsInit() { a2dArc::InitializePropertyIds(); }
};
a2dArcIdsInit s_a2dArcIdsInit;

const double TwoPi = 2.0 * M_PI;

double AngleOf(double x, double y)
{
    return x == 0.0 && y == 0.0 ? 0.0 : std::atan2(y, x);
}

// Into [0, 2 pi].
double Normalised(double angle)
{
    if (angle < 0.0)
        angle += TwoPi;
    if (angle > TwoPi)
        angle -= TwoPi;
    return angle;
}
} // namespace

a2dArc::a2dArc() = default;

a2dArc::a2dArc(double xc, double yc, double radius, double start, double end, bool chord, double contourwidth)
    : a2dCanvasObject(xc, yc), m_chord(chord), m_contourwidth(contourwidth)
{
    const double sa = start * M_PI / 180.0, ea = end * M_PI / 180.0;
    m_x1 = radius * std::cos(sa);
    m_y1 = radius * std::sin(sa);
    m_x2 = radius * std::cos(ea);
    m_y2 = radius * std::sin(ea);
}

a2dArc::a2dArc(double x1, double y1, double x2, double y2, double xc, double yc, bool chord, double contourwidth)
    : a2dCanvasObject(xc, yc), m_chord(chord), m_contourwidth(contourwidth)
{
    m_x1 = x1 - xc;
    m_y1 = y1 - yc;
    const double radius = std::hypot(m_x1, m_y1);
    const double ea = AngleOf(x2 - xc, y2 - yc);
    m_x2 = radius * std::cos(ea);
    m_y2 = radius * std::sin(ea);
}

a2dArc::a2dArc(const a2dArc& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_chord(other.m_chord), m_x1(other.m_x1), m_y1(other.m_y1),
      m_x2(other.m_x2), m_y2(other.m_y2), m_contourwidth(other.m_contourwidth)
{
}

a2dObject* a2dArc::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dArc(*this, options, refs);
}

void a2dArc::SetChord(bool chord)
{
    m_chord = chord;
    SetPending(true);
}

void a2dArc::SetContourWidth(double width)
{
    m_contourwidth = width;
    m_bbox.SetValid(false);
    SetPending(true);
}

double a2dArc::GetRadius() const
{
    return std::hypot(m_x1, m_y1);
}

void a2dArc::SetRadius(double radius)
{
    const double sa = AngleOf(m_x1, m_y1), ea = AngleOf(m_x2, m_y2);
    m_x1 = radius * std::cos(sa);
    m_y1 = radius * std::sin(sa);
    m_x2 = radius * std::cos(ea);
    m_y2 = radius * std::sin(ea);
    m_bbox.SetValid(false);
}

double a2dArc::GetStartAngle() const
{
    return AngleOf(m_x1, m_y1);
}

double a2dArc::GetEndAngle() const
{
    return AngleOf(m_x2, m_y2);
}

void a2dArc::SetStartAngle(double angle)
{
    const double radius = GetRadius();
    m_x1 = radius * std::cos(angle);
    m_y1 = radius * std::sin(angle);
    m_bbox.SetValid(false);
}

void a2dArc::SetEndAngle(double angle)
{
    const double radius = GetRadius();
    m_x2 = radius * std::cos(angle);
    m_y2 = radius * std::sin(angle);
    m_bbox.SetValid(false);
}

double a2dArc::GetSweep() const
{
    double sweep = GetEndAngle() - GetStartAngle();
    if (sweep <= 0.0)
        sweep += TwoPi;
    return sweep;
}

wxPoint2DDouble a2dArc::GetMidPoint() const
{
    double sa = GetStartAngle();
    if (sa < 0.0)
        sa += TwoPi;
    const double a = sa + GetSweep() / 2.0, radius = GetRadius();
    return wxPoint2DDouble(radius * std::cos(a), radius * std::sin(a));
}

void a2dArc::SetFromThreePoints(double x1, double y1, double xm, double ym, double x2, double y2)
{
    double xc, yc;
    if (x1 == x2 && y1 == y2)
    {
        xc = (x1 + xm) * 0.5;
        yc = (y1 + ym) * 0.5;
    }
    else
    {
        double d = 2.0 * (x1 * (ym - y2) + xm * (y2 - y1) + x2 * (y1 - ym));
        // Nearly collinear points give a very large circle, not a division by zero.
        if (std::fabs(d) < 1e-6)
            d = d < 0.0 ? -1e-6 : 1e-6;
        const double s1 = x1 * x1 + y1 * y1, sm = xm * xm + ym * ym, s2 = x2 * x2 + y2 * y2;
        xc = (s1 * (ym - y2) + sm * (y2 - y1) + s2 * (y1 - ym)) / d;
        yc = (s1 * (x2 - xm) + sm * (x1 - x2) + s2 * (xm - x1)) / d;
    }
    const double radius = std::hypot(x1 - xc, y1 - yc);
    if (radius == 0.0)
    {
        m_x1 = m_y1 = m_x2 = m_y2 = 0.0;
    }
    else
    {
        const double s = std::atan2(y1 - yc, x1 - xc);
        double am = std::atan2(ym - yc, xm - xc) - s;
        double ae = std::atan2(y2 - yc, x2 - xc) - s;
        if (am <= 0.0)
            am += TwoPi;
        if (ae <= 0.0)
            ae += TwoPi;
        if (ae <= am)
        {
            m_x1 = x2 - xc;
            m_y1 = y2 - yc;
            m_x2 = x1 - xc;
            m_y2 = y1 - yc;
        }
        else
        {
            m_x1 = x1 - xc;
            m_y1 = y1 - yc;
            m_x2 = x2 - xc;
            m_y2 = y2 - yc;
        }
    }
    m_lworld.Translate(xc, yc);
    m_bbox.SetValid(false);
}

a2dVpath* a2dArc::MakePath() const
{
    a2dVpath* path = new a2dVpath;
    const double radius = GetRadius();
    const double sweep = GetSweep();
    // A radius or sweep read from a file may be no number at all: no points then.
    if (!std::isfinite(radius) || !std::isfinite(sweep))
        return path;
    double sa = GetStartAngle();
    if (sa < 0.0)
        sa += TwoPi;
    // The sweep lies in (0, 2 pi], so at most 128 steps.
    const int n = std::max(1, std::min(128, static_cast<int>(sweep / (TwoPi / 128.0))));
    const double step = sweep / n;
    path->reserve(n + 2);
    path->MoveTo(radius * std::cos(sa), radius * std::sin(sa));
    for (int i = 1; i <= n; ++i)
        path->LineTo(radius * std::cos(sa + i * step), radius * std::sin(sa + i * step));
    if (!m_chord)
    {
        path->LineTo(0.0, 0.0);
        path->Close();
    }
    return path;
}

a2dCanvasObjectList* a2dArc::ConvertToVpaths(bool transform)
{
    a2dVpath* segments = MakePath();
    if (transform)
        segments->Transform(m_lworld);
    return a2dRoundShapes::PathList(*this, segments, m_contourwidth, 1);
}

a2dVertexList* a2dArc::GetAsVertexList(bool& returnIsPolygon, bool transform) const
{
    returnIsPolygon = true;
    std::unique_ptr<a2dVpath> path(MakePath());
    if (transform)
        path->Transform(m_lworld);
    return a2dRoundShapes::VertexList(*path, GetAberArcToPolyWorld());
}

a2dBoundingBox a2dArc::DoGetUnTransformedBbox(int flags) const
{
    const double radius = GetRadius();
    a2dBoundingBox box(-radius, -radius, radius, radius);
    if (!(flags & 1) && m_contourwidth > 0.0)
        box.Enlarge(m_contourwidth / 2.0);
    return box;
}

bool a2dArc::DoUpdate(int, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    const double r = GetRadius() + m_contourwidth / 2.0;
    const double sa = GetStartAngle(), ea = GetEndAngle();
    const double sweep = ea - sa > 0.0 ? ea - sa : ea - sa + TwoPi;
    const bool full = m_x1 == m_x2 && m_y1 == m_y2;
    a2dBoundingBox box;
    auto add = [&](double x, double y) {
        double tx, ty;
        m_lworld.TransformPoint(x, y, tx, ty);
        box.Expand(tx, ty);
    };
    add(r * std::cos(sa), r * std::sin(sa));
    add(r * std::cos(ea), r * std::sin(ea));
    add(0.0, 0.0);
    const double t1 = std::atan2(m_lworld.GetValue(1, 0), m_lworld.GetValue(0, 0));
    const double t2 = std::atan2(m_lworld.GetValue(1, 1), m_lworld.GetValue(0, 1));
    for (double t : { t1, t1 + M_PI, t1 - M_PI, t2, t2 + M_PI, t2 - M_PI })
        if (full || Normalised(t - sa) < sweep)
            add(r * std::cos(t), r * std::sin(t));
    m_bbox = box;
    return true;
}

void a2dArc::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer || (m_x1 == m_x2 && m_y1 == m_y2))
        return;
    // The copy under edit shows a chord as a pie.
    const bool chord = m_chord && !GetEditingRender();
    if (m_contourwidth == 0.0)
    {
        drawer->DrawArc(m_x1, m_y1, m_x2, m_y2, 0.0, 0.0, chord);
        return;
    }
    std::unique_ptr<a2dVpath> path(MakePath());
    a2dVectorPath::DrawBand(*drawer, *path, m_contourwidth, 1, GetAberArcToPolyWorld());
}

bool a2dArc::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double x = hitEvent.m_x, y = hitEvent.m_y;
    const double radius = GetRadius();
    const double margin = ic.GetTransformStrokeWidth() + ic.GetHitMarginWorld();
    const double d = std::hypot(x, y);
    hitEvent.m_how = a2dHitResult::stock_nohit;
    if (d >= radius + margin)
        return false;
    const double sa = GetStartAngle();
    double u = AngleOf(x, y) - sa;
    double w = GetEndAngle() - sa;
    if (u <= 0.0)
        u += TwoPi;
    if (u >= TwoPi)
        u -= TwoPi;
    if (w <= 0.0)
        w += TwoPi;
    if (w >= TwoPi)
        w -= TwoPi;
    if (u >= w)
        return false;
    if (d > radius)
        hitEvent.m_how = a2dHitResult::stock_strokeoutside;
    else if (d > radius - margin && d < radius)
        hitEvent.m_how = a2dHitResult::stock_strokeinside;
    else if (m_chord && !GetEditable())
        return false;
    else
        hitEvent.m_how = a2dHitResult::stock_fill;
    return true;
}

void a2dArc::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = out.GetScale();
    out.WriteAttribute(L"x1", a2dDoubleToText(m_x1 * scale));
    out.WriteAttribute(L"y1", a2dDoubleToText(m_y1 * scale));
    out.WriteAttribute(L"x2", a2dDoubleToText(m_x2 * scale));
    out.WriteAttribute(L"y2", a2dDoubleToText(m_y2 * scale));
    out.WriteAttribute(L"chord", m_chord);
    if (m_contourwidth != 0.0)
        out.WriteAttribute(L"contourwidth", a2dDoubleToText(m_contourwidth * scale));
}

void a2dArc::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = parser.GetScale();
    m_x1 = parser.GetAttributeValueDouble(L"x1", 0.0) * scale;
    m_y1 = parser.GetAttributeValueDouble(L"y1", 0.0) * scale;
    m_x2 = parser.GetAttributeValueDouble(L"x2", 0.0) * scale;
    m_y2 = parser.GetAttributeValueDouble(L"y2", 0.0) * scale;
    m_chord = parser.GetAttributeValueBool(L"chord", false);
    m_contourwidth = parser.GetAttributeValueDouble(L"contourwidth", 0.0) * scale;
    m_bbox.SetValid(false);
}
