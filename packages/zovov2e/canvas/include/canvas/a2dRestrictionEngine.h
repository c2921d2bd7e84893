// a2dRestrictionEngine: snaps points, objects and vertex lists to the features of
// the objects around them, to a reference point, to angle steps and to the grid.
#pragma once

#include <wx/defs.h>
#include <wx/geometry.h>

#include "artbase/a2dDistance.h"
#include "artbase/a2dMatrixProperties.h"
#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"
#include "general/a2dValueProperties.h"

#include <vector>

class a2dCanvasObject;
class a2dDrawingPart;
class a2dVertexList;

// The feature bits of the snap masks, shared with the objects' RestrictToObject and
// GetSnapVpath.
enum a2dSnapToWhat : wxUint32
{
    a2dSNAP_OBJECT_POS_X = 0x00000001,
    a2dSNAP_OBJECT_POS_Y = 0x00000002,
    a2dSNAP_LINE_BEGIN = 0x00000100,
    a2dSNAP_LINE_END = 0x00000200,
    a2dSNAP_PINS = 0x00000400,
    a2dSNAP_PINS_UNCONNECTED = 0x00000800,
    a2dSNAP_SEGMENT_RESERVED = 0x00001000,
    a2dSNAP_VERTEXES = 0x00002000,
    a2dSNAP_SEGMENT_MIDDLES = 0x00004000,
    a2dSNAP_SEGMENTS = 0x00008000,
    a2dSNAP_GRID_X = 0x00010000,
    a2dSNAP_GRID_Y = 0x00020000,
    a2dSNAP_POINT_X = 0x00040000,
    a2dSNAP_POINT_Y = 0x00080000,
    a2dSNAP_POINT_RESERVED = 0x00100000,
    a2dSNAP_POINT_X_OR_Y = 0x00200000,
    a2dSNAP_ANGLE_NEAR = 0x00400000,
    a2dSNAP_ANGLE = 0x00800000,
    a2dSNAP_ANGLE_RATIONAL = 0x01000000,
    a2dSNAP_BBOX = 0x02000000,
    a2dSNAP_PATH_VERTEXES = 0x04000000,
    a2dSNAP_GRID_FORCED = 0x10000000,
};

// One engine serves the whole program through the habitats. Its scratch state (the
// point to snap, the best snapped point, the grid numbers) belongs to the call in
// progress: calls must not interleave.
class a2dRestrictionEngine : public a2dObject
{
    // Not creatable by class name: it is made by the program, never read from a file.
    wxDECLARE_CLASS(a2dRestrictionEngine);
    // No entries: listeners connect at run time.
    wxDECLARE_EVENT_TABLE();
    A2D_DECLARE_PROPERTY_IDS()

public:
    enum : wxUint32
    {
        snapToAllButRotation = 0xFE3FFFFF, // every feature but the angle rules
        snapToRotation = 0x01C00000,       // the angle rules alone
        snapToPointAngleMod = a2dSNAP_ANGLE_NEAR,
        snapToPointAngleModCustom = a2dSNAP_ANGLE_RATIONAL,
        // The groups the rules of RestrictPoint look at.
        snapObjectGroup = 0x0000FC03,
        snapRestrictPointGroup = 0x003C0000,
        snapGridGroup = 0x10030000,
        snapAngleGroup = 0x01C00000,
    };

    a2dRestrictionEngine();
    ~a2dRestrictionEngine() override;

    // --- restrictions. ignoreEngine false: mask is first ANDed with the target features.
    // The source feature point of object (its snap paths for the source features)
    // that snaps with the smallest offset: the point and the signed offset (dx, dy)
    // onto its target. dx, dy stay the largest double when nothing snaps.
    virtual bool RestrictCanvasObject(a2dCanvasObject* object, wxPoint2DDouble& point, double& dx, double& dy,
                                      wxUint32 mask = snapToAllButRotation, bool ignoreEngine = false);
    // The same over the vertexes of a list, in list order; dx, dy as absolute values.
    virtual bool RestrictVertexList(const a2dVertexList& segments, wxPoint2DDouble& point, double& dx,
                                    double& dy, wxUint32 mask = snapToAllButRotation, bool ignoreEngine = false);
    virtual bool RestrictPointList(const a2dVertexList& segments, wxPoint2DDouble& point, double& dx,
                                   double& dy, wxUint32 mask = snapToAllButRotation, bool ignoreEngine = false);
    // Snaps the world point (x, y) in place; true when a rule applied.
    virtual bool RestrictPoint(double& x, double& y, wxUint32 mask = snapToAllButRotation,
                               bool ignoreEngine = false);
    // Restricts nothing.
    virtual bool RestrictReserved();
    // Rounds angle (radians) to the angle step (a2dSNAP_ANGLE_NEAR, no tolerance) or to
    // the nearest rational angle (a2dSNAP_ANGLE_RATIONAL). Snapping on, alt and shift
    // are not consulted.
    virtual bool RestrictAngle(double& angle, wxUint32 mask = snapToRotation, bool ignoreEngine = false);

