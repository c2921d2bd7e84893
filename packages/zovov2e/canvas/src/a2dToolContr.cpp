#include "canvas/a2dToolContr.h"

#include <wx/dcclient.h>

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dDrawingPart.h"
#include "general/a2dComEvent.h"

wxIMPLEMENT_CLASS(a2dToolContr, a2dObject);

typedef void (wxEvtHandler::*a2dToolComEventFunction)(a2dComEvent&);

wxBEGIN_EVENT_TABLE(a2dToolContr, a2dObject)
    EVT_PAINT(a2dToolContr::OnPaint)
    EVT_IDLE(a2dToolContr::OnIdle)
    EVT_ENTER_WINDOW(a2dToolContr::OnEnterWindow)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(a2dToolEvtHandler, wxEvtHandler)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dToolComEventFunction, a2dToolEvtHandler::OnComEvent))
wxEND_EVENT_TABLE()

void a2dToolEvtHandler::OnComEvent(a2dComEvent& event)
{
    event.Skip();
}

const int a2dToolContr::toolBeforePushSignal = wxNewId();
const int a2dToolContr::toolPushedSignal = wxNewId();
const int a2dToolContr::toolPoppedSignal = wxNewId();

a2dToolContr::a2dToolContr(a2dDrawingPart* drawingPart)
    : m_drawingPart(drawingPart)
{
}

// The tools are released without being stopped.
a2dToolContr::~a2dToolContr() = default;

void a2dToolContr::SetDrawingPart(a2dDrawingPart* drawingPart)
{
    m_drawingPart = drawingPart;
}

void a2dToolContr::DetachFromDrawingPart()
{
    SetEvtHandlerEnabled(false);
    PopAllTools(true);
    m_drawingPart = nullptr;
}

bool a2dToolContr::StartEditingObject(a2dCanvasObject*, a2dIterC&)
{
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

    if (a2dBaseTool* top = GetFirstTool())
    {
        a2dComEvent before(top, tool, toolBeforePushSignal);
        top->ProcessEvent(before);
    }
    if (!tool->OnPushed())
        return false;

    for (auto it = m_tools.rbegin(); it != m_tools.rend(); ++it)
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
    if (m_tools.empty())
        return false;
    m_popping = true;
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

    if (a2dBaseTool* newTop = GetFirstTool())
    {
        a2dComEvent event(newTop, top.Get(), toolPoppedSignal);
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
