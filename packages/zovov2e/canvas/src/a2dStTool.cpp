#include "canvas/a2dStTool.h"

#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/window.h>

#include <cmath>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCommandMasked.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStDrawTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dWalker_RemoveProperty.h"
#include "general/a2dComEvent.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dMenuIdItem.h"
#include "general/a2dUiRunner.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dStTool, a2dBaseTool);

const int a2dStTool::addObjectSignal = wxNewId();
const int a2dStTool::editObjectSignal = wxNewId();

typedef void (wxEvtHandler::*a2dStToolComEventFunction)(a2dComEvent&);
typedef void (wxEvtHandler::*a2dStToolCommandEventFunction)(a2dCommandProcessorEvent&);

wxBEGIN_EVENT_TABLE(a2dStTool, a2dBaseTool)
    EVT_KEY_DOWN(a2dStTool::OnKeyDown)
    EVT_KEY_UP(a2dStTool::OnKeyUp)
    EVT_CHAR(a2dStTool::OnChar)
    EVT_MOUSE_EVENTS(a2dStTool::OnMouseEvent)
    wx__DECLARE_EVT0(wxEVT_COM_EVENT, wxEVENT_HANDLER_CAST(a2dStToolComEventFunction, a2dStTool::OnComEvent))
    EVT_PAINT(a2dStTool::OnPaint)
    EVT_IDLE(a2dStTool::OnIdle)
    wx__DECLARE_EVT0(a2dEVT_COMMAND_DO, wxEVENT_HANDLER_CAST(a2dStToolCommandEventFunction, a2dStTool::OnDoEvent))
    wx__DECLARE_EVT0(a2dEVT_COMMAND_UNDO, wxEVENT_HANDLER_CAST(a2dStToolCommandEventFunction, a2dStTool::OnUndoEvent))
wxEND_EVENT_TABLE()

const a2dMenuIdItem& CmdMenu_NoMenu()
{
    static a2dMenuIdItem item(wxS("CmdMenu_NoMenu"), wxS("No Menu"), wxS("No menu"));
    return item;
}

const a2dMenuIdItem& CmdMenu_NoDragMenu()
{
    static a2dMenuIdItem item(wxS("CmdMenu_NoDragMenu"), _("Drag the new object"), _("Drag new object in place"));
    return item;
}

namespace
{
// Command group names by tool class; an empty name stands for the class name of
// the tool itself. Classes not listed take the entry of their base in the class
// records.
struct GroupName
{
    const char* className;
    const char* name;
};
const GroupName groupNames[] = {
    { "a2dZoomTool", wxTRANSLATE("Zoom objects") },
    { "a2dSelectTool", wxTRANSLATE("Select object(s)") },
    { "a2dDeleteTool", wxTRANSLATE("Delete object") },
    { "a2dRotateTool", wxTRANSLATE("Rotate object") },
    { "a2dMovePinTool", wxTRANSLATE("Move Pin object") },
    { "a2dDragNewTool", wxTRANSLATE("Create new object") },
    { "a2dCopyTool", wxTRANSLATE("Copy") },
    { "a2dDragTool", wxTRANSLATE("Move object") },
    { "a2dDragOrgTool", wxTRANSLATE("Move object") },
    { "a2dDragMultiNewTool", wxTRANSLATE("Create new object") },
    { "a2dCopyMultiTool", wxTRANSLATE("Copy multiple objects") },
    { "a2dDragMultiTool", wxTRANSLATE("Move multiple objects") },
    { "a2dDrawRectangleTool", wxTRANSLATE("Draw Rectangle") },
    { "a2dDrawArcTool", wxTRANSLATE("Draw Arc") },
    { "a2dDrawVPathTool", wxTRANSLATE("Draw polygon") },
    { "a2dMeasureTool", wxTRANSLATE("Measure Tool") },
    { "a2dDrawWirePolylineLTool", wxTRANSLATE("Draw wire") },
    { "a2dDrawPolygonLTool", wxTRANSLATE("Draw polygon") },
    { "a2dDrawPolylineLTool", wxTRANSLATE("Draw polygon") },
    { "a2dSimpleEditPolygonTool", wxTRANSLATE("Edit polygon") },
    { "a2dDrawCircleTool", "" },
    { "a2dDrawEllipseTool", "" },
    { "a2dDrawEllipticArcTool", "" },
    { "a2dDrawLineTool", "" },
    { "a2dDrawTextTool", "" },
    { "a2dImageTool", "" },
    { "a2dPropertyTool", "" },
    { "a2dFollowLink", "" },
    { "a2dMasterDrawBase", "" },
};

// The restriction engine of the habitat, or none.
a2dRestrictionEngine* EngineOf(a2dHabitat* habitat)
{
    return habitat ? habitat->GetRestrictionEngine() : nullptr;
}
} // namespace

