#include "canvas/a2dDragOrgTool.h"

#include "a2dDragToolSupport.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStToolContr.h"

wxIMPLEMENT_CLASS(a2dDragOrgTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dDragOrgTool, a2dStTool)
    EVT_MOUSE_EVENTS(a2dDragOrgTool::OnMouseEvent)
    EVT_CHAR(a2dDragOrgTool::OnChar)
wxEND_EVENT_TABLE()

a2dDragOrgTool::a2dDragOrgTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    a2dSetDragToolCursors(*this, controller);
    a2dSetDragToolStyle(*this);
}

a2dDragOrgTool::~a2dDragOrgTool()
{
    m_canvasobject = nullptr;
    m_original = nullptr;
}

a2dConnectionGenerator* a2dDragOrgTool::Generator() const
{
    return a2dToolConnectionGenerator(GetToolHabitat(), m_connectionGenerator);
}

bool a2dDragOrgTool::StartDragging(int x, int y, a2dCanvasObject* object)
{
    m_x = x;
    m_y = y;
    MouseToToolWorld(x, y, m_xwprev, m_ywprev);
    a2dKeepLastToolPosition(GetToolHabitat(), m_xwprev, m_ywprev);
    m_original = object;
    if (!m_original)
        return false;
    if (!m_original->GetDraggable())
    {
        m_original = nullptr;
        return false;
    }
    m_startMatrix = m_original->GetTransformMatrix();
    if (!EnterBusyMode())
    {
        m_original = nullptr;
        return false;
    }
    m_startPositionX = m_original->GetPosX();
    m_startPositionY = m_original->GetPosY();
    m_startPointerX = m_xwprev;
    m_startPointerY = m_ywprev;
    a2dSetRestrictPoint(GetToolHabitat(), m_startPositionX, m_startPositionY);
    return true;
}

bool a2dDragOrgTool::CreateToolObjects()
{
    if (!m_original || !m_parentobject)
        return false;
    m_canvasobject = m_original;
    if (m_original->GetSelectable() && m_original->GetSelected())
    {
        m_original->SetSelectPending(true);
        m_original->SetSelected(false);
    }
    m_original->SetSnapTo(false);
    // The generator's routed copies of the wires bind to copies of the objects they
    // join; with no copy of the original they would hang loose. The wires follow at
    // the commit instead (RerouteWiresOfMovedObjects, undoable with the move).
    m_pending = true;
    return true;
}

bool a2dDragOrgTool::EnterBusyMode()
{
    if (!a2dEnterBusyWithToolObjects(*this))
        return false;
    CaptureMouse();
    m_savedDoConnect = m_original->GetDoConnect();
    m_original->SetDoConnect(false);
    m_startPositionX = m_original->GetPosX();
    m_startPositionY = m_original->GetPosY();
    return true;
}

void a2dDragOrgTool::CaptureMouse()
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!part || !m_original)
        return;
    a2dCaptureToolMouse(*part, m_original.Get());
    m_mouseCaptured = true;
}

void a2dDragOrgTool::ReleaseMouse()
{
    if (m_mouseCaptured)
        if (a2dDrawingPart* part = GetDrawingPart())
            a2dReleaseToolMouse(*part);
    m_mouseCaptured = false;
}

void a2dDragOrgTool::DragAbsolute(double x, double y)
{
    if (!m_original)
        return;
    const double oldX = m_original->GetPosX();
    const double oldY = m_original->GetPosY();
    if (a2dRestrictionEngine* engine = a2dToolRestrictionEngine(GetToolHabitat()))
    {
        m_original->SetPosXY(x, y);
        wxPoint2DDouble point;
        double dx = 0.0;
        double dy = 0.0;
        if (engine->RestrictCanvasObject(m_original.Get(), point, dx, dy,
                                         0xfe3fffff & engine->GetSnapTargetFeatures()))
        {
            x += dx;
            y += dy;
        }
    }
    m_original->SetPosXY(x, y);
    if (m_original->GetPosX() == oldX && m_original->GetPosY() == oldY)
        return;
    if (a2dConnectionGenerator* generator = Generator())
        generator->GeneratePinsToConnectObject(GetDrawingPart(), m_parentobject.Get(), m_original.Get(), nullptr,
                                               a2dCanvasObjectFlags::VISIBLE);
    m_pending = true;
}

