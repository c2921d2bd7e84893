#include "canvas/a2dSubDrawMasterTool.h"

#include <wx/intl.h>
#include <wx/menu.h>

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawRectangleTool.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dStToolContr.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dSubDrawMasterTool, a2dStTool);

// Taken at program start, in this order.
const int a2dSubDrawMasterTool::Id_Drag = wxNewId();
const int a2dSubDrawMasterTool::Id_DrawRectangle = wxNewId();
const int a2dSubDrawMasterTool::Id_Edit = wxNewId();

wxBEGIN_EVENT_TABLE(a2dSubDrawMasterTool, a2dStTool)
    EVT_MOUSE_EVENTS(a2dSubDrawMasterTool::OnMouseEvent)
    EVT_CHAR(a2dSubDrawMasterTool::OnChar)
    EVT_MENU(a2dSubDrawMasterTool::Id_Drag, a2dSubDrawMasterTool::OnDragEntry)
    EVT_MENU(a2dSubDrawMasterTool::Id_Edit, a2dSubDrawMasterTool::OnEditEntry)
    EVT_MENU(a2dSubDrawMasterTool::Id_DrawRectangle, a2dSubDrawMasterTool::OnDrawRectangleEntry)
wxEND_EVENT_TABLE()

a2dSubDrawMasterTool::a2dSubDrawMasterTool()
    : a2dStTool(nullptr)
{
}

a2dSubDrawMasterTool::a2dSubDrawMasterTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    SetToolCursor(a2dCanvasCursor(a2dCursorId_Arrow));
    wxMenu* menu = new wxMenu(_("Tool menu"));
    menu->Append(Id_Drag, _("drag"), _("pushes drag tool"));
    menu->Append(Id_Edit, _("edit"), _("pushes edit tool"));
    menu->Append(Id_DrawRectangle, _("draw rectangle"), _("pushes draw rectangle tool"));
    SetMousePopupMenu(menu);
    m_rectangleTool = new a2dDrawRectangleTool(controller);
    m_rectangleTool->SetEditAtEnd(true);
}

a2dSubDrawMasterTool::~a2dSubDrawMasterTool()
{
    m_rectangleTool = nullptr;
}

a2dDrawRectangleTool* a2dSubDrawMasterTool::GetRectangleTool() const
{
    return m_rectangleTool.Get();
}

bool a2dSubDrawMasterTool::PushRectangleTool()
{
    a2dStToolContr* controller = GetStToolContr();
    if (!controller || !m_rectangleTool)
        return false;
    m_rectangleTool->SetCorridor(m_corridor);
    return controller->PushTool(m_rectangleTool.Get());
}

void a2dSubDrawMasterTool::AppendToolMenuItem(wxMenuItem* item)
{
    wxCHECK_RET(item, "no menu item to append");
    if (wxMenu* menu = GetMousePopupMenu())
        menu->Append(item);
    else
        delete item;
}

void a2dSubDrawMasterTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive() || !GetStToolContr())
    {
        event.Skip();
        return;
    }
    m_x = event.GetX();
    m_y = event.GetY();
    if (event.GetEventType() == wxEVT_RIGHT_UP)
    {
        m_menuX = m_x;
        m_menuY = m_y;
    }
    const bool plainMotion = event.GetEventType() == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY);
    if (!m_busy && (plainMotion || event.GetEventType() == wxEVT_LEFT_DOWN))
        return;
    event.Skip();
}

void a2dSubDrawMasterTool::OnChar(wxKeyEvent& event)
{
    if (!GetStToolContr())
        event.Skip();
}

a2dCanvasObject* a2dSubDrawMasterTool::ObjectAtMenu(double& x, double& y) const
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!part)
        return nullptr;
    MouseToToolWorld(m_menuX, m_menuY, x, y);
    return part->IsHitWorld(x, y, wxLAYER_ALL);
}

// Choosing an entry: the drag and edit entries work on the object under the point
// where the menu opened, and do nothing without one. Only the active tool acts: the
// controller offers the command again to the tools below a tool pushed here.
void a2dSubDrawMasterTool::OnDragEntry(wxCommandEvent& event)
{
    a2dStToolContr* controller = GetStToolContr();
    if (!controller || !GetActive())
    {
        event.Skip();
        return;
    }
    double x = 0.0;
    double y = 0.0;
    if (!ObjectAtMenu(x, y))
        return;
    a2dSmrtPtr<a2dDragTool> drag = new a2dDragTool(controller, true, x, y);
    drag->SetOneShot(true);
    controller->PushTool(drag.Get());
}

void a2dSubDrawMasterTool::OnEditEntry(wxCommandEvent& event)
{
    a2dStToolContr* controller = GetStToolContr();
    if (!controller || !GetActive())
    {
        event.Skip();
        return;
    }
    double x = 0.0;
    double y = 0.0;
    if (a2dCanvasObject* object = ObjectAtMenu(x, y))
        controller->StartEditingObject(object);
}

void a2dSubDrawMasterTool::OnDrawRectangleEntry(wxCommandEvent& event)
{
    if (!GetStToolContr() || !GetActive())
    {
        event.Skip();
        return;
    }
    PushRectangleTool();
}
