#include "QzToolEvtHandler.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDrawLineTool.h"
#include "canvas/a2dDrawPolygonLTool.h"
#include "canvas/a2dDrawPolylineLTool.h"
#include "canvas/a2dDrawTextTool.h"
#include "canvas/a2dDrawWirePolylineLTool.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dEndsLine.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dStDrawTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dStToolEvtHandler.h"
#include "canvas/a2dStyleCommands.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dText.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

typedef void (wxEvtHandler::*QzToolComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*QzToolCommandEventFunction)(a2dCommandProcessorEvent&);
#define QzToolComEventHandler(func) wxEVENT_HANDLER_CAST(QzToolComEventFunction, func)
#define QzToolCommandEventHandler(func) wxEVENT_HANDLER_CAST(QzToolCommandEventFunction, func)

wxBEGIN_EVENT_TABLE(QzToolEvtHandler, a2dToolEvtHandler)
    EVT_KEY_DOWN(QzToolEvtHandler::OnKeyDown)
    EVT_KEY_UP(QzToolEvtHandler::OnKeyUp)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, QzToolComEventHandler(QzToolEvtHandler::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, QzToolCommandEventHandler(QzToolEvtHandler::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, QzToolCommandEventHandler(QzToolEvtHandler::OnUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_REDO, QzToolCommandEventHandler(QzToolEvtHandler::OnRedoEvent))
    EVT_IDLE(QzToolEvtHandler::OnIdle)
wxEND_EVENT_TABLE()

namespace
{
// The language's kinds: a polyline tool is a polygon tool here, as a wire tool is a
// polyline tool.
template <class T>
T* KindOf(wxObject* object)
{
    return dynamic_cast<T*>(object);
}

a2dHabitat* DrawingHabitat(a2dBaseTool* tool)
{
    a2dDrawing* drawing = tool ? tool->GetDrawing() : nullptr;
    return drawing ? drawing->GetHabitat() : nullptr;
}

a2dObject* CarriedObject(a2dComEvent& event)
{
    a2dNamedProperty* value = event.GetProperty();
    return value ? value->GetRefObjectOrNull() : nullptr;
}

// Active, handling events, and its controller serves a drawing part.
bool Ready(a2dBaseTool* tool)
{
    return tool && tool->GetActive() && tool->GetEvtHandlerEnabled() && tool->GetDrawingPart();
}

// Styles are the same when they share their data.
template <class Style>
bool Same(const Style& a, const Style& b)
{
    return a.GetRefData() == b.GetRefData();
}

// The object being drawn or edited.
a2dCanvasObject* CurrentObject(a2dStTool* tool)
{
    return tool->GetBusy() ? tool->GetOriginal() : nullptr;
}

// A differing fill becomes the tool's; while busy the object being drawn gets it by
// one command, so that the change is undone with the drawing.
void TakeFill(a2dStTool* tool, const a2dFill& fill)
{
    if (Same(tool->GetFill(), fill))
        return;
    tool->SetFill(fill);
    if (a2dCanvasObject* object = CurrentObject(tool))
        if (a2dCanvasCommandProcessor* processor = tool->GetCanvasCommandProcessor())
            processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, fill));
}

void TakeStroke(a2dStTool* tool, const a2dStroke& stroke)
{
    if (Same(tool->GetStroke(), stroke))
        return;
    tool->SetStroke(stroke);
    if (a2dCanvasObject* object = CurrentObject(tool))
        if (a2dCanvasCommandProcessor* processor = tool->GetCanvasCommandProcessor())
            processor->Submit(new a2dCommand_ChangeCanvasObjectStyle(object, stroke));
}

// Through the tools' properties, which end in the same settings.
void SetToolStyle(a2dBaseTool* tool, const a2dFill& fill, const a2dStroke& stroke, wxUint16 layer)
{
    a2dBaseTool::PROPID_Fill->SetPropertyToObject(tool, fill);
    a2dBaseTool::PROPID_Stroke->SetPropertyToObject(tool, stroke);
    a2dBaseTool::PROPID_Layer->SetPropertyToObject(tool, layer);
}

// A tool about to be pushed: the selected objects where it works are marked and
// deselected, unless it works on the selection.
void DeselectForPush(a2dObject* pushed)
{
    a2dStTool* tool = KindOf<a2dStTool>(pushed);
    a2dCanvasObject* parent = tool ? tool->GetParentObject() : nullptr;
    if (!parent || KindOf<a2dCopyMultiTool>(tool) || KindOf<a2dDragMultiTool>(tool) ||
        KindOf<a2dObjectEditTool>(tool))
        return;
    a2dCanvasObjectList* children = parent->GetChildObjectList();
    if (children && children != wxNullCanvasObjectList)
    {
        children->SetSpecificFlags(true, a2dCanvasObjectFlags::PENDING, wxEmptyString,
                                   a2dCanvasObjectFlags::SELECTED);
        children->SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED);
    }
    if (a2dDrawing* drawing = parent->GetRoot())
        drawing->SetUpdatesPending(true);
}
} // namespace

