#include "canvas/a2dDrawing.h"

#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"
#include "canvas/a2dWalker_SetRoot.h"
#include "general/a2dCommandProcessorEvent.h"
#include "general/a2dRefMap.h"
#include "general/a2dWalker_SetProperty.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dDrawing, a2dObject);

// Static set-up in this order: com event ids, event types, event table.
const int a2dDrawing::sm_changedLayerSetup = wxNewId();
const int a2dDrawing::sm_changedLayerAvailability = wxNewId();

wxDEFINE_EVENT(a2dEVT_DRAWING_UPDATE, a2dDrawingEvent);
wxDEFINE_EVENT(a2dEVT_DRAWING_MODIFIED, a2dDrawingEvent);

namespace
{
typedef void (wxEvtHandler::*a2dCommandProcessorEventFunction)(a2dCommandProcessorEvent&);
typedef void (wxEvtHandler::*a2dDrawingEventFunction)(a2dDrawingEvent&);
typedef void (wxEvtHandler::*a2dComEventFunction)(a2dComEvent&);
} // namespace

#define A2D_DRAWING_EVT(type, functype, func) \
    wx__DECLARE_EVT0(type, wxEVENT_HANDLER_CAST(functype, func))

wxBEGIN_EVENT_TABLE(a2dDrawing, a2dObject)
    EVT_IDLE(a2dDrawing::OnIdle)
    A2D_DRAWING_EVT(wxEVT_COM_EVENT, a2dComEventFunction, a2dDrawing::OnComEvent)
    EVT_CUSTOM(a2dEVT_CAMELEON_ADDED, wxID_ANY, a2dDrawing::OnCameleonEvent)
    A2D_DRAWING_EVT(a2dEVT_COMMAND_DO, a2dCommandProcessorEventFunction, a2dDrawing::OnDoEvent)
    A2D_DRAWING_EVT(a2dEVT_COMMAND_UNDO, a2dCommandProcessorEventFunction, a2dDrawing::OnUndoEvent)
    A2D_DRAWING_EVT(a2dEVT_COMMAND_REDO, a2dCommandProcessorEventFunction, a2dDrawing::OnRedoEvent)
    A2D_DRAWING_EVT(a2dEVT_DRAWING_MODIFIED, a2dDrawingEventFunction, a2dDrawing::OnModifiedEvent)
wxEND_EVENT_TABLE()

bool a2dDrawing::sm_saveLayerSetup = true;
bool a2dDrawing::sm_useGlobalLayerSetup = true;

// ----------------------------------------------------------------------------
// a2dDrawingEvent
// ----------------------------------------------------------------------------

a2dDrawingEvent::a2dDrawingEvent(unsigned int updateFlags, wxEventType type, a2dDrawing* drawing)
    : a2dEvent(0, type), m_updateFlags(updateFlags)
{
    SetEventObject(drawing);
}

a2dDrawing* a2dDrawingEvent::GetDrawing() const
{
    return dynamic_cast<a2dDrawing*>(GetEventObject());
}

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

namespace
{
a2dHabitat* GlobalHabitat()
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

// A deep copy of a layer setup; a clone of another class is refused.
a2dLayers* CopyOfLayers(const a2dLayers* layers)
{
    if (!layers)
        return nullptr;
    a2dObject* clone = layers->Clone(a2dObject::clone_deep);
    a2dLayers* copy = dynamic_cast<a2dLayers*>(clone);
    if (!copy)
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        if (clone)
            clone->DeleteIfUnowned();
    }
    return copy;
}
} // namespace

