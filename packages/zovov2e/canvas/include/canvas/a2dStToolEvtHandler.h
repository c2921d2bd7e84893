// The tool event handlers of a stack tool controller, which see every event of the
// tools they are attached to before the tools do. a2dStToolEvtHandler, the default:
// undo and redo keys, clearing the selection when a tool is pushed, and keeping the
// styles of drawing tools, of the objects they add and of the habitat in step.
// a2dStToolFixedToolStyleEvtHandler: the same keys and clearing, new objects get
// the adding tool's fill and stroke, the habitat is left alone.
#pragma once

#include "canvas/a2dToolContr.h"

class a2dBaseTool;
class a2dCommandProcessorEvent;
class a2dStToolContr;
class wxIdleEvent;
class wxKeyEvent;

class a2dStToolEvtHandler : public a2dToolEvtHandler
{
    wxDECLARE_EVENT_TABLE();

public:
    // Option bits.
    enum : wxUint32
    {
        toolStyleToHabitatOnPush = 0x01,
        habitatToToolStyleOnPop = 0x02,
        habitatToToolStyleOnPush = 0x04,
        toolStyleToNewObject = 0x08,
        editedObjectToToolStyle = 0x10,
    };

    // Options 0x1E; hears every habitat change through the canvas globals.
    explicit a2dStToolEvtHandler(a2dStToolContr* controller);
    ~a2dStToolEvtHandler() override;

    a2dStToolContr* GetController() const { return m_controller; }
    wxUint32 GetOptions() const { return m_options; }
    void SetOptions(wxUint32 options) { m_options = options; }

    // Shared with the program's own handler:
    // a habitat signal that a current style changed (fill, stroke, layer, font, text
    // fill, text stroke, text font);
    static bool IsStyleChangeId(int id);
    // the units scale of the tool's drawing, 1 without drawing or scale.
    static double UnitsScaleOf(a2dBaseTool* tool);

protected:
    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y while the top tool is not busy.
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
    void OnIdle(wxIdleEvent& event);

    // The controller owns its handlers.
    a2dStToolContr* m_controller;
    wxUint32 m_options = 0x1E;
};

class a2dStToolFixedToolStyleEvtHandler : public a2dToolEvtHandler
{
    wxDECLARE_EVENT_TABLE();

public:
    // Options 0; not connected to the canvas globals.
    explicit a2dStToolFixedToolStyleEvtHandler(a2dStToolContr* controller);

    a2dStToolContr* GetController() const { return m_controller; }
    // Any option set: a drawing tool's style becomes the habitat's when it is pushed.
    wxUint32 GetOptions() const { return m_options; }
    void SetOptions(wxUint32 options) { m_options = options; }

protected:
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnComEvent(a2dComEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);

    a2dStToolContr* m_controller;
    wxUint32 m_options = 0;
};
