#include "canvas/a2dPropertyTool.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStToolEvtHandler.h"
#include "general/a2dPropertyEditEvent.h"

#include <cmath>

wxIMPLEMENT_CLASS(a2dPropertyTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dPropertyTool, a2dStTool)
    EVT_CHAR(a2dPropertyTool::OnChar)
    EVT_MOUSE_EVENTS(a2dPropertyTool::OnMouseEvent)
wxEND_EVENT_TABLE()

a2dPropertyTool::a2dPropertyTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    if (controller)
        SetEventHandler(new a2dStToolFixedToolStyleEvtHandler(controller));
    m_toolcursor = a2dCanvasCursor(a2dCursorId_Bullseye);
    m_canvasobject = nullptr;
}

bool a2dPropertyTool::EditAtWorld(double x, double y)
{
    wxMouseEvent press;
    if (LeftPressAtWorld(x, y, press))
        OnMouseEvent(press);
    return true;
}

bool a2dPropertyTool::EditAtDevice(int x, int y)
{
    wxMouseEvent press = LeftPressAt(x, y);
    OnMouseEvent(press);
    return true;
}

void a2dPropertyTool::OnChar(wxKeyEvent& event)
{
    FinishOnSpace(event);
}

void a2dPropertyTool::OnMouseEvent(wxMouseEvent& event)
{
    a2dCanvasObjectPtr object = HitOnLeftPress(event);
    if (!object)
        return;
    a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (processor)
        object->ConnectEvent(a2dEVT_PROPERTY_EDIT, processor);
    {
        a2dIterC ic(GetDrawingPart());
        OpenCommandGroup(false);
        // The kit's property edit has no undo switch: the processor's handler decides.
        object->EditProperties(m_propertyId);
    }
    if (processor)
        object->DisconnectEvent(a2dEVT_PROPERTY_EDIT, processor);
    object->SetPending(true);
    CloseCommandGroup();
    m_canvasobject = nullptr;
    if (m_oneshot)
        StopTool(false);
}
