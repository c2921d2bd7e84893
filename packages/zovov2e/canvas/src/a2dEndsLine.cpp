#include "canvas/a2dEndsLine.h"

#include "canvas/a2dArrow.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(a2dEndsLine, a2dSLine);
wxIMPLEMENT_DYNAMIC_CLASS(a2dScaledEndLine, a2dEndsLine);

wxBEGIN_EVENT_TABLE(a2dScaledEndLine, a2dEndsLine)
wxEND_EVENT_TABLE()

a2dEndsLine::a2dEndsLine() = default;

a2dEndsLine::a2dEndsLine(double x1, double y1, double x2, double y2, double contourwidth)
    : a2dSLine(x1, y1, x2, y2, contourwidth)
{
}

a2dEndsLine::a2dEndsLine(const a2dSLine& line, CloneOptions options, a2dRefMap* refs)
    : a2dSLine(line, options, refs)
{
}

a2dEndsLine::a2dEndsLine(const a2dEndsLine& other, CloneOptions options, a2dRefMap* refs)
    : a2dSLine(other, options, refs), m_takeLineStyle(other.m_takeLineStyle)
{
    m_ends.CopyFrom(other.m_ends, options);
}

a2dEndsLine::~a2dEndsLine()
{
    m_ends.Clear();
}

a2dObject* a2dEndsLine::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dEndsLine(*this, options, refs);
}

void a2dEndsLine::SetBeginObject(a2dCanvasObject* object)
{
    m_ends.Set(*this, m_ends.m_begin, object);
    m_bbox.SetValid(false);
}

void a2dEndsLine::SetEndObject(a2dCanvasObject* object)
{
    m_ends.Set(*this, m_ends.m_end, object);
    m_bbox.SetValid(false);
}

void a2dEndsLine::SetEndScaleX(double scale)
{
    m_ends.m_xscale = scale;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dEndsLine::SetEndScaleY(double scale)
{
    m_ends.m_yscale = scale;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dEndsLine::SetArrow(a2dCanvasObject* end, double l1, double l2, double b, bool spline)
{
    if (a2dArrow* arrow = dynamic_cast<a2dArrow*>(end))
        arrow->Set(l1, l2, b, spline);
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dEndsLine::SetBeginArrow(double l1, double l2, double b, bool spline)
{
    SetArrow(m_ends.m_begin.Get(), l1, l2, b, spline);
}

void a2dEndsLine::SetEndArrow(double l1, double l2, double b, bool spline)
{
    SetArrow(m_ends.m_end.Get(), l1, l2, b, spline);
}

a2dAffineMatrix a2dEndsLine::GetBeginPlacement() const
{
    return a2dDerivedObjects::EndPlacement(m_x1, m_y1, m_x2 - m_x1, m_y2 - m_y1, m_ends.m_xscale, m_ends.m_yscale);
}

a2dAffineMatrix a2dEndsLine::GetEndPlacement() const
{
    return a2dDerivedObjects::EndPlacement(m_x2, m_y2, m_x1 - m_x2, m_y1 - m_y2, m_ends.m_xscale, m_ends.m_yscale);
}

a2dBoundingBox a2dEndsLine::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box = a2dSLine::DoGetUnTransformedBbox(flags);
    box.Expand(m_ends.Box(GetBeginPlacement(), GetEndPlacement()));
    return box;
}

bool a2dEndsLine::DoUpdate(int mode, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    if (m_takeLineStyle)
        for (a2dCanvasObject* end : { m_ends.m_begin.Get(), m_ends.m_end.Get() })
            if (end)
            {
                end->SetFill(GetFill());
                end->SetStroke(GetStroke());
            }
    const bool changed = m_ends.Update(mode);
    if (!changed && m_bbox.GetValid())
        return false;
    m_bbox = DoGetUnTransformedBbox(0);
    m_bbox.MapBbox(m_lworld);
    return true;
}

void a2dEndsLine::RenderEnds(a2dIterC& ic, wxUint8 clipparent)
{
    m_ends.Render(ic, GetBeginPlacement(), GetEndPlacement(), clipparent);
}

void a2dEndsLine::DoRender(a2dIterC& ic, wxUint8 clipparent)
{
    a2dSLine::DoRender(ic, clipparent);
    RenderEnds(ic, clipparent);
}

bool a2dEndsLine::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    if (a2dSLine::DoIsHitWorld(ic, hitEvent) || m_ends.Hit(ic, GetBeginPlacement(), GetEndPlacement(), hitEvent))
    {
        hitEvent.m_how = a2dHitResult::stock_strokeoutside;
        return true;
    }
    hitEvent.m_how = a2dHitResult::stock_nohit;
    return false;
}

void a2dEndsLine::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    m_ends.Walk(*this, parent, handler);
}

