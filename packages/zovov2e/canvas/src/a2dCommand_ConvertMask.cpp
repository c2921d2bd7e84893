#include "canvas/a2dCommand_ConvertMask.h"

#include <cmath>

#include "artbase/a2dVertexListOps.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingCommandIds.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dImage.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dOwnedObjectList.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dText.h"
#include "canvas/a2dVectorPath.h"
#include "general/a2dValueProperties.h"

typedef a2dCanvasObjectFlags F;

namespace
{
// Counted references to the children not released that match mask, with their places
// among the children not released.
void ListWithPositions(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask, a2dObject::CloneOptions options,
                       a2dCanvasObjectList& into, std::vector<long>& positions)
{
    into.clear();
    positions.clear();
    const a2dCanvasObjectList* children = parent ? parent->GetChildObjectList() : nullptr;
    if (!children || children == wxNullCanvasObjectList)
        return;
    a2dOwnedObjectList listed(children->Clone(mask, options, &positions));
    if (listed.Empty())
        return;
    for (const a2dCanvasObjectPtr& object : *listed.m_list)
        into.push_back(object.Get());
}

void RemoveFromChildren(a2dCanvasObject* parent, a2dCanvasObject* object)
{
    a2dCanvasObjectList* list = parent ? parent->GetChildObjectList() : nullptr;
    if (list && list != wxNullCanvasObjectList)
        list->RemoveFirst(object);
}

// The index of object among all children (released ones included), or -1.
long RawIndexOf(a2dCanvasObject* parent, a2dCanvasObject* object)
{
    const a2dCanvasObjectList* list = parent ? parent->GetChildObjectList() : nullptr;
    if (!list || list == wxNullCanvasObjectList)
        return -1;
    long index = 0;
    for (const a2dCanvasObjectPtr& child : *list)
    {
        if (child.Get() == object)
            return index;
        ++index;
    }
    return -1;
}

bool LayerAvailable(int layer)
{
    return layer >= 0 && layer < wxLAYER_ALL;
}

// A habitat length in the drawing's units.
double InDrawingUnits(double value, const a2dDrawing* drawing)
{
    const double scale = drawing ? drawing->GetUnitsScale() : 1.0;
    return scale != 0.0 && std::isfinite(scale) ? value / scale : value;
}

// An object without a style of its own is drawn with its layer's.
bool IsLayerStroke(const a2dStroke& stroke)
{
    return !stroke.GetRefData() || stroke.GetStyle() == a2dSTROKE_LAYER;
}

bool IsLayerFill(const a2dFill& fill)
{
    return !fill.GetRefData() || fill.GetStyle() == a2dFILL_LAYER;
}

// The styles have no equality of their own: the same data, or the same visible fields.
bool SameStroke(const a2dStroke& a, const a2dStroke& b)
{
    if (a.GetRefData() == b.GetRefData())
        return true;
    return a.GetType() == b.GetType() && a.GetStyle() == b.GetStyle() && a.GetColour() == b.GetColour() &&
           a.GetAlpha() == b.GetAlpha() && a.GetWidth() == b.GetWidth() &&
           a.GetPixelStroke() == b.GetPixelStroke() && a.GetJoin() == b.GetJoin() && a.GetCap() == b.GetCap();
}

bool SameFill(const a2dFill& a, const a2dFill& b)
{
    if (a.GetRefData() == b.GetRefData())
        return true;
    return a.GetType() == b.GetType() && a.GetStyle() == b.GetStyle() && a.GetColour() == b.GetColour() &&
           a.GetColour2() == b.GetColour2() && a.GetAlpha() == b.GetAlpha();
}
} // namespace

// ----------------------------------------------------------------------------
// a2dCommandMaskGeometry
// ----------------------------------------------------------------------------

a2dCommandMaskGeometry::a2dCommandMaskGeometry(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask,
                                               const a2dCommandId& id)
    : a2dCommandMaskBase(parent, mask, id)
{
}

