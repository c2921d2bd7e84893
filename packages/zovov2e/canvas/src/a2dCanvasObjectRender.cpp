// Boxes with their stroke extents, redraw areas, rendering through the drawer, box
// access in view coordinates and snapping of a2dCanvasObject.
#include "canvas/a2dCanvasObject.h"

#include "a2dCanvasObjectShared.h"
#include "a2dSnapPins.h"

#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dBoudingBoxProperty.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dClipPathProperty.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dShadowStyleProperty.h"
#include "canvas/a2dStrokeExtend.h"
#include "canvas/a2dStyleProperties.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using a2dCanvasShared::LayerOrder;
using a2dCanvasShared::LayerSetupOf;
using a2dCanvasShared::SharesData;

// The property as T when it is one. The toolkit's class test: the language's cast
// costs a full search of the class tree for every property that is not a T, and the
// boxes are rebuilt for every moved object at every motion of a drag. The classes
// asked for here name their C++ base in their class information and have no
// subclasses, so both tests agree.
template <class T>
const T* PropertyAs(const a2dNamedProperty* property)
{
    return property && property->IsKindOf(wxCLASSINFO(T)) ? static_cast<const T*>(property) : nullptr;
}

// An object held by a property that is drawn and hit with its owner.
a2dCanvasObject* RenderedPropertyObject(const a2dNamedProperty* property)
{
    if (!property->IsRenderable() || !property->IsVisible())
        return nullptr;
    a2dObject* object = property->GetRefObjectOrNull();
    return object && object->IsKindOf(wxCLASSINFO(a2dCanvasObject)) ? static_cast<a2dCanvasObject*>(object) : nullptr;
}

a2dHabitat* HabitatOf(const a2dCanvasObject* object)
{
    return object->GetHabitat();
}

// The fill and stroke that no property of object set: its layer's, or without a
// layer setup the habitat's, which also resets the drawer's style value.
void SetDefaultStyles(a2dCanvasObject* object, a2dDrawer2D* drawer, bool fillSet, bool strokeSet)
{
    if (fillSet && strokeSet)
        return;
    if (a2dLayers* layers = LayerSetupOf(object))
    {
        a2dLayerInfo* layer = layers->AddIfMissing(object->GetLayer());
        if (!fillSet)
            drawer->SetDrawerFill(layer->GetFill());
        if (!strokeSet)
            drawer->SetDrawerStroke(layer->GetStroke());
        return;
    }
    a2dHabitat* habitat = HabitatOf(object);
    if (!fillSet)
        drawer->SetDrawerFill(habitat ? habitat->GetFourthFill() : a2dFill());
    if (!strokeSet)
        drawer->SetDrawerStroke(habitat ? habitat->GetFourthStroke() : a2dStroke());
    drawer->SetStyleValue(0);
}

// Whether a ViewSpecific property of object names a drawing part other than the
// context's.
bool ShownInOtherPart(const a2dCanvasObject* object, const a2dIterC& ic)
{
    for (const auto& property : object->GetPropertyList())
        if (property && property->GetId() == a2dCanvasObject::PROPID_ViewSpecific &&
            property->GetRefObjectOrNull() && property->GetRefObjectOrNull() != ic.GetDrawingPart())
            return true;
    return false;
}
} // namespace

// ----------------------------------------------------------------------------
// Update steps
// ----------------------------------------------------------------------------