QzToolEvtHandler::QzToolEvtHandler(a2dStToolContr* controller)
    : m_toolController(controller)
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->ConnectEvent(wxEVT_COM_EVENT, this);
}

QzToolEvtHandler::~QzToolEvtHandler()
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->DisconnectEvent(wxEVT_COM_EVENT, this);
}

void QzToolEvtHandler::OnKeyDown(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    const bool z = code == 'Z' || code == 'z';
    const bool y = code == 'Y' || code == 'y';
    a2dBaseTool* top = m_toolController ? m_toolController->GetFirstTool() : nullptr;
    if (!event.ControlDown() || !(z || y) || (top && top->GetBusy()))
    {
        event.Skip();
        return;
    }
    a2dCanvasCommandProcessor* processor = top ? top->GetCanvasCommandProcessor() : nullptr;
    if (!processor)
        return;
    a2dSmrtPtr<a2dCanvasCommandProcessor> hold = processor;
    if (y || event.ShiftDown())
        processor->Redo();
    else
        processor->Undo();
}

void QzToolEvtHandler::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void QzToolEvtHandler::OnComEvent(a2dComEvent& event)
{
    const int id = event.GetId();
    if (id == a2dToolContr::ToolBeforePushId)
    {
        // Consumed whatever the tool.
        DeselectForPush(CarriedObject(event));
        return;
    }
    event.Skip();
    a2dSmrtPtr<QzToolEvtHandler> holdThis;
    if (GetRefCount() > 0)
        holdThis = this;
    wxObject* sender = event.GetEventObject();
    const bool pushed = id == a2dToolContr::ToolPushedId;
    const bool popped = id == a2dToolContr::ToolPoppedId;

    // 1. An edit tool starts: its object's style becomes the current one. The tool is
    // switched off so that the signal, passed on to its drawing, does not come back.
    a2dObjectEditTool* edit = KindOf<a2dObjectEditTool>(sender);
    if ((m_options & editedObjectToStyle) && id == a2dObjectEditTool::EditStartedId && Ready(edit))
    {
        a2dSmrtPtr<a2dObjectEditTool> holdEdit = edit;
        edit->SetEvtHandlerEnabled(false);
        TakeStyleFromObject(edit);
        if (a2dDrawing* drawing = edit->GetDrawing())
        {
            a2dComEvent again(event);
            drawing->ProcessEvent(again);
        }
        edit->SetEvtHandlerEnabled(true);
    }

    // 2. What the sender's kind adds, with the habitat of its drawing.
    a2dHabitat* habitat = DrawingHabitat(KindOf<a2dBaseTool>(sender));
    bool drawingToolRules = true;
    if (KindOf<a2dDrawWirePolylineLTool>(sender))
    {
    }
    else if (a2dDrawPolygonLTool* polygon = KindOf<a2dDrawPolygonLTool>(sender))
    {
        // The other way round: the habitat takes the template's spline flag.
        if (pushed && (m_options & (habitatToToolStyleOnPush | toolStyleToHabitatOnPush)) && habitat &&
            polygon->GetTemplateObject())
            habitat->SetSpline(polygon->GetTemplateObject()->GetSpline());
    }
    else if (a2dDrawLineTool* line = KindOf<a2dDrawLineTool>(sender))
    {
        if (pushed && (m_options & habitatToToolStyleOnPush) && habitat)
        {
            line->SetLineBegin(habitat->GetLineBegin());
            line->SetLineEnd(habitat->GetLineEnd());
            line->SetEndScaleX(habitat->GetEndScaleX());
            line->SetEndScaleY(habitat->GetEndScaleY());
        }
        a2dEndsLine* shape = line->GetTemplateObject();
        if (pushed && (m_options & toolStyleToHabitatOnPush) && habitat && shape)
        {
            habitat->SetLineBegin(shape->GetBeginObject());
            habitat->SetLineEnd(shape->GetEndObject());
            habitat->SetEndScaleX(shape->GetEndScaleX());
            habitat->SetEndScaleY(shape->GetEndScaleY());
        }
    }
    else if (a2dDrawTextTool* text = KindOf<a2dDrawTextTool>(sender))
    {
        a2dText* shape = text->GetTemplateObject();
        a2dText* habitatText = habitat ? habitat->GetTextTemplateObject() : nullptr;
        if (shape && habitatText && ((pushed && (m_options & habitatToToolStyleOnPush)) ||
                                     (popped && (m_options & habitatToToolStyleOnPop))))
            shape->SetFont(habitatText->GetFont(), 0.1);
        if (shape && habitat && pushed && (m_options & toolStyleToHabitatOnPush))
            habitat->SetFont(shape->GetFont());
    }
    else if (KindOf<a2dRecursiveEditTool>(sender) || KindOf<a2dObjectEditTool>(sender) ||
             KindOf<a2dDragNewTool>(sender))
        drawingToolRules = false;

    // 3. A drawing tool and the canvas globals' own habitat.
    a2dStDrawTool* draw = drawingToolRules ? KindOf<a2dStDrawTool>(sender) : nullptr;
    a2dHabitat* own = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
    if (draw)
    {
        a2dSmrtPtr<a2dStDrawTool> holdDraw = draw;
        const bool toHabitat = pushed && (m_options & toolStyleToHabitatOnPush);
        const bool toTool = (pushed && (m_options & habitatToToolStyleOnPush)) ||
                            (popped && (m_options & habitatToToolStyleOnPop));
        if (KindOf<a2dDrawTextTool>(draw))
        {
            a2dText* habitatText = own ? own->GetTextTemplateObject() : nullptr;
            if (habitatText && toHabitat)
            {
                habitatText->SetFill(draw->GetFill());
                habitatText->SetStroke(draw->GetStroke());
                habitatText->SetLayer(draw->GetLayer());
            }
            if (habitatText && toTool)
                SetToolStyle(draw, habitatText->GetFill(), habitatText->GetStroke(), habitatText->GetLayer());
        }
        else if (own)
        {
            if (toHabitat)
            {
                own->SetFill(draw->GetFill());
                own->SetStroke(draw->GetStroke());
                own->SetLayer(draw->GetLayer(), false);
            }
            if (toTool)
                SetToolStyle(draw, own->GetFill(), own->GetStroke(), own->GetLayer());
        }
        if (popped)
            draw->CloseCommandGroup();
        if (id == a2dStTool::ObjectAddedId && (m_options & toolStyleToNewObject))
            if (a2dCanvasObject* added = KindOf<a2dCanvasObject>(CarriedObject(event)))
            {
                if (added->GetFilled())
                    added->SetFill(draw->GetFill());
                added->SetStroke(draw->GetStroke());
                added->SetLayer(draw->GetLayer());
            }
    }

    // 4. The top tool follows the habitat of its own drawing, whichever sent.
    a2dStTool* top = KindOf<a2dStTool>(m_toolController ? m_toolController->GetFirstTool() : nullptr);
    a2dHabitat* current = Ready(top) ? DrawingHabitat(top) : nullptr;
    if (!current)
        return;
    a2dSmrtPtr<a2dStTool> holdTop = top;
    a2dStDrawTool* topDraw = KindOf<a2dStDrawTool>(top);
    a2dObjectEditTool* topEdit = KindOf<a2dObjectEditTool>(top);
    if ((topDraw || topEdit) && a2dStToolEvtHandler::IsStyleChangeId(id))
    {
        if (a2dDrawTextTool* textTool = KindOf<a2dDrawTextTool>(top))
        {
            a2dText* shape = textTool->GetTemplateObject();
            if (shape && !Same(shape->GetFont(), current->GetTextFont()))
                shape->SetFont(current->GetTextFont(), 0.1);
            if (id == a2dHabitat::TextFillChangedId)
                TakeFill(top, current->GetTextFill());
            else if (id == a2dHabitat::TextStrokeChangedId)
                TakeStroke(top, current->GetTextStroke());
        }
        // A busy edit tool keeps the style of the object it edits.
        else if (!(topEdit && topEdit->GetBusy()))
        {
            if (id == a2dHabitat::FillChangedId)
                TakeFill(top, current->GetFill());
            else if (id == a2dHabitat::StrokeChangedId)
                TakeStroke(top, current->GetStroke());
        }
        if (id == a2dHabitat::LayerChangedId && current->GetLayer() != top->GetLayer())
        {
            top->SetLayer(current->GetLayer());
            if (a2dCanvasObject* object = CurrentObject(top))
                object->SetLayer(current->GetLayer());
        }
        return;
    }

    const double scale = a2dStToolEvtHandler::UnitsScaleOf(top);
    if (a2dDrawPolylineLTool* polylineTool = KindOf<a2dDrawPolylineLTool>(top))
    {
        a2dPolylineL* shape = polylineTool->GetTemplatePolyline();
        if (!shape)
            return;
        if (shape->GetSpline() != current->GetSpline())
            polylineTool->SetSpline(current->GetSpline());
        if (shape->GetBeginObject() != current->GetLineBegin())
            polylineTool->SetLineBegin(current->GetLineBegin());
        if (shape->GetEndObject() != current->GetLineEnd())
            polylineTool->SetLineEnd(current->GetLineEnd());
        if (shape->GetEndScaleX() != current->GetEndScaleX())
            polylineTool->SetEndScaleX(current->GetEndScaleX());
        if (shape->GetEndScaleY() != current->GetEndScaleY())
            polylineTool->SetEndScaleY(current->GetEndScaleY());
        polylineTool->SetContourWidth(current->GetContourWidth().GetValue() / scale);
    }
    else if (a2dDrawLineTool* lineTool = KindOf<a2dDrawLineTool>(top))
    {
        a2dEndsLine* shape = lineTool->GetTemplateObject();
        if (!shape)
            return;
        if (shape->GetBeginObject() != current->GetLineBegin())
            lineTool->SetLineBegin(current->GetLineBegin());
        if (shape->GetEndObject() != current->GetLineEnd())
            lineTool->SetLineEnd(current->GetLineEnd());
        lineTool->SetEndScaleX(current->GetEndScaleX());
        lineTool->SetEndScaleY(current->GetEndScaleY());
        lineTool->SetContourWidth(current->GetContourWidth().GetValue() / scale);
    }
}

