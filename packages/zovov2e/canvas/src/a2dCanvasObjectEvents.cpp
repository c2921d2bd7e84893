// Event dispatch down the tree of canvas objects, hit testing and the event table
// of a2dCanvasObject.
#include "canvas/a2dCanvasObject.h"

#include "a2dCanvasObjectShared.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectFilter.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"
#include "general/a2dComEvent.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

// The handlers: a2dCanvasObjectEventHandlers.cpp and a2dCanvasObjectEditing.cpp.
wxBEGIN_EVENT_TABLE(a2dCanvasObject, a2dObject)
    EVT_CUSTOM(a2dEVT_OBJECT_MOUSE, wxID_ANY, a2dCanvasObject::OnCanvasObjectMouseEventEntry)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dCanvasObject::OnHandleEventEntry)
    EVT_CUSTOM(a2dEVT_OBJECT_ENTER, wxID_ANY, a2dCanvasObject::OnEnterObjectEvent)
    EVT_CUSTOM(a2dEVT_OBJECT_LEAVE, wxID_ANY, a2dCanvasObject::OnLeaveObjectEvent)
    EVT_CUSTOM(a2dEVT_OBJECT_POPUP, wxID_ANY, a2dCanvasObject::OnPopupMenuEventEntry)
    EVT_CUSTOM(wxEVT_COM_EVENT, wxID_ANY, a2dCanvasObject::OnPropertyChangeEventEntry)
    EVT_CUSTOM(wxEVT_CHAR, wxID_ANY, a2dCanvasObject::OnCharEntry)
wxEND_EVENT_TABLE()

namespace
{
using a2dCanvasShared::LayerOrder;
using a2dCanvasShared::LayerSetupOf;
using a2dCanvasShared::SharesData;

// The layer test shared by event processing and hit searching.
bool PassesLayerTest(a2dIterC& ic, a2dCanvasObject* object)
{
    if (!object->GetIgnoreLayer())
    {
        if (a2dDrawingPart* part = ic.GetDrawingPart())
            if (!part->GetLayerEntry(object->GetLayer()).Renders())
                return false;
        if (a2dLayers* layers = LayerSetupOf(object))
            if (!layers->GetVisible(object->GetLayer()))
                return false;
    }
    if (ic.GetLayer() != wxLAYER_ALL && ic.GetLayer() != object->GetLayer())
        return object->HasChildren() && object->GetVisiblechilds() && !object->GetChildrenOnSameLayer();
    return true;
}

// The layers that the objects below object use, for a layer-by-layer hit test: an
// object only hits itself on its own layer, so a layer that nothing there uses gives
// no hit and its pass can be left out. Released and hidden objects give no hit at
// all. An object with children that ignores layers is entered and hits itself on any
// layer: then false (keep every pass).
bool MarkHitLayer(const a2dCanvasObject* object, std::vector<bool>& used, bool below);

bool GatherHitLayers(const a2dCanvasObject* object, std::vector<bool>& used)
{
    for (const auto& property : object->GetPropertyList())
        if (const a2dCanvasObjectPtrProperty* objectProperty =
                dynamic_cast<const a2dCanvasObjectPtrProperty*>(property.Get()))
            if (objectProperty->GetCanRender() && objectProperty->GetVisible())
                if (const a2dCanvasObject* held = objectProperty->GetCanvasObject())
                    if (!MarkHitLayer(held, used, true))
                        return false;
    if (const a2dCanvasObjectList* children = object->GetChildObjectList())
        for (const auto& child : *children)
            if (child && !MarkHitLayer(child.Get(), used, true))
                return false;
    return true;
}

// The object's own layer, and with below those of the objects below it.
bool MarkHitLayer(const a2dCanvasObject* object, std::vector<bool>& used, bool below)
{
    if (object->GetRelease() || !object->GetVisible())
        return true;
    if (object->GetIgnoreLayer() && object->HasChildren())
        return false;
    const wxUint16 layer = object->GetLayer();
    if (layer >= used.size())
        used.resize(layer + 1u, false);
    used[layer] = true;
    return !below || GatherHitLayers(object, used);
}

// Asked for every object an event passes: a plain mouse event is told by its type, as
// the language's cast compares type names across libraries.
wxMouseEvent* MouseOf(const a2dHitEvent& hitEvent)
{
    if (hitEvent.m_event && typeid(*hitEvent.m_event) == typeid(wxMouseEvent))
        return static_cast<wxMouseEvent*>(hitEvent.m_event);
    return dynamic_cast<wxMouseEvent*>(hitEvent.m_event);
}

void AddExtended(a2dIterC& ic, a2dHitEvent& hitEvent, a2dCanvasObject* object)
{
    if (!hitEvent.m_extendedWanted)
        return;
    a2dExtendedResultItem item;
    item.m_object = object;
    item.m_parent = ic.GetParent();
    item.m_hit = hitEvent.m_how;
    item.m_level = ic.GetDepth();
    hitEvent.m_extended.push_back(item);
}

// Half the width of stroke in world units.
double HalfWidth(a2dIterC& ic, const a2dStroke& stroke)
{
    double half = stroke.GetWidth() / 2.0;
    if (stroke.GetPixelStroke())
        half = ic.ConvertPixelsToWorld(half);
    return half;
}
} // namespace

