#include "canvas/a2dRestrictionEngine.h"

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(a2dRestrictionEngine, a2dObject);

a2dRestrictionEngine::a2dRestrictionEngine() = default;

a2dRestrictionEngine::~a2dRestrictionEngine() = default;

bool a2dRestrictionEngine::RestrictPoint(double&, double&, wxUint32, bool)
{
    // The snap targets come with the engine's settings.
    return false;
}

bool a2dRestrictionEngine::RestrictAngle(double& angle, wxUint32 snapMask, bool ignoreEngine)
{
    const wxUint32 rules = ignoreEngine ? snapMask : (snapMask & m_snapTargetFeatures);
    if (!(rules & snapToPointAngleMod) || !(m_rotationAngle > 0.0) || !std::isfinite(angle))
        return false;
    const double step = m_rotationAngle * M_PI / 180.0;
    const double snapped = std::round(angle / step) * step;
    if (snapped == angle)
        return false;
    angle = snapped;
    return true;
}

bool a2dRestrictionEngine::RestrictCanvasObject(a2dCanvasObject*, double& dx, double& dy, wxUint32, bool)
{
    dx = 0.0;
    dy = 0.0;
    return false;
}

a2dObject* a2dRestrictionEngine::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}
