#include "canvas/a2dRestrictionEngine.h"

#include "a2dRationalAngles.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dVectorPath.h"
#include "general/a2dComEvent.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

wxIMPLEMENT_CLASS(a2dRestrictionEngine, a2dObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dRestrictionEngine, a2dObject)

wxBEGIN_EVENT_TABLE(a2dRestrictionEngine, a2dObject)
wxEND_EVENT_TABLE()

const int a2dRestrictionEngine::sig_changed = wxNewId();

a2dPropertyIdBool* a2dRestrictionEngine::PROPID_SnapGetSet = nullptr;
a2dPropertyIdUint32* a2dRestrictionEngine::PROPID_SnapSourceFeatures = nullptr;
a2dPropertyIdUint32* a2dRestrictionEngine::PROPID_SnapTargetFeatures = nullptr;
a2dPropertyIdDouble* a2dRestrictionEngine::PROPID_RotationAngle = nullptr;
a2dPropertyIdUint32* a2dRestrictionEngine::PROPID_RotationRationalNom = nullptr;
a2dPropertyIdUint32* a2dRestrictionEngine::PROPID_RotationRationalDen = nullptr;
a2dPropertyIdInt32* a2dRestrictionEngine::PROPID_SnapThresHold = nullptr;
a2dPropertyIdPoint2D* a2dRestrictionEngine::PROPID_PointToSnap = nullptr;
a2dPropertyIdPoint2D* a2dRestrictionEngine::PROPID_PointToRestrictTo = nullptr;
a2dPropertyIdBool* a2dRestrictionEngine::PROPID_SnapOnlyVisbleObjects = nullptr;
a2dPropertyIdBool* a2dRestrictionEngine::PROPID_Snap = nullptr;
a2dPropertyIdBool* a2dRestrictionEngine::PROPID_AltDown = nullptr;
a2dPropertyIdBool* a2dRestrictionEngine::PROPID_ShiftDown = nullptr;
a2dPropertyIdUint32* a2dRestrictionEngine::PROPID_SnapSourceFeaturesMem = nullptr;

void a2dRestrictionEngine::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    typedef a2dRestrictionEngine E;
    PROPID_SnapGetSet = new a2dPropertyIdBool("SnapGetSet", 0, &E::GetSnap, &E::SetSnapSignalled);
    AddPropertyId(PROPID_SnapGetSet);
    PROPID_SnapSourceFeatures =
        new a2dPropertyIdUint32("SnapSourceFeatures", 0, &E::GetSnapSourceFeatures, &E::SetSnapSourceFeaturesSignalled);
    AddPropertyId(PROPID_SnapSourceFeatures);
    PROPID_SnapTargetFeatures =
        new a2dPropertyIdUint32("SnapTargetFeatures", 0, &E::GetSnapTargetFeatures, &E::SetSnapTargetFeaturesSignalled);
    AddPropertyId(PROPID_SnapTargetFeatures);
    PROPID_RotationAngle = new a2dPropertyIdDouble("RotationAngle", 0, &E::GetRotationAngle, &E::SetRotationAngleSignalled);
    AddPropertyId(PROPID_RotationAngle);
    PROPID_RotationRationalNom = new a2dPropertyIdUint32("RotationRationalNom", 0, &E::m_rotationRationalNom);
    AddPropertyId(PROPID_RotationRationalNom);
    PROPID_RotationRationalDen = new a2dPropertyIdUint32("RotationRationalDen", 0, &E::m_rotationRationalDen);
    AddPropertyId(PROPID_RotationRationalDen);
    PROPID_SnapThresHold = new a2dPropertyIdInt32("SnapThresHold", 0, &E::m_snapThresHold);
    AddPropertyId(PROPID_SnapThresHold);
    PROPID_PointToSnap = new a2dPropertyIdPoint2D("PointToSnap", 0, &E::m_pointToSnap);
    AddPropertyId(PROPID_PointToSnap);
    PROPID_PointToRestrictTo = new a2dPropertyIdPoint2D("PointToRestrictTo", 0, &E::m_pointToRestrictTo);
    AddPropertyId(PROPID_PointToRestrictTo);
    PROPID_SnapOnlyVisbleObjects = new a2dPropertyIdBool("SnapOnlyVisbleObjects", 0, &E::m_snapOnlyVisibleObjects);
    AddPropertyId(PROPID_SnapOnlyVisbleObjects);
    PROPID_Snap = new a2dPropertyIdBool("Snap", 0, &E::m_snap);
    AddPropertyId(PROPID_Snap);
    PROPID_AltDown = new a2dPropertyIdBool("AltDown", 0, &E::m_altDown);
    AddPropertyId(PROPID_AltDown);
    PROPID_ShiftDown = new a2dPropertyIdBool("ShiftDown", 0, &E::m_shiftDown);
    AddPropertyId(PROPID_ShiftDown);
    PROPID_SnapSourceFeaturesMem = new a2dPropertyIdUint32("SnapSourceFeaturesMem", 0, &E::m_snapSourceFeatures);
    AddPropertyId(PROPID_SnapSourceFeaturesMem);
}

