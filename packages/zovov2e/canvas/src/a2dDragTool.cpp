#include "canvas/a2dDragTool.h"

#include <wx/dnd.h>
#include <wx/log.h>
#include <wx/window.h>

#include "a2dDragToolSupport.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCommandMasked.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dDnDCanvasObjectDropTarget.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dRefMap.h"
#include "general/a2dUiRunner.h"

#include <cmath>

wxIMPLEMENT_CLASS(a2dDragTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dDragTool, a2dStTool)
    EVT_MOUSE_EVENTS(a2dDragTool::OnMouseEvent)
    EVT_CHAR(a2dDragTool::OnChar)
wxEND_EVENT_TABLE()

void a2dLengthenCopyShift(double& dx, double& dy, double minimum)
{
    const double squared = dx * dx + dy * dy;
    if (squared >= minimum * minimum)
        return;
    if (dx == 0.0 && dy == 0.0)
    {
        dx = minimum;
        dy = minimum * 0.5;
        return;
    }
    const double length = std::sqrt(squared);
    dx = dx * minimum / length;
    dy = dy * minimum / length;
}

a2dDragTool::a2dDragTool(a2dStToolContr* controller, bool startNow, double x, double y)
    : a2dStTool(controller)
{
    a2dSetDragToolCursors(*this, controller);
    a2dSetDragToolStyle(*this);
    m_snapSourceFeatures = 0;
    m_snapTargetFeatures = 0x16032403;
    if (!startNow)
        return;
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return;
    const int deviceX = drawer->WorldToDeviceX(x);
    const int deviceY = drawer->WorldToDeviceY(y);
    StartDragging(deviceX, deviceY, part->IsHitWorld(x, y, wxLAYER_ALL));
}

a2dDragTool::~a2dDragTool()
{
    m_canvasobject = nullptr;
    m_original = nullptr;
}

a2dConnectionGenerator* a2dDragTool::Generator() const
{
    return a2dToolConnectionGenerator(GetToolHabitat(), m_connectionGenerator);
}

bool a2dDragTool::StartDragging(int x, int y, a2dCanvasObject* object)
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
    m_startPointerX = m_xwprev;
    m_startPointerY = m_ywprev;
    a2dSetRestrictPoint(GetToolHabitat(), m_original->GetPosX(), m_original->GetPosY());
    return true;
}

bool a2dDragTool::EnterBusyMode()
{
    if (!a2dEnterBusyWithToolObjects(*this))
        return false;
    CaptureMouse();
    m_canvasobject->SetDoConnect(false);
    m_savedDoConnect = m_original->GetDoConnect();
    m_original->SetDoConnect(false);
    m_startPositionX = m_canvasobject->GetPosX();
    m_startPositionY = m_canvasobject->GetPosY();
    return true;
}

bool a2dDragTool::CreateToolObjects()
{
    if (!m_original || !m_parentobject)
        return false;
    m_original->DisConnectWith(m_original.Get(), wxEmptyString, true);
    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    m_canvasobject = static_cast<a2dCanvasObject*>(m_original->Clone(CloneOptions(0x1B5), refs.Get()));
    if (!m_canvasobject)
        return false;
    a2dDeselectWithPending(*m_canvasobject);
    m_original->SetSnapTo(false);
    AddEditobject(m_canvasobject.Get());
    AdjustRenderOptions();
    if (m_original->GetVisible() != m_renderOriginal)
    {
        m_original->SetVisible(m_renderOriginal);
        m_original->SetPending(true);
    }
    if (a2dConnectionGenerator* generator = Generator())
    {
        generator->SetNoEditCopies(false);
        a2dCanvasObjectList dragged;
        dragged.push_back(m_original.Get());
        generator->PrepareForRerouteWiresOfObjects(m_parentobject.Get(), dragged, true, false, false,
                                                   m_createWiresOnDrag, this,
                                                   refs.Get());
    }
    refs->LinkReferences(true);
    m_pending = true;
    return true;
}

void a2dDragTool::CaptureMouse()
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!part || !m_canvasobject)
        return;
    a2dCaptureToolMouse(*part, m_canvasobject.Get());
    m_mouseCaptured = true;
}

void a2dDragTool::ReleaseMouse()
{
    if (m_mouseCaptured)
        if (a2dDrawingPart* part = GetDrawingPart())
            a2dReleaseToolMouse(*part);
    m_mouseCaptured = false;
}