a2dStTool::a2dStTool(a2dStToolContr* controller)
    : a2dBaseTool(controller, &CmdMenu_NoMenu()), m_stcontroller(controller)
{
    if (controller)
        SetEventHandler(controller->GetDefaultToolEventHandler());
    m_annotate = false;
    if (a2dHabitat* habitat = GetToolHabitat())
        m_connectionGenerator = habitat->GetConnectionGenerator();
    a2dStTool::AdjustRenderOptions();
}

a2dStTool::a2dStTool(const a2dStTool& other, CloneOptions options, a2dRefMap* refs)
    : a2dBaseTool(other, options, refs),
      m_xanno(other.m_xanno),
      m_yanno(other.m_yanno),
      m_stcontroller(other.m_stcontroller),
      m_connectionGenerator(other.m_connectionGenerator),
      m_editatend(other.m_editatend),
      m_editOpacity(other.m_editOpacity),
      m_useEditOpaque(other.m_useEditOpaque)
{
    m_eventHandler = other.m_eventHandler;
    m_annotate = other.m_annotate;
    m_commandgroup = other.m_commandgroup;
}

a2dStTool::~a2dStTool()
{
    m_original = nullptr;
    m_canvasobject = nullptr;
    delete m_mousemenu;
}

wxString a2dStTool::GetCommandGroupName() const
{
    const wxClassInfo* own = GetClassInfo();
    for (const wxClassInfo* info = own; info && info != wxCLASSINFO(a2dStTool); info = info->GetBaseClass1())
        for (const GroupName& entry : groupNames)
            if (wxString(info->GetClassName()) == entry.className)
                return *entry.name ? wxGetTranslation(entry.name) : wxString(own->GetClassName());
    return own ? wxString(own->GetClassName()) : wxString();
}

a2dStToolContr* a2dStTool::GetStToolContr() const
{
    // Held by the base as a self-clearing link; the typed pointer follows it.
    return GetToolController() ? m_stcontroller : nullptr;
}