namespace
{
struct a2dRestrictionEngineIdsInit
{
    a2dRestrictionEngineIdsInit() { a2dRestrictionEngine::InitializePropertyIds(); }
};
a2dRestrictionEngineIdsInit s_a2dRestrictionEngineIdsInit;

a2dDrawingPart* ActiveDrawingPart()
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

// Halves round up throughout the engine.
double RoundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// Frees a snap-path list unless it is the shared empty one.
void FreeSnapPaths(a2dCanvasObjectList* list)
{
    if (list && list != wxNullCanvasObjectList)
        delete list;
}

// Calls visit with the end point of every segment of every vector path of list.
template <class Visit>
void ForEachPathEnd(const a2dCanvasObjectList& list, Visit visit)
{
    for (const a2dCanvasObjectPtr& object : list)
    {
        const a2dVectorPath* path = dynamic_cast<const a2dVectorPath*>(object.Get());
        if (!path)
            continue;
        for (const a2dVpath::Item& segment : path->GetSegments())
            if (segment)
                visit(wxPoint2DDouble(segment->m_x1, segment->m_y1));
    }
}
} // namespace

a2dRestrictionEngine::a2dRestrictionEngine() = default;

a2dRestrictionEngine::~a2dRestrictionEngine() = default;

// ----------------------------------------------------------------------------
// settings
// ----------------------------------------------------------------------------

void a2dRestrictionEngine::SetSnapSignalled(bool snap)
{
    m_snap = snap;
    SignalChange();
}

void a2dRestrictionEngine::SetSnapSourceFeaturesSignalled(wxUint32 features)
{
    m_snapSourceFeatures = features;
    SignalChange();
}

void a2dRestrictionEngine::SetSnapTargetFeaturesSignalled(wxUint32 features)
{
    m_snapTargetFeatures = features;
    SignalChange();
}

void a2dRestrictionEngine::SetRotationAngleSignalled(double degrees)
{
    m_rotationAngle = degrees;
    SignalChange();
}

a2dCanvasObject* a2dRestrictionEngine::GetParentSnapObjects() const
{
    return m_parentSnapObjects.Get();
}

void a2dRestrictionEngine::SetParentSnapObjects(a2dCanvasObject* parent)
{
    m_parentSnapObjects = parent;
}

void a2dRestrictionEngine::SignalChange()
{
    a2dComEvent changed(this, sig_changed);
    ProcessEvent(changed);
}

// ----------------------------------------------------------------------------
// threshold and grid
// ----------------------------------------------------------------------------

double a2dRestrictionEngine::GetSnapThresHoldWorld() const
{
    a2dDrawingPart* part = ActiveDrawingPart();
    a2dDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return 0.0;
    const double scale = drawer->GetUserToDeviceTransform().GetValue(0, 0);
    // A mapping without an x scale gives no threshold rather than an endless one.
    if (scale == 0.0 || !std::isfinite(scale))
        return 0.0;
    return m_snapThresHold / scale;
}

bool a2dRestrictionEngine::IsWithinSnapThresHold(const wxPoint2DDouble& point) const
{
    if (!ActiveDrawingPart())
        return false;
    const double thr = GetSnapThresHoldWorld();
    return std::fabs(point.m_x - m_pointToSnap.m_x) < thr && std::fabs(point.m_y - m_pointToSnap.m_y) < thr;
}

void a2dRestrictionEngine::RecalcGrid()
{
    m_gridX = m_snapGridX.GetValue();
    m_gridY = m_snapGridY.GetValue();
    m_originX = m_snapOriginX.GetValue();
    m_originY = m_snapOriginY.GetValue();
    a2dDrawingPart* part = ActiveDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!drawing)
        return;
    // A units scale of 0 (from a damaged file) would turn every grid point into NaN.
    const double scale = drawing->GetUnitsScale();
    if (scale == 0.0 || !std::isfinite(scale))
        return;
    m_gridX /= scale;
    m_gridY /= scale;
    m_originX /= scale;
    m_originY /= scale;
}

