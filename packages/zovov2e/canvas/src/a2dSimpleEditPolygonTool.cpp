#include "canvas/a2dSimpleEditPolygonTool.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolyHandleL.h"
#include "canvas/a2dPolylineL.h"
#include "general/a2dRefMap.h"

wxIMPLEMENT_CLASS(a2dSimpleEditPolygonTool, a2dStTool);

wxBEGIN_EVENT_TABLE(a2dSimpleEditPolygonTool, a2dStTool)
    EVT_MOUSE_EVENTS(a2dSimpleEditPolygonTool::OnMouseEvent)
    EVT_CHAR(a2dSimpleEditPolygonTool::OnChar)
wxEND_EVENT_TABLE()

a2dSimpleEditPolygonTool::a2dSimpleEditPolygonTool(a2dStToolContr* controller, a2dCanvasObject* object, int index,
                                                   int editMode)
    : a2dStTool(controller), m_index(index), m_editMode(editMode)
{
    m_original = object;
    if (a2dDrawingPart* part = GetDrawingPart())
        part->SetMouseEvents(false);
}

a2dSimpleEditPolygonTool::~a2dSimpleEditPolygonTool()
{
    if (a2dDrawingPart* part = GetDrawingPart())
        part->SetMouseEvents(true);
    m_handle = nullptr;
}

a2dConnectionGenerator* a2dSimpleEditPolygonTool::Generator() const
{
    a2dHabitat* habitat = GetToolHabitat();
    if (habitat && habitat->GetConnectionGenerator())
        return habitat->GetConnectionGenerator();
    return m_connectionGenerator;
}

bool a2dSimpleEditPolygonTool::EnterBusyMode()
{
    if (!m_original)
        return false;
    m_savedSelected = m_original->GetSelected();
    a2dConnectionGenerator* generator = Generator();
    if (generator)
    {
        m_savedRerouting = generator->GetNoEditCopies();
        generator->SetNoEditCopies(true);
    }
    const bool entered = a2dStTool::EnterBusyMode();
    if (entered)
    {
        if (a2dDrawingPart* part = GetDrawingPart())
            if (m_canvasobject)
                part->SetCorridor(m_canvasobject.Get(), m_canvasobject.Get());
    }
    else if (generator)
        generator->SetNoEditCopies(m_savedRerouting);
    return entered;
}

bool a2dSimpleEditPolygonTool::CreateToolObjects()
{
    if (!m_original)
        return false;
    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    m_canvasobject = m_original->StartEdit(this, 1, 3, refs.Get());
    if (!m_canvasobject)
        return false;
    a2dCanvasObjectList edited;
    edited.push_back(m_original.Get());
    // The wire's own joins to objects stay joins: no wires are made in their place.
    PrepareWires(edited, true, false, false, false, refs.Get());
    refs->LinkReferences(true);
    AdjustRenderOptions();
    if (m_original->GetVisible() != m_renderOriginal)
    {
        m_original->SetVisible(m_renderOriginal);
        m_original->SetPending(true);
    }
    m_pending = true;
    return true;
}

void a2dSimpleEditPolygonTool::RemoveToolObjects()
{
    if (a2dConnectionGenerator* generator = Generator())
        generator->RerouteWires(true, true);
    // The copy's pins were joined to the wire's partners; the joins go with it.
    if (m_canvasobject)
        m_canvasobject->DisConnectWith(nullptr, wxEmptyString, false);
    if (m_original && m_original->GetEditing() && m_canvasobject)
        m_canvasobject->EndEdit();
    a2dStTool::RemoveToolObjects();
    m_handle = nullptr;
}

void a2dSimpleEditPolygonTool::AbortBusyMode()
{
    if (a2dDrawingPart* part = GetDrawingPart())
        part->ClearCorridor();
    if (a2dConnectionGenerator* generator = Generator())
        generator->SetNoEditCopies(m_savedRerouting);
    if (m_busy)
        a2dStTool::FinishBusyMode(true);
}

void a2dSimpleEditPolygonTool::FinishOrAbort(bool abort)
{
    if (a2dDrawingPart* part = GetDrawingPart())
        part->ClearCorridor();
    a2dStTool::FinishOrAbort(abort);
}

