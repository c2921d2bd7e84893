// a2dRestrictionEngine: snaps points and objects to grid, object and angle targets.
// Its further settings and snap targets come later; the base snaps no point.
#pragma once

#include <wx/defs.h>

#include "general/a2dObject.h"

class a2dCanvasObject;

class a2dRestrictionEngine : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dRestrictionEngine);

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

    // The enabled snap targets (bits as the masks); none as made.
    wxUint32 GetSnapTargetFeatures() const { return m_snapTargetFeatures; }
    void SetSnapTargetFeatures(wxUint32 features) { m_snapTargetFeatures = features; }
    // The features of a moved object that snap (its snap vertexes' kinds).
    wxUint32 GetSnapSourceFeatures() const { return m_snapSourceFeatures; }
    void SetSnapSourceFeatures(wxUint32 features) { m_snapSourceFeatures = features; }
    // The rotation step of snapToPointAngleMod, degrees; 0 snaps nothing.
    double GetRotationAngle() const { return m_rotationAngle; }
    void SetRotationAngle(double degrees) { m_rotationAngle = degrees; }

    // The reference point of relative snapping, set before a drag.
    void PointToRestrictTo(double x, double y)
    {
        m_restrictPointX = x;
        m_restrictPointY = y;
    }
    void SetRestrictPoint(double x, double y) { PointToRestrictTo(x, y); }
    double GetRestrictPointX() const { return m_restrictPointX; }
    double GetRestrictPointY() const { return m_restrictPointY; }
    // Announces changed settings (the reference point included).
    virtual void SignalChange() {}

protected:
    // The engine is not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    double m_restrictPointX = 0.0;
    double m_restrictPointY = 0.0;
    wxUint32 m_snapTargetFeatures = 0;
    wxUint32 m_snapSourceFeatures = 0x2002803;
    double m_rotationAngle = 15.0;
};
