// a2dSurface: editing of the holes on the edit copy. A handle per hole vertex and arc
// middle; a press on a hole edge makes an edge handle (Alt: insert a vertex, else drag
// the edge); Ctrl and a press on a hole vertex removes it. Each release or removal is
// one undoable command on the edited surface. The outer ring is the polygon's.
#include "canvas/a2dSurface.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPolyHandleL.h"
#include "canvas/a2dRestrictionEngine.h"
#include "general/a2dCommand.h"

#include <algorithm>
#include <vector>

wxBEGIN_EVENT_TABLE(a2dSurface, a2dPolygonL)
    EVT_CUSTOM(a2dEVT_OBJECT_MOUSE, wxID_ANY, a2dSurface::OnSurfaceMouseEntry)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dSurface::OnSurfaceHandleEntry)
    EVT_CUSTOM(wxEVT_CHAR, wxID_ANY, a2dSurface::OnSurfaceCharEntry)
wxEND_EVENT_TABLE()

namespace
{
const wxString kIndexHole = wxS("__indexhole__");
const wxString kIndexHoleArc = wxS("__indexhole_arc__");
const wxString kInsertHole = wxS("__inserthole__");
const wxString kSegmentHole = wxS("__segmenthole__");

// One undoable step on the drawing of object (done at once outside a drawing).
void SubmitOn(a2dCanvasObject* object, a2dCommand* command)
{
    a2dSmrtPtr<a2dCommand> keep(command);
    if (a2dCanvasCommandProcessor* processor = object->GetCanvasCommandProcessor())
        processor->Submit(command, true);
    else
        command->Do();
}

// The vertex after segment in ring, the first after the last; null when not in it.
a2dLineSegment* NextInRing(const a2dVertexList* ring, const a2dLineSegment* segment)
{
    const int index = ring && segment ? ring->IndexOf(segment) : -1;
    return index < 0 ? nullptr : (*ring)[ring->NextAround(static_cast<size_t>(index))];
}
} // namespace

void a2dSurface::OnSurfaceMouseEntry(wxEvent& event)
{
    if (a2dCanvasObjectMouseEvent* typed = dynamic_cast<a2dCanvasObjectMouseEvent*>(&event))
        OnCanvasObjectMouseEvent(*typed);
    else
        event.Skip();
}

void a2dSurface::OnSurfaceHandleEntry(wxEvent& event)
{
    if (a2dHandleMouseEvent* typed = dynamic_cast<a2dHandleMouseEvent*>(&event))
        OnHandleEvent(*typed);
    else
        event.Skip();
}

void a2dSurface::OnSurfaceCharEntry(wxEvent& event)
{
    if (wxKeyEvent* typed = dynamic_cast<wxKeyEvent*>(&event))
        OnChar(*typed);
    else
        event.Skip();
}

bool a2dSurface::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    const bool started = a2dPolygonL::DoStartEdit(editmode, editstyle);
    if (!GetEditable())
        return false;
    if (editmode != 1)
        return started;
    if (editstyle & 2)
        return true;
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    a2dSurface* original = dynamic_cast<a2dSurface*>(GetOriginal());
    for (size_t h = 0; h < m_holes.size(); ++h)
        AddVertexHandles(m_holes[h].Get(), original && h < original->m_holes.size() ? original->m_holes[h].Get() : nullptr,
                         kIndexHole, kIndexHoleArc);
    for (const a2dCanvasObjectPtr& child : *m_childobjects)
        if (dynamic_cast<a2dPolyHandleL*>(child.Get()))
            child->SetPrerenderaschild(false);
    SetEditingRender(true);
    Update(updatemask_force);
    SetPending(true);
    return true;
}

