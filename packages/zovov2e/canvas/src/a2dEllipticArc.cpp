#include "canvas/a2dEllipticArc.h"

#include "a2dCanvasObjectShared.h"
#include "a2dRoundShapes.h"
#include "a2dShapeEditing.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dVectorPath.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <cmath>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dEllipticArc, a2dWHCenter);
wxIMPLEMENT_DYNAMIC_CLASS(a2dEndsEllipticChord, a2dEllipticArc);
A2D_IMPLEMENT_PROPERTY_IDS(a2dEllipticArc, a2dWHCenter)

wxBEGIN_EVENT_TABLE(a2dEllipticArc, a2dWHCenter)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dEllipticArc::OnHandleEventEntry)
    EVT_CHAR(a2dEllipticArc::OnChar)
wxEND_EVENT_TABLE()

a2dPropertyIdDouble* a2dEllipticArc::PROPID_StartAngle = nullptr;
a2dPropertyIdDouble* a2dEllipticArc::PROPID_EndAngle = nullptr;
a2dPropertyIdBool* a2dEllipticArc::PROPID_Chord = nullptr;

void a2dEllipticArc::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_StartAngle = new a2dPropertyIdDouble("StartAngle", 0, &a2dEllipticArc::m_start);
    AddPropertyId(PROPID_StartAngle);
    PROPID_EndAngle = new a2dPropertyIdDouble("EndAngle", 0, &a2dEllipticArc::m_end);
    AddPropertyId(PROPID_EndAngle);
    PROPID_Chord = new a2dPropertyIdBool("Chord", 0, &a2dEllipticArc::m_chord);
    AddPropertyId(PROPID_Chord);
}

namespace
{
struct a2dEllipticArcIdsInit
{
    a2dEllipticArcIdsInit() { a2dEllipticArc::InitializePropertyIds(); }
};
a2dEllipticArcIdsInit s_a2dEllipticArcIdsInit;

const double TwoPi = 2.0 * M_PI;
const wxString startHandle = "startangle";
const wxString endHandle = "endangle";

double Radians(double degrees)
{
    return degrees * M_PI / 180.0;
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

a2dEllipticArc::a2dEllipticArc() = default;

a2dEllipticArc::a2dEllipticArc(double xc, double yc, double width, double height, double start, double end,
                               bool chord, double contourwidth)
    : a2dWHCenter(xc, yc, width, height), m_chord(chord), m_start(start), m_end(end), m_contourwidth(contourwidth)
{
}

a2dEllipticArc::a2dEllipticArc(const a2dEllipticArc& other, CloneOptions options, a2dRefMap* refs)
    : a2dWHCenter(other, options, refs), m_chord(other.m_chord), m_start(other.m_start), m_end(other.m_end),
      m_contourwidth(other.m_contourwidth)
{
}

a2dObject* a2dEllipticArc::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dEllipticArc(*this, options, refs);
}

void a2dEllipticArc::SetChord(bool chord)
{
    m_chord = chord;
    SetPending(true);
}

void a2dEllipticArc::SetContourWidth(double width)
{
    m_contourwidth = width;
    m_bbox.SetValid(false);
    SetPending(true);
}

double a2dEllipticArc::Sweep() const
{
    double sweep = Radians(m_end) - Radians(m_start);
    if (sweep <= 0.0)
        sweep += TwoPi;
    return sweep;
}

a2dBoundingBox a2dEllipticArc::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box(-m_width / 2.0, -m_height / 2.0, m_width / 2.0, m_height / 2.0);
    if (!(flags & 1) && m_contourwidth > 0.0)
        box.Enlarge(m_contourwidth / 2.0);
    return box;
}

