// QzToolEvtHandler: the first tool event handler of every stack tool controller of
// the program. It keeps the styles of the tools, of the objects they add and of the
// habitats in step, in the directions its option bits select, and turns Ctrl+Z,
// Ctrl+Shift+Z and Ctrl+Y into undo and redo of the drawing's command processor.
#pragma once

#include "canvas/a2dToolContr.h"

class a2dCommandProcessorEvent;
class a2dStTool;
class a2dStToolContr;
class wxIdleEvent;
class wxKeyEvent;

class QzToolEvtHandler : public a2dToolEvtHandler
{
    wxDECLARE_EVENT_TABLE();

public:
    // Option bits of m_options.
    enum : wxUint32
    {
        toolStyleToHabitatOnPush = 1,
        habitatToToolStyleOnPop = 2,
        habitatToToolStyleOnPush = 4,
        toolStyleToNewObject = 8,
        editedObjectToStyle = 16,
    };

    // Options 30; hears the habitats' changes through the canvas globals.
    explicit QzToolEvtHandler(a2dStToolContr* controller);
    ~QzToolEvtHandler() override;

    // The style of the edited object of an object edit tool becomes the tool's and
    // that of the habitat of the tool's drawing.
    void TakeStyleFromObject(a2dStTool* tool);

    // The controller whose tools are served; it owns this handler.
    a2dStToolContr* m_toolController;
    // Set by the creator; the program's canvases use 14 (2, 4 and 8).
    wxUint32 m_options = 30;

protected:
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
    void OnIdle(wxIdleEvent& event);
};