double a2dRestrictionEngine::RoundToGridX(double x) const
{
    return m_originX + m_gridX * RoundHalfUp((x - m_originX) / m_gridX);
}

double a2dRestrictionEngine::RoundToGridY(double y) const
{
    return m_originY + m_gridY * RoundHalfUp((y - m_originY) / m_gridY);
}

// ----------------------------------------------------------------------------
// points
// ----------------------------------------------------------------------------

bool a2dRestrictionEngine::IsSnapTarget(a2dCanvasObject* child, double x, double y, double thresHold) const
{
    if (!child || child->GetRelease() || !child->GetSnapTo())
        return false;
    if (m_snapOnlyVisibleObjects && !child->GetVisible())
        return false;
    return child->GetBbox().PointInBox(x, y, thresHold);
}

double a2dRestrictionEngine::AngleStepRadians() const
{
    // A step of 0 would turn the angle into NaN.
    const double step = m_rotationAngle * M_PI / 180.0;
    return std::isfinite(step) && step != 0.0 ? step : 0.0;
}

bool a2dRestrictionEngine::RestrictToAngle(double& x, double& y, wxUint32 mask)
{
    const double rx = m_pointToRestrictTo.m_x;
    const double ry = m_pointToRestrictTo.m_y;
    const double dx = x - rx;
    const double dy = y - ry;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double a = (dx == 0.0 && dy == 0.0) ? 0.0 : std::atan2(dy, dx);
    const auto moveTo = [&](double angle) {
        x = rx + r * std::cos(angle);
        y = ry + r * std::sin(angle);
        return true;
    };
    const double step = AngleStepRadians();
    if ((mask & a2dSNAP_ANGLE_NEAR) && step != 0.0)
    {
        const double snapped = step * RoundHalfUp(a / step);
        if (std::fabs(snapped - a) < m_angleTolerance * M_PI / 180.0)
            return moveTo(snapped);
    }
    if ((mask & a2dSNAP_ANGLE) && step != 0.0)
        return moveTo(step * RoundHalfUp(a / step));
    if (mask & a2dSNAP_ANGLE_RATIONAL)
        return moveTo(RoundToRationalAngle(a));
    return false;
}

