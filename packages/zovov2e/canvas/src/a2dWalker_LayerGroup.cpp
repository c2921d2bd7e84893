#include "canvas/a2dWalker_LayerGroup.h"

#include <cfloat>
#include <memory>

#include "artbase/a2dVertexListOps.h"
#include "canvas/a2dArc.h"
#include "canvas/a2dArrow.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dEllipse.h"
#include "canvas/a2dEllipticArc.h"
#include "canvas/a2dEndsLine.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dOwnedObjectList.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRectC.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dText.h"
#include "canvas/a2dVectorPath.h"

namespace
{
bool IsOpen(const a2dCanvasObject* object)
{
    return dynamic_cast<const a2dPolylineL*>(object) != nullptr;
}

// The classes whose vector paths the operations 9 and 13 take.
bool HasVectorPaths(const a2dCanvasObject* object)
{
    return dynamic_cast<const a2dRect*>(object) || dynamic_cast<const a2dRectC*>(object) ||
           dynamic_cast<const a2dArrow*>(object) || dynamic_cast<const a2dCircle*>(object) ||
           dynamic_cast<const a2dEllipse*>(object) || dynamic_cast<const a2dEllipticArc*>(object) ||
           dynamic_cast<const a2dArc*>(object) || dynamic_cast<const a2dPolygonL*>(object) ||
           dynamic_cast<const a2dVectorPath*>(object) || dynamic_cast<const a2dText*>(object) ||
           dynamic_cast<const a2dEndsLine*>(object) || dynamic_cast<const a2dSLine*>(object);
}

double CoordinateEpsilon()
{
    a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
    return habitat ? habitat->GetCoordinateEpsilon() : 0.0;
}

a2dCanvasObject* CloneOf(a2dCanvasObject* object)
{
    a2dSmrtPtr<a2dObject> clone(object->Clone(a2dObject::clone_deep));
    a2dCanvasObject* copy = dynamic_cast<a2dCanvasObject*>(clone.Get());
    if (copy)
        copy->Own();
    return copy;
}
} // namespace

// ----------------------------------------------------------------------------
// a2dLayerOperation
// ----------------------------------------------------------------------------

namespace
{
const a2dLayerOperation operations[14] = { { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 }, { 7 },
                                           { 8 }, { 9 }, { 10 }, { 11 }, { 12 }, { 13 }, { 14 } };
}

const a2dLayerOperation* const a2dLayerOperation::Move = &operations[0];
const a2dLayerOperation* const a2dLayerOperation::Copy = &operations[1];
const a2dLayerOperation* const a2dLayerOperation::Delete = &operations[2];
const a2dLayerOperation* const a2dLayerOperation::PolylineOutline = &operations[3];
const a2dLayerOperation* const a2dLayerOperation::ToPolygons = &operations[4];
const a2dLayerOperation* const a2dLayerOperation::ToPolygonsArcsToLines = &operations[5];
const a2dLayerOperation* const a2dLayerOperation::PolygonArcFitting = &operations[6];
const a2dLayerOperation* const a2dLayerOperation::PolylineArcFitting = &operations[7];
const a2dLayerOperation* const a2dLayerOperation::ToVectorPaths = &operations[8];
const a2dLayerOperation* const a2dLayerOperation::PolygonsToParts = &operations[9];
const a2dLayerOperation* const a2dLayerOperation::ToPolylines = &operations[10];
const a2dLayerOperation* const a2dLayerOperation::ThinOutPoints = &operations[11];
const a2dLayerOperation* const a2dLayerOperation::Area = &operations[12];
const a2dLayerOperation* const a2dLayerOperation::Offset = &operations[13];

// ----------------------------------------------------------------------------
// a2dWalker_LayerGroup
// ----------------------------------------------------------------------------

a2dWalker_LayerGroup::a2dWalker_LayerGroup(a2dCanvasObjectFlagsMask mask) : a2dWalker_FilterCanvasObjects(mask) {}

