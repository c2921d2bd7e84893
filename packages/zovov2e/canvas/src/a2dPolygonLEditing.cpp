// a2dPolygonL: vertex editing on the edit copy. Handles on the vertices and arc
// middles are dragged on the copy; each release submits the change as an undoable
// command on the source polygon; Alt deletes vertices and drags edges, a press on an
// edge inserts a vertex, Delete collapses selected edges and removes selected
// vertices, Tab switches to transform editing and back.
#include "canvas/a2dPolygonL.h"

#include "a2dCanvasObjectShared.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolyHandleL.h"
#include "canvas/a2dRestrictionEngine.h"
#include "general/a2dCommand.h"

#include <wx/intl.h>
#include <wx/log.h>

wxBEGIN_EVENT_TABLE(a2dPolygonL, a2dCanvasObject)
    EVT_CUSTOM(a2dEVT_OBJECT_MOUSE, wxID_ANY, a2dPolygonL::OnPolygonMouseEntry)
    EVT_CUSTOM(a2dEVT_HANDLE_MOUSE, wxID_ANY, a2dPolygonL::OnPolygonHandleEntry)
    EVT_CUSTOM(a2dEVT_HANDLE_ENTER, wxID_ANY, a2dPolygonL::OnHandleEnterLeave)
    EVT_CUSTOM(a2dEVT_HANDLE_LEAVE, wxID_ANY, a2dPolygonL::OnHandleEnterLeave)
    EVT_CUSTOM(a2dEVT_OBJECT_ENTER, wxID_ANY, a2dPolygonL::OnPolygonEnterEntry)
    EVT_CUSTOM(a2dEVT_OBJECT_LEAVE, wxID_ANY, a2dPolygonL::OnPolygonLeaveEntry)
    EVT_CUSTOM(wxEVT_CHAR, wxID_ANY, a2dPolygonL::OnPolygonCharEntry)
wxEND_EVENT_TABLE()

namespace
{
const wxString kIndex = wxS("__index__");
const wxString kIndexArc = wxS("__indexarc__");
const wxString kSegment = wxS("__segment__");
const wxString kInsert = wxS("__insert__");

void SetPartCursor(a2dIterC* ic, long id)
{
    if (a2dDrawingPart* part = ic ? ic->GetDrawingPart() : nullptr)
        part->SetCursor(a2dCanvasCursor(id));
}

a2dRestrictionEngine* EngineOf(const a2dCanvasObject* object)
{
    a2dHabitat* habitat = object->GetHabitat();
    return habitat ? habitat->GetRestrictionEngine() : nullptr;
}

void Submit(a2dCanvasObject* object, a2dCommand* command)
{
    a2dCanvasShared::SubmitOrDo(object, command);
}

using a2dCanvasShared::ForwardAs;
} // namespace

// ----------------------------------------------------------------------------
// table entries
// ----------------------------------------------------------------------------

void a2dPolygonL::OnPolygonMouseEntry(wxEvent& event)
{
    ForwardAs<a2dCanvasObjectMouseEvent>(event, [this](a2dCanvasObjectMouseEvent& e) { OnCanvasObjectMouseEvent(e); });
}

void a2dPolygonL::OnPolygonHandleEntry(wxEvent& event)
{
    ForwardAs<a2dHandleMouseEvent>(event, [this](a2dHandleMouseEvent& e) { OnHandleEvent(e); });
}

void a2dPolygonL::OnHandleEnterLeave(wxEvent&)
{
}

void a2dPolygonL::OnPolygonEnterEntry(wxEvent& event)
{
    ForwardAs<a2dCanvasObjectMouseEvent>(event, [this](a2dCanvasObjectMouseEvent& e) { OnEnterObject(e); });
}

void a2dPolygonL::OnPolygonLeaveEntry(wxEvent& event)
{
    ForwardAs<a2dCanvasObjectMouseEvent>(event, [this](a2dCanvasObjectMouseEvent& e) { OnLeaveObject(e); });
}

void a2dPolygonL::OnPolygonCharEntry(wxEvent& event)
{
    ForwardAs<wxKeyEvent>(event, [this](wxKeyEvent& e) { OnChar(e); });
}

