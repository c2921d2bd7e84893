#include "canvas/a2dHabitat.h"

#include "artbase/a2dArcGeometry.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "general/a2dComEvent.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRestrictionEngine.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dHabitat, a2dObject);

const int a2dHabitat::StrokeChangedId = wxNewId();
const int a2dHabitat::FillChangedId = wxNewId();
const int a2dHabitat::TargetChangedId = wxNewId();

a2dHabitat::a2dHabitat()
    : m_connectionGenerator(new a2dConnectionGenerator),
      m_fill(wxColour(0, 149, 25), a2dFILL_HORIZONTAL_HATCH),
      m_stroke(wxColour(0, 255, 0), 0, a2dSTROKE_SOLID),
      m_fourthFill(wxColour(255, 255, 255), a2dFILL_TRANSPARENT),
      m_fourthStroke(wxColour(0, 0, 0), 0, a2dSTROKE_SOLID),
      m_selectStroke(wxColour(255, 0, 0), 2, a2dSTROKE_SOLID),
      m_selectFill(wxColour(255, 255, 255), a2dFILL_TRANSPARENT)
{
}

namespace
{
void Broadcast(a2dHabitat* habitat, int id)
{
    if (!a2dCanvasGlobals)
        return;
    a2dComEvent event(habitat, id);
    a2dCanvasGlobals->ProcessEvent(event);
}
} // namespace

void a2dHabitat::SetFill(const a2dFill& fill)
{
    if (&fill != &m_fill)
        m_fill = fill;
    Broadcast(this, FillChangedId);
}

void a2dHabitat::SetStroke(const a2dStroke& stroke)
{
    if (&stroke != &m_stroke)
        m_stroke = stroke;
    Broadcast(this, StrokeChangedId);
}

void a2dHabitat::SetStrokeColour(unsigned char red, unsigned char green, unsigned char blue)
{
    const wxColour colour(red, green, blue, 255);
    // The null stroke has no colour to change: a plain one of the colour takes its place.
    a2dStroke stroke = m_stroke.GetRefData() ? m_stroke : a2dStroke(colour);
    stroke.SetColour(colour);
    SetStroke(stroke);
}

void a2dHabitat::SetFillColour(unsigned char red, unsigned char green, unsigned char blue)
{
    const wxColour colour(red, green, blue, 255);
    a2dFill fill = m_fill.GetRefData() ? m_fill : a2dFill(colour);
    fill.SetColour(colour);
    SetFill(fill);
}

void a2dHabitat::SetTarget(wxUint16 target)
{
    m_target = target;
    Broadcast(this, TargetChangedId);
}

void a2dHabitat::SetConnectionGenerator(a2dConnectionGenerator* generator)
{
    m_connectionGenerator = generator;
}

a2dPin* a2dHabitat::GetPin()
{
    if (!m_pin)
    {
        m_pin = new a2dPin(nullptr, wxS("global"), a2dPinClass::Standard, 0.0, 0.0, 0.0, m_pinSize,
                           m_pinSize, 0.0);
        m_pin->SetFill(wxColour(0, 255, 0), a2dFILL_SOLID);
        m_pin->SetStroke(wxColour(66, 159, 235), 1, a2dSTROKE_SOLID);
    }
    return m_pin.Get();
}

void a2dHabitat::SetPin(a2dPin* pin)
{
    m_pin = pin;
}

a2dHabitat::~a2dHabitat() = default;

void a2dHabitat::MakeTemplates() const
{
    if (m_drawingTemplate)
        return;
    m_drawingTemplate = new a2dDrawing(wxEmptyString, const_cast<a2dHabitat*>(this));
    // The habitat holds its templates: a template that held the habitat would keep
    // both alive for ever.
    m_drawingTemplate->SetHabitat(nullptr);
    if (!m_symbolDrawingTemplate)
        m_symbolDrawingTemplate = m_drawingTemplate;
    if (!m_diagramDrawingTemplate)
        m_diagramDrawingTemplate = m_drawingTemplate;
    if (!m_buildInDrawingTemplate)
        m_buildInDrawingTemplate = m_drawingTemplate;
}

a2dDrawing* a2dHabitat::GetDrawingTemplate() const
{
    MakeTemplates();
    return m_drawingTemplate.Get();
}

void a2dHabitat::SetDrawingTemplate(a2dDrawing* drawing)
{
    MakeTemplates();
    if (drawing)
        m_drawingTemplate = drawing;
}

a2dDrawing* a2dHabitat::GetSymbolDrawingTemplate() const
{
    MakeTemplates();
    return m_symbolDrawingTemplate.Get();
}

void a2dHabitat::SetSymbolDrawingTemplate(a2dDrawing* drawing)
{
    MakeTemplates();
    if (drawing)
        m_symbolDrawingTemplate = drawing;
}

a2dDrawing* a2dHabitat::GetDiagramDrawingTemplate() const
{
    MakeTemplates();
    return m_diagramDrawingTemplate.Get();
}

void a2dHabitat::SetDiagramDrawingTemplate(a2dDrawing* drawing)
{
    MakeTemplates();
    if (drawing)
        m_diagramDrawingTemplate = drawing;
}

a2dDrawing* a2dHabitat::GetBuildInDrawingTemplate() const
{
    MakeTemplates();
    return m_buildInDrawingTemplate.Get();
}

void a2dHabitat::SetBuildInDrawingTemplate(a2dDrawing* drawing)
{
    MakeTemplates();
    if (drawing)
        m_buildInDrawingTemplate = drawing;
}

bool a2dHabitat::EditCanvasObject(a2dObject*, a2dCanvasObject*)
{
    return false;
}

void a2dHabitat::SetRestrictionEngine(a2dRestrictionEngine* engine)
{
    m_restrictionEngine = engine;
}

a2dHandle* a2dHabitat::GetHandle() const
{
    if (!m_handle)
    {
        m_handle = new a2dHandle(nullptr, 0.0, 0.0, "global", m_handleSize, m_handleSize);
        m_handle->SetFill(wxColour(0, 255, 255), a2dFILL_SOLID);
        m_handle->SetStroke(wxColour(66, 159, 235), 1, a2dSTROKE_SOLID);
    }
    return m_handle.Get();
}

void a2dHabitat::SetHandle(a2dHandle* handle)
{
    m_handle = handle;
}

void a2dHabitat::SetAberPolyToArc(double value, double multiplier)
{
    m_aberPolyToArc = value;
    m_aberPolyToArcMultiplier = multiplier;
}

void a2dHabitat::SetAberArcToPoly(double value, double multiplier)
{
    m_aberArcToPoly = value;
    m_aberArcToPolyMultiplier = multiplier;
    a2dSetGlobalArcAberration(GetAberArcToPoly());
}

void a2dHabitat::SetRadiusMin(double value, double multiplier)
{
    m_radiusMin = value;
    m_radiusMinMultiplier = multiplier;
}

void a2dHabitat::SetRadiusMax(double value, double multiplier)
{
    m_radiusMax = value;
    m_radiusMaxMultiplier = multiplier;
}

void a2dHabitat::SetSmall(double value, double multiplier)
{
    m_small = value;
    m_smallMultiplier = multiplier;
}

void a2dHabitat::SetDistancePoints(double value, double multiplier)
{
    m_distancePoints = value;
    m_distancePointsMultiplier = multiplier;
}

void a2dHabitat::SetLayerSetup(a2dLayers* layers)
{
    m_layersetup = layers;
}

a2dObject* a2dHabitat::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}
