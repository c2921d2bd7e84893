#include "canvas/a2dCircle.h"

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
#include "canvas/a2dRestrictionEngine.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <cmath>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(a2dCircle, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dCircle, a2dCanvasObject)

wxBEGIN_EVENT_TABLE(a2dCircle, a2dCanvasObject)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dCircle::OnHandleEventEntry)
wxEND_EVENT_TABLE()

a2dPropertyIdDouble* a2dCircle::PROPID_Radius = nullptr;

void a2dCircle::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_Radius = new a2dPropertyIdDouble("Radius", 0, &a2dCircle::m_radius);
    AddPropertyId(PROPID_Radius);
}

namespace
{
struct a2dCircleIdsInit
{
    a2dCircleIdsInit() { a2dCircle::InitializePropertyIds(); }
};
a2dCircleIdsInit s_a2dCircleIdsInit;

const wxString radiusHandle = "__radius__";
} // namespace

a2dCircle::a2dCircle() = default;

a2dCircle::a2dCircle(double x, double y, double radius, double contourwidth)
    : a2dCanvasObject(x, y), m_radius(radius), m_contourwidth(contourwidth)
{
}

a2dCircle::a2dCircle(const a2dCircle& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_radius(other.m_radius), m_contourwidth(other.m_contourwidth)
{
}

a2dObject* a2dCircle::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dCircle(*this, options, refs);
}

void a2dCircle::SetRadius(double radius)
{
    m_radius = radius;
    m_bbox.SetValid(false);
    SetPending(true);
}

void a2dCircle::SetContourWidth(double width)
{
    m_contourwidth = width;
    m_bbox.SetValid(false);
    SetPending(true);
}

a2dBoundingBox a2dCircle::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box(-m_radius, -m_radius, m_radius, m_radius);
    if (!(flags & 1) && m_contourwidth > 0.0)
        box.Enlarge(m_contourwidth / 2.0);
    return box;
}

bool a2dCircle::DoUpdate(int, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    const double r = m_radius + m_contourwidth / 2.0;
    m_bbox = a2dRoundShapes::MappedEllipseBox(m_lworld, r, r, [](double) { return true; }, {});
    return true;
}

a2dVpath* a2dCircle::MakeOutline() const
{
    a2dVpath* path = new a2dVpath;
    if (m_contourwidth == 0.0)
    {
        const double r = m_radius;
        path->MoveTo(0.0, r);
        path->ArcTo(0.0, -r, r, 0.0);
        path->ArcTo(0.0, r, -r, 0.0);
        path->Close();
        return path;
    }
    const double h = m_contourwidth / 2.0, outer = m_radius + h, inner = m_radius - h;
    path->MoveTo(0.0, outer);
    path->ArcTo(0.0, -outer, outer, 0.0);
    path->ArcTo(0.0, outer, -outer, 0.0);
    path->LineTo(0.0, inner, true);
    path->ArcTo(0.0, -inner, -inner, 0.0);
    path->ArcTo(0.0, inner, inner, 0.0);
    path->LineTo(0.0, outer, true);
    path->Close();
    return path;
}

a2dCanvasObjectList* a2dCircle::ConvertToVpaths(bool transform)
{
    a2dVpath* segments = MakeOutline();
    if (transform)
        segments->Transform(m_lworld);
    return a2dRoundShapes::PathList(*this, segments, 0.0, 0);
}

a2dVertexList* a2dCircle::GetAsVertexList(bool& returnIsPolygon, bool transform) const
{
    returnIsPolygon = true;
    std::unique_ptr<a2dVpath> path(MakeOutline());
    if (transform)
        path->Transform(m_lworld);
    return a2dRoundShapes::VertexList(*path, GetAberArcToPolyWorld());
}

void a2dCircle::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    if (m_contourwidth == 0.0)
    {
        drawer->DrawCircle(0.0, 0.0, m_radius);
        return;
    }
    // The ring is in the outline's geometry: a plain path, no band.
    std::unique_ptr<a2dVpath> ring(MakeOutline());
    drawer->DrawVpath(*ring);
}

