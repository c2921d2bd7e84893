#include "canvas/a2dCopyTool.h"

#include "a2dDragToolSupport.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRestrictionEngine.h"

wxIMPLEMENT_CLASS(a2dCopyTool, a2dDragTool);

wxBEGIN_EVENT_TABLE(a2dCopyTool, a2dDragTool)
    EVT_MOUSE_EVENTS(a2dCopyTool::OnMouseEvent)
wxEND_EVENT_TABLE()

a2dCopyTool::a2dCopyTool(a2dStToolContr* controller, bool startNow, double x, double y)
    : a2dDragTool(controller)
{
    m_toolBusyCursor = a2dToolArtCursor(a2dCursorId_Copy);
    if (a2dHabitat* habitat = GetToolHabitat())
        m_copyMinDistance = habitat->GetCopyMinDistance();
    if (startNow)
        StartCopy(x, y);
}

void a2dCopyTool::AdjustDragOffset(double& dx, double& dy)
{
    a2dLengthenCopyShift(dx, dy, m_copyMinDistance);
}

bool a2dCopyTool::StartCopy(double x, double y)
{
    a2dDrawingPart* part = GetDrawingPart();
    m_original = part ? part->IsHitWorld(x, y, wxLAYER_ALL) : nullptr;
    if (!m_original)
        return false;
    if (!m_original->GetDraggable())
    {
        m_original = nullptr;
        return false;
    }
    if (!EnterBusyMode())
    {
        m_original = nullptr;
        return false;
    }
    m_xwprev = m_startPointerX = x;
    m_ywprev = m_startPointerY = y;
    a2dSetRestrictPoint(GetToolHabitat(), x, y);
    double dx = 0.0;
    double dy = 0.0;
    AdjustShift(dx, dy);
    DragAbsolute(m_startPositionX + dx, m_startPositionY + dy);
    return true;
}

bool a2dCopyTool::CreateToolObjects()
{
    if (!m_original)
        return false;
    m_canvasobject = static_cast<a2dCanvasObject*>(m_original->Clone(CloneOptions(0xB5)));
    if (!m_canvasobject)
        return false;
    a2dDeselectWithPending(*m_canvasobject);
    AddEditobject(m_canvasobject.Get());
    m_pending = true;
    return true;
}

bool a2dCopyTool::EnterBusyMode()
{
    if (!a2dEnterBusyWithToolObjects(*this))
        return false;
    CaptureMouse();
    m_savedDoConnect = m_original->GetDoConnect();
    m_original->SetDoConnect(false);
    m_canvasobject->SetDoConnect(false);
    m_startPositionX = m_canvasobject->GetPosX();
    m_startPositionY = m_canvasobject->GetPosY();
    return true;
}

void a2dCopyTool::FinishBusyMode(bool closeCommandGroup)
{
    a2dSmrtPtr<a2dCopyTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    if (FinishWhenNothingDragged(closeCommandGroup))
        return;
    m_original->SetDoConnect(m_savedDoConnect);
    a2dCanvasObjectPtr copy =
        static_cast<a2dCanvasObject*>(m_original->Clone(CloneOptions(m_shallowClone ? 7 : 0x84)));
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
    {
        processor->Submit(new a2dCommand_AddObject(m_parentobject.Get(), copy.Get()));
        processor->Submit(new a2dCommand_SetCanvasProperty(copy.Get(), a2dCanvasObject::PROPID_TransformMatrix,
                                                           m_canvasobject->GetTransformMatrix()));
    }
    SelectPlaced(m_original.Get());
    ReleaseMouse();
    a2dConnectionGenerator* generator = Generator();
    a2dDrawingPart* part = GetDrawingPart();
    if (m_connectAfterDrag && m_savedDoConnect && generator && part && part->GetShowObject())
    {
        const bool copyOwned = m_canvasobject->GetToolOwned();
        m_original->SetToolOwned(true);
        m_canvasobject->SetToolOwned(true);
        copy->SetToolOwned(true);
        generator->ConnectToPinsObject(part->GetShowObject(), copy.Get(), GetHitMarginWorld(), nullptr,
                                       a2dCanvasObjectFlags::VISIBLE);
        m_original->SetToolOwned(false);
        m_canvasobject->SetToolOwned(copyOwned);
        copy->SetToolOwned(false);
    }
    if (m_busy)
        a2dStTool::FinishBusyMode(closeCommandGroup);
}

void a2dCopyTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dCopyTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    double x = 0.0;
    double y = 0.0;
    MouseToToolWorld(event.GetX(), event.GetY(), x, y);
    if (a2dRestrictionEngine* engine = a2dToolRestrictionEngine(GetToolHabitat()))
        engine->SetOrthogonal(event.ShiftDown());
    if (event.Moving() && !m_busy)
    {
        a2dShowDragHoverCursor(GetDrawingPart(), x, y, m_toolcursor);
        return;
    }
    const wxEventType type = event.GetEventType();
    // A press while already copying (a tool started at once) counts as motion: a new
    // start would leave the first edit copy behind.
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        m_x = event.GetX();
        m_y = event.GetY();
        a2dKeepLastToolPosition(GetToolHabitat(), x, y);
        StartCopy(x, y);
        return;
    }
    if (type == wxEVT_LEFT_UP && m_busy)
    {
        a2dKeepLastToolPosition(GetToolHabitat(), x, y);
        m_xwprev = x;
        m_ywprev = y;
        FinishBusyMode(true);
        return;
    }
    if (m_busy)
    {
        double dx = x - m_startPointerX;
        double dy = y - m_startPointerY;
        AdjustShift(dx, dy);
        DragAbsolute(m_startPositionX + dx, m_startPositionY + dy);
        m_xwprev = x;
        m_ywprev = y;
        return;
    }
    event.Skip();
}
