#include "canvas/a2dRestrictionEngine.h"

#include <cmath>

#include "general/a2dComEvent.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dRestrictionEngine, a2dObject);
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
        new a2dPropertyIdUint32("SnapSourceFeatures", 0, &E::GetSnapSourceFeatures,
                                &E::SetSnapSourceFeaturesSignalled);
    AddPropertyId(PROPID_SnapSourceFeatures);
    PROPID_SnapTargetFeatures =
        new a2dPropertyIdUint32("SnapTargetFeatures", 0, &E::GetSnapTargetFeatures,
                                &E::SetSnapTargetFeaturesSignalled);
    AddPropertyId(PROPID_SnapTargetFeatures);
    PROPID_RotationAngle =
        new a2dPropertyIdDouble("RotationAngle", 0, &E::GetRotationAngle, &E::SetRotationAngleSignalled);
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
} // namespace

a2dRestrictionEngine::a2dRestrictionEngine() = default;

a2dRestrictionEngine::~a2dRestrictionEngine() = default;

void a2dRestrictionEngine::SetSnapTargetFeaturesSignalled(wxUint32 features)
{
    m_snapTargetFeatures = features;
    SignalChange();
}

void a2dRestrictionEngine::SetSnapSourceFeaturesSignalled(wxUint32 features)
{
    m_snapSourceFeatures = features;
    SignalChange();
}

void a2dRestrictionEngine::SetSnapSignalled(bool snap)
{
    m_snap = snap;
    SignalChange();
}

void a2dRestrictionEngine::SetRotationAngleSignalled(double degrees)
{
    m_rotationAngle = degrees;
    SignalChange();
}

void a2dRestrictionEngine::SignalChange()
{
    a2dComEvent changed(this, sig_changed);
    ProcessEvent(changed);
}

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