bool a2dEllipticArc::DoUpdate(int, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    const double rx = m_width / 2.0 + m_contourwidth / 2.0, ry = m_height / 2.0 + m_contourwidth / 2.0;
    const double s = Radians(m_start), e = Radians(m_end);
    const double sweep = Normalised(e - s);
    const bool full = m_start == m_end;
    auto onArc = [s, sweep, full](double t) { return full || Normalised(t - s) < sweep; };
    const wxPoint2DDouble start(rx * std::cos(s), ry * std::sin(s)), end(rx * std::cos(e), ry * std::sin(e));
    m_bbox = m_chord ? a2dRoundShapes::MappedEllipseBox(m_lworld, rx, ry, onArc, { start, end })
                     : a2dRoundShapes::MappedEllipseBox(m_lworld, rx, ry, onArc, { start, end, { 0.0, 0.0 } });
    return true;
}

a2dVpath* a2dEllipticArc::MakePath() const
{
    a2dVpath* path = new a2dVpath;
    const double a = m_width / 2.0, b = m_height / 2.0;
    const double sweep = Sweep();
    double s = Radians(m_start);
    // Angles read from a file may be no number at all: no points then.
    if (!std::isfinite(s) || !std::isfinite(sweep))
        return path;
    s = std::fmod(s, TwoPi);
    if (s < 0.0)
        s += TwoPi;
    // The sweep lies in (0, 2 pi], so at most 128 steps.
    int n = static_cast<int>(sweep / (TwoPi / 128.0));
    if (n == 0)
        n = 1;
    const double step = sweep / n;
    path->reserve(n + 2);
    path->MoveTo(a * std::cos(s), b * std::sin(s));
    for (int i = 1; i <= n; ++i)
        path->LineTo(a * std::cos(s + i * step), b * std::sin(s + i * step));
    if (!m_chord)
    {
        path->LineTo(0.0, 0.0);
        path->Close();
    }
    return path;
}

a2dCanvasObjectList* a2dEllipticArc::ConvertToVpaths(bool transform)
{
    a2dVpath* segments = MakePath();
    if (transform)
        segments->Transform(m_lworld);
    return a2dRoundShapes::PathList(*this, segments, m_contourwidth, 1);
}

a2dVertexList* a2dEllipticArc::GetAsVertexList(bool& returnIsPolygon, bool transform) const
{
    returnIsPolygon = true;
    std::unique_ptr<a2dVpath> path(MakePath());
    if (transform)
        path->Transform(m_lworld);
    return a2dRoundShapes::VertexList(*path, GetAberArcToPolyWorld());
}

void a2dEllipticArc::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const double w = GetContourWidth();
    if (w == 0.0)
    {
        // The copy under edit shows a chord as a pie.
        drawer->DrawEllipticArc(0.0, 0.0, m_width, m_height, m_start, m_end, m_chord && !GetEditingRender());
        return;
    }
    std::unique_ptr<a2dVpath> path(MakePath());
    a2dVectorPath::DrawBand(*drawer, *path, w, 1, GetAberArcToPolyWorld());
}

bool a2dEllipticArc::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double x = hitEvent.m_x, y = hitEvent.m_y;
    const double margin = ic.GetTransformStrokeWidth() + ic.GetHitMarginWorld();
    const double a = m_width / 2.0 + margin, b = m_height / 2.0 + margin;
    hitEvent.m_how = a2dHitResult::stock_nohit;
    if (m_width == 0.0 || m_height == 0.0 || a == 0.0 || b == 0.0)
        return false;
    if ((x / a) * (x / a) + (y / b) * (y / b) >= 1.0)
        return false;
    const double pt = (x == 0.0 && y == 0.0) ? 0.0 : std::atan2(y, x * m_height / m_width);
    double u = pt - Radians(m_start);
    if (u <= 0.0)
        u += TwoPi;
    if (u >= Sweep())
        return false;
    hitEvent.m_how = a2dHitResult::stock_fill;
    return true;
}

void a2dEllipticArc::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                            a2dObjectList* towrite)
{
    a2dWH::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    out.WriteAttribute(L"start", a2dDoubleToText(m_start));
    out.WriteAttribute(L"end", a2dDoubleToText(m_end));
    out.WriteAttribute(L"chord", m_chord);
    if (m_contourwidth != 0.0)
        out.WriteAttribute(L"contourwidth", a2dDoubleToText(m_contourwidth * out.GetScale()));
}

