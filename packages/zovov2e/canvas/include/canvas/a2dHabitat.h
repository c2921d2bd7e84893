// a2dHabitat: the editing environment shared by the drawings of one kind: units and
// layer setup of new drawings, template drawings and objects, the styles and layer of
// new objects, selection styles, grid, snapping, and the settings of polygon and arc
// conversion. Setters of the current styles, font and layer are announced to the
// canvas globals.
#pragma once

#include "artbase/a2dDistance.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasGlobal.h"
#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasObject;
class a2dConnectionGenerator;
class a2dDrawing;
class a2dHandle;
class a2dLayers;
class a2dPin;
class a2dRestrictionEngine;
class a2dText;
class wxConfigBase;

class a2dHabitat : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dHabitat);

public:
    // Initialize without a layer setup.
    a2dHabitat();
    ~a2dHabitat() override;

    // Sets every default. With layers the habitat holds a deep copy of it (none when
    // that copy is no a2dLayers), else a new table of layer 0 "default" and layers 1
    // to 19. Sends no event; the restriction engine and the template pins and handle
    // stay as they are.
    void Initialize(a2dLayers* layers = nullptr);
    // Empties the layer setup and reads the layers file found on the canvas globals'
    // layer path list into it; false, reported, when no directory holds the file.
    bool LoadLayers(const wxString& fileName);
    // As above, looking in paths.
    bool LoadLayers(const wxString& fileName, a2dPathList& paths);

    // The persistent settings under "Habitat/" (units, layer groups and target,
    // distances and polygon engine settings). Neither changes the configuration's
    // current group nor flushes it. Loading replaces both layer groups, also by
    // empty ones, and sends TargetChangedId when a target is read.
    void SaveConfig(wxConfigBase& config) const;
    void LoadConfig(wxConfigBase& config);

    // How new wires end: 0 straight, 1 Manhattan in x first, 2 in y first.
    int GetEndSegmentMode() const { return m_endSegmentMode; }
    void SetEndSegmentMode(int mode) { m_endSegmentMode = mode; }

    // New text takes stroke, fill and font of the template text while it is used,
    // else the current stroke, fill and habitat font.
    a2dText* GetTextTemplateObject() const { return m_textTemplate.Get(); }
    void SetTextTemplateObject(a2dText* text);
    bool GetTextTemplateUsed() const { return m_useTextTemplate; }
    void SetTextTemplateUsed(bool used) { m_useTextTemplate = used; }
    a2dStroke GetTextStroke() const;
    a2dFill GetTextFill() const;
    a2dFont GetTextFont() const;
    // Send TextStrokeChangedId (…Fill…, …Font…) while the template is used; else
    // they also set the current style or habitat font and send its event.
    void SetTextStroke(const a2dStroke& stroke);
    void SetTextFill(const a2dFill& fill);
    void SetTextFont(const a2dFont& font);

    // The habitat font, of new text while the template text is not used; setting it
    // sends FontChangedId.
    const a2dFont& GetFont() const { return m_font; }
    void SetFont(const a2dFont& font);
    // The layer of new objects; with reset the current fill and stroke become the null
    // styles so that new objects take their layer's. Sends LayerChangedId.
    wxUint16 GetLayer() const { return m_layer; }
    void SetLayer(wxUint16 layer, bool reset = false);
    // Contour width and path type of new objects; setting sends ContourWidthChangedId
    // (PathTypeChangedId).
    const a2dDistance& GetContourWidth() const { return m_contourWidth; }
    void SetContourWidth(const a2dDistance& width);
    int GetPathType() const { return m_pathType; }
    void SetPathType(int pathType);
    static const int FontChangedId;
    static const int LayerChangedId;
    static const int ContourWidthChangedId;
    static const int PathTypeChangedId;
    static const int TextStrokeChangedId;
    static const int TextFillChangedId;
    static const int TextFontChangedId;

    // Template pins "global" of class "standard" shown where a pin can connect, (2 ×
    // pin size + 1) square, and where it cannot, (0.5 × pin size + 1) square.
    a2dPin* GetPinCanConnect();
    void SetPinCanConnect(a2dPin* pin);
    a2dPin* GetPinCannotConnect();
    void SetPinCannotConnect(a2dPin* pin);
    // Width and height of handles made without sizes, and of the template handle.
    double GetHandleSize() const { return m_handleSize; }
    void SetHandleSize(double size) { m_handleSize = size; }
    // A text "dummy" made on first use.
    a2dText* GetDummyText();

    // Polygon boolean engine settings.
    const a2dDistance& GetBooleanEngineMarge() const { return m_booleanEngineMarge; }
    void SetBooleanEngineMarge(const a2dDistance& value) { m_booleanEngineMarge = value; }
    wxInt32 GetBooleanEngineGrid() const { return m_booleanEngineGrid; }
    void SetBooleanEngineGrid(wxInt32 value) { m_booleanEngineGrid = value; }
    double GetBooleanEngineDGrid() const { return m_booleanEngineDGrid; }
    void SetBooleanEngineDGrid(double value) { m_booleanEngineDGrid = value; }
    const a2dDistance& GetBooleanEngineCorrectionAber() const { return m_booleanEngineCorrectionAber; }
    void SetBooleanEngineCorrectionAber(const a2dDistance& value) { m_booleanEngineCorrectionAber = value; }
    const a2dDistance& GetBooleanEngineCorrectionFactor() const { return m_booleanEngineCorrectionFactor; }
    void SetBooleanEngineCorrectionFactor(const a2dDistance& value) { m_booleanEngineCorrectionFactor = value; }
    const a2dDistance& GetBooleanEngineMaxlinemerge() const { return m_booleanEngineMaxlinemerge; }
    void SetBooleanEngineMaxlinemerge(const a2dDistance& value) { m_booleanEngineMaxlinemerge = value; }
    bool GetBooleanEngineWindingRule() const { return m_booleanEngineWindingRule; }
    void SetBooleanEngineWindingRule(bool value) { m_booleanEngineWindingRule = value; }
    double GetBooleanEngineRoundfactor() const { return m_booleanEngineRoundfactor; }
    void SetBooleanEngineRoundfactor(double value) { m_booleanEngineRoundfactor = value; }
    const a2dDistance& GetBooleanEngineSmoothAber() const { return m_booleanEngineSmoothAber; }
    void SetBooleanEngineSmoothAber(const a2dDistance& value) { m_booleanEngineSmoothAber = value; }
    bool GetBooleanEngineLinkHoles() const { return m_booleanEngineLinkHoles; }
    void SetBooleanEngineLinkHoles(bool value) { m_booleanEngineLinkHoles = value; }
    // Layer operations use only the selected objects of group A (B).
    bool GetSelectedOnlyA() const { return m_selectedOnlyA; }
    void SetSelectedOnlyA(bool value) { m_selectedOnlyA = value; }
    bool GetSelectedOnlyB() const { return m_selectedOnlyB; }
    void SetSelectedOnlyB(bool value) { m_selectedOnlyB = value; }

    // New polylines are splines.
    bool GetSpline() const { return m_spline; }
    void SetSpline(bool spline) { m_spline = spline; }
    // Line ends of new lines and their scale.
    a2dCanvasObject* GetLineBegin() const { return m_beginObject.Get(); }
    void SetLineBegin(a2dCanvasObject* object);
    a2dCanvasObject* GetLineEnd() const { return m_endObject.Get(); }
    void SetLineEnd(a2dCanvasObject* object);
    double GetEndScaleX() const { return m_endScaleX; }
    void SetEndScaleX(double scale) { m_endScaleX = scale; }
    double GetEndScaleY() const { return m_endScaleY; }
    void SetEndScaleY(double scale) { m_endScaleY = scale; }

    // Options of the GDS-II and KEY writers; the text-as-polygon setters answer true.
    bool GetGdsIoSaveTextAsPolygon() const { return m_gdsSaveTextAsPolygon; }
    bool SetGdsIoSaveTextAsPolygon(bool value)
    {
        m_gdsSaveTextAsPolygon = value;
        return true;
    }
    bool GetKeyIoSaveTextAsPolygon() const { return m_keySaveTextAsPolygon; }
    bool SetKeyIoSaveTextAsPolygon(bool value)
    {
        m_keySaveTextAsPolygon = value;
        return true;
    }
    bool GetGdsIoSaveFromView() const { return m_gdsSaveFromView; }
    void SetGdsIoSaveFromView(bool value) { m_gdsSaveFromView = value; }
    bool GetKeyIoSaveFromView() const { return m_keySaveFromView; }
    void SetKeyIoSaveFromView(bool value) { m_keySaveFromView = value; }

    // Values held for the application; nothing in the kit reads them.
    double GetFreeDouble(int index) const { return (index == 0 || index == 1) ? m_freeDoubles[index] : 0.0; }
    void SetFreeDouble(int index, double value)
    {
        if (index == 0 || index == 1)
            m_freeDoubles[index] = value;
    }
    wxInt16 GetFreeInt() const { return m_freeInt; }
    void SetFreeInt(wxInt16 value) { m_freeInt = value; }

    // The display aberration of the settings dialog, for the whole program.
    static double GetDisplayAberration() { return ms_displayAberration; }
    static void SetDisplayAberration(double aberration) { ms_displayAberration = aberration; }
    // The last AberPolyToArc and AberArcToPoly set on any habitat, as plain numbers.
    static double GetGlobalAberPolyToArc() { return ms_aberPolyToArc; }
    static double GetGlobalAberArcToPoly() { return ms_aberArcToPoly; }
    // The document manager sets them in the units of the current document.
    static void SetGlobalAberPolyToArc(double aberration) { ms_aberPolyToArc = aberration; }
    static void SetGlobalAberArcToPoly(double aberration) { ms_aberArcToPoly = aberration; }
    // The window id of the symbol editor.
    static const int SymbolEditorId;

    // May be none.
    a2dRestrictionEngine* GetRestrictionEngine() const { return m_restrictionEngine.Get(); }
    void SetRestrictionEngine(a2dRestrictionEngine* engine);

    // How pins connect and wires are made; a plain generator until one is set.
    a2dConnectionGenerator* GetConnectionGenerator() const { return m_connectionGenerator.Get(); }
    void SetConnectionGenerator(a2dConnectionGenerator* generator);
    // The template pin "global" of class "standard", pin size square; made on first use.
    a2dPin* GetPin();
    void SetPin(a2dPin* pin);

    // The current stroke and fill, given to new objects. Setting one sends the canvas
    // globals an a2dComEvent with StrokeChangedId or FillChangedId, also when nothing
    // changed.
    const a2dFill& GetFill() const { return m_fill; }
    void SetFill(const a2dFill& fill);
    const a2dStroke& GetStroke() const { return m_stroke; }
    void SetStroke(const a2dStroke& stroke);
    // A copy of the current stroke (fill) in that colour, opaque, set as above.
    void SetStrokeColour(unsigned char red, unsigned char green, unsigned char blue);
    void SetFillColour(unsigned char red, unsigned char green, unsigned char blue);
    static const int StrokeChangedId;
    static const int FillChangedId;
    // Styles of objects in a drawing without a layer setup.
    const a2dFill& GetFourthFill() const { return m_fourthFill; }
    void SetFourthFill(const a2dFill& fill) { m_fourthFill = fill; }
    const a2dStroke& GetFourthStroke() const { return m_fourthStroke; }
    void SetFourthStroke(const a2dStroke& stroke) { m_fourthStroke = stroke; }

    // Source layers of layer operations, read and written in place.
    a2dLayerGroup& GetGroupA() { return m_groupA; }
    a2dLayerGroup& GetGroupB() { return m_groupB; }
    // Target layer of layer operations; setting it sends TargetChangedId.
    wxUint16 GetTarget() const { return m_target; }
    void SetTarget(wxUint16 target);
    static const int TargetChangedId;
    // The cursor position kept for the coordinate entry.
    double GetCursorX() const { return m_cursorX; }
    double GetCursorY() const { return m_cursorY; }
    void SetCursorPosition(double x, double y)
    {
        m_cursorX = x;
        m_cursorY = y;
    }
    // Where the last tool started, world units.
    double GetLastToolX() const { return m_lastToolX; }
    double GetLastToolY() const { return m_lastToolY; }
    void SetLastToolPosition(double x, double y)
    {
        m_lastToolX = x;
        m_lastToolY = y;
    }
    // How new wires are drawn: 0 direct, 1 orthogonal starting horizontally, 2
    // orthogonal starting vertically.
    int GetPolylineMode() const { return m_polylineMode; }
    void SetPolylineMode(int mode) { m_polylineMode = mode; }
    // How far (world units) the copy tools keep a copy at least from its original.
    double GetCopyMinDistance() const { return m_copyMinDistance; }
    void SetCopyMinDistance(double distance) { m_copyMinDistance = distance; }
    // Styles of the highlight frame.
    const a2dFill& GetHighLightFill() const { return m_highLightFill; }
    void SetHighLightFill(const a2dFill& fill) { m_highLightFill = fill; }
    const a2dStroke& GetHighLightStroke() const { return m_highLightStroke; }
    void SetHighLightStroke(const a2dStroke& stroke) { m_highLightStroke = stroke; }
    // Hit margin of iteration contexts made without a view, in world units.
    double GetHitMarginWorld() const { return m_hitMarginWorld; }
    void SetHitMarginWorld(double margin) { m_hitMarginWorld = margin; }
    // Two pins closer than this in x and in y lie at the same place: the coordinate
    // precision divided by 10000.
    double GetCoordinateEpsilon() const { return m_coordinatePrecision / 10000.0; }
    double ACCUR() const { return GetCoordinateEpsilon(); }
    // Width and height of the pin templates of pin classes.
    double GetPinSize() const { return m_pinSize; }
    void SetPinSize(double size) { m_pinSize = size; }
    double GetCoordinatePrecision() const { return m_coordinatePrecision; }
    void SetCoordinatePrecision(double precision) { m_coordinatePrecision = precision; }

    // The template handle "global": its width and height (pixels) are the default
    // handle size, its fill and stroke draw vertex circles.
    a2dHandle* GetHandle() const;
    void SetHandle(a2dHandle* handle);

    // --- what a drawing part takes from the habitat of the drawing it shows
    // Styles of selected objects and edges, and of second-selected objects.
    const a2dStroke& GetSelectStroke() const { return m_selectStroke; }
    void SetSelectStroke(const a2dStroke& stroke) { m_selectStroke = stroke; }
    const a2dFill& GetSelectFill() const { return m_selectFill; }
    void SetSelectFill(const a2dFill& fill) { m_selectFill = fill; }
    const a2dStroke& GetSelect2Stroke() const { return m_select2Stroke; }
    void SetSelect2Stroke(const a2dStroke& stroke) { m_select2Stroke = stroke; }
    const a2dFill& GetSelect2Fill() const { return m_select2Fill; }
    void SetSelect2Fill(const a2dFill& fill) { m_select2Fill = fill; }
    // Hit margin of views, in pixels.
    wxUint16 GetHitMarginDevice() const { return m_hitMarginDevice; }
    void SetHitMarginDevice(wxUint16 pixels) { m_hitMarginDevice = pixels; }
    // The layer library references are put on.
    wxUint16 GetLibraryLayer() const { return m_libraryLayer; }
    void SetLibraryLayer(wxUint16 layer) { m_libraryLayer = layer; }
    // The two draw-style words of views; a view draws the passes of both.
    unsigned int GetDrawStyle() const { return m_drawStyle; }
    void SetDrawStyle(unsigned int mask) { m_drawStyle = mask; }
    unsigned int GetSelectDrawStyle() const { return m_selectDrawStyle; }
    void SetSelectDrawStyle(unsigned int mask) { m_selectDrawStyle = mask; }
    // Grid spacing of views, in world units.
    double GetGridX() const { return m_gridX; }
    void SetGridX(double x) { m_gridX = x; }
    double GetGridY() const { return m_gridY; }
    void SetGridY(double y) { m_gridY = y; }
    // Views render the layers in descending order.
    bool GetReverseOrder() const { return m_reverseOrder; }
    void SetReverseOrder(bool reverse) { m_reverseOrder = reverse; }

    // How far curves may deviate when they become lines (arc to polygon) and lines when
    // they are fitted with arcs (polygon to arc): a number times its unit multiplier,
    // in drawing units (divide by the drawing's units scale for world units). 0 lets
    // the geometry choose (radius / 200 for arcs). Setting the arc value also sets the
    // kit's global arc aberration.
    double GetAberPolyToArc() const { return m_aberPolyToArc * m_aberPolyToArcMultiplier; }
    void SetAberPolyToArc(double value, double multiplier = 1.0);
    void SetAberPolyToArc(const a2dDistance& value) { SetAberPolyToArc(value.GetNumber(), value.GetMultiplier()); }
    double GetAberArcToPoly() const { return m_aberArcToPoly * m_aberArcToPolyMultiplier; }
    void SetAberArcToPoly(double value, double multiplier = 1.0);
    // Arc fitting takes radii within [RadiusMin, RadiusMax]; objects and segments below
    // Small count as small. Drawing units, as the aberrations.
    double GetRadiusMin() const { return m_radiusMin * m_radiusMinMultiplier; }
    void SetRadiusMin(double value, double multiplier = 1.0);
    double GetRadiusMax() const { return m_radiusMax * m_radiusMaxMultiplier; }
    void SetRadiusMax(double value, double multiplier = 1.0);
    double GetSmall() const { return m_small * m_smallMultiplier; }
    void SetSmall(double value, double multiplier = 1.0);
    // Distance between the points of outlines resampled at a fixed arc length, and
    // whether the outline's own vertices stay among the points; neither has a
    // configuration key.
    double GetDistancePoints() const { return m_distancePoints * m_distancePointsMultiplier; }
    void SetDistancePoints(double value, double multiplier = 1.0);
    bool GetAtVertexPoints() const { return m_atVertexPoints; }
    void SetAtVertexPoints(bool value) { m_atVertexPoints = value; }
    void SetAberArcToPoly(const a2dDistance& value) { SetAberArcToPoly(value.GetNumber(), value.GetMultiplier()); }

    // The default layer setup of new drawings; may be none.
    a2dLayers* GetLayerSetup() const { return m_layersetup.Get(); }
    void SetLayerSetup(a2dLayers* layers);

    // Units of new drawings.
    double GetUnitsAccuracy() const { return m_unitsAccuracy; }
    void SetUnitsAccuracy(double accuracy) { m_unitsAccuracy = accuracy; }
    double GetUnitsScale() const { return m_unitsScale; }
    void SetUnitsScale(double scale) { m_unitsScale = scale; }
    double GetNormalizeScale() const { return m_normalizeScale; }
    void SetNormalizeScale(double scale) { m_normalizeScale = scale; }
    const wxString& GetUnits() const { return m_units; }
    void SetUnits(const wxString& units) { m_units = units; }
    const wxString& GetUnitsMeasure() const { return m_unitsMeasure; }
    void SetUnitsMeasure(const wxString& units) { m_unitsMeasure = units; }

    // The point last added by a measurement.
    void SetLastPointMeasured(double x, double y)
    {
        m_lastPointMeasuredX = x;
        m_lastPointMeasuredY = y;
    }
    double GetLastPointMeasuredX() const { return m_lastPointMeasuredX; }
    double GetLastPointMeasuredY() const { return m_lastPointMeasuredY; }

    // --- cameleons: placeholder drawings of ports, appearances and cameleons are sized
    // in units of the cameleon scale; rows and columns of cameleons placed in a grid
    double GetCameleonScale() const { return m_cameleonScale; }
    void SetCameleonScale(double scale) { m_cameleonScale = scale; }
    double GetCameleonRowSpacing() const { return m_cameleonRowSpacing; }
    void SetCameleonRowSpacing(double spacing) { m_cameleonRowSpacing = spacing; }
    double GetCameleonColumnSpacing() const { return m_cameleonColumnSpacing; }
    void SetCameleonColumnSpacing(double spacing) { m_cameleonColumnSpacing = spacing; }

    // --- template drawings, cloned (options 7) for new cameleons, symbols, diagrams and
    // build-ins. Made on first use, all five the same empty drawing; they carry no
    // habitat of their own (the habitat holds them), the clones get theirs set.
    a2dDrawing* GetDrawingTemplate() const;
    void SetDrawingTemplate(a2dDrawing* drawing);
    a2dDrawing* GetSymbolDrawingTemplate() const;
    void SetSymbolDrawingTemplate(a2dDrawing* drawing);
    a2dDrawing* GetDiagramDrawingTemplate() const;
    void SetDiagramDrawingTemplate(a2dDrawing* drawing);
    a2dDrawing* GetBuildInDrawingTemplate() const;
    void SetBuildInDrawingTemplate(a2dDrawing* drawing);
    // A fifth template, held for the application; the kit itself does not read it.
    a2dDrawing* GetFifthDrawingTemplate() const;
    void SetFifthDrawingTemplate(a2dDrawing* drawing);

    // Edits the symbol of the cameleon of instance (a cameleon instance; object is the
    // instance being edited) in the kit's modal drawing editor, with the main window
    // and the active tools switched off meanwhile; true when the editor ended with OK.
    // A cameleon with a diagram only gets the non-modal editor (false).
    virtual bool EditCanvasObject(a2dObject* object, a2dCanvasObject* instance);
    // The name cameleon instances use.
    bool OpenObjectEditor(a2dObject* object, a2dCanvasObject* instance) { return EditCanvasObject(object, instance); }

    // The grid route method lays every wire as one straight segment.
    bool GetRouteStraight() const { return m_routeStraight; }
    void SetRouteStraight(bool value) { m_routeStraight = value; }