a2dHabitat* a2dStTool::GetToolHabitat() const
{
    a2dDrawingPart* part = GetDrawingPart();
    if (a2dDrawing* drawing = part ? part->GetDrawing() : nullptr)
        if (drawing->GetHabitat())
            return drawing->GetHabitat();
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

void a2dStTool::SetMousePopupMenu(wxMenu* menu)
{
    if (menu == m_mousemenu)
        return;
    delete m_mousemenu;
    m_mousemenu = menu;
}

void a2dStTool::SetActive(bool active)
{
    // The base clears the halted flag; a halted tool must reopen its group.
    const bool wasHalted = m_halted;
    a2dBaseTool::SetActive(active);
    m_pending = true;
    a2dDrawingPart* part = GetDrawingPart();
    if (active)
    {
        if (a2dRestrictionEngine* engine = EngineOf(GetToolHabitat()))
            engine->SetParentSnapObjects(m_parentobject.Get());
        if (part)
            part->SetCursor(m_busy && part->GetDrawing() ? m_toolBusyCursor : m_toolcursor);
        if (wasHalted)
        {
            m_halted = false;
            OpenCommandGroup(true);
        }
    }
    else if (a2dDrawing* drawing = part && part->GetShowObject() ? part->GetDrawing() : nullptr)
    {
        if (a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor())
            processor->SetCurrentCanvasObject(nullptr);
    }
}

bool a2dStTool::EnterBusyMode()
{
    if (!a2dBaseTool::EnterBusyMode())
        return false;
    if (!CreateToolObjects())
    {
        AbortBusyMode();
        return false;
    }
    return true;
}

void a2dStTool::ReleaseToolObjects()
{
    RemoveToolObjects();
    if (a2dCanvasObjectPtr original = m_original)
    {
        if (!original->GetVisible())
            original->SetVisible(true);
        original->SetPending(true);
        original->SetSnapTo(true);
        m_original = nullptr;
    }
    m_canvasobject = nullptr;
    if (a2dStToolContr* controller = GetStToolContr())
        controller->ClearStatusTexts();
}

void a2dStTool::FinishBusyMode(bool closeCommandGroup)
{
    if (!m_busy)
        return;
    a2dSmrtPtr<a2dStTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    ReleaseToolObjects();
    a2dBaseTool::FinishBusyMode(closeCommandGroup);
}

void a2dStTool::AbortBusyMode()
{
    a2dSmrtPtr<a2dStTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    ReleaseToolObjects();
    a2dBaseTool::AbortBusyMode();
}

void a2dStTool::AdjustRenderOptions()
{
    int mode = m_stcontroller && GetToolController() ? m_stcontroller->GetRenderMode() : 3;
    if (mode < 0 || mode > 3)
    {
        wxFAIL_MSG("invalid render mode of the tool controller");
        mode = 3;
    }
    m_renderOriginal = mode >= 2;
    m_renderEditcopyOnTop = mode == 1;
    m_renderEditcopy = mode == 3;
    m_renderEditcopyRectangle = mode == 0;
}

void a2dStTool::Render()
{
    if (!m_busy || !m_canvasobject)
        return;
    AdjustRenderOptions();
    if (m_original && m_original->GetVisible() != m_renderOriginal)
    {
        // Changed while rendering: must not ask for another redraw.
        const bool ignoring = a2dCanvasObject::GetIgnoreAllPending();
        a2dCanvasObject::SetIgnoreAllPending(true);
        m_original->SetVisible(m_renderOriginal);
        m_original->SetPending(true);
        a2dCanvasObject::SetIgnoreAllPending(ignoring);
    }
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return;
    // Tool objects are left out of the normal passes; these draw them on top.
    auto ownStyle = [&](unsigned int pass) {
        drawer->SetDrawStyle(a2dFILLED);
        part->RenderTopObject(a2dCanvasObjectFlags::VISIBLE, pass, 0);
    };
    auto fixedStyle = [&](unsigned int pass) {
        a2dHabitat* habitat = GetToolHabitat();
        drawer->SetDrawerFill(a2dStockTransparentFill ? *a2dStockTransparentFill : a2dFill());
        if (habitat && habitat->GetHandle())
            drawer->SetDrawerStroke(habitat->GetHandle()->GetStroke());
        drawer->SetDrawStyle(a2dFIX_STYLE);
        part->RenderTopObject(a2dCanvasObjectFlags::VISIBLE, pass, 0);
        drawer->ReStoreFixedStyle();
        drawer->SetDrawStyle(a2dFILLED);
    };
    if (m_renderEditcopyOnTop)
        ownStyle(renderPassToolObjects);
    if (m_renderEditcopy)
    {
        // The drawer has no opacity of its own: the semi-transparent styles draw as
        // their opaque counterparts.
        const bool controllerOpacity = m_useEditOpaque == 4 && m_stcontroller && m_stcontroller->GetUseOpaqueEditcopy();
        if (m_useEditOpaque == 1 || controllerOpacity)
            ownStyle(renderPassToolObjects);
        else
            fixedStyle(renderPassToolObjectsFixed);
    }
    if (m_renderEditcopyRectangle)
        fixedStyle(renderPassToolObjectBoxes);
    ownStyle(renderPassToolDecorations);
    RenderAnnotation();
}

bool a2dStTool::Halt()
{
    if (m_busy && !m_halted)
        m_halted = true;
    m_pending = true;
    return false;
}

a2dBaseTool* a2dStTool::EditNewObject(a2dCanvasObject* object)
{
    if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->SetCurrentCanvasObject(nullptr);
    a2dStToolContr* controller = GetStToolContr();
    if (m_editatend && controller)
    {
        if (m_busy)
            FinishBusyMode(false);
        a2dSmrtPtr<a2dObjectEditTool> tool = new a2dObjectEditTool(controller);
        tool->SetEventHandler(m_eventHandler ? m_eventHandler.Get() : this);
        tool->SetFill(m_fill);
        tool->SetStroke(m_stroke);
        controller->PushTool(tool.Get());
        if (object && !object->GetVisible())
        {
            object->SetVisible(true);
            object->SetPending(true);
        }
        tool->StartToEdit(object);
        return tool.Get();
    }
    if (m_busy)
        FinishBusyMode(true);
    if (a2dDrawingPart* part = GetDrawingPart())
        part->Update(41);
    return nullptr;
}

void a2dStTool::ApplyFinishOptions(a2dCanvasObject* original)
{
    a2dStToolContr* controller = GetStToolContr();
    a2dDrawingPart* part = GetDrawingPart();
    if (!controller || !part)
        return;
    if (controller->GetSelectAtEnd())
    {
        DeselectAll();
        if (original && original->GetSelectable())
        {
            if (!original->GetSelected())
                original->SetSelectPending(true);
            original->SetSelected(true);
            if (!original->GetSelected2())
                original->SetSelectPending(true);
            original->SetSelected2(true);
        }
    }
    a2dDrawing* drawing = part->GetDrawing();
    a2dCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (controller->GetFinishMasked() && processor && part->GetShowObject())
        processor->Submit(new a2dCommandMasked(part->GetShowObject(), m_commandgroup.Get(),
                                               a2dCanvasObjectFlags::SELECTED, a2dCanvasObjectFlags::SELECTED2));
}

void a2dStTool::CompleteNewObject()
{
    a2dStToolContr* controller = GetStToolContr();
    if (m_editatend && controller && controller->GetDrawingPart())
    {
        a2dSmrtPtr<a2dStTool> hold;
        if (GetRefCount() > 0)
            hold = this;
        a2dCanvasObjectPtr original = m_original;
        m_pending = true;
        // A drawing tool's finishing applies them itself.
        if (!dynamic_cast<a2dStDrawTool*>(this))
            ApplyFinishOptions(original.Get());
        EditNewObject(original.Get());
        return;
    }
    if (m_busy)
        FinishBusyMode(true);
}

wxRect a2dStTool::GetAnnotationRect() const
{
    if (m_annotation.empty())
        return wxRect();
    wxMemoryDC dc;
    dc.SetFont(m_annotateFont);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(m_annotation, &w, &h);
    return wxRect(m_xanno - 2, m_yanno - 2, w + 4, h + 4);
}

void a2dStTool::AddAnnotationArea()
{
    if (!m_annotate)
        return;
    a2dDrawingPart* part = GetDrawingPart();
    const wxRect rect = GetAnnotationRect();
    if (part && !rect.IsEmpty())
        part->AddPendingUpdateArea(rect);
}

void a2dStTool::UpdateAnnotation()
{
    AddAnnotationArea();
    m_annotation.clear();
    m_xanno = m_x;
    m_yanno = m_y;
    AddAnnotationArea();
}

void a2dStTool::RenderAnnotation()
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!m_annotate || !m_busy || !m_canvasobject || m_annotation.empty() || !drawer)
        return;
    double x = 0.0;
    double y = 0.0;
    part->DeviceToWorld(m_xanno, m_yanno, &x, &y);
    drawer->SetFont(a2dFont(m_annotateFont.IsOk() ? m_annotateFont : *wxNORMAL_FONT, std::fabs(drawer->DeviceToWorldXRel(12))));
    drawer->DrawText(m_annotation, x, y, wxMINX | wxMAXY, false);
}

