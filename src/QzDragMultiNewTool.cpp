#include "QzDragMultiNewTool.h"

#include <wx/window.h>

#include "Mavo.h"
#include "Regler.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "general/a2dCommand.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dRefMap.h"

wxIMPLEMENT_CLASS(QzDragMultiNewTool, a2dDragMultiTool);

// Own handlers that never pass the mouse or the arrow keys on: the multi-drag tool's
// would start moving the selection of the drawing instead.
wxBEGIN_EVENT_TABLE(QzDragMultiNewTool, a2dDragMultiTool)
    EVT_MOUSE_EVENTS(QzDragMultiNewTool::OnMouseEvent)
    EVT_KEY_DOWN(QzDragMultiNewTool::OnKeyDown)
    EVT_KEY_UP(QzDragMultiNewTool::OnKeyUp)
wxEND_EVENT_TABLE()

namespace
{
// Clones of objects, the references between them (wires to pins) bound to the clones.
void CloneObjects(const a2dCanvasObjectList& objects, a2dCanvasObjectList& clones)
{
    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    for (const a2dCanvasObjectPtr& object : objects)
    {
        if (!object)
            continue;
        a2dCanvasObjectPtr copy = static_cast<a2dCanvasObject*>(object->Clone(a2dObject::clone_deep, refs.Get()));
        if (copy)
            clones.push_back(copy);
    }
    refs->LinkReferences(true);
}

void Shift(a2dCanvasObject* object, double dx, double dy)
{
    a2dAffineMatrix matrix = object->GetTransformMatrix();
    matrix.Translate(dx, dy);
    object->SetTransformMatrix(matrix);
    object->SetPending(true);
}

bool IsArrow(int code)
{
    return code == WXK_LEFT || code == WXK_RIGHT || code == WXK_UP || code == WXK_DOWN;
}
} // namespace

QzDragMultiNewTool::QzDragMultiNewTool(a2dStToolContr* controller, const a2dCanvasObjectList& objects,
                                       Regler* source, Regler* target)
    : a2dDragMultiTool(controller), m_source(source), m_target(target)
{
    for (const a2dCanvasObjectPtr& object : objects)
        if (object && !object->GetRelease())
        {
            m_newObjects.push_back(object);
            if (a2dDrawing* drawing = object->GetRoot())
                m_newObjectDrawings.push_back(drawing);
        }
    SetInitiatingMenu(&CmdMenu_NoDragMenu());
}

QzDragMultiNewTool::~QzDragMultiNewTool()
{
    m_newObjects.clear();
    m_newObjectDrawings.clear();
}

Regler* QzDragMultiNewTool::GetSourceController() const
{
    return static_cast<Regler*>(m_source.Get());
}

Regler* QzDragMultiNewTool::GetTargetController() const
{
    return static_cast<Regler*>(m_target.Get());
}

bool QzDragMultiNewTool::EnterBusyMode()
{
    // The group opened before the first mouse event (the merge of a paste) stays the
    // tool's group: the base opens one only when none is open.
    if (!a2dBaseTool::EnterBusyMode())
        return false;
    if (!CreateToolObjects())
    {
        a2dBaseTool::AbortBusyMode();
        return false;
    }
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
    {
        processor->PushSendBusyEvent(false);
        m_busyEventPushed = true;
    }
    return true;
}

bool QzDragMultiNewTool::CreateToolObjects()
{
    if (!m_parentobject || m_newObjects.empty())
        return false;
    a2dCanvasObjectList copies;
    CloneObjects(m_newObjects, copies);
    if (copies.empty())
        return false;
    a2dBoundingBox box;
    for (const a2dCanvasObjectPtr& copy : copies)
    {
        copy->SetRoot(GetDrawing(), true);
        box.Expand(copy->GetBbox());
    }
    a2dCanvasObjectPtr lead = copies.front();
    double dx = m_xwprev - lead->GetPosX();
    double dy = m_ywprev - lead->GetPosY();
    if (m_centreOnPointer && box.GetValid())
    {
        dx = m_xwprev - (box.GetMinX() + box.GetWidth() / 2);
        dy = m_ywprev - (box.GetMinY() + box.GetHeight() / 2);
    }
    for (const a2dCanvasObjectPtr& copy : copies)
    {
        Shift(copy.Get(), dx, dy);
        if (copy->GetSelectable())
        {
            copy->SetSelected(false);
            copy->SetSelected2(false);
        }
        m_copies.push_back(copy);
        AddEditobject(copy.Get());
    }
    m_canvasobject = lead;
    m_leadStartX = lead->GetPosX();
    m_leadStartY = lead->GetPosY();
    m_mouseStartX = m_xwprev;
    m_mouseStartY = m_ywprev;
    AdjustRenderOptions();
    m_pending = true;
    return true;
}

