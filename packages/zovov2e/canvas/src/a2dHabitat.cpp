#include "canvas/a2dHabitat.h"

#include "artbase/a2dArcGeometry.h"
#include "canvas/a2dConnectionGenerator.h"
#include "general/a2dComEvent.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingEditor.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dToolContr.h"
#include "docview/a2dDocumentFrame.h"
#include "general/a2dUiRunner.h"

#include <wx/app.h>
#include <wx/weakref.h>
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dText.h"
#include "artbase/a2dStockStyles.h"
#include "general/a2dGeneralGlobal.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dHabitat, a2dObject);

const int a2dHabitat::StrokeChangedId = wxNewId();
const int a2dHabitat::FillChangedId = wxNewId();
const int a2dHabitat::TargetChangedId = wxNewId();
const int a2dHabitat::FontChangedId = wxNewId();
const int a2dHabitat::LayerChangedId = wxNewId();
const int a2dHabitat::ContourWidthChangedId = wxNewId();
const int a2dHabitat::PathTypeChangedId = wxNewId();
const int a2dHabitat::TextStrokeChangedId = wxNewId();
const int a2dHabitat::TextFillChangedId = wxNewId();
const int a2dHabitat::TextFontChangedId = wxNewId();
const int a2dHabitat::SymbolEditorId = wxNewId();

double a2dHabitat::ms_displayAberration = 0.0;
double a2dHabitat::ms_aberPolyToArc = 0.0;
double a2dHabitat::ms_aberArcToPoly = 0.0;

namespace
{
// wxMINX | wxMAXY: the text hangs from its position.
const int TemplateTextAlignment = 9;

a2dFill TransparentFill()
{
    return a2dStockTransparentFill ? *a2dStockTransparentFill : a2dFill(wxColour(255, 255, 255), a2dFILL_TRANSPARENT);
}
} // namespace

a2dHabitat::a2dHabitat()
{
    Initialize(nullptr);
}

