// a2dCommandProcessor: executes commands and keeps the undo/redo history of one
// document as a tree of command groups.
#pragma once

#include <vector>

#include "general/a2dCommand.h"
#include "general/a2dCommandException.h"

class a2dNamedProperty;

class a2dCommandProcessor : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommandProcessor);

public:
    explicit a2dCommandProcessor(int maxCommands = -1);
    ~a2dCommandProcessor() override;

    bool Release() override;

    // Executes command and, when storeIt, records it in the current group.
    virtual bool Submit(a2dCommand* command, bool storeIt = true);
    // Records command without executing it.
    virtual void Store(a2dCommand* command);
    virtual bool Undo();
    virtual bool Redo();
    // May undo or redo now; listeners can veto.
    virtual bool CanUndo();
    virtual bool CanRedo();
    virtual void Initialize();
    virtual void SetMenuStrings();
    // Drops the current group's commands (not those of the whole tree).
    virtual void ClearCommands();
    virtual bool SetOrAddPropertyToObject(a2dObject* object, const wxString& propertyName,
                                          const wxString& valueText, bool withUndo = true);
    virtual bool SetOrAddPropertyToObject(a2dObject* object, a2dNamedProperty* property,
                                          bool withUndo = true);
    virtual bool PreDo(a2dCommand* command);
    virtual bool PostDo(a2dCommand* command);
    virtual bool DoCommand(a2dCommand* command);
    virtual bool UndoCommand(a2dCommand* command);
    virtual bool RedoCommand(a2dCommand* command);

    // Opens a group; everything submitted until CommandGroupEnd is one undo step.
    a2dCommandGroup* CommandGroupBegin(const wxString& name);
    void CommandGroupBegin(a2dCommandGroup* group);
    void CommandGroupEnd(a2dCommandGroup* group);
    void SetCurrentGroup(a2dCommandGroup* group);
    a2dCommandGroup* FindInnermostActiveGroup();
    void SelectLastActiveCommand();

    void SendBusyEvent(bool start, a2dCommand* command);
    void PushSendBusyEvent(bool flag);
    bool PopSendBusyEvent();

    wxString GetUndoMenuLabel() const;
    wxString GetRedoMenuLabel() const;

    a2dCommandGroup* GetRootGroup() const { return m_rootGroup.Get(); }
    a2dCommandGroup* GetCurrentGroup() const { return m_currentGroup.Get(); }
    a2dCommand* GetCurrentCommand() const { return m_currentCommand.Get(); }
    int GetMaxCommands() const { return m_maxCommands; }
    void SetMaxCommands(int maxCommands) { m_maxCommands = maxCommands; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // The command Redo would redo next, or null.
    a2dCommand* NextCommand() const;

    int m_maxCommands;
    a2dSmrtPtr<a2dCommandGroup> m_rootGroup;
    a2dSmrtPtr<a2dCommandGroup> m_currentGroup;
    a2dSmrtPtr<a2dCommand> m_currentCommand;
    wxString m_undoAccelerator;
    wxString m_redoAccelerator;
    bool m_sendBusyEvent = true;
    // Busy brackets (true bits) and saved m_sendBusyEvent values share one stack.
    std::vector<bool> m_busyStack;
};
