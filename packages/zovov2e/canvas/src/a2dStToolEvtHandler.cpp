#include "canvas/a2dStToolEvtHandler.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawLineTool.h"
#include "canvas/a2dDrawPolygonLTool.h"
#include "canvas/a2dDrawPolylineLTool.h"
#include "canvas/a2dDrawTextTool.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dEndsLine.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dStDrawTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStyleCommands.h"
#include "canvas/a2dText.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

typedef void (wxEvtHandler::*a2dStHandlerComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dStHandlerCommandEventFunction)(a2dCommandProcessorEvent&);
#define a2dStHandlerComEventHandler(func) wxEVENT_HANDLER_CAST(a2dStHandlerComEventFunction, func)
#define a2dStHandlerCommandEventHandler(func) wxEVENT_HANDLER_CAST(a2dStHandlerCommandEventFunction, func)

wxBEGIN_EVENT_TABLE(a2dStToolEvtHandler, a2dToolEvtHandler)
    EVT_KEY_DOWN(a2dStToolEvtHandler::OnKeyDown)
    EVT_KEY_UP(a2dStToolEvtHandler::OnKeyUp)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, a2dStHandlerComEventHandler(a2dStToolEvtHandler::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, a2dStHandlerCommandEventHandler(a2dStToolEvtHandler::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, a2dStHandlerCommandEventHandler(a2dStToolEvtHandler::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, a2dStHandlerCommandEventHandler(a2dStToolEvtHandler::OnRedoEvent))
    EVT_IDLE(a2dStToolEvtHandler::OnIdle)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(a2dStToolFixedToolStyleEvtHandler, a2dToolEvtHandler)
    EVT_KEY_DOWN(a2dStToolFixedToolStyleEvtHandler::OnKeyDown)
    EVT_KEY_UP(a2dStToolFixedToolStyleEvtHandler::OnKeyUp)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, a2dStHandlerComEventHandler(a2dStToolFixedToolStyleEvtHandler::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, a2dStHandlerCommandEventHandler(a2dStToolFixedToolStyleEvtHandler::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO,
                     a2dStHandlerCommandEventHandler(a2dStToolFixedToolStyleEvtHandler::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO,
                     a2dStHandlerCommandEventHandler(a2dStToolFixedToolStyleEvtHandler::OnRedoEvent))
wxEND_EVENT_TABLE()

namespace
{
template <class T>
T* KindOf(wxObject* object)
{
    // The class records decide (a polyline tool is no polygon tool there), then the
    // language's cast converts.
    return object && object->IsKindOf(wxCLASSINFO(T)) ? dynamic_cast<T*>(object) : nullptr;
}

// The command processor of the top tool's drawing.
a2dCanvasCommandProcessor* TopProcessor(a2dStToolContr* controller, a2dBaseTool*& top)
{
    top = controller ? controller->GetFirstTool() : nullptr;
    return top ? top->GetCanvasCommandProcessor() : nullptr;
}

// Ctrl+Y and Ctrl+Z (Shift: redo) while the top tool is not busy; false to pass on.
bool UndoRedoKey(a2dStToolContr* controller, wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (!event.ControlDown() || (code != 'Y' && code != 'y' && code != 'Z' && code != 'z'))
        return false;
    a2dBaseTool* top = nullptr;
    a2dCanvasCommandProcessor* processor = TopProcessor(controller, top);
    if (!top || top->GetBusy())
        return false;
    if (!processor)
        return true;
    a2dSmrtPtr<a2dCanvasCommandProcessor> hold = processor;
    const bool redo = code == 'Y' || code == 'y' || event.ShiftDown();
    // The processor asks no one itself.
    if (redo ? processor->CanRedo() : processor->CanUndo())
    {
        if (redo)
            processor->Redo();
        else
            processor->Undo();
    }
    return true;
}

a2dHabitat* HabitatOf(a2dBaseTool* tool)
{
    a2dDrawing* drawing = tool ? tool->GetDrawing() : nullptr;
    if (drawing && drawing->GetHabitat())
        return drawing->GetHabitat();
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

a2dBaseTool* PushedTool(a2dComEvent& event)
{
    a2dNamedProperty* value = event.GetProperty();
    return value ? dynamic_cast<a2dBaseTool*>(value->GetRefObjectOrNull()) : nullptr;
}

a2dCanvasObject* CarriedObject(a2dComEvent& event)
{
    a2dNamedProperty* value = event.GetProperty();
    return value ? dynamic_cast<a2dCanvasObject*>(value->GetRefObjectOrNull()) : nullptr;
}

// The tool's style as the current style: fill, stroke and layer.
void HabitatFromTool(a2dHabitat* habitat, a2dBaseTool* tool)
{
    habitat->SetFill(tool->GetFill());
    habitat->SetStroke(tool->GetStroke());
    habitat->SetLayer(tool->GetLayer(), false);
}

void ToolFromHabitat(a2dBaseTool* tool, a2dHabitat* habitat)
{
    tool->SetFill(habitat->GetFill());
    tool->SetStroke(habitat->GetStroke());
    tool->SetLayer(habitat->GetLayer());
}

// The edited object's style becomes the edit tool's and the current one.
void TakeStyleOfEditedObject(a2dObjectEditTool* tool, a2dCanvasObject* object, a2dHabitat* habitat)
{
    if (!object || !habitat)
        return;
    tool->SetLayer(object->GetLayer());
    tool->SetFill(object->GetFill());
    tool->SetStroke(object->GetStroke());
    habitat->SetFill(object->GetFill());
    habitat->SetStroke(object->GetStroke());
    habitat->SetLayer(object->GetLayer(), false);
    if (a2dText* text = dynamic_cast<a2dText*>(object))
        habitat->SetTextFont(text->GetFont());
    if (a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(object))
    {
        habitat->SetLineBegin(polyline->GetBeginObject());
        habitat->SetLineEnd(polyline->GetEndObject());
        habitat->SetEndScaleX(polyline->GetEndScaleX());
        habitat->SetEndScaleY(polyline->GetEndScaleY());
    }
    else if (a2dEndsLine* line = dynamic_cast<a2dEndsLine*>(object))
    {
        habitat->SetLineBegin(line->GetBeginObject());
        habitat->SetLineEnd(line->GetEndObject());
        habitat->SetEndScaleX(line->GetEndScaleX());
        habitat->SetEndScaleY(line->GetEndScaleY());
    }
    const double scale = a2dStToolEvtHandler::UnitsScaleOf(tool);
    if (object->GetContourWidth() != habitat->GetContourWidth().GetValue() / scale)
    {
        habitat->SetContourWidth(a2dDistance(object->GetContourWidth() * scale, habitat->GetContourWidth().GetUnit()));
        tool->SetContourWidth(object->GetContourWidth());
    }
    if (a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(object))
        if (polyline->GetPathType() != habitat->GetPathType())
            habitat->SetPathType(polyline->GetPathType());
}

// Clears the selection among the children of the pushed tool's parent object.
void DeselectForPush(a2dBaseTool* pushed)
{
    a2dCanvasObject* parent = pushed ? pushed->GetParentObject() : nullptr;
    a2dCanvasObjectList* children = parent ? parent->GetChildObjectList() : nullptr;
    if (!children || children == wxNullCanvasObjectList)
        return;
    children->SetSpecificFlags(true, a2dCanvasObjectFlags::PENDING, wxEmptyString, a2dCanvasObjectFlags::SELECTED);
    children->SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED);
    if (a2dDrawing* drawing = parent->GetRoot())
        drawing->SetUpdatesPending(true);
}

// The styles have no equality of their own: the same data, or the same visible fields.
bool SameStroke(const a2dStroke& a, const a2dStroke& b)
{
    if (a.GetRefData() == b.GetRefData())
        return true;
    return a.GetType() == b.GetType() && a.GetStyle() == b.GetStyle() && a.GetColour() == b.GetColour() &&
           a.GetAlpha() == b.GetAlpha() && a.GetWidth() == b.GetWidth() &&
           a.GetPixelStroke() == b.GetPixelStroke() && a.GetJoin() == b.GetJoin() && a.GetCap() == b.GetCap();
}

bool SameFill(const a2dFill& a, const a2dFill& b)
{
    if (a.GetRefData() == b.GetRefData())
        return true;
    return a.GetType() == b.GetType() && a.GetStyle() == b.GetStyle() && a.GetColour() == b.GetColour() &&
           a.GetColour2() == b.GetColour2() && a.GetAlpha() == b.GetAlpha();
}

bool SameFont(const a2dFont& a, const a2dFont& b)
{
    return a.GetRefData() == b.GetRefData() || (a.GetDescription() == b.GetDescription() && a.GetSize() == b.GetSize());
}

// A differing fill (stroke) becomes the tool's; while busy one undoable style command
// gives it to the object being drawn.
void TakeFill(a2dStTool* tool, const a2dFill& fill)
{
    if (SameFill(tool->GetFill(), fill))
        return;
    tool->SetFill(fill);
    if (tool->GetBusy() && tool->GetOriginal())
        if (a2dCanvasCommandProcessor* processor = tool->GetCanvasCommandProcessor())
            processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(tool->GetOriginal(), fill));
}

void TakeStroke(a2dStTool* tool, const a2dStroke& stroke)
{
    if (SameStroke(tool->GetStroke(), stroke))
        return;
    tool->SetStroke(stroke);
    if (tool->GetBusy() && tool->GetOriginal())
        if (a2dCanvasCommandProcessor* processor = tool->GetCanvasCommandProcessor())
            processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(tool->GetOriginal(), stroke));
}
} // namespace

bool a2dStToolEvtHandler::IsStyleChangeId(int id)
{
    return id == a2dHabitat::FillChangedId || id == a2dHabitat::StrokeChangedId || id == a2dHabitat::LayerChangedId ||
           id == a2dHabitat::FontChangedId || id == a2dHabitat::TextFillChangedId ||
           id == a2dHabitat::TextStrokeChangedId || id == a2dHabitat::TextFontChangedId;
}

double a2dStToolEvtHandler::UnitsScaleOf(a2dBaseTool* tool)
{
    a2dDrawing* drawing = tool ? tool->GetDrawing() : nullptr;
    return drawing && drawing->GetUnitsScale() != 0.0 ? drawing->GetUnitsScale() : 1.0;
}

a2dStToolEvtHandler::a2dStToolEvtHandler(a2dStToolContr* controller)
    : m_controller(controller)
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->ConnectEvent(wxEVT_COM_EVENT, this);
}

a2dStToolEvtHandler::~a2dStToolEvtHandler()
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->DisconnectEvent(wxEVT_COM_EVENT, this);
}

