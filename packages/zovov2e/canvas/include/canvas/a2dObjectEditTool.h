// a2dObjectEditTool: edits one object in place through the edit copy the object
// makes of itself; the copy's handles and keys do the work, the object turns the
// result into undoable commands inside the tool's group "Edit object", and an undo
// or redo rebuilds the copy at the next idle event. a2dRecursiveEditTool edits one
// child after another; a2dMultiEditTool edits several objects together through an
// a2dMultiSelectGroup.
#pragma once

#include <vector>

#include "canvas/a2dStTool.h"

class a2dIterC;
class a2dMultiSelectGroup;
class wxIdleEvent;

class a2dObjectEditTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dObjectEditTool);
    wxDECLARE_EVENT_TABLE();

public:
    // One-shot; a click on empty space stops it when stopOnEmptyClick is set.
    explicit a2dObjectEditTool(a2dStToolContr* controller, wxUint16 editmode = 1, bool stopOnEmptyClick = true);
    // Edits inside the corridor of ic (an object inside an entered group).
    a2dObjectEditTool(a2dStToolContr* controller, a2dIterC& ic, wxUint16 editmode, bool stopOnEmptyClick);
    ~a2dObjectEditTool() override;

    bool IsInterruptible() const override { return true; }

    // Starts editing object: busy mode, the group "Edit object" and the edit copy.
    void StartToEdit(a2dCanvasObject* object);
    // Takes the corridor of ic, its deepest object as parent object, then edits object
    // when given.
    void SetContext(a2dIterC& ic, a2dCanvasObject* object);
    // A new edit copy in editmode.
    void ReStartEdit(wxUint16 editmode);
    // Hands a mouse event to the edit copy and its handles; whether one used it.
    bool RedirectToEditcopy(wxMouseEvent& event);
    // Sends editObjectSignal with object through the tool.
    void NotifyEditObject(a2dCanvasObject* object);

    wxUint16 GetEditMode() const { return static_cast<wxUint16>(m_mode); }
    bool GetStopOnEmptyClick() const { return m_stopOnEmptyClick; }

    bool IsZoomSafe() override { return true; }
    void SetActive(bool active = true) override;
    void FinishBusyMode(bool closeCommandGroup = true) override;
    // Ends the copy's edit and makes a new copy in mode (above 2 becomes 0).
    void SetMode(int mode) override;
    void Render() override;
    wxString GetCommandGroupName() const override;
    void FinishOrAbort(bool abort) override;
    void AdjustRenderOptions() override;
    bool CreateToolObjects() override;
    void RemoveToolObjects() override;
    // The copy is made anew at the next idle event.
    virtual void TriggerReStartEdit(wxUint16 editmode);

    // a2dComEvent id sent through the tool when an edit copy was made (value: the
    // original).
    static const int EditStartedId;

protected:
    void OnComEvent(a2dComEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // The notifications while busy: halt before a push, stop when the part shows
    // another object, the habitat's contour width and path type.
    void HandleComEvent(a2dComEvent& event);

    // Shared steps of the constructors and of SetContext.
    void Construct(wxUint16 editmode, bool stopOnEmptyClick);
    void TakeCorridor(a2dIterC& ic);
    // The five connections to the drawing's processor and the canvas globals.
    void ConnectNotifications();
    void DisconnectNotifications();
    // Stores the pointer in pixels and in world units of the parent object.
    void StoreMouse(const wxMouseEvent& event);
    // Hit test of the parent object's children at the stored world point.
    a2dCanvasObject* HitChild();
    // Pins and wires of the edit copy follow its shape.
    void FollowShape();
    // Turns the HighLight of a parent object that is not the shown object on or off.
    void HighlightParent(bool on);

    // Handlers of this class that a derived tool replaces: the event table would
    // otherwise hand an event its own handler skips to this class's handler as well.
    enum : wxUint8
    {
        own_mouse = 0x1,
        own_com = 0x2,
        own_char = 0x4,
        own_keys = 0x8,
        own_idle = 0x10,
        own_undo = 0x20,
    };
    wxUint8 m_takenOver = 0;

    bool m_wasSelected = false;
    bool m_stopOnEmptyClick;
    bool m_triggerReStart = false;
    bool m_noEditCopy = false;

    a2dAutoZeroPtr<a2dObject> m_connectedProcessor;
};

class a2dRecursiveEditTool : public a2dObjectEditTool
{
    wxDECLARE_CLASS(a2dRecursiveEditTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dRecursiveEditTool(a2dStToolContr* controller, wxUint16 editmode = 1, bool stopOnEmptyClick = true);
    a2dRecursiveEditTool(a2dStToolContr* controller, a2dIterC& ic, wxUint16 editmode, bool stopOnEmptyClick);

    wxString GetCommandGroupName() const override;

protected:
    void OnComEvent(a2dComEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
};

class a2dMultiEditTool : public a2dObjectEditTool
{
    wxDECLARE_CLASS(a2dMultiEditTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dMultiEditTool(a2dStToolContr* controller);

    // Edits the selected children of the parent object together; false, and nothing
    // started, when none is selected.
    bool StartEditSelected();
    // Hangs the group (the original) under the parent object and enters busy mode.
    bool StartEditGroup();
    // Edits a group of object alone.
    bool StartEditObject(a2dCanvasObject* object);
    // The membership changes of the group commands, without a command.
    bool AddToGroup(a2dCanvasObject* object);
    bool RemoveFromGroup(a2dCanvasObject* object);
    // Hands a mouse event to the group's edit copy and its handles.
    bool RedirectToGroup(wxMouseEvent& event);

    bool IsZoomSafe() override { return true; }
    void SetActive(bool active = true) override;
    void FinishOrAbort(bool abort) override;
    void RemoveToolObjects() override;

protected:
    void OnComEvent(a2dComEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);

    a2dMultiSelectGroup* GetGroup() const;
    // A new group of objects becomes the original, hidden.
    void MakeGroup(const std::vector<a2dCanvasObjectPtr>& objects);
    // Hangs the group under the parent object and enters busy mode.
    bool HangAndEdit();
    // The topmost object of the drawing part at the stored world point.
    a2dCanvasObject* ObjectAtMouse();
};