void a2dCanvasObject::UpdateOwnExtend()
{
    a2dLayers* layers = LayerSetupOf(this);
    a2dStrokeExtend extend;
    extend.Expand(m_worldExtend);
    extend.Expand(m_pixelExtend);
    bool hasStroke = false;
    for (const auto& property : GetPropertyList())
    {
        if (!property)
            continue;
        const a2dPropertyId* id = property->GetId();
        if (id && id == PROPID_Stroke)
        {
            const a2dStrokeProperty* strokeProperty = PropertyAs<a2dStrokeProperty>(property.Get());
            if (!strokeProperty)
                continue;
            hasStroke = true;
            const a2dStroke& stroke = strokeProperty->GetValue();
            if (!stroke.GetRefData())
            {
                if (layers)
                    extend.Expand(layers->AddIfMissing(m_layer)->GetStroke());
            }
            else if (!SharesData(stroke, a2dStockTransparentStroke))
                extend.Expand(stroke);
        }
        else if (m_flags.m_toolOwned && id && (id == PROPID_ToolObject || id == PROPID_ToolDecoration))
            m_flags.m_hasToolObjects = true;
    }
    if (!hasStroke && layers)
        extend.Expand(layers->AddIfMissing(m_layer)->GetStroke());
    m_worldExtend = extend.GetWorldExtend();
    m_pixelExtend = extend.GetPixelExtend();
}

bool a2dCanvasObject::UpdatePropertyObjects(int mode)
{
    bool changed = false;
    for (const auto& property : GetPropertyList())
    {
        if (!property)
            continue;
        if (a2dCanvasObject* object = RenderedPropertyObject(property.Get()))
        {
            if (object->GetVisible())
                changed |= object->Update(mode);
        }
        else if ((mode & updatemask_include_boundingbox) && property->GetId() == PROPID_BoundingBox)
            changed = true;
    }
    return changed;
}

void a2dCanvasObject::CollectPropertyBoxes(int mode, a2dBoundingBox& propbox, a2dBoundingBox& clipbox)
{
    for (const auto& property : GetPropertyList())
    {
        if (!property)
            continue;
        if (const a2dClipPathProperty* clip = PropertyAs<a2dClipPathProperty>(property.Get()))
        {
            a2dPolygonL* polygon = clip->GetClipObject();
            if (!polygon)
                continue;
            a2dBoundingBox box = polygon->GetBbox();
            if (!m_lworld.IsIdentity())
                box.MapBbox(m_lworld);
            clipbox.Expand(box);
            // A clip path that is shown counts as drawn.
            if (clip->GetVisible() && polygon->GetVisible())
                propbox.Expand(box);
        }
        else if (a2dCanvasObject* object = RenderedPropertyObject(property.Get()))
        {
            if (object->GetVisible())
                propbox.Expand(object->GetMappedBbox(m_lworld));
        }
        else if ((mode & updatemask_include_boundingbox) && property->GetId() == PROPID_BoundingBox)
        {
            if (const a2dBoudingBoxProperty* boxProperty = PropertyAs<a2dBoudingBoxProperty>(property.Get()))
                propbox.Expand(boxProperty->GetValue());
        }
    }
}

void a2dCanvasObject::AddShadowBox(a2dBoundingBox& propbox) const
{
    const a2dShadowStyleProperty* shadow = nullptr;
    for (const auto& property : GetPropertyList())
        if (const a2dShadowStyleProperty* found = PropertyAs<a2dShadowStyleProperty>(property.Get()))
            shadow = found;
    if (!shadow || !m_bbox.GetValid())
        return;
    a2dBoundingBox moved = m_bbox;
    moved.Translate(shadow->GetOffsetX(), shadow->GetOffsetY());
    propbox.Expand(moved);
}

void a2dCanvasObject::FinishUpdate(int mode, const a2dBoundingBox& oldbox, const a2dBoundingBox& propbox,
                                   const a2dBoundingBox& clipbox)
{
    if (propbox.GetValid())
        m_bbox.Expand(propbox);
    if (clipbox.GetValid() && !m_flags.m_editingCopy)
        m_bbox = a2dBoundingBox::Intersection(m_bbox, clipbox);

    if ((mode & updatemask_save) && oldbox.GetValid() &&
        oldbox.GetWidth() != 0.0 && oldbox.GetHeight() != 0.0 && m_bbox.GetValid() &&
        m_bbox.Intersect(oldbox) != a2dBoundingBox::_IN)
    {
        // The old area must be redrawn too.
        AddProperty(new a2dBoudingBoxProperty(PROPID_BoundingBox, oldbox));
        SetPending(true);
    }
}

// ----------------------------------------------------------------------------
// box access
// ----------------------------------------------------------------------------

