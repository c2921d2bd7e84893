#include "canvas/a2dTransformCommands.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingCommandIds.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRestrictionEngine.h"
#include "artbase/a2dVertexList.h"
#include "general/a2dCommandProcessor.h"

#include <algorithm>

typedef a2dCanvasObjectFlags F;

namespace
{
// The children a transform works on: matched, and no wires unless wires is set.
std::vector<a2dCanvasObjectPtr> WorkObjects(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask, bool wires)
{
    std::vector<a2dCanvasObjectPtr> objects;
    const a2dCanvasObjectList* list = parent ? parent->GetChildObjectList() : nullptr;
    if (!list || list == wxNullCanvasObjectList)
        return objects;
    for (const a2dCanvasObjectPtr& child : *list)
    {
        if (!child || child->GetRelease() || !child->CheckMask(mask))
            continue;
        if (!wires && child->IsConnect())
            continue;
        objects.push_back(child);
    }
    return objects;
}

// The box of the object's snap vertexes, in its parent's coordinates.
a2dBoundingBox SnapBox(a2dCanvasObject* object)
{
    a2dBoundingBox box;
    object->GetBbox();
    a2dVertexList* points = object->GetSnapVertexes();
    if (points)
    {
        for (const auto& point : *points)
            if (point)
                box.Expand(point->m_x, point->m_y);
        delete points;
    }
    if (!box.GetValid())
        box = object->GetBbox();
    return box;
}

void Swap(std::vector<a2dMaskedMatrixEntry>& entries)
{
    for (a2dMaskedMatrixEntry& entry : entries)
    {
        const a2dAffineMatrix current = entry.object->GetTransformMatrix();
        entry.object->SetTransformMatrix(entry.matrix);
        entry.matrix = current;
        entry.object->SetPending(true);
    }
}

void OpenGroup(a2dCommandGroup* group)
{
    if (a2dCommandProcessor* processor = group->GetCommandProcessor())
        processor->SetCurrentGroup(group);
}

void CloseGroup(a2dCommandGroup* group)
{
    if (a2dCommandProcessor* processor = group->GetCommandProcessor())
        if (processor->GetCurrentGroup() == group)
            processor->CommandGroupEnd(group);
}
} // namespace

// ----------------------------------------------------------------------------
// a2dCommand_TransformMask
// ----------------------------------------------------------------------------

a2dCommand_TransformMask::a2dCommand_TransformMask(a2dCanvasObject* parent, const a2dAffineMatrix& transform,
                                                   a2dCanvasObjectFlagsMask mask, bool rewire)
    : a2dCommandMasked(parent, nullptr, mask, F::SELECTED2, false, rewire, Id()), m_transform(transform)
{
}

const a2dCommandId& a2dCommand_TransformMask::Id()
{
    return a2dDrawingCommandIds::SetTransformFlaged();
}

bool a2dCommand_TransformMask::Do()
{
    OpenGroup(this);
    a2dCommandMasked::Do();
    m_entries.clear();
    for (const a2dCanvasObjectPtr& object : WorkObjects(m_parentObject, m_mask, !m_rewire))
    {
        if (object->GetSelected2())
            m_destination = object;
        m_entries.push_back({ object, object->GetTransformMatrix() });
        object->Transform(m_transform);
        object->SetPending(true);
    }
    return true;
}

bool a2dCommand_TransformMask::PostDo()
{
    a2dCommandMasked::PostDo();
    CloseGroup(this);
    return true;
}

bool a2dCommand_TransformMask::Undo()
{
    const bool undone = a2dCommandMasked::Undo();
    a2dAffineMatrix inverse = m_transform;
    inverse.Invert();
    for (a2dMaskedMatrixEntry& entry : m_entries)
    {
        entry.object->Transform(inverse);
        entry.object->SetPending(true);
    }
    return undone;
}

bool a2dCommand_TransformMask::Redo()
{
    for (a2dMaskedMatrixEntry& entry : m_entries)
    {
        entry.object->Transform(m_transform);
        entry.object->SetPending(true);
    }
    return a2dCommandMasked::Redo();
}

a2dObject* a2dCommand_TransformMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_TransformMask(m_parentObject, m_transform, m_mask, m_rewire);
}

// ----------------------------------------------------------------------------
// a2dCommand_RotateMask
// ----------------------------------------------------------------------------

a2dCommand_RotateMask::a2dCommand_RotateMask(a2dCanvasObject* parent, double angle, int centreMode,
                                             a2dCanvasObjectFlagsMask mask)
    : a2dCommandMasked(parent, nullptr, mask, F::SELECTED2, false, true, Id()), m_angle(angle),
      m_centreMode(centreMode)
{
}