void a2dStToolEvtHandler::OnKeyDown(wxKeyEvent& event)
{
    if (!UndoRedoKey(m_controller, event))
        event.Skip();
}

void a2dStToolEvtHandler::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void a2dStToolEvtHandler::OnComEvent(a2dComEvent& event)
{
    const int id = event.GetId();
    wxObject* sender = event.GetEventObject();
    if (id == a2dToolContr::ToolBeforePushId)
    {
        a2dBaseTool* pushed = PushedTool(event);
        if (pushed && pushed->GetDeselectAtStart() && !KindOf<a2dObjectEditTool>(pushed))
            DeselectForPush(pushed);
        // Passed on: the tool below halts on it (edit and placement tools).
        event.Skip();
        return;
    }
    event.Skip();
    a2dSmrtPtr<a2dStToolEvtHandler> hold;
    if (GetRefCount() > 0)
        hold = this;

    // 1. An edit tool started: the edited object's style becomes the current one.
    a2dObjectEditTool* edit = KindOf<a2dObjectEditTool>(sender);
    if (id == a2dObjectEditTool::EditStartedId && (m_options & editedObjectToToolStyle) && edit &&
        edit->GetActive() && edit->GetEvtHandlerEnabled() && edit->GetDrawingPart())
    {
        edit->SetEvtHandlerEnabled(false);
        TakeStyleOfEditedObject(edit, CarriedObject(event), HabitatOf(edit));
        if (a2dDrawing* drawing = edit->GetDrawing())
        {
            a2dComEvent again(event);
            drawing->ProcessEvent(again);
        }
        edit->SetEvtHandlerEnabled(true);
    }

    // 2. What the sender's kind adds; 3. the drawing tool's style.
    a2dBaseTool* tool = dynamic_cast<a2dBaseTool*>(sender);
    a2dHabitat* habitat = HabitatOf(tool);
    bool drawingToolStep = tool != nullptr && habitat != nullptr;
    if (!tool || !habitat || KindOf<a2dDrawWirePolylineLTool>(sender) || KindOf<a2dObjectEditTool>(sender) ||
        KindOf<a2dDragNewTool>(sender))
        drawingToolStep = false;
    else if (a2dDrawPolygonLTool* polygon = KindOf<a2dDrawPolygonLTool>(sender) ? KindOf<a2dDrawPolygonLTool>(sender)
                                                                                : KindOf<a2dDrawPolylineLTool>(sender))
    {
        if (id == a2dToolContr::ToolPushedId &&
            (m_options & (toolStyleToHabitatOnPush | habitatToToolStyleOnPush)) && polygon->GetTemplateObject())
            habitat->SetSpline(polygon->GetTemplateObject()->GetSpline());
    }
    else if (a2dDrawLineTool* line = KindOf<a2dDrawLineTool>(sender))
    {
        if (id == a2dToolContr::ToolPushedId && (m_options & habitatToToolStyleOnPush))
        {
            line->SetLineBegin(habitat->GetLineBegin());
            line->SetLineEnd(habitat->GetLineEnd());
            line->SetEndScaleX(habitat->GetEndScaleX());
            line->SetEndScaleY(habitat->GetEndScaleY());
        }
        if (id == a2dToolContr::ToolPushedId && (m_options & toolStyleToHabitatOnPush) && line->GetTemplateObject())
        {
            a2dEndsLine* shape = line->GetTemplateObject();
            habitat->SetLineBegin(shape->GetBeginObject());
            habitat->SetLineEnd(shape->GetEndObject());
            habitat->SetEndScaleX(shape->GetEndScaleX());
            habitat->SetEndScaleY(shape->GetEndScaleY());
        }
    }
    else if (a2dDrawTextTool* text = KindOf<a2dDrawTextTool>(sender))
    {
        a2dText* shape = text->GetTemplateObject();
        a2dText* habitatText = habitat->GetTextTemplateObject();
        if (shape && habitatText && id == a2dToolContr::ToolPushedId && (m_options & habitatToToolStyleOnPush))
            shape->SetFont(habitatText->GetFont(), 0.1);
        if (shape && id == a2dToolContr::ToolPushedId && (m_options & toolStyleToHabitatOnPush))
            habitat->SetTextFont(shape->GetFont());
        if (shape && habitatText && id == a2dToolContr::ToolPoppedId && (m_options & habitatToToolStyleOnPop))
            shape->SetFont(habitatText->GetFont(), 0.1);
    }

    if (drawingToolStep && KindOf<a2dStDrawTool>(sender))
    {
        a2dStDrawTool* draw = KindOf<a2dStDrawTool>(sender);
        if (KindOf<a2dDrawTextTool>(sender))
        {
            a2dText* habitatText = habitat->GetTextTemplateObject();
            if (habitatText && id == a2dToolContr::ToolPushedId && (m_options & toolStyleToHabitatOnPush))
            {
                habitatText->SetFill(draw->GetFill());
                habitatText->SetStroke(draw->GetStroke());
                habitatText->SetLayer(draw->GetLayer());
            }
            if (habitatText && ((id == a2dToolContr::ToolPushedId && (m_options & habitatToToolStyleOnPush)) ||
                                (id == a2dToolContr::ToolPoppedId && (m_options & habitatToToolStyleOnPop))))
            {
                draw->SetFill(habitatText->GetFill());
                draw->SetStroke(habitatText->GetStroke());
                draw->SetLayer(habitatText->GetLayer());
            }
        }
        else
        {
            if (id == a2dToolContr::ToolPushedId && (m_options & toolStyleToHabitatOnPush))
                HabitatFromTool(habitat, draw);
            if (id == a2dToolContr::ToolPushedId && (m_options & habitatToToolStyleOnPush))
            {
                ToolFromHabitat(draw, habitat);
                draw->SetContourWidth(habitat->GetContourWidth().GetValue() / UnitsScaleOf(draw));
            }
            if (id == a2dToolContr::ToolPoppedId && (m_options & habitatToToolStyleOnPop))
                ToolFromHabitat(draw, habitat);
        }
        if (id == a2dToolContr::ToolPoppedId)
            draw->CloseCommandGroup();
        if (id == a2dStTool::ObjectAddedId && (m_options & toolStyleToNewObject))
            if (a2dCanvasObject* added = CarriedObject(event))
            {
                if (added->GetFilled())
                    added->SetFill(draw->GetFill());
                added->SetStroke(draw->GetStroke());
                added->SetLayer(draw->GetLayer());
            }
    }

    // 4. The top tool follows the current style.
    a2dStTool* top = m_controller ? dynamic_cast<a2dStTool*>(m_controller->GetFirstTool()) : nullptr;
    if (!top || !top->GetActive() || !top->GetEvtHandlerEnabled() || !top->GetDrawingPart())
        return;
    a2dHabitat* current = HabitatOf(top);
    if (!current)
        return;
    a2dSmrtPtr<a2dStTool> holdTop = top;
    a2dObjectEditTool* topEdit = KindOf<a2dObjectEditTool>(top);
    if ((KindOf<a2dStDrawTool>(top) || topEdit) && IsStyleChangeId(id))
    {
        // 5. A current style changed.
        a2dDrawTextTool* textTool = KindOf<a2dDrawTextTool>(top);
        if (textTool)
        {
            a2dText* shape = textTool->GetTemplateObject();
            if (shape && !SameFont(shape->GetFont(), current->GetTextFont()))
                shape->SetFont(current->GetTextFont(), 0.1);
            if (id == a2dHabitat::TextFillChangedId)
                TakeFill(top, current->GetTextFill());
            else if (id == a2dHabitat::FillChangedId)
                TakeFill(top, current->GetFill());
            else if (id == a2dHabitat::TextStrokeChangedId)
                TakeStroke(top, current->GetTextStroke());
            else if (id == a2dHabitat::StrokeChangedId)
                TakeStroke(top, current->GetStroke());
        }
        else if (topEdit && topEdit->GetBusy())
        {
            a2dText* editedText = dynamic_cast<a2dText*>(topEdit->GetOriginal());
            a2dText* copyText = dynamic_cast<a2dText*>(topEdit->GetEditCopy());
            for (a2dCanvasObject* object : { topEdit->GetOriginal(), topEdit->GetEditCopy() })
            {
                if (!object)
                    continue;
                if (editedText && copyText)
                {
                    static_cast<a2dText*>(object)->SetFont(current->GetTextFont(), 0.1);
                    object->SetStroke(current->GetTextStroke());
                    object->SetFill(current->GetTextFill());
                }
                else
                {
                    object->SetStroke(current->GetStroke());
                    object->SetFill(current->GetFill());
                }
            }
        }
        else if (id == a2dHabitat::FillChangedId)
            TakeFill(top, current->GetFill());
        else if (id == a2dHabitat::StrokeChangedId)
            TakeStroke(top, current->GetStroke());

        if (id == a2dHabitat::LayerChangedId && current->GetLayer() != top->GetLayer())
        {
            top->SetLayer(current->GetLayer());
            if (a2dCanvasObject* object = top->GetOriginal())
                object->SetLayer(current->GetLayer());
        }
        if (id == a2dHabitat::FontChangedId && topEdit && topEdit->GetBusy())
        {
            a2dText* editedText = dynamic_cast<a2dText*>(topEdit->GetOriginal());
            a2dText* copyText = dynamic_cast<a2dText*>(topEdit->GetEditCopy());
            if (editedText && copyText)
            {
                editedText->SetFont(current->GetFont(), 0.1);
                copyText->SetFont(current->GetFont(), 0.1);
            }
        }
        return;
    }

    // 6. Other changes: the polyline and line templates follow the habitat.
    const double scale = UnitsScaleOf(top);
    a2dDrawPolylineLTool* polylineTool = KindOf<a2dDrawPolylineLTool>(top);
    if (polylineTool && polylineTool->GetFollowHabitat())
    {
        if (a2dPolylineL* shape = polylineTool->GetTemplatePolyline())
        {
            if (shape->GetSpline() != current->GetSpline())
            {
                shape->SetSpline(current->GetSpline());
                shape->SetPending(true);
            }
            polylineTool->SetLineBegin(current->GetLineBegin());
            polylineTool->SetLineEnd(current->GetLineEnd());
            if (shape->GetEndScaleX() != current->GetEndScaleX() || shape->GetEndScaleY() != current->GetEndScaleY())
            {
                polylineTool->SetEndScaleX(current->GetEndScaleX());
                polylineTool->SetEndScaleY(current->GetEndScaleY());
                shape->SetPending(true);
            }
        }
        polylineTool->SetContourWidth(current->GetContourWidth().GetValue() / scale);
    }
    a2dDrawLineTool* lineTool = KindOf<a2dDrawLineTool>(top);
    if (lineTool && lineTool->GetFollowHabitat())
    {
        lineTool->SetLineBegin(current->GetLineBegin());
        lineTool->SetLineEnd(current->GetLineEnd());
        lineTool->SetEndScaleX(current->GetEndScaleX());
        lineTool->SetEndScaleY(current->GetEndScaleY());
        lineTool->SetContourWidth(current->GetContourWidth().GetValue() / scale);
    }
}