// ----------------------------------------------------------------------------
// event dispatch
// ----------------------------------------------------------------------------

bool a2dCanvasObject::ProcessCanvasObjectEvent(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    a2dDrawingPart* part = ic.GetDrawingPart();
    a2dCanvasObject* end = part ? part->GetEndCorridorObject() : nullptr;
    if (end == this)
        ic.SetFoundCorridorEnd(true);

    if (end && !ic.GetFoundCorridorEnd())
    {
        if (!m_flags.m_isOnCorridorPath)
            return false;
        a2dIterCUScope level(ic, this);
        wxUint8 kinds = 0x7;
        ProcessCanvasEventChild(ic, kinds, hitEvent);
        return hitEvent.m_processed;
    }

    if ((m_hitflags & hit_non) || GetRelease() || !m_flags.m_visible)
        return false;
    if (!PassesLayerTest(ic, this))
        return false;

    const bool remembered = hitEvent.m_isHit;
    hitEvent.m_isHit = false;
    const double keepX = hitEvent.m_x;
    const double keepY = hitEvent.m_y;
    double x, y;
    ic.GetInverseTransform().TransformPoint(hitEvent.m_xabs, hitEvent.m_yabs, x, y);
    hitEvent.m_x = x;
    hitEvent.m_y = y;

    bool hit = false;
    bool sendObjectEvent = false;
    if (end == this || GetBbox().PointInBox(x, y, GetExtendWorld(ic) + ic.GetHitMarginWorld()))
    {
        a2dIterCUScope level(ic, this);
        ic.GetInverseTransform().TransformPoint(hitEvent.m_xabs, hitEvent.m_yabs, hitEvent.m_x, hitEvent.m_y);

        for (const auto& property : std::vector<a2dSmrtPtr<a2dNamedProperty>>(GetPropertyList().begin(),
                                                                               GetPropertyList().end()))
        {
            const a2dCanvasObjectPtrProperty* objectProperty =
                dynamic_cast<const a2dCanvasObjectPtrProperty*>(property.Get());
            if (objectProperty && objectProperty->GetVisible() && objectProperty->GetCanvasObject())
                objectProperty->GetCanvasObject()->ProcessCanvasObjectEvent(ic, hitEvent);
        }

        wxUint8 kinds = 0x7;
        hitEvent.m_isHit = false;
        if (m_flags.m_visiblechilds && HasChildren())
            ProcessCanvasEventChild(ic, kinds, hitEvent);
        if (hitEvent.m_processed)
            hit = hitEvent.m_isHit;
        else if (hitEvent.m_isHit)
        {
            // A hit on a child counts as a hit on its parent.
            hit = true;
            sendObjectEvent = true;
        }
        else if (ic.GetLayer() == m_layer || ic.GetLayer() == wxLAYER_ALL)
        {
            // The corridor end is hit wherever the press is, but its handlers still
            // need to know whether the press lies on the object itself.
            hit = IsHitSelf(ic, hitEvent) || end == this;
            sendObjectEvent = hit;
        }
    }
    hitEvent.m_x = keepX;
    hitEvent.m_y = keepY;

    wxMouseEvent* mouse = MouseOf(hitEvent);
    const bool motion = mouse && mouse->GetEventType() == wxEVT_MOTION;
    if (motion)
    {
        mouse->Skip();
        if (hit && !m_flags.m_mouseInObject)
        {
            m_flags.m_mouseInObject = true;
            a2dCanvasObjectMouseEvent enter(&ic, this, a2dEVT_OBJECT_ENTER, hitEvent.m_xabs, hitEvent.m_yabs, *mouse);
            ProcessEvent(enter);
            mouse->Skip();
            hitEvent.m_processed = false;
        }
        else if (!hit && m_flags.m_mouseInObject)
        {
            LeaveInObjects(ic, hitEvent);
            m_flags.m_mouseInObject = false;
            a2dCanvasObjectMouseEvent leave(&ic, this, a2dEVT_OBJECT_LEAVE, hitEvent.m_xabs, hitEvent.m_yabs, *mouse);
            ProcessEvent(leave);
            mouse->Skip();
            hitEvent.m_processed = false;
        }
    }

    if (sendObjectEvent)
    {
        if (!ic.GetFirstObjectHit())
            ic.SetFirstObjectHit(this);
        if (mouse)
        {
            a2dCanvasObjectMouseEvent event(&ic, this, hitEvent.m_how, hitEvent.m_xabs, hitEvent.m_yabs, *mouse);
            hitEvent.m_processed = ProcessEvent(event);
        }
        else if (hitEvent.m_event)
            hitEvent.m_processed = ProcessEvent(*hitEvent.m_event);
        if (m_flags.m_editingCopy && PROPID_FirstEventInObject)
            PROPID_FirstEventInObject->SetPropertyToObject(this, false);
        if (motion)
            mouse->Skip();
    }

    hitEvent.m_isHit = hit || remembered;
    ic.SetTransformStrokeWidth(0.0);
    return hitEvent.m_processed;
}

