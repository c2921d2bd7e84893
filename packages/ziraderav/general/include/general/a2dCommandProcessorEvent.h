// a2dCommandProcessorEvent: tells the rest of the system what a command or the
// command processor did, and asks it for permission to undo or redo.
#pragma once

#include "general/a2dComEvent.h"

class a2dCommand;
class a2dCommandProcessorEvent;

// Sent after a successful Do through the processor.
wxDECLARE_EVENT(a2dEVT_COMMAND_DO, a2dCommandProcessorEvent);
// Sent after a successful Undo, also for every child a group undoes.
wxDECLARE_EVENT(a2dEVT_COMMAND_UNDO, a2dCommandProcessorEvent);
// Sent after a successful Redo, also for every child a group redoes.
wxDECLARE_EVENT(a2dEVT_COMMAND_REDO, a2dCommandProcessorEvent);
// Questions: a veto makes the answer false.
wxDECLARE_EVENT(a2dEVT_COMMAND_CANUNDO, a2dCommandProcessorEvent);
wxDECLARE_EVENT(a2dEVT_COMMAND_CANREDO, a2dCommandProcessorEvent);
// New undo/redo labels and flags.
wxDECLARE_EVENT(a2dEVT_COMMAND_MENUSTRINGS, a2dCommandProcessorEvent);
// Start and end of the outermost submission.
wxDECLARE_EVENT(a2dEVT_COMMAND_BEGINBUSY, a2dCommandProcessorEvent);
wxDECLARE_EVENT(a2dEVT_COMMAND_ENDBUSY, a2dCommandProcessorEvent);
// Text recorded by the kit globals; carries no command.
wxDECLARE_EVENT(a2dEVT_RECORD_TEXT, a2dCommandProcessorEvent);

class a2dCommandProcessorEvent : public a2dEvent
{
public:
    a2dCommandProcessorEvent(wxEventType eventType = wxEVT_NULL, a2dCommand* command = nullptr);
    a2dCommandProcessorEvent(const a2dCommandProcessorEvent& other) = default;

    wxEvent* Clone() const override { return new a2dCommandProcessorEvent(*this); }

    a2dCommand* GetCommand() const { return m_command; }

    void Veto(bool veto = true) { m_veto = veto; }
    bool IsVetoed() const { return m_veto; }

    const wxString& GetUndoMenuLabel() const { return m_undoLabel; }
    bool CanUndo() const { return m_canUndo; }
    const wxString& GetRedoMenuLabel() const { return m_redoLabel; }
    bool CanRedo() const { return m_canRedo; }

    bool m_veto = false;
    a2dCommand* m_command;
    wxString m_undoLabel;
    bool m_canUndo = false;
    wxString m_redoLabel;
    bool m_canRedo = false;
    // Carried along by Clone; not used by the foundation. For the busy events it tells
    // that a receiver has already changed the cursor.
    bool m_reserved = false;

    void SetCursorHandled(bool handled = true) { m_reserved = handled; }
    bool GetCursorHandled() const { return m_reserved; }
};
