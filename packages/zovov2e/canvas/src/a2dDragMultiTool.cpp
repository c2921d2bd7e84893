#include "canvas/a2dDragMultiTool.h"

#include "a2dDragToolSupport.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCommandMasked.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dTransformCommands.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"
#include "canvas/a2dWireCommands.h"
#include "canvas/a2dWirePolylineL.h"
#include "general/a2dRefMap.h"

wxIMPLEMENT_CLASS(a2dDragMultiTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dDragMultiTool, a2dStTool)
    EVT_KEY_DOWN(a2dDragMultiTool::OnKeyDown)
    EVT_KEY_UP(a2dDragMultiTool::OnKeyUp)
    EVT_CHAR(a2dDragMultiTool::OnChar)
    EVT_MOUSE_EVENTS(a2dDragMultiTool::OnMouseEvent)
wxEND_EVENT_TABLE()

namespace
{
void ClearBinBelow(a2dCanvasObject* parent)
{
    if (!parent)
        return;
    a2dWalker_SetSpecificFlagsCanvasObjects clear(a2dCanvasObjectFlags::BIN);
    clear.Start(parent, false);
}
} // namespace

a2dDragMultiTool::a2dDragMultiTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    a2dSetDragToolCursors(*this, controller);
    m_snapTargetFeatures = 0x16032403;
    m_snapSourceFeatures = 0;
    m_deselectAtStart = false;
}

a2dDragMultiTool::~a2dDragMultiTool()
{
    m_objects.clear();
    m_copies.clear();
}

a2dConnectionGenerator* a2dDragMultiTool::Generator() const
{
    return a2dToolConnectionGenerator(GetToolHabitat(), m_connectionGenerator);
}

void a2dDragMultiTool::CollectSelected()
{
    a2dDrawingPart* part = GetDrawingPart();
    if (a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr)
        shown->CollectObjects(&m_objects, wxEmptyString, a2dCanvasObjectFlags::SELECTED);
}

void a2dDragMultiTool::BeginDrag()
{
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
    {
        processor->PushSendBusyEvent(false);
        m_busyEventPushed = true;
    }
    m_mouseStartX = m_xwprev;
    m_mouseStartY = m_ywprev;
    m_objStartX = m_original ? m_original->GetPosX() : 0.0;
    m_objStartY = m_original ? m_original->GetPosY() : 0.0;
    a2dSetRestrictPoint(GetToolHabitat(), m_objStartX, m_objStartY);
}

bool a2dDragMultiTool::StartSelectionDrag()
{
    CollectSelected();
    if (!EnterBusyMode())
    {
        m_objects.clear();
        m_original = nullptr;
        return false;
    }
    BeginDrag();
    return true;
}

void a2dDragMultiTool::PopBusyEvent()
{
    if (m_busyEventPushed)
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->PopSendBusyEvent();
    m_busyEventPushed = false;
}

bool a2dDragMultiTool::TakeLead(int x, int y, a2dCanvasObject* object)
{
    m_x = x;
    m_y = y;
    MouseToToolWorld(x, y, m_xwprev, m_ywprev);
    a2dKeepLastToolPosition(GetToolHabitat(), m_xwprev, m_ywprev);
    m_original = object;
    if (!m_original)
        return false;
    if (!(m_original->GetSelected() && m_original->GetDraggable()))
    {
        m_original = nullptr;
        return false;
    }
    return true;
}

bool a2dDragMultiTool::StartDragging(int x, int y, a2dCanvasObject* object)
{
    return TakeLead(x, y, object) && StartSelectionDrag();
}

bool a2dDragMultiTool::EnterBusyMode()
{
    if (!a2dEnterBusyWithToolObjects(*this))
        return false;
    CaptureMouse();
    return true;
}

bool a2dDragMultiTool::CreateToolObjects()
{
    if (!m_parentobject || !m_original)
        return false;
    ClearBinBelow(m_parentobject.Get());
    a2dCanvasObjectList wires;
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        object->DisConnectWith(object.Get(), wxEmptyString, true);
        if (!object->IsConnect())
            object->FindConnectedWires(&wires, nullptr, true, true, false, false);
    }
    for (auto it = wires.begin(); it != wires.end();)
    {
        if (m_objects.FindObject(it->Get()))
        {
            it = wires.erase(it);
            continue;
        }
        a2dSelectWithPending(**it);
        ++it;
    }
    ClearBinBelow(m_parentobject.Get());
    wires.CollectObjects(&m_objects);

    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        a2dCanvasObjectPtr copy = static_cast<a2dCanvasObject*>(object->Clone(CloneOptions(0x1B4), refs.Get()));
        object->SetBin(true);
        if (!copy)
            continue;
        m_copies.push_back(copy);
        if (copy->GetSelectable())
        {
            if (copy->GetSelected() || copy->GetSelected2())
                copy->SetSelectPending(true);
            copy->SetSelected(false);
            copy->SetSelected2(false);
        }
        if (object == m_original)
            m_canvasobject = copy;
    }
    for (const a2dCanvasObjectPtr& copy : m_copies)
        AddEditobject(copy.Get());
    if (a2dConnectionGenerator* generator = Generator())
    {
        generator->SetNoEditCopies(false);
        generator->PrepareForRerouteWiresOfObjects(m_parentobject.Get(), m_objects, true, false, false, true, this,
                                                   refs.Get());
    }
    AdjustRenderOptions();
    m_objects.SetSpecificFlags(m_renderOriginal, a2dCanvasObjectFlags::VISIBLE);
    refs->LinkReferences(true);
    m_pending = true;
    return m_canvasobject;
}