double a2dCanvasObject::GetExtendWorld(a2dIterC& ic) const
{
    double extend = m_worldExtend;
    if (m_pixelExtend)
        extend += ic.ConvertPixelsToWorld(m_pixelExtend);
    return extend;
}

a2dBoundingBox a2dCanvasObject::GetMappedBbox(a2dIterC& ic, bool withExtend)
{
    a2dBoundingBox box = GetBbox();
    if (!ic.GetTransform().IsIdentity())
        box.MapBbox(ic.GetTransform());
    if (withExtend && (m_worldExtend != 0.0f || m_pixelExtend != 0))
        box.Enlarge(GetExtendWorld(ic));
    return box;
}

wxRect a2dCanvasObject::GetAbsoluteArea(a2dIterC& ic, int inflate)
{
    a2dBoundingBox box = GetBbox();
    if (!ic.GetTransform().IsIdentity())
        box.MapBbox(ic.GetTransform());
    if (m_worldExtend != 0.0f)
        box.Enlarge(m_worldExtend);
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    wxCHECK_MSG(drawer, wxRect(), "no drawer");
    const int x1 = drawer->WorldToDeviceX(box.GetMinX());
    const int x2 = drawer->WorldToDeviceX(box.GetMaxX());
    const int y1 = drawer->WorldToDeviceY(box.GetMinY());
    const int y2 = drawer->WorldToDeviceY(box.GetMaxY());
    wxRect area(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    area.Inflate(m_pixelExtend + inflate);
    return area;
}

wxUint8 a2dCanvasObject::GetClipStatus(a2dIterC& ic, wxUint8 parentStatus)
{
    if (parentStatus != a2dBoundingBox::_HIT)
        return parentStatus;
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return parentStatus;
    return static_cast<wxUint8>(drawer->GetVisibleBbox().Intersect(GetMappedBbox(ic, true)));
}

a2dBoundingBox a2dCanvasObject::GetAlignmentBbox()
{
    a2dBoundingBox box;
    a2dVertexList* points = GetSnapVertexes();
    wxCHECK_MSG(points && points->size() >= 4, box, "at least four snap vertexes needed");
    for (size_t i = 0; i < 4; ++i)
        box.Expand((*points)[i]->m_x, (*points)[i]->m_y);
    delete points;
    return box;
}

a2dVertexList* a2dCanvasObject::GetSnapVertexes()
{
    a2dBoundingBox box;
    if (HasChildren() && m_flags.m_hasPins)
    {
        a2dBoundingBox children;
        if (m_flags.m_visiblechilds)
        {
            a2dAffineMatrix translation;
            translation.Translate(GetPosX(), GetPosY());
            for (const a2dCanvasObjectPtr& child : *m_childobjects)
            {
                if (!child || !child->GetVisible() || dynamic_cast<a2dPin*>(child.Get()))
                    continue;
                a2dBoundingBox childbox = child->GetBbox();
                if (child->GetChildOnlyTranslate())
                    childbox.MapBbox(translation);
                children.Expand(childbox);
            }
            if (children.GetValid())
                children.MapBbox(m_lworld);
        }
        if (!m_bbox.GetValid())
        {
            a2dBoundingBox own = DoGetUnTransformedBbox(0);
            if (own.GetValid())
            {
                own.MapBbox(m_lworld);
                m_bbox = own;
            }
        }
        box = children;
        box.Expand(m_bbox);
        if (!box.GetValid())
            box = a2dBoundingBox(GetPosX(), GetPosY());
    }
    else
        box = GetBbox();

    const double cx = box.GetCentreX();
    const double cy = box.GetCentreY();
    a2dVertexList* points = new a2dVertexList();
    for (const auto& p : { std::make_pair(box.GetMinX(), box.GetMinY()), std::make_pair(box.GetMinX(), box.GetMaxY()),
                           std::make_pair(box.GetMaxX(), box.GetMaxY()), std::make_pair(box.GetMaxX(), box.GetMinY()),
                           std::make_pair(box.GetMinX(), cy), std::make_pair(cx, box.GetMaxY()),
                           std::make_pair(box.GetMaxX(), cy), std::make_pair(cx, box.GetMinY()),
                           std::make_pair(box.GetMinX(), cy) })
        points->push_back(new a2dLineSegment(p.first, p.second));
    return points;
}

bool a2dCanvasObject::RestrictPointToPoint(const wxPoint2DDouble& pointToSnapTo,
                                           const wxPoint2DDouble& candidate,
                                           wxPoint2DDouble& bestPointSofar, double thresHoldWorld)
{
    const double dx = std::fabs(candidate.m_x - pointToSnapTo.m_x);
    const double dy = std::fabs(candidate.m_y - pointToSnapTo.m_y);
    if (dx < thresHoldWorld && dy < thresHoldWorld &&
        dx < std::fabs(bestPointSofar.m_x - pointToSnapTo.m_x) &&
        dy < std::fabs(bestPointSofar.m_y - pointToSnapTo.m_y))
    {
        bestPointSofar = candidate;
        return true;
    }
    return false;
}

bool a2dCanvasObject::RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo,
                                       wxPoint2DDouble& bestPointSofar, wxUint32 snapToWhat,
                                       double thresHoldWorld)
{
    if (!m_flags.m_snap_to)
        return false;
    bool snapped = false;
    auto offer = [&](double x, double y) {
        snapped |= RestrictPointToPoint(pointToSnapTo, wxPoint2DDouble(x, y), bestPointSofar, thresHoldWorld);
    };

    if ((snapToWhat & (0x400 | 0x800)) && m_flags.m_doConnect && HasChildren() && m_flags.m_hasPins)
        a2dOfferSnapPins(*m_childobjects, m_lworld, snapToWhat, offer);

    if (snapToWhat & (0x1 | 0x2))
        offer(GetPosX(), GetPosY());

    if (snapToWhat & 0x2000)
        snapped |= RestrictToSnapVpaths(ic, pointToSnapTo, bestPointSofar, thresHoldWorld);

    if (snapToWhat & 0x2000000)
    {
        a2dBoundingBox box = GetUnTransformedBbox(1);
        if (box.GetWidth() == 0.0 || box.GetHeight() == 0.0)
            box = GetUnTransformedBbox(3);
        const double mx = box.GetCentreX();
        const double my = box.GetCentreY();
        for (const auto& p : { std::make_pair(box.GetMinX(), box.GetMinY()), std::make_pair(box.GetMinX(), box.GetMaxY()),
                               std::make_pair(box.GetMaxX(), box.GetMaxY()), std::make_pair(box.GetMaxX(), box.GetMinY()),
                               std::make_pair(box.GetMinX(), my), std::make_pair(mx, box.GetMaxY()),
                               std::make_pair(box.GetMaxX(), my), std::make_pair(mx, box.GetMinY()) })
        {
            double x = p.first, y = p.second;
            m_lworld.TransformPoint(x, y);
            offer(x, y);
        }
    }
    return snapped;
}