void a2dSimpleEditPolygonTool::FinishEdit()
{
    a2dSmrtPtr<a2dSimpleEditPolygonTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    a2dDrawingPart* part = GetDrawingPart();
    if (part)
        part->ClearCorridor();
    wxCHECK_RET(GetBusy(), "GetBusy()");
    a2dPolyHandleL* handle = dynamic_cast<a2dPolyHandleL*>(m_handle.Get());
    if (m_editMode == 0 && m_original && m_canvasobject)
    {
        const bool originalOwned = m_original->GetToolOwned();
        const bool copyOwned = m_canvasobject->GetToolOwned();
        m_original->SetToolOwned(true);
        m_canvasobject->SetToolOwned(true);
        a2dPin* pin = handle ? handle->GetPin() : nullptr;
        a2dPinClass* pinClass = pin ? pin->GetPinClass() : nullptr;
        a2dConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
        if (generator && part && part->GetShowObject())
        {
            a2dPin* found = generator->FindPinsToConnectToPin(part->GetShowObject(), pin, a2dConnectTask_PinsNearPin,
                                                              GetHitMarginWorld(), a2dCanvasObjectFlags::VISIBLE);
            if (found && !pin->IsConnectedTo(found))
                if (a2dCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
                    processor->Submit(new a2dCommand_ConnectPins(pin, found));
        }
        m_original->SetToolOwned(originalOwned);
        m_canvasobject->SetToolOwned(copyOwned);
    }
    if (m_original && m_original->GetSelectable() && m_original->GetSelected() != m_savedSelected)
    {
        m_original->SetSelectPending(true);
        m_original->SetSelected(m_savedSelected);
    }
    if (a2dConnectionGenerator* generator = Generator())
        generator->SetNoEditCopies(m_savedRerouting);
    a2dStTool::FinishBusyMode(true);
}

void a2dSimpleEditPolygonTool::Deliver(wxMouseEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    if (!shown)
        return;
    a2dIterC ic(part);
    ic.SetLayer(wxLAYER_ALL);
    ic.SetPerLayerMode(false);
    a2dHitEvent hit(m_xwprev, m_ywprev);
    hit.m_event = &event;
    a2dAffineMatrix inverse = shown->GetTransformMatrix();
    inverse.Invert();
    {
        a2dIterCUScope level(ic, inverse, a2dBoundingBox::_IN);
        shown->ProcessCanvasObjectEvent(ic, hit);
    }
    if (a2dConnectionGenerator* generator = Generator())
        generator->RerouteWires(false, true);
}

void a2dSimpleEditPolygonTool::StartEdit(wxMouseEvent& event)
{
    if (!EnterBusyMode())
        return;
    a2dPolylineL* copy = dynamic_cast<a2dPolylineL*>(m_canvasobject.Get());
    a2dPolylineL* original = dynamic_cast<a2dPolylineL*>(m_original.Get());
    if (!copy || !original)
        return;
    const int segment = copy->FindSegmentIndexAt(wxPoint2DDouble(m_xwprev, m_ywprev), GetHitMarginWorld());
    if (segment < 0)
        return;
    wxString name;
    switch (m_editMode)
    {
    case 0:
        name = wxS("__index__");
        break;
    case 1:
        name = wxS("__segment__");
        break;
    case 2:
        name = event.AltDown() ? wxS("__segment__") : wxS("__insert__");
        break;
    default:
        wxFAIL_MSG("0");
        return;
    }
    a2dVertexList* copyList = copy->GetSegments();
    a2dVertexList* sourceList = original->GetSegments();
    const size_t at = static_cast<size_t>(segment);
    a2dLineSegment* source = sourceList && at < sourceList->size() ? (*sourceList)[at] : nullptr;
    a2dSmrtPtr<a2dPolyHandleL> handle =
        new a2dPolyHandleL(copy, (*copyList)[at], source, copyList, sourceList, m_xwprev, m_ywprev, name);
    m_handle = handle.Get();
    copy->Append(handle.Get());
    handle->SetBin2(true);
    handle->SetLayer(copy->GetLayer());
    handle->SetPending(true);
    handle->SetPrerenderaschild(false);
    copy->SetVisiblechilds(true);
    copy->SetChildrenOnSameLayer(true);
    copy->SetPending(true);
    copy->Update(3);
    if (m_index >= 0)
        copy->SetHandleToIndex(handle.Get(), static_cast<size_t>(m_index));
    // A wire end dragged takes its pin along.
    if (m_editMode == 0 && sourceList && m_index >= 0)
    {
        if (m_index == 0)
            handle->SetPin(original->FindBeginPin());
        else if (static_cast<size_t>(m_index) + 1 == sourceList->size())
            handle->SetPin(original->FindEndPin());
    }
    if (a2dDrawingPart* part = GetDrawingPart())
        part->ClearCorridor();
    Deliver(event);
}

void a2dSimpleEditPolygonTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive())
    {
        event.Skip();
        return;
    }
    a2dSmrtPtr<a2dSimpleEditPolygonTool> hold;
    if (GetRefCount() > 0)
        hold = this;
    m_x = event.GetX();
    m_y = event.GetY();
    if (a2dDrawer2D* drawer = GetDrawer())
    {
        m_xwprev = drawer->DeviceToWorldX(m_x);
        m_ywprev = drawer->DeviceToWorldY(m_y);
    }
    const wxEventType type = event.GetEventType();
    const bool press = type == wxEVT_LEFT_DOWN;
    const bool dragging = event.Dragging();
    const bool release = type == wxEVT_LEFT_UP;
    if (!m_busy)
    {
        if (press || dragging)
            StartEdit(event);
        return;
    }
    if (!(press || dragging || release))
        return;
    if (a2dPolyHandleL* handle = dynamic_cast<a2dPolyHandleL*>(m_handle.Get()))
    {
        if (a2dPolygonL* copy = dynamic_cast<a2dPolygonL*>(m_canvasobject.Get()))
            if (m_index >= 0)
                copy->SetHandleToIndex(handle, static_cast<size_t>(m_index));
        if (press)
            if (a2dDrawingPart* part = GetDrawingPart())
                part->ClearCorridor();
        Deliver(event);
    }
    if (release && m_busy)
        FinishEdit();
}

void a2dSimpleEditPolygonTool::OnChar(wxKeyEvent& event)
{
    event.Skip();
}
