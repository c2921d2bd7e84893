#include "canvas/a2dToolContr.h"

#include <wx/dcclient.h>

#include <iterator>

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCorridor.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dRestrictionEngine.h"
#include "general/a2dComEvent.h"

wxIMPLEMENT_CLASS(a2dToolContr, a2dObject);

typedef void (wxEvtHandler::*a2dToolComEventFunction)(a2dComEvent&);

wxBEGIN_EVENT_TABLE(a2dToolContr, a2dObject)
    EVT_PAINT(a2dToolContr::OnPaint)
    EVT_IDLE(a2dToolContr::OnIdle)
    EVT_ENTER_WINDOW(a2dToolContr::OnEnterWindow)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(a2dToolEvtHandler, a2dObject)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dToolComEventFunction, a2dToolEvtHandler::OnComEvent))
wxEND_EVENT_TABLE()

void a2dToolEvtHandler::OnComEvent(a2dComEvent& event)
{
    event.Skip();
}

a2dObject* a2dToolEvtHandler::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

const int a2dToolContr::toolBeforePushSignal = wxNewId();
const int a2dToolContr::toolPushedSignal = wxNewId();
const int a2dToolContr::toolPoppedSignal = wxNewId();

namespace
{
// The restriction engine that serves the part's drawing, else the global one.
a2dRestrictionEngine* EngineFor(a2dDrawingPart* part)
{
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    a2dHabitat* habitat = drawing ? drawing->GetHabitat() : nullptr;
    if (!habitat && a2dCanvasGlobals)
        habitat = a2dCanvasGlobals->GetHabitat();
    return habitat ? habitat->GetRestrictionEngine() : nullptr;
}
} // namespace

a2dToolContr::a2dToolContr(a2dDrawingPart* drawingPart)
    : m_drawingPart(drawingPart)
{
    if (a2dRestrictionEngine* engine = EngineFor(drawingPart))
    {
        engine->SetSnap(false);
        engine->SignalChange();
    }
    if (!drawingPart)
    {
        SetEvtHandlerEnabled(false);
        return;
    }
    if (a2dDrawing* drawing = drawingPart->GetDrawing())
        if (!drawing->GetCanvasCommandProcessor())
            drawing->CreateCommandProcessor();
    drawingPart->SetCanvasToolContr(this);
    SetEvtHandlerEnabled(true);
}

// A controller that still serves a part leaves no tool busy on a living drawing.
a2dToolContr::~a2dToolContr()
{
    if (m_drawingPart)
    {
        SetEvtHandlerEnabled(false);
        PopAllTools(true);
    }
    m_defaultToolEventHandler = nullptr;
    m_defaultToolEventHandlerFixedStyle = nullptr;
    m_tools.clear();
}

a2dDrawingPart* a2dToolContr::GetDrawingPart() const
{
    return m_drawingPart.Get();
}

void a2dToolContr::SetDrawingPart(a2dDrawingPart* drawingPart)
{
    if (drawingPart && drawingPart == m_drawingPart.Get() && drawingPart->GetCanvasToolContr() == this)
        return;
    // The old part may hold the last reference.
    a2dSmrtPtr<a2dToolContr> hold;
    if (GetRefCount() > 0)
        hold = this;
    if (a2dDrawingPart* old = m_drawingPart.Get())
    {
        if (old->GetCanvasToolContr() == this)
            old->SetCanvasToolContr(nullptr);
        else
            ReleaseDrawingPart();
    }
    SetEvtHandlerEnabled(false);
    m_drawingPart = drawingPart;
    if (drawingPart)
    {
        drawingPart->SetCanvasToolContr(this);
        SetEvtHandlerEnabled(true);
    }
}

void a2dToolContr::ReleaseDrawingPart()
{
    a2dSmrtPtr<a2dToolContr> hold;
    if (GetRefCount() > 0)
        hold = this;
    SetEvtHandlerEnabled(false);
    PopAllTools(true);
    m_drawingPart = nullptr;
}

bool a2dToolContr::StartEditingObject(a2dCanvasObject*)
{
    return false;
}

bool a2dToolContr::StartEditingObject(a2dCanvasObject*, a2dIterC&)
{
    return false;
}

