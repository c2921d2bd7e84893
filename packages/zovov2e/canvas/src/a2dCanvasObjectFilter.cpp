#include "canvas/a2dCanvasObjectFilter.h"

#include "a2dCanvasObjectShared.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"

using a2dCanvasShared::LayerSetupOf;

// ----------------------------------------------------------------------------
// layer filters
// ----------------------------------------------------------------------------

bool a2dCanvasObjectFilterLayerMask::FilterLayerAndMask(a2dIterC& ic, a2dCanvasObject* object) const
{
    bool layerTest = false;
    if (m_layer == wxLAYER_ALL)
    {
        if (!object->GetIgnoreLayer())
            if (a2dLayers* layers = LayerSetupOf(object))
                if (!layers->GetVisible(object->GetLayer()))
                    return false;
    }
    else if (object->GetLayer() == m_layer)
        layerTest = !object->GetIgnoreLayer();
    else if (!object->GetIgnoreLayer())
    {
        // Only an object whose children may lie on the layer is entered.
        if (!object->HasChildren() || !object->GetVisiblechilds() || object->GetChildrenOnSameLayer())
            return false;
        layerTest = true;
    }

    if (layerTest)
    {
        if (a2dDrawingPart* part = ic.GetDrawingPart())
            if (!part->GetLayerEntry(m_layer).Renders())
                return false;
        if (a2dLayers* layers = LayerSetupOf(object))
            if (!layers->GetVisible(m_layer))
                return false;
    }

    return object->CheckMask(m_mask) || ic.GetDepth() == 0;
}

bool a2dCanvasObjectFilterLayerMask::Filter(a2dIterC& ic, a2dCanvasObject* object)
{
    if (!FilterLayerAndMask(ic, object))
        return false;
    if (m_exclusionMask != 0 && object->CheckMask(m_exclusionMask))
        return ic.GetDepth() == 0;
    return true;
}

bool a2dCanvasObjectFilterLayerMaskNoToolNoEdit::Filter(a2dIterC& ic, a2dCanvasObject* object)
{
    if (!FilterLayerAndMask(ic, object))
        return false;
    if (m_exclusionMask != 0 && object->CheckMask(m_exclusionMask) && ic.GetDepth() != 0)
        return false;
    if (object->GetEditingRender())
        return false;
    return object->FindProperty(a2dCanvasObject::PROPID_ToolObject, 0) == nullptr;
}

// ----------------------------------------------------------------------------
// blind filters
// ----------------------------------------------------------------------------

a2dCanvasObject* a2dCanvasObjectFilterOnlyNoMaskBlind::GetFound() const
{
    return static_cast<a2dCanvasObject*>(m_found.Get());
}

void a2dCanvasObjectFilterOnlyNoMaskBlind::SetDrawing(a2dIterC& ic, bool on)
{
    if (a2dDrawer2D* drawer = ic.GetDrawer2D())
        drawer->SetDisableDrawing(!on);
}

void a2dCanvasObjectFilterOnlyNoMaskBlind::TakeFound(a2dIterC& ic, a2dCanvasObject* object)
{
    m_found = object;
    SetDrawing(ic, true);
}

void a2dCanvasObjectFilterOnlyNoMaskBlind::LeaveFound(a2dIterC& ic, a2dCanvasObject* object, bool clear)
{
    if (!m_found || GetFound() != object)
        return;
    if (clear)
        m_found = nullptr;
    SetDrawing(ic, false);
}

bool a2dCanvasObjectFilterOnlyNoMaskBlind::Filter(a2dIterC& ic, a2dCanvasObject* object)
{
    if (object->CheckMask(m_mask))
        TakeFound(ic, object);
    else if (!m_found)
        SetDrawing(ic, false);
    return true;
}

void a2dCanvasObjectFilterOnlyNoMaskBlind::EndFilter(a2dIterC& ic, a2dCanvasObject* object)
{
    LeaveFound(ic, object, false);
}

bool a2dCanvasObjectFilterSelected::IsTarget(a2dCanvasObject* object) const
{
    return object->GetSelected() && !object->GetSelected2();
}

bool a2dCanvasObjectFilterSelected2::IsTarget(a2dCanvasObject* object) const
{
    return object->GetSelected2();
}

bool a2dCanvasObjectFilterHighLighted::IsTarget(a2dCanvasObject* object) const
{
    return object->GetHighLight();
}

bool a2dCanvasObjectFilterSelected::Filter(a2dIterC& ic, a2dCanvasObject* object)
{
    if (!m_found)
    {
        if (!IsTarget(object))
        {
            a2dDrawingPart* part = ic.GetDrawingPart();
            return part && part->GetShowObject() == object;
        }
        TakeFound(ic, object);
    }
    return object->CheckMask(m_mask);
}

void a2dCanvasObjectFilterSelected::EndFilter(a2dIterC& ic, a2dCanvasObject* object)
{
    LeaveFound(ic, object, true);
}

bool a2dCanvasObjectFilterPropertyNoMaskBlind::Filter(a2dIterC& ic, a2dCanvasObject* object)
{
    if (!m_found)
    {
        if (!object->FindProperty(m_id, 0))
        {
            SetDrawing(ic, false);
            return true;
        }
        TakeFound(ic, object);
    }
    return object->CheckMask(m_mask);
}

void a2dCanvasObjectFilterPropertyNoMaskBlind::EndFilter(a2dIterC& ic, a2dCanvasObject* object)
{
    LeaveFound(ic, object, true);
}

bool a2dCanvasObjectFilterToolObjects::Filter(a2dIterC& ic, a2dCanvasObject* object)
{
    if (!m_found)
    {
        if (!object->GetHasToolObjects())
        {
            SetDrawing(ic, false);
            return false;
        }
        if (object->FindProperty(m_id, 0))
            TakeFound(ic, object);
    }
    return object->CheckMask(m_mask);
}
