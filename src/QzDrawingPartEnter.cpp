// Taking a library element that waits in the main frame when the mouse enters a
// drawing window of its kind: a plain element is dragged in, a carrier of several
// objects is dragged in on the hydraulic scheme, and a carrier of one controller
// taken onto the program page of a controller of its family is merged into it.
#include "QzDrawingPart.h"

#include <wx/window.h>

#include "FrameApp.h"
#include "Kvx300/KVX300.h"
#include "Kvx300/a2dCommand_k300CopyPasteIOs.h"
#include "Kvx300/k300CopyPaste.h"
#include "Kvx300/k300CopyPasteWiz.h"
#include "Kvx500/KVXReglerZ7.h"
#include "Kvx500/a2dCommand_k500CopyPasteIOs.h"
#include "Kvx500/k500CopyPaste.h"
#include "Kvx500/k500CopyPasteWiz.h"
#include "Mavo.h"
#include "PelvoFixedTools.h"
#include "QzDragMultiNewTool.h"
#include "QzModule.h"
#include "Regler.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dStToolContr.h"
#include "docview/a2dView.h"
#include "editor/a2dDocviewCanvas.h"

namespace
{
const wxString pasteGroupName = wxS("paste objects and merge IOs");

// The settings of every tool that carries a taken element; carried decides the pin
// snapping.
template <class Tool>
void ApplyToolSettings(Tool* tool, a2dStToolContr* controller, a2dCanvasObject* carried)
{
    tool->SetOneShot(true);
    if (carried->HasPins(false))
        tool->SetSnapSourceFeatures(0x400);
    tool->SetEventHandler(new PelvoFixedTools(controller));
    tool->SetCentreOnPointer(true);
    tool->SetStroke(a2dStroke(wxColour(255, 0, 0), 1, a2dSTROKE_SOLID));
    tool->SetFill(a2dFill(wxColour(192, 255, 255), a2dFILL_SOLID));
}

// The library carrier's top-level objects: the element is a template cameleon's
// instance whose diagram holds them. False for any other element.
bool GetCarrierObjects(a2dCanvasObject* element, a2dCanvasObjectList& objects)
{
    a2dCameleonInst* carrier = dynamic_cast<a2dCameleonInst*>(element);
    a2dCameleon* cameleon = carrier ? carrier->GetCameleon() : nullptr;
    if (!cameleon || !cameleon->GetTemplate())
        return false;
    a2dDiagram* diagram = dynamic_cast<a2dDiagram*>(carrier->GetAppearance());
    a2dDrawing* drawing = diagram ? diagram->GetDrawing() : nullptr;
    a2dCanvasObjectList* children = drawing ? drawing->GetRootObject()->GetChildObjectList() : nullptr;
    if (children && children != wxNullCanvasObjectList)
        for (const a2dCanvasObjectPtr& child : *children)
            if (child && !child->GetRelease())
                objects.push_back(child);
    return true;
}

template <class Controller>
Controller* FirstOf(const a2dCanvasObjectList& objects)
{
    for (const a2dCanvasObjectPtr& object : objects)
        if (Controller* controller = dynamic_cast<Controller*>(object.Get()))
            return controller;
    return nullptr;
}

// The top-level objects of a controller's own program drawing.
a2dCanvasObjectList ProgramObjects(Regler* controller)
{
    a2dCanvasObjectList objects;
    a2dDrawing* drawing = controller->GetDrawing();
    a2dCanvasObjectList* children = drawing ? drawing->GetRootObject()->GetChildObjectList() : nullptr;
    if (children && children != wxNullCanvasObjectList)
        for (const a2dCanvasObjectPtr& child : *children)
            if (child && !child->GetRelease())
                objects.push_back(child);
    return objects;
}

// Pushes the tool that carries the source's diagram, with the merge command submitted
// inside the tool's group so that one undo takes back the placing and the merge.
void PushMergeTool(a2dStToolContr* controller, Regler* target, Regler* source, a2dCommand* command,
                   a2dCanvasObject* carrier)
{
    a2dSmrtPtr<a2dCommand> merge = command;
    a2dSmrtPtr<QzDragMultiNewTool> tool = new QzDragMultiNewTool(controller, ProgramObjects(source), source, target);
    tool->OpenCommandGroupNamed(pasteGroupName);
    a2dDrawing* drawing = target->GetDrawing();
    if (a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr)
        processor->Submit(merge.Get(), true);
    ApplyToolSettings(tool.Get(), controller, carrier);
    controller->PushTool(tool.Get());
}

void MergeKvx300(a2dStToolContr* controller, KVX300* target, KVX300* source, a2dCanvasObject* carrier)
{
    source->GetFunktionen().MapPasteFunks(target, false);
    target->ConnUpdateStill(false);
    source->ConnUpdateStill(false);
    k300CopyPaste copyPaste;
    copyPaste.Init(target, source);
    if (copyPaste.IsWizardNoetig())
    {
        k300CopyPasteWiz* wizard = new k300CopyPasteWiz(nullptr, 10050, wxNullBitmap);
        wizard->SetCopyPaste(&copyPaste);
        const bool finished = wizard->Run();
        wizard->Destroy();
        if (!finished)
            return;
    }
    k300IOs merged = target->GetIOs();
    copyPaste.Anwenden(merged);
    PushMergeTool(controller, target, source, new a2dCommand_k300CopyPasteIOs(target, merged), carrier);
}

void MergeReglerZ7(a2dStToolContr* controller, ReglerZ7* target, ReglerZ7* source, a2dCanvasObject* carrier)
{
    source->MapPasteModule(target, false);
    target->ConnUpdateStill(false);
    source->ConnUpdateStill(false);
    k500CopyPaste copyPaste;
    copyPaste.Init(target, source);
    if (copyPaste.IsZuordnungOffen())
    {
        k500CopyPasteWiz* wizard = new k500CopyPasteWiz(nullptr, 10050, wxNullBitmap);
        wizard->SetCopyPaste(&copyPaste);
        const bool finished = wizard->Run();
        wizard->Destroy();
        if (!finished)
            return;
    }
    k500IOs merged = target->GetIOs();
    copyPaste.Uebernehmen(merged);
    PushMergeTool(controller, target, source, new a2dCommand_k500CopyPasteIOs(target, merged), carrier);
}

// The view whose display window window is, if any.
a2dView* ViewOfWindow(wxWindow* window)
{
    if (a2dDocviewCanvas<a2dCanvas>* canvas = dynamic_cast<a2dDocviewCanvas<a2dCanvas>*>(window))
        return canvas->GetView();
    return nullptr;
}
} // namespace