bool a2dCanvasObject::ProcessCanvasEventChild(a2dIterC& ic, wxUint8& childKinds, a2dHitEvent& hitEvent)
{
    if (!HasChildren())
        return false;
    a2dDrawingPart* part = ic.GetDrawingPart();
    a2dCanvasObject* end = part ? part->GetEndCorridorObject() : nullptr;
    if (end && !ic.GetFoundCorridorEnd())
    {
        wxASSERT_MSG(GetIsOnCorridorPath(), "corridor set, but object is not on corridor");
        const std::vector<a2dCanvasObjectPtr> children(m_childobjects->begin(), m_childobjects->end());
        for (auto it = children.rbegin(); it != children.rend(); ++it)
        {
            a2dCanvasObject* child = it->Get();
            if (!child)
                continue;
            if (child == end)
            {
                child->ProcessCanvasObjectEvent(ic, hitEvent);
                return hitEvent.m_processed;
            }
            if (child->GetIsOnCorridorPath())
                child->ProcessCanvasObjectEvent(ic, hitEvent);
        }
        return hitEvent.m_processed;
    }

    a2dLayers* layers = LayerSetupOf(this);
    if (ic.GetPerLayerMode() && m_flags.m_childrenOnSameLayer && layers)
    {
        wxASSERT_MSG(ic.GetLayer() != wxLAYER_ALL,
                     " a2dIterC::GetPerLayerMode() can only hit one layer at the time");
        const wxUint16 keepLayer = ic.GetLayer();
        const wxUint8 wanted = childKinds;
        const bool ascending = part && part->GetReverseOrder();
        wxUint8 met = 0;
        for (wxUint16 layer : LayerOrder(layers, !ascending))
        {
            if (part && !part->GetLayerEntry(layer).Renders())
                continue;
            if (!layers->GetVisible(layer))
                continue;
            ic.SetLayer(layer);
            wxUint8 kinds = wanted;
            ProcessChildEvents(ic, kinds, hitEvent);
            met |= kinds;
        }
        ic.SetLayer(keepLayer);
        childKinds = met;
        return hitEvent.m_processed;
    }
    ProcessChildEvents(ic, childKinds, hitEvent);
    return hitEvent.m_processed;
}

// ----------------------------------------------------------------------------
// hit searching
// ----------------------------------------------------------------------------

