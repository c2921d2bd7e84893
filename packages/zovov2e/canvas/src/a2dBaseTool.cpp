#include "canvas/a2dBaseTool.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dToolContr.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

wxIMPLEMENT_CLASS(a2dBaseTool, a2dObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dBaseTool, a2dObject)

typedef void (wxEvtHandler::*a2dToolComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dToolCommandEventFunction)(a2dCommandProcessorEvent&);
#define a2dToolComEventHandler(func) wxEVENT_HANDLER_CAST(a2dToolComEventFunction, func)
#define a2dToolCommandEventHandler(func) wxEVENT_HANDLER_CAST(a2dToolCommandEventFunction, func)

wxBEGIN_EVENT_TABLE(a2dBaseTool, a2dObject)
    EVT_MOUSE_EVENTS(a2dBaseTool::OnMouseEvent)
    EVT_CHAR(a2dBaseTool::OnChar)
    EVT_KEY_DOWN(a2dBaseTool::OnKeyDown)
    EVT_KEY_UP(a2dBaseTool::OnKeyUp)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, a2dToolComEventHandler(a2dBaseTool::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, a2dToolCommandEventHandler(a2dBaseTool::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, a2dToolCommandEventHandler(a2dBaseTool::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, a2dToolCommandEventHandler(a2dBaseTool::OnRedoEvent))
wxEND_EVENT_TABLE()

a2dPropertyIdBool* a2dBaseTool::PROPID_Oneshot = nullptr;
a2dPropertyIdBool* a2dBaseTool::PROPID_Stop = nullptr;
a2dPropertyIdUint16* a2dBaseTool::PROPID_Layer = nullptr;
a2dPropertyIdFill* a2dBaseTool::PROPID_Fill = nullptr;
a2dPropertyIdStroke* a2dBaseTool::PROPID_Stroke = nullptr;

void a2dBaseTool::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    typedef a2dBaseTool T;
    PROPID_Oneshot = new a2dPropertyIdBool("Oneshot", 0, &T::m_oneshot);
    AddPropertyId(PROPID_Oneshot);
    PROPID_Stop = new a2dPropertyIdBool("Stop", 0, &T::m_stop);
    AddPropertyId(PROPID_Stop);
    PROPID_Layer = new a2dPropertyIdUint16("Layer", 0, &T::m_layer);
    AddPropertyId(PROPID_Layer);
    PROPID_Fill = new a2dPropertyIdFill("Fill", 0, &T::m_fill);
    AddPropertyId(PROPID_Fill);
    PROPID_Stroke = new a2dPropertyIdStroke("Stroke", 0, &T::m_stroke);
    AddPropertyId(PROPID_Stroke);
}

namespace
{
struct a2dBaseToolIdsInit
{
    a2dBaseToolIdsInit() { a2dBaseTool::InitializePropertyIds(); }
};
a2dBaseToolIdsInit s_a2dBaseToolIdsInit;
} // namespace

a2dBaseTool::a2dBaseTool(a2dToolContr* controller, const a2dMenuIdItem* initiatingMenu)
    : m_initiatingMenu(initiatingMenu),
      m_toolcursor(a2dCanvasCursor(a2dCURSOR_ARROW)),
      m_toolBusyCursor(a2dCanvasCursor(a2dCURSOR_ARROW)),
      m_controller(controller)
{
}

a2dBaseTool::~a2dBaseTool() = default;

a2dDrawingPart* a2dBaseTool::GetDrawingPart() const
{
    return m_controller ? m_controller->GetDrawingPart() : nullptr;
}

void a2dBaseTool::SetParentObject(a2dCanvasObject* parent)
{
    m_parentobject = parent;
}

void a2dBaseTool::AddEditobject(a2dCanvasObject* object)
{
    wxCHECK_RET(object, "no edit copy");
    if (m_parentobject)
        m_parentobject->Append(object);
}

wxString a2dBaseTool::GetToolString() const
{
    return GetClassInfo() ? wxString(GetClassInfo()->GetClassName()) : wxString();
}

bool a2dBaseTool::OnPushed()
{
    m_stop = false;
    if (a2dDrawingPart* part = GetDrawingPart())
        part->PushCursor(m_toolcursor);
    return true;
}

// The corridor and the drawing's pending hold follow the active tool once tools
// have corridors.
void a2dBaseTool::SetActive(bool active)
{
    m_active = active;
}

// Busy actions come with the busy mode.
void a2dBaseTool::FinishOrAbort(bool)
{
}

void a2dBaseTool::StopTool(bool abort)
{
    ++m_stoppingDepth;
    if (m_stop)
    {
        --m_stoppingDepth;
        return;
    }
    FinishOrAbort(abort);
    if (a2dDrawingPart* part = GetDrawingPart())
        part->PopCursor();
    m_stop = true;
    --m_stoppingDepth;
}

void a2dBaseTool::SetFill(const a2dFill& fill)
{
    if (&fill != &m_fill)
        m_fill = fill;
}

void a2dBaseTool::SetStroke(const a2dStroke& stroke)
{
    if (&stroke != &m_stroke)
        m_stroke = stroke;
}

a2dObject* a2dBaseTool::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

void a2dBaseTool::OnMouseEvent(wxMouseEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnComEvent(a2dComEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (part && event.GetEventObject() == part && event.GetId() == a2dDrawingPart::sig_changedShowObject)
    {
        a2dNamedProperty* value = event.GetProperty();
        a2dCanvasObject* shown = value ? wxDynamicCast(value->GetRefObjectOrNull(), a2dCanvasObject) : nullptr;
        if (shown)
        {
            a2dCorridor corridor;
            corridor.Push(shown);
            SetCorridor(corridor);
        }
        else
            StopTool();
    }
    event.Skip();
}

void a2dBaseTool::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dBaseTool::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}