bool a2dCommandMaskGeometry::Do()
{
    wxCHECK_MSG(m_parent, false, "no parent object");
    ResolveTargetLayer(m_target);
    if (!CheckTargetLayer(m_target))
        return false;
    if (m_recordSources)
        ListWithPositions(m_parent, m_mask, 0, m_sources, m_positions);
    return true;
}

bool a2dCommandMaskGeometry::Undo()
{
    // Do took nothing out of the parent.
    m_results.clear();
    m_sources.clear();
    m_positions.clear();
    return true;
}

#define A2D_GEOMETRY_MASK_COMMAND_IMPL(name, id)                                                   \
    name::name(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask)                             \
        : a2dCommandMaskGeometry(parent, mask, Id())                                               \
    {                                                                                              \
    }                                                                                              \
    const a2dCommandId& name::Id() { return a2dDrawingCommandIds::id(); }                          \
    a2dObject* name::DoClone(CloneOptions, a2dRefMap*) const                                       \
    {                                                                                              \
        name* copy = new name(m_parent, m_mask);                                                   \
        copy->m_target = m_target;                                                                 \
        copy->m_recordSources = m_recordSources;                                                   \
        return copy;                                                                               \
    }

A2D_GEOMETRY_MASK_COMMAND_IMPL(a2dCommand_MergeMask, MergeMask)
A2D_GEOMETRY_MASK_COMMAND_IMPL(a2dCommand_OffsetMask, OffsetMask)
A2D_GEOMETRY_MASK_COMMAND_IMPL(a2dCommand_CreateRingMask, CreateRing)
A2D_GEOMETRY_MASK_COMMAND_IMPL(a2dCommand_PolygonToSurfaceMask, PolygonToSurfaceMask)
A2D_GEOMETRY_MASK_COMMAND_IMPL(a2dCommand_SurfaceToPolygonMask, SurfaceToPolygonMask)

#undef A2D_GEOMETRY_MASK_COMMAND_IMPL

// ----------------------------------------------------------------------------
// a2dCommand_ConvertMask
// ----------------------------------------------------------------------------

a2dCommand_ConvertMask::a2dCommand_ConvertMask(a2dCanvasObject* parent, int kind, int target,
                                               a2dCanvasObjectFlagsMask mask, bool releaseSources, bool keepLayer)
    : a2dCommandMaskBase(parent, mask, Id()), m_kind(kind), m_target(target), m_releaseSources(releaseSources),
      m_keepLayer(keepLayer)
{
}

const a2dCommandId& a2dCommand_ConvertMask::Id()
{
    return a2dDrawingCommandIds::ConvertMask();
}

void a2dCommand_ConvertMask::TakeSourcesOut()
{
    if (!m_releaseSources)
        return;
    for (const a2dCanvasObjectPtr& source : m_sources)
        source->DisConnectAll(true);
    m_parent->ReleaseChildObjects(m_mask);
}

bool a2dCommand_ConvertMask::PreDo()
{
    wxCHECK_MSG(m_parent, false, "no parent object");
    // The layer first: a refused one must not make the sources vanish.
    ResolveTargetLayer(m_target);
    m_refused = !LayerAvailable(m_target);
    if (m_refused)
        return true;
    ListWithPositions(m_parent, m_mask, 0, m_sources, m_positions);
    TakeSourcesOut();
    return true;
}

void a2dCommand_ConvertMask::Add(a2dCanvasObject* object, wxUint16 layer)
{
    a2dCanvasObjectPtr keep(object);
    object->SetLayer(layer);
    object->SetBin(true);
    m_parent->Append(object);
    m_results.push_back(object);
}