void a2dSurface::OnCanvasObjectMouseEvent(a2dCanvasObjectMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (!GetEditingRender() || !GetEditable() || !ic || !mouse.LeftDown())
    {
        event.Skip();
        return;
    }
    if (a2dHabitat* habitat = GetHabitat())
        if (a2dRestrictionEngine* engine = habitat->GetRestrictionEngine())
        {
            engine->PointToRestrictTo(event.GetX(), event.GetY());
            engine->SignalChange();
        }
    const a2dHitResult& how = event.GetHow();
    const bool edge = how.IsStrokeHit() && how.m_stroke2 >= a2dHitResult::stroke2_edgehor &&
                      how.m_stroke2 <= a2dHitResult::stroke2_edgeother;
    const size_t index = static_cast<size_t>(std::max(how.m_index, 0));
    a2dVertexList* ring = edge ? GetSegmentListAtIndex(index) : nullptr;
    a2dLineSegment* segment = ring ? GetSegmentAtIndex(index) : nullptr;
    // Edges of the outer ring are the polygon's.
    if (!segment || ring == m_lsegments.Get())
    {
        event.Skip();
        return;
    }
    a2dSurface* original = dynamic_cast<a2dSurface*>(GetOriginal());
    a2dSmrtPtr<a2dPolyHandleL> handle =
        new a2dPolyHandleL(this, segment, original ? original->GetSegmentAtIndex(index) : nullptr, ring,
                           original ? original->GetSegmentListAtIndex(index) : nullptr,
                           mouse.AltDown() ? kInsertHole : kSegmentHole);
    handle->SetLayer(m_layer);
    Append(handle.Get());
    handle->SetBin2(true);
    // The handle passes the press back as a handle event, the context standing at
    // this surface.
    a2dIterCUScope surfaceLevel(*ic, this);
    a2dCanvasObjectMouseEvent press(ic, handle.Get(), how, event.GetX(), event.GetY(), mouse);
    handle->ProcessEvent(press);
}

void a2dSurface::SnapInParent(double& x, double& y) const
{
    if (!GetSnap())
        return;
    double px, py;
    m_lworld.TransformPoint(x, y, px, py);
    SnapVertex(px, py);
    FromWorld(px, py);
    x = px;
    y = py;
}