void a2dEllipticArc::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dWH::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    m_start = parser.GetAttributeValueDouble(L"start", 0.0);
    m_end = parser.GetAttributeValueDouble(L"end", 0.0);
    m_chord = parser.GetAttributeValueBool(L"chord", false);
    m_contourwidth = parser.GetAttributeValueDouble(L"contourwidth", 0.0) * parser.GetScale();
    m_bbox.SetValid(false);
}

// ----------------------------------------------------------------------------
// editing
// ----------------------------------------------------------------------------

wxPoint2DDouble a2dEllipticArc::HandlePoint(double t) const
{
    return wxPoint2DDouble(0.75 * m_width / 2.0 * std::cos(Radians(t)), 0.75 * m_height / 2.0 * std::sin(Radians(t)));
}

bool a2dEllipticArc::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    PROPID_IncludeChildren->SetPropertyToObject(this, false);
    if (editmode == 1)
    {
        SetVisiblechilds(true);
        SetChildrenOnSameLayer(true);
        const wxPoint2DDouble start = HandlePoint(m_start), end = HandlePoint(m_end);
        a2dShapeEditing::AddHandle(*this, start.m_x, start.m_y, startHandle);
        a2dShapeEditing::AddHandle(*this, end.m_x, end.m_y, endHandle);
        a2dShapeEditing::FinishHandles(*this);
    }
    return a2dWH::DoStartEdit(editmode, editstyle);
}

void a2dEllipticArc::OnHandleEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dHandleMouseEvent>(event, [this](a2dHandleMouseEvent& e) { OnHandleEvent(e); });
}

void a2dEllipticArc::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    a2dCanvasObject* handle = event.GetCanvasObject();
    const wxString name = handle ? handle->GetName() : wxString();
    const bool start = name == startHandle;
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (!GetEditingRender() || !ic || !(start || name == endHandle) || !(mouse.LeftUp() || mouse.Dragging()))
    {
        event.Skip();
        return;
    }
    if (mouse.LeftUp())
    {
        a2dShapeEditing::Commit(*this, wxString(),
                                { start ? new a2dDoubleProperty(PROPID_StartAngle, m_start)
                                        : new a2dDoubleProperty(PROPID_EndAngle, m_end) });
        return;
    }
    double x = event.GetX(), y = event.GetY();
    ic->GetInverseTransform().TransformPoint(x, y);
    // A width of 0 gives no parameter angle: the angle stays.
    if (m_width == 0.0)
        return;
    const double k = m_height / m_width;
    double angle = x * k != 0.0 ? std::atan2(y, x * k) * 180.0 / M_PI : (y > 0.0 ? 90.0 : 270.0);
    double radians = Radians(angle);
    a2dShapeEditing::RestrictAngle(*this, radians);
    angle = radians * 180.0 / M_PI;
    if (start)
        m_start = angle;
    else
        m_end = angle;
    m_bbox.SetValid(false);
    const wxPoint2DDouble at = HandlePoint(angle);
    handle->SetPosXY(at.m_x, at.m_y, false);
    SetPending(true);
}

void a2dEllipticArc::OnChar(wxKeyEvent& event)
{
    if (!GetEditingRender() || event.GetKeyCode() != WXK_TAB)
    {
        event.Skip();
        return;
    }
    a2dShapeEditing::TabEditMode(*this);
}

// ----------------------------------------------------------------------------
// a2dEndsEllipticChord
// ----------------------------------------------------------------------------

a2dEndsEllipticChord::a2dEndsEllipticChord() = default;

a2dEndsEllipticChord::a2dEndsEllipticChord(double xc, double yc, double width, double height, double start,
                                           double end)
    : a2dEllipticArc(xc, yc, width, height, start, end, true, 0.0)
{
}

