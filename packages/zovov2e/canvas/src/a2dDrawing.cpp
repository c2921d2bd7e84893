#include "canvas/a2dDrawing.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayers.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dDrawing, a2dObject);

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