// ----------------------------------------------------------------------------
// redraw areas
// ----------------------------------------------------------------------------

void a2dCanvasObject::AddPending(a2dIterC& ic)
{
    bool childPending = false;
    {
        a2dIterCUScope level(ic, this);
        if (HasChildren() && m_flags.m_visiblechilds)
        {
            const std::vector<a2dCanvasObjectPtr> children(m_childobjects->begin(), m_childobjects->end());
            for (const a2dCanvasObjectPtr& child : children)
            {
                if (!child)
                    continue;
                childPending |= child->GetPending() || child->GetSelectPending() || child->GetRelease();
                child->AddPending(ic);
            }
        }
        DoAddPending(ic);
    }

    a2dDrawingPart* part = ic.GetDrawingPart();
    if (part)
        ++part->GetLayerEntry(m_layer).count;
    if (a2dLayers* layers = LayerSetupOf(this))
        layers->AddIfMissing(m_layer)->IncrementObjectCount();

    bool pending = m_flags.m_pending;
    if (m_flags.m_pendingFromChildren)
    {
        pending |= childPending;
        m_flags.m_pending = pending;
    }
    if (!pending && !m_flags.m_selectPending && !GetRelease())
        return;
    if (!part)
        return;
    if (GetRelease() && (ic.GetMode() & a2dIterC::mode_countRemoved))
    {
        int& count = part->GetLayerEntry(m_layer).count;
        if (count > 0)
            --count;
    }

    bool boxProperties = false;
    for (const auto& property : GetPropertyList())
    {
        if (!property || property->GetId() != PROPID_BoundingBox)
            continue;
        if (const a2dBoudingBoxProperty* boxProperty = PropertyAs<a2dBoudingBoxProperty>(property.Get()))
        {
            part->AddPendingUpdateArea(this, boxProperty->GetValue());
            boxProperties = true;
        }
    }
    if (!boxProperties)
        part->AddPendingUpdateArea(this, GetAbsoluteArea(ic, 2));
}

