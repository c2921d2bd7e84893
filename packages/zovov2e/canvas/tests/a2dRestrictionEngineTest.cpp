// Snapping of points, objects and vertex lists by the restriction engine, on a drawing
// part with a real mapping (2 pixels per world unit: the threshold of 6 pixels is 3).
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dVectorPath.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"


#include <cfloat>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace
{
const double deg = M_PI / 180.0;

// A snap target with a box of ±5 around (cx, cy) that offers one candidate point to
// RestrictToObject and a few points as its snap path.
class SnapProbe : public a2dCanvasObject
{
public:
    SnapProbe(double cx, double cy, const wxPoint2DDouble& candidate)
        : m_box(cx - 5, cy - 5, cx + 5, cy + 5), m_candidate(candidate)
    {
        SetSnapTo(true);
        SetSnap(true);
    }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override { return m_box; }
    bool RestrictToObject(a2dIterC&, const wxPoint2DDouble& point, wxPoint2DDouble& best, wxUint32 mask,
                          double thresHold) override
    {
        ++m_asked;
        m_mask = mask;
        return m_offer && RestrictPointToPoint(point, m_candidate, best, thresHold);
    }
    a2dCanvasObjectList* GetSnapVpath(wxUint32) override
    {
        if (m_path.empty())
            return wxNullCanvasObjectList;
        a2dVpath path;
        for (const wxPoint2DDouble& p : m_path)
            path.MoveTo(p.m_x, p.m_y);
        a2dCanvasObjectList* list = new a2dCanvasObjectList;
        list->push_back(new a2dVectorPath(path));
        return list;
    }

    a2dBoundingBox m_box;
    wxPoint2DDouble m_candidate;
    bool m_offer = true;
    std::vector<wxPoint2DDouble> m_path;
    int m_asked = 0;
    wxUint32 m_mask = 0;
};

// The engine, its snap parent and the active drawing part showing the drawing.
struct SnapScene
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("snap");
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, new a2dBlindDrawer2D(200, 200));
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;

    SnapScene()
    {
        part->GetDrawer2D()->SetMappingUpp(0, 0, 0.5, 0.5);
        part->SetShowObject(drawing->GetRootObject());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        engine->SetParentSnapObjects(drawing->GetRootObject());
        engine->SetRestrictPoint(0, 0);
    }
    ~SnapScene()
    {
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
        part->SetShowObject(nullptr);
    }
    SnapProbe* Probe(double cx, double cy, double candX, double candY)
    {
        SnapProbe* probe = new SnapProbe(cx, cy, wxPoint2DDouble(candX, candY));
        drawing->GetRootObject()->Append(probe);
        return probe;
    }
    SnapProbe* ProbeAt(size_t index) const
    {
        return static_cast<SnapProbe*>(std::next(drawing->GetRootObject()->GetChildObjectList()->begin(), index)->Get());
    }
};
} // namespace

TEST(a2dRestrictionEngineTest, DefaultsAndThreshold)
{
    SnapScene scene;
    a2dRestrictionEngine& e = *scene.engine;
    EXPECT_TRUE(e.GetSnap());
    EXPECT_TRUE(e.GetSnapOnlyVisbleObjects());
    EXPECT_EQ(e.GetSnapSourceFeatures(), 0x2002803u);
    EXPECT_EQ(e.GetSnapTargetFeatures(), 0x6002803u);
    EXPECT_EQ(e.GetSnapThresHold(), 6);
    EXPECT_EQ(e.GetRotationAngle(), 10.0);
    EXPECT_EQ(e.GetAngleTolerance(), 1.0);
    EXPECT_EQ(e.GetRotationRationalNom(), 63u);
    EXPECT_EQ(e.GetRotationRationalDen(), 36u);
    EXPECT_EQ(e.GetSnapGridX().GetValue(), 1.0);
    EXPECT_EQ(e.GetSnapOriginY().GetValue(), 0.0);
    EXPECT_FALSE(e.GetAltDown());
    EXPECT_FALSE(e.GetShiftDown());
    EXPECT_EQ(e.GetSnapThresHoldWorld(), 3.0);
    EXPECT_FALSE(e.RestrictReserved());
    EXPECT_EQ(e.Clone(a2dObject::clone_deep), nullptr);

    e.SetPointToSnap(wxPoint2DDouble(10, 10));
    EXPECT_TRUE(e.IsWithinSnapThresHold(wxPoint2DDouble(12.9, 7.1)));
    EXPECT_FALSE(e.IsWithinSnapThresHold(wxPoint2DDouble(13, 10)));
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    EXPECT_EQ(e.GetSnapThresHoldWorld(), 0.0);
    EXPECT_FALSE(e.IsWithinSnapThresHold(wxPoint2DDouble(10, 10)));
}

