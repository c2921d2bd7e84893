#include "canvas/a2dStTool.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dMenuIdItem.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dStTool, a2dBaseTool);

const a2dMenuIdItem& CmdMenu_NoMenu()
{
    static a2dMenuIdItem item(wxS("CmdMenu_NoMenu"), wxS("No Menu"), wxS("No menu"));
    return item;
}

a2dStTool::a2dStTool(a2dStToolContr* controller)
    : a2dBaseTool(controller, &CmdMenu_NoMenu())
{
}

a2dStTool::~a2dStTool() = default;

a2dStToolContr* a2dStTool::GetStToolContr() const
{
    return dynamic_cast<a2dStToolContr*>(GetToolController());
}

a2dHabitat* a2dStTool::GetToolHabitat() const
{
    a2dDrawingPart* part = GetDrawingPart();
    if (a2dDrawing* drawing = part ? part->GetDrawing() : nullptr)
        if (drawing->GetHabitat())
            return drawing->GetHabitat();
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

void a2dStTool::SetActive(bool active)
{
    a2dBaseTool::SetActive(active);
    m_pending = true;
    a2dDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    if (active)
        part->SetCursor(m_busy && part->GetDrawing() ? m_toolBusyCursor : m_toolcursor);
    else if (a2dDrawing* drawing = part->GetShowObject() ? part->GetDrawing() : nullptr)
    {
        if (a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor())
            processor->SetCurrentCanvasObject(nullptr);
    }
}
