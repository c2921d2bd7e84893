// How a pin looks, where it is hit and how big its box is. Pins draw in device
// pixels around the device point of their origin, so that they keep their size
// on the screen unless a2dPin::sm_WorldSizes asks for world sizes.
#include "canvas/a2dPin.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPinClass.h"
#include "canvas/hittest.h"

bool a2dPin::sm_RenderPins = true;
bool a2dPin::sm_WorldSizes = false;

wxBEGIN_EVENT_TABLE(a2dPin, a2dCanvasObject)
    EVT_CUSTOM(a2dEVT_OBJECT_MOUSE, wxID_ANY, a2dPin::OnCanvasObjectMouseEventEntry)
    EVT_CUSTOM(a2dEVT_OBJECT_ENTER, wxID_ANY, a2dPin::OnEnterLeavePin)
    EVT_CUSTOM(a2dEVT_OBJECT_LEAVE, wxID_ANY, a2dPin::OnEnterLeavePin)
wxEND_EVENT_TABLE()

namespace
{

// The drawing mode of an iteration context in which pins are not drawn.
const wxUint32 drawingModeWithoutPins = 1024;

// The device pixel of the origin of the object at the context's current level.
void DevicePosition(a2dIterC& ic, const a2dDrawer2D& drawer, double& x, double& y)
{
    double wx = 0.0, wy = 0.0;
    ic.GetTransform().TransformPoint(0.0, 0.0, wx, wy);
    x = drawer.WorldToDeviceX(wx);
    y = drawer.WorldToDeviceY(wy);
}

// Width, height and radius as drawn: world sizes scaled to pixels, or pixel sizes
// grown by the context's extra extent.
void DrawnSizes(a2dIterC& ic, const a2dDrawer2D& drawer, double& w, double& h, double& r)
{
    if (a2dPin::sm_WorldSizes)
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

void a2dPin::OnEnterLeavePin(wxEvent&)
{
}

void a2dPin::DoRender(a2dIterC& ic, wxUint8)
{
    if (!sm_RenderPins || ic.GetMode() == drawingModeWithoutPins)
        return;
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    a2dPinClass* pinClass = m_pinclass ? m_pinclass : a2dPinClass::Standard;
    // Without any class there are no templates to draw with.
    if (!drawer || !pinClass)
        return;

    double x, y;
    DevicePosition(ic, *drawer, x, y);
    const bool offered = m_renderState == a2dPinStateCanConnect || m_renderState == a2dPinStateConnectable ||
                         m_renderState == a2dPinStateCannotConnect;
    double hw = 0.5 * m_width;
    double hh = 0.5 * m_height;
    double r = m_radius;
    if (offered)
    {
        // The full size of the accept template: the offered look is larger.
        const a2dPin* accept = pinClass->GetAcceptPinTemplate();
        hw = accept->GetWidth();
        hh = accept->GetHeight();
        r = accept->GetRadius();
    }
    DrawnSizes(ic, *drawer, hw, hh, r);
    drawer->PushIdentityTransform();

    if (IsConnectedTo())
    {
        if (FindMisplacedPin() || m_renderConnected)
        {
            if (a2dStockTransparentFill)
                drawer->SetDrawerFill(*a2dStockTransparentFill);
            drawer->DrawCircle(x, y, (hw + hh) * 0.5);
        }
        else
        {
            const a2dPin* look = pinClass->GetPinTemplate();
            drawer->SetDrawerFill(look->GetFill());
            drawer->SetDrawerStroke(look->GetStroke());
            drawer->DrawCircle(x, y, hw * 0.5);
        }
        drawer->PopTransform();
        return;
    }

    // Pins of what a tool is editing show their own look even in a fixed style.
    const bool toolLook =
        GetToolOwned() && m_parent && m_parent->CheckPropertyValue(PROPID_ToolObject, wxEmptyString);
    if (toolLook && !drawer->IsFixedStyle())
        drawer->SetDrawStyle(a2dFILLED);

    switch (m_renderState)
    {
    case a2dPinStateUnconnected:
        drawer->SetDrawerStroke(a2dStroke(wxColour(0, 0, 255), 0.0, a2dSTROKE_SOLID));
        drawer->DrawXCross(x, y, 2.0 * hw, 2.0 * hh);
        if (pinClass->GetShowDirection())
        {
            const double angle = ic.GetTransform().GetRotation() * M_PI / 180.0;
            const double length = 3.0 * pinClass->GetPinTemplate()->GetWidth();
            drawer->DrawLine(x, y, std::floor(x + length * std::cos(angle) + 0.5),
                             std::floor(y - length * std::sin(angle) + 0.5));
        }
        break;
    case a2dPinStateCanConnect:
    case a2dPinStateConnectable:
    case a2dPinStateCannotConnect:
    {
        const a2dPin* look = m_renderState == a2dPinStateCannotConnect ? pinClass->GetRefusePinTemplate()
                                                                       : pinClass->GetAcceptPinTemplate();
        drawer->SetDrawerFill(look->GetFill());
        drawer->SetDrawerStroke(look->GetStroke());
        drawer->DrawRoundedRectangle(x - hw / 2.0, y - hh / 2.0, hw, hh, r);
        break;
    }
    default:
        // Connected without a partner left: nothing to show.
        break;
    }

    drawer->PopTransform();
}

void a2dPin::DrawHighLighted(a2dIterC& ic)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    if (const a2dHabitat* habitat = GetHabitat())
    {
        drawer->SetDrawerStroke(habitat->GetHighLightStroke());
        drawer->SetDrawerFill(habitat->GetHighLightFill());
    }
    double x, y;
    DevicePosition(ic, *drawer, x, y);
    drawer->PushIdentityTransform();
    const double w = 1.1 * m_width;
    const double h = 1.1 * m_height;
    drawer->DrawRoundedRectangle(x - w / 2.0, y - h / 2.0, w, h, m_radius);
    drawer->PopTransform();
}

bool a2dPin::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    hitEvent.m_how = HitTestCentredMarker(ic, hitEvent.m_xabs, hitEvent.m_yabs, m_width, m_height, sm_WorldSizes);
    return hitEvent.m_how.IsHit();
}

a2dBoundingBox a2dPin::DoGetUnTransformedBbox(int) const
{
    return a2dBoundingBox(0.0, 0.0);
}

bool a2dPin::DoUpdate(int, const a2dBoundingBox&, const a2dBoundingBox&, const a2dBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    RemoveNullConnections();
    m_bbox = DoGetUnTransformedBbox(0);
    m_bbox.MapBbox(m_lworld);
    GrowMarkerExtend(m_width, m_height, sm_WorldSizes, m_worldExtend, m_pixelExtend);
    return true;
}
