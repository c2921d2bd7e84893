// a2dToolContr: the tool controller of a drawing part, with its stack of tools (the
// top tool first). The event road through the tools, the tool queries and its
// menus come later.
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
class a2dDrawingPart;
class a2dIterC;

class a2dToolContr : public a2dObject
{
    wxDECLARE_CLASS(a2dToolContr);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dToolContr(a2dDrawingPart* drawingPart = nullptr);
    ~a2dToolContr() override;

    a2dDrawingPart* GetDrawingPart() const { return m_drawingPart.Get(); }
    void SetDrawingPart(a2dDrawingPart* drawingPart);

    // Starts editing object (a label or a sub-edit child) reached through ic;
    // answers whether it did. The base has no editing tool and answers false.
    virtual bool StartEditingObject(a2dCanvasObject* object, a2dIterC& ic);

    // --- tool stack
    // Puts tool on top unless its OnPushed refuses; whether it is on top now.
    virtual bool PushTool(a2dBaseTool* tool);
    // Stops and removes the top tool, handed back in popped (null when nothing was
    // popped). Without abort the top tool may refuse (CanPop).
    virtual bool PopTool(a2dSmrtPtr<a2dBaseTool>& popped, bool abort = false);
    // Pops until the stack is empty or a pop is refused.
    void PopAllTools(bool abort = false);
    // The top tool, or null with an empty stack.
    a2dBaseTool* GetFirstTool() const;
    size_t GetToolCount() const { return m_tools.size(); }
    // SetActive on every tool from the bottom up: active for the top, false below.
    void ActivateTop(bool active = true);

    // Every tool draws its own graphics into the part's drawer, the top tool last.
    virtual void RenderTools();
    // Switches the controller's event handling off, pops every tool and forgets its
    // drawing part.
    virtual void DetachFromDrawingPart();
    // Shows a text in a status field; the base shows nothing.
    virtual void SetStatusText(const wxString&, int) {}

    // Ids of the a2dComEvents the stack sends its tools: to the top tool before a
    // push (value: the tool to come), to a tool just pushed, and to the tool that
    // became top by a pop (value: the popped tool).
    static const int toolBeforePushSignal;
    static const int toolPushedSignal;
    static const int toolPoppedSignal;

protected:
    // Paint and idle go to the top tool; without a tool nothing happens.
    void OnPaint(wxPaintEvent& event);
    void OnIdle(wxIdleEvent& event);
    // Skipped: entering the window is for the tools and the part.
    void OnEnterWindow(wxMouseEvent& event);

    // A controller belongs to its drawing part and is not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dDrawingPart> m_drawingPart;
    // Front is the top tool.
    std::list<a2dSmrtPtr<a2dBaseTool>> m_tools;
    // Set while PopTool runs.
    bool m_popping = false;
};

// A plain handler for the tools' change events; the base skips them.
class a2dToolEvtHandler : public wxEvtHandler
{
    wxDECLARE_EVENT_TABLE();

public:
    a2dToolEvtHandler() = default;

protected:
    void OnComEvent(a2dComEvent& event);
};