void a2dDragMultiTool::CaptureMouse()
{
    a2dDrawingPart* part = GetDrawingPart();
    wxCHECK_RET(m_canvasobject, "m_canvasobject");
    if (part)
        a2dCaptureToolMouse(*part, m_canvasobject.Get());
}

void a2dDragMultiTool::ReleaseMouse()
{
    if (a2dDrawingPart* part = GetDrawingPart())
        a2dReleaseToolMouse(*part);
}

void a2dDragMultiTool::Render()
{
    if (m_busy && m_canvasobject)
        a2dStTool::Render();
}

void a2dDragMultiTool::DragAbsolute(double x, double y)
{
    if (!m_canvasobject)
        return;
    const double oldX = m_canvasobject->GetPosX();
    const double oldY = m_canvasobject->GetPosY();
    a2dBoundingBox box;
    for (const a2dCanvasObjectPtr& copy : m_copies)
        box.Expand(copy->GetBbox());
    m_canvasobject->SetPosXY(x, y);
    if (a2dRestrictionEngine* engine = a2dToolRestrictionEngine(GetToolHabitat()))
        a2dSnapEditCopy(*engine, *m_canvasobject, m_original.Get(), m_snapSourceFeatures, m_snapTargetFeatures, x,
                        y);
    m_canvasobject->SetPosXY(x, y);
    if (m_canvasobject->GetPosX() == oldX && m_canvasobject->GetPosY() == oldY)
        return;
    const double shiftX = x - oldX;
    const double shiftY = y - oldY;
    for (const a2dCanvasObjectPtr& copy : m_copies)
    {
        if (copy == m_canvasobject)
            continue;
        a2dAffineMatrix matrix = copy->GetTransformMatrix();
        matrix.Translate(shiftX, shiftY);
        copy->SetTransformMatrix(matrix);
        copy->SetPending(true);
    }
    if (box.GetValid())
        a2dWriteBoxStatus(*this, box.GetMinX() + shiftX, box.GetMinY() + shiftY, box.GetWidth(), box.GetHeight());
    a2dDrawingPart* part = GetDrawingPart();
    if (a2dConnectionGenerator* generator = Generator())
    {
        if (part && part->GetShowObject())
            generator->GeneratePinsToConnectObject(part, part->GetShowObject(), m_canvasobject.Get(), nullptr,
                                                   a2dCanvasObjectFlags::VISIBLE);
        generator->RerouteWires(false, true);
    }
    m_pending = true;
}

void a2dDragMultiTool::RestoreObjects()
{
    for (const a2dCanvasObjectPtr& object : m_objects)
        if (!object->GetVisible())
        {
            object->SetVisible(true);
            object->SetPending(true);
        }
    m_objects.clear();
}

void a2dDragMultiTool::SettleWires()
{
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        if (object->GetRelease())
            continue;
        if (object->IsConnect())
        {
            a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(object.Get());
            if (!wire)
                wxFAIL_MSG("wxCheckCastFixed");
            else if (!wire->GetTransformMatrix().IsIdentity() && processor)
                processor->Submit(new a2dCommand_EliminateMatrix(wire));
        }
        object->SetBin2(false);
    }
    if (a2dConnectionGenerator* generator = Generator())
        generator->RerouteWires(true, true);
    m_copies.clear();
}

void a2dDragMultiTool::ConnectMoved(bool withPinsOnly)
{
    a2dConnectionGenerator* generator = Generator();
    a2dDrawingPart* part = GetDrawingPart();
    if (!m_connectAfterDrag || !generator || !part || !part->GetShowObject())
        return;
    for (const a2dCanvasObjectPtr& object : m_objects)
    {
        if (object->IsConnect() || (withPinsOnly && !object->HasPins()))
            continue;
        object->SetToolOwned(true);
        generator->ConnectToPinsObject(part->GetShowObject(), object.Get(), GetHitMarginWorld(), nullptr,
                                       a2dCanvasObjectFlags::VISIBLE);
        object->SetToolOwned(false);
    }
}

void a2dDragMultiTool::SubmitFinishMasked()
{
    a2dStToolContr* controller = GetStToolContr();
    a2dDrawingPart* part = GetDrawingPart();
    if (!controller || !controller->GetFinishMasked() || !part || !part->GetShowObject())
        return;
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new a2dCommandMasked(part->GetShowObject(), m_commandgroup.Get(),
                                               a2dCanvasObjectFlags::SELECTED, a2dCanvasObjectFlags::SELECTED2));
}

