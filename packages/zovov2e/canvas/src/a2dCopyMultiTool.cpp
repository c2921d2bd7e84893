#include "canvas/a2dCopyMultiTool.h"

#include "a2dDragToolSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dSelectCommands.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dRefMap.h"

wxIMPLEMENT_CLASS(a2dCopyMultiTool, a2dDragMultiTool);

wxBEGIN_EVENT_TABLE(a2dCopyMultiTool, a2dDragMultiTool)
    EVT_CHAR(a2dCopyMultiTool::OnChar)
    EVT_MOUSE_EVENTS(a2dCopyMultiTool::OnMouseEvent)
wxEND_EVENT_TABLE()

a2dCopyMultiTool::a2dCopyMultiTool(a2dStToolContr* controller)
    : a2dDragMultiTool(controller)
{
    m_deselectAtStart = false;
    if (a2dHabitat* habitat = GetToolHabitat())
        m_minCopyDistance = habitat->GetCopyMinDistance();
}

void a2dCopyMultiTool::AdjustDragOffset(double& dx, double& dy)
{
    a2dLengthenCopyShift(dx, dy, m_minCopyDistance);
}

bool a2dCopyMultiTool::StartDragging(int x, int y, a2dCanvasObject* object)
{
    if (!TakeLead(x, y, object))
        return false;
    // A drawing that may not be edited refuses here, before anything is copied; the
    // group would otherwise hold copies that nobody drags.
    a2dDrawing* drawing = GetDrawing();
    if (m_checkEditable && drawing && !drawing->GetMayEdit())
    {
        wxLogWarning(wxS("You may not edit this drawing"));
        m_original = nullptr;
        return false;
    }
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    OpenCommandGroup(false);
    a2dStToolContr* controller = GetStToolContr();
    const bool finishMasked = controller && controller->GetFinishMasked();
    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    bool originalFound = false;
    a2dCanvasObjectList* children = m_parentobject ? m_parentobject->GetChildObjectList() : nullptr;
    if (children && children != wxNullCanvasObjectList)
    {
        const std::vector<a2dCanvasObjectPtr> selected(children->begin(), children->end());
        for (const a2dCanvasObjectPtr& child : selected)
        {
            if (!child || child->GetRelease() || !child->GetSelected())
                continue;
            a2dCanvasObjectPtr copy = static_cast<a2dCanvasObject*>(child->Clone(CloneOptions(5), refs.Get()));
            if (!copy)
                continue;
            m_objects.push_back(copy);
            if (finishMasked && processor)
                processor->Submit(new a2dCommand_SetFlag(child.Get(), a2dCanvasObjectFlags::SELECTED, false));
            else if (child->GetSelectable())
            {
                child->SetSelectPending(true);
                child->SetSelected(false);
            }
            if (child == m_original)
            {
                m_original = copy;
                originalFound = true;
            }
        }
    }
    wxASSERT_MSG(originalFound, "originalfound");
    for (const a2dCanvasObjectPtr& copy : m_objects)
    {
        a2dSelectWithPending(*copy);
        if (processor)
            processor->Submit(new a2dCommand_AddObject(m_parentobject.Get(), copy.Get()));
    }
    refs->LinkReferences(false);
    if (!EnterBusyMode())
    {
        // The copies were added in the open group: it goes as a whole.
        m_objects.clear();
        m_original = nullptr;
        if (m_commandgroup)
        {
            a2dSmrtPtr<a2dCommandGroup> group = m_commandgroup;
            CloseCommandGroup();
            if (processor && !m_commandgroup && processor->GetCurrentCommand() == group.Get())
            {
                processor->Undo();
                if (a2dCommand* current = processor->GetCurrentCommand())
                    processor->GetCurrentGroup()->ClearAfter(current);
                else
                    processor->ClearCommands();
            }
        }
        return false;
    }
    BeginDrag();
    // Shown at once away from the originals, so that a click never copies onto them.
    double dx = 0.0;
    double dy = 0.0;
    AdjustShift(dx, dy);
    DragAbsolute(m_objStartX + dx, m_objStartY + dy);
    return true;
}

void a2dCopyMultiTool::OnChar(wxKeyEvent& event)
{
    if (!(m_busy && event.GetKeyCode() == WXK_SPACE))
        event.Skip();
}

void a2dCopyMultiTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dCopyMultiTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    double x = 0.0;
    double y = 0.0;
    MouseToToolWorld(event.GetX(), event.GetY(), x, y);
    if (a2dRestrictionEngine* engine = a2dToolRestrictionEngine(GetToolHabitat()))
        engine->SetOrthogonal(event.ShiftDown());
    if (event.GetEventType() == wxEVT_LEFT_DOWN && !m_busy)
    {
        a2dDrawingPart* part = GetDrawingPart();
        StartDragging(event.GetX(), event.GetY(), part ? part->IsHitWorld(x, y, wxLAYER_ALL) : nullptr);
        return;
    }
    if (m_busy)
        a2dDragMultiTool::OnMouseEvent(event);
    else
        event.Skip();
}