void a2dEndsLine::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                         a2dObjectList* towrite)
{
    a2dSLine::DoSave(parent, out, xmlparts, towrite);
    m_ends.Save(parent, out, xmlparts, towrite);
}

void a2dEndsLine::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dSLine::DoLoad(parent, parser, xmlparts);
    m_ends.Load(this, parser, xmlparts);
}

bool a2dEndsLine::LinkReference(a2dObject* other)
{
    const bool linked = m_ends.Link(other);
    if (linked)
    {
        m_bbox.SetValid(false);
        SetPending(true);
    }
    return linked;
}

// ----------------------------------------------------------------------------
// a2dScaledEndLine
// ----------------------------------------------------------------------------

a2dScaledEndLine::a2dScaledEndLine()
{
    m_ends.m_begin = new a2dArrow(0.0, 0.0, 2.0, 1.0, 1.0, false);
    m_ends.m_end = new a2dArrow(0.0, 0.0, 2.0, 1.0, 1.0, false);
}

a2dScaledEndLine::a2dScaledEndLine(double x1, double y1, double x2, double y2, double contourwidth)
    : a2dEndsLine(x1, y1, x2, y2, contourwidth)
{
    m_ends.m_begin = new a2dArrow(0.0, 0.0, 2.0, 1.0, 1.0, false);
    m_ends.m_end = new a2dArrow(0.0, 0.0, 2.0, 1.0, 1.0, false);
}

a2dScaledEndLine::a2dScaledEndLine(const a2dSLine& line, CloneOptions options, a2dRefMap* refs)
    : a2dEndsLine(line, options, refs)
{
}

a2dScaledEndLine::a2dScaledEndLine(const a2dScaledEndLine& other, CloneOptions options, a2dRefMap* refs)
    : a2dEndsLine(other, options, refs)
{
}

a2dObject* a2dScaledEndLine::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dScaledEndLine(*this, options, refs);
}

bool a2dScaledEndLine::DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                                const a2dBoundingBox& propbox)
{
    if (m_ends.m_xscale != m_contourwidth || m_ends.m_yscale != m_contourwidth)
        m_bbox.SetValid(false);
    m_ends.m_xscale = m_ends.m_yscale = m_contourwidth;
    return a2dEndsLine::DoUpdate(mode, childbox, clipbox, propbox);
}

void a2dScaledEndLine::DoRender(a2dIterC& ic, wxUint8 clipparent)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const double w = m_contourwidth;
    if (w == 0.0)
    {
        drawer->DrawLine(m_x1, m_y1, m_x2, m_y2);
        return;
    }
    const double length = std::hypot(m_x2 - m_x1, m_y2 - m_y1);
    const double ux = length > 0.0 ? (m_x2 - m_x1) / length : 0.0;
    const double uy = length > 0.0 ? (m_y2 - m_y1) / length : 0.0;
    // How far the band stays off an end: where the head is as wide as the band.
    auto inset = [w](a2dCanvasObject* end) {
        const a2dArrow* arrow = dynamic_cast<const a2dArrow*>(end);
        return arrow && arrow->GetBase() != 0.0 ? w * arrow->GetL1() / arrow->GetBase() : 0.0;
    };
    const double in1 = inset(m_ends.m_begin.Get()), in2 = inset(m_ends.m_end.Get());
    const double p1x = m_x1 + ux * in1, p1y = m_y1 + uy * in1;
    const double p2x = m_x2 - ux * in2, p2y = m_y2 - uy * in2;
    const double nx = -uy * w / 2.0, ny = ux * w / 2.0;
    drawer->DrawPolygon(a2dVertexArray{ { p1x + nx, p1y + ny },
                                        { p2x + nx, p2y + ny },
                                        { p2x - nx, p2y - ny },
                                        { p1x - nx, p1y - ny } },
                        false, wxODDEVEN_RULE);
    RenderEnds(ic, clipparent);
}