void QzDragMultiNewTool::FinishBusyMode(bool closeCommandGroup)
{
    a2dSmrtPtr<QzDragMultiNewTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    if (!m_busy)
        return;
    ReleaseMouse();
    if (m_canvasobject && !m_newObjects.empty())
    {
        // Where the first copy is now, measured from the first object's place.
        const double dx = m_canvasobject->GetPosX() - m_newObjects.front()->GetPosX();
        const double dy = m_canvasobject->GetPosY() - m_newObjects.front()->GetPosY();
        a2dCanvasObjectList placed;
        CloneObjects(m_newObjects, placed);
        Regler* target = GetTargetController();
        for (const a2dCanvasObjectPtr& object : placed)
        {
            Shift(object.Get(), dx, dy);
            if (Mavo* element = dynamic_cast<Mavo*>(object.Get()))
                if (target)
                    element->SetRegler(target);
            object->SetRoot(GetDrawing(), true);
            AddCurrent(object.Get());
        }
    }
    m_copies.clear();
    if (m_busyEventPushed)
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->PopSendBusyEvent();
    m_busyEventPushed = false;
    a2dStTool::FinishBusyMode(closeCommandGroup);
}

void QzDragMultiNewTool::AbortBusyMode()
{
    a2dSmrtPtr<QzDragMultiNewTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    if (m_busyEventPushed)
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->PopSendBusyEvent();
    m_busyEventPushed = false;
    ReleaseMouse();
    m_copies.clear();
    a2dStTool::AbortBusyMode();
}

void QzDragMultiNewTool::FinishOrAbort(bool abort)
{
    if (m_busy)
    {
        a2dBaseTool::FinishOrAbort(abort);
        return;
    }
    a2dSmrtPtr<a2dCommandGroup> group = m_commandgroup;
    if (!group)
        return;
    CloseCommandGroup();
    if (!abort || m_commandgroup)
        return;
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (processor && processor->GetCurrentCommand() == group.Get())
    {
        processor->Undo();
        if (a2dCommand* current = processor->GetCurrentCommand())
            processor->GetCurrentGroup()->ClearAfter(current);
        else
            processor->ClearCommands();
    }
}

void QzDragMultiNewTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<QzDragMultiNewTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    TakeMousePoint(event);
    const wxEventType type = event.GetEventType();
    if (!m_busy)
    {
        if (type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_UP || type == wxEVT_MOUSEWHEEL)
        {
            event.Skip();
            return;
        }
        if (!EnterBusyMode())
            StopTool(true);
        return;
    }
    if (type == wxEVT_LEFT_UP)
    {
        FinishBusyMode(true);
        return;
    }
    if (type == wxEVT_LEFT_DOWN)
        return;
    if (type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_UP || type == wxEVT_MOUSEWHEEL)
    {
        event.Skip();
        return;
    }
    DragAbsolute(m_leadStartX + m_xwprev - m_mouseStartX, m_leadStartY + m_ywprev - m_mouseStartY);
}

void QzDragMultiNewTool::OnKeyDown(wxKeyEvent& event)
{
    if (!IsArrow(event.GetKeyCode()))
        event.Skip();
}

void QzDragMultiNewTool::OnKeyUp(wxKeyEvent& event)
{
    if (!IsArrow(event.GetKeyCode()))
        event.Skip();
}