// ----------------------------------------------------------------------------
// rendering
// ----------------------------------------------------------------------------

namespace
{
// Every way out of an object's rendering ends its filter, once.
class EndFilterOnExit
{
public:
    EndFilterOnExit(a2dIterC& ic, a2dCanvasObject* object) : m_ic(ic), m_object(object) {}
    ~EndFilterOnExit() { m_ic.EndFilterObject(m_object); }
    EndFilterOnExit(const EndFilterOnExit&) = delete;
    EndFilterOnExit& operator=(const EndFilterOnExit&) = delete;

private:
    a2dIterC& m_ic;
    a2dCanvasObject* m_object;
};

// The clip regions an object pushed; every one still pushed is popped on the way out.
class PushedClips
{
public:
    explicit PushedClips(a2dDrawer2D* drawer) : m_drawer(drawer) {}
    ~PushedClips()
    {
        for (size_t i = 0; i < m_pushed.size(); ++i)
            m_drawer->PopClippingRegion();
    }
    PushedClips(const PushedClips&) = delete;
    PushedClips& operator=(const PushedClips&) = delete;

    bool Empty() const { return m_pushed.empty(); }
    void Pushed(const a2dNamedProperty* clip) { m_pushed.push_back(clip); }
    // Pops the region clip pushed, if it is still pushed.
    void Pop(const a2dNamedProperty* clip)
    {
        auto found = std::find(m_pushed.begin(), m_pushed.end(), clip);
        if (found == m_pushed.end())
            return;
        m_pushed.erase(found);
        m_drawer->PopClippingRegion();
    }

private:
    a2dDrawer2D* m_drawer;
    std::vector<const a2dNamedProperty*> m_pushed;
};
} // namespace

