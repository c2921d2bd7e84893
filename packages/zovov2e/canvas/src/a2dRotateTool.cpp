#include "canvas/a2dRotateTool.h"

#include <wx/intl.h>
#include <wx/window.h>

#include <cmath>

#include "a2dShapeToolSteps.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

wxIMPLEMENT_CLASS(a2dRotateTool, a2dStTool);

int a2dRotateTool::sm_lastTurnX = INT_MIN;
int a2dRotateTool::sm_lastTurnY = INT_MIN;

using namespace a2dShapeToolSteps;

namespace
{
// The restriction used for turning points.
constexpr wxUint32 turnSnapMask = 0x1c00000;

a2dRestrictionEngine* EngineOf(const a2dStTool& tool)
{
    a2dHabitat* habitat = HabitatOf(tool);
    return habitat ? habitat->GetRestrictionEngine() : nullptr;
}

double DirectionOf(double x, double y, double cx, double cy)
{
    if (x == cx && y == cy)
        return 0.0;
    return std::atan2(y - cy, x - cx);
}
} // namespace

a2dRotateTool::a2dRotateTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetDefaultToolEventHandlerFixedStyle());
}

a2dRotateTool::~a2dRotateTool() = default;

wxString a2dRotateTool::GetCommandGroupName() const
{
    return _("Rotate object");
}

wxBEGIN_EVENT_TABLE(a2dRotateTool, a2dStTool)
    EVT_CHAR(a2dRotateTool::OnChar)
    EVT_MOUSE_EVENTS(a2dRotateTool::OnMouseEvent)
    EVT_IDLE(a2dRotateTool::OnIdle)
    // The base's handler, bound again: it runs a second time when it skips.
    EVT_KEY_DOWN(a2dRotateTool::OnKeyDown)
wxEND_EVENT_TABLE()

bool a2dRotateTool::EnterBusyMode()
{
    if (!a2dBaseTool::EnterBusyMode())
        return false;
    if (!CreateToolObjects())
    {
        a2dBaseTool::AbortBusyMode();
        return false;
    }
    if (a2dDrawingPart* part = GetDrawingPart())
    {
        if (m_canvasobject)
            part->SetCorridor(m_canvasobject.Get(), m_canvasobject.Get());
        if (wxWindow* window = part->GetDisplayWindow())
            if (!window->HasCapture())
                window->CaptureMouse();
    }
    return true;
}

void a2dRotateTool::ReleaseCorridorAndMouse()
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    part->ClearCorridor();
    if (wxWindow* window = part->GetDisplayWindow())
        if (window->HasCapture())
            window->ReleaseMouse();
}

void a2dRotateTool::FinishBusyMode(bool closeCommandGroup)
{
    ReleaseCorridorAndMouse();
    if (m_busy)
        a2dStTool::FinishBusyMode(closeCommandGroup);
}

void a2dRotateTool::AbortBusyMode()
{
    ReleaseCorridorAndMouse();
    // The turning went to the object itself and no command recorded it: without this
    // an aborted turn would stay, outside the undo history.
    if (a2dCanvasObject* object = m_canvasobject.Get())
    {
        object->SetTransformMatrix(m_startMatrix);
        object->SetPending(true);
    }
    a2dStTool::AbortBusyMode();
}

void a2dRotateTool::TurnTo(double x, double y)
{
    a2dCanvasObject* object = m_canvasobject.Get();
    if (!object)
        return;
    const double a0 = DirectionOf(m_xwprev, m_ywprev, m_centreX, m_centreY);
    const double a1 = DirectionOf(x, y, m_centreX, m_centreY);
    m_angle = a1 * 180.0 / M_PI;
    double d = a1 - a0;
    if (d <= 0.0)
        d += 2.0 * M_PI;
    a2dAffineMatrix matrix = object->GetTransformMatrix();
    matrix.Rotate(d * 180.0 / M_PI, m_centreX, m_centreY);
    object->SetTransformMatrix(matrix);
    object->SetPending(true);
    m_pending = true;
    m_xwprev = x;
    m_ywprev = y;
}