a2dCanvasObject* a2dCanvasObject::IsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    std::unique_ptr<a2dIterCUScope> relative;
    if (hitEvent.m_relativetochilds)
    {
        hitEvent.m_relativetochilds = false;
        a2dAffineMatrix inverse = m_lworld;
        inverse.Invert();
        relative = std::make_unique<a2dIterCUScope>(ic, inverse, ic.GetClipStatus());
    }

    if ((m_hitflags & hit_non) || GetRelease() || !m_flags.m_visible ||
        ((hitEvent.m_option & a2dHitEvent::option_skipselected) && m_flags.m_selected))
        return nullptr;

    if (!ic.FilterObject(this))
    {
        ic.EndFilterObject(this);
        return nullptr;
    }

    const bool collectAll = (hitEvent.m_option & a2dHitEvent::option_collectall) != 0;
    const bool childrenOnly = (hitEvent.m_option & a2dHitEvent::option_childrenonly) != 0;
    a2dCanvasObject* found = nullptr;
    auto finish = [&](a2dCanvasObject* result) {
        ic.EndFilterObject(this);
        return result;
    };

    if (!PassesLayerTest(ic, this))
        return finish(nullptr);
    if (childrenOnly && (!HasChildren() || !m_flags.m_visiblechilds))
        return finish(nullptr);

    double x, y;
    ic.GetInverseTransform().TransformPoint(hitEvent.m_xabs, hitEvent.m_yabs, x, y);
    hitEvent.m_x = x;
    hitEvent.m_y = y;
    if (!GetBbox().PointInBox(x, y, GetExtendWorld(ic) + ic.GetHitMarginWorld()))
        return finish(nullptr);

    a2dIterCUScope level(ic, this);
    ic.GetInverseTransform().TransformPoint(hitEvent.m_xabs, hitEvent.m_yabs, x, y);
    hitEvent.m_x = x;
    hitEvent.m_y = y;

    if (!childrenOnly)
        for (const auto& property : std::vector<a2dSmrtPtr<a2dNamedProperty>>(GetPropertyList().begin(),
                                                                               GetPropertyList().end()))
        {
            const a2dCanvasObjectPtrProperty* objectProperty =
                dynamic_cast<const a2dCanvasObjectPtrProperty*>(property.Get());
            if (!objectProperty || !objectProperty->GetCanRender() || !objectProperty->GetVisible())
                continue;
            a2dCanvasObject* object = objectProperty->GetCanvasObject();
            if (!object || !object->GetVisible())
                continue;
            if (object->IsHitWorld(ic, hitEvent))
            {
                AddExtended(ic, hitEvent, object);
                found = this;
                if (!collectAll)
                    return finish(this);
            }
        }

    const bool withChildren = HasChildren() && m_flags.m_visiblechilds;
    wxUint8 kinds = 0x2;
    if (withChildren)
        if (a2dCanvasObject* child = IsHitWorldChildren(ic, kinds, hitEvent))
        {
            found = child;
            if (!collectAll)
                return finish(child);
        }
    if (!withChildren)
        kinds = 0;

    if (!childrenOnly && (ic.GetLayer() == m_layer || ic.GetLayer() == wxLAYER_ALL || m_flags.m_ignoreLayer))
    {
        hitEvent.m_x = x;
        hitEvent.m_y = y;
        if (IsHitSelf(ic, hitEvent))
        {
            AddExtended(ic, hitEvent, this);
            found = this;
            if (!collectAll)
            {
                ic.SetFirstObjectHit(this);
                return finish(this);
            }
        }
    }

    if (withChildren && (kinds & 0x7))
    {
        wxUint8 prerender = 0x1;
        if (a2dCanvasObject* child = IsHitWorldChildren(ic, prerender, hitEvent))
        {
            found = child;
            if (!collectAll)
                return finish(child);
        }
    }
    return finish(collectAll ? found : nullptr);
}