void a2dCanvasObject::Render(a2dIterC& ic, wxUint8 clipparent)
{
    if (GetRelease())
        return;
    const bool passes = ic.FilterObject(this);
    EndFilterOnExit endFilter(ic, this);
    if (!passes)
        return;
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;

    if (!m_flags.m_emptyPlainObject)
    {
        a2dBoundingBox box = GetBbox();
        if (box.GetWidth() != 0.0 && box.GetHeight() != 0.0)
        {
            if (!ic.GetTransform().IsIdentity())
                box.MapBbox(ic.GetTransform());
            box.Enlarge(GetExtendWorld(ic));
            const double threshold = drawer->GetPrimitiveThreshold() / std::fabs(drawer->GetScaleX());
            if (threshold > std::max(box.GetWidth(), box.GetHeight()))
            {
                if (drawer->GetThresholdDrawRectangle() && !ShownInOtherPart(this, ic))
                {
                    const a2dFill& fill = GetFill();
                    const a2dStroke& stroke = GetStroke();
                    if (fill.GetRefData() && !SharesData(fill, a2dStockInheritFill))
                        drawer->SetDrawerFill(fill);
                    if (stroke.GetRefData() && !SharesData(stroke, a2dStockInheritStroke))
                        drawer->SetDrawerStroke(stroke);
                    SetDefaultStyles(this, drawer, fill.GetRefData() != nullptr, stroke.GetRefData() != nullptr);
                    drawer->DrawRoundedRectangle(m_bbox.GetMinX(), m_bbox.GetMinY(), m_bbox.GetWidth(),
                                                 m_bbox.GetHeight(), 0.0);
                }
                if (m_flags.m_highLight)
                    DrawHighLighted(ic);
                return;
            }
        }
    }

    {
        a2dIterCUScope level(ic, this);
        bool fillSet = false;
        bool strokeSet = false;
        PushedClips pushedClips(drawer);
        a2dDrawingPart* part = ic.GetDrawingPart();
        for (const auto& property : GetPropertyList())
        {
            if (!property)
                continue;
            const a2dPropertyId* id = property->GetId();
            if (id == PROPID_Fill)
            {
                // Not filled: the fill is set after the walk.
                if (!m_flags.m_filled)
                    continue;
                if (const a2dFillProperty* fillProperty = dynamic_cast<const a2dFillProperty*>(property.Get()))
                {
                    const a2dFill& fill = fillProperty->GetValue();
                    if (fill.GetRefData())
                    {
                        if (!SharesData(fill, a2dStockInheritFill))
                            drawer->SetDrawerFill(fill);
                        fillSet = true;
                    }
                }
            }
            else if (id == PROPID_Stroke)
            {
                if (const a2dStrokeProperty* strokeProperty = dynamic_cast<const a2dStrokeProperty*>(property.Get()))
                {
                    const a2dStroke& stroke = strokeProperty->GetValue();
                    if (stroke.GetRefData())
                    {
                        if (!SharesData(stroke, a2dStockInheritStroke))
                            drawer->SetDrawerStroke(stroke);
                        strokeSet = true;
                    }
                }
            }
            else if (a2dClipPathProperty* clip = dynamic_cast<a2dClipPathProperty*>(property.Get()))
            {
                if (!m_flags.m_editingCopy && clip->GetClipObject() && part)
                {
                    clip->PushClip(part, pushedClips.Empty() ? a2dCLIP_AND : a2dCLIP_DIFF);
                    pushedClips.Pushed(clip);
                }
            }
            else if (const a2dShadowStyleProperty* shadow =
                         dynamic_cast<const a2dShadowStyleProperty*>(property.Get()))
            {
                if (m_flags.m_showshadow)
                {
                    // The shadow is the object drawn once more, offset, in the shadow's
                    // styles; the object keeps the styles it had.
                    const a2dFill ownFill = drawer->GetDrawerFill();
                    const a2dStroke ownStroke = drawer->GetDrawerStroke();
                    const a2dAffineMatrix drawerTransform = drawer->GetTransform();
                    SetShadowStyle(ic, shadow);
                    a2dAffineMatrix moved = ic.GetTransform();
                    moved.Translate(shadow->GetOffsetX(), shadow->GetOffsetY());
                    drawer->SetTransform(moved);
                    DoRender(ic, clipparent);
                    drawer->SetTransform(drawerTransform);
                    drawer->SetDrawerFill(ownFill);
                    drawer->SetDrawerStroke(ownStroke);
                }
            }
            else if (id == PROPID_ViewSpecific && property->GetRefObjectOrNull() &&
                     property->GetRefObjectOrNull() != part)
            {
                // Shown in another drawing part only.
                return;
            }
        }
        // Not filled means transparent, with or without a Fill property.
        if (!m_flags.m_filled)
        {
            if (a2dStockTransparentFill)
                drawer->SetDrawerFill(*a2dStockTransparentFill);
            fillSet = true;
        }
        SetDefaultStyles(this, drawer, fillSet, strokeSet);
        const a2dFill keptFill = drawer->GetDrawerFill();
        const a2dStroke keptStroke = drawer->GetDrawerStroke();

        const bool withChildren = HasChildren() && m_flags.m_visiblechilds;
        wxUint8 kinds = childKind_prerender;
        if (withChildren)
            RenderChildObjects(ic, kinds, clipparent);
        else
            kinds = 0;

        if (ic.GetLayer() == m_layer || ic.GetLayer() == wxLAYER_ALL || m_flags.m_ignoreLayer)
        {
            DoRender(ic, clipparent);
            drawer->SetDrawerFill(keptFill);
            drawer->SetDrawerStroke(keptStroke);
        }

        if (withChildren)
        {
            const wxUint8 met = kinds;
            if (met & childKind_ordinary)
            {
                wxUint8 ordinary = childKind_ordinary;
                RenderChildObjects(ic, ordinary, clipparent);
            }
            if (met & childKind_property)
            {
                wxUint8 properties = childKind_property;
                RenderChildObjects(ic, properties, clipparent);
            }
        }

        // Drawing may change the list: walk a copy, and pop as many clips as were pushed.
        const std::vector<a2dSmrtPtr<a2dNamedProperty>> properties(GetPropertyList().begin(),
                                                                    GetPropertyList().end());
        for (const auto& property : properties)
        {
            if (!property)
                continue;
            if (dynamic_cast<const a2dClipPathProperty*>(property.Get()))
                pushedClips.Pop(property.Get());
            else if (a2dCanvasObject* object = RenderedPropertyObject(property.Get()))
                object->Render(ic, clipparent);
        }
    }

    if (m_flags.m_highLight)
        DrawHighLighted(ic);
}