void a2dSurface::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dPolyHandleL* handle = dynamic_cast<a2dPolyHandleL*>(event.GetCanvasObject());
    if (handle && handle->GetRelease())
        return;
    const wxString name = handle ? handle->GetName() : wxString();
    a2dIterC* ic = event.GetIterC();
    if (!handle || !GetEditingRender() || !ic || PROPID_Editmode->GetPropertyValue(this) != 1 ||
        (name != kIndexHole && name != kIndexHoleArc && name != kInsertHole && name != kSegmentHole))
    {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = event.GetMouseEvent();
    // The context stands at this surface's level.
    double x, y;
    ic->GetInverseTransform().TransformPoint(event.GetX(), event.GetY(), x, y);
    if (name != kSegmentHole)
        SnapInParent(x, y);
    a2dSurface* original = dynamic_cast<a2dSurface*>(GetOriginal());
    a2dLineSegment* v = handle->GetSegment();
    a2dLineSegment* w = NextInRing(handle->GetSegments(), v);
    a2dLineSegment* vo = handle->GetSourceSegment();
    a2dLineSegment* wo = NextInRing(handle->GetSourceSegments(), vo);
    if (!v)
    {
        event.Skip();
        return;
    }

    if (name == kIndexHole)
    {
        if (mouse.LeftDown() && mouse.ControlDown())
        {
            if (original && vo)
                SubmitOn(this, new a2dCommand_RemoveSegment(original, vo));
            double rx, ry;
            RemoveSegment(rx, ry, v, true);
            a2dSmrtPtr<a2dPolyHandleL> keep(handle);
            ReleaseChild(handle);
            ic->SetCorridorPath();
            if (a2dDrawingPart* part = ic->GetDrawingPart())
                part->PopCursor();
        }
        else if (mouse.Dragging())
        {
            v->SetPoint(x, y);
            SetPending(true);
            handle->SetPosXY(x, y);
            AdjustAfterChange(false);
        }
        else if (mouse.LeftUp())
        {
            if (original && vo)
                SubmitOn(this, new a2dCommand_MoveSegment(original, v->m_x, v->m_y, vo, false));
            handle->SetPosXY(v->m_x, v->m_y);
            if (original)
                original->AdjustAfterChange(true);
        }
        return;
    }

    if (name == kIndexHoleArc)
    {
        if (!v->GetArc())
        {
            event.Skip();
            return;
        }
        a2dArcSegment* arc = static_cast<a2dArcSegment*>(v);
        if (mouse.Dragging())
        {
            arc->m_x2 = x;
            arc->m_y2 = y;
            SetPending(true);
            handle->SetPosXY(x, y, true);
            SyncHandlesToSegments();
            AdjustAfterChange(false);
        }
        else if (mouse.LeftUp())
        {
            if (original && vo)
                SubmitOn(this, new a2dCommand_MoveMidSegment(original, arc->m_x2, arc->m_y2, vo, false));
            handle->SetPosXY(arc->m_x2, arc->m_y2);
            if (original)
                original->AdjustAfterChange(true);
        }
        else
            event.Skip();
        return;
    }

    if (name == kInsertHole)
    {
        if (mouse.LeftDown())
        {
            // The new vertex lies between v and w and is this handle's w from now on.
            AddPoint(x, y, w, false);
            handle->SetPosXY(x, y, true);
            AdjustAfterChange(false);
        }
        else if (mouse.Dragging())
        {
            if (w)
                SetPosXYSegment(w, x, y, false);
            handle->SetPosXY(x, y, true);
            AdjustAfterChange(false);
        }
        else if (mouse.LeftUp())
        {
            if (original && w)
                SubmitOn(this, new a2dCommand_AddPoint(original, w->m_x, w->m_y, wo, false));
            if (w)
                handle->SetPosXY(w->m_x, w->m_y);
            if (original)
                original->AdjustAfterChange(true);
        }
        else
            event.Skip();
        return;
    }

    // The edge handle.
    if (!w)
    {
        event.Skip();
        return;
    }
    auto get = [handle](const a2dPropertyIdDouble* id) { return id->GetPropertyValue(handle); };
    if (mouse.LeftDown())
    {
        a2dPolyHandleL::PROPID_tmpXIH->SetPropertyToObject(handle, x);
        a2dPolyHandleL::PROPID_tmpYIH->SetPropertyToObject(handle, y);
        a2dPolyHandleL::PROPID_tmpXIV1->SetPropertyToObject(handle, v->m_x);
        a2dPolyHandleL::PROPID_tmpYIV1->SetPropertyToObject(handle, v->m_y);
        a2dPolyHandleL::PROPID_tmpXIV2->SetPropertyToObject(handle, w->m_x);
        a2dPolyHandleL::PROPID_tmpYIV2->SetPropertyToObject(handle, w->m_y);
    }
    else if (mouse.Dragging())
    {
        handle->SetDragging(true);
        const double hx = get(a2dPolyHandleL::PROPID_tmpXIH), hy = get(a2dPolyHandleL::PROPID_tmpYIH);
        const double v1x = get(a2dPolyHandleL::PROPID_tmpXIV1), v1y = get(a2dPolyHandleL::PROPID_tmpYIV1);
        const double v2x = get(a2dPolyHandleL::PROPID_tmpXIV2), v2y = get(a2dPolyHandleL::PROPID_tmpYIV2);
        // The edge's first vertex snaps, not the pointer.
        double cx = x + (v1x - hx), cy = y + (v1y - hy);
        SnapInParent(cx, cy);
        x = cx - (v1x - hx);
        y = cy - (v1y - hy);
        handle->SetPosXY(x, y);
        v->SetPoint(x + (v1x - hx), y + (v1y - hy));
        w->SetPoint(x + (v2x - hx), y + (v2y - hy));
        SetPending(true);
        AdjustAfterChange(false);
    }
    else if (mouse.LeftUp())
    {
        const double dx = (w->m_x - v->m_x) / 2.0, dy = (w->m_y - v->m_y) / 2.0;
        handle->SetPosXY(v->m_x + dx, v->m_y + dy, true);
        const double mx = handle->GetPosX(), my = handle->GetPosY();
        if (original && vo && wo)
        {
            SubmitOn(this, new a2dCommand_MoveSegment(original, mx - dx, my - dy, vo, false));
            SubmitOn(this, new a2dCommand_MoveSegment(original, mx + dx, my + dy, wo, false));
        }
        SyncHandlesToSegments();
        for (const a2dCanvasObjectPtr& child : std::vector<a2dCanvasObjectPtr>(m_childobjects->begin(),
                                                                                m_childobjects->end()))
            if (dynamic_cast<a2dPolyHandleL*>(child.Get()) && child->GetName() == kSegmentHole)
                ReleaseChild(child.Get());
        if (original)
            original->AdjustAfterChange(true);
    }
    else
        event.Skip();
}