    // --- angles and vectors
    // To the nearest multiple of the angle step when closer than the angle tolerance.
    bool RestrictAngleWithTolerance(double& angle) const;
    double RoundToAngleStep(double angle) const;
    // Between 0 and 2π.
    double RoundToRationalAngle(double angle);
    // Turn (dx, dy) onto the nearest step or rational angle, keeping its length.
    void RestrictVectorToAngleStep(double& dx, double& dy) const;
    void RestrictVectorToRationalAngle(double& dx, double& dy);
    // Moves the end point of (dx, dy) along the direction (ux, uy) onto the nearest
    // angle-step ray.
    void RestrictVectorToAngleStepAlong(double& dx, double& dy, double ux, double uy) const;
    // The sorted rational angles in [0, π/4], built on first use from the two masks and
    // kept for the engine's life.
    const std::vector<double>& GetRationalAngles();

    // --- threshold
    // The snap threshold in world units for the active drawing part; 0 without one.
    double GetSnapThresHoldWorld() const;
    bool IsWithinSnapThresHold(const wxPoint2DDouble& point) const;
    const wxPoint2DDouble& GetSnappedPoint() const { return m_snappedPoint; }
    void SetSnappedPoint(const wxPoint2DDouble& point) { m_snappedPoint = point; }

    // --- grid
    // Recomputes the grid numbers from the four lengths, in the units of the active
    // drawing part's drawing. Callers that change a length call this and then
    // SignalChange.
    void RecalcGrid();
    void UpdateInternalSnapDistances() { RecalcGrid(); }
    const a2dDistance& GetSnapGridX() const { return m_snapGridX; }
    const a2dDistance& GetSnapGridY() const { return m_snapGridY; }
    void SetSnapGrid(const a2dDistance& x, const a2dDistance& y)
    {
        m_snapGridX = x;
        m_snapGridY = y;
    }
    const a2dDistance& GetSnapOriginX() const { return m_snapOriginX; }
    const a2dDistance& GetSnapOriginY() const { return m_snapOriginY; }
    void SetSnapOrigin(const a2dDistance& x, const a2dDistance& y)
    {
        m_snapOriginX = x;
        m_snapOriginY = y;
    }
    // The grid numbers of the last RecalcGrid (drawing units).
    double GetGridX() const { return m_gridX; }
    double GetGridY() const { return m_gridY; }
    double GetGridOriginX() const { return m_originX; }
    double GetGridOriginY() const { return m_originY; }

    // --- settings. These setters store silently: their callers signal (SignalChange)
    // once they are done, while the property ids "SnapGetSet", "SnapSourceFeatures",
    // "SnapTargetFeatures" and "RotationAngle" signal each change.
    bool GetSnap() const { return m_snap; }
    void SetSnap(bool snap) { m_snap = snap; }
    wxUint32 GetSnapSourceFeatures() const { return m_snapSourceFeatures; }
    void SetSnapSourceFeatures(wxUint32 features) { m_snapSourceFeatures = features; }
    wxUint32 GetSnapTargetFeatures() const { return m_snapTargetFeatures; }
    void SetSnapTargetFeatures(wxUint32 features) { m_snapTargetFeatures = features; }
    // The angle step, degrees.
    double GetRotationAngle() const { return m_rotationAngle; }
    void SetRotationAngle(double degrees) { m_rotationAngle = degrees; }
    // Degrees.
    double GetAngleTolerance() const { return m_angleTolerance; }
    void SetAngleTolerance(double degrees) { m_angleTolerance = degrees; }
    wxUint32 GetRotationRationalNom() const { return m_rotationRationalNom; }
    void SetRotationRationalNom(wxUint32 mask) { m_rotationRationalNom = mask; }
    wxUint32 GetRotationRationalDen() const { return m_rotationRationalDen; }
    void SetRotationRationalDen(wxUint32 mask) { m_rotationRationalDen = mask; }
    bool GetSnapOnlyVisbleObjects() const { return m_snapOnlyVisibleObjects; }
    void SetSnapOnlyVisbleObjects(bool only) { m_snapOnlyVisibleObjects = only; }
    // Device pixels.
    int GetSnapThresHold() const { return m_snapThresHold; }
    void SetSnapThresHold(int pixels) { m_snapThresHold = pixels; }
    const wxPoint2DDouble& GetPointToSnap() const { return m_pointToSnap; }
    void SetPointToSnap(const wxPoint2DDouble& point) { m_pointToSnap = point; }
    bool GetAltDown() const { return m_altDown; }
    void SetAltDown(bool down) { m_altDown = down; }
    bool GetShiftDown() const { return m_shiftDown; }
    void SetShiftDown(bool down) { m_shiftDown = down; }
    // Set by the tools while Shift is held: the restricted point keeps to the
    // horizontal or vertical through the point to restrict to.
    bool GetOrthogonal() const { return m_orthogonal; }
    void SetOrthogonal(bool orthogonal) { m_orthogonal = orthogonal; }