void a2dCanvasObject::SetShadowStyle(a2dIterC& ic, const a2dShadowStyleProperty* shadow)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    a2dLayerInfo* layer = nullptr;
    if (a2dLayers* layers = LayerSetupOf(this))
        layer = layers->AddIfMissing(m_layer);

    if (m_flags.m_filled)
    {
        if (!shadow)
        {
            if (layer)
            {
                drawer->SetDrawerFill(layer->GetFill());
                drawer->SetDrawerStroke(layer->GetStroke());
            }
        }
        else
        {
            const a2dFill& fill = shadow->GetFill();
            if (!fill.GetRefData())
                drawer->SetDrawerFill(layer ? layer->GetFill() : a2dStockNullFill ? *a2dStockNullFill : a2dFill());
            else if (!SharesData(fill, a2dStockInheritFill))
                drawer->SetDrawerFill(fill);
        }
    }
    else
    {
        if (a2dStockTransparentFill)
            drawer->SetDrawerFill(*a2dStockTransparentFill);
        if (!shadow && layer)
            drawer->SetDrawerStroke(layer->GetStroke());
    }

    if (shadow)
    {
        const a2dStroke& stroke = shadow->GetStroke();
        if (!stroke.GetRefData())
            drawer->SetDrawerStroke(layer ? layer->GetStroke()
                                          : a2dStockNullStroke ? *a2dStockNullStroke : a2dStroke());
        else if (!SharesData(stroke, a2dStockInheritStroke))
            drawer->SetDrawerStroke(stroke);
    }
}

void a2dCanvasObject::DoRender(a2dIterC& ic, wxUint8)
{
    if (HasChildren())
        return;
    a2dCanvasShared::RenderOriginCross(ic);
}

void a2dCanvasShared::RenderOriginCross(a2dIterC& ic, bool black)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    double x = 0.0, y = 0.0;
    ic.GetTransform().TransformPoint(x, y);
    drawer->GetUserToDeviceTransform().TransformPoint(x, y);
    const double px = std::floor(x + 0.5);
    const double py = std::floor(y + 0.5);
    drawer->BeginPixelMode();
    if (black && a2dStockBlackStroke)
        drawer->SetDrawerStroke(*a2dStockBlackStroke);
    drawer->DrawLine(px - 3, py, px + 4, py);
    drawer->DrawLine(px, py + 3, px, py - 4);
    drawer->EndPixelMode();
}

void a2dCanvasObject::DrawHighLighted(a2dIterC& ic)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    a2dHabitat* habitat = HabitatOf(this);
    if (!drawer || !habitat)
        return;
    drawer->SetDrawerStroke(habitat->GetHighLightStroke());
    drawer->SetDrawerFill(habitat->GetHighLightFill());
    const a2dBoundingBox& box = GetBbox();
    drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0);
}