a2dDrawing::a2dDrawing(const wxString& name, a2dHabitat* habitat)
    : m_drawingId(&a2dDrawingId_normal()), m_saveLayerSetup(sm_saveLayerSetup),
      m_useGlobalLayerSetup(sm_useGlobalLayerSetup)
{
    if (!habitat)
        habitat = GlobalHabitat();
    m_habitat = habitat;
    m_layersetup = CopyOfDefaultLayerSetup();
    if (habitat)
    {
        m_unitsAccuracy = habitat->GetUnitsAccuracy();
        m_unitsScale = habitat->GetUnitsScale();
        m_normalizeScale = habitat->GetNormalizeScale();
        m_units = habitat->GetUnits();
        m_unitsMeasure = habitat->GetUnitsMeasure();
    }

    m_rootObject = new a2dCanvasObject(0.0, 0.0);
    m_rootObject->Update(a2dCanvasObject::updatemask_force);
    m_rootObject->SetIgnoreLayer(true);
    m_saveStartObject = m_rootObject.Get();
    SetRootRecursive();

    CreateCommandProcessor();
    m_lastDependencyCheck = ClockNow();
    if (!name.empty())
        SetName(name);
}

a2dDrawing::a2dDrawing(const a2dDrawing& other, CloneOptions options, a2dRefMap* refs)
    : a2dObject(other, options, refs), m_drawingId(&a2dDrawingId_normal()),
      m_initialSizeX(other.m_initialSizeX), m_initialSizeY(other.m_initialSizeY),
      m_unitsAccuracy(other.m_unitsAccuracy), m_mayEdit(other.m_mayEdit),
      m_saveLayerSetup(other.m_saveLayerSetup), m_useGlobalLayerSetup(other.m_useGlobalLayerSetup),
      m_habitat(other.m_habitat)
{
    if (&other != this)
    {
        m_units = other.m_units;
        m_unitsScale = other.m_unitsScale;
        m_normalizeScale = other.m_normalizeScale;
        m_unitsMeasure = other.m_unitsMeasure;
        m_drawingId = other.m_drawingId;
    }
    m_layersetup = CopyOfLayers(other.m_layersetup.Get());

    if ((options & clone_members) && other.m_rootObject)
    {
        const CloneOptions rootOptions = (options & ~0x20u) | 0x200u;
        a2dSmrtPtr<a2dRefMap> localRefs;
        if (!refs)
            localRefs = new a2dRefMap;
        a2dObject* clone = other.m_rootObject->Clone(rootOptions, refs ? refs : localRefs.Get());
        m_rootObject = dynamic_cast<a2dCanvasObject*>(clone);
        if (refs)
            refs->LinkReferences(true);
        else
            localRefs->LinkReferences(false);
    }
    else
        m_rootObject = other.m_rootObject;
    if (!m_rootObject)
        m_rootObject = new a2dCanvasObject(0.0, 0.0);

    SetRootRecursive();
    m_rootObject->Update(a2dCanvasObject::updatemask_force);
    m_saveStartObject = m_rootObject.Get();
    CreateCommandProcessor();
    m_lastDependencyCheck = ClockNow();
}

a2dDrawing::~a2dDrawing()
{
    if (m_commandProcessor)
        m_commandProcessor->DisconnectEventAll(this);
    m_commandProcessor = nullptr;
    m_saveStartObject = nullptr;
    m_rootObject = nullptr;
    m_layersetup = nullptr;
}

a2dObject* a2dDrawing::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dDrawing(*this, options, refs);
}

a2dLayers* a2dDrawing::CopyOfDefaultLayerSetup() const
{
    if (m_habitat && m_habitat->GetLayerSetup())
        return CopyOfLayers(m_habitat->GetLayerSetup());
    a2dHabitat* global = GlobalHabitat();
    if (m_useGlobalLayerSetup && global && global->GetLayerSetup())
        return CopyOfLayers(global->GetLayerSetup());
    return nullptr;
}

void a2dDrawing::SetHabitat(a2dHabitat* habitat)
{
    m_habitat = habitat;
}

// ----------------------------------------------------------------------------
// events
// ----------------------------------------------------------------------------

bool a2dDrawing::ProcessEvent(wxEvent& event)
{
    if (!GetEvtHandlerEnabled())
        return false;
    // A handler that releases the drawing does not delete it under our feet.
    a2dDrawingPtr keep;
    if (m_refcount != 0)
        keep = this;
    if (m_parentHandler)
        m_parentHandler->ProcessEvent(event);
    event.Skip();
    return a2dObject::ProcessEvent(event);
}