bool a2dCommand_ConvertMask::Do()
{
    wxCHECK_MSG(m_parent, false, "no parent object");
    ResolveTargetLayer(m_target);
    // A layer PreDo refused is refused here, with the message; nothing was taken out.
    m_refused = false;
    if (!CheckTargetLayer(m_target))
        return false;

    a2dDrawing* drawing = GetDrawing();
    a2dHabitat* habitat = drawing ? drawing->GetHabitat() : m_parent->GetHabitat();
    const double radiusMin = habitat ? InDrawingUnits(habitat->GetRadiusMin(), drawing) : 0.0;
    const double radiusMax = habitat ? InDrawingUnits(habitat->GetRadiusMax(), drawing) : 0.0;
    const double polyToArc = habitat ? InDrawingUnits(habitat->GetAberPolyToArc(), drawing) : 0.0;
    const double arcToPoly = habitat ? InDrawingUnits(habitat->GetAberArcToPoly(), drawing) : 0.0;

    m_results.clear();
    for (const a2dCanvasObjectPtr& source : m_sources)
    {
        const wxUint16 layer = m_keepLayer ? source->GetLayer() : static_cast<wxUint16>(m_target);
        Convert(source, layer, radiusMin, radiusMax, polyToArc, arcToPoly);
    }
    m_done = true;
    m_resultsIn = true;
    m_parent->SetPending(true);
    return true;
}

void a2dCommand_ConvertMask::Convert(a2dCanvasObject* source, wxUint16 layer, double radiusMin, double radiusMax,
                                     double polyToArc, double arcToPoly)
{
    switch (m_kind)
    {
        case PolygonPolylinesWithArcs:
        {
            a2dOwnedObjectList list(source->ConvertToPolygons(true));
            if (list.Empty())
                break;
            for (const a2dCanvasObjectPtr& item : *list.m_list)
                if (a2dPolygonL* shape = dynamic_cast<a2dPolygonL*>(item.Get()))
                    if (shape->GetSegments()->size() > 2)
                        Add(shape, layer);
            break;
        }
        case PolygonPolylinesWithoutArcs:
        {
            a2dOwnedObjectList list(source->ConvertToPolygons(true));
            if (list.Empty())
                break;
            for (const a2dCanvasObjectPtr& item : *list.m_list)
            {
                if (a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(item.Get()))
                {
                    bool closed = true;
                    a2dSmrtPtr<a2dVertexList> outline(polyline->GetAsVertexList(closed, true));
                    if (outline)
                    {
                        outline->ConvertToLines(arcToPoly, true);
                        if (outline->size() >= 3)
                        {
                            Add(new a2dPolygonL(outline.Get()), layer);
                            continue;
                        }
                    }
                    polyline->GetSegments()->ConvertToLines(arcToPoly, false);
                    Add(polyline, layer);
                }
                else if (a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(item.Get()))
                {
                    polygon->GetSegments()->ConvertToLines(arcToPoly, true);
                    if (polygon->GetSegments()->size() > 2)
                        Add(polygon, layer);
                }
            }
            break;
        }
        case PolygonToArcs:
        {
            a2dPolygonL* shape = dynamic_cast<a2dPolygonL*>(source);
            if (!shape)
                break;
            a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(source);
            if (polyline && polyline->GetContourWidth() != 0.0)
            {
                bool closed = true;
                a2dSmrtPtr<a2dVertexList> outline(polyline->GetAsVertexList(closed, true));
                if (!outline)
                    break;
                a2dConvertLinesToArcs(*outline, polyToArc, radiusMin, radiusMax);
                Add(new a2dPolygonL(outline.Get()), layer);
                break;
            }
            a2dSmrtPtr<a2dPolygonL> copy(dynamic_cast<a2dPolygonL*>(source->Clone(a2dObject::clone_deep)));
            if (!copy)
                break;
            a2dSmrtPtr<a2dVertexList> points(copy->GetSegments()->Clone());
            a2dConvertLinesToArcs(*points, polyToArc, radiusMin, radiusMax);
            copy->SetSegments(points.Get());
            Add(copy.Get(), layer);
            break;
        }
        case PolylineToArcs:
        {
            if (!dynamic_cast<a2dPolylineL*>(source))
                break;
            a2dSmrtPtr<a2dPolylineL> copy(dynamic_cast<a2dPolylineL*>(source->Clone(a2dObject::clone_deep)));
            if (!copy)
                break;
            a2dSmrtPtr<a2dVertexList> points(copy->GetSegments()->Clone());
            a2dConvertLinesToArcs(*points, polyToArc, radiusMin, radiusMax);
            copy->SetSegments(points.Get());
            Add(copy.Get(), layer);
            break;
        }
        case ToVPaths:
        {
            a2dCanvasCommandProcessor* processor = dynamic_cast<a2dCanvasCommandProcessor*>(GetCommandProcessor());
            a2dDrawing* drawing = GetDrawing();
            if (!processor && drawing)
                processor = drawing->GetCommandProcessor();
            if (!processor)
                break;
            a2dOwnedObjectList list(processor->ConvertToVpaths(source, true));
            if (list.Empty())
                break;
            for (const a2dCanvasObjectPtr& item : *list.m_list)
                if (a2dVectorPath* path = dynamic_cast<a2dVectorPath*>(item.Get()))
                    Add(path, layer);
            break;
        }
        case LinesArcs:
        {
            a2dOwnedObjectList list(source->ConvertToPolygons(true));
            if (list.Empty())
                break;
            for (const a2dCanvasObjectPtr& item : *list.m_list)
            {
                a2dPolygonL* shape = dynamic_cast<a2dPolygonL*>(item.Get());
                if (!shape)
                    continue;
                shape->SetLayer(layer);
                shape->SetBin(true);
                a2dOwnedObjectList parts(shape->GetAsLinesArcs(true));
                if (parts.Empty())
                    continue;
                for (const a2dCanvasObjectPtr& part : *parts.m_list)
                    if (part)
                        Add(part.Get(), layer);
            }
            break;
        }
        case ToPolylines:
        {
            a2dOwnedObjectList list(source->ConvertToPolylines(true));
            if (list.Empty())
                break;
            for (const a2dCanvasObjectPtr& item : *list.m_list)
            {
                if (a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(item.Get()))
                {
                    if (polyline->GetSegments()->size() > 2)
                        Add(polyline, layer);
                }
                else if (a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(item.Get()))
                {
                    if (polygon->GetSegments()->size() <= 2)
                        continue;
                    a2dSmrtPtr<a2dVertexList> points(polygon->GetSegments()->Clone());
                    a2dPolylineL* made = new a2dPolylineL(points.Get());
                    made->SetTransformMatrix(polygon->GetTransformMatrix());
                    made->SetStroke(polygon->GetStroke());
                    Add(made, layer);
                }
            }
            break;
        }
        default:
            break;
    }
}

