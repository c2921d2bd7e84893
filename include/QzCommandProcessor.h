// QzCommandProcessor: the application-wide command processor and document manager.
// The program's own menu commands and the page setup data come later.
#pragma once

#include "editor/a2dCentralCanvasCommandProcessor.h"

class QzCommandProcessor : public a2dCentralCanvasCommandProcessor
{
public:
    QzCommandProcessor(long flags = 0, bool initialize = true, int maxCommands = -1);

    // A history of at most 6 files, menu ids from wxID_FILE1.
    a2dFileHistory* CreateFileHistory() override;
    a2dFileHistory* OnCreateFileHistory() { return CreateFileHistory(); }
    // Element libraries (extension exactly "lib") never enter the history.
    void AddFileToHistory(const wxFileName& file, a2dDocumentTemplate* docTemplate = nullptr,
                          a2dViewTemplate* viewTemplate = nullptr) override;

    // CmdMenu_Selected_SetExtStyle: line and fill, through DialogStyle, of the selected
    // objects of the active drawing part (texts left out and deselected); without any,
    // of the object being edited; without that, of new objects (the habitat's and the
    // settings'). Nothing without an active drawing part showing an object of a drawing.
    void SelectedSetExtStyle();
    // CmdMenu_Selected_SetTextChanges: as SelectedSetExtStyle for the texts, with their
    // font, alignment and text flags, through DialogFont; the two changes of the
    // selection are one undo step.
    void SelectedSetTextChanges();
};