void a2dRotateTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    m_x = event.GetX();
    m_y = event.GetY();
    double px = 0.0;
    double py = 0.0;
    MouseToToolWorld(m_x, m_y, px, py);
    a2dRestrictionEngine* engine = EngineOf(*this);
    if (engine)
        engine->SetOrthogonal(event.ShiftDown());
    a2dDrawingPart* part = GetDrawingPart();
    const wxEventType type = event.GetEventType();

    if (type == wxEVT_MOTION && !m_busy && !event.ButtonIsDown(wxMOUSE_BTN_ANY))
    {
        if (part)
            part->SetCursor(part->IsHitWorld(px, py, wxLAYER_ALL) ? a2dCanvasCursor(a2dCursorId_Hand) : m_toolcursor);
        event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DOWN && !m_busy)
    {
        // The press position is the one kept.
        StoreLastPosition(*this, px, py);
        a2dCanvasObject* hit = part ? part->IsHitWorld(px, py, wxLAYER_ALL) : nullptr;
        if (!hit || !hit->GetDraggable())
            return;
        m_canvasobject = hit;
        if (!EnterBusyMode())
        {
            m_canvasobject = nullptr;
            return;
        }
        m_startMatrix = hit->GetTransformMatrix();
        m_centreOnObject = event.ShiftDown();
        m_centreX = m_centreOnObject ? hit->GetPosX() : px;
        m_centreY = m_centreOnObject ? hit->GetPosY() : py;
        m_xwprev = px;
        m_ywprev = py;
        if (engine)
        {
            engine->SetRestrictPoint(m_centreX, m_centreY);
            engine->SignalChange();
        }
        return;
    }
    if (type == wxEVT_MOTION && m_busy)
    {
        if (m_x == sm_lastTurnX && m_y == sm_lastTurnY)
            return;
        if (engine)
            engine->RestrictPoint(px, py, turnSnapMask, false);
        TurnTo(px, py);
        sm_lastTurnX = m_x;
        sm_lastTurnY = m_y;
        return;
    }
    if (type == wxEVT_LEFT_UP && m_busy)
    {
        StoreLastPosition(*this, m_xwprev, m_ywprev);
        a2dCanvasObjectPtr object = m_canvasobject;
        if (object)
        {
            const a2dAffineMatrix turned = object->GetTransformMatrix();
            object->SetTransformMatrix(m_startMatrix);
            object->SetPending(true);
            if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
                processor->Submit(
                    new a2dCommand_SetCanvasProperty(object.Get(), a2dCanvasObject::PROPID_TransformMatrix, turned));
        }
        FinishBusyMode();
        return;
    }
    event.Skip();
}

void a2dRotateTool::OnIdle(wxIdleEvent& event)
{
    if (m_pending && m_busy)
    {
        RemoveAllDecorObjectsNoUpdate();
        a2dSmrtPtr<a2dSLine> line = new a2dSLine(m_centreX, m_centreY, m_xwprev, m_ywprev, 0.0);
        line->SetStroke(a2dStroke(wxColour(255, 0, 0), 0, a2dSTROKE_SOLID));
        if (a2dDrawing* drawing = GetDrawing())
            line->SetRoot(drawing, false);
        AddDecorationObject(line.Get());
        // The stack tool's idle step that follows shows the annotation.
    }
    event.Skip();
}

void a2dRotateTool::UpdateAnnotation()
{
    AddAnnotationArea();
    m_annotation = wxString::Format(wxS("angle %6.3f"), m_angle);
    WorldToDevice(*this, m_xwprev, m_ywprev, m_xanno, m_yanno);
    AddAnnotationArea();
}

void a2dRotateTool::OnChar(wxKeyEvent& event)
{
    a2dCanvasObjectPtr object = m_canvasobject;
    if (!m_busy || !object)
    {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    if (code == WXK_SPACE)
    {
        if (!object->GetVisible())
        {
            object->SetVisible(true);
            object->SetPending(true);
        }
        if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(
                new a2dCommand_SetCanvasProperty(object.Get(), a2dCanvasObject::PROPID_TransformMatrix, m_startMatrix));
        FinishBusyMode();
        return;
    }
    double dx = 0.0;
    double dy = 0.0;
    GetKeyboardStep(dx, dy);
    // The turning point lies one step from the centre, straight in the key's direction.
    double x = m_centreX;
    double y = m_centreY;
    switch (code)
    {
    case WXK_LEFT:
        x -= dx;
        break;
    case WXK_UP:
        y += dy;
        break;
    case WXK_RIGHT:
        x += dx;
        break;
    case WXK_DOWN:
        y -= dy;
        break;
    default:
        event.Skip();
        return;
    }
    if (a2dRestrictionEngine* engine = EngineOf(*this))
        engine->RestrictPoint(x, y, turnSnapMask, false);
    TurnTo(x, y);
    if (a2dDrawingPart* part = GetDrawingPart())
        part->SetCursor(a2dCanvasCursor(a2dCursorId_Cross));
}