void a2dStTool::RemoveToolObjects()
{
    a2dCanvasObject* parent = m_parentobject.Get();
    a2dCanvasObjectList* children = parent ? parent->GetChildObjectList() : nullptr;
    if (children && children != wxNullCanvasObjectList)
    {
        // A copy: ending an edit may change the list.
        const std::vector<a2dCanvasObjectPtr> copy(children->begin(), children->end());
        for (const a2dCanvasObjectPtr& child : copy)
        {
            if (!child)
                continue;
            const bool ours = a2dCanvasObject::PROPID_ToolObject->GetPropertyValue(child.Get()) ==
                              static_cast<void*>(static_cast<a2dBaseTool*>(this));
            const bool overlay = child->GetToolOwned() &&
                                 a2dCanvasObject::PROPID_ToolDecoration->GetPropertyValue(child.Get());
            if (!ours && !overlay)
                continue;
            if (child->GetProperty(a2dCanvasObject::PROPID_Original, 0))
            {
                child->RemoveProperty(a2dCanvasObject::PROPID_Original);
                if (child->GetEditing())
                    child->EndEdit();
            }
            a2dWalker_RemoveProperty remover(false);
            remover.AddPropertyId(a2dCanvasObject::PROPID_Original);
            remover.AddPropertyId(a2dCanvasObject::PROPID_Editcopy);
            remover.Start(child.Get());
            child->RemoveProperty(a2dCanvasObject::PROPID_ToolObject);
            child->RemoveProperty(a2dCanvasObject::PROPID_ToolDecoration);
            child->RemoveProperty(a2dCanvasObject::PROPID_ViewSpecific);
            child->SetRelease(true);
            child->SetPending(true);
        }
    }
    RemoveAllDecorObjectsNoUpdate();
    if (m_original)
    {
        m_original->SetVisible(true);
        m_original->SetPending(true);
    }
}