TEST(a2dRestrictionEngineTest, TheFourAccessorIdsSignalTheSettersStoreSilently)
{
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    int signals = 0;
    engine->Bind(wxEVT_COM_EVENT, [&](wxEvent& event) {
        if (event.GetId() == a2dRestrictionEngine::sig_changed)
            ++signals;
        event.Skip();
    });
    a2dRestrictionEngine::PROPID_SnapGetSet->SetPropertyToObject(engine.Get(), false);
    a2dRestrictionEngine::PROPID_SnapSourceFeatures->SetPropertyToObject(engine.Get(), 1u);
    a2dRestrictionEngine::PROPID_SnapTargetFeatures->SetPropertyToObject(engine.Get(), 2u);
    a2dRestrictionEngine::PROPID_RotationAngle->SetPropertyToObject(engine.Get(), 5.0);
    EXPECT_EQ(signals, 4);
    EXPECT_FALSE(engine->GetSnap());
    EXPECT_EQ(engine->GetSnapSourceFeatures(), 1u);
    EXPECT_EQ(engine->GetSnapTargetFeatures(), 2u);
    EXPECT_EQ(engine->GetRotationAngle(), 5.0);
    engine->SetSnap(true);
    engine->SetSnapSourceFeatures(3);
    engine->SetSnapTargetFeatures(4);
    engine->SetRotationAngle(6);
    engine->SetSnapThresHold(3);
    engine->SetAltDown(true);
    engine->SetSnapGrid(a2dDistance(2.0), a2dDistance(3.0));
    engine->RecalcGrid();
    EXPECT_EQ(signals, 4);
}