protected:
    // A habitat is not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dRestrictionEngine> m_restrictionEngine;
    a2dSmrtPtr<a2dConnectionGenerator> m_connectionGenerator;
    a2dSmrtPtr<a2dPin> m_pin;
    a2dFill m_fill;
    a2dStroke m_stroke;
    a2dFill m_fourthFill;
    a2dStroke m_fourthStroke;
    a2dLayerGroup m_groupA;
    a2dLayerGroup m_groupB;
    wxUint16 m_target = 0;
    double m_cursorX = 0.0;
    double m_cursorY = 0.0;
    double m_lastToolX = 0.0;
    double m_lastToolY = 0.0;
    int m_polylineMode = 0;
    double m_copyMinDistance = 5.0;
    a2dFill m_highLightFill;
    a2dStroke m_highLightStroke;
    double m_hitMarginWorld = 1.0;
    double m_coordinatePrecision = 1e-6;
    double m_pinSize = 9.0;
    // Made on first use.
    mutable a2dSmrtPtr<a2dHandle> m_handle;
    a2dStroke m_selectStroke;
    a2dFill m_selectFill;
    double m_aberPolyToArc = 0.0;
    double m_aberPolyToArcMultiplier = 1.0;
    double m_aberArcToPoly = 0.0;
    double m_aberArcToPolyMultiplier = 1.0;
    double m_radiusMin = 1.0;
    double m_radiusMinMultiplier = 1.0;
    double m_radiusMax = 1.0;
    double m_radiusMaxMultiplier = 1.0;
    double m_small = 1.0;
    double m_smallMultiplier = 1.0;
    double m_distancePoints = 1.0;
    double m_distancePointsMultiplier = 1.0;
    bool m_atVertexPoints = false;
    a2dStroke m_select2Stroke;
    a2dFill m_select2Fill;
    wxUint16 m_hitMarginDevice = 2;
    wxUint16 m_libraryLayer = 0;
    unsigned int m_drawStyle = 0x40001;
    unsigned int m_selectDrawStyle = 0x200;
    double m_gridX = 10.0;
    double m_gridY = 10.0;
    bool m_reverseOrder = false;
    a2dSmrtPtr<a2dLayers> m_layersetup;
    double m_unitsAccuracy = 0.001;
    double m_unitsScale = 1.0;
    double m_normalizeScale = 1.0;
    wxString m_units = wxS("non");
    wxString m_unitsMeasure = wxS("non");
    double m_lastPointMeasuredX = 0.0;
    double m_lastPointMeasuredY = 0.0;
    double m_cameleonScale = 1.0;
    double m_cameleonRowSpacing = 3.0;
    double m_cameleonColumnSpacing = 30.0;
    bool m_routeStraight = false;
    // Made on first use.
    void MakeTemplates() const;
    mutable a2dSmrtPtr<a2dDrawing> m_drawingTemplate;
    mutable a2dSmrtPtr<a2dDrawing> m_symbolDrawingTemplate;
    mutable a2dSmrtPtr<a2dDrawing> m_diagramDrawingTemplate;
    mutable a2dSmrtPtr<a2dDrawing> m_buildInDrawingTemplate;
    mutable a2dSmrtPtr<a2dDrawing> m_fifthDrawingTemplate;

    int m_endSegmentMode = 0;
    a2dSmrtPtr<a2dText> m_textTemplate;
    bool m_useTextTemplate = true;
    double m_handleSize = 7.0;
    a2dSmrtPtr<a2dPin> m_pinCanConnect;
    a2dSmrtPtr<a2dPin> m_pinCannotConnect;
    a2dSmrtPtr<a2dText> m_dummyText;
    double m_freeDoubles[2] = {5.0, 0.001};
    wxInt16 m_freeInt = 0;
    a2dDistance m_booleanEngineMarge;
    wxInt32 m_booleanEngineGrid = 100;
    double m_booleanEngineDGrid = 100.0;
    a2dDistance m_booleanEngineCorrectionAber;
    a2dDistance m_booleanEngineCorrectionFactor;
    a2dDistance m_furtherDistance;
    a2dDistance m_booleanEngineMaxlinemerge;
    bool m_booleanEngineWindingRule = true;
    double m_booleanEngineRoundfactor = 1.5;
    a2dDistance m_booleanEngineSmoothAber;
    bool m_booleanEngineLinkHoles = false;
    bool m_selectedOnlyA = false;
    bool m_selectedOnlyB = false;
    bool m_furtherSelectFlag = false;
    bool m_spline = false;
    double m_endScaleX = 1.0;
    double m_endScaleY = 1.0;
    a2dDistance m_contourWidth;
    int m_pathType = 0;
    wxUint16 m_layer = 0;
    a2dFont m_font;
    double m_furtherDoubles[2] = {0.0, 0.0};
    bool m_keySaveTextAsPolygon = false;
    bool m_gdsSaveTextAsPolygon = false;
    bool m_keySaveFromView = false;
    bool m_gdsSaveFromView = false;
    a2dSmrtPtr<a2dCanvasObject> m_beginObject;
    a2dSmrtPtr<a2dCanvasObject> m_endObject;

    static double ms_displayAberration;
    static double ms_aberPolyToArc;
    static double ms_aberArcToPoly;
};