a2dWalker_LayerGroup::a2dWalker_LayerGroup(const a2dPropertyIdList& ids, a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(ids, mask)
{
}

a2dWalker_LayerGroup::a2dWalker_LayerGroup(const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask)
    : a2dWalker_FilterCanvasObjects(id, mask)
{
}

void a2dWalker_LayerGroup::Initialize()
{
    a2dWalkerIOHandler::Initialize();
    m_targetLayer = 0;
    m_onlySelected = false;
    m_otherSwitch = false;
}

void a2dWalker_LayerGroup::SetTarget(wxUint16 targetlayer)
{
    wxASSERT_MSG((0x7fff - 1) > targetlayer, " targetlayer > wxMAXLAYER, index to high");
    m_targetLayer = targetlayer;
}

void a2dWalker_LayerGroup::ClearBin(a2dObject* start)
{
    a2dWalker_SetSpecificFlagsCanvasObjects clear(a2dCanvasObjectFlags::BIN);
    clear.m_skipAppearances = true;
    clear.Start(start, false);
}

bool a2dWalker_LayerGroup::Start(a2dObject* object)
{
    if (!object)
        return false;
    ClearBin(object);
    object->Walker(nullptr, *this);
    return m_result;
}

bool a2dWalker_LayerGroup::OnSourceLayer(wxUint16 layer) const
{
    for (wxInt16 source : m_sourceLayers)
        if (source == wxLAYER_ALL || static_cast<wxUint16>(source) == layer)
            return true;
    return false;
}

bool a2dWalker_LayerGroup::IsSourceObject(a2dCanvasObject* object, bool withClassFilter)
{
    if (!object || object->GetIgnoreLayer() || object->GetBin())
        return false;
    if (!PassesFilter(object) || (withClassFilter && !PassesClassFilter(object)))
        return false;
    if (!OnSourceLayer(object->GetLayer()))
        return false;
    return !m_onlySelected || object->GetSelected();
}

void a2dWalker_LayerGroup::PutOnTarget(a2dCanvasObject* parent, a2dCanvasObject* object)
{
    object->SetBin(true);
    parent->Prepend(object);
    object->SetLayer(m_targetLayer);
}

// ----------------------------------------------------------------------------
// a2dWalker_LayerCanvasObjects
// ----------------------------------------------------------------------------

a2dWalker_LayerCanvasObjects::a2dWalker_LayerCanvasObjects(a2dCanvasObjectFlagsMask mask) : a2dWalker_LayerGroup(mask)
{
    SetDefaults();
}

a2dWalker_LayerCanvasObjects::a2dWalker_LayerCanvasObjects(const a2dPropertyIdList& ids,
                                                           a2dCanvasObjectFlagsMask mask)
    : a2dWalker_LayerGroup(ids, mask)
{
    SetDefaults();
}

a2dWalker_LayerCanvasObjects::a2dWalker_LayerCanvasObjects(const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask)
    : a2dWalker_LayerGroup(id, mask)
{
    SetDefaults();
}

void a2dWalker_LayerCanvasObjects::SetDefaults()
{
    m_minRadius = 0.0;
    m_maxRadius = DBL_MAX;
    m_aberration = CoordinateEpsilon();
    // Set by the caller; 0 takes radius / 200.
    m_arcToLineAberration = 0.0;
    m_distance = 100.0;
    m_contourFlagA = false;
    m_contourFlagB = true;
    m_detectCircle = false;
    m_area = 0.0;
    // Set by the caller; 0 removes nothing.
    m_minDistance = 0.0;
    m_operation = a2dLayerOperation::Move;
}

void a2dWalker_LayerCanvasObjects::Initialize()
{
    a2dWalker_LayerGroup::Initialize();
    SetDefaults();
}

bool a2dWalker_LayerCanvasObjects::WalkTask(wxObject* parent, wxObject* object, int event)
{
    LimitDepth(event);
    if (event == a2dWalker_CanvasObjectStart)
    {
        a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
        a2dCanvasObject* holder = dynamic_cast<a2dCanvasObject*>(parent);
        if (holder && IsSourceObject(canvasObject))
        {
            a2dCanvasObjectPtr keep(canvasObject);
            Apply(canvasObject, holder);
            m_result = true;
        }
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}

void a2dWalker_LayerCanvasObjects::Apply(a2dCanvasObject* object, a2dCanvasObject* parent)
{
    const int operation = m_operation ? m_operation->m_number : 0;
    switch (operation)
    {
        case 1:
            object->SetLayer(m_targetLayer);
            break;
        case 2:
            if (a2dCanvasObject* copy = CloneOf(object))
            {
                PutOnTarget(parent, copy);
                copy->Release();
            }
            break;
        case 3:
            parent->ReleaseChild(object);
            break;
        case 4:
            if (a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(object))
                if (polyline->GetContourWidth() != 0.0)
                {
                    bool closed = true;
                    a2dSmrtPtr<a2dVertexList> outline(polyline->GetAsVertexList(closed, true));
                    a2dPolygonL* polygon = new a2dPolygonL(outline.Get());
                    polygon->SetBin(true);
                    parent->Append(polygon);
                    polygon->SetLayer(m_targetLayer);
                }
            break;
        case 5:
        case 6:
        {
            a2dOwnedObjectList list(object->GetAsPolygons(true));
            if (!list.Empty())
                PutConversion(list.m_list, parent, operation == 6);
            break;
        }
        case 7:
            if (a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(object))
            {
                a2dSmrtPtr<a2dPolygonL> copy(dynamic_cast<a2dPolygonL*>(object->Clone(a2dObject::clone_deep)));
                if (!copy)
                    break;
                copy->SetBin(true);
                a2dSmrtPtr<a2dVertexList> points(polygon->GetSegments()->Clone());
                a2dConvertLinesToArcs(*points, m_aberration, m_minRadius, m_maxRadius);
                copy->SetSegments(points.Get());
                double cx, cy, radius;
                if (m_detectCircle && a2dCheckForOneCircle(*points, m_aberration, cx, cy, radius))
                {
                    a2dCircle* circle = new a2dCircle(cx, cy, radius);
                    circle->Transform(polygon->GetTransformMatrix());
                    PutOnTarget(parent, circle);
                }
                else
                    PutOnTarget(parent, copy.Get());
            }
            break;
        case 8:
            if (a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(object))
            {
                a2dSmrtPtr<a2dPolylineL> copy(dynamic_cast<a2dPolylineL*>(object->Clone(a2dObject::clone_deep)));
                if (!copy)
                    break;
                a2dSmrtPtr<a2dVertexList> points(polyline->GetSegments()->Clone());
                a2dConvertLinesToArcs(*points, m_aberration, m_minRadius, m_maxRadius);
                copy->SetSegments(points.Get());
                PutOnTarget(parent, copy.Get());
            }
            break;
        case 9:
            if (HasVectorPaths(object))
            {
                a2dOwnedObjectList list(object->ConvertToVpaths(true));
                if (!list.Empty())
                    for (const a2dCanvasObjectPtr& path : *list.m_list)
                        if (path)
                            PutOnTarget(parent, path.Get());
            }
            break;
        case 10:
        {
            a2dOwnedObjectList list(object->GetAsPolygons(true));
            if (!list.Empty())
                PutParts(list.m_list, parent);
            break;
        }
        case 11:
        {
            a2dOwnedObjectList list(object->GetAsPolylines(true));
            if (!list.Empty())
                PutPolylines(list.m_list, parent);
            break;
        }
        case 12:
            if (a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(object))
            {
                // A new list, so that commands and handles holding the old one stay valid.
                a2dSmrtPtr<a2dVertexList> points(polygon->GetSegments()->Clone());
                if (a2dRemoveClosePoints(*points, m_minDistance, !IsOpen(polygon)))
                    polygon->SetSegments(points.Get());
                polygon->SetLayer(m_targetLayer);
                polygon->SetBin(true);
                polygon->SetPending(true);
            }
            break;
        case 13:
            AddArea(object);
            break;
        case 14:
        {
            a2dOwnedObjectList list(object->GetAsPolygons(true));
            if (!list.Empty())
                PutOffsets(list.m_list, parent);
            break;
        }
        default:
            break;
    }
}

void a2dWalker_LayerCanvasObjects::PutConversion(a2dCanvasObjectList* list, a2dCanvasObject* parent,
                                                 bool arcsToLines)
{
    for (const a2dCanvasObjectPtr& item : *list)
    {
        a2dPolygonL* shape = dynamic_cast<a2dPolygonL*>(item.Get());
        if (!shape || shape->GetSegments()->size() <= 2)
            continue;
        if (arcsToLines)
            shape->GetSegments()->ConvertToLines(m_arcToLineAberration, !IsOpen(shape));
        PutOnTarget(parent, shape);
    }
}

void a2dWalker_LayerCanvasObjects::PutParts(a2dCanvasObjectList* list, a2dCanvasObject* parent)
{
    for (const a2dCanvasObjectPtr& item : *list)
    {
        // Only polygons have a conversion into parts; anything else is passed over.
        a2dPolygonL* shape = dynamic_cast<a2dPolygonL*>(item.Get());
        if (!shape)
            continue;
        shape->SetLayer(m_targetLayer);
        shape->SetBin(true);
        a2dOwnedObjectList parts(shape->GetAsLinesArcs(true));
        if (parts.Empty())
            continue;
        for (const a2dCanvasObjectPtr& part : *parts.m_list)
            if (part)
                PutOnTarget(parent, part.Get());
    }
}

void a2dWalker_LayerCanvasObjects::PutPolylines(a2dCanvasObjectList* list, a2dCanvasObject* parent)
{
    for (const a2dCanvasObjectPtr& item : *list)
    {
        if (a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(item.Get()))
        {
            if (polyline->GetSegments()->size() > 2)
                PutOnTarget(parent, polyline);
        }
        else if (a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(item.Get()))
        {
            if (polygon->GetSegments()->size() <= 2)
                continue;
            a2dSmrtPtr<a2dVertexList> points(polygon->GetSegments()->Clone());
            a2dPolylineL* line = new a2dPolylineL(points.Get());
            line->SetTransformMatrix(polygon->GetTransformMatrix());
            PutOnTarget(parent, line);
        }
    }
}

void a2dWalker_LayerCanvasObjects::PutOffsets(a2dCanvasObjectList* list, a2dCanvasObject* parent)
{
    const int pathtype = m_contourFlagA ? 1 : (m_contourFlagB ? 2 : 0);
    for (const a2dCanvasObjectPtr& item : *list)
    {
        a2dPolygonL* shape = dynamic_cast<a2dPolygonL*>(item.Get());
        if (!shape || shape->GetSegments()->size() <= 2)
            continue;
        const bool closed = !IsOpen(shape);
        shape->SetBin(true);
        shape->GetSegments()->ConvertToLines(m_arcToLineAberration, closed);
        a2dSmrtPtr<a2dVertexList> band(shape->GetSegments()->Contour(m_distance, pathtype, closed, m_arcToLineAberration));
        a2dCanvasObject* offset = closed ? new a2dPolygonL(band.Get()) : new a2dPolylineL(band.Get());
        a2dCanvasObjectPtr keep(offset);
        offset->SetPosXY(shape->GetPosX(), shape->GetPosY());
        parent->Prepend(offset);
        offset->SetLayer(m_targetLayer);
    }
}

void a2dWalker_LayerCanvasObjects::AddArea(a2dCanvasObject* object)
{
    if (!HasVectorPaths(object))
        return;
    const bool line = dynamic_cast<a2dEndsLine*>(object) || dynamic_cast<a2dSLine*>(object) ||
                      dynamic_cast<a2dPolylineL*>(object);
    if (line && object->GetContourWidth() == 0.0)
        return;
    a2dOwnedObjectList paths(object->ConvertToVpaths(true));
    if (paths.Empty())
        return;
    for (const a2dCanvasObjectPtr& path : *paths.m_list)
    {
        if (!path)
            continue;
        a2dOwnedObjectList polygons(path->GetAsPolygons(true));
        if (polygons.Empty())
            continue;
        for (const a2dCanvasObjectPtr& item : *polygons.m_list)
            if (a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(item.Get()))
                if (polygon->GetSegments()->size() >= 3)
                    m_area += a2dCalcArea(*polygon->GetSegments());
    }
}

// ----------------------------------------------------------------------------
// the reporting walkers
// ----------------------------------------------------------------------------

void a2dWalker_LayerReport::Initialize()
{
    a2dWalker_LayerGroup::Initialize();
    m_toCVG = false;
}

bool a2dWalker_LayerReport::Start(a2dObject* object)
{
    if (!object)
        return false;
    ClearBin(object);
    m_text.clear();
    wxStringOutputStream stream(&m_text);
    m_stream = &stream;
    if (m_cvg.WriteStartCVG(stream))
    {
        m_cvg.WriteStartElementAttributes(L"o", true);
        m_cvg.WriteAttribute(L"classname", wxString(L"a2dCanvasObject"));
        m_cvg.WriteEndAttributes(false);
        object->Walker(nullptr, *this);
        m_cvg.WriteEndElement(true);
        m_cvg.WriteEndCVG();
    }
    else
        object->Walker(nullptr, *this);
    m_stream = nullptr;
    return m_result;
}

void a2dWalker_LayerReport::Output(a2dCanvasObject* object, a2dCanvasObject* parent)
{
    if (m_toCVG)
    {
        if (m_stream)
            m_cvg.WriteObject(object);
        return;
    }
    if (a2dCanvasObject* copy = CloneOf(object))
    {
        PutOnTarget(parent, copy);
        copy->Release();
    }
}

bool a2dWalker_DetectSmall::WalkTask(wxObject* parent, wxObject* object, int event)
{
    LimitDepth(event);
    if (event == a2dWalker_CanvasObjectStart)
    {
        a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
        a2dCanvasObject* holder = dynamic_cast<a2dCanvasObject*>(parent);
        if (holder && IsSourceObject(canvasObject))
        {
            const a2dBoundingBox& box = canvasObject->GetBbox();
            if (box.GetValid() && box.GetWidth() < m_size && box.GetHeight() < m_size)
            {
                Output(canvasObject, holder);
                m_result = true;
            }
        }
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}

bool a2dWalker_DetectSmallSegments::WalkTask(wxObject* parent, wxObject* object, int event)
{
    LimitDepth(event);
    if (event == a2dWalker_CanvasObjectStart)
    {
        a2dPolygonL* shape = dynamic_cast<a2dPolygonL*>(object);
        a2dCanvasObject* holder = dynamic_cast<a2dCanvasObject*>(parent);
        if (holder && IsSourceObject(shape))
        {
            const bool open = IsOpen(shape);
            a2dSmrtPtr<a2dVertexList> found(a2dGetShortSegments(*shape->GetSegments(), m_size, !open));
            if (found)
            {
                m_result = true;
                a2dPolygonL* marks = open ? new a2dPolylineL(found.Get()) : new a2dPolygonL(found.Get());
                a2dCanvasObjectPtr keep(marks);
                marks->SetBin(true);
                // In the shape's own coordinates, so with its matrix.
                marks->SetTransformMatrix(shape->GetTransformMatrix());
                marks->SetLayer(m_targetLayer);
                if (m_toCVG)
                {
                    if (m_stream)
                        m_cvg.WriteObject(marks);
                }
                else
                    holder->Append(marks);
            }
        }
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}

bool a2dWalker_AllowedObjects::WalkTask(wxObject* parent, wxObject* object, int event)
{
    LimitDepth(event);
    if (event == a2dWalker_CanvasObjectStart)
    {
        a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
        a2dCanvasObject* holder = dynamic_cast<a2dCanvasObject*>(parent);
        if (holder && IsSourceObject(canvasObject, false) && PassesClassFilter(canvasObject))
        {
            m_result = true;
            if (m_output)
                Output(canvasObject, holder);
        }
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}