TEST(a2dRestrictionEngineTest, RestrictPointRules)
{
    typedef std::function<void(SnapScene&)> Setup;
    struct Case
    {
        const char* what;
        Setup setup;
        double x, y;
        wxUint32 mask;
        bool snapped;
        double ex, ey;
    };
    const double r16 = std::hypot(10.0, 1.6), r13 = std::hypot(10.0, 1.3);
    const Setup none = [](SnapScene&) {};
    const Setup noPart = [](SnapScene&) { a2dCanvasGlobals->SetActiveDrawingPart(nullptr); };
    const Setup shift = [](SnapScene& s) { s.engine->SetShiftDown(true); };
    const Setup objects = [](SnapScene& s) { s.Probe(0, 0, 1, 1); };
    const Case cases[] = {
        { "grid", none, 1.2, 0.9, 0x30000, true, 1, 1 },
        { "snapping off, even on a grid point", [](SnapScene& s) { s.engine->SetSnap(false); }, 1, 1, 0x30000,
          false, 1, 1 },
        { "snapping off", [](SnapScene& s) { s.engine->SetSnap(false); }, 1.2, 0.9, 0x30000, false, 1.2, 0.9 },
        { "alt down", [](SnapScene& s) { s.engine->SetAltDown(true); }, 1.2, 0.9, 0x30000, false, 1.2, 0.9 },
        { "grid in x only", none, 1.2, 0.9, 0x10000, true, 1, 0.9 },
        { "grid origin", [](SnapScene& s) { s.engine->SetSnapOrigin(a2dDistance(0.25), a2dDistance(0.0)); },
          1.2, 0.9, 0x30000, true, 1.25, 1 },
        { "halves round up", none, 1.5, -0.5, 0x30000, true, 2, 0 },
        { "grid beyond the threshold", [](SnapScene& s) { s.engine->SetSnapGrid(a2dDistance(10.0), 10.0); },
          4.0, 0.0, 0x30000, false, 4, 0 },
        // Shift: the closer axis of the point to restrict to, without threshold.
        { "shift, farther in x", shift, 100, 40, 0, true, 100, 0 },
        { "shift, farther in y", shift, 40, 100, 0, true, 0, 100 },
        { "shift, tie goes to y", shift, 50, -50, 0, true, 50, 0 },
        { "shift with grid x", shift, 100.4, 40, 0x10000, true, 100, 0 },
        { "shift with grid y", shift, 40, 100.4, 0x20000, true, 0, 100 },
        { "shift stops the angle rules", shift, 10, 1.6, 0x400000, true, 10, 0 },
        { "closer axis by bit 21", none, 100, 40, 0x200000, true, 100, 0 },
        // Angles around (0, 0): step 10 degrees, tolerance 1 degree.
        { "near angle within tolerance", none, 10, 1.6, 0x400000, true, r16 * std::cos(10 * deg),
          r16 * std::sin(10 * deg) },
        { "near angle beyond tolerance", none, 10, 1.3, 0x400000, false, 10, 1.3 },
        { "angle always", none, 10, 1.3, 0x800000, true, r13 * std::cos(10 * deg), r13 * std::sin(10 * deg) },
        { "near angle falls back to always", none, 10, 1.3, 0xC00000, true, r13 * std::cos(10 * deg),
          r13 * std::sin(10 * deg) },
        { "angle step 0 snaps nothing", [](SnapScene& s) { s.engine->SetRotationAngle(0); }, 10, 1.3, 0x800000,
          false, 10, 1.3 },
        // The point to restrict to within the threshold.
        { "near the point in both", none, 2, -2, 0x40000, true, 0, 0 },
        { "near in x", none, 2, 50, 0x40000, true, 0, 50 },
        { "near in y, x bit only", none, 50, 2, 0x40000, false, 50, 2 },
        { "near in y", none, 50, 2, 0x80000, true, 50, 0 },
        // Without an active drawing part the threshold is 0.
        { "no part: grid", noPart, 1.2, 0.9, 0x30000, false, 1.2, 0.9 },
        { "no part: point x", noPart, 0.5, 50, 0x40000, false, 0.5, 50 },
        { "no part: objects", [](SnapScene& s) { s.Probe(0, 0, 1, 1); a2dCanvasGlobals->SetActiveDrawingPart(nullptr); },
          1.1, 1.1, 0x3, false, 1.1, 1.1 },
        { "no part: angle", noPart, 10, 1.3, 0x800000, true, r13 * std::cos(10 * deg), r13 * std::sin(10 * deg) },
        { "no part: closer axis", noPart, 100, 40, 0x200000, true, 100, 0 },
        { "no part: forced grid", noPart, 1.2, 0.9, 0x10030000, true, 1, 1 },
        // Grid spacings of 0 and the forced grid.
        { "spacing x 0", [](SnapScene& s) { s.engine->SetSnapGrid(0.0, 1.0); }, 1.2, 0.9, 0x30000, true, 1.2, 1 },
        { "both spacings 0", [](SnapScene& s) { s.engine->SetSnapGrid(0.0, 0.0); }, 1.2, 0.9, 0x30000, true, 1.2,
          0.9 },
        { "both spacings 0, no part", [](SnapScene& s) {
             s.engine->SetSnapGrid(0.0, 0.0);
             a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
         },
          1.2, 0.9, 0x30000, false, 1.2, 0.9 },
        { "bit 28 alone", noPart, 1.2, 0.9, 0x10000000, true, 1.2, 0.9 },
        { "bit 28 with spacings 0", [](SnapScene& s) { s.engine->SetSnapGrid(0.0, 0.0); }, 1.2, 0.9,
          0x10000000, false, 1.2, 0.9 },
        { "forced grid beyond the threshold", [](SnapScene& s) { s.engine->SetSnapGrid(10.0, 10.0); }, 4.0, 0.0,
          0x10030000, true, 0, 0 },
        // Object features.
        { "object feature", objects, 1.5, 0.5, 0x3, true, 1, 1 },
        { "object before angle", objects, 1.5, 0.5, 0x800003, true, 1, 1 },
        { "no snap parent", [](SnapScene& s) { s.Probe(0, 0, 1, 1); s.engine->SetParentSnapObjects(nullptr); },
          1.5, 0.5, 0x3, false, 1.5, 0.5 },
        { "snap path vertexes", [](SnapScene& s) { s.Probe(0, 0, 9, 9)->m_path = { { 4, 4 }, { 1, 2 } }; }, 1.5,
          1.5, 0x4000000, true, 1, 2 },
        { "vertex kept: the grid point is nearer the vertex", [](SnapScene& s) { s.Probe(0, 0, 9, 9)->m_path = { { 1.2, 1.2 } }; },
          1.4, 1.4, 0x4030000, true, 1.2, 1.2 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SnapScene scene;
        c.setup(scene);
        double x = c.x, y = c.y;
        EXPECT_EQ(scene.engine->RestrictPoint(x, y, c.mask, true), c.snapped);
        EXPECT_NEAR(x, c.ex, 1e-12);
        EXPECT_NEAR(y, c.ey, 1e-12);
    }
}

TEST(a2dRestrictionEngineTest, TheMaskMeetsTheTargetFeaturesUnlessIgnored)
{
    SnapScene scene;
    scene.engine->SetSnapTargetFeatures(0x10000);
    double x = 1.2, y = 0.9;
    EXPECT_TRUE(scene.engine->RestrictPoint(x, y, 0x30000));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(1, 0.9));
    x = 1.2;
    EXPECT_TRUE(scene.engine->RestrictPoint(x, y, 0x30000, true));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(1, 1));
}