// ----------------------------------------------------------------------------
// starting an edit
// ----------------------------------------------------------------------------

bool a2dPolygonL::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    a2dPolygonL* original = dynamic_cast<a2dPolygonL*>(GetOriginal());
    if (editmode != 1)
    {
        PROPID_Allowrotation->SetPropertyToObject(this, true);
        PROPID_Allowskew->SetPropertyToObject(this, true);
        return a2dCanvasObject::DoStartEdit(editmode, editstyle);
    }
    if (editstyle & 2)
        return true;

    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    AddVertexHandles(m_lsegments.Get(), original ? original->GetSegments() : nullptr, kIndex, kIndexArc);
    for (const a2dCanvasObjectPtr& child : *m_childobjects)
        if (dynamic_cast<a2dPolyHandleL*>(child.Get()))
            child->SetPrerenderaschild(false);
    SetEditingRender(true);
    Update(updatemask_force);
    SetPending(true);
    return true;
}

void a2dPolygonL::AddVertexHandles(a2dVertexList* list, a2dVertexList* sourceList, const wxString& name,
                                   const wxString& nameArc)
{
    for (size_t i = 0; i < list->size(); ++i)
    {
        a2dLineSegment* segment = (*list)[i];
        a2dLineSegment* source = sourceList && i < sourceList->size() ? (*sourceList)[i] : nullptr;
        a2dPolyHandleL* handle = new a2dPolyHandleL(this, segment, source, list, sourceList, name);
        Append(handle);
        handle->SetBin2(true);
        handle->SetLayer(m_layer);
        if (segment->GetArc())
        {
            const a2dArcSegment* arc = static_cast<const a2dArcSegment*>(segment);
            a2dPolyHandleL* arcHandle =
                new a2dPolyHandleL(this, segment, source, list, sourceList, arc->m_x2, arc->m_y2, nameArc);
            arcHandle->SetArcHandle(true);
            arcHandle->SetLayer(m_layer);
            Append(arcHandle);
            arcHandle->SetBin2(true);
        }
    }
}

// ----------------------------------------------------------------------------
// pointer over the polygon and on its edit copy
// ----------------------------------------------------------------------------

void a2dPolygonL::OnEnterObject(a2dCanvasObjectMouseEvent& event)
{
    if (!sm_hoverShowsVertices || (GetEditingRender() && GetEditable()))
    {
        event.Skip();
        return;
    }
    m_showVertices = true;
    SetPending(true);
}

void a2dPolygonL::OnLeaveObject(a2dCanvasObjectMouseEvent& event)
{
    if (!sm_hoverShowsVertices || (GetEditingRender() && GetEditable()))
    {
        event.Skip();
        return;
    }
    m_showVertices = false;
    SetPending(true);
}

bool a2dPolygonL::IsVertexEditing() const
{
    return GetEditingRender() && GetEditable() && PROPID_Editmode->GetPropertyValue(this) == 1;
}

void a2dPolygonL::PassOnUnlessConnected(wxEvent& event)
{
    // The tool may drag the whole object only when that breaks no connection.
    a2dCanvasObject* original = GetOriginal();
    if (!(original && original->IsConnected(false)))
        event.Skip();
}

