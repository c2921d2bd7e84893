// A drawing shown in the active drawing part with a stack-tool controller and a
// cameleon root, for the processor's cameleon menu items; Runner answers the questions.
#pragma once

#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dStToolContr.h"

#include <vector>

template <class Runner>
struct a2dCameleonMenuScene
{
    a2dDrawingPart* previousPart = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dCanvasObject* previousRoot = a2dCameleon::GetCameleonRoot();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("menu");
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dStToolContr> controller;
    a2dCanvasObjectPtr root = new a2dCanvasObject();
    std::vector<a2dSmrtPtr<a2dCameleon>> announced;
    Runner runner;

    a2dCameleonMenuScene()
    {
        part->SetShowObject(drawing->GetRootObject());
        controller = new a2dStToolContr(part.Get());
        part->SetCanvasToolContr(controller.Get());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        a2dCameleon::SetCameleonRoot(root.Get());
        drawing->GetCanvasCommandProcessor()->Bind(a2dEVT_CAMELEON_ADDED, [this](a2dCameleonEvent& event) {
            announced.push_back(event.GetCameleon());
        });
    }
    ~a2dCameleonMenuScene()
    {
        a2dCameleon::SetCameleonRoot(previousRoot);
        a2dCanvasGlobals->SetActiveDrawingPart(previousPart);
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
    }
    bool Select(const a2dMenuIdItem& item) const
    {
        wxCommandEvent event(wxEVT_MENU, item.GetId());
        return drawing->GetCanvasCommandProcessor()->ProcessEvent(event);
    }
    a2dDragNewTool* DragNew() const { return dynamic_cast<a2dDragNewTool*>(controller->GetFirstTool()); }
    a2dCanvasObject* Placed() const { return DragNew() ? DragNew()->GetTemplateObject() : nullptr; }
    a2dCameleon* AddCameleon(const wxString& name)
    {
        a2dCameleon* cameleon = new a2dCameleon(name);
        root->Append(cameleon);
        return cameleon;
    }
};