TEST(a2dRestrictionEngineTest, ObjectTargets)
{
    {
        SCOPED_TRACE("the box test is inclusive: exactly the threshold outside still asks");
        SnapScene scene;
        SnapProbe* probe = scene.Probe(10, 10, 4, 10); // box 5..15
        double x = 2, y = 10;
        EXPECT_TRUE(scene.engine->RestrictPoint(x, y, 0x3, true));
        EXPECT_EQ(probe->m_asked, 1);
        EXPECT_EQ(probe->m_mask, 0x3u);
        x = 1.999;
        scene.engine->RestrictPoint(x, y, 0x3, true);
        EXPECT_EQ(probe->m_asked, 1);
    }
    {
        SCOPED_TRACE("closest on both axes wins; closer on one axis only does not");
        SnapScene scene;
        scene.Probe(0, 0, 1, 1);
        scene.Probe(0, 0, 0.5, 0.5);
        scene.Probe(0, 0, 0.2, 2);
        double x = 0, y = 0;
        EXPECT_TRUE(scene.engine->RestrictPoint(x, y, 0x3, true));
        EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(0.5, 0.5));
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(scene.ProbeAt(i)->m_asked, 1) << i;
        EXPECT_EQ(scene.engine->GetSnappedPoint(), wxPoint2DDouble(0.5, 0.5));
    }
    {
        SCOPED_TRACE("released, not SnapTo and invisible children are skipped");
        SnapScene scene;
        scene.Probe(0, 0, 1, 1)->SetRelease(true);
        scene.Probe(0, 0, 1, 1)->SetSnapTo(false);
        scene.Probe(0, 0, 1, 1)->SetVisible(false);
        double x = 0, y = 0;
        EXPECT_FALSE(scene.engine->RestrictPoint(x, y, 0x3, true));
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(scene.ProbeAt(i)->m_asked, 0) << i;
        scene.engine->SetSnapOnlyVisbleObjects(false);
        EXPECT_TRUE(scene.engine->RestrictPoint(x, y, 0x3, true));
        EXPECT_EQ(scene.ProbeAt(2)->m_asked, 1);
    }
    {
        SCOPED_TRACE("the snap parent is not held and clears when it goes");
        a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
        {
            a2dCanvasObjectPtr parent = new a2dCanvasObject;
            engine->SetParentSnapObjects(parent.Get());
            EXPECT_EQ(engine->GetParentSnapObjects(), parent.Get());
            EXPECT_EQ(parent->GetRefCount(), 1);
        }
        EXPECT_EQ(engine->GetParentSnapObjects(), nullptr);
    }
}

