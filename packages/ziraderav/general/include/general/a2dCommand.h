// a2dCommand: an undoable change, and a2dCommandGroup: commands undone and redone
// as one step (the command processor's history is a tree of groups).
#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include <vector>

#include "general/a2dCommandId.h"
#include "general/a2dObject.h"

class a2dCommandGroup;
class a2dCommandProcessor;

class a2dCommand : public a2dObject
{
    friend class a2dCommandProcessor;
    friend class a2dCommandGroup;

public:
    a2dCommand(bool canUndo = true, const a2dCommandId& commandId = a2dCommandId::NoCommandId(),
               const a2dCommandId& commandTypeId = a2dCommandId::NoCommandTypeId(),
               const wxString& menuString = wxEmptyString);
    a2dCommand(const a2dCommand& other);
    ~a2dCommand() override;

    // A copy of this command bound to object; commands that can be re-applied to
    // another object provide it.
    virtual a2dCommand* CloneAndBind(a2dObject* object);

    virtual bool Do() = 0;
    virtual bool Undo() = 0;
    virtual bool PreDo() { return true; }
    virtual bool PostDo() { return true; }
    virtual bool CanUndo() const { return m_canUndo; }
    virtual bool Redo() { return Do(); }

    // History tree queries; a plain command is a leaf.
    virtual bool ClearAfter(a2dCommand* command) { return command == this; }
    virtual a2dCommandGroup* IsCommandGroup() { return nullptr; }
    virtual a2dCommand* FindPrevious(a2dCommand* command) const;
    virtual a2dCommand* FindNext(a2dCommand* command) const;
    virtual bool Remove(a2dCommand* command);
    virtual bool ContainsCommand(a2dCommand* command) const { return command == this; }

    // Lets the processor announce that this command was done, undone or redone, or
    // ask whether it may be undone or redone; other event types are ignored.
    virtual void SendCommandEvent(wxEventType eventType);

    // The menu string, or else the name of the command id.
    wxString GetName() const override;

    const a2dCommandId* GetCommandId() const { return m_commandId; }
    const a2dCommandId* GetCommandTypeId() const { return m_commandTypeId; }
    a2dCommandProcessor* GetCommandProcessor() const { return m_cmp; }
    const wxString& GetMenuString() const { return m_menuString; }
    bool GetModifies() const { return m_modifies; }
    // A command run without being stored changes nothing the document counts.
    void SetModifies(bool modifies) { m_modifies = modifies; }
    bool GetSendBusyEvent() const { return m_sendBusyEvent; }

protected:
    // Commands that can be copied override this; the base reports that it cannot.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    bool m_canUndo;
    bool m_modifies;
    bool m_sendBusyEvent;
    const a2dCommandId* m_commandId;
    const a2dCommandId* m_commandTypeId;
    a2dCommandProcessor* m_cmp;
    wxString m_menuString;
};

typedef std::vector<a2dSmrtPtr<a2dCommand>> a2dCommandList;

class a2dCommandGroup : public a2dCommand
{
    friend class a2dCommandProcessor;

public:
    // A group with a command id of its own, named name + "_" + a unique number.
    a2dCommandGroup(const wxString& name, a2dCommandGroup* parent = nullptr);
    // A group that carries the given id (not owned) and is named after it.
    a2dCommandGroup(a2dCommandGroup* parent, const a2dCommandId& commandId,
                    const a2dCommandId& commandTypeId = a2dCommandId::NoCommandTypeId(),
                    const wxString& menuString = wxEmptyString);
    // Copies would share the owned id; groups are copied through Clone.
    a2dCommandGroup(const a2dCommandGroup&) = delete;
    ~a2dCommandGroup() override;

    virtual wxString GetGroupName() const { return m_groupName; }

    // The children were done when they were submitted.
    bool Do() override { return true; }
    bool Undo() override;
    bool Redo() override;

    bool ClearAfter(a2dCommand* command) override;
    a2dCommandGroup* IsCommandGroup() override { return this; }
    a2dCommand* FindPrevious(a2dCommand* command) const override;
    a2dCommand* FindNext(a2dCommand* command) const override;
    bool Remove(a2dCommand* command) override;
    bool ContainsCommand(a2dCommand* command) const override;

    // Appends command without doing it.
    void Add(a2dCommand* command);
    // Removes the entries of this group (not of nested groups) that carry commandId,
    // starting at fromCommand (at the first entry when null).
    bool ClearCommandsById(const a2dCommandId& commandId, a2dCommand* fromCommand = nullptr);

    a2dCommandGroup* GetParentGroup() const { return m_parentGroup; }
    bool IsActive() const { return m_active; }
    const a2dCommandList& GetSubCommands() const { return m_subcommands; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dCommandGroup* m_parentGroup;
    wxString m_groupName;
    bool m_ownsId;
    bool m_active;
    a2dCommandList m_subcommands;
};