a2dCanvasObject* a2dCanvasObject::IsHitWorldChildren(a2dIterC& ic, wxUint8& childKinds, a2dHitEvent& hitEvent)
{
    if (!HasChildren())
        return nullptr;
    const wxUint32 savedOptions = hitEvent.m_option;
    hitEvent.m_option &= ~(a2dHitEvent::option_layerbylayer | a2dHitEvent::option_childrenonly);
    const bool collectAll = (savedOptions & a2dHitEvent::option_collectall) != 0;
    const wxUint8 wanted = childKinds;

    // Per child, in list order, whether its box (with extend and margin) holds the point,
    // when known; see the layer-by-layer passes below.
    std::vector<const a2dCanvasObject*> gathered;
    std::vector<char> entered;
    bool outsideKnown = false;

    // One pass over the children, last to first.
    auto pass = [&](wxUint8& kinds) -> a2dCanvasObject* {
        a2dCanvasObject* result = nullptr;
        wxUint8 met = 0;
        const std::vector<a2dCanvasObjectPtr> children(m_childobjects->begin(), m_childobjects->end());
        const bool sameChildren = outsideKnown && children.size() == gathered.size();
        for (size_t index = children.size(); index-- > 0;)
        {
            a2dCanvasObject* child = children[index].Get();
            if (!child)
                continue;
            wxUint8 kind = child->GetIsProperty() ? 0x4 : child->GetPrerenderaschild() ? 0x1 : 0x2;
            met |= kind;
            if (!(kinds & kind))
                continue;
            if (ic.GetLayer() != wxLAYER_ALL && ic.GetLayer() != child->GetLayer() && !child->HasChildren() &&
                !child->GetIgnoreLayer())
                continue;
            // IsHitWorld ends at the box test for it, with nothing left behind.
            if (sameChildren && gathered[index] == child && !entered[index] && child->GetRoot() == m_root)
                continue;
            a2dCanvasObject* hit;
            if (child->GetChildOnlyTranslate())
            {
                a2dAffineMatrix inverse = m_lworld;
                inverse.Invert();
                a2dAffineMatrix translation;
                translation.Translate(GetPosX(), GetPosY());
                a2dIterCUScope undo(ic, inverse, ic.GetClipStatus());
                a2dIterCUScope translate(ic, translation, ic.GetClipStatus());
                hit = child->IsHitWorld(ic, hitEvent);
            }
            else
                hit = child->IsHitWorld(ic, hitEvent);
            if (!hit)
                continue;
            if (hit != child)
                hitEvent.m_how.m_how |= a2dHit::hit_child;
            result = child;
            if (!collectAll)
                break;
        }
        kinds = static_cast<wxUint8>((kinds & ~0x7) | met);
        return result;
    };

    a2dCanvasObject* result = nullptr;
    a2dLayers* layers = LayerSetupOf(this);
    if (ic.GetPerLayerMode() && ((savedOptions & a2dHitEvent::option_layerbylayer) || m_flags.m_childrenOnSameLayer) &&
        layers)
    {
        a2dDrawingPart* part = ic.GetDrawingPart();
        const bool ascending = part && part->GetReverseOrder();
        wxUint8 met = 0;
        // The layers in use below: a child whose box misses the point is never
        // entered, so what lies below it does not count.
        std::vector<bool> used;
        bool skipUnused = true;
        wxUint8 allKinds = 0; // what a pass over all children without a hit reports
        double x, y;
        ic.GetInverseTransform().TransformPoint(hitEvent.m_xabs, hitEvent.m_yabs, x, y);
        std::vector<bool> ownLayers; // the layers of the children themselves
        gathered.reserve(m_childobjects->size());
        entered.reserve(m_childobjects->size());
        for (const auto& child : *m_childobjects)
        {
            gathered.push_back(child.Get());
            entered.push_back(false);
            if (!child)
                continue;
            allKinds |= child->GetIsProperty() ? 0x4 : child->GetPrerenderaschild() ? 0x1 : 0x2;
            if (!skipUnused)
                continue;
            if (child->GetLayer() >= ownLayers.size())
                ownLayers.resize(child->GetLayer() + 1u, false);
            ownLayers[child->GetLayer()] = true;
            entered.back() = child->GetChildOnlyTranslate() ||
                             child->GetBbox().PointInBox(x, y, child->GetExtendWorld(ic) + ic.GetHitMarginWorld());
            skipUnused = MarkHitLayer(child.Get(), used, entered.back() != 0);
        }
        // A child whose box misses the point gives no hit: IsHitWorld ends at its box
        // test, after the layer look-ups and the filter. The passes leave such a child
        // out when all these change nothing: the filter is none or one of the kit's
        // layer-and-mask filters for all layers, the child belongs to this drawing, and
        // its layer is already in the layer setup and in the view's layer table (a
        // look-up of a missing layer adds it). Its box was made valid above.
        auto outsideMayBeLeftOut = [&]() {
            const a2dCanvasObjectFilter* filter = ic.GetObjectFilter();
            if (filter)
            {
                if (typeid(*filter) != typeid(a2dCanvasObjectFilterLayerMask) &&
                    typeid(*filter) != typeid(a2dCanvasObjectFilterLayerMaskNoToolNoEdit))
                    return false;
                if (static_cast<const a2dCanvasObjectFilterLayerMask*>(filter)->GetLayer() != wxLAYER_ALL)
                    return false;
            }
            if (!skipUnused || hitEvent.m_relativetochilds)
                return false;
            const a2dLayerIndex& index = layers->GetLayerIndex();
            for (wxUint16 layer = 0; layer < ownLayers.size(); ++layer)
                if (ownLayers[layer] &&
                    (!index.count(layer) || (part && !part->GetLayerTable().count(layer))))
                    return false;
            return true;
        };
        bool asked = false;
        for (wxUint16 layer : LayerOrder(layers, !ascending))
        {
            a2dLayerInfo* info = layers->GetLayerInfo(layer);
            if ((part && !part->GetLayerEntry(layer).Renders()) || !info || !info->GetVisible() ||
                !info->GetSelectable())
                continue;
            if (skipUnused && (layer >= used.size() || !used[layer]))
            {
                met |= allKinds;
                continue;
            }
            const wxUint16 keepLayer = ic.GetLayer();
            ic.SetLayer(layer);
            wxUint8 kinds = wanted;
            if (!asked)
            {
                outsideKnown = outsideMayBeLeftOut();
                asked = true;
            }
            a2dCanvasObject* hit = pass(kinds);
            met |= kinds;
            ic.SetLayer(keepLayer);
            if (hit)
            {
                result = hit;
                if (!collectAll)
                    break;
            }
        }
        childKinds = static_cast<wxUint8>((childKinds & ~0x7) | (met & 0x7));
    }
    else
        result = pass(childKinds);

    hitEvent.m_option = savedOptions;
    return result;
}