void a2dPolygonL::OnCanvasObjectMouseEvent(a2dCanvasObjectMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    if (!IsVertexEditing() || !ic)
    {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = event.GetMouseEvent();
    const a2dHitResult& how = event.GetHow();
    const bool strokeHit = how.IsStrokeHit();

    if (mouse.GetEventType() == wxEVT_MOTION && !mouse.ButtonIsDown(wxMOUSE_BTN_ANY))
    {
        if (!strokeHit)
        {
            event.Skip();
            return;
        }
        const bool alt = mouse.AltDown();
        switch (how.m_stroke2)
        {
            case a2dHitResult::stroke2_vertex:
                SetPartCursor(ic, alt ? a2dCursorId_DeleteVertex : a2dCursorId_DragVertex);
                break;
            case a2dHitResult::stroke2_edgehor:
                SetPartCursor(ic, alt ? a2dCursorId_DragSegmentHorizontal : a2dCursorId_InsertSegment);
                break;
            case a2dHitResult::stroke2_edgevert:
                SetPartCursor(ic, alt ? a2dCursorId_DragSegmentVertical : a2dCursorId_InsertSegment);
                break;
            case a2dHitResult::stroke2_edgeother:
                SetPartCursor(ic, alt ? a2dCursorId_DragSegment : a2dCursorId_InsertSegment);
                break;
            default:
                break;
        }
        return;
    }
    if (mouse.GetEventType() == wxEVT_MOTION || mouse.LeftUp())
    {
        PassOnUnlessConnected(event);
        return;
    }
    if (!mouse.LeftDown())
    {
        event.Skip();
        return;
    }

    if (a2dRestrictionEngine* engine = EngineOf(this))
    {
        engine->PointToRestrictTo(event.GetX(), event.GetY());
        engine->SignalChange();
    }
    const bool edge = strokeHit && how.m_stroke2 >= a2dHitResult::stroke2_edgehor &&
                      how.m_stroke2 <= a2dHitResult::stroke2_edgeother;
    // A splined or arc polygon is hit on an approximated copy whose indices are not
    // this polygon's: such a press acts as on any other hit.
    const bool ownIndices = !m_spline && !m_lsegments->HasArcs();
    if (edge && ownIndices && how.m_index >= 0 && static_cast<size_t>(how.m_index) < m_lsegments->size())
    {
        if (PROPID_Editstyle->GetPropertyValue(this) & 2)
            return;
        a2dPolygonL* original = dynamic_cast<a2dPolygonL*>(GetOriginal());
        const size_t index = static_cast<size_t>(how.m_index);
        a2dVertexList* sourceList = original ? original->GetSegments() : nullptr;
        a2dLineSegment* source = sourceList && index < sourceList->size() ? (*sourceList)[index] : nullptr;
        a2dSmrtPtr<a2dPolyHandleL> handle = new a2dPolyHandleL(this, (*m_lsegments)[index], source,
                                                               m_lsegments.Get(), sourceList,
                                                               mouse.AltDown() ? kSegment : kInsert);
        handle->SetLayer(m_layer);
        Append(handle.Get());
        handle->SetBin2(true);
        // The handle passes the press back as a handle event; as every handle event it
        // comes with the context standing at the handle's parent, this polygon.
        a2dIterCUScope polygonLevel(*ic, this);
        a2dCanvasObjectMouseEvent press(ic, handle.Get(), how, event.GetX(), event.GetY(), mouse);
        handle->ProcessEvent(press);
        return;
    }
    if (edge && ownIndices)
        return;
    if (!how.IsHit())
    {
        a2dCanvasObjectPtr keep(this);
        EndEdit();
        return;
    }
    PassOnUnlessConnected(event);
}

// ----------------------------------------------------------------------------
// handles
// ----------------------------------------------------------------------------

void a2dPolygonL::OnHandleEvent(a2dHandleMouseEvent& event)
{
    a2dIterC* ic = event.GetIterC();
    if (!IsVertexEditing() || !ic)
    {
        event.Skip();
        return;
    }
    a2dPolyHandleL* handle = dynamic_cast<a2dPolyHandleL*>(event.GetCanvasObject());
    if (!handle)
        return;
    if (handle->GetRelease() || !handle->GetSegment())
    {
        event.Skip();
        return;
    }
    // The context stands at this polygon's level: its inverse gives the own frame.
    double x, y;
    ic->GetInverseTransform().TransformPoint(event.GetX(), event.GetY(), x, y);
    const wxString name = handle->GetName();
    if (name == kIndex)
        IndexHandleEvent(event, *handle, x, y);
    else if (name == kIndexArc)
        ArcHandleEvent(event, *handle, x, y);
    else if (name == kInsert)
        InsertHandleEvent(event, *handle, x, y);
    else if (name == kSegment)
        SegmentHandleEvent(event, *handle, x, y);
    else
        event.Skip();
}

void a2dPolygonL::SnapVertex(double& x, double& y) const
{
    if (!GetSnap())
        return;
    if (a2dRestrictionEngine* engine = EngineOf(this))
        engine->RestrictPoint(x, y, a2dRestrictionEngine::snapToAllButRotation);
}

void a2dPolygonL::IndexHandleEvent(a2dHandleMouseEvent& event, a2dPolyHandleL& handle, double x, double y)
{
    a2dIterC* ic = event.GetIterC();
    const wxMouseEvent& mouse = event.GetMouseEvent();
    a2dPolygonL* original = dynamic_cast<a2dPolygonL*>(GetOriginal());
    a2dLineSegment* segment = handle.GetSegment();
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    SnapVertex(x, y);

    if (mouse.AltDown())
    {
        SetPartCursor(ic, a2dCursorId_DeleteVertex);
        if (!mouse.LeftDown())
            return;
        if (original && handle.GetSourceSegment())
            Submit(this, new a2dCommand_RemoveSegment(original, handle.GetSourceSegment()));
        double rx, ry;
        RemoveSegment(rx, ry, segment, true);
        a2dSmrtPtr<a2dPolyHandleL> keep(&handle);
        ReleaseChild(&handle);
        ic->SetCorridorPath();
        if (a2dDrawingPart* part = ic->GetDrawingPart())
            part->PopCursor();
        return;
    }
    if (mouse.LeftDown())
    {
        if (processor)
            handle.SetCommandGroup(processor->CommandGroupBegin(wxS("move vertex")));
        SetPartCursor(ic, a2dCursorId_DragVertex);
        return;
    }
    if (mouse.Dragging())
    {
        a2dPin* pin = handle.GetPin();
        if (pin && !handle.GetDragging())
            if (a2dPin* partner = pin->FindNonWirePin())
                if (a2dCanvasObject* parent = pin->GetParent())
                {
                    (void)partner;
                    parent->DisConnectAt(pin, true);
                }
        segment->SetPoint(x, y);
        handle.SetDragging(true);
        SetPending(true);
        handle.SetPosXY(x, y);
        SetPosXYSegment(segment, x, y, false);
        AdjustAfterChange(false);
        return;
    }
    if (mouse.LeftUp())
    {
        if (handle.GetDragging())
        {
            handle.SetDragging(false);
            if (original && handle.GetSourceSegment())
                Submit(this, new a2dCommand_MoveSegment(original, segment->m_x, segment->m_y,
                                                        handle.GetSourceSegment(), false));
            handle.SetPosXY(segment->m_x, segment->m_y);
            if (original)
                original->AdjustAfterChange(true);
            if (a2dPin* pin = handle.GetPin())
                ConnectHandlePin(*ic, *pin, original);
        }
        else if (handle.GetSelectable())
        {
            handle.SetSelectPending(true);
            handle.SetSelected(!handle.GetSelected());
        }
        if (processor && handle.GetCommandGroup())
            processor->CommandGroupEnd(handle.GetCommandGroup());
        handle.SetCommandGroup(nullptr);
        return;
    }
    event.Skip();
}

void a2dPolygonL::ConnectHandlePin(a2dIterC& ic, a2dPin& pin, a2dPolygonL* original)
{
    a2dPinClass* pinClass = pin.GetPinClass();
    a2dConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
    a2dDrawingPart* part = ic.GetDrawingPart();
    if (!generator || !part || !part->GetShowObject())
        return;
    // The wire itself is passed over while its end looks for a partner.
    const bool originalConnects = original && original->GetDoConnect();
    const bool connects = GetDoConnect();
    if (original)
        original->SetDoConnect(false);
    SetDoConnect(false);
    a2dPin* found = generator->SearchPinForPin(part->GetShowObject(), &pin, 0, ic.GetHitMarginWorld());
    if (found && !pin.IsConnectedTo(found))
        Submit(this, new a2dCommand_ConnectPins(&pin, found));
    if (original)
        original->SetDoConnect(originalConnects);
    SetDoConnect(connects);
}

void a2dPolygonL::ArcHandleEvent(a2dHandleMouseEvent& event, a2dPolyHandleL& handle, double x, double y)
{
    const wxMouseEvent& mouse = event.GetMouseEvent();
    a2dLineSegment* segment = handle.GetSegment();
    if (!segment->GetArc())
    {
        event.Skip();
        return;
    }
    a2dArcSegment* arc = static_cast<a2dArcSegment*>(segment);
    a2dPolygonL* original = dynamic_cast<a2dPolygonL*>(GetOriginal());
    SnapVertex(x, y);
    if (mouse.Dragging())
    {
        arc->m_x2 = x;
        arc->m_y2 = y;
        SetPending(true);
        handle.SetPosXY(x, y);
        SyncHandlesToSegments();
        AdjustAfterChange(false);
        return;
    }
    if (mouse.LeftUp())
    {
        if (original && handle.GetSourceSegment())
            Submit(this, new a2dCommand_MoveMidSegment(original, arc->m_x2, arc->m_y2, handle.GetSourceSegment(), false));
        handle.SetPosXY(arc->m_x2, arc->m_y2);
        if (original)
            original->AdjustAfterChange(true);
        return;
    }
    event.Skip();
}

void a2dPolygonL::InsertHandleEvent(a2dHandleMouseEvent& event, a2dPolyHandleL& handle, double x, double y)
{
    SetPartCursor(event.GetIterC(), a2dCursorId_InsertSegment);
    const wxMouseEvent& mouse = event.GetMouseEvent();
    a2dPolygonL* original = dynamic_cast<a2dPolygonL*>(GetOriginal());
    a2dVertexList* list = m_lsegments.Get();
    a2dLineSegment* segment = handle.GetSegment();
    const int index = list->IndexOf(segment);
    if (index < 0)
    {
        event.Skip();
        return;
    }
    a2dLineSegment* next = (*list)[list->NextAround(static_cast<size_t>(index))];
    if (mouse.LeftDown())
    {
        handle.SetDragging(false);
        return;
    }
    if (mouse.Dragging())
    {
        handle.SetPosXY(x, y);
        if (!handle.GetDragging())
        {
            handle.SetDragging(true);
            // Before the next vertex: at the end of an open line's last edge it goes last.
            AddPoint(x, y, next == list->front() && index + 1 == static_cast<int>(list->size()) ? nullptr : next,
                     false);
        }
        else
            SetPosXYSegment((*list)[static_cast<size_t>(index) + 1], x, y, false);
        AdjustAfterChange(false);
        return;
    }
    if (mouse.LeftUp())
    {
        if (handle.GetDragging())
        {
            handle.SetDragging(false);
            a2dLineSegment* added = (*list)[static_cast<size_t>(index) + 1];
            a2dLineSegment* sourceNext = nullptr;
            a2dVertexList* sourceList = handle.GetSourceSegments();
            if (sourceList && handle.GetSourceSegment())
            {
                const int sourceIndex = sourceList->IndexOf(handle.GetSourceSegment());
                if (sourceIndex >= 0 && static_cast<size_t>(sourceIndex) + 1 < sourceList->size())
                    sourceNext = (*sourceList)[static_cast<size_t>(sourceIndex) + 1];
            }
            a2dCommand_AddPoint* add = nullptr;
            if (original)
            {
                add = new a2dCommand_AddPoint(original, added->m_x, added->m_y, sourceNext, false);
                a2dSmrtPtr<a2dCommand> keep(add);
                Submit(this, add);
            }
            handle.SetPosXY(added->m_x, added->m_y);
            handle.SetName(kIndex);
            handle.SetBinding(added, add ? add->GetAddedSegment() : nullptr, list, sourceList);
            if (original)
                original->AdjustAfterChange(true);
            segment->SetBin(false);
        }
        else
        {
            segment->SetBin(!segment->GetBin());
            SetPending(true);
            handle.SetRelease(true);
            if (original)
                original->AdjustAfterChange(true);
        }
        return;
    }
    event.Skip();
}

void a2dPolygonL::SegmentHandleEvent(a2dHandleMouseEvent& event, a2dPolyHandleL& handle, double x, double y)
{
    const wxMouseEvent& mouse = event.GetMouseEvent();
    a2dPolygonL* original = dynamic_cast<a2dPolygonL*>(GetOriginal());
    a2dVertexList* list = m_lsegments.Get();
    a2dLineSegment* segment = handle.GetSegment();
    const int index = list->IndexOf(segment);
    if (index < 0)
    {
        event.Skip();
        return;
    }
    a2dLineSegment* next = (*list)[list->NextAround(static_cast<size_t>(index))];
    auto get = [&handle](const a2dPropertyIdDouble* id) { return id->GetPropertyValue(&handle); };
    if (mouse.LeftDown())
    {
        a2dPolyHandleL::PROPID_tmpXIH->SetPropertyToObject(&handle, x);
        a2dPolyHandleL::PROPID_tmpYIH->SetPropertyToObject(&handle, y);
        a2dPolyHandleL::PROPID_tmpXIV1->SetPropertyToObject(&handle, segment->m_x);
        a2dPolyHandleL::PROPID_tmpYIV1->SetPropertyToObject(&handle, segment->m_y);
        a2dPolyHandleL::PROPID_tmpXIV2->SetPropertyToObject(&handle, next->m_x);
        a2dPolyHandleL::PROPID_tmpYIV2->SetPropertyToObject(&handle, next->m_y);
        return;
    }
    if (mouse.Dragging())
    {
        handle.SetDragging(true);
        const double px0 = get(a2dPolyHandleL::PROPID_tmpXIH), py0 = get(a2dPolyHandleL::PROPID_tmpYIH);
        const double vx0 = get(a2dPolyHandleL::PROPID_tmpXIV1), vy0 = get(a2dPolyHandleL::PROPID_tmpYIV1);
        const double wx0 = get(a2dPolyHandleL::PROPID_tmpXIV2), wy0 = get(a2dPolyHandleL::PROPID_tmpYIV2);
        if (GetSnap())
        {
            // The edge's first vertex snaps, not the pointer.
            double cx = vx0 + (x - px0), cy = vy0 + (y - py0);
            SnapVertex(cx, cy);
            x = cx - (vx0 - px0);
            y = cy - (vy0 - py0);
        }
        handle.SetPosXY(x, y);
        segment->SetPoint(vx0 + (x - px0), vy0 + (y - py0));
        next->SetPoint(wx0 + (x - px0), wy0 + (y - py0));
        SetPending(true);
        AdjustAfterChange(false);
        return;
    }
    if (mouse.GetEventType() == wxEVT_MOTION)
    {
        SetPartCursor(event.GetIterC(), a2dCursorId_DragSegment);
        return;
    }
    if (mouse.LeftUp())
    {
        if (handle.GetDragging())
        {
            handle.SetDragging(false);
            segment->SetBin(false);
            a2dVertexList* sourceList = handle.GetSourceSegments();
            a2dLineSegment* source = handle.GetSourceSegment();
            const int sourceIndex = sourceList && source ? sourceList->IndexOf(source) : -1;
            if (original && sourceIndex >= 0)
            {
                a2dLineSegment* sourceNext = (*sourceList)[sourceList->NextAround(static_cast<size_t>(sourceIndex))];
                Submit(this, new a2dCommand_MoveSegment(original, segment->m_x, segment->m_y, source, false));
                Submit(this, new a2dCommand_MoveSegment(original, next->m_x, next->m_y, sourceNext, false));
            }
        }
        else
        {
            segment->SetBin(!segment->GetBin());
            SetPending(true);
        }
        SyncHandlesToSegments();
        a2dCanvasObjectList* children = GetChildObjectList();
        for (const a2dCanvasObjectPtr& child : *children)
            if (dynamic_cast<a2dPolyHandleL*>(child.Get()) && child->GetName() == kSegment)
                child->SetRelease(true);
        if (original)
            original->AdjustAfterChange(true);
        return;
    }
    event.Skip();
}

// ----------------------------------------------------------------------------
// keys
// ----------------------------------------------------------------------------

void a2dPolygonL::OnChar(wxKeyEvent& event)
{
    if (!GetEditingRender())
    {
        event.Skip();
        return;
    }
    if (event.GetKeyCode() == WXK_TAB)
    {
        const wxUint16 mode = PROPID_Editmode->GetPropertyValue(this);
        const wxUint16 next = (mode == 0 || mode == 65535) ? 1 : 0;
        PROPID_Editmode->SetPropertyToObject(this, next);
        ClearEditState(next);
        return;
    }
    if (event.GetKeyCode() != WXK_DELETE)
    {
        event.Skip();
        return;
    }
    DeleteSelected(true);
}

bool a2dPolygonL::MayDeleteVertex(const a2dPolyHandleL&)
{
    return true;
}

void a2dPolygonL::DeleteSelected(bool closed)
{
    static const char* const warning = "stopped removing segment or vertexes, object should keep at least one segment";
    a2dPolygonL* original = dynamic_cast<a2dPolygonL*>(GetOriginal());
    if (m_lsegments->size() <= 2)
    {
        wxLogWarning("%s", _(warning));
        return;
    }
    auto handles = [this]() {
        std::vector<a2dSmrtPtr<a2dPolyHandleL>> found;
        for (const a2dCanvasObjectPtr& child : *m_childobjects)
        {
            a2dPolyHandleL* handle = dynamic_cast<a2dPolyHandleL*>(child.Get());
            if (handle && !handle->GetRelease() && !handle->GetArcHandle() && handle->GetName() == kIndex &&
                handle->GetSegment())
                found.emplace_back(handle);
        }
        return found;
    };
    // The handle of the vertex after segment.
    auto handleOfNext = [&](a2dLineSegment* segment) -> a2dPolyHandleL* {
        const int index = m_lsegments->IndexOf(segment);
        if (index < 0 || (!closed && static_cast<size_t>(index) + 1 >= m_lsegments->size()))
            return nullptr;
        a2dLineSegment* next = (*m_lsegments)[m_lsegments->NextAround(static_cast<size_t>(index))];
        for (const a2dSmrtPtr<a2dPolyHandleL>& other : handles())
            if (other->GetSegment() == next)
                return other.Get();
        return nullptr;
    };

    bool warned = false;
    bool collapsed = false;
    for (const a2dSmrtPtr<a2dPolyHandleL>& handle : handles())
    {
        if (m_lsegments->size() <= 2)
        {
            wxLogWarning("%s", _(warning));
            warned = true;
            break;
        }
        if (handle->GetRelease() || !handle->GetSegment()->GetBin() || !MayDeleteVertex(*handle))
            continue;
        a2dPolyHandleL* next = handleOfNext(handle->GetSegment());
        if (!next || !MayDeleteVertex(*next))
            continue;
        const double mx = (handle->GetPosX() + next->GetPosX()) / 2.0;
        const double my = (handle->GetPosY() + next->GetPosY()) / 2.0;
        next->SetPosXY(mx, my);
        if (original && handle->GetSourceSegment())
            Submit(this, new a2dCommand_RemoveSegment(original, handle->GetSourceSegment()));
        if (original && next->GetSourceSegment())
            Submit(this, new a2dCommand_MoveSegment(original, mx, my, next->GetSourceSegment(), false));
        double rx, ry;
        RemoveSegment(rx, ry, handle->GetSegment(), false);
        SetPosXYSegment(next->GetSegment(), mx, my, false);
        ReleaseChild(handle.Get());
        collapsed = true;
    }
    // A collapse that left two vertices says so as well.
    if (!warned && collapsed && m_lsegments->size() <= 2)
    {
        wxLogWarning("%s", _(warning));
        warned = true;
    }
    if (!warned)
        for (const a2dSmrtPtr<a2dPolyHandleL>& handle : handles())
        {
            if (handle->GetRelease() || !handle->GetSelected() || !MayDeleteVertex(*handle))
                continue;
            if (m_lsegments->size() < 3)
            {
                wxLogWarning("%s", _(warning));
                break;
            }
            if (original && handle->GetSourceSegment())
                Submit(this, new a2dCommand_RemoveSegment(original, handle->GetSourceSegment()));
            double rx, ry;
            RemoveSegment(rx, ry, handle->GetSegment(), false);
            ReleaseChild(handle.Get());
        }
    if (original)
        original->AdjustAfterChange(true);
}