void a2dHabitat::Initialize(a2dLayers* layers)
{
    m_coordinatePrecision = 1e-6;
    m_dummyText = nullptr;

    if (layers)
    {
        a2dSmrtPtr<a2dObject> copy = layers->Clone(clone_deep);
        a2dLayers* table = wxDynamicCast(copy.Get(), a2dLayers);
        wxASSERT_MSG(table, "failed cast to a2dLayers");
        // Only a real layer table is held.
        m_layersetup = table;
    }
    else
    {
        m_layersetup = new a2dLayers;
        m_layersetup->AddDefaultIfMissing();
        for (int index = 1; index <= 19; ++index)
            m_layersetup->Append(new a2dLayerInfo(static_cast<wxUint16>(index), wxString::Format("layer %d", index)));
    }
    if (m_layersetup)
        m_layersetup->SetPending(true);

    m_selectStroke = a2dStroke(wxColour(255, 255, 0), 2, a2dSTROKE_SOLID);
    m_selectFill = TransparentFill();
    m_select2Stroke = m_selectStroke;
    m_select2Fill = m_selectFill;
    m_fourthStroke = a2dStroke(wxColour(0, 0, 0), 0, a2dSTROKE_SOLID);
    m_fourthFill = TransparentFill();
    m_highLightStroke = m_selectStroke;
    m_highLightFill = m_selectFill;

    m_selectDrawStyle = 0x200;
    m_drawStyle = 0x40001;
    m_hitMarginDevice = 2;
    m_hitMarginWorld = 2.0;
    m_freeDoubles[0] = 5.0;
    m_freeDoubles[1] = 0.001;
    m_reverseOrder = false;
    m_routeStraight = false;

    m_connectionGenerator = new a2dConnectionGenerator;

    m_unitsScale = 1.0;
    m_unitsAccuracy = 0.001;
    m_unitsMeasure = wxS("non");
    m_units = wxS("non");
    m_target = 0;
    m_normalizeScale = 1.0;
    m_layer = 0;
    m_selectedOnlyA = m_selectedOnlyB = m_furtherSelectFlag = false;

    m_booleanEngineCorrectionFactor = a2dDistance(0.0005);
    m_booleanEngineCorrectionAber = a2dDistance(1e-6);
    m_booleanEngineRoundfactor = 1.5;
    m_furtherDistance = a2dDistance(1e-9);
    m_booleanEngineMaxlinemerge = a2dDistance(0.001);
    m_booleanEngineMarge = a2dDistance(1e-7);
    m_booleanEngineGrid = 100;
    m_booleanEngineDGrid = 100.0;

    m_aberPolyToArc = 1.0 / m_unitsScale;
    m_aberPolyToArcMultiplier = 1.0;
    m_aberArcToPoly = 1.0 / m_unitsScale;
    m_aberArcToPolyMultiplier = 1.0;
    m_distancePoints = 1.0 / m_unitsScale;
    m_distancePointsMultiplier = 1.0;
    m_radiusMin = m_aberPolyToArc;
    m_radiusMinMultiplier = 1.0;
    m_radiusMax = m_aberArcToPoly;
    m_radiusMaxMultiplier = 1.0;
    m_atVertexPoints = false;
    m_small = 1.0 / m_unitsScale;
    m_smallMultiplier = 1.0;

    m_booleanEngineWindingRule = true;
    m_gridX = m_gridY = 100.0;
    m_cursorX = m_cursorY = 0.0;
    m_furtherDoubles[0] = m_furtherDoubles[1] = 0.0;
    m_booleanEngineSmoothAber = a2dDistance(1e-7);
    m_booleanEngineLinkHoles = false;
    m_contourWidth = a2dDistance(0.0);
    m_pathType = 0;

    m_font = a2dStockDefaultFont ? *a2dStockDefaultFont : a2dFont();
    m_textTemplate = new a2dText(wxEmptyString, 0.0, 0.0, m_font, 0.0, false, TemplateTextAlignment);

    m_spline = false;
    m_useTextTemplate = true;

    m_fill = a2dFill(wxColour(0, 149, 25), a2dFILL_HORIZONTAL_HATCH);
    m_stroke = a2dStroke(wxColour(0, 255, 0), 0, a2dSTROKE_SOLID);

    m_beginObject = nullptr;
    m_endObject = nullptr;
    m_endScaleX = m_endScaleY = 1.0;
    m_keySaveTextAsPolygon = m_gdsSaveTextAsPolygon = false;
    m_keySaveFromView = m_gdsSaveFromView = false;
    m_freeInt = 0;

    m_pinSize = 9.0;
    m_handleSize = 7.0;
    m_cameleonScale = 1.0;
    m_cameleonRowSpacing = 3.0;
    m_cameleonColumnSpacing = 30.0;

    // One new template drawing for all five, made on first use.
    m_drawingTemplate = nullptr;
    m_symbolDrawingTemplate = nullptr;
    m_diagramDrawingTemplate = nullptr;
    m_buildInDrawingTemplate = nullptr;
    m_fifthDrawingTemplate = nullptr;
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

void a2dHabitat::SetFont(const a2dFont& font)
{
    if (&font != &m_font)
        m_font = font;
    Broadcast(this, FontChangedId);
}

void a2dHabitat::SetLayer(wxUint16 layer, bool reset)
{
    m_layer = layer;
    if (reset)
    {
        m_fill = a2dStockNullFill ? *a2dStockNullFill : a2dFill();
        m_stroke = a2dStockNullStroke ? *a2dStockNullStroke : a2dStroke();
    }
    Broadcast(this, LayerChangedId);
}

void a2dHabitat::SetContourWidth(const a2dDistance& width)
{
    m_contourWidth = width;
    Broadcast(this, ContourWidthChangedId);
}

void a2dHabitat::SetPathType(int pathType)
{
    m_pathType = pathType;
    Broadcast(this, PathTypeChangedId);
}

void a2dHabitat::SetTextTemplateObject(a2dText* text)
{
    m_textTemplate = text;
}

a2dStroke a2dHabitat::GetTextStroke() const
{
    if (m_useTextTemplate && m_textTemplate)
        return m_textTemplate->GetStroke();
    return m_stroke;
}

a2dFill a2dHabitat::GetTextFill() const
{
    if (m_useTextTemplate && m_textTemplate)
        return m_textTemplate->GetFill();
    return m_fill;
}

a2dFont a2dHabitat::GetTextFont() const
{
    if (m_useTextTemplate && m_textTemplate)
        return m_textTemplate->GetFont();
    return m_font;
}

void a2dHabitat::SetTextStroke(const a2dStroke& stroke)
{
    if (m_textTemplate)
        m_textTemplate->SetStroke(stroke);
    if (m_useTextTemplate)
        Broadcast(this, TextStrokeChangedId);
    else
        SetStroke(stroke);
}

void a2dHabitat::SetTextFill(const a2dFill& fill)
{
    if (m_textTemplate)
        m_textTemplate->SetFill(fill);
    if (m_useTextTemplate)
        Broadcast(this, TextFillChangedId);
    else
        SetFill(fill);
}

void a2dHabitat::SetTextFont(const a2dFont& font)
{
    if (m_textTemplate)
        m_textTemplate->SetFont(font, 0.1);
    if (m_useTextTemplate)
        Broadcast(this, TextFontChangedId);
    else
        SetFont(font);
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

a2dPin* a2dHabitat::GetPinCanConnect()
{
    if (!m_pinCanConnect)
    {
        const double size = 2.0 * m_pinSize + 1.0;
        m_pinCanConnect = new a2dPin(nullptr, wxS("global"), a2dPinClass::Standard, 0.0, 0.0, 0.0, size, size, 0.0);
        m_pinCanConnect->SetFill(wxColour(128, 255, 128), a2dFILL_SOLID);
        m_pinCanConnect->SetStroke(wxColour(0, 255, 0), 1, a2dSTROKE_SOLID);
    }
    return m_pinCanConnect.Get();
}

void a2dHabitat::SetPinCanConnect(a2dPin* pin)
{
    m_pinCanConnect = pin;
}

a2dPin* a2dHabitat::GetPinCannotConnect()
{
    if (!m_pinCannotConnect)
    {
        const double size = 0.5 * m_pinSize + 1.0;
        m_pinCannotConnect = new a2dPin(nullptr, wxS("global"), a2dPinClass::Standard, 0.0, 0.0, 0.0, size, size, 0.0);
        m_pinCannotConnect->SetFill(wxColour(255, 128, 128), a2dFILL_SOLID);
        m_pinCannotConnect->SetStroke(wxColour(255, 0, 0), 1, a2dSTROKE_SOLID);
    }
    return m_pinCannotConnect.Get();
}

void a2dHabitat::SetPinCannotConnect(a2dPin* pin)
{
    m_pinCannotConnect = pin;
}

a2dText* a2dHabitat::GetDummyText()
{
    if (!m_dummyText)
    {
        m_dummyText = new a2dText(wxS("dummy"), 0.0, 0.0, a2dFont(80.0, wxFONTFAMILY_SWISS), 0.0, false,
                                  TemplateTextAlignment);
        m_dummyText->SetName(wxS("global"));
        m_dummyText->SetFill(wxColour(0, 255, 255), a2dFILL_SOLID);
        m_dummyText->SetStroke(wxColour(66, 159, 235), 0, a2dSTROKE_SOLID);
    }
    return m_dummyText.Get();
}


void a2dHabitat::SetLineBegin(a2dCanvasObject* object)
{
    m_beginObject = object;
}

void a2dHabitat::SetLineEnd(a2dCanvasObject* object)
{
    m_endObject = object;
}

bool a2dHabitat::LoadLayers(const wxString& fileName)
{
    return LoadLayers(fileName, a2dCanvasGlobal::GetLayerPathList());
}

bool a2dHabitat::LoadLayers(const wxString& fileName, a2dPathList& paths)
{
    if (m_layersetup)
        m_layersetup->ReleaseChildObjects();
    else
        m_layersetup = new a2dLayers;

    const wxString found = paths.FindValidPath(fileName, true);
    if (found.empty())
    {
        a2dTheGeneralGlobal->ReportErrorF(a2dError_NotSpecified, _("Path to layers settings file %s not found in path %s"),
                                         fileName, paths.GetAsString());
        return false;
    }
    return m_layersetup->LoadLayers(found);
}


a2dHabitat::~a2dHabitat() = default;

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
    ms_aberPolyToArc = GetAberPolyToArc();
}

void a2dHabitat::SetAberArcToPoly(double value, double multiplier)
{
    m_aberArcToPoly = value;
    m_aberArcToPolyMultiplier = multiplier;
    ms_aberArcToPoly = GetAberArcToPoly();
    a2dSetGlobalArcAberration(GetAberArcToPoly());
}

void a2dHabitat::SetLayerSetup(a2dLayers* layers)
{
    m_layersetup = layers;
}

a2dObject* a2dHabitat::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

void a2dHabitat::MakeTemplates() const
{
    if (m_drawingTemplate)
        return;
    // The drawing takes its units from the habitat through a reference it gives back
    // at once; a habitat nobody holds yet (one still in its constructor) must not
    // go with that reference.
    a2dHabitat* self = const_cast<a2dHabitat*>(this);
    ++self->m_refcount;
    m_drawingTemplate = new a2dDrawing(wxEmptyString, self);
    // The habitat holds its templates: a template that held the habitat would keep
    // both alive for ever.
    m_drawingTemplate->SetHabitat(nullptr);
    --self->m_refcount;
    if (!m_symbolDrawingTemplate)
        m_symbolDrawingTemplate = m_drawingTemplate;
    if (!m_diagramDrawingTemplate)
        m_diagramDrawingTemplate = m_drawingTemplate;
    if (!m_buildInDrawingTemplate)
        m_buildInDrawingTemplate = m_drawingTemplate;
    if (!m_fifthDrawingTemplate)
        m_fifthDrawingTemplate = m_drawingTemplate;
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

a2dDrawing* a2dHabitat::GetFifthDrawingTemplate() const
{
    MakeTemplates();
    return m_fifthDrawingTemplate.Get();
}

void a2dHabitat::SetFifthDrawingTemplate(a2dDrawing* drawing)
{
    MakeTemplates();
    if (drawing)
        m_fifthDrawingTemplate = drawing;
}

namespace
{
// Switches off the event handling of what is there (the main window, the active
// drawing part's tool controller and its first tool) and switches it back on, and
// makes the remembered part active again, however the editor ends.
class SymbolEditorQuiet
{
public:
    explicit SymbolEditorQuiet(wxWindow* top) : m_top(top)
    {
        m_part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
        m_controller = m_part ? m_part->GetCanvasToolContr() : nullptr;
        m_tool = m_controller ? m_controller->GetFirstTool() : nullptr;
        if (m_top)
            m_top->SetEvtHandlerEnabled(false);
        if (m_controller)
            m_controller->SetEvtHandlerEnabled(false);
        if (m_tool)
            m_tool->SetEvtHandlerEnabled(false);
    }
    ~SymbolEditorQuiet()
    {
        if (m_top)
            m_top->SetEvtHandlerEnabled(true);
        if (m_controller)
            m_controller->SetEvtHandlerEnabled(true);
        if (m_tool)
            m_tool->SetEvtHandlerEnabled(true);
        if (a2dCanvasGlobals)
            a2dCanvasGlobals->SetActiveDrawingPart(m_part.Get());
    }

    SymbolEditorQuiet(const SymbolEditorQuiet&) = delete;
    SymbolEditorQuiet& operator=(const SymbolEditorQuiet&) = delete;

private:
    // The main window may go while the editor runs; the rest is held.
    wxWeakRef<wxWindow> m_top;
    a2dSmrtPtr<a2dDrawingPart> m_part;
    a2dSmrtPtr<a2dToolContr> m_controller;
    a2dSmrtPtr<a2dBaseTool> m_tool;
};

const long symbolEditorStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;
} // namespace

bool a2dHabitat::EditCanvasObject(a2dObject*, a2dCanvasObject* instance)
{
    a2dCameleonInst* cameleonInst = dynamic_cast<a2dCameleonInst*>(instance);
    if (!cameleonInst)
        return false;
    a2dCameleon* cameleon = cameleonInst->GetCameleon();
    a2dSymbol* symbol = cameleon ? cameleon->GetSymbol() : nullptr;
    a2dDiagram* diagram = cameleon ? cameleon->GetDiagram() : nullptr;

    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // The editors are the main window's children; without a document frame there they
    // open on their own.
    if (!dynamic_cast<a2dDocumentFrame*>(top))
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        top = nullptr;
    }

    if (symbol)
    {
        a2dSmrtPtr<a2dDrawing> drawing = symbol->GetDrawing();
        int answer = wxID_CANCEL;
        {
            SymbolEditorQuiet quiet(top);
            if (a2dCanvasGlobals)
                a2dCanvasGlobals->ConnectEvent(wxEVT_COM_EVENT, this);
            a2dDrawingEditorDialog editor(top, drawing.Get(), SymbolEditorId, _("Symbol editor"),
                                          wxDefaultPosition, wxSize(400, 300), symbolEditorStyle);
            answer = a2dGeneralGlobal::GetUiRunner()->ShowModal(editor);
        }
        return answer == wxID_OK;
    }
    if (diagram)
    {
        a2dDrawingEditorFrame* editor = new a2dDrawingEditorFrame(
            top, diagram->GetDrawing(), SymbolEditorId, _("Symbol editor"), wxDefaultPosition, wxSize(400, 300),
            symbolEditorStyle);
        editor->Show(true);
        editor->Layout();
        editor->ZoomToShowAll();
    }
    return false;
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
