// a2dCanvasObject: gradients laid over the object's box, tips, view dependence, and
// the frame and handles of an edit copy.
#include "canvas/a2dCanvasObject.h"

#include "artbase/a2dFont.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dText.h"
#include "canvas/a2dWalker_SetViewDependent.h"

#include <algorithm>

namespace
{
// The stock styles may not exist (yet, or any more): an equal style stands in.
a2dFill TransparentFill()
{
    return a2dStockTransparentFill ? *a2dStockTransparentFill
                                   : a2dFill(wxColour(255, 255, 255), a2dFILL_TRANSPARENT);
}

a2dStroke BlackStroke()
{
    return a2dStockBlackStroke ? *a2dStockBlackStroke : a2dStroke(wxColour(0, 0, 0), 0.0);
}

// The alignment of object tips: left side, text below the anchor.
const int tipAlignment = 9;
} // namespace

// ----------------------------------------------------------------------------
// gradients
// ----------------------------------------------------------------------------

a2dFill a2dCanvasObject::FitGradientToBox(const a2dFill& fill)
{
    const a2dFillType type = fill.GetRefData() ? fill.GetType() : a2dFILL_NULL;
    if (type == a2dFILL_GRADIENT_FILL_LINEAR)
    {
        if (fill.GetStart() != fill.GetStop())
            return fill;
        const a2dBoundingBox& box = GetBbox();
        // Top to bottom; the x does not change a vertical gradient.
        const double x = box.GetWidth();
        return a2dFill(fill.GetColour(), fill.GetColour2(), x, box.GetMaxY(), x, box.GetMinY());
    }
    if (type == a2dFILL_GRADIENT_FILL_RADIAL)
    {
        if (fill.GetFocal() != fill.GetCenter())
            return fill;
        const a2dBoundingBox& box = GetBbox();
        const double cx = box.GetMinX() + box.GetWidth() / 2.0;
        const double cy = box.GetMinY() + box.GetHeight() / 2.0;
        // A quarter of the larger extent: a positive radius for every box with an extent.
        const double radius = std::max(box.GetWidth(), box.GetHeight()) / 4.0;
        return a2dFill(fill.GetColour(), fill.GetColour2(), cx, cy, cx, cy, radius);
    }
    return fill;
}

// ----------------------------------------------------------------------------
// tips
// ----------------------------------------------------------------------------

void a2dCanvasObject::SetTipWindow(const wxString& tip)
{
    const a2dTipWindowProperty property(PROPID_TipWindow, nullptr, tip, true);
    PROPID_TipWindow->SetPropertyToObject(this, &property, a2dPropertyId::setRemoveExisting);
}

a2dText* a2dCanvasObject::SetObjectTip(const wxString& tip, double x, double y, double size, double angle,
                                       const a2dFont& font)
{
    a2dFont sized = font;
    sized.SetSize(size);
    a2dSmrtPtr<a2dText> text(new a2dText(tip, x, y, sized, angle, true, tipAlignment));
    text->SetLayer(m_layer);
    text->SetStroke(BlackStroke());
    text->SetFill(TransparentFill());
    text->SetRoot(m_root, true);
    text->SetPending(true);
    text->SetIsProperty(true);

    // Hidden until the mouse enters the object; drawn with it then.
    const a2dCanvasObjectPtrProperty property(PROPID_Objecttip, text.Get(), false, true);
    PROPID_Objecttip->SetPropertyToObject(this, &property, a2dPropertyId::setRemoveExisting);
    return text.Get();
}

// ----------------------------------------------------------------------------
// view dependence
// ----------------------------------------------------------------------------

void a2dCanvasObject::SetViewDependent(a2dDrawingPart* aView, bool viewdependent, bool viewspecific,
                                       bool onlyinternalarea, bool deep)
{
    wxASSERT_MSG(!aView || aView->GetViewDependentObjects(),
                 "a2dDrawingPart::GetViewDependentObjects() is not set");

    if (deep)
    {
        a2dWalker_SetViewDependent walker(aView, viewdependent, viewspecific, onlyinternalarea);
        walker.Start(this);
        return;
    }

    bool changed = false;
    if (aView)
    {
        const a2dSmrtPtr<a2dObject> view(aView);
        if (viewdependent)
        {
            PROPID_ViewDependent->SetPropertyToObject(this, view);
            if (onlyinternalarea)
                PROPID_IntViewDependTransform->SetPropertyToObject(this, a2dAffineMatrix());
            changed = true;
        }
        else if (PROPID_ViewDependent->GetPropertyValue(this).Get() == aView)
        {
            RemoveProperty(PROPID_ViewDependent, true);
            RemoveProperty(PROPID_IntViewDependTransform, true);
            changed = true;
        }

        if (viewspecific)
        {
            PROPID_ViewSpecific->SetPropertyToObject(this, view);
            changed = true;
        }
        else if (PROPID_ViewSpecific->GetPropertyValue(this).Get() == aView)
        {
            RemoveProperty(PROPID_ViewSpecific, true);
            changed = true;
        }
    }
    else
    {
        // Each one is removed: no short-cut evaluation.
        changed = RemoveProperty(PROPID_ViewSpecific, true);
        changed = RemoveProperty(PROPID_ViewDependent, true) || changed;
        changed = RemoveProperty(PROPID_IntViewDependTransform, true) || changed;
    }
    if (changed)
        SetPending(true);
}

// ----------------------------------------------------------------------------
// edit frame and handles
// ----------------------------------------------------------------------------