void a2dCanvasObject::RenderChildObjects(a2dIterC& ic, wxUint8& childKinds, wxUint8 clipparent)
{
    if (!HasChildren())
        return;
    a2dLayers* layers = LayerSetupOf(this);
    if (ic.GetPerLayerMode() && m_flags.m_childrenOnSameLayer && layers)
    {
        wxASSERT_MSG(ic.GetLayer() != wxLAYER_ALL,
                     " a2dIterC::GetPerLayerMode() can only render one layer at the time");
        a2dDrawingPart* part = ic.GetDrawingPart();
        const bool reverse = part && part->GetReverseOrder();
        // Every layer's pass draws the kinds asked for; the kinds met add up.
        const wxUint8 wanted = childKinds;
        wxUint8 met = 0;
        for (wxUint16 layer : LayerOrder(layers, reverse))
        {
            if (part && !part->GetLayerEntry(layer).Renders())
                continue;
            if (!layers->GetVisible(layer))
                continue;
            // Each pass draws the children of its own layer; left on the context's
            // layer, the same children would be drawn once for every layer.
            const wxUint16 contextLayer = ic.GetLayer();
            ic.SetLayer(layer);
            wxUint8 kinds = wanted;
            RenderChildObjectsLayer(ic, kinds, clipparent);
            met |= kinds & childKind_all;
            ic.SetLayer(contextLayer);
        }
        childKinds = static_cast<wxUint8>((wanted & ~childKind_all) | met);
        return;
    }
    RenderChildObjectsLayer(ic, childKinds, clipparent);
}

void a2dCanvasObject::RenderChildObjectsLayer(a2dIterC& ic, wxUint8& childKinds, wxUint8 clipparent)
{
    if (m_childobjects == wxNullCanvasObjectList)
        return;
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    const a2dFill keptFill = drawer->GetDrawerFill();
    const a2dStroke keptStroke = drawer->GetDrawerStroke();
    const wxUint8 wanted = childKinds;
    wxUint8 met = 0;

    const std::vector<a2dCanvasObjectPtr> children(m_childobjects->begin(), m_childobjects->end());
    for (const a2dCanvasObjectPtr& childPtr : children)
    {
        a2dCanvasObject* child = childPtr.Get();
        if (!child)
            continue;
        wxUint8 kind;
        if (child->GetIsProperty())
            kind = childKind_property;
        else if (child->GetPrerenderaschild())
            kind = childKind_prerender;
        else
            kind = childKind_ordinary;
        met |= kind;
        if (!(wanted & kind))
            continue;
        if (ic.GetLayer() != wxLAYER_ALL && ic.GetLayer() != child->GetLayer() && !child->HasChildren() &&
            !child->GetIgnoreLayer())
            continue;

        wxUint8 status = clipparent;
        if (clipparent == a2dBoundingBox::_IN)
            status = a2dBoundingBox::_IN;
        else if (clipparent == a2dBoundingBox::_HIT)
            status = static_cast<wxUint8>(drawer->GetVisibleBbox().Intersect(child->GetMappedBbox(ic, true)));
        if (status == a2dBoundingBox::_OUT)
            continue;

        if (SharesData(child->GetFill(), a2dStockInheritFill))
            drawer->SetDrawerFill(keptFill);

        if (child->GetChildOnlyTranslate())
        {
            a2dAffineMatrix inverse = m_lworld;
            inverse.Invert();
            a2dAffineMatrix translation;
            translation.Translate(GetPosX(), GetPosY());
            a2dIterCUScope undo(ic, inverse, status);
            a2dIterCUScope translate(ic, translation, status);
            child->Render(ic, status);
        }
        else
            child->Render(ic, status);
    }

    drawer->SetDrawerFill(keptFill);
    drawer->SetDrawerStroke(keptStroke);
    childKinds = static_cast<wxUint8>((childKinds & ~0x7) | met);
}