void a2dStTool::DeselectAll()
{
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    a2dCanvasObjectList* children = shown ? shown->GetChildObjectList() : nullptr;
    if (!children || children == wxNullCanvasObjectList)
        return;
    for (const a2dCanvasObjectPtr& child : *children)
        if (child && (child->GetSelected() || child->GetSelected2()))
            child->SetPending(true);
    for (const a2dCanvasObjectPtr& child : *children)
    {
        if (!child)
            continue;
        child->SetSelected(false);
        child->SetSelected2(false);
    }
}

void a2dStTool::SetStatusText(const wxString& text, int field)
{
    if (a2dStToolContr* controller = GetStToolContr())
        controller->SetStatusText(text, field);
}

void a2dStTool::MouseToToolWorld(int x, int y, double& xWorld, double& yWorld) const
{
    xWorld = x;
    yWorld = y;
    a2dDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    part->DeviceToWorld(x, y, &xWorld, &yWorld);
    if (a2dCanvasObject* shown = part->GetShowObject())
    {
        a2dAffineMatrix inverse = shown->GetTransformMatrix();
        if (!inverse.IsIdentity() && inverse.Invert())
            inverse.TransformPoint(xWorld, yWorld);
    }
    const a2dAffineMatrix& corridor = m_corridor.GetInverseTransform();
    if (!corridor.IsIdentity())
        corridor.TransformPoint(xWorld, yWorld);
}

void a2dStTool::TakeMousePoint(const wxMouseEvent& event)
{
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    if (a2dRestrictionEngine* engine = EngineOf(GetToolHabitat()))
        engine->SetOrthogonal(event.ShiftDown());
}

void a2dStTool::GetKeyboardStep(double& dx, double& dy) const
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    const double unitsScale = drawing && drawing->GetUnitsScale() != 0.0 ? drawing->GetUnitsScale() : 1.0;
    const double scaleX = drawer && drawer->GetScaleX() != 0.0 ? drawer->GetScaleX() : 1.0;
    const double pixel = 1.0 / scaleX;
    dx = pixel;
    dy = pixel;
    if (a2dRestrictionEngine* engine = EngineOf(GetToolHabitat()))
    {
        const double gridX = engine->GetSnapGridX().GetValue();
        const double gridY = engine->GetSnapGridY().GetValue();
        if (gridX != 0.0)
            dx = gridX / unitsScale;
        if (gridY != 0.0)
            dy = gridY / unitsScale;
    }
    if (drawer && !drawer->GetYaxis())
        dy = -dy;
}

void a2dStTool::PrepareWires(const a2dCanvasObjectList& objects, bool walkWires, bool selectedEnds,
                             bool stopAtSelectedWire, bool createCopies, a2dRefMap* refs)
{
    a2dHabitat* habitat = GetToolHabitat();
    a2dConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : m_connectionGenerator;
    if (!generator || !m_parentobject)
        return;
    generator->PrepareForRerouteWiresOfObjects(m_parentobject.Get(), objects, walkWires, selectedEnds,
                                               stopAtSelectedWire, createCopies, this, refs);
}

bool a2dStTool::AddCurrent(a2dCanvasObject* object)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!object || !part || !part->GetDrawing())
        return false;
    a2dCanvasObjectPtr hold = object;
    a2dComEvent added(this, object, addObjectSignal);
    ProcessEvent(added);
    if (a2dCanvasCommandProcessor* processor = part->GetDrawing()->GetCanvasCommandProcessor())
        processor->AddCurrent(object, true, nullptr, m_parentobject.Get());
    return false;
}

void a2dStTool::OnKeyDown(wxKeyEvent& event)
{
    a2dRestrictionEngine* engine = EngineOf(GetToolHabitat());
    if (m_busy && event.GetKeyCode() == WXK_SHIFT && engine)
        engine->SetOrthogonal(true);
    else
        event.Skip();
}