bool a2dCanvasObject::DoStartEdit(wxUint16, wxUint16)
{
    if (!m_flags.m_editable)
        return false;

    const bool allowRotation = PROPID_Allowrotation->GetPropertyValue(this);
    const bool allowSizing = PROPID_Allowsizing->GetPropertyValue(this);
    const bool allowSkew = PROPID_Allowskew->GetPropertyValue(this);

    m_flags.m_visiblechilds = true;
    SetChildrenOnSameLayer(true);

    a2dBoundingBox box = GetUnTransformedBbox(0);
    if (box.GetWidth() == 0.0 || box.GetHeight() == 0.0)
        box = GetUnTransformedBbox(0x2);
    const double x = box.GetMinX();
    const double y = box.GetMinY();
    const double w = box.GetWidth();
    const double h = box.GetHeight();

    a2dRect* around = new a2dRect(x, y, w, h, 0.0, 0.0);
    around->SetName("around");
    around->SetStroke(wxColour(255, 0, 0), 0, a2dSTROKE_DOT_DASH);
    around->SetFill(TransparentFill());
    around->SetPending(true);
    around->SetPrerenderaschild(false);
    around->SetBin2(true);
    around->SetHitFlags(hit_non);
    around->SetLayer(m_layer);
    Append(around);

    auto addHandle = [this](double hx, double hy, const wxString& name) {
        a2dHandle* handle = new a2dHandle(this, hx, hy, name, 0.0, 0.0, 0.0, 0.0);
        Append(handle);
        handle->SetLayer(m_layer);
    };

    if (allowSizing)
    {
        addHandle(x, y, "handle1");
        addHandle(x, y + h, "handle2");
        addHandle(x + w, y + h, "handle3");
        addHandle(x + w, y, "handle4");
        addHandle(x, y + h / 2.0, "handle12");
        addHandle(x + w / 2.0, y + h, "handle23");
        addHandle(x + w, y + h / 2.0, "handle34");
        addHandle(x + w / 2.0, y, "handle41");
    }

    if (allowRotation)
    {
        a2dSLine* rotline = new a2dSLine(x + w / 2.0, y + h / 2.0, x + 3.0 * w / 4.0, y + h / 2.0, 0.0);
        rotline->SetName("rotline");
        rotline->SetStroke(wxColour(255, 0, 0), 0, a2dSTROKE_SOLID);
        rotline->SetPending(true);
        rotline->SetPrerenderaschild(false);
        rotline->SetHitFlags(hit_non);
        Append(rotline);
        rotline->SetLayer(m_layer);
        addHandle(x + 3.0 * w / 4.0, y + h / 2.0, "rotate");
        rotline->SetBin2(true);
    }

    if (allowSkew)
    {
        addHandle(x + 3.0 * w / 4.0, y + h, "skewx");
        addHandle(x + w, y + 3.0 * h / 4.0, "skewy");
    }

    if (m_childobjects != wxNullCanvasObjectList)
    {
        m_childobjects->SetSpecificFlags(false, a2dCanvasObjectFlags::PRERENDERASCHILD, "a2dHandle");
        m_childobjects->SetSpecificFlags(true, a2dCanvasObjectFlags::BIN2, "a2dHandle");
    }

    Update(updatemask_force);
    SetPending(true);
    return true;
}

void a2dCanvasObject::RestartEditing(wxUint16 editmode)
{
    // Ending the edit drops the links that keep this copy alive.
    const a2dCanvasObjectPtr keepAlive(GetRefCount() > 0 ? this : nullptr);

    const a2dCanvasObjectPtr original = PROPID_Original->GetPropertyValue(this);
    const a2dCanvasObjectPtr parent = PROPID_Parent->GetPropertyValue(this);
    const a2dAutoZeroPtr<a2dObject> controller = PROPID_Controller->GetPropertyValue(this);
    const wxUint16 editstyle = PROPID_Editstyle->GetPropertyValue(this);

    EndEdit();

    SetRelease(false);
    if (!GetVisible())
    {
        SetVisible(true);
        SetPending(true);
    }
    m_flags.m_noDrawingUpdate = false;
    if (m_flags.m_selectable)
    {
        if (m_flags.m_selected && !GetIgnoreAllPending())
        {
            SetSelectPending(true);
            if (m_root)
                m_root->SetUpdatesPending(true);
        }
        SetSelected(false);
    }

    PROPID_preserveAspectRatio->SetPropertyToObject(this, false);
    PROPID_Allowrotation->SetPropertyToObject(this, true);
    PROPID_Allowsizing->SetPropertyToObject(this, true);
    PROPID_Allowskew->SetPropertyToObject(this, true);
    PROPID_Original->SetPropertyToObject(this, original);
    PROPID_Parent->SetPropertyToObject(this, parent);
    PROPID_Editstyle->SetPropertyToObject(this, editstyle);

    if (original)
    {
        PROPID_Editcopy->SetPropertyToObject(original, a2dCanvasObjectPtr(this));
        original->SetEditing(true);
    }
    m_flags.m_editingCopy = true;
    Update(updatemask_force);

    PROPID_Editmode->SetPropertyToObject(this, editmode);
    PROPID_IncludeChildren->SetPropertyToObject(this, true);
    PROPID_Controller->SetPropertyToObject(this, controller);

    DoStartEdit(editmode, editstyle);

    // The end of the edit only flagged this copy for release: its entry is still in
    // the parent's list, and a second entry would draw and hit it twice.
    if (parent && !parent->FindChild(this))
        parent->Append(this);
}