bool a2dToolContr::ProcessEvent(wxEvent& event)
{
    if (!m_drawingPart || !GetEvtHandlerEnabled())
        return false;
    a2dSmrtPtr<a2dToolContr> hold;
    if (GetRefCount() > 0)
        hold = this;
    PopStoppedTop();
    if (a2dObject::ProcessEvent(event))
        return true;
    // Idle went to the top tool through the own table; the tools below never get it.
    if (event.GetEventType() == wxEVT_IDLE)
        return false;
    return ProcessEventByTools(event);
}

void a2dToolContr::PopStoppedTop()
{
    if (m_popping)
        return;
    a2dBaseTool* top = GetFirstTool();
    if (top && top->GetStopTool())
    {
        a2dSmrtPtr<a2dBaseTool> popped;
        PopTool(popped, true);
    }
}

bool a2dToolContr::ProcessEventByTools(wxEvent& event)
{
    if (m_tools.empty())
        return false;
    size_t remembered = m_tools.size();
    size_t index = 0;
    while (index < m_tools.size())
    {
        // Held for the call: the handler may pop it.
        a2dSmrtPtr<a2dBaseTool> tool = *std::next(m_tools.begin(), index);
        const bool handled = tool->ProcessEvent(event);

        // A handler that emptied the stack ends the walk.
        if (m_tools.empty())
            return handled;
        // A pushed tool sees the same event.
        if (m_tools.size() > remembered)
        {
            remembered = m_tools.size();
            index = 0;
            continue;
        }
        a2dBaseTool* top = GetFirstTool();
        if (!m_popping && top->GetStopTool())
        {
            a2dSmrtPtr<a2dBaseTool> popped;
            PopTool(popped, true);
            index = 0;
            continue;
        }
        if (handled)
            return true;

        // On to the tool below this one, wherever the handler left it.
        size_t position = 0;
        bool found = false;
        for (const a2dSmrtPtr<a2dBaseTool>& entry : m_tools)
        {
            if (entry.Get() == tool)
            {
                found = true;
                break;
            }
            ++position;
        }
        index = found ? position + 1 : index;
    }
    return false;
}

a2dBaseTool* a2dToolContr::GetFirstTool() const
{
    return m_tools.empty() ? nullptr : m_tools.front().Get();
}

void a2dToolContr::ActivateTop(bool active)
{
    // A copy: SetActive of a tool may change the stack.
    const std::list<a2dSmrtPtr<a2dBaseTool>> tools = m_tools;
    for (auto it = tools.rbegin(); it != tools.rend(); ++it)
        (*it)->SetActive(it->Get() == tools.front().Get() ? active : false);
}

bool a2dToolContr::PushTool(a2dBaseTool* tool)
{
    wxCHECK_MSG(tool, false, "no tool to push");
    a2dSmrtPtr<a2dBaseTool> hold = tool;

    if (a2dSmrtPtr<a2dBaseTool> top = GetFirstTool())
    {
        a2dComEvent before(top.Get(), tool, toolBeforePushSignal);
        top->ProcessEvent(before);
    }
    if (!tool->OnPushed())
        return false;

    const std::list<a2dSmrtPtr<a2dBaseTool>> below = m_tools;
    for (auto it = below.rbegin(); it != below.rend(); ++it)
        (*it)->SetActive(false);
    m_tools.push_front(hold);

    a2dComEvent pushed(tool, toolPushedSignal);
    tool->ProcessEvent(pushed);
    ActivateTop(true);
    return true;
}

bool a2dToolContr::PopTool(a2dSmrtPtr<a2dBaseTool>& popped, bool abort)
{
    popped = nullptr;
    m_popping = true;
    if (m_tools.empty())
    {
        m_popping = false;
        return false;
    }
    a2dSmrtPtr<a2dBaseTool> top = m_tools.front();
    if (!abort && !top->CanPop())
    {
        m_popping = false;
        return false;
    }
    top->StopTool(abort);
    // Stopping may have changed the stack: take the tool itself out.
    m_tools.remove(top);
    popped = top;

    if (a2dSmrtPtr<a2dBaseTool> newTop = GetFirstTool())
    {
        a2dComEvent event(newTop.Get(), top.Get(), toolPoppedSignal);
        newTop->ProcessEvent(event);
    }
    top->SetActive(false);
    m_popping = false;
    return true;
}