bool a2dCommand_ConvertMask::Undo()
{
    if (m_releaseSources)
    {
        // Ascending places, so that each lands where it was.
        auto position = m_positions.begin();
        for (const a2dCanvasObjectPtr& source : m_sources)
        {
            if (position == m_positions.end())
                break;
            if (RawIndexOf(m_parent, source) < 0)
            {
                source->SetRelease(false);
                m_parent->Insert(static_cast<size_t>(*position), source, true);
            }
            ++position;
        }
    }
    if (m_resultsIn)
        for (const a2dCanvasObjectPtr& result : m_results)
            RemoveFromChildren(m_parent, result);
    m_resultsIn = false;
    m_parent->SetPending(true);
    return true;
}

bool a2dCommand_ConvertMask::Redo()
{
    if (!m_done)
    {
        PreDo();
        return Do();
    }
    if (m_resultsIn)
        return true;
    // The same sources go out and the same results come back, so that later commands
    // in the history still find the objects they recorded.
    if (m_releaseSources)
    {
        for (const a2dCanvasObjectPtr& source : m_sources)
        {
            source->DisConnectAll(true);
            RemoveFromChildren(m_parent, source);
        }
    }
    for (const a2dCanvasObjectPtr& result : m_results)
    {
        result->SetRelease(false);
        m_parent->Append(result);
    }
    m_resultsIn = true;
    m_parent->SetPending(true);
    return true;
}

a2dObject* a2dCommand_ConvertMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_ConvertMask(m_parent, m_kind, m_target, m_mask, m_releaseSources, m_keepLayer);
}

// ----------------------------------------------------------------------------
// a2dCommandMaskBackup and its commands
// ----------------------------------------------------------------------------

