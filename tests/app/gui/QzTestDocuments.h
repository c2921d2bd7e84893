// Shared pieces of the program's window tests: the top objects of a drawing as a new
// document has them, and the canvas of a page of the controller notebook.
#pragma once

#include <wx/window.h>

#include "QzDocument.h"
#include "QzHabitat.h"
#include "QzViewCanvas.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dDrawingId.h"

namespace QzTest
{
// The cameleon "outsideKVX" in the document's root, the main object, with its diagram
// "The outside world" at (0, 50) whose drawing "outsideKVX" (the physical one) holds
// controller when one is given.
inline a2dCameleon* AppendOutsideWorld(QzDocument* document, a2dCanvasObject* controller)
{
    a2dCameleon* cameleon = new a2dCameleon(wxS("outsideKVX"), 10, 30, GetHabitatOutKvx());
    document->GetDrawing()->GetRootObject()->Append(cameleon);
    a2dDiagram* diagram = new a2dDiagram(cameleon, 0, 0);
    diagram->SetName(wxS("The outside world"));
    diagram->SetPosXY(0, 50);
    cameleon->AddAppearance(diagram);
    diagram->GetDrawing()->SetName(wxS("outsideKVX"));
    diagram->GetDrawing()->SetDrawingId(a2dDrawingId_physical());
    if (controller)
        diagram->GetDrawing()->GetRootObject()->Append(controller);
    document->SetMainObject(cameleon);
    return cameleon;
}

// The canvas of one view of a document's page: the page itself or a child of it.
inline QzViewCanvas* CanvasOf(wxWindow* subPage)
{
    if (QzViewCanvas* canvas = dynamic_cast<QzViewCanvas*>(subPage))
        return canvas;
    for (wxWindow* child : subPage->GetChildren())
        if (QzViewCanvas* canvas = dynamic_cast<QzViewCanvas*>(child))
            return canvas;
    return nullptr;
}
} // namespace QzTest
