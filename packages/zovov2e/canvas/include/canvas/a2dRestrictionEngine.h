// a2dRestrictionEngine: snaps points and objects to grid, object and angle targets.
// Its settings and snap targets come later; the base snaps nothing.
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

    // The reference point of relative snapping, set before a drag.
    void SetRestrictPoint(double x, double y)
    {
        m_restrictPointX = x;
        m_restrictPointY = y;
    }
    double GetRestrictPointX() const { return m_restrictPointX; }
    double GetRestrictPointY() const { return m_restrictPointY; }
    // Announces changed settings (the reference point included).
    virtual void SignalChange() {}

protected:
    // The engine is not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    double m_restrictPointX = 0.0;
    double m_restrictPointY = 0.0;
};