a2dCommandMaskBackup::a2dCommandMaskBackup(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask,
                                           const a2dCommandId& id)
    : a2dCommandMaskBase(parent, mask, id)
{
}

bool a2dCommandMaskBackup::Do()
{
    wxCHECK_MSG(m_parent, false, "no parent object");
    ListWithPositions(m_parent, m_mask, a2dObject::clone_deep, m_backups, m_positions);
    std::vector<long> unused;
    ListWithPositions(m_parent, m_mask, 0, m_changed, unused);
    Change();
    m_parent->SetPending(true);
    return true;
}

bool a2dCommandMaskBackup::Undo()
{
    auto backup = m_backups.begin();
    for (const a2dCanvasObjectPtr& changed : m_changed)
    {
        if (backup == m_backups.end())
            break;
        const long index = RawIndexOf(m_parent, changed);
        if (index >= 0)
        {
            a2dCanvasObjectPtr keep(changed);
            RemoveFromChildren(m_parent, changed);
            (*backup)->SetRelease(false);
            m_parent->Insert(static_cast<size_t>(index), *backup, false);
            (*backup)->SetPending(true);
        }
        ++backup;
    }
    m_backups.clear();
    m_changed.clear();
    m_positions.clear();
    m_parent->SetPending(true);
    return true;
}

a2dCommand_SetFillStrokeMask::a2dCommand_SetFillStrokeMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask)
    : a2dCommandMaskBackup(parent, mask, Id())
{
}

const a2dCommandId& a2dCommand_SetFillStrokeMask::Id()
{
    return a2dDrawingCommandIds::SetFillStrokeMask();
}

void a2dCommand_SetFillStrokeMask::Change()
{
    a2dDrawing* drawing = GetDrawing();
    a2dHabitat* habitat = drawing ? drawing->GetHabitat() : m_parent->GetHabitat();
    if (!habitat)
        return;
    for (const a2dCanvasObjectPtr& object : m_changed)
    {
        object->SetFill(habitat->GetFill());
        object->SetStroke(habitat->GetStroke());
        object->SetPending(true);
    }
}

a2dObject* a2dCommand_SetFillStrokeMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetFillStrokeMask(m_parent, m_mask);
}

a2dCommand_UrlOnMask::a2dCommand_UrlOnMask(a2dCanvasObject* parent, const wxURI& url, a2dCanvasObjectFlagsMask mask)
    : a2dCommandMaskBackup(parent, mask, Id()), m_url(url)
{
}

const a2dCommandId& a2dCommand_UrlOnMask::Id()
{
    return a2dDrawingCommandIds::UrlOnMask();
}

void a2dCommand_UrlOnMask::Change()
{
    for (const a2dCanvasObjectPtr& object : m_changed)
        a2dObject::PROPID_URI->SetPropertyToObject(object, m_url);
}

a2dObject* a2dCommand_UrlOnMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_UrlOnMask(m_parent, m_url, m_mask);
}

a2dCommand_ImagesToRectMask::a2dCommand_ImagesToRectMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask)
    : a2dCommandMaskBackup(parent, mask, Id())
{
}

const a2dCommandId& a2dCommand_ImagesToRectMask::Id()
{
    return a2dDrawingCommandIds::ImagesToRect();
}

void a2dCommand_ImagesToRectMask::Change()
{
    m_rectangles.clear();
    for (const a2dCanvasObjectPtr& object : m_changed)
    {
        a2dImage* image = dynamic_cast<a2dImage*>(object.Get());
        if (!image)
            continue;
        a2dOwnedObjectList rects(image->ColourRangeToRectangles(wxColour(0, 0, 0), wxColour(173, 173, 175), true));
        if (rects.Empty())
            continue;
        for (const a2dCanvasObjectPtr& rect : *rects.m_list)
            if (rect)
            {
                m_parent->Append(rect);
                m_rectangles.push_back(rect);
            }
    }
}

bool a2dCommand_ImagesToRectMask::Do()
{
    a2dCommandMaskBackup::Do();
    m_done = true;
    m_rectanglesIn = true;
    return true;
}