void QzToolEvtHandler::TakeStyleFromObject(a2dStTool* tool)
{
    a2dCanvasObject* object = tool ? tool->GetOriginal() : nullptr;
    a2dHabitat* habitat = DrawingHabitat(tool);
    if (!object || !habitat)
        return;
    a2dCanvasObjectPtr holdObject = object;
    tool->SetLayer(object->GetLayer());
    tool->SetFill(object->GetFill());
    tool->SetStroke(object->GetStroke());
    habitat->SetFill(object->GetFill());
    habitat->SetStroke(object->GetStroke());
    habitat->SetLayer(object->GetLayer(), false);
    if (a2dText* text = KindOf<a2dText>(object))
        habitat->SetFont(text->GetFont());
    a2dPolylineL* polyline = KindOf<a2dPolylineL>(object);
    if (polyline)
    {
        habitat->SetLineBegin(polyline->GetBeginObject());
        habitat->SetLineEnd(polyline->GetEndObject());
        habitat->SetEndScaleX(polyline->GetEndScaleX());
        habitat->SetEndScaleY(polyline->GetEndScaleY());
    }
    if (a2dEndsLine* line = KindOf<a2dEndsLine>(object))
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
    // The kit's straight lines have no path type: only polylines carry one.
    if (polyline && polyline->GetPathType() != habitat->GetPathType())
        habitat->SetPathType(polyline->GetPathType());
}

void QzToolEvtHandler::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void QzToolEvtHandler::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void QzToolEvtHandler::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void QzToolEvtHandler::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}