a2dCommand_RotateMask::a2dCommand_RotateMask(a2dCanvasObject* parent, double angle, bool aboutCentre,
                                             a2dCanvasObjectFlagsMask mask)
    : a2dCommand_RotateMask(parent, angle, aboutCentre ? 1 : 0, mask)
{
}

const a2dCommandId& a2dCommand_RotateMask::Id()
{
    return a2dDrawingCommandIds::RotateFlaged();
}

bool a2dCommand_RotateMask::Do()
{
    OpenGroup(this);
    a2dCommandMasked::Do();
    m_entries.clear();
    const std::vector<a2dCanvasObjectPtr> objects = WorkObjects(m_parentObject, m_mask, false);

    bool shared = false;
    double cx = 0.0, cy = 0.0;
    if (m_centreMode == 2 && objects.size() >= 2)
    {
        a2dBoundingBox all;
        for (const a2dCanvasObjectPtr& object : objects)
            all.Expand(SnapBox(object));
        shared = true;
        cx = all.GetMinX() + all.GetWidth() / 2.0;
        cy = all.GetMinY() + all.GetHeight() / 2.0;
    }

    for (const a2dCanvasObjectPtr& object : objects)
    {
        m_entries.push_back({ object, object->GetTransformMatrix() });
        a2dAffineMatrix matrix = object->GetTransformMatrix();
        if (shared)
            matrix.Rotate(m_angle, cx, cy);
        else if (m_centreMode == 0 || dynamic_cast<a2dPort*>(object.Get()))
            matrix.Rotate(m_angle, object->GetPosX(), object->GetPosY());
        else
        {
            const a2dBoundingBox& box = object->GetBbox();
            matrix.Rotate(m_angle, box.GetMinX() + box.GetWidth() / 2.0, box.GetMinY() + box.GetHeight() / 2.0);
        }
        object->SetTransformMatrix(matrix);
        object->SetPending(true);
    }
    return true;
}

bool a2dCommand_RotateMask::PostDo()
{
    a2dCommandMasked::PostDo();
    CloseGroup(this);
    return true;
}

bool a2dCommand_RotateMask::Undo()
{
    const bool undone = a2dCommandMasked::Undo();
    Swap(m_entries);
    return undone;
}

bool a2dCommand_RotateMask::Redo()
{
    Swap(m_entries);
    return a2dCommandMasked::Redo();
}

a2dObject* a2dCommand_RotateMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_RotateMask(m_parentObject, m_angle, m_centreMode, m_mask);
}

// ----------------------------------------------------------------------------
// a2dCommand_AlignMask
// ----------------------------------------------------------------------------

a2dCommand_AlignMask::a2dCommand_AlignMask(a2dCanvasObject* parent, int alignment, a2dCanvasObjectFlagsMask mask,
                                           bool snap)
    : a2dCommandMasked(parent, nullptr, mask, F::SELECTED2, false, true, Id()), m_alignment(alignment),
      m_snap(snap)
{
}

const a2dCommandId& a2dCommand_AlignMask::Id()
{
    return a2dDrawingCommandIds::AlignFlaged();
}

