#include "canvas/a2dHandle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/hittest.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dHandle, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dHandle, a2dCanvasObject)

bool a2dHandle::sm_WorldSizes = false;
bool a2dHandle::sm_cursorPushed = false;

namespace
{
// The handle size when no habitat is known.
const double fallbackHandleSize = 7.0;

a2dHabitat* GlobalHabitat()
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

// Width, height and radius as drawn: world sizes scaled to pixels, or pixel sizes
// grown by the context's extra extent.
void DrawnSizes(a2dIterC& ic, const a2dDrawer2D& drawer, double& w, double& h, double& r)
{
    if (a2dHandle::sm_WorldSizes)
    {
        w *= std::fabs(drawer.GetScaleX());
        h *= std::fabs(drawer.GetScaleY());
        r *= std::fabs(drawer.GetScaleY());
        return;
    }
    const double extra = ic.GetTransformStrokeWidth();
    w += extra;
    h += extra;
}
} // namespace

a2dHandle::a2dHandle() : m_parent(nullptr)
{
    a2dHabitat* habitat = GlobalHabitat();
    m_width = m_height = habitat ? habitat->GetHandleSize() : fallbackHandleSize;
    const a2dHandle* handle = habitat ? habitat->GetHandle() : nullptr;
    m_radius = handle ? handle->GetRadius() : 0.0;
    SetPrerenderaschild(false);
}

a2dHandle::a2dHandle(a2dCanvasObject* parent, double x, double y, const wxString& name,
                     double width, double height, double angle, double radius)
    : a2dCanvasObject(0.0, 0.0), m_name(name), m_width(width), m_height(height), m_radius(radius),
      m_parent(parent)
{
    SetEditingRender(true);
    // Drawn as part of an edit copy, but never edited itself: the base's mouse
    // handling of edit copies stays away from it.
    SetEditable(false);
    SetPrerenderaschild(false);
    m_lworld.Rotate(angle);
    m_lworld.Translate(x, y);
    if (m_width == 0.0 || m_height == 0.0)
    {
        a2dHabitat* habitat = parent && parent->GetRoot() ? parent->GetHabitat() : GlobalHabitat();
        const double size = habitat ? habitat->GetHandleSize() : fallbackHandleSize;
        if (m_width == 0.0)
            m_width = size;
        if (m_height == 0.0)
            m_height = size;
    }
    SetPending(true);
}

a2dHandle::a2dHandle(const a2dHandle& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_name(other.m_name), m_width(other.m_width),
      m_height(other.m_height), m_radius(other.m_radius), m_renderState(other.m_renderState),
      m_parent(other.m_parent)
{
}

a2dObject* a2dHandle::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dHandle(*this, options, refs);
}

void a2dHandle::Set(double x, double y, double width, double height, double angle, double radius)
{
    SetPrerenderaschild(false);
    m_lworld.Identity();
    m_lworld.Rotate(angle);
    m_lworld.Translate(x, y);
    m_width = width;
    m_height = height;
    m_radius = radius;
    SetPending(true);
}

void a2dHandle::Set(double x, double y, const wxString& name)
{
    SetPrerenderaschild(false);
    m_lworld.Identity();
    m_lworld.Translate(x, y);
    if (!name.empty())
        m_name = name;
    SetPending(true);
}

void a2dHandle::SetRenderState(a2dHandleState state)
{
    m_renderState = state;
    SetPending(true);
}

a2dSmrtPtr<a2dNamedProperty> a2dHandle::FindPropertyByName(const wxString& name)
{
    if (a2dPropertyId* id = a2dObject::RegistryFind(PropertyIdRegistry(), name))
        return a2dSmrtPtr<a2dNamedProperty>(FindProperty(id));
    return a2dCanvasObject::FindPropertyByName(name);
}

void a2dHandle::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    // Handles keep their own look in a fixed (outline) style of the drawer.
    drawer->OverRuleFixedStyle();

    a2dHabitat* habitat = GetHabitat();
    if (GetSelected() && habitat)
    {
        drawer->SetDrawerFill(habitat->GetSelectFill());
        drawer->SetDrawerStroke(habitat->GetSelectStroke());
    }
    else if (const a2dHandle* look = habitat ? habitat->GetHandle() : nullptr)
    {
        drawer->SetDrawerFill(look->GetFill());
        drawer->SetDrawerStroke(look->GetStroke());
    }

    double wx = 0.0, wy = 0.0;
    ic.GetTransform().TransformPoint(0.0, 0.0, wx, wy);
    const double x = std::floor(drawer->WorldToDeviceX(wx) + 0.5);
    const double y = std::floor(drawer->WorldToDeviceY(wy) + 0.5);
    double w = m_width, h = m_height, r = m_radius;
    DrawnSizes(ic, *drawer, w, h, r);
    drawer->PushIdentityTransform();
    switch (m_renderState)
    {
        case HandleStateHighlight:
            if (a2dStockTransparentFill)
                drawer->SetDrawerFill(*a2dStockTransparentFill);
            drawer->DrawLine(x - w / 2.0, y, x + w / 2.0, y);
            drawer->DrawLine(x, y + h / 2.0, x, y - h / 2.0);
            break;
        case HandleStateNormal:
            drawer->DrawRoundedRectangleAtCentre(x, y, w, h, r);
            break;
        default:
            drawer->DrawCircle(x, y, std::sqrt(w * w + h * h));
            break;
    }
    drawer->PopTransform();
    drawer->ReStoreFixedStyle();
}

bool a2dHandle::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    hitEvent.m_how = HitTestCentredMarker(ic, hitEvent.m_xabs, hitEvent.m_yabs, m_width, m_height, sm_WorldSizes);
    return hitEvent.m_how.IsHit();
}

a2dBoundingBox a2dHandle::DoGetUnTransformedBbox(int) const
{
    return a2dBoundingBox(0.0, 0.0);
}

bool a2dHandle::DoUpdate(int, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    m_bbox = DoGetUnTransformedBbox(0);
    m_bbox.MapBbox(m_lworld);
    GrowMarkerExtend(m_width, m_height, sm_WorldSizes, m_worldExtend, m_pixelExtend);
    return true;
}

void a2dHandle::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        out.WriteAttribute(L"width", a2dDoubleToText(m_width));
        out.WriteAttribute(L"height", a2dDoubleToText(m_height));
        if (m_radius != 0.0)
            out.WriteAttribute(L"radius", a2dDoubleToText(m_radius));
    }
}

void a2dHandle::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts == a2dXmlSer_attrib)
    {
        m_width = parser.GetAttributeValueInt(L"width");
        m_height = parser.GetAttributeValueInt(L"height");
        m_radius = parser.GetAttributeValueInt(L"radius", 0);
        m_name = parser.GetAttributeValue(L"name", m_name);
    }
}
