#include "canvas/a2dDragMultiNewTool.h"

#include "a2dDragToolSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dComEvent.h"
#include "general/a2dRefMap.h"

typedef void (wxEvtHandler::*a2dDragMultiNewComEventFunction)(a2dComEvent&);

wxIMPLEMENT_CLASS(a2dDragMultiNewTool, a2dDragMultiTool);

wxBEGIN_EVENT_TABLE(a2dDragMultiNewTool, a2dDragMultiTool)
    EVT_ENTER_WINDOW(a2dDragMultiNewTool::OnEnterWindow)
    EVT_MOUSE_EVENTS(a2dDragMultiNewTool::OnMouseEvent)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT,
                     wxEVENT_HANDLER_CAST(a2dDragMultiNewComEventFunction, a2dDragMultiNewTool::OnComEvent))
wxEND_EVENT_TABLE()

a2dDragMultiNewTool::a2dDragMultiNewTool(a2dStToolContr* controller, const a2dCanvasObjectList& objects)
    : a2dDragMultiTool(controller)
{
    for (const a2dCanvasObjectPtr& object : objects)
        m_newObjects.push_back(object.Get());
    m_deselectAtStart = true;
    AdjustRenderOptions();
}

a2dDragMultiNewTool::~a2dDragMultiNewTool()
{
    m_newObjects.clear();
}

void a2dDragMultiNewTool::AdjustRenderOptions()
{
    m_renderOriginal = false;
    m_renderEditcopy = false;
    m_renderEditcopyOnTop = false;
    m_renderEditcopyRectangle = false;
}

bool a2dDragMultiNewTool::StartDragging(int x, int y)
{
    m_x = x;
    m_y = y;
    MouseToToolWorld(x, y, m_xwprev, m_ywprev);
    a2dKeepLastToolPosition(GetToolHabitat(), m_xwprev, m_ywprev);
    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    for (const a2dCanvasObjectPtr& object : m_newObjects)
    {
        a2dCanvasObjectPtr copy = static_cast<a2dCanvasObject*>(object->Clone(CloneOptions(0xF7), refs.Get()));
        if (!copy)
            continue;
        copy->SetRoot(GetDrawing(), true);
        a2dSelectWithPending(*copy);
        m_objects.push_back(copy);
        a2dAffineMatrix matrix = copy->GetTransformMatrix();
        matrix.Translate(m_xwprev, m_ywprev);
        copy->SetTransformMatrix(matrix);
        copy->SetPending(true);
    }
    refs->LinkReferences(false);
    for (const a2dCanvasObjectPtr& object : m_newObjects)
        object->RemoveProperty(a2dCanvasObject::PROPID_Editcopy, true);
    m_original = nullptr;
    for (const a2dCanvasObjectPtr& object : m_objects)
        if (object->HasPins())
        {
            m_original = object;
            break;
        }
    if (!m_original && !m_objects.empty())
        m_original = m_objects.front();
    if (!m_original)
        return false;
    if (m_original->HasPins())
        m_snapSourceFeatures = 0x400;
    if (!EnterBusyMode())
    {
        m_objects.clear();
        m_original = nullptr;
        return false;
    }
    BeginDrag();
    DragAbsolute(m_objStartX, m_objStartY);
    return true;
}

bool a2dDragMultiNewTool::EnterBusyMode()
{
    if (!a2dDragMultiTool::EnterBusyMode())
        return false;
    // The objects follow the pointer without any button held.
    ReleaseMouse();
    return true;
}

void a2dDragMultiNewTool::FinishBusyMode(bool closeCommandGroup)
{
    a2dSmrtPtr<a2dDragMultiNewTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    for (const a2dCanvasObjectPtr& copy : m_copies)
    {
        a2dCanvasObjectPtr original = a2dCanvasObject::PROPID_Original->GetPropertyValue(copy.Get());
        if (!original)
            continue;
        if (processor)
            processor->Submit(new a2dCommand_SetCanvasProperty(
                original.Get(), a2dCanvasObject::PROPID_TransformMatrix, copy->GetTransformMatrix()));
        else
            original->SetTransformMatrix(copy->GetTransformMatrix());
    }
    a2dDrawingPart* part = GetDrawingPart();
    if (processor && part && part->GetShowObject())
        processor->Submit(new a2dCommand_AddObjects(part->GetShowObject(), m_objects));
    SettleWires();
    ConnectMoved(false);
    a2dStToolContr* controller = GetStToolContr();
    if (controller && controller->GetSelectAtEnd())
    {
        DeselectAll();
        if (m_original && m_original->GetSelectable())
        {
            if (!m_original->GetSelected2())
                m_original->SetSelectPending(true);
            m_original->SetSelected2(true);
        }
        for (const a2dCanvasObjectPtr& object : m_objects)
            a2dSelectWithPending(*object);
    }
    SubmitFinishMasked();
    RestoreObjects();
    PopBusyEvent();
    if (m_busy)
        a2dStTool::FinishBusyMode(closeCommandGroup);
}

void a2dDragMultiNewTool::AbortBusyMode()
{
    a2dSmrtPtr<a2dDragMultiNewTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    if (a2dConnectionGenerator* generator = Generator())
        generator->RerouteWires(true, true);
    m_copies.clear();
    RestoreObjects();
    PopBusyEvent();
    a2dStTool::AbortBusyMode();
}

void a2dDragMultiNewTool::FinishOrAbort(bool /*abort*/)
{
    if (m_busy)
    {
        wxASSERT_MSG(m_original, "DoStopTool");
        AbortBusyMode();
    }
    if (m_commandgroup)
        CloseCommandGroup();
}

void a2dDragMultiNewTool::OnEnterWindow(wxMouseEvent& event)
{
    a2dFocusDisplayWindow(GetDrawingPart());
    event.Skip();
}

void a2dDragMultiNewTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dDragMultiNewTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_x = event.GetX();
    m_y = event.GetY();
    double x = 0.0;
    double y = 0.0;
    MouseToToolWorld(m_x, m_y, x, y);
    if (a2dRestrictionEngine* engine = a2dToolRestrictionEngine(GetToolHabitat()))
    {
        engine->SetOrthogonal(event.ShiftDown());
        engine->RestrictPoint(x, y, 0xfe3fffff);
    }
    if (!m_busy)
    {
        StartDragging(m_x, m_y);
        return;
    }
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
        return;
    if (type == wxEVT_RIGHT_DOWN)
    {
        event.Skip();
        return;
    }
    a2dDragMultiTool::OnMouseEvent(event);
    event.Skip(false);
    if (type == wxEVT_LEFT_UP)
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->SetCurrentCanvasObject(nullptr);
}

void a2dDragMultiNewTool::OnComEvent(a2dComEvent& event)
{
    if (a2dPlacingToolBeforePush(*this, event))
        m_pending = true;
}