double a2dCanvasObject::StrokeHalfWidth(a2dIterC& ic) const
{
    const a2dStroke& stroke = GetStroke();
    if (stroke.GetRefData())
        return SharesData(stroke, a2dStockTransparentStroke) ? 0.0 : HalfWidth(ic, stroke);
    a2dLayers* layers = LayerSetupOf(this);
    return layers ? HalfWidth(ic, layers->AddIfMissing(m_layer)->GetStroke()) : 0.0;
}

bool a2dCanvasObject::IsHitSelf(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    hitEvent.m_how = a2dHit();
    a2dLayers* layers = LayerSetupOf(this);
    const a2dStroke& stroke = GetStroke();
    ic.SetTransformStrokeWidth(StrokeHalfWidth(ic));

    bool hit = false;
    if (DoIsHitWorld(ic, hitEvent))
    {
        const bool strokeHit = (hitEvent.m_how.m_how & a2dHit::hit_stroke) != 0;
        const bool fillHit = (hitEvent.m_how.m_how & a2dHit::hit_fill) != 0;
        bool decided = false;
        if ((m_hitflags & (hit_all | hit_visible)) || ((m_hitflags & hit_stroke) && strokeHit))
        {
            hit = true;
            decided = true;
        }
        else if (m_hitflags & hit_fill)
        {
            if (fillHit)
            {
                hit = true;
                decided = true;
            }
        }
        else if ((m_hitflags & hit_fill_non_transparent) && fillHit)
        {
            hit = !SharesData(GetFill(), a2dStockTransparentFill) ||
                  (layers && !SharesData(layers->AddIfMissing(m_layer)->GetFill(), a2dStockTransparentFill));
            decided = true;
        }
        if (!decided && (m_hitflags & hit_stroke_non_transparent) && strokeHit)
            hit = !SharesData(stroke, a2dStockTransparentStroke) ||
                  (layers && !SharesData(layers->AddIfMissing(m_layer)->GetStroke(), a2dStockTransparentStroke));
    }
    ic.SetTransformStrokeWidth(0.0);
    return hit;
}

bool a2dCanvasObject::DoIsHitWorld(a2dIterC&, a2dHitEvent&)
{
    return false;
}
