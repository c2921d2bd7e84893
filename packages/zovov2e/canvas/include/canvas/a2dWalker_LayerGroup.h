// The layer walkers: apply an operation to the canvas objects on a group of source
// layers and put the results on a target layer (a2dWalker_LayerCanvasObjects), find
// objects or polygon segments that are too small, or objects of allowed classes, and
// copy them to the target layer or write them as CVG text.
#pragma once

#include <vector>

#include <wx/sstream.h>

#include "canvas/a2dIOHandlerCVG.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"

class a2dWalker_LayerGroup : public a2dWalker_FilterCanvasObjects
{
public:
    explicit a2dWalker_LayerGroup(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_LayerGroup(const a2dPropertyIdList& ids, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_LayerGroup(const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    // Result, stop flag and depth cleared, target 0, both switches off; the filter and
    // the layer groups stay.
    void Initialize() override;
    // Above 32765 asserts, and is stored all the same.
    void SetTarget(wxUint16 targetlayer);
    wxUint16 GetTarget() const { return m_targetLayer; }
    // Clears Bin on the tree, walks it; the result flag.
    bool Start(a2dObject* object);

    // 0x7fff admits every layer.
    std::vector<wxInt16> m_sourceLayers;
    // A second group, for the callers' own use.
    std::vector<wxInt16> m_otherLayers;
    wxUint16 m_targetLayer = 0;
    bool m_onlySelected = false;
    bool m_otherSwitch = false;

protected:
    // The test every layer walker makes of an object whose parent is a canvas object.
    bool IsSourceObject(a2dCanvasObject* object, bool withClassFilter = true);
    bool OnSourceLayer(wxUint16 layer) const;
    // Bin set, first in parent, on the target layer.
    void PutOnTarget(a2dCanvasObject* parent, a2dCanvasObject* object);
    // Clears Bin on every canvas object of the tree.
    static void ClearBin(a2dObject* start);
};

// The fourteen operations of a2dWalker_LayerCanvasObjects, made once at program start
// and compared for identity.
struct a2dLayerOperation
{
    static const a2dLayerOperation* const Move;
    static const a2dLayerOperation* const Copy;
    static const a2dLayerOperation* const Delete;
    static const a2dLayerOperation* const PolylineOutline;
    static const a2dLayerOperation* const ToPolygons;
    static const a2dLayerOperation* const ToPolygonsArcsToLines;
    static const a2dLayerOperation* const PolygonArcFitting;
    static const a2dLayerOperation* const PolylineArcFitting;
    static const a2dLayerOperation* const ToVectorPaths;
    static const a2dLayerOperation* const PolygonsToParts;
    static const a2dLayerOperation* const ToPolylines;
    static const a2dLayerOperation* const ThinOutPoints;
    static const a2dLayerOperation* const Area;
    static const a2dLayerOperation* const Offset;

    // 1 to 14, in the order above.
    int m_number;
};

class a2dWalker_LayerCanvasObjects : public a2dWalker_LayerGroup
{
public:
    explicit a2dWalker_LayerCanvasObjects(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_LayerCanvasObjects(const a2dPropertyIdList& ids,
                                 a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    a2dWalker_LayerCanvasObjects(const a2dPropertyId* id, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    // Also the operation's parameters back to their defaults.
    void Initialize() override;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    double m_minRadius;
    double m_maxRadius;
    // Arc fitting; the global habitat's coordinate epsilon by default.
    double m_aberration;
    // Arcs to lines; 0 takes the arc's radius / 200.
    double m_arcToLineAberration;
    double m_distance;
    // Ends of the offset band of open outlines: A round, else B extended, else cut off.
    bool m_contourFlagA;
    bool m_contourFlagB;
    bool m_detectCircle;
    double m_area;
    // Thinning; 0 removes nothing.
    double m_minDistance;
    const a2dLayerOperation* m_operation;

private:
    void SetDefaults();
    void Apply(a2dCanvasObject* object, a2dCanvasObject* parent);
    // Steps of the operations that take the object's conversion to polygons.
    void PutConversion(a2dCanvasObjectList* list, a2dCanvasObject* parent, bool arcsToLines);
    void PutParts(a2dCanvasObjectList* list, a2dCanvasObject* parent);
    void PutPolylines(a2dCanvasObjectList* list, a2dCanvasObject* parent);
    void PutOffsets(a2dCanvasObjectList* list, a2dCanvasObject* parent);
    void AddArea(a2dCanvasObject* object);
};

// The base of the walkers that report what they find, in the drawing or as CVG text.
class a2dWalker_LayerReport : public a2dWalker_LayerGroup
{
public:
    using a2dWalker_LayerGroup::a2dWalker_LayerGroup;

    // Also m_toCVG off.
    void Initialize() override;
    // Clears Bin, then writes the found objects inside an "o" element of class
    // a2dCanvasObject of a CVG document on the walker's text; the result flag.
    bool Start(a2dObject* object);
    // The CVG text of the last Start.
    wxString GetCVGText() const { return m_text; }
    wxString GetReport() const { return GetCVGText(); }

    bool m_toCVG = false;

protected:
    // Found: as CVG text, or a deep copy on the target layer.
    void Output(a2dCanvasObject* object, a2dCanvasObject* parent);

    a2dIOHandlerCVGOut m_cvg;
    wxString m_text;
    wxStringOutputStream* m_stream = nullptr;
};

class a2dWalker_DetectSmall : public a2dWalker_LayerReport
{
public:
    using a2dWalker_LayerReport::a2dWalker_LayerReport;

    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    // Objects whose box is narrower and lower than this are found.
    double m_size = 0.0;
};

class a2dWalker_DetectSmallSegments : public a2dWalker_LayerReport
{
public:
    using a2dWalker_LayerReport::a2dWalker_LayerReport;

    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    // Segments shorter than this are found.
    double m_size = 0.0;
};

class a2dWalker_AllowedObjects : public a2dWalker_LayerReport
{
public:
    using a2dWalker_LayerReport::a2dWalker_LayerReport;

    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

    // Off: the result flag only tells whether an allowed object exists.
    bool m_output = false;
};