void a2dDragTool::SnapEditCopy(double& x, double& y)
{
    a2dRestrictionEngine* engine = a2dToolRestrictionEngine(GetToolHabitat());
    if (!engine || !m_canvasobject)
        return;
    a2dSnapEditCopy(*engine, *m_canvasobject, m_original.Get(), m_snapSourceFeatures, m_snapTargetFeatures, x, y);
}

void a2dDragTool::DragAbsolute(double x, double y)
{
    if (!m_canvasobject)
        return;
    const double oldX = m_canvasobject->GetPosX();
    const double oldY = m_canvasobject->GetPosY();
    SnapEditCopy(x, y);
    m_canvasobject->SetPosXY(x, y);
    if (m_stcontroller && GetStToolContr() && m_stcontroller->GetRenderMode() == 2 && m_original)
        m_original->SetPosXY(x, y);
    if (m_canvasobject->GetPosX() == oldX && m_canvasobject->GetPosY() == oldY)
        return;
    if (a2dConnectionGenerator* generator = Generator())
    {
        generator->GeneratePinsToConnectObject(GetDrawingPart(), m_parentobject.Get(), m_canvasobject.Get(),
                                               nullptr, a2dCanvasObjectFlags::VISIBLE);
        generator->RerouteWires(false, true);
    }
    m_pending = true;
}

void a2dDragTool::Render()
{
    if (m_busy && m_original)
        a2dStTool::Render();
}

void a2dDragTool::AbortBusyMode()
{
    if (m_original)
        m_original->SetDoConnect(m_savedDoConnect);
    ReleaseMouse();
    if (a2dConnectionGenerator* generator = Generator())
        generator->RerouteWires(true, true);
    a2dStTool::AbortBusyMode();
}

void a2dDragTool::FinishBusyMode(bool closeCommandGroup)
{
    a2dSmrtPtr<a2dDragTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    if (FinishWhenNothingDragged(closeCommandGroup))
        return;
    m_original->SetDoConnect(m_savedDoConnect);
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    a2dConnectionGenerator* generator = Generator();
    if (m_deleteOnOutsideDrop && a2dOutsideVisibleArea(GetDrawingPart(), m_xwprev, m_ywprev))
    {
        ReleaseMouse();
        a2dHideBeforeRelease(*m_original, GetDrawing());
        if (generator)
            generator->RerouteWires(true, true);
        if (processor)
            processor->Submit(new a2dCommand_ReleaseObject(m_parentobject.Get(), m_original.Get()));
    }
    else
    {
        ReleaseMouse();
        if (processor)
            processor->Submit(new a2dCommand_SetCanvasProperty(m_original.Get(),
                                                               a2dCanvasObject::PROPID_TransformMatrix,
                                                               m_canvasobject->GetTransformMatrix()));
        if (generator)
            generator->RerouteWires(true, true);
    }
    if (m_connectAfterDrag && m_savedDoConnect && generator)
    {
        a2dDrawingPart* part = GetDrawingPart();
        // The pin search passes over edit objects: neither the object nor its copy
        // may be found as its own partner.
        const bool copyOwned = m_canvasobject->GetToolOwned();
        m_original->SetToolOwned(true);
        m_canvasobject->SetToolOwned(true);
        if (part && part->GetShowObject())
            generator->ConnectToPinsObject(part->GetShowObject(), m_original.Get(), GetHitMarginWorld(), nullptr,
                                           a2dCanvasObjectFlags::VISIBLE);
        m_original->SetToolOwned(false);
        if (m_canvasobject)
            m_canvasobject->SetToolOwned(copyOwned);
    }
    if (m_busy)
        a2dStTool::FinishBusyMode(closeCommandGroup);
}

bool a2dDragTool::FinishWhenNothingDragged(bool closeCommandGroup)
{
    if (m_original && m_canvasobject)
        return false;
    if (m_busy)
        a2dStTool::FinishBusyMode(closeCommandGroup);
    return true;
}