bool a2dCircle::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double d = std::hypot(hitEvent.m_x, hitEvent.m_y);
    const double r = m_radius;
    const double margin = ic.GetTransformStrokeWidth() + ic.GetHitMarginWorld();
    a2dHitResult how = a2dHitResult::stock_nohit;
    if (m_contourwidth == 0.0)
    {
        if (d >= r + margin)
            how = a2dHitResult::stock_nohit;
        else if (d < r - margin)
            how = a2dHitResult::stock_fill;
        else if (d < r)
            how = a2dHitResult::stock_strokeinside;
        else
            how = a2dHitResult::stock_strokeoutside;
    }
    else
    {
        const double g = m_contourwidth / 2.0;
        if (d >= r + g + margin || d < r - g - margin)
            how = a2dHitResult::stock_nohit;
        else if (d > r + g || d <= r - g)
            how = a2dHitResult::stock_strokeoutside;
        else if (d >= r + g - margin || d <= r - g + margin)
            how = a2dHitResult::stock_strokeinside;
        else
            how = a2dHitResult::stock_fill;
    }
    hitEvent.m_how = how;
    return how.IsHit();
}

bool a2dCircle::GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double, double, double)
{
    return a2dRoundShapes::GeneratePins(*this, pinClass, task, m_radius, m_radius);
}

void a2dCircle::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                       a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = out.GetScale();
    out.WriteAttribute(L"radius", a2dDoubleToText(m_radius * scale));
    if (m_contourwidth != 0.0)
        out.WriteAttribute(L"contourwidth", a2dDoubleToText(m_contourwidth * scale));
}

void a2dCircle::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    const double scale = parser.GetScale();
    m_radius = parser.GetAttributeValueDouble(L"radius") * scale;
    m_contourwidth = parser.GetAttributeValueDouble(L"contourwidth", 0.0) * scale;
    m_bbox.SetValid(false);
}

// ----------------------------------------------------------------------------
// editing
// ----------------------------------------------------------------------------

bool a2dCircle::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    if (editmode != 1)
    {
        PROPID_IncludeChildren->SetPropertyToObject(this, false);
        PROPID_Allowrotation->SetPropertyToObject(this, true);
        PROPID_Allowskew->SetPropertyToObject(this, true);
        return a2dCanvasObject::DoStartEdit(editmode, editstyle);
    }
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    a2dShapeEditing::AddHandle(*this, m_radius, 0.0, radiusHandle)->SetBin2(true);
    a2dShapeEditing::AddAround(*this, -m_radius, -m_radius, 2.0 * m_radius, 2.0 * m_radius);
    a2dShapeEditing::FinishHandles(*this);
    Update(3);
    SetPending(true);
    return true;
}

void a2dCircle::OnHandleEventEntry(wxEvent& event)
{
    a2dCanvasShared::ForwardAs<a2dHandleMouseEvent>(event, [this](a2dHandleMouseEvent& e) { OnHandleEvent(e); });
}

void a2dCircle::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    a2dCanvasObject* handle = event.GetCanvasObject();
    if (!GetEditingRender() || PROPID_Editmode->GetPropertyValue(this) != 1 || !ic || !handle)
    {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (mouse.LeftUp())
    {
        a2dShapeEditing::Commit(*this, wxS("circle edit"),
                                { new a2dMatrixProperty(PROPID_TransformMatrix, m_lworld),
                                  new a2dDoubleProperty(PROPID_Radius, m_radius) });
        return;
    }
    if (!mouse.Dragging())
        return;
    if (handle->GetName() == radiusHandle)
    {
        double x = event.GetX(), y = event.GetY();
        a2dShapeEditing::RestrictPoint(*this, x, y, a2dRestrictionEngine::snapToAllButRotation);
        ic->GetInverseTransform().TransformPoint(x, y);
        m_radius = std::hypot(x, y);
        m_bbox.SetValid(false);
        handle->SetPosXY(x, y, false);
    }
    else
        event.Skip();
    SetPending(true);
    a2dShapeEditing::FitAround(*this, -m_radius, -m_radius, 2.0 * m_radius, 2.0 * m_radius);
}
