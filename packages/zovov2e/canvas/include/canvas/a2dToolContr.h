// a2dToolContr: the tool controller of a drawing part, with its stack of tools (the
// top tool first). Every mouse, key, paint and idle event of the part goes through
// it to the tools, from the top of the stack down until one handles it.
#pragma once

#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

#include <list>

class wxPaintEvent;
class wxIdleEvent;
class wxMouseEvent;

class a2dBaseTool;
class a2dComEvent;
class a2dCanvasObject;
class a2dCorridor;
class a2dDrawingPart;
class a2dIterC;

class a2dToolContr : public a2dObject
{
    wxDECLARE_CLASS(a2dToolContr);
    wxDECLARE_EVENT_TABLE();

public:
    // With a drawing part the controller becomes that part's controller and is
    // enabled; without one it stays disabled until SetDrawingPart.
    explicit a2dToolContr(a2dDrawingPart* drawingPart = nullptr);
    ~a2dToolContr() override;

    a2dDrawingPart* GetDrawingPart() const;
    // Leaves the old part (which then has no controller) and serves the new one;
    // enabled exactly while there is a part.
    void SetDrawingPart(a2dDrawingPart* drawingPart);
    // For a part that replaces its controller: disables the controller, pops every
    // tool with abort and forgets the part.
    virtual void ReleaseDrawingPart();

    // Brings the stack back to its starting state; the base does nothing.
    virtual void ReStart() {}
    // Starts editing object (a label or a sub-edit child), directly or reached
    // through ic; answers whether it did. The base has no editing tool.
    virtual bool StartEditingObject(a2dCanvasObject* object);
    virtual bool StartEditingObject(a2dCanvasObject* object, a2dIterC& ic);
    // Asks for a restart on the given occasion; the base never restarts.
    virtual bool TriggerReStart(wxUint16 /*reason*/) { return false; }

    // The event road: own table first, then the tools from the top down.
    bool ProcessEvent(wxEvent& event) override;

    // --- tool stack
    // Puts tool on top unless its OnPushed refuses; whether it is on top now.
    virtual bool PushTool(a2dBaseTool* tool);
    // Stops and removes the top tool, handed back in popped (null when nothing was
    // popped). Without abort the top tool may refuse (CanPop).
    virtual bool PopTool(a2dSmrtPtr<a2dBaseTool>& popped, bool abort = false);
    // Pops (through this class's PopTool) until the stack is empty or a pop is refused.
    void PopAllTools(bool abort = false);
    // The top tool, or null with an empty stack.
    a2dBaseTool* GetFirstTool() const;
    size_t GetToolCount() const { return m_tools.size(); }
    // SetActive on every tool from the bottom up: active for the top, false below.
    void ActivateTop(bool active = true);

    // Every tool draws its own graphics into the part's drawer, the top tool last.
    virtual void RenderTools();
    // Shows a text in a status field; the base shows nothing.
    virtual void SetStatusText(const wxString&, int) {}

    // Hands the corridor to the top tool.
    void SetCorridor(const a2dCorridor& corridor);

    // The snapping switch, copied into the restriction engine of the drawing's (or
    // the global) habitat.
    void SetSnap(bool snap);
    bool GetSnap() const { return m_snap; }

    // --- tool queries and switches; none of them notifies the tools
    // Puts tool at the bottom of the stack.
    void AppendTool(a2dBaseTool* tool);
    // The first tool from the top whose class name is name, or null.
    a2dBaseTool* FindToolByName(const wxString& name) const;
    // Activates the tools of that class, with exclusive deactivating the others.
    bool ActivateToolByName(const wxString& name, bool exclusive = false);
    // Switches event handling on for the matching tools, with exclusive off for the others.
    bool EnableToolByName(const wxString& name, bool exclusive = false);
    bool EnableTool(a2dBaseTool* tool, bool exclusive = false);
    bool DisableToolByName(const wxString& name);
    bool DisableTool(a2dBaseTool* tool);

    // Handlers that derived controllers install and derived tools attach to themselves.
    a2dObject* GetDefaultToolEventHandler() const { return m_defaultToolEventHandler.Get(); }
    void SetDefaultToolEventHandler(a2dObject* handler) { m_defaultToolEventHandler = handler; }
    a2dObject* GetDefaultToolEventHandlerFixedStyle() const { return m_defaultToolEventHandlerFixedStyle.Get(); }
    void SetDefaultToolEventHandlerFixedStyle(a2dObject* handler) { m_defaultToolEventHandlerFixedStyle = handler; }

    // Ids of the a2dComEvents the stack sends its tools: to the top tool before a
    // push (value: the tool to come), to a tool just pushed, and to the tool that
    // became top by a pop (value: the popped tool).
    static const int toolBeforePushSignal;
    static const int toolPushedSignal;
    static const int toolPoppedSignal;
    static inline const int& ToolBeforePushId = toolBeforePushSignal;
    static inline const int& ToolPushedId = toolPushedSignal;
    static inline const int& ToolPoppedId = toolPoppedSignal;

protected:
    // Paint and idle go to the top tool; without a tool nothing happens.
    void OnPaint(wxPaintEvent& event);
    void OnIdle(wxIdleEvent& event);
    // Skipped: entering the window is for the tools and the part.
    void OnEnterWindow(wxMouseEvent& event);

    // A controller belongs to its drawing part and is not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // Offers event to the tools from the top down; see ProcessEvent.
    bool ProcessEventByTools(wxEvent& event);
    // Pops the top tool when it stopped itself (and no pop is running).
    void PopStoppedTop();

    // Front is the top tool.
    std::list<a2dSmrtPtr<a2dBaseTool>> m_tools;
    // The part owns its controller: not counted here, and cleared when the part dies.
    a2dAutoZeroPtr<a2dDrawingPart> m_drawingPart;
    // Set while PopTool runs.
    bool m_popping = false;
    bool m_snap = false;
    a2dSmrtPtr<a2dObject> m_defaultToolEventHandler;
    a2dSmrtPtr<a2dObject> m_defaultToolEventHandlerFixedStyle;
};

// An event handler a controller attaches to its tools, so that it sees every tool
// event before the tool does; the base skips the change events.
class a2dToolEvtHandler : public a2dObject
{
    wxDECLARE_EVENT_TABLE();

public:
    a2dToolEvtHandler() = default;

protected:
    void OnComEvent(a2dComEvent& event);
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};