TEST(a2dRestrictionEngineTest, GridNumbersFollowTheUnitsScale)
{
    SnapScene scene;
    scene.engine->SetSnapGrid(a2dDistance(2.0, "mm"), a2dDistance(4.0));
    scene.engine->SetSnapOrigin(a2dDistance(1.0), a2dDistance(0.0));
    scene.drawing->SetUnitsScale(2.0);
    scene.engine->RecalcGrid();
    EXPECT_DOUBLE_EQ(scene.engine->GetGridX(), 0.001);
    EXPECT_DOUBLE_EQ(scene.engine->GetGridY(), 2.0);
    EXPECT_DOUBLE_EQ(scene.engine->GetGridOriginX(), 0.5);
    // A units scale of 0 leaves the lengths undivided rather than endless.
    scene.drawing->SetUnitsScale(0.0);
    scene.engine->RecalcGrid();
    EXPECT_DOUBLE_EQ(scene.engine->GetGridY(), 4.0);
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    scene.drawing->SetUnitsScale(2.0);
    scene.engine->RecalcGrid();
    EXPECT_DOUBLE_EQ(scene.engine->GetGridY(), 4.0);
}

TEST(a2dRestrictionEngineTest, AnglesAndRationalAngles)
{
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    {
        SCOPED_TRACE("the default table");
        const std::vector<double>& table = engine->GetRationalAngles();
        ASSERT_EQ(table.size(), 74u);
        EXPECT_EQ(table.front(), 0.0);
        EXPECT_NEAR(table.back(), M_PI / 4, 1e-15);
        for (size_t i = 1; i < table.size(); ++i)
            EXPECT_GT(table[i] - table[i - 1], 1e-13) << i;
        // Built once: later masks change nothing.
        engine->SetRotationRationalNom(0);
        EXPECT_EQ(engine->GetRationalAngles().size(), 74u);
        EXPECT_NEAR(engine->RoundToRationalAngle(-M_PI / 2), 3 * M_PI / 2, 1e-12);
        EXPECT_NEAR(engine->RoundToRationalAngle(std::atan2(1.0, 2.0) + 1e-4), std::atan2(1.0, 2.0), 1e-12);
        EXPECT_NEAR(engine->RoundToRationalAngle(M_PI + std::atan2(1.0, 2.0)), M_PI + std::atan2(1.0, 2.0), 1e-12);
    }
    {
        SCOPED_TRACE("masks 0: multiples of 90 degrees");
        a2dSmrtPtr<a2dRestrictionEngine> zero = new a2dRestrictionEngine;
        zero->SetRotationRationalNom(0);
        zero->SetRotationRationalDen(0);
        EXPECT_EQ(zero->GetRationalAngles().size(), 1u);
        const double in[] = { 0.3, 1.0, 2.0, 3.5, -0.3, -M_PI / 2 };
        const double out[] = { 0, M_PI / 2, M_PI / 2, M_PI, 2 * M_PI, 3 * M_PI / 2 };
        for (size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(zero->RoundToRationalAngle(in[i]), out[i], 1e-12) << in[i];
        // -0.3 reduces to 2π - 0.3: the mirrored quarter gives 2π.
    }
    {
        SCOPED_TRACE("halfway goes to the larger entry; mirrored, the smaller angle");
        a2dSmrtPtr<a2dRestrictionEngine> two = new a2dRestrictionEngine;
        two->SetRotationRationalNom(0x80000000u); // only atan(31 / 31)
        two->SetRotationRationalDen(0x80000000u);
        ASSERT_EQ(two->GetRationalAngles().size(), 2u);
        EXPECT_EQ(two->RoundToRationalAngle(M_PI / 8), M_PI / 4);
        EXPECT_EQ(two->RoundToRationalAngle(M_PI / 8 - 1e-9), 0.0);
        EXPECT_NEAR(two->RoundToRationalAngle(M_PI / 2 - M_PI / 8), M_PI / 4, 1e-15);
        EXPECT_NEAR(two->RoundToRationalAngle(M_PI / 2 - M_PI / 8 + 1e-9), M_PI / 2, 1e-15);
    }
    {
        SCOPED_TRACE("RestrictAngle and the step rounding");
        engine->SetSnapTargetFeatures(0x1C00000);
        double a = 0.3;
        EXPECT_FALSE(engine->RestrictAngle(a, 0x800000));
        EXPECT_EQ(a, 0.3);
        EXPECT_TRUE(engine->RestrictAngle(a, 0x400000));
        EXPECT_NEAR(a, 20 * deg, 1e-15);
        a = 0.3;
        EXPECT_TRUE(engine->RestrictAngle(a, 0x1000000));
        EXPECT_NEAR(a, engine->RoundToRationalAngle(0.3), 1e-15);
        // Snapping off and alt are not consulted.
        engine->SetSnap(false);
        engine->SetAltDown(true);
        a = 0.3;
        EXPECT_TRUE(engine->RestrictAngle(a, 0x400000));
        engine->SetSnapTargetFeatures(0);
        EXPECT_FALSE(engine->RestrictAngle(a, 0x400000));
        EXPECT_TRUE(engine->RestrictAngle(a, 0x400000, true));

        EXPECT_NEAR(engine->RoundToAngleStep(15 * deg), 20 * deg, 1e-15); // halves up
        a = 9.5 * deg;
        EXPECT_TRUE(engine->RestrictAngleWithTolerance(a));
        EXPECT_NEAR(a, 10 * deg, 1e-15);
        a = 8.5 * deg;
        EXPECT_FALSE(engine->RestrictAngleWithTolerance(a));
        EXPECT_EQ(a, 8.5 * deg);
    }
}

TEST(a2dRestrictionEngineTest, Vectors)
{
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    engine->SetRotationAngle(45);
    double dx = 3, dy = 4;
    engine->RestrictVectorToAngleStep(dx, dy);
    EXPECT_NEAR(dx, 5 * std::cos(M_PI / 4), 1e-12);
    EXPECT_NEAR(dy, 5 * std::sin(M_PI / 4), 1e-12);
    dx = 3, dy = 4;
    engine->RestrictVectorToRationalAngle(dx, dy);
    EXPECT_NEAR(std::hypot(dx, dy), 5.0, 1e-12);
    EXPECT_NEAR(std::atan2(dy, dx), engine->RoundToRationalAngle(std::atan2(4.0, 3.0)), 1e-12);

    // Along x from (10, 3) onto the 45 degree ray: (3, 3).
    dx = 10, dy = 3;
    engine->RestrictVectorToAngleStepAlong(dx, dy, 1, 0);
    EXPECT_NEAR(dx, 3, 1e-12);
    EXPECT_NEAR(dy, 3, 1e-12);
    // (10, 1) rounds to the 0 degree ray, parallel to x: the next ray, 45 degrees.
    dx = 10, dy = 1;
    engine->RestrictVectorToAngleStepAlong(dx, dy, 1, 0);
    EXPECT_NEAR(dx, 1, 1e-12);
    EXPECT_NEAR(dy, 1, 1e-12);
    // Along y from (10, 3): onto the 0 degree ray.
    dx = 10, dy = 3;
    engine->RestrictVectorToAngleStepAlong(dx, dy, 0, 1);
    EXPECT_NEAR(dx, 10, 1e-12);
    EXPECT_NEAR(dy, 0, 1e-12);
}

TEST(a2dRestrictionEngineTest, ObjectAndVertexOffsets)
{
    SnapScene scene;
    a2dRestrictionEngine& e = *scene.engine;
    e.SetSnapSourceFeatures(0x1); // the object's position
    a2dCanvasObjectPtr object = new a2dCanvasObject(2.4, 3.3);
    object->SetSnap(true);

    wxPoint2DDouble point;
    double dx = 0, dy = 0;
    EXPECT_TRUE(e.RestrictCanvasObject(object.Get(), point, dx, dy, 0x30000, true));
    EXPECT_EQ(point, wxPoint2DDouble(2.4, 3.3));
    EXPECT_NEAR(dx, -0.4, 1e-12);
    EXPECT_NEAR(dy, -0.3, 1e-12);

    a2dVertexList list;
    list.push_back(new a2dLineSegment(2.4, 3.3));
    EXPECT_TRUE(e.RestrictVertexList(list, point, dx, dy, 0x30000, true));
    EXPECT_NEAR(dx, 0.4, 1e-12);
    EXPECT_NEAR(dy, 0.3, 1e-12);
    EXPECT_TRUE(e.RestrictPointList(list, point, dx, dy, 0x30000, true));
    EXPECT_NEAR(dx, 0.4, 1e-12);

    // The smallest offset on both axes wins.
    list.push_back(new a2dLineSegment(5.1, 7.05));
    list.push_back(new a2dLineSegment(8.05, 9.4));
    EXPECT_TRUE(e.RestrictVertexList(list, point, dx, dy, 0x30000, true));
    EXPECT_EQ(point, wxPoint2DDouble(5.1, 7.05));
    EXPECT_NEAR(dx, 0.1, 1e-12);
    EXPECT_NEAR(dy, 0.05, 1e-12);

    // The engine's target features mask the object's call, not the list's.
    e.SetSnapTargetFeatures(0x1);
    EXPECT_FALSE(e.RestrictCanvasObject(object.Get(), point, dx, dy, 0x30000));
    EXPECT_TRUE(e.RestrictVertexList(list, point, dx, dy, 0x30000, true));
    e.SetSnapTargetFeatures(0x6002803);

    // Alt down, snapping off and objects without Snap snap nothing.
    e.SetAltDown(true);
    EXPECT_FALSE(e.RestrictCanvasObject(object.Get(), point, dx, dy, 0x30000, true));
    EXPECT_EQ(dx, DBL_MAX);
    EXPECT_EQ(dy, DBL_MAX);
    EXPECT_FALSE(e.RestrictVertexList(list, point, dx, dy, 0x30000, true));
    e.SetAltDown(false);
    EXPECT_TRUE(e.RestrictCanvasObject(object.Get(), point, dx, dy, 0x30000, true));
    object->SetSnap(false);
    EXPECT_FALSE(e.RestrictCanvasObject(object.Get(), point, dx, dy, 0x30000, true));
    object->SetSnap(true);
    e.SetSnap(false);
    EXPECT_FALSE(e.RestrictCanvasObject(object.Get(), point, dx, dy, 0x30000, true));
    EXPECT_FALSE(e.RestrictPointList(list, point, dx, dy, 0x30000, true));
}

TEST(a2dRestrictionEngineTest, NotStoredAndNotMadeByName)
{
    EXPECT_EQ(wxCreateDynamicObject("a2dRestrictionEngine"), nullptr);
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    a2dTest::AssertScope asserts;
    EXPECT_TRUE(a2dRestrictionEngine::AddPropertyId(new a2dPropertyIdBool("Snap", 0, false)));
    EXPECT_TRUE(asserts.Saw("already exists"));
    EXPECT_EQ(a2dRestrictionEngine::GetPropertyIdMap().size(), 14u);
    EXPECT_EQ(a2dRestrictionEngine::GetPropertyIdMap().at("Snap").Get(), a2dRestrictionEngine::PROPID_Snap);
}

TEST(a2dRestrictionEngineTest, SavingOrLoadingTheEngineIsACallersMistake)
{
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    {
        a2dTest::AssertScope asserts;
        a2dStringOutputStream out;
        a2dSmrtPtr<a2dIOHandlerXmlSerOut> writer = new a2dIOHandlerXmlSerOut;
        writer->Save(out, engine.Get());
        EXPECT_TRUE(asserts.Saw("the restriction engine is not stored"));
    }
    {
        // Reading one from a file cannot happen (it is not made by name): only a caller
        // can ask it to load.
        struct Loadable : a2dRestrictionEngine
        {
            using a2dRestrictionEngine::DoLoad;
        };
        a2dSmrtPtr<Loadable> loadable = new Loadable;
        a2dSmrtPtr<a2dIOHandlerXmlSerIn> reader = new a2dIOHandlerXmlSerIn;
        a2dTest::AssertScope asserts;
        loadable->DoLoad(nullptr, *reader, a2dXmlSer_attrib);
        EXPECT_TRUE(asserts.Saw("the restriction engine is not stored"));
    }
}