bool a2dCommand_ImagesToRectMask::Undo()
{
    // The images were not changed: only the rectangles go.
    if (m_rectanglesIn)
        for (const a2dCanvasObjectPtr& rect : m_rectangles)
            RemoveFromChildren(m_parent, rect);
    m_rectanglesIn = false;
    m_backups.clear();
    m_changed.clear();
    m_positions.clear();
    m_parent->SetPending(true);
    return true;
}

bool a2dCommand_ImagesToRectMask::Redo()
{
    if (!m_done)
        return Do();
    if (m_rectanglesIn)
        return true;
    for (const a2dCanvasObjectPtr& rect : m_rectangles)
    {
        rect->SetRelease(false);
        m_parent->Append(rect);
    }
    m_rectanglesIn = true;
    m_parent->SetPending(true);
    return true;
}

a2dObject* a2dCommand_ImagesToRectMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_ImagesToRectMask(m_parent, m_mask);
}

// ----------------------------------------------------------------------------
// a2dCommand_SetFillStrokeExtMask
// ----------------------------------------------------------------------------

a2dCommand_SetFillStrokeExtMask::a2dCommand_SetFillStrokeExtMask(a2dCanvasObject* parent, const a2dExtStroke& stroke,
                                                                 const a2dExtFill& fill, a2dCanvasObjectFlagsMask mask)
    : a2dCommandMasked(parent, nullptr, mask, F::SELECTED2, true, false, Id()), m_extStroke(stroke), m_extFill(fill)
{
}

const a2dCommandId& a2dCommand_SetFillStrokeExtMask::Id()
{
    return a2dDrawingCommandIds::SetFillStrokeExtMask();
}

bool a2dCommand_SetFillStrokeExtMask::Do()
{
    a2dCommandProcessor* processor = GetCommandProcessor();
    if (processor)
        processor->SetCurrentGroup(this);
    a2dCommandMasked::Do();

    a2dDrawing* drawing = GetDrawing();
    a2dLayers* layers = drawing ? drawing->GetLayerSetup() : nullptr;
    m_changed.clear();
    m_strokes.clear();
    m_fills.clear();
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        const a2dStroke oldStroke = object->GetStroke();
        const a2dFill oldFill = object->GetFill();
        a2dStroke current = oldStroke;
        a2dFill currentFill = oldFill;
        const bool strokeFromLayer = IsLayerStroke(oldStroke) && layers;
        const bool fillFromLayer = IsLayerFill(oldFill) && layers;
        if (strokeFromLayer)
            current = layers->GetStroke(object->GetLayer());
        if (fillFromLayer)
            currentFill = layers->GetFill(object->GetLayer());

        bool changed = false;
        const a2dStroke stroke = m_extStroke.Get(current);
        if (!SameStroke(stroke, current))
        {
            object->SetPending(true);
            object->SetStroke(stroke);
            changed = true;
        }
        const a2dFill fill = m_extFill.Get(currentFill);
        if (!SameFill(fill, currentFill) && object->GetFilled())
        {
            object->SetPending(true);
            object->SetFill(fill);
            changed = true;
        }
        if (changed)
        {
            // The styles the object had, layer styles included, so that undo gives
            // them back as they were.
            m_changed.push_back(object);
            m_strokes.push_back(oldStroke);
            m_fills.push_back(oldFill);
        }
    }
    if (processor)
        processor->CommandGroupEnd(this);
    return true;
}

void a2dCommand_SetFillStrokeExtMask::Exchange()
{
    size_t index = 0;
    for (const a2dCanvasObjectPtr& object : m_changed)
    {
        const a2dStroke stroke = object->GetStroke();
        const a2dFill fill = object->GetFill();
        object->SetStroke(m_strokes[index]);
        object->SetFill(m_fills[index]);
        object->SetPending(true);
        m_strokes[index] = stroke;
        m_fills[index] = fill;
        ++index;
    }
}

bool a2dCommand_SetFillStrokeExtMask::Undo()
{
    a2dCommandMasked::Undo();
    Exchange();
    return true;
}

