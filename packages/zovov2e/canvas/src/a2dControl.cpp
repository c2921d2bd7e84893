#include "canvas/a2dControl.h"

#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(a2dControl, a2dRect);

a2dControl::a2dControl(double x, double y, double width, double height, wxWindow* control)
    : a2dRect(x, y, width, height, 0.0, 0.0), m_control(control)
{
    if (control)
        control->Hide();
}

a2dControl::a2dControl(const a2dControl& other, CloneOptions options, a2dRefMap* refs)
    : a2dRect(other, options, refs), m_control(other.m_control)
{
    if (wxWindow* control = m_control.get())
    {
        const wxPoint position = control->GetPosition();
        control->SetSize(position.x, position.y, -1, -1, 0);
    }
    SetPending(true);
}

a2dObject* a2dControl::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dControl(*this, options, refs);
}

bool a2dControl::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    if (editmode == 1)
    {
        SetVisiblechilds(true);
        SetChildrenOnSameLayer(true);
        if (wxWindow* control = m_control.get())
            control->Show();
    }
    else
    {
        PROPID_IncludeChildren->SetPropertyToObject(this, false);
        PROPID_Allowrotation->SetPropertyToObject(this, true);
        PROPID_Allowskew->SetPropertyToObject(this, true);
        a2dCanvasObject::DoStartEdit(editmode, editstyle);
    }
    return GetEditable();
}

void a2dControl::DoEndEdit()
{
    if (wxWindow* control = m_control.get())
        control->Hide();
    SetPending(true);
}

bool a2dControl::DoIsHitWorld(a2dIterC&, a2dHitEvent& hitEvent)
{
    hitEvent.m_how = a2dHitResult::stock_fill;
    return true;
}

void a2dControl::DoRender(a2dIterC& ic, wxUint8 clipparent)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    wxWindow* control = m_control.get();
    a2dDrawingPart* part = ic.GetDrawingPart();
    wxWindow* display = part ? part->GetDisplayWindow() : nullptr;
    if (control && display && control->GetParent() != display)
        return;
    if (control && GetEditingRender())
    {
        const a2dAffineMatrix& device = drawer->GetUserToDeviceTransform();
        const int x = static_cast<int>(std::floor(device.GetValue(2, 0) + device.GetValue(0, 0) * GetPosX() + 0.5));
        const int y = static_cast<int>(std::floor(device.GetValue(2, 1) + device.GetValue(1, 1) * GetPosY() + 0.5));
        control->SetSize(x, y, -1, -1, 0);
    }
    a2dRect::DoRender(ic, clipparent);
}