    // The point to restrict to: reference of the angle and restrict-point rules.
    const wxPoint2DDouble& GetPointToRestrictTo() const { return m_pointToRestrictTo; }
    void PointToRestrictTo(double x, double y) { m_pointToRestrictTo = wxPoint2DDouble(x, y); }
    void SetRestrictPoint(double x, double y) { PointToRestrictTo(x, y); }
    double GetRestrictPointX() const { return m_pointToRestrictTo.m_x; }
    double GetRestrictPointY() const { return m_pointToRestrictTo.m_y; }

    // The object whose direct children are the snap targets; not held, cleared when it
    // goes. None: no object targets.
    a2dCanvasObject* GetParentSnapObjects() const;
    void SetParentSnapObjects(a2dCanvasObject* parent);

    // Sends the engine's listeners an a2dComEvent with sig_changed.
    virtual void SignalChange();
    static const int sig_changed;

    static a2dPropertyIdRegistry& GetPropertyIdMap() { return PropertyIdRegistry(); }

    // The property ids of the class, registered at start-up.
    static a2dPropertyIdBool* PROPID_SnapGetSet;
    static a2dPropertyIdUint32* PROPID_SnapSourceFeatures;
    static a2dPropertyIdUint32* PROPID_SnapTargetFeatures;
    static a2dPropertyIdDouble* PROPID_RotationAngle;
    static a2dPropertyIdUint32* PROPID_RotationRationalNom;
    static a2dPropertyIdUint32* PROPID_RotationRationalDen;
    static a2dPropertyIdInt32* PROPID_SnapThresHold;
    static a2dPropertyIdPoint2D* PROPID_PointToSnap;
    static a2dPropertyIdPoint2D* PROPID_PointToRestrictTo;
    static a2dPropertyIdBool* PROPID_SnapOnlyVisbleObjects;
    static a2dPropertyIdBool* PROPID_Snap;
    static a2dPropertyIdBool* PROPID_AltDown;
    static a2dPropertyIdBool* PROPID_ShiftDown;
    static a2dPropertyIdUint32* PROPID_SnapSourceFeaturesMem;
    static void InitializePropertyIds();

protected:
    // The setters behind the four signalling property ids.
    void SetSnapSignalled(bool snap);
    void SetSnapSourceFeaturesSignalled(wxUint32 features);
    void SetSnapTargetFeaturesSignalled(wxUint32 features);
    void SetRotationAngleSignalled(double degrees);

    // The engine is neither cloned nor stored.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    // The target children of the snap parent that (x, y) may snap to, in child order;
    // see RestrictPoint.
    bool IsSnapTarget(a2dCanvasObject* child, double x, double y, double thresHold) const;
    double RoundToGridX(double x) const;
    double RoundToGridY(double y) const;
    // The angle rules around the point to restrict to; true when one moved (x, y).
    bool RestrictToAngle(double& x, double& y, wxUint32 mask);
    // The step in radians; 0 when the angle step cannot round.
    double AngleStepRadians() const;

    bool m_snap = true;
    bool m_snapOnlyVisibleObjects = true;
    wxUint32 m_snapSourceFeatures = 0x2002803;
    wxUint32 m_snapTargetFeatures = 0x6002803;
    wxInt32 m_snapThresHold = 6;
    double m_rotationAngle = 10.0;
    double m_angleTolerance = 1.0;
    wxUint32 m_rotationRationalNom = 63;
    wxUint32 m_rotationRationalDen = 36;
    a2dDistance m_snapGridX{ 1.0 };
    a2dDistance m_snapGridY{ 1.0 };
    a2dDistance m_snapOriginX{ 0.0 };
    a2dDistance m_snapOriginY{ 0.0 };
    wxPoint2DDouble m_pointToSnap;
    wxPoint2DDouble m_pointToRestrictTo;
    bool m_altDown = false;
    bool m_shiftDown = false;
    bool m_orthogonal = false;
    a2dAutoZeroPtr<a2dCanvasObject> m_parentSnapObjects;

    // Working state.
    wxPoint2DDouble m_snappedPoint;
    double m_gridX = 1.0;
    double m_gridY = 1.0;
    double m_originX = 0.0;
    double m_originY = 0.0;
    std::vector<double> m_rationalAngles;
    bool m_rationalAnglesBuilt = false;
};