void a2dDragTool::SelectPlaced(a2dCanvasObject* placed)
{
    a2dStToolContr* controller = GetStToolContr();
    if (!controller || !placed)
        return;
    if (controller->GetSelectAtEnd())
    {
        DeselectAll();
        if (placed->GetSelectable())
        {
            if (!placed->GetSelected())
                placed->SetSelectPending(true);
            placed->SetSelected(true);
            if (!placed->GetSelected2())
                placed->SetSelectPending(true);
            placed->SetSelected2(true);
        }
    }
    a2dDrawingPart* part = GetDrawingPart();
    if (controller->GetFinishMasked() && part && part->GetShowObject())
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(new a2dCommandMasked(part->GetShowObject(), m_commandgroup.Get(),
                                                   a2dCanvasObjectFlags::SELECTED,
                                                   a2dCanvasObjectFlags::SELECTED2));
}

void a2dDragTool::DoDesktopDrag(a2dCanvasObject* hit)
{
    ReleaseMouse();
    a2dDrawingPart* part = GetDrawingPart();
    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();
    if (!part || !hit || !runner)
        return;
    // The payload is the copy as CVG text, never the object's address; the drawing
    // itself is not changed, also after a move.
    a2dCanvasObjectPtr copy = static_cast<a2dCanvasObject*>(hit->Clone(CloneOptions(5)));
    a2dDnDCanvasObjectDataCVG data(part);
    if (!copy || !data.SetCanvasObject(copy.Get()))
        return;
    switch (runner->DoDragDrop(part->GetDisplayWindow(), data, wxDrag_AllowMove))
    {
    case wxDragNone:
        SetStatusText(_("No drop happened"), 3);
        break;
    case wxDragCopy:
        SetStatusText(wxS("Shape successfully ") + wxString(wxS("copied")), 3);
        break;
    case wxDragMove:
        SetStatusText(wxS("Shape successfully ") + wxString(wxS("moved")), 3);
        break;
    case wxDragCancel:
        SetStatusText(_("Drag and drop operation cancelled"), 3);
        break;
    default:
        wxLogError(_("An error occurred during drag and drop operation"));
        break;
    }
}

void a2dDragTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dDragTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    if (a2dRestrictionEngine* engine = a2dToolRestrictionEngine(GetToolHabitat()))
        engine->SetOrthogonal(event.ShiftDown());
    a2dDrawingPart* part = GetDrawingPart();
    if (event.Moving() && !m_busy)
    {
        a2dShowDragHoverCursor(part, m_xwprev, m_ywprev, m_toolcursor);
        event.Skip();
        return;
    }
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_RIGHT_DOWN)
    {
        event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        a2dKeepLastToolPosition(GetToolHabitat(), m_xwprev, m_ywprev);
        a2dCanvasObject* hit = part ? part->IsHitWorld(m_xwprev, m_ywprev, wxLAYER_ALL) : nullptr;
        if (m_dragAndDrop && hit)
            DoDesktopDrag(hit);
        else
            StartDragging(m_x, m_y, hit);
        return;
    }
    if (type == wxEVT_LEFT_UP)
    {
        if (!m_busy)
        {
            event.Skip();
            return;
        }
        a2dKeepLastToolPosition(GetToolHabitat(), m_xwprev, m_ywprev);
        if (!m_deleteOnOutsideDrop && a2dOutsideVisibleArea(part, m_xwprev, m_ywprev))
            AbortBusyMode();
        else
            FinishBusyMode(true);
        return;
    }
    if (!m_busy)
    {
        event.Skip();
        return;
    }
    DragAbsolute(m_startPositionX + m_xwprev - m_startPointerX, m_startPositionY + m_ywprev - m_startPointerY);
    event.Skip();
    if (m_canvasobject)
        a2dWriteObjectBoxStatus(*this, *m_canvasobject);
}

void a2dDragTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy || !m_canvasobject)
    {
        event.Skip();
        return;
    }
    double sx = 0.0;
    double sy = 0.0;
    GetKeyboardStep(sx, sy);
    const int code = event.GetKeyCode();
    if (a2dStepByArrowKey(code, sx, sy, m_xwprev, m_ywprev))
    {
        DragAbsolute(m_xwprev, m_ywprev);
        a2dUpdateAndWarpPointer(GetDrawingPart(), m_xwprev, m_ywprev);
    }
    else if (code == '9')
        a2dRotateAboutPosition(*m_canvasobject, 90.0);
    else if (code != WXK_DELETE)
        event.Skip();
}
