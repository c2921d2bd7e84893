#include "canvas/a2dDeleteTool.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStToolEvtHandler.h"

wxIMPLEMENT_CLASS(a2dDeleteTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dDeleteTool, a2dStTool)
    EVT_CHAR(a2dDeleteTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDeleteTool::OnMouseEvent)
wxEND_EVENT_TABLE()

a2dDeleteTool::a2dDeleteTool(a2dStToolContr* controller, a2dCanvasObjectFlagsMask mask)
    : a2dStTool(controller), m_deleteMask(mask)
{
    if (controller)
        SetEventHandler(new a2dStToolFixedToolStyleEvtHandler(controller));
    m_toolcursor = a2dCanvasCursor(a2dCursorId_Bullseye);
    m_canvasobject = nullptr;
}

wxString a2dDeleteTool::GetCommandGroupName() const
{
    return _("Delete object");
}

void a2dDeleteTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy || event.GetKeyCode() != WXK_SPACE)
    {
        event.Skip();
        return;
    }
    a2dCanvasObjectPtr object = m_canvasobject;
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (!object || !processor || !m_parentobject)
        return;
    OpenCommandGroup(false);
    processor->Submit(new a2dCommand_ReleaseObject(m_parentobject.Get(), object.Get()), true);
    object->SetVisible(true);
    object->SetPending(true);
    FinishBusyMode(true);
}

void a2dDeleteTool::OnMouseEvent(wxMouseEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!GetActive() || !part)
    {
        event.Skip();
        return;
    }
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    if (!event.LeftDown())
    {
        event.Skip();
        return;
    }
    a2dHabitat* habitat = GetToolHabitat();
    if (habitat)
        habitat->SetLastToolPosition(m_xwprev, m_ywprev);
    m_canvasobject = part->IsHitWorld(m_xwprev, m_ywprev, wxLAYER_ALL);
    a2dCanvasObjectPtr object = m_canvasobject;
    if (!object)
    {
        event.Skip();
        if (m_oneshot)
            StopTool(false);
        return;
    }
    if (!object->CheckMask(m_deleteMask))
    {
        if (m_oneshot)
            StopTool(false);
        return;
    }
    if (!EnterBusyMode())
        return;
    object->SetPending(true);
    if (object->GetVisible())
    {
        object->SetVisible(false);
        object->SetPending(true);
    }
    if (a2dDrawing* drawing = GetDrawing())
        drawing->ProcessPendingObjects();
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new a2dCommand_ReleaseObject(m_parentobject.Get(), object.Get()), true);
    if (habitat && habitat->GetConnectionGenerator() && part->GetShowObject())
        habitat->GetConnectionGenerator()->SetPinsToBeginState(part->GetShowObject(), a2dCanvasObjectFlags::VISIBLE);
    if (!object->GetVisible())
    {
        object->SetVisible(true);
        object->SetPending(true);
    }
    FinishBusyMode(true);
}