bool a2dRestrictionEngine::RestrictPoint(double& x, double& y, wxUint32 mask, bool ignoreEngine)
{
    RecalcGrid();
    if (!m_snap || m_altDown)
        return false;
    if (!ignoreEngine)
        mask &= m_snapTargetFeatures;

    m_pointToSnap = wxPoint2DDouble(x, y);
    m_snappedPoint = wxPoint2DDouble(DBL_MAX, DBL_MAX);
    double thr = GetSnapThresHoldWorld();
    a2dDrawingPart* part = ActiveDrawingPart();
    a2dCanvasObject* parent = m_parentSnapObjects.Get();
    // Without a drawing part the threshold is 0 and no object feature can snap.
    const bool objectTargets = part && parent && parent->GetChildObjectList();
    std::vector<a2dCanvasObjectPtr> children;
    if (objectTargets && (mask & (snapObjectGroup | a2dSNAP_PATH_VERTEXES)))
        children.assign(parent->GetChildObjectList()->begin(), parent->GetChildObjectList()->end());

    // Object features: every child is asked, the one closest on both axes wins.
    if (mask & snapObjectGroup)
    {
        bool snapped = false;
        if (!children.empty())
        {
            a2dIterC ic(part);
            for (const a2dCanvasObjectPtr& child : children)
            {
                if (!IsSnapTarget(child.Get(), x, y, thr))
                    continue;
                if (child->RestrictToObject(ic, m_pointToSnap, m_snappedPoint, mask, thr))
                {
                    x = m_snappedPoint.m_x;
                    y = m_snappedPoint.m_y;
                    snapped = true;
                }
            }
        }
        if (snapped)
            return true;
    }

    if (!m_shiftDown && (mask & snapAngleGroup) && RestrictToAngle(x, y, mask))
        return true;

    if ((mask & snapRestrictPointGroup) || m_shiftDown)
    {
        const double rx = m_pointToRestrictTo.m_x;
        const double ry = m_pointToRestrictTo.m_y;
        const double ax = std::fabs(x - rx);
        const double ay = std::fabs(y - ry);
        if ((mask & (a2dSNAP_POINT_X | a2dSNAP_POINT_Y)) && ax < thr && ay < thr)
        {
            x = rx;
            y = ry;
            return true;
        }
        if ((mask & a2dSNAP_POINT_X) && ax < thr)
        {
            x = rx;
            return true;
        }
        if ((mask & a2dSNAP_POINT_Y) && ay < thr)
        {
            y = ry;
            return true;
        }
        // The closer axis, without threshold; ties keep y on the point.
        if ((mask & a2dSNAP_POINT_X_OR_Y) || m_shiftDown)
        {
            if (ay > ax)
            {
                x = rx;
                if ((mask & a2dSNAP_GRID_Y) && m_gridY != 0.0)
                    y = RoundToGridY(y);
            }
            else
            {
                y = ry;
                if ((mask & a2dSNAP_GRID_X) && m_gridX != 0.0)
                    x = RoundToGridX(x);
            }
            return true;
        }
    }

    bool result = false;
    if ((mask & a2dSNAP_PATH_VERTEXES) && !children.empty())
    {
        for (const a2dCanvasObjectPtr& child : children)
        {
            if (!IsSnapTarget(child.Get(), x, y, thr))
                continue;
            a2dCanvasObjectList* paths = child->GetSnapVpath(mask);
            if (!paths || paths == wxNullCanvasObjectList)
                continue;
            ForEachPathEnd(*paths, [&](const wxPoint2DDouble& p) {
                if (a2dCanvasObject::RestrictPointToPoint(m_pointToSnap, p, m_snappedPoint, thr))
                {
                    x = p.m_x;
                    y = p.m_y;
                    result = true;
                }
            });
            FreeSnapPaths(paths);
        }
    }

    if (mask & snapGridGroup)
    {
        wxPoint2DDouble g(x, y);
        if ((mask & a2dSNAP_GRID_X) && m_gridX != 0.0)
            g.m_x = RoundToGridX(x);
        if ((mask & a2dSNAP_GRID_Y) && m_gridY != 0.0)
            g.m_y = RoundToGridY(y);
        if (mask & a2dSNAP_GRID_FORCED)
            thr = std::max(0.51 * m_gridX, 0.51 * m_gridY);
        const wxPoint2DDouble& p = m_pointToSnap;
        const wxPoint2DDouble& b = m_snappedPoint;
        const double px = std::fabs(p.m_x - g.m_x);
        const double py = std::fabs(p.m_y - g.m_y);
        if (px < thr && py < thr && px < std::fabs(b.m_x - g.m_x) && py < std::fabs(b.m_y - g.m_y))
        {
            x = g.m_x;
            y = g.m_y;
            m_snappedPoint = m_pointToSnap;
            result = true;
        }
    }
    return result;
}

bool a2dRestrictionEngine::RestrictCanvasObject(a2dCanvasObject* object, wxPoint2DDouble& point, double& dx,
                                                double& dy, wxUint32 mask, bool ignoreEngine)
{
    dx = dy = DBL_MAX;
    if (!m_snap || m_altDown)
        return false;
    if (!ignoreEngine)
        mask &= m_snapTargetFeatures;
    wxCHECK_MSG(object, false, "no object to restrict");
    if (!object->GetSnap())
        return false;
    a2dCanvasObjectList* paths = object->GetSnapVpath(m_snapSourceFeatures);
    if (!paths || paths == wxNullCanvasObjectList)
        return false;
    bool result = false;
    ForEachPathEnd(*paths, [&](const wxPoint2DDouble& p) {
        double qx = p.m_x, qy = p.m_y;
        if (RestrictPoint(qx, qy, mask, ignoreEngine) && std::fabs(dx) > std::fabs(qx - p.m_x) &&
            std::fabs(dy) > std::fabs(qy - p.m_y))
        {
            dx = qx - p.m_x;
            dy = qy - p.m_y;
            point = p;
            result = true;
        }
    });
    FreeSnapPaths(paths);
    return result;
}

namespace
{
// The vertex rule of the two list restrictions: absolute offsets.
template <class Restrict>
bool RestrictVertexes(const a2dVertexList& segments, wxPoint2DDouble& point, double& dx, double& dy,
                      Restrict restrict)
{
    dx = dy = DBL_MAX;
    bool result = false;
    for (const a2dVertexList::Item& segment : segments)
    {
        if (!segment)
            continue;
        const wxPoint2DDouble p(segment->m_x, segment->m_y);
        double qx = p.m_x, qy = p.m_y;
        if (restrict(qx, qy) && std::fabs(dx) > std::fabs(qx - p.m_x) && std::fabs(dy) > std::fabs(qy - p.m_y))
        {
            dx = std::fabs(qx - p.m_x);
            dy = std::fabs(qy - p.m_y);
            point = p;
            result = true;
        }
    }
    return result;
}
} // namespace