void QzDrawingPart::OnEnterWindow(wxMouseEvent& event)
{
    a2dStToolContr* controller = dynamic_cast<a2dStToolContr*>(GetCanvasToolContr());
    if (!controller)
    {
        event.Skip();
        return;
    }
    FrameApp* frame = dynamic_cast<FrameApp*>(controller->GetFrame());
    a2dDrawing* drawing = GetDrawing();
    if (!frame || !frame->m_pendingElement || !drawing)
    {
        event.Skip();
        return;
    }
    if (drawing->GetDrawingId().GetId() != frame->m_pendingDrawingId.GetId())
    {
        event.Skip();
        return;
    }
    a2dView* view = ViewOfWindow(GetDisplayWindow());
    if (view && !view->GetActive())
        return;

    a2dCanvasObjectPtr element = frame->m_pendingElement;
    PopToolsToMasterTool(controller);
    frame->m_pendingElement = nullptr;
    event.Skip();

    Regler* owner = dynamic_cast<Regler*>(drawing->GetParent());
    if (owner)
        if (Mavo* mavo = dynamic_cast<Mavo*>(element.Get()))
            mavo->SetRegler(owner);
    if (wxWindow* window = GetDisplayWindow())
        window->SetFocus();

    a2dCanvasObjectList objects;
    if (!GetCarrierObjects(element.Get(), objects))
    {
        element->SetParent(GetShowObject());
        a2dSmrtPtr<a2dDragNewTool> tool = new a2dDragNewTool(controller, element.Get(), CmdMenu_NoDragMenu());
        ApplyToolSettings(tool.Get(), controller, element.Get());
        controller->PushTool(tool.Get());
        return;
    }

    element->SetParent(GetShowObject());
    const bool physical = drawing->GetDrawingId() == a2dDrawingId_physical();
    const bool single = objects.size() == 1;
    if (KVX300* target = dynamic_cast<KVX300*>(owner))
    {
        KVX300* source = FirstOf<KVX300>(objects);
        if (source)
            source->m_Transient = true;
        if (!physical && single && source)
        {
            MergeKvx300(controller, target, source, element.Get());
            return;
        }
    }
    if (ReglerZ7* target = dynamic_cast<ReglerZ7*>(owner))
    {
        ReglerZ7* source = FirstOf<ReglerZ7>(objects);
        if (source)
            source->m_Transient = true;
        if (!physical && single && source)
        {
            MergeReglerZ7(controller, target, source, element.Get());
            return;
        }
    }
    if (physical)
    {
        a2dSmrtPtr<QzDragMultiNewTool> tool = new QzDragMultiNewTool(controller, objects, nullptr, owner);
        ApplyToolSettings(tool.Get(), controller, element.Get());
        controller->PushTool(tool.Get());
    }
}