bool a2dCommand_SetFillStrokeExtMask::Redo()
{
    Exchange();
    return a2dCommandMasked::Redo();
}

a2dObject* a2dCommand_SetFillStrokeExtMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetFillStrokeExtMask(m_parentObject, m_extStroke, m_extFill, m_mask);
}

// ----------------------------------------------------------------------------
// a2dCommand_SetTextChangesMask
// ----------------------------------------------------------------------------

a2dCommand_SetTextChangesMask::a2dCommand_SetTextChangesMask(a2dCanvasObject* parent, const a2dTextChanges& changes,
                                                             a2dCanvasObjectFlagsMask mask)
    : a2dCommandMasked(parent, nullptr, mask, F::SELECTED2, true, false, Id()), m_changes(changes)
{
}

const a2dCommandId& a2dCommand_SetTextChangesMask::Id()
{
    return a2dDrawingCommandIds::SetFontExtMask();
}

bool a2dCommand_SetTextChangesMask::Do()
{
    a2dCommandProcessor* processor = GetCommandProcessor();
    if (processor)
        processor->SetCurrentGroup(this);
    a2dCommandMasked::Do();

    wxArrayString styles, extras;
    if (!m_changes.GetStyleValid())
    {
        const a2dFontInfo& info = m_changes.GetFont().GetFontInfo();
        const bool anyType = info.GetType() == _("* (All types)");
        for (const a2dFontInfo* entry : a2dTextChanges::GetAllFonts())
            if (entry && entry->GetName() == info.GetName() && (anyType || entry->GetType() == info.GetType()))
            {
                styles.Add(entry->GetStyle());
                extras.Add(entry->GetExtra());
            }
    }

    m_changed.clear();
    m_fonts.clear();
    m_alignments.clear();
    m_textflags.clear();
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        a2dText* text = dynamic_cast<a2dText*>(object.Get());
        if (!text || text->GetRelease())
            continue;
        const a2dFont font = m_changes.GetFont(text->GetFont(), styles, extras);
        const int alignment = m_changes.GetAlignment(text->GetAlignment());
        const unsigned int flags = m_changes.GetTextFlags(text->GetTextFlags());
        const bool fontChanged = font.GetDescription() != text->GetFont().GetDescription();
        if (!fontChanged && alignment == text->GetAlignment() && flags == text->GetTextFlags())
            continue;
        m_changed.push_back(text);
        m_fonts.push_back(text->GetFont());
        m_alignments.push_back(text->GetAlignment());
        m_textflags.push_back(text->GetTextFlags());
        text->SetPending(true);
        text->SetFont(font, 0.1);
        if (alignment != text->GetAlignment())
        {
            text->SetAlignment(alignment);
            text->SetPending(true);
        }
        text->SetTextFlags(flags);
    }
    if (processor)
        processor->CommandGroupEnd(this);
    return true;
}

void a2dCommand_SetTextChangesMask::Exchange()
{
    size_t index = 0;
    for (const a2dCanvasObjectPtr& object : m_changed)
    {
        a2dText* text = static_cast<a2dText*>(object.Get());
        if (!text->GetRelease())
        {
            const a2dFont font = text->GetFont();
            const int alignment = text->GetAlignment();
            const unsigned int flags = text->GetTextFlags();
            text->SetFont(m_fonts[index], 0.1);
            text->SetAlignment(m_alignments[index]);
            text->SetTextFlags(m_textflags[index]);
            text->SetPending(true);
            m_fonts[index] = font;
            m_alignments[index] = alignment;
            m_textflags[index] = flags;
        }
        ++index;
    }
}

bool a2dCommand_SetTextChangesMask::Undo()
{
    a2dCommandMasked::Undo();
    Exchange();
    return true;
}

bool a2dCommand_SetTextChangesMask::Redo()
{
    Exchange();
    return a2dCommandMasked::Redo();
}

a2dObject* a2dCommand_SetTextChangesMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_SetTextChangesMask(m_parentObject, m_changes, m_mask);
}