bool a2dDrawing::Release()
{
    --m_refcount;
    if (m_refcount < 0)
    {
        wxFAIL_MSG("a2dDrawing::Release Negative reference count");
        m_refcount = 0;
        return false;
    }
    if (m_refcount > 0)
        return false;
    delete this;
    return true;
}

void a2dDrawing::CreateCommandProcessor()
{
    a2dSmrtPtr<a2dCanvasCommandProcessor> processor = new a2dCanvasCommandProcessor(this, -1);
    if (m_commandProcessor)
        m_commandProcessor->DisconnectEventAll(this);
    m_commandProcessor = processor;
    for (wxEventType type : {a2dEVT_COMMAND_DO, a2dEVT_COMMAND_UNDO, a2dEVT_COMMAND_REDO,
                             a2dEVT_COMMAND_CANUNDO, a2dEVT_COMMAND_CANREDO,
                             a2dEVT_COMMAND_MENUSTRINGS})
        processor->ConnectEvent(type, this);
}

a2dCanvasCommandProcessor* a2dDrawing::GetCanvasCommandProcessor() const
{
    return m_commandProcessor.Get();
}

void a2dDrawing::CountCommand(const a2dCommandProcessorEvent& event, int delta)
{
    a2dCommand* command = event.GetCommand();
    // A group's children announce themselves; counting the group too would count
    // one undo step twice.
    if (!command || !command->GetModifies() || command->IsCommandGroup())
        return;
    Modify(delta > 0);
}

void a2dDrawing::OnDoEvent(a2dCommandProcessorEvent& event)
{
    CountCommand(event, +1);
}

void a2dDrawing::OnUndoEvent(a2dCommandProcessorEvent& event)
{
    CountCommand(event, -1);
}

void a2dDrawing::OnRedoEvent(a2dCommandProcessorEvent& event)
{
    CountCommand(event, +1);
}

void a2dDrawing::Modify(bool increment)
{
    const int delta = increment ? 1 : -1;
    m_modifiedCount += delta;
    a2dDrawingEvent event(0, a2dEVT_DRAWING_MODIFIED, this);
    event.SetModificationDelta(delta);
    ProcessEvent(event);
}

void a2dDrawing::OnModifiedEvent(a2dDrawingEvent& event)
{
    event.Skip();
}

void a2dDrawing::OnComEvent(a2dComEvent& event)
{
    if (!GetEvtHandlerEnabled())
        return;
    if (event.GetId() != a2dLayerInfo::sm_changedLayerInfo && event.GetId() != a2dLayers::sm_visibleAll)
        return;
    a2dCanvasObject* sender = dynamic_cast<a2dCanvasObject*>(event.GetEventObject());
    if (sender && sender->GetRoot() == this && m_layersetup)
        m_layersetup->SetPending(true);
}

void a2dDrawing::OnCameleonEvent(wxEvent&)
{
}

// ----------------------------------------------------------------------------
// objects
// ----------------------------------------------------------------------------

void a2dDrawing::SetRootObject(a2dCanvasObject* newRoot)
{
    wxCHECK_RET(newRoot, "a2dDrawing its root object can not be NULL");
    m_rootObject = newRoot;
    SetRootRecursive();
}

void a2dDrawing::SetRootRecursive()
{
    if (m_rootObject)
        m_rootObject->SetRoot(this, true);
    if (m_layersetup)
        m_layersetup->SetRoot(this, true);
    // The processor never keeps a parent of a replaced root.
    if (m_commandProcessor)
        m_commandProcessor->SetCurrentParent(nullptr);
}

namespace
{
// The cameleon an appended object brings into use, or null.
a2dCameleon* CameleonOf(a2dCanvasObject* obj)
{
    if (a2dCameleonInst* inst = dynamic_cast<a2dCameleonInst*>(obj))
        return inst->GetCameleon();
    return dynamic_cast<a2dCameleon*>(obj);
}
} // namespace