bool a2dCommand_AlignMask::Do()
{
    a2dHabitat* habitat = GetHabitat();
    a2dRestrictionEngine* engine = m_snap && habitat ? habitat->GetRestrictionEngine() : nullptr;
    wxUint32 savedTarget = 0;
    wxUint32 source = 0;
    if (engine)
    {
        savedTarget = engine->GetSnapTargetFeatures();
        source = engine->GetSnapSourceFeatures();
        engine->SetSnapTargetFeatures(alignSnapTargetFeatures);
        engine->SignalChange();
    }

    OpenGroup(this);
    a2dCommandMasked::Do();
    m_entries.clear();
    const std::vector<a2dCanvasObjectPtr> objects = WorkObjects(m_parentObject, m_mask, false);

    a2dBoundingBox box;
    double widths = 0.0, heights = 0.0;
    for (const a2dCanvasObjectPtr& object : objects)
    {
        const a2dBoundingBox snapBox = SnapBox(object);
        box.Expand(snapBox);
        widths += snapBox.GetWidth();
        heights += snapBox.GetHeight();
    }

    a2dCanvasObject* destination = nullptr;
    if (m_alignment >= MidY_Dest)
    {
        for (const a2dCanvasObjectPtr& child : *m_parentObject->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected2())
                destination = child;
        if (destination)
            box = SnapBox(destination);
    }

    // The engine's offset for the object where it stands now, when it snaps.
    const auto snapOffset = [&](a2dCanvasObject* object, double& dx, double& dy) {
        dx = dy = 0.0;
        wxPoint2DDouble snapped;
        return engine && engine->RestrictCanvasObject(object, snapped, dx, dy, source);
    };

    if (m_alignment == DistributeVert || m_alignment == DistributeHorz)
    {
        const bool vertical = m_alignment == DistributeVert;
        const size_t count = objects.size();
        double gap = 0.0;
        if (count > 1)
            gap = vertical ? (box.GetMaxY() - box.GetMinY() - heights) / double(count - 1)
                           : (box.GetMaxX() - box.GetMinX() - widths) / double(count - 1);
        // Of two equal keys the later child comes first.
        std::vector<std::pair<a2dCanvasObjectPtr, a2dBoundingBox>> sorted;
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            sorted.emplace_back(*it, SnapBox(*it));
        std::stable_sort(sorted.begin(), sorted.end(), [vertical](const auto& a, const auto& b) {
            return vertical ? a.second.GetMinY() < b.second.GetMinY() : a.second.GetMinX() < b.second.GetMinX();
        });
        double running = vertical ? box.GetMinY() : box.GetMinX();
        for (const auto& item : sorted)
        {
            a2dCanvasObject* object = item.first;
            const a2dBoundingBox& k = item.second;
            m_entries.push_back({ object, object->GetTransformMatrix() });
            const double tx = object->GetPosX();
            const double ty = object->GetPosY();
            double x = vertical ? tx : tx - k.GetMinX() + running;
            double y = vertical ? ty - k.GetMinY() + running : ty;
            double dx, dy;
            if (snapOffset(object, dx, dy))
            {
                x += dx;
                y += dy;
            }
            object->SetPosXY(x, y, false);
            object->SetPending(true);
            running += (vertical ? k.GetHeight() : k.GetWidth()) + gap;
        }
    }
    else
    {
        const double cx = box.GetMinX() + box.GetWidth() / 2.0;
        const double cy = box.GetMinY() + box.GetHeight() / 2.0;
        for (const a2dCanvasObjectPtr& object : objects)
        {
            m_entries.push_back({ object, object->GetTransformMatrix() });
            const a2dBoundingBox k = SnapBox(object);
            const double tx = object->GetPosX();
            const double ty = object->GetPosY();
            const double kcx = k.GetMinX() + k.GetWidth() / 2.0;
            const double kcy = k.GetMinY() + k.GetHeight() / 2.0;
            const bool keep = destination && object.Get() == destination && m_alignment >= MidY_Dest &&
                              m_alignment <= MaxY_Dest;
            const auto mirror = [&](bool inX, double mx, double my) {
                a2dAffineMatrix matrix = object->GetTransformMatrix();
                matrix.Translate(-mx, -my);
                matrix.Mirror(inX, !inX);
                matrix.Translate(mx, my);
                object->SetTransformMatrix(matrix);
            };
            if (!keep)
            {
                switch (m_alignment)
                {
                case MidY:
                case MidY_Dest:
                    object->SetPosXY(tx, ty + cy - kcy, false);
                    break;
                case MidX:
                case MidX_Dest:
                    object->SetPosXY(tx + cx - kcx, ty, false);
                    break;
                case MinX:
                case MinX_Dest:
                    object->SetPosXY(tx + box.GetMinX() - k.GetMinX(), ty, false);
                    break;
                case MaxX:
                case MaxX_Dest:
                    object->SetPosXY(tx + box.GetMaxX() - k.GetMaxX(), ty, false);
                    break;
                case MinY:
                case MinY_Dest:
                    object->SetPosXY(tx, ty + box.GetMinY() - k.GetMinY(), false);
                    break;
                case MaxY:
                case MaxY_Dest:
                    object->SetPosXY(tx, ty + box.GetMaxY() - k.GetMaxY(), false);
                    break;
                case MirrorVert:
                    mirror(true, kcx, kcy);
                    break;
                case MirrorHorz:
                    mirror(false, kcx, kcy);
                    break;
                case MirrorVertBbox:
                case MirrorVert_Dest:
                    mirror(true, cx, cy);
                    break;
                case MirrorHorzBbox:
                case MirrorHorz_Dest:
                    mirror(false, cx, cy);
                    break;
                default:
                    break;
                }
            }
            double dx, dy;
            if (snapOffset(object, dx, dy))
                object->SetPosXY(object->GetPosX() + dx, object->GetPosY() + dy, false);
            object->SetPending(true);
        }
    }

    if (engine)
    {
        engine->SetSnapTargetFeatures(savedTarget);
        engine->SignalChange();
    }
    return true;
}

bool a2dCommand_AlignMask::PostDo()
{
    a2dCommandMasked::PostDo();
    CloseGroup(this);
    return true;
}

bool a2dCommand_AlignMask::Undo()
{
    const bool undone = a2dCommandMasked::Undo();
    Swap(m_entries);
    return undone;
}

bool a2dCommand_AlignMask::Redo()
{
    Swap(m_entries);
    return a2dCommandMasked::Redo();
}

a2dObject* a2dCommand_AlignMask::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_AlignMask(m_parentObject, m_alignment, m_mask, m_snap);
}