bool a2dRestrictionEngine::RestrictVertexList(const a2dVertexList& segments, wxPoint2DDouble& point, double& dx,
                                              double& dy, wxUint32 mask, bool ignoreEngine)
{
    return RestrictVertexes(segments, point, dx, dy,
                            [&](double& x, double& y) { return RestrictPoint(x, y, mask, ignoreEngine); });
}

bool a2dRestrictionEngine::RestrictPointList(const a2dVertexList& segments, wxPoint2DDouble& point, double& dx,
                                             double& dy, wxUint32 mask, bool ignoreEngine)
{
    return RestrictVertexes(segments, point, dx, dy,
                            [&](double& x, double& y) { return RestrictPoint(x, y, mask, ignoreEngine); });
}

bool a2dRestrictionEngine::RestrictReserved()
{
    return false;
}

// ----------------------------------------------------------------------------
// angles and vectors
// ----------------------------------------------------------------------------

bool a2dRestrictionEngine::RestrictAngle(double& angle, wxUint32 mask, bool ignoreEngine)
{
    if (!ignoreEngine)
        mask &= m_snapTargetFeatures;
    if (mask & a2dSNAP_ANGLE_NEAR)
    {
        if (AngleStepRadians() == 0.0)
            return false;
        angle = RoundToAngleStep(angle);
        return true;
    }
    if (mask & a2dSNAP_ANGLE_RATIONAL)
    {
        angle = RoundToRationalAngle(angle);
        return true;
    }
    return false;
}

double a2dRestrictionEngine::RoundToAngleStep(double angle) const
{
    const double step = AngleStepRadians();
    if (step == 0.0)
        return angle;
    return step * RoundHalfUp(angle / step);
}

bool a2dRestrictionEngine::RestrictAngleWithTolerance(double& angle) const
{
    if (AngleStepRadians() == 0.0)
        return false;
    const double snapped = RoundToAngleStep(angle);
    if (!(std::fabs(snapped - angle) < m_angleTolerance * M_PI / 180.0))
        return false;
    angle = snapped;
    return true;
}

const std::vector<double>& a2dRestrictionEngine::GetRationalAngles()
{
    if (!m_rationalAnglesBuilt)
    {
        m_rationalAngles = a2dRationalAngles::Make(m_rotationRationalNom, m_rotationRationalDen);
        m_rationalAnglesBuilt = true;
    }
    return m_rationalAngles;
}

double a2dRestrictionEngine::RoundToRationalAngle(double angle)
{
    return a2dRationalAngles::Round(angle, GetRationalAngles());
}

void a2dRestrictionEngine::RestrictVectorToAngleStep(double& dx, double& dy) const
{
    const double length = std::sqrt(dx * dx + dy * dy);
    const double angle = RoundToAngleStep(std::atan2(dy, dx));
    dx = length * std::cos(angle);
    dy = length * std::sin(angle);
}

void a2dRestrictionEngine::RestrictVectorToRationalAngle(double& dx, double& dy)
{
    const double length = std::sqrt(dx * dx + dy * dy);
    const double angle = RoundToRationalAngle(std::atan2(dy, dx));
    dx = length * std::cos(angle);
    dy = length * std::sin(angle);
}

void a2dRestrictionEngine::RestrictVectorToAngleStepAlong(double& dx, double& dy, double ux, double uy) const
{
    const double step = AngleStepRadians();
    const double a = std::atan2(dy, dx);
    double a3 = RoundToAngleStep(a);
    // A ray parallel to the movement is never met: take the next one, on a's side.
    if (std::fabs(a3 - std::atan2(uy, ux)) < 1e-5)
        a3 = std::fabs(a3 - step - a) < std::fabs(a3 + step - a) ? a3 - step : a3 + step;
    const double c = std::cos(a3);
    const double s = std::sin(a3);
    const double den = uy * c - ux * s;
    if (den == 0.0)
        return;
    const double t = (uy * dx - ux * dy) / den;
    dx = c * t;
    dy = s * t;
}

// ----------------------------------------------------------------------------
// object
// ----------------------------------------------------------------------------

a2dObject* a2dRestrictionEngine::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

void a2dRestrictionEngine::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
    wxASSERT_MSG(0, "the restriction engine is not stored");
}

void a2dRestrictionEngine::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
    wxASSERT_MSG(0, "the restriction engine is not stored");
}
