// a2dRestrictionEngine: snaps points and objects to grid, object and angle targets.
// Its snap targets come later; the base snaps no point.
#pragma once

#include <wx/defs.h>
#include <wx/geometry.h>

#include "artbase/a2dMatrixProperties.h"
#include "general/a2dObject.h"
#include "general/a2dValueProperties.h"

class a2dCanvasObject;

class a2dRestrictionEngine : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dRestrictionEngine);
    // No entries: listeners connect at run time.
    wxDECLARE_EVENT_TABLE();
    A2D_DECLARE_PROPERTY_IDS()

public:
    // Snap masks used by the canvas objects.
    enum : wxUint32
    {
        snapToAllButRotation = 0xFE3FFFFF, // every target kind but 0x01C00000
        snapToRotation = 0x01C00000,
        // Angle rules of RestrictAngle.
        snapToPointAngleMod = 0x00400000, // multiples of the rotation step
        snapToPointAngleModCustom = 0x01000000,
    };

    a2dRestrictionEngine();
    ~a2dRestrictionEngine() override;

    // Moves (x, y) in place to the best snap target; true when it moved.
    virtual bool RestrictPoint(double& x, double& y, wxUint32 snapMask = snapToAllButRotation,
                               bool ignoreEngine = false);
    // Whether the object's snap vertexes snap; (dx, dy) is the offset that makes them.
    virtual bool RestrictCanvasObject(a2dCanvasObject* object, double& dx, double& dy,
                                      wxUint32 snapMask = snapToAllButRotation,
                                      bool ignoreEngine = false);

    // Snaps angle (radians) in place by the enabled angle rules among those of snapMask;
    // true when it changed. The custom angle rule comes with the engine's settings.
    virtual bool RestrictAngle(double& angle, wxUint32 snapMask = snapToRotation, bool ignoreEngine = false);

    // The enabled snap targets (bits as the masks); none as made. These four
    // setters store silently: their callers signal (SignalChange) once they are done,
    // while the property ids of the four signal each change.
    wxUint32 GetSnapTargetFeatures() const { return m_snapTargetFeatures; }
    void SetSnapTargetFeatures(wxUint32 features) { m_snapTargetFeatures = features; }
    // The features of a moved object that snap (its snap vertexes' kinds).
    wxUint32 GetSnapSourceFeatures() const { return m_snapSourceFeatures; }
    void SetSnapSourceFeatures(wxUint32 features) { m_snapSourceFeatures = features; }
    bool GetSnap() const { return m_snap; }
    void SetSnap(bool snap) { m_snap = snap; }
    // The rotation step of snapToPointAngleMod, degrees; 0 snaps nothing.
    double GetRotationAngle() const { return m_rotationAngle; }
    void SetRotationAngle(double degrees) { m_rotationAngle = degrees; }

    // The reference point of relative snapping, set before a drag.
    void PointToRestrictTo(double x, double y) { m_pointToRestrictTo = wxPoint2DDouble(x, y); }
    void SetRestrictPoint(double x, double y) { PointToRestrictTo(x, y); }
    double GetRestrictPointX() const { return m_pointToRestrictTo.m_x; }
    double GetRestrictPointY() const { return m_pointToRestrictTo.m_y; }
    // Sends the engine's listeners an a2dComEvent with sig_changed (the reference
    // point included).
    virtual void SignalChange();
    static const int sig_changed;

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
    // The setters behind "SnapGetSet", "SnapSourceFeatures", "SnapTargetFeatures" and
    // "RotationAngle".
    void SetSnapSignalled(bool snap);
    void SetSnapSourceFeaturesSignalled(wxUint32 features);
    void SetSnapTargetFeaturesSignalled(wxUint32 features);
    void SetRotationAngleSignalled(double degrees);

    // The engine is not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    wxPoint2DDouble m_pointToRestrictTo;
    wxUint32 m_snapTargetFeatures = 0;
    wxUint32 m_snapSourceFeatures = 0x2002803;
    double m_rotationAngle = 15.0;
    // Settings behind the property ids; their use by the snap rules comes later.
    bool m_snap = true;
    bool m_snapOnlyVisibleObjects = true;
    wxInt32 m_snapThresHold = 6;
    wxUint32 m_rotationRationalNom = 63;
    wxUint32 m_rotationRationalDen = 36;
    wxPoint2DDouble m_pointToSnap;
    bool m_altDown = false;
    bool m_shiftDown = false;
};