void a2dDragOrgTool::FinishBusyMode(bool closeCommandGroup)
{
    a2dSmrtPtr<a2dDragOrgTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    if (!m_original)
    {
        if (m_busy)
            a2dStTool::FinishBusyMode(closeCommandGroup);
        return;
    }
    m_original->SetDoConnect(m_savedDoConnect);
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (m_deleteOnOutsideDrop && a2dOutsideVisibleArea(GetDrawingPart(), m_xwprev, m_ywprev))
    {
        a2dHideBeforeRelease(*m_original, GetDrawing());
        if (processor)
            processor->Submit(new a2dCommand_ReleaseObject(m_parentobject.Get(), m_original.Get()));
    }
    else
    {
        // The command records the start matrix for its undo: the drag moved the
        // object itself.
        const a2dAffineMatrix moved = m_original->GetTransformMatrix();
        m_original->SetTransformMatrix(m_startMatrix);
        if (processor)
            processor->Submit(new a2dCommand_SetCanvasProperty(m_original.Get(),
                                                               a2dCanvasObject::PROPID_TransformMatrix, moved));
        else
            m_original->SetTransformMatrix(moved);
        if (a2dConnectionGenerator* generator = Generator())
            if (m_parentobject)
            {
                a2dCanvasObjectList dragged;
                dragged.push_back(m_original.Get());
                generator->RerouteWiresOfMovedObjects(m_parentobject.Get(), dragged);
            }
    }
    ReleaseMouse();
    m_canvasobject = nullptr;
    if (m_busy)
        a2dStTool::FinishBusyMode(closeCommandGroup);
}

void a2dDragOrgTool::AbortBusyMode()
{
    a2dSmrtPtr<a2dDragOrgTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    ReleaseMouse();
    // The drag moved the original itself, not by commands: put it back and let its
    // wires follow.
    if (m_original)
    {
        m_original->SetDoConnect(m_savedDoConnect);
        m_original->SetTransformMatrix(m_startMatrix);
        m_original->SetPending(true);
    }
    m_canvasobject = nullptr;
    a2dStTool::AbortBusyMode();
}

void a2dDragOrgTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dDragOrgTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    if (a2dRestrictionEngine* engine = a2dToolRestrictionEngine(GetToolHabitat()))
    {
        engine->SetOrthogonal(event.ShiftDown());
        engine->RestrictPoint(m_xwprev, m_ywprev, 0xfe3fffff);
    }
    a2dDrawingPart* part = GetDrawingPart();
    if (event.Moving() && !m_busy)
        a2dShowDragHoverCursor(part, m_xwprev, m_ywprev, m_toolcursor);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_RIGHT_DOWN)
        event.Skip();
    else if (type == wxEVT_LEFT_DOWN && !m_busy)
        StartDragging(m_x, m_y, part ? part->IsHitWorld(m_xwprev, m_ywprev, wxLAYER_ALL) : nullptr);
    else if (type == wxEVT_LEFT_UP && m_busy)
    {
        a2dKeepLastToolPosition(GetToolHabitat(), m_xwprev, m_ywprev);
        FinishBusyMode(true);
    }
    else if (m_busy)
        DragAbsolute(m_startPositionX + m_xwprev - m_startPointerX, m_startPositionY + m_ywprev - m_startPointerY);
}

void a2dDragOrgTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy || !m_original)
    {
        event.Skip();
        return;
    }
    double sx = 0.0;
    double sy = 0.0;
    GetKeyboardStep(sx, sy);
    if (!a2dStepByArrowKey(event.GetKeyCode(), sx, sy, m_xwprev, m_ywprev))
    {
        event.Skip();
        return;
    }
    DragAbsolute(m_xwprev, m_ywprev);
    a2dUpdateAndWarpPointer(GetDrawingPart(), m_xwprev, m_ywprev);
}
