#include "QzCommandProcessor.h"

#include "ConfigPelvo.h"
#include "DialogStyle.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCommand_ConvertMask.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dText.h"
#include "docview/a2dFileHistory.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

QzCommandProcessor::QzCommandProcessor(long flags, bool initialize, int maxCommands)
    : a2dCentralCanvasCommandProcessor(flags, initialize, maxCommands)
{
    // The base made its history while it was being constructed, when this class's
    // CreateFileHistory could not be called yet.
    m_fileHistory.reset(CreateFileHistory());
}

a2dFileHistory* QzCommandProcessor::CreateFileHistory()
{
    return new a2dFileHistory(6, wxID_FILE1);
}

void QzCommandProcessor::AddFileToHistory(const wxFileName& file, a2dDocumentTemplate* docTemplate,
                                          a2dViewTemplate* viewTemplate)
{
    if (!GetFileHistory() || file.GetExt() == "lib")
        return;
    a2dCentralCanvasCommandProcessor::AddFileToHistory(file, docTemplate, viewTemplate);
}

namespace
{

// Clears the collection flag of every object of the list.
void ClearBin2(a2dCanvasObjectList& objects)
{
    for (const auto& object : objects)
        object->SetBin2(false);
}

} // namespace

void QzCommandProcessor::SelectedSetExtStyle()
{
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!shown || !drawing)
        return;

    // Texts have their own command.
    a2dCanvasObjectList candidates;
    if (a2dCanvasObjectList* children = shown->GetChildObjectList())
        for (const auto& child : *children)
            if (child && !dynamic_cast<a2dText*>(child.Get()))
                candidates.push_back(child);
    ClearBin2(candidates);
    a2dExtStroke stroke;
    a2dExtFill fill;
    const int strokes = CollectExtStroke(stroke, candidates, a2dCanvasObjectFlags::SELECTED, drawing->GetLayerSetup());
    const int fills = CollectExtFill(fill, candidates, a2dCanvasObjectFlags::SELECTED, drawing->GetLayerSetup());
    // What the dialog does not change does not stay selected.
    if (a2dCanvasObjectList* children = shown->GetChildObjectList())
        for (const auto& child : *children)
            if (child && !child->GetBin2() && (child->GetSelected() || child->GetSelected2()))
            {
                child->SetPending(true);
                child->SetSelected(false);
                child->SetSelected2(false);
            }
    ClearBin2(candidates);

    enum class Mode { selection, edit, global } mode = Mode::selection;
    a2dCanvasObject* edited = nullptr;
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    if (strokes == 0 && fills == 0)
    {
        a2dStToolContr* controller = dynamic_cast<a2dStToolContr*>(part->GetCanvasToolContr());
        a2dObjectEditTool* editTool = controller ? dynamic_cast<a2dObjectEditTool*>(controller->GetFirstTool()) : nullptr;
        edited = editTool ? editTool->GetOriginal() : nullptr;
        if (edited && !dynamic_cast<a2dText*>(edited))
        {
            mode = Mode::edit;
            stroke = a2dExtStroke(edited->GetStroke());
            fill = a2dExtFill(edited->GetFill());
        }
        else if (habitat)
        {
            mode = Mode::global;
            stroke = a2dExtStroke(habitat->GetStroke());
            fill = a2dExtFill(habitat->GetFill());
        }
        else
            return;
    }

    DialogStyle dialog(nullptr, mode == Mode::global, !(mode == Mode::selection && fills == 0));
    dialog.m_widthFactor = drawing->GetUnitsScale();
    dialog.m_extStroke = stroke;
    dialog.m_extFill = fill;
    ConfigPelvo* config = ConfigPelvo::Get();
    if (config)
        dialog.m_customColours = config->m_userColours;

    if (a2dGeneralGlobal::GetUiRunner()->ShowModal(dialog) == wxID_OK)
    {
        stroke = dialog.m_extStroke;
        fill = dialog.m_extFill;
        a2dCanvasCommandProcessor* commands = drawing->GetCanvasCommandProcessor();
        switch (mode)
        {
            case Mode::selection:
                if (commands)
                    commands->Submit(new a2dCommand_SetFillStrokeExtMask(shown, stroke, fill, a2dCanvasObjectFlags::SELECTED));
                break;
            case Mode::edit:
            {
                // The command takes the selected children: the edited object for a moment.
                const bool selectable = edited->GetSelectable();
                if (selectable)
                    edited->SetSelected(true);
                if (commands)
                    commands->Submit(new a2dCommand_SetFillStrokeExtMask(shown, stroke, fill, a2dCanvasObjectFlags::SELECTED));
                if (selectable)
                    edited->SetSelected(false);
                break;
            }
            case Mode::global:
                habitat->SetFill(fill.Get(habitat->GetFill()));
                habitat->SetStroke(stroke.Get(habitat->GetStroke()));
                if (config)
                {
                    config->m_globalFill = habitat->GetFill();
                    config->m_globalStroke = habitat->GetStroke();
                }
                break;
        }
    }
    ClearBin2(candidates);
    // Colours the user defined stay, also after Cancel.
    if (config)
        config->m_userColours = dialog.m_customColours;
}
