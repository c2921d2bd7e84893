#include "canvas/a2dStDrawTool.h"

#include "a2dShapeToolSteps.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dStDrawTool, a2dStTool);

typedef void (wxEvtHandler::*a2dStDrawToolComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dStDrawToolCommandEventFunction)(a2dCommandProcessorEvent&);

wxBEGIN_EVENT_TABLE(a2dStDrawTool, a2dStTool)
    EVT_KEY_DOWN(a2dStDrawTool::OnKeyDown)
    EVT_KEY_UP(a2dStDrawTool::OnKeyUp)
    EVT_CHAR(a2dStDrawTool::OnChar)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dStDrawToolComEventFunction, a2dStDrawTool::OnComEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_CANUNDO,
                     wxEVENT_HANDLER_CAST(a2dStDrawToolCommandEventFunction, a2dStDrawTool::OnCanUndoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_CANREDO,
                     wxEVENT_HANDLER_CAST(a2dStDrawToolCommandEventFunction, a2dStDrawTool::OnCanRedoEvent))
wxEND_EVENT_TABLE()

a2dStDrawTool::a2dStDrawTool(a2dStToolContr* controller)
    : a2dStTool(controller)
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->ConnectEvent(wxEVT_COM_EVENT, this);
    m_stroke = a2dStroke(wxColour(0, 0, 0), 0, a2dSTROKE_SOLID);
    m_fill = a2dFill(wxColour(255, 0, 0), a2dFILL_SOLID);
    m_followHabitat = true;
}

a2dStDrawTool::~a2dStDrawTool()
{
    if (a2dCanvasGlobals)
        a2dCanvasGlobals->DisconnectEvent(wxEVT_COM_EVENT, this);
}

bool a2dStDrawTool::TakeDrawPoint(wxMouseEvent& event, double& x, double& y)
{
    if (!GetActive())
    {
        event.Skip();
        return false;
    }
    m_x = event.GetX();
    m_y = event.GetY();
    a2dShapeToolSteps::WorldPoint(*this, event, x, y);
    m_xwprev = x;
    m_ywprev = y;
    return true;
}

void a2dStDrawTool::AnnotateBesidePointer(const wxString& text)
{
    AddAnnotationArea();
    m_annotation = text;
    const int h = a2dShapeToolSteps::TextHeight(m_annotateFont, m_annotation);
    m_xanno = m_x + h;
    m_yanno = m_y + h;
    AddAnnotationArea();
}

void a2dStDrawTool::TakeTemplateStyle(const a2dCanvasObject& templ)
{
    m_layer = templ.GetLayer();
    m_fill = templ.GetFill();
    m_stroke = templ.GetStroke();
    m_contourwidth = templ.GetContourWidth();
}

void a2dStDrawTool::ApplyDrawStyle(a2dCanvasObject* object)
{
    object->SetContourWidth(m_contourwidth);
    object->SetStroke(m_stroke);
    object->SetFill(m_fill);
    object->SetLayer(m_layer);
}

bool a2dStDrawTool::BeginWith(a2dCanvasObject* object)
{
    m_original = object;
    if (!EnterBusyMode())
    {
        m_original = nullptr;
        return false;
    }
    AddCurrent(m_original.Get());
    return true;
}

bool a2dStDrawTool::EnterBusyMode()
{
    m_pending = true;
    return a2dStTool::EnterBusyMode();
}

void a2dStDrawTool::FinishBusyMode(bool closeCommandGroup)
{
    a2dSmrtPtr<a2dStDrawTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    a2dCanvasObjectPtr original = m_original;
    m_pending = true;
    ApplyFinishOptions(original.Get());
    if (m_busy)
        a2dStTool::FinishBusyMode(closeCommandGroup);
}

void a2dStDrawTool::AbortBusyMode()
{
    m_pending = true;
    a2dStTool::AbortBusyMode();
}

void a2dStDrawTool::AdjustRenderOptions()
{
    a2dStTool::AdjustRenderOptions();
}

bool a2dStDrawTool::CreateToolObjects()
{
    if (!m_original)
        return true;
    const a2dObject::CloneOptions options = a2dObject::clone_members | a2dObject::clone_childs |
                                            a2dCanvasObject::clone_setoriginal | a2dCanvasObject::clone_seteditcopy;
    a2dObject* clone = m_original->Clone(options);
    m_canvasobject = wxDynamicCast(clone, a2dCanvasObject);
    if (!m_canvasobject)
    {
        // Not a canvas object: nothing holds it.
        if (clone && clone->GetRefCount() == 0)
            delete clone;
        return false;
    }
    m_original->SetSnapTo(false);
    if (m_canvasobject->GetSelectable() && m_canvasobject->GetSelected())
    {
        m_canvasobject->SetSelectPending(true);
        m_canvasobject->SetSelected(false);
    }
    AddEditobject(m_canvasobject.Get());
    AdjustRenderOptions();
    if (m_original->GetVisible() != m_renderOriginal)
    {
        m_original->SetVisible(m_renderOriginal);
        m_original->SetPending(true);
    }
    m_pending = true;
    return true;
}

void a2dStDrawTool::OnKeyDown(wxKeyEvent& event)
{
    if (!m_busy)
    {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode())
    {
    case WXK_ESCAPE:
        AbortBusyMode();
        break;
    case WXK_SPACE:
        FinishBusyMode(true);
        break;
    default:
        event.Skip();
    }
}

void a2dStDrawTool::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
}

void a2dStDrawTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy)
        event.Skip();
}

void a2dStDrawTool::OnComEvent(a2dComEvent& event)
{
    a2dHabitat* habitat = GetToolHabitat();
    // A broadcast through the canvas globals: the other listeners get it too.
    event.Skip();
    if (!m_followHabitat || !habitat || event.GetId() != a2dHabitat::ContourWidthChangedId)
        return;
    TakeHabitatContourWidth(*habitat);
}

void a2dStDrawTool::TakeHabitatContourWidth(const a2dHabitat& habitat)
{
    a2dDrawing* drawing = GetDrawing();
    const double unitsScale = drawing && drawing->GetUnitsScale() != 0.0 ? drawing->GetUnitsScale() : 1.0;
    m_contourwidth = habitat.GetContourWidth().GetValue() / unitsScale;
    if (m_busy)
    {
        if (m_canvasobject)
            m_canvasobject->SetContourWidth(m_contourwidth);
        if (m_original)
            m_original->SetContourWidth(m_contourwidth);
    }
}

void a2dStDrawTool::OnCanUndoEvent(a2dCommandProcessorEvent& event)
{
    if (m_busy && !m_halted)
        event.Veto();
}

void a2dStDrawTool::OnCanRedoEvent(a2dCommandProcessorEvent& event)
{
    if (m_busy && !m_halted)
        event.Veto();
}