// Through the base PopTool: a derived controller that pushes a tool again when the
// stack runs empty would never let this end.
void a2dToolContr::PopAllTools(bool abort)
{
    a2dSmrtPtr<a2dBaseTool> popped;
    while (a2dToolContr::PopTool(popped, abort) && popped)
        popped = nullptr;
}

void a2dToolContr::RenderTools()
{
    const std::list<a2dSmrtPtr<a2dBaseTool>> tools = m_tools;
    for (auto it = tools.rbegin(); it != tools.rend(); ++it)
        (*it)->Render();
}

void a2dToolContr::SetCorridor(const a2dCorridor& corridor)
{
    a2dBaseTool* top = GetFirstTool();
    wxASSERT_MSG(top, "No tool set in controller");
    if (top)
        top->SetCorridor(corridor);
}

void a2dToolContr::SetSnap(bool snap)
{
    m_snap = snap;
    if (a2dRestrictionEngine* engine = EngineFor(m_drawingPart.Get()))
    {
        engine->SetSnap(snap);
        engine->SignalChange();
    }
}

void a2dToolContr::AppendTool(a2dBaseTool* tool)
{
    wxCHECK_RET(tool, "no tool to append");
    m_tools.push_back(tool);
}

a2dBaseTool* a2dToolContr::FindToolByName(const wxString& name) const
{
    for (const a2dSmrtPtr<a2dBaseTool>& tool : m_tools)
        if (tool->GetClassInfo() && name == tool->GetClassInfo()->GetClassName())
            return tool.Get();
    return nullptr;
}

namespace
{
bool HasClassName(const a2dBaseTool* tool, const wxString& name)
{
    return tool->GetClassInfo() && name == tool->GetClassInfo()->GetClassName();
}
} // namespace

bool a2dToolContr::ActivateToolByName(const wxString& name, bool exclusive)
{
    const std::list<a2dSmrtPtr<a2dBaseTool>> tools = m_tools;
    bool any = false;
    for (const a2dSmrtPtr<a2dBaseTool>& tool : tools)
    {
        if (HasClassName(tool.Get(), name))
        {
            tool->SetActive(true);
            any = true;
        }
        else if (exclusive)
            tool->SetActive(false);
    }
    return any;
}

bool a2dToolContr::EnableToolByName(const wxString& name, bool exclusive)
{
    bool any = false;
    for (const a2dSmrtPtr<a2dBaseTool>& tool : m_tools)
    {
        if (HasClassName(tool.Get(), name))
        {
            tool->SetEvtHandlerEnabled(true);
            any = true;
        }
        else if (exclusive)
            tool->SetEvtHandlerEnabled(false);
    }
    return any;
}

bool a2dToolContr::EnableTool(a2dBaseTool* tool, bool exclusive)
{
    bool any = false;
    for (const a2dSmrtPtr<a2dBaseTool>& entry : m_tools)
    {
        if (entry.Get() == tool)
        {
            entry->SetEvtHandlerEnabled(true);
            any = true;
        }
        else if (exclusive)
            entry->SetEvtHandlerEnabled(false);
    }
    return any;
}

bool a2dToolContr::DisableToolByName(const wxString& name)
{
    bool any = false;
    for (const a2dSmrtPtr<a2dBaseTool>& tool : m_tools)
        if (HasClassName(tool.Get(), name))
        {
            tool->SetEvtHandlerEnabled(false);
            any = true;
        }
    return any;
}

bool a2dToolContr::DisableTool(a2dBaseTool* tool)
{
    bool any = false;
    for (const a2dSmrtPtr<a2dBaseTool>& entry : m_tools)
        if (entry.Get() == tool)
        {
            entry->SetEvtHandlerEnabled(false);
            any = true;
        }
    return any;
}

void a2dToolContr::OnPaint(wxPaintEvent& event)
{
    a2dSmrtPtr<a2dBaseTool> top = GetFirstTool();
    if (!top)
        return;
    top->ProcessEvent(event);
    event.Skip(false);
}

void a2dToolContr::OnIdle(wxIdleEvent& event)
{
    a2dSmrtPtr<a2dBaseTool> top = GetFirstTool();
    if (top)
        top->ProcessEvent(event);
}

void a2dToolContr::OnEnterWindow(wxMouseEvent& event)
{
    event.Skip();
}

a2dObject* a2dToolContr::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}