void a2dStTool::OnKeyUp(wxKeyEvent& event)
{
    a2dRestrictionEngine* engine = EngineOf(GetToolHabitat());
    if (m_busy && event.GetKeyCode() == WXK_SHIFT && engine)
        engine->SetOrthogonal(false);
    else
        event.Skip();
}

void a2dStTool::OnChar(wxKeyEvent& event)
{
    if (!m_busy || !m_canvasobject || !m_canvasobject->GetDraggable())
    {
        event.Skip();
        return;
    }
    double dx = 0.0;
    double dy = 0.0;
    GetKeyboardStep(dx, dy);
    double shiftX = 0.0;
    double shiftY = 0.0;
    switch (event.GetKeyCode())
    {
    case WXK_LEFT:
        shiftX = -dx;
        break;
    case WXK_RIGHT:
        shiftX = dx;
        break;
    case WXK_UP:
        shiftY = dy;
        break;
    case WXK_DOWN:
        shiftY = -dy;
        break;
    default:
        event.Skip();
        return;
    }
    m_xwprev = m_canvasobject->GetPosX() + shiftX;
    m_ywprev = m_canvasobject->GetPosY() + shiftY;
    a2dAffineMatrix matrix = m_canvasobject->GetTransformMatrix();
    matrix.Translate(shiftX, shiftY);
    m_canvasobject->SetTransformMatrix(matrix);
    m_canvasobject->SetPending(true);
    m_pending = true;
}

void a2dStTool::OnMouseEvent(wxMouseEvent& event)
{
    wxWindow* window = GetDisplayWindow();
    if (event.GetEventType() == wxEVT_RIGHT_UP && m_mousemenu && window)
    {
        a2dGeneralGlobal::GetUiRunner()->PopupMenu(window, m_mousemenu, event.GetPosition());
        return;
    }
    event.Skip();
}

void a2dStTool::OnComEvent(a2dComEvent& event)
{
    if (GetEvtHandlerEnabled() && event.GetId() == a2dToolContr::toolPoppedSignal && !m_busy && m_editatend)
        CloseCommandGroup();
    event.Skip();
}

void a2dStTool::OnPaint(wxPaintEvent& event)
{
    event.Skip();
}

void a2dStTool::OnIdle(wxIdleEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!(m_canvasobject && m_pending && m_busy))
    {
        event.Skip();
        return;
    }
    m_pending = false;
    if (part)
        part->AddPendingUpdateArea(m_canvasobject.Get());
    m_canvasobject->Update(2);
    if (part)
        part->AddPendingUpdateArea(m_canvasobject.Get());
    UpdateAnnotation();
}

void a2dStTool::OnDoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStTool::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    event.Skip();
}

void a2dStTool::FinishOnSpace(wxKeyEvent& event)
{
    if (m_busy && event.GetKeyCode() == WXK_SPACE)
    {
        FinishBusyMode(true);
        return;
    }
    event.Skip();
}

a2dCanvasObject* a2dStTool::HitOnLeftPress(wxMouseEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!GetActive() || !part)
    {
        event.Skip();
        return nullptr;
    }
    part->SetCursor(m_toolcursor);
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    if (!event.LeftDown())
    {
        event.Skip();
        return nullptr;
    }
    m_canvasobject = part->IsHitWorld(m_xwprev, m_ywprev, wxLAYER_ALL);
    if (!m_canvasobject)
        event.Skip();
    return m_canvasobject;
}

wxMouseEvent a2dStTool::LeftPressAt(int x, int y)
{
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.m_x = x;
    press.m_y = y;
    press.SetLeftDown(true);
    return press;
}

bool a2dStTool::LeftPressAtWorld(double x, double y, wxMouseEvent& press) const
{
    a2dDrawer2D* drawer = GetDrawer();
    if (!drawer)
        return false;
    const a2dAffineMatrix& mapping = drawer->GetUserToDeviceTransform();
    press = LeftPressAt(static_cast<int>(std::floor(x * mapping.GetValue(0, 0) + mapping.GetValue(2, 0) + 0.5)),
                        static_cast<int>(std::floor(y * mapping.GetValue(1, 1) + mapping.GetValue(2, 1) + 0.5)));
    return true;
}
