#include "QzCommandProcessor.h"

#include "ConfigPelvo.h"
#include "DialogFont.h"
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

// Deselects, at both levels, every child of parent that the collection did not take.
void DeselectUntaken(a2dCanvasObject* parent)
{
    if (a2dCanvasObjectList* children = parent->GetChildObjectList())
        for (const auto& child : *children)
            if (child && !child->GetBin2() && (child->GetSelected() || child->GetSelected2()))
            {
                child->SetPending(true);
                child->SetSelected(false);
                child->SetSelected2(false);
            }
}

// The font a text in current gets from the valid parts of changes.
a2dFont FontFromChanges(const a2dTextChanges& changes, const a2dFont& current)
{
    wxArrayString styles, extras;
    if (!changes.GetStyleValid())
    {
        const a2dFontInfo& info = changes.GetFont().GetFontInfo();
        const bool anyType = info.GetType() == _("* (All types)");
        for (const a2dFontInfo* entry : a2dTextChanges::GetAllFonts())
            if (entry && entry->GetName() == info.GetName() && (anyType || entry->GetType() == info.GetType()))
            {
                styles.Add(entry->GetStyle());
                extras.Add(entry->GetExtra());
            }
    }
    return changes.GetFont(current, styles, extras);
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
    DeselectUntaken(shown);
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

void QzCommandProcessor::SelectedSetTextChanges()
{
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!shown || !drawing)
        return;

    a2dCanvasObjectList texts;
    if (a2dCanvasObjectList* children = shown->GetChildObjectList())
        for (const auto& child : *children)
            if (child && dynamic_cast<a2dText*>(child.Get()))
                texts.push_back(child);
    ClearBin2(texts);
    a2dExtStroke stroke;
    a2dExtFill fill;
    a2dTextChanges changes;
    const int strokes = CollectExtStroke(stroke, texts, a2dCanvasObjectFlags::SELECTED, drawing->GetLayerSetup());
    const int fills = CollectExtFill(fill, texts, a2dCanvasObjectFlags::SELECTED, drawing->GetLayerSetup());
    CollectTextChanges(changes, texts, a2dCanvasObjectFlags::SELECTED, drawing->GetLayerSetup());
    DeselectUntaken(shown);
    ClearBin2(texts);

    enum class Mode { selection, edit, global } mode = Mode::selection;
    a2dText* edited = nullptr;
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    ConfigPelvo* config = ConfigPelvo::Get();
    if (strokes == 0 && fills == 0)
    {
        a2dStToolContr* controller = dynamic_cast<a2dStToolContr*>(part->GetCanvasToolContr());
        a2dObjectEditTool* editTool = controller ? dynamic_cast<a2dObjectEditTool*>(controller->GetFirstTool()) : nullptr;
        edited = editTool ? dynamic_cast<a2dText*>(editTool->GetOriginal()) : nullptr;
        if (edited)
        {
            mode = Mode::edit;
            stroke = a2dExtStroke(edited->GetStroke());
            fill = a2dExtFill(edited->GetFill());
            changes.Set(edited->GetFont(), edited->GetTextFlags(), edited->GetAlignment());
        }
        else if (habitat)
        {
            mode = Mode::global;
            stroke = a2dExtStroke(habitat->GetTextStroke());
            fill = a2dExtFill(habitat->GetTextFill());
            const a2dText* textTemplate = habitat->GetTextTemplateObject();
            const unsigned int flags =
                textTemplate ? textTemplate->GetTextFlags() : static_cast<unsigned int>(config ? config->m_textFlags : 90);
            const int alignment = textTemplate ? textTemplate->GetAlignment() : (config ? config->m_textAlignment : 41);
            changes.Set(habitat->GetTextFont(), flags, alignment);
        }
        else
            return;
    }

    DialogFont dialog(nullptr, mode == Mode::global, !(mode == Mode::selection && fills == 0),
                      &a2dTextChanges::GetAllFonts());
    dialog.m_unitsScale = drawing->GetUnitsScale();
    dialog.m_extStroke = stroke;
    dialog.m_extFill = fill;
    dialog.m_textChanges = changes;
    if (config)
        dialog.m_customColours = config->m_userColours;

    if (a2dGeneralGlobal::GetUiRunner()->ShowModal(dialog) == wxID_OK)
    {
        stroke = dialog.m_extStroke;
        fill = dialog.m_extFill;
        changes = dialog.m_textChanges;
        a2dCanvasCommandProcessor* commands = drawing->GetCanvasCommandProcessor();
        // Both changes of the selected texts undo as one.
        auto submit = [&]
        {
            if (!commands)
                return;
            a2dCommandGroup* group = commands->CommandGroupBegin(wxS("SetFillStrokeExtMask SetTextChangesMask"));
            commands->Submit(new a2dCommand_SetFillStrokeExtMask(shown, stroke, fill, a2dCanvasObjectFlags::SELECTED));
            commands->Submit(new a2dCommand_SetTextChangesMask(shown, changes, a2dCanvasObjectFlags::SELECTED));
            commands->CommandGroupEnd(group);
        };
        switch (mode)
        {
            case Mode::selection:
                submit();
                break;
            case Mode::edit:
            {
                // The commands set the edited text's font and alignment, so that undo
                // takes them back too.
                const bool selectable = edited->GetSelectable();
                if (selectable)
                    edited->SetSelected(true);
                submit();
                if (selectable)
                    edited->SetSelected(false);
                break;
            }
            case Mode::global:
            {
                habitat->SetTextFill(fill.Get(habitat->GetTextFill()));
                habitat->SetTextStroke(stroke.Get(habitat->GetTextStroke()));
                habitat->SetTextFont(FontFromChanges(changes, habitat->GetTextFont()));
                a2dText* textTemplate = habitat->GetTextTemplateObject();
                const int alignment =
                    changes.GetAlignment(textTemplate ? textTemplate->GetAlignment() : (config ? config->m_textAlignment : 41));
                const unsigned int flags = changes.GetTextFlags(
                    textTemplate ? textTemplate->GetTextFlags() : static_cast<unsigned int>(config ? config->m_textFlags : 90));
                if (textTemplate)
                {
                    textTemplate->SetAlignment(alignment);
                    textTemplate->SetTextFlags(flags);
                    textTemplate->SetPending(true);
                }
                if (config)
                {
                    config->m_textFill = habitat->GetTextFill();
                    config->m_textStroke = habitat->GetTextStroke();
                    config->m_textFont = habitat->GetTextFont();
                    config->m_textAlignment = alignment;
                    config->m_textFlags = static_cast<int>(flags);
                }
                break;
            }
        }
    }
    ClearBin2(texts);
    if (config)
        config->m_userColours = dialog.m_customColours;
}
