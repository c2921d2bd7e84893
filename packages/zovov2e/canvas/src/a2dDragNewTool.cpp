#include "canvas/a2dDragNewTool.h"

#include "a2dDragToolSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRestrictionEngine.h"
#include "general/a2dComEvent.h"

typedef void (wxEvtHandler::*a2dDragNewComEventFunction)(a2dComEvent&);

wxIMPLEMENT_CLASS(a2dDragNewTool, a2dDragTool);

wxBEGIN_EVENT_TABLE(a2dDragNewTool, a2dDragTool)
    EVT_ENTER_WINDOW(a2dDragNewTool::OnEnterWindow)
    EVT_MOUSE_EVENTS(a2dDragNewTool::OnMouseEvent)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dDragNewComEventFunction, a2dDragNewTool::OnComEvent))
    EVT_CHAR(a2dDragNewTool::OnChar)
wxEND_EVENT_TABLE()

a2dDragNewTool::a2dDragNewTool(a2dStToolContr* controller, a2dCanvasObject* templateObject,
                               const a2dMenuIdItem& menu)
    : a2dDragTool(controller), m_template(templateObject)
{
    SetInitiatingMenu(&menu);
}

a2dDragNewTool::~a2dDragNewTool()
{
    m_parentAtStart = nullptr;
    m_template = nullptr;
}

void a2dDragNewTool::AdjustRenderOptions()
{
    a2dDragTool::AdjustRenderOptions();
    m_renderOriginal = false;
}

bool a2dDragNewTool::EnterBusyMode()
{
    if (!a2dDragTool::EnterBusyMode())
        return false;
    // The new object follows the pointer without any button held.
    ReleaseMouse();
    if (a2dDrawingPart* part = GetDrawingPart())
        part->ClearCorridor();
    return true;
}

bool a2dDragNewTool::RotateNinety(bool positive)
{
    if (!m_busy || !m_canvasobject)
        return false;
    const double angle = positive ? 90.0 : -90.0;
    a2dRotateAboutPosition(*m_canvasobject, angle);
    if (m_template)
        a2dRotateAboutPosition(*m_template, angle);
    return true;
}

void a2dDragNewTool::FinishOrAbort(bool /*abort*/)
{
    if (m_busy)
        AbortBusyMode();
    if (m_commandgroup)
        CloseCommandGroup();
}

void a2dDragNewTool::FinishBusyMode(bool closeCommandGroup)
{
    a2dSmrtPtr<a2dDragNewTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    if (FinishWhenNothingDragged(closeCommandGroup))
        return;
    a2dCanvasObjectPtr placed = m_original;
    placed->SetDoConnect(m_savedDoConnect);
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new a2dCommand_SetCanvasProperty(placed.Get(), a2dCanvasObject::PROPID_TransformMatrix,
                                                           m_canvasobject->GetTransformMatrix()));
    else
        placed->SetTransformMatrix(m_canvasobject->GetTransformMatrix());
    AddCurrent(placed.Get());
    if (m_connectAfterDrag && m_parentobject)
        placed->ConnectWithAll(m_parentobject.Get(), true);
    SelectPlaced(placed.Get());
    if (a2dConnectionGenerator* generator = Generator())
        generator->RerouteWires(true, true);
    if (m_busy)
        a2dStTool::FinishBusyMode(closeCommandGroup);
}

void a2dDragNewTool::OnEnterWindow(wxMouseEvent& event)
{
    a2dFocusDisplayWindow(GetDrawingPart());
    event.Skip();
}

void a2dDragNewTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dDragNewTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_x = event.GetX();
    m_y = event.GetY();
    double x = 0.0;
    double y = 0.0;
    MouseToToolWorld(m_x, m_y, x, y);
    if (a2dRestrictionEngine* engine = a2dToolRestrictionEngine(GetToolHabitat()))
        engine->SetOrthogonal(event.ShiftDown());
    if (!m_busy)
    {
        if (!m_template)
            return;
        a2dKeepLastToolPosition(GetToolHabitat(), x, y);
        a2dCanvasObjectPtr created = static_cast<a2dCanvasObject*>(m_template->Clone(CloneOptions(199)));
        if (!created)
            return;
        if (m_centreOnPointer)
        {
            const a2dBoundingBox& box = created->GetBbox();
            created->SetPosXY(x - (box.GetMinX() + box.GetWidth() / 2), y - (box.GetMinY() + box.GetHeight() / 2));
        }
        else
            created->SetPosXY(x, y);
        created->SetRoot(GetDrawing(), true);
        m_parentAtStart = m_parentobject;
        created->SetParent(m_parentAtStart.Get());
        m_original = created;
        if (!EnterBusyMode())
        {
            m_original = nullptr;
            return;
        }
        m_startMatrix = created->GetTransformMatrix();
        m_xwprev = m_startPointerX = x;
        m_ywprev = m_startPointerY = y;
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
    a2dDragTool::OnMouseEvent(event);
    if (type == wxEVT_LEFT_UP)
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->SetCurrentCanvasObject(nullptr);
}

void a2dDragNewTool::OnComEvent(a2dComEvent& event)
{
    if (a2dPlacingToolBeforePush(*this, event))
        m_pending = true;
}

void a2dDragNewTool::OnChar(wxKeyEvent& event)
{
    if (m_busy && event.GetKeyCode() == '9')
        RotateNinety(true);
    else
        event.Skip();
}
