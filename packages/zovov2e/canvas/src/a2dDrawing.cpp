#include "canvas/a2dDrawing.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayers.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dDrawing, a2dObject);

wxDEFINE_EVENT(a2dEVT_DRAWING_MODIFIED, a2dDrawingEvent);
wxDEFINE_EVENT(a2dEVT_DRAWING_UPDATE, a2dDrawingEvent);

const int a2dDrawing::sm_changedLayerSetup = wxNewId();
const int a2dDrawing::sm_changedLayerAvailability = wxNewId();

a2dDrawingEvent::a2dDrawingEvent(unsigned int updateFlags, wxEventType type, a2dDrawing* drawing)
    : a2dEvent(0, type), m_updateFlags(updateFlags)
{
    SetEventObject(drawing);
}

a2dDrawing* a2dDrawingEvent::GetDrawing() const
{
    return wxDynamicCast(GetEventObject(), a2dDrawing);
}

void a2dDrawing::ProcessPendingObjects()
{
    m_updatespending = false;
}

a2dDrawing::a2dDrawing(const wxString& name, a2dHabitat* habitat)
    : m_habitat(habitat)
{
    if (!name.empty())
        SetName(name);
    m_commandProcessor = new a2dCanvasCommandProcessor(this);
}

a2dDrawing::~a2dDrawing() = default;

void a2dDrawing::SetHabitat(a2dHabitat* habitat)
{
    m_habitat = habitat;
}

void a2dDrawing::SetLayerSetup(a2dLayers* layers)
{
    m_layersetup = layers;
}

a2dObject* a2dDrawing::DoClone(CloneOptions, a2dRefMap*) const
{
    // The copy starts without objects and with its own undo history.
    a2dDrawing* copy = new a2dDrawing(wxEmptyString, m_habitat.Get());
    copy->SetLayerSetup(m_layersetup.Get());
    copy->SetUnitsScale(m_unitsScale);
    return copy;
}