void a2dStToolEvtHandler::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStToolEvtHandler::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStToolEvtHandler::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStToolEvtHandler::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

a2dStToolFixedToolStyleEvtHandler::a2dStToolFixedToolStyleEvtHandler(a2dStToolContr* controller)
    : m_controller(controller)
{
}

void a2dStToolFixedToolStyleEvtHandler::OnKeyDown(wxKeyEvent& event)
{
    if (!UndoRedoKey(m_controller, event))
        event.Skip();
}

void a2dStToolFixedToolStyleEvtHandler::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void a2dStToolFixedToolStyleEvtHandler::OnComEvent(a2dComEvent& event)
{
    const int id = event.GetId();
    if (id == a2dToolContr::ToolBeforePushId)
    {
        a2dBaseTool* pushed = PushedTool(event);
        a2dCanvasObject* parent = pushed ? pushed->GetParentObject() : nullptr;
        a2dCanvasObjectList* children = parent ? parent->GetChildObjectList() : nullptr;
        if (pushed && pushed->GetDeselectAtStart() && children && children != wxNullCanvasObjectList &&
            children->Find(wxEmptyString, wxEmptyString, a2dCanvasObjectFlags::SELECTED))
        {
            children->SetSpecificFlags(true, a2dCanvasObjectFlags::PENDING, wxEmptyString,
                                       a2dCanvasObjectFlags::SELECTED);
            children->SetSpecificFlags(true, a2dCanvasObjectFlags::PENDING, wxEmptyString,
                                       a2dCanvasObjectFlags::SELECTED2);
            children->SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED | a2dCanvasObjectFlags::SELECTED2);
            if (a2dDrawing* drawing = parent->GetRoot())
                drawing->SetUpdatesPending(true);
        }
        event.Skip();
        return;
    }
    event.Skip();
    a2dStDrawTool* draw = KindOf<a2dStDrawTool>(event.GetEventObject());
    if (!draw)
        return;
    if (id == a2dToolContr::ToolPushedId && m_options != 0)
        if (a2dHabitat* habitat = HabitatOf(draw))
        {
            habitat->SetFill(draw->GetFill());
            habitat->SetStroke(draw->GetStroke());
        }
    if (id == a2dToolContr::ToolPoppedId)
        draw->CloseCommandGroup();
    if (id == a2dStTool::ObjectAddedId)
        if (a2dCanvasObject* added = CarriedObject(event))
        {
            added->SetFill(draw->GetFill());
            added->SetStroke(draw->GetStroke());
        }
}

void a2dStToolFixedToolStyleEvtHandler::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStToolFixedToolStyleEvtHandler::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStToolFixedToolStyleEvtHandler::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}