void a2dDragMultiTool::FinishBusyMode(bool closeCommandGroup)
{
    a2dSmrtPtr<a2dDragMultiTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    ReleaseMouse();
    a2dDrawingPart* part = GetDrawingPart();
    if (m_canvasobject && m_original && part && part->GetShowObject())
    {
        a2dAffineMatrix shift;
        shift.Translate(m_canvasobject->GetPosX() - m_original->GetPosX(),
                        m_canvasobject->GetPosY() - m_original->GetPosY());
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(new a2dCommand_TransformMask(part->GetShowObject(), shift,
                                                           a2dCanvasObjectFlags::SELECTED, false));
    }
    SettleWires();
    ConnectMoved(true);
    RestoreObjects();
    SubmitFinishMasked();
    PopBusyEvent();
    if (m_busy)
        a2dStTool::FinishBusyMode(closeCommandGroup);
}

void a2dDragMultiTool::AbortBusyMode()
{
    a2dSmrtPtr<a2dDragMultiTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    PopBusyEvent();
    ReleaseMouse();
    if (a2dConnectionGenerator* generator = Generator())
        generator->RerouteWires(true, true);
    m_copies.clear();
    RestoreObjects();
    a2dStTool::AbortBusyMode();
}

bool a2dDragMultiTool::ArrowStep(int code, double& dx, double& dy) const
{
    double sx = 0.0;
    double sy = 0.0;
    GetKeyboardStep(sx, sy);
    dx = 0.0;
    dy = 0.0;
    return a2dStepByArrowKey(code, sx, sy, dx, dy);
}

void a2dDragMultiTool::OnKeyDown(wxKeyEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dDragMultiTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    double dx = 0.0;
    double dy = 0.0;
    const bool arrow = ArrowStep(event.GetKeyCode(), dx, dy);
    if (!m_busy)
    {
        // Only an arrow key starts a keyboard move: any other key would leave the
        // tool busy without moving anything.
        if (!arrow)
        {
            event.Skip();
            return;
        }
        a2dCanvasObjectList* children = m_parentobject ? m_parentobject->GetChildObjectList() : nullptr;
        a2dCanvasObject* first = nullptr;
        if (children && children != wxNullCanvasObjectList)
            for (const a2dCanvasObjectPtr& child : *children)
                if (child && !child->GetRelease() && child->GetSelected())
                {
                    first = child.Get();
                    break;
                }
        if (!first)
        {
            event.Skip();
            return;
        }
        m_original = first;
        if (!m_original->GetDraggable())
        {
            m_original = nullptr;
            return;
        }
        if (!StartSelectionDrag())
            return;
    }
    if (!arrow)
    {
        event.Skip();
        return;
    }
    if (dx == 0.0 && dy == 0.0)
        return;
    m_xwprev += dx;
    m_ywprev += dy;
    DragAbsolute(m_xwprev - m_mouseStartX + m_objStartX, m_ywprev - m_mouseStartY + m_objStartY);
    m_pending = true;
}

// The release of an arrow key ends one keyboard move as one step.
void a2dDragMultiTool::OnKeyUp(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (GetActive() && m_busy && code >= WXK_LEFT && code <= WXK_DOWN)
        FinishBusyMode(true);
    else
        event.Skip();
}

void a2dDragMultiTool::OnChar(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (m_busy && code == WXK_DELETE)
        return;
    // The key-down handler made the step already: the character of the same stroke
    // must not move the lead copy once more.
    if (m_busy && code >= WXK_LEFT && code <= WXK_DOWN)
        return;
    if (!m_busy && code == WXK_SPACE)
        if (a2dStToolContr* controller = GetStToolContr())
        {
            wxCommandEvent zoomOut(wxEVT_MENU, a2dStToolContr::Id_ZoomOut);
            controller->ProcessEvent(zoomOut);
            return;
        }
    event.Skip();
}

void a2dDragMultiTool::OnMouseEvent(wxMouseEvent& event)
{
    if (m_keysOnly)
        return;
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dDragMultiTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    a2dDrawingPart* part = GetDrawingPart();
    if (event.Moving() && !m_busy)
    {
        a2dShowDragHoverCursor(part, m_xwprev, m_ywprev, m_toolcursor);
        event.Skip();
    }
    if (a2dRestrictionEngine* engine = a2dToolRestrictionEngine(GetToolHabitat()))
        engine->SetOrthogonal(event.ShiftDown());
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        StartDragging(m_x, m_y, part ? part->IsHitWorld(m_xwprev, m_ywprev, wxLAYER_ALL) : nullptr);
        return;
    }
    if (type == wxEVT_LEFT_UP && m_busy)
    {
        a2dKeepLastToolPosition(GetToolHabitat(), m_xwprev, m_ywprev);
        if (a2dOutsideVisibleArea(part, m_xwprev, m_ywprev))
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
    if (!m_canvasobject)
        return;
    double dx = m_xwprev - m_mouseStartX;
    double dy = m_ywprev - m_mouseStartY;
    AdjustShift(dx, dy);
    DragAbsolute(m_objStartX + dx, m_objStartY + dy);
    event.Skip();
    if (m_canvasobject)
        a2dWriteObjectBoxStatus(*this, *m_canvasobject);
}