a2dEndsEllipticChord::a2dEndsEllipticChord(const a2dEndsEllipticChord& other, CloneOptions options,
                                           a2dRefMap* refs)
    : a2dEllipticArc(other, options, refs)
{
    m_ends.CopyFrom(other.m_ends, options);
}

a2dEndsEllipticChord::~a2dEndsEllipticChord()
{
    m_ends.Clear();
}

a2dObject* a2dEndsEllipticChord::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dEndsEllipticChord(*this, options, refs);
}

void a2dEndsEllipticChord::SetBeginObject(a2dCanvasObject* object)
{
    m_ends.Set(*this, m_ends.m_begin, object);
    m_bbox.SetValid(false);
}

void a2dEndsEllipticChord::SetEndObject(a2dCanvasObject* object)
{
    m_ends.Set(*this, m_ends.m_end, object);
    m_bbox.SetValid(false);
}

void a2dEndsEllipticChord::SetEndScaleX(double scale)
{
    m_ends.m_xscale = scale;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dEndsEllipticChord::SetEndScaleY(double scale)
{
    m_ends.m_yscale = scale;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dAffineMatrix a2dEndsEllipticChord::GetBeginTransform() const
{
    const double s = Radians(m_start);
    return a2dDerivedObjects::EndPlacement(m_width / 2.0 * std::cos(s), m_height / 2.0 * std::sin(s),
                                           m_width * std::cos(s + M_PI / 2.0), m_height * std::sin(s + M_PI / 2.0),
                                           m_ends.m_xscale, m_ends.m_yscale);
}

a2dAffineMatrix a2dEndsEllipticChord::GetEndTransform() const
{
    const double e = Radians(m_end);
    return a2dDerivedObjects::EndPlacement(m_width / 2.0 * std::cos(e), m_height / 2.0 * std::sin(e),
                                           m_width * std::cos(e - M_PI / 2.0), m_height * std::sin(e - M_PI / 2.0),
                                           m_ends.m_xscale, m_ends.m_yscale);
}

a2dBoundingBox a2dEndsEllipticChord::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box = a2dEllipticArc::DoGetUnTransformedBbox(flags);
    box.Expand(m_ends.Box(GetBeginTransform(), GetEndTransform()));
    return box;
}

bool a2dEndsEllipticChord::DoUpdate(int mode, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    const bool changed = m_ends.Update(mode);
    if (!changed && m_bbox.GetValid())
        return false;
    m_bbox = DoGetUnTransformedBbox(0);
    m_bbox.MapBbox(m_lworld);
    return true;
}

void a2dEndsEllipticChord::DoRender(a2dIterC& ic, wxUint8 clipparent)
{
    a2dEllipticArc::DoRender(ic, clipparent);
    m_ends.Render(ic, GetBeginTransform(), GetEndTransform(), clipparent);
}

bool a2dEndsEllipticChord::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    if (a2dEllipticArc::DoIsHitWorld(ic, hitEvent) || m_ends.Hit(ic, GetBeginTransform(), GetEndTransform(), hitEvent))
    {
        hitEvent.m_how = a2dHitResult::stock_strokeoutside;
        return true;
    }
    hitEvent.m_how = a2dHitResult::stock_nohit;
    return false;
}

void a2dEndsEllipticChord::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    m_ends.Walk(*this, parent, handler);
}

void a2dEndsEllipticChord::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                                  a2dObjectList* towrite)
{
    a2dEllipticArc::DoSave(parent, out, xmlparts, towrite);
    m_ends.Save(parent, out, xmlparts, towrite);
}

void a2dEndsEllipticChord::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dEllipticArc::DoLoad(parent, parser, xmlparts);
    m_ends.Load(this, parser, xmlparts);
}

bool a2dEndsEllipticChord::LinkReference(a2dObject* other)
{
    const bool linked = m_ends.Link(other);
    if (linked)
    {
        m_bbox.SetValid(false);
        SetPending(true);
    }
    return linked;
}