void a2dDrawing::Append(a2dCanvasObject* obj)
{
    m_rootObject->Append(obj);
    if (dynamic_cast<a2dCameleonInst*>(obj) || dynamic_cast<a2dCameleon*>(obj))
    {
        a2dCameleonEvent event(this, CameleonOf(obj));
        ProcessEvent(event);
    }
}

void a2dDrawing::Prepend(a2dCanvasObject* obj)
{
    m_rootObject->Prepend(obj);
    if (dynamic_cast<a2dCameleonInst*>(obj) || dynamic_cast<a2dCameleon*>(obj))
    {
        a2dCameleonEvent event(this, CameleonOf(obj));
        ProcessEvent(event);
    }
}

void a2dDrawing::Assign(const a2dDrawing& other)
{
    wxCHECK_RET(other.m_rootObject, "no root object to assign");
    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    a2dCanvasObject* copy =
        dynamic_cast<a2dCanvasObject*>(other.m_rootObject->Clone(0x2CF, refs.Get()));
    refs->LinkReferences(false);
    wxCHECK_RET(copy, "root object could not be copied");
    m_rootObject = copy;
    m_saveStartObject = copy;
    SetRootRecursive();
}

bool a2dDrawing::LinkReference(a2dObject* obj)
{
    if (!obj || m_rootObject)
        return false;
    a2dCanvasObject* root = dynamic_cast<a2dCanvasObject*>(obj);
    wxCHECK_MSG(root, false, "wxStaticCast() used incorrectly");
    m_rootObject = root;
    root->SetCheck(true);
    if (m_commandProcessor)
        m_commandProcessor->SetCurrentParent(nullptr);
    return true;
}

void a2dDrawing::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    handler.WalkTask(parent, this, a2dWalker_DrawingStart);
    // A drawing nested in another tree keeps its own objects' drawing.
    if (dynamic_cast<a2dWalker_SetRoot*>(&handler))
        return;
    if (m_rootObject)
        m_rootObject->Walker(this, handler);
    // The layer setup is written with the drawing: clearing the written marks before
    // a save must reach it too, or a second save writes only a reference to it.
    if (m_layersetup && dynamic_cast<a2dWalker_SetCheck*>(&handler))
        m_layersetup->Walker(this, handler);
    a2dObject::DoWalker(parent, handler);
    handler.WalkTask(parent, this, a2dWalker_DrawingEnd);
}

void a2dDrawing::ArrangeCameleons(unsigned int perRow)
{
    wxCHECK_RET(perRow > 0, "at least one cameleon per row");
    a2dCanvasObjectList* children = m_rootObject->GetChildObjectList();
    if (!children)
        return;
    double x = 50.0;
    double y = 50.0;
    unsigned int placed = 0;
    for (const auto& child : *children)
    {
        a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(child.Get());
        if (!cameleon || cameleon->GetRelease())
            continue;
        const a2dBoundingBox box = cameleon->GetBbox();
        if (placed % perRow == 0)
        {
            y += box.GetHeight() - 1.0;
            x = 50.0;
        }
        else
            x += box.GetWidth() + 1.0;
        cameleon->SetPosXY(x, y, false);
        ++placed;
    }
}

// ----------------------------------------------------------------------------
// layers
// ----------------------------------------------------------------------------

void a2dDrawing::SetLayerSetup(a2dLayers* layers)
{
    if (layers)
        m_layersetup = layers;
    else
        m_layersetup = CopyOfDefaultLayerSetup();
    if (m_layersetup)
        m_layersetup->SetRoot(this, true);
    a2dComEvent event(this, static_cast<a2dObject*>(m_layersetup.Get()), sm_changedLayerSetup);
    ProcessEvent(event);
}

void a2dDrawing::SetAvailable()
{
    if (m_layersetup)
        m_layersetup->SetAvailableFromDrawing(this);
}

void a2dDrawing::SetSpecificFlags(bool set, uint64_t which, uint64_t filter)
{
    a2dWalker_SetSpecificFlagsCanvasObjects walker(which, filter);
    walker.Start(m_rootObject.Get(), set);
}
