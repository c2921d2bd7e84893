// Transform, rotate and align of the selected children: the centres of rotation and
// ports, alignment at negative coordinates, distribution, the destination object,
// exact undo and redo by swapped matrices, the selection record, the snap features
// during a snapping align, and wires following a transformed object.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dTransformCommands.h"
#include "canvas/a2dWirePolylineL.h"

#include <cmath>
#include <vector>

typedef a2dCanvasObjectFlags F;
typedef a2dCommand_AlignMask A;

namespace
{
struct TransformFixture
{
    TransformFixture() : drawing(new a2dDrawing), root(drawing->GetRootObject()) {}
    a2dCanvasObject* Rect(double x, double y, double w, double h, bool selected = true)
    {
        a2dCanvasObject* rect = new a2dRect(x, y, w, h);
        drawing->Append(rect);
        rect->Update(a2dCanvasObject::updatemask_force);
        rect->SetSelected(selected);
        return rect;
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCommandProcessor(); }
    bool Submit(a2dCommand* command) { return Processor()->Submit(command, true); }

    a2dSmrtPtr<a2dDrawing> drawing;
    a2dCanvasObject* root;
};

a2dBoundingBox BoxOf(a2dCanvasObject* object)
{
    object->Update(a2dCanvasObject::updatemask_force);
    return object->GetBbox();
}

// Snaps every object by (1, 0) and remembers the target features it saw.
class RecordingEngine : public a2dRestrictionEngine
{
public:
    bool RestrictCanvasObject(a2dCanvasObject*, wxPoint2DDouble&, double& dx, double& dy, wxUint32 snapMask, bool) override
    {
        seenTargets.push_back(GetSnapTargetFeatures());
        seenSources.push_back(snapMask);
        dx = 1.0;
        dy = 0.0;
        return true;
    }
    void SignalChange() override { ++signals; }
    std::vector<wxUint32> seenTargets;
    std::vector<wxUint32> seenSources;
    int signals = 0;
};
} // namespace

TEST(a2dTransformCommandsTest, RotateAboutTheCommonBoxOrEachOwnBox)
{
    {
        SCOPED_TRACE("two objects, centre of all");
        TransformFixture f;
        a2dCanvasObject* a = f.Rect(0, 0, 10, 10);
        a2dCanvasObject* b = f.Rect(20, 0, 10, 10);
        ASSERT_TRUE(f.Submit(new a2dCommand_RotateMask(f.root, 90.0, 2)));
        EXPECT_NEAR(a->GetPosX(), 20.0, 1e-9);
        EXPECT_NEAR(a->GetPosY(), -10.0, 1e-9);
        EXPECT_NEAR(b->GetPosX(), 20.0, 1e-9);
        EXPECT_NEAR(b->GetPosY(), 10.0, 1e-9);
        EXPECT_NEAR(a->GetTransformMatrix().GetRotation(), 90.0, 1e-9);
    }
    for (int mode : { 2, 1 })
    {
        SCOPED_TRACE(mode);
        TransformFixture f;
        a2dCanvasObject* a = f.Rect(0, 0, 10, 10);
        f.Rect(20, 0, 10, 10, false);
        ASSERT_TRUE(f.Submit(new a2dCommand_RotateMask(f.root, 90.0, mode)));
        // About the centre (5, 5) of its own box.
        EXPECT_NEAR(a->GetPosX(), 10.0, 1e-9);
        EXPECT_NEAR(a->GetPosY(), 0.0, 1e-9);
    }
    {
        SCOPED_TRACE("own position");
        TransformFixture f;
        a2dCanvasObject* a = f.Rect(3, 4, 10, 10);
        ASSERT_TRUE(f.Submit(new a2dCommand_RotateMask(f.root, 45.0, false)));
        EXPECT_NEAR(a->GetPosX(), 3.0, 1e-12);
        EXPECT_NEAR(a->GetPosY(), 4.0, 1e-12);
        EXPECT_NEAR(a->GetTransformMatrix().GetRotation(), 45.0, 1e-9);
    }
}

TEST(a2dTransformCommandsTest, PortTurnsAboutItsPosition)
{
    a2dPinClass::InitializeStockClasses();
    TransformFixture f;
    a2dSmrtPtr<a2dPort> port =
        new a2dPort(f.root, 50, 40, "in", a2dPinClass::Standard, a2dPinClass::Standard);
    f.drawing->Append(port);
    port->Update(a2dCanvasObject::updatemask_force);
    ASSERT_TRUE(BoxOf(port).GetValid());
    port->SetSelected(true);
    ASSERT_TRUE(f.Submit(new a2dCommand_RotateMask(f.root, 90.0, 1)));
    EXPECT_NEAR(port->GetPosX(), 50.0, 1e-9);
    EXPECT_NEAR(port->GetPosY(), 40.0, 1e-9);
    EXPECT_NEAR(port->GetTransformMatrix().GetRotation(), 90.0, 1e-9);
}

TEST(a2dTransformCommandsTest, UndoRedoUndoOfARotationIsExact)
{
    TransformFixture f;
    a2dCanvasObject* a = f.Rect(1.1, 2.3, 10, 7);
    a2dCanvasObject* b = f.Rect(13.7, -4.9, 3, 3);
    const a2dAffineMatrix firstA = a->GetTransformMatrix();
    const a2dAffineMatrix firstB = b->GetTransformMatrix();
    ASSERT_TRUE(f.Submit(new a2dCommand_RotateMask(f.root, 33.3, 2)));
    const a2dAffineMatrix turnedA = a->GetTransformMatrix();
    const a2dAffineMatrix turnedB = b->GetTransformMatrix();
    for (int round = 0; round < 3; ++round)
    {
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(a->GetTransformMatrix(), firstA);
        EXPECT_EQ(b->GetTransformMatrix(), firstB);
        ASSERT_TRUE(f.Processor()->Redo());
        EXPECT_EQ(a->GetTransformMatrix(), turnedA);
        EXPECT_EQ(b->GetTransformMatrix(), turnedB);
    }
}

TEST(a2dTransformCommandsTest, UndoGivesBackTheSelectionAndTheDestinationMark)
{
    TransformFixture f;
    a2dCanvasObject* a = f.Rect(0, 0, 10, 10);
    a2dCanvasObject* b = f.Rect(20, 0, 10, 10);
    a2dCanvasObject* c = f.Rect(40, 0, 10, 10, false);
    b->SetSelected2(true);
    ASSERT_TRUE(f.Submit(new a2dCommand_AlignMask(f.root, A::MinY)));
    a->SetSelected(false);
    b->SetSelected(false);
    b->SetSelected2(false);
    c->SetSelected(true);
    c->SetSelected2(true);
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_TRUE(a->GetSelected());
    EXPECT_TRUE(b->GetSelected());
    EXPECT_TRUE(b->GetSelected2());
    EXPECT_FALSE(c->GetSelected());
    EXPECT_FALSE(c->GetSelected2());
}

TEST(a2dTransformCommandsTest, AlignmentsAgainstTheBoxOfTheSelection)
{
    struct Case
    {
        const char* what;
        int mode;
        // Expected positions of a (-50,0 10x10) and b (-30,5 5x5).
        double ax, ay, bx, by;
    };
    const Case cases[] = {
        // Every right edge on the common maximum x, a negative value.
        { "max x at negative x", A::MaxX, -35, 0, -30, 5 },
        { "min x", A::MinX, -50, 0, -50, 5 },
        { "min y", A::MinY, -50, 0, -30, 0 },
        { "max y", A::MaxY, -50, 0, -30, 5 },
        { "middle x", A::MidX, -42.5, 0, -40, 5 },
        { "middle y", A::MidY, -50, 0, -30, 2.5 },
        // Without any selected2 object the destination modes use the same box.
        { "min x to a destination that is missing", A::MinX_Dest, -50, 0, -50, 5 },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        TransformFixture f;
        a2dCanvasObject* a = f.Rect(-50, 0, 10, 10);
        a2dCanvasObject* b = f.Rect(-30, 5, 5, 5);
        ASSERT_TRUE(f.Submit(new a2dCommand_AlignMask(f.root, test.mode)));
        EXPECT_DOUBLE_EQ(a->GetPosX(), test.ax);
        EXPECT_DOUBLE_EQ(a->GetPosY(), test.ay);
        EXPECT_DOUBLE_EQ(b->GetPosX(), test.bx);
        EXPECT_DOUBLE_EQ(b->GetPosY(), test.by);
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(a->GetPosX(), -50.0);
        EXPECT_EQ(b->GetPosY(), 5.0);
    }
}

TEST(a2dTransformCommandsTest, AlignToTheDestinationLeavesItInPlace)
{
    TransformFixture f;
    a2dCanvasObject* a = f.Rect(0, 0, 10, 10);
    a2dCanvasObject* d = f.Rect(100, 30, 20, 20);
    d->SetSelected2(true);
    ASSERT_TRUE(f.Submit(new a2dCommand_AlignMask(f.root, A::MaxY_Dest)));
    EXPECT_DOUBLE_EQ(a->GetPosY(), 40.0);
    EXPECT_DOUBLE_EQ(a->GetPosX(), 0.0);
    EXPECT_DOUBLE_EQ(d->GetPosY(), 30.0);
}

TEST(a2dTransformCommandsTest, MirrorToTheDestinationMirrorsItToo)
{
    TransformFixture f;
    a2dCanvasObject* a = f.Rect(0, 0, 10, 10);
    a2dCanvasObject* d = f.Rect(60, 0, 10, 10);
    d->SetSelected2(true);
    ASSERT_TRUE(f.Submit(new a2dCommand_AlignMask(f.root, A::MirrorVert_Dest)));
    // About x = 65, the centre of the destination's box.
    const a2dBoundingBox boxA = BoxOf(a);
    EXPECT_DOUBLE_EQ(boxA.GetMinX(), 120.0);
    EXPECT_DOUBLE_EQ(boxA.GetMaxX(), 130.0);
    EXPECT_EQ(a->GetTransformMatrix().GetValue(0, 0), -1.0);
    const a2dBoundingBox boxD = BoxOf(d);
    EXPECT_DOUBLE_EQ(boxD.GetMinX(), 60.0);
    EXPECT_DOUBLE_EQ(boxD.GetMaxX(), 70.0);
    EXPECT_EQ(d->GetTransformMatrix().GetValue(0, 0), -1.0);

    // Mirrored about its own centre, each object keeps its box.
    TransformFixture g;
    a2dCanvasObject* own = g.Rect(10, 20, 4, 6);
    ASSERT_TRUE(g.Submit(new a2dCommand_AlignMask(g.root, A::MirrorHorz)));
    EXPECT_DOUBLE_EQ(BoxOf(own).GetMinY(), 20.0);
    EXPECT_DOUBLE_EQ(BoxOf(own).GetMaxY(), 26.0);
    EXPECT_EQ(own->GetTransformMatrix().GetValue(1, 1), -1.0);
}

TEST(a2dTransformCommandsTest, DistributeKeepsTheEndsAndEqualGaps)
{
    TransformFixture f;
    // Out of child order on purpose: the lowest is the second child.
    a2dCanvasObject* top = f.Rect(5, 40, 10, 10);
    a2dCanvasObject* low = f.Rect(0, 0, 10, 10);
    a2dCanvasObject* middle = f.Rect(9, 13, 10, 4);
    ASSERT_TRUE(f.Submit(new a2dCommand_AlignMask(f.root, A::DistributeVert)));
    EXPECT_DOUBLE_EQ(low->GetPosY(), 0.0);
    EXPECT_DOUBLE_EQ(middle->GetPosY(), 23.0);
    EXPECT_DOUBLE_EQ(top->GetPosY(), 40.0);
    EXPECT_DOUBLE_EQ(middle->GetPosX(), 9.0);

    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(middle->GetPosY(), 13.0);

    for (int mode : { A::DistributeVert, A::DistributeHorz })
    {
        SCOPED_TRACE(mode);
        TransformFixture one;
        a2dCanvasObject* only = one.Rect(3, 7, 10, 10);
        ASSERT_TRUE(one.Submit(new a2dCommand_AlignMask(one.root, mode)));
        EXPECT_EQ(only->GetPosX(), 3.0);
        EXPECT_EQ(only->GetPosY(), 7.0);
    }

    TransformFixture h;
    a2dCanvasObject* left = h.Rect(0, 0, 10, 10);
    a2dCanvasObject* inner = h.Rect(30, 0, 20, 10);
    a2dCanvasObject* right = h.Rect(90, 0, 10, 10);
    ASSERT_TRUE(h.Submit(new a2dCommand_AlignMask(h.root, A::DistributeHorz)));
    EXPECT_DOUBLE_EQ(left->GetPosX(), 0.0);
    EXPECT_DOUBLE_EQ(inner->GetPosX(), 40.0);
    EXPECT_DOUBLE_EQ(right->GetPosX(), 90.0);
}

TEST(a2dTransformCommandsTest, SnappingAlignSetsAndRestoresTheTargetFeatures)
{
    TransformFixture f;
    a2dSmrtPtr<RecordingEngine> engine = new RecordingEngine;
    engine->SetSnapTargetFeatures(0x123);
    engine->SetSnapSourceFeatures(0x2002803);
    f.drawing->GetHabitat()->SetRestrictionEngine(engine);
    a2dCanvasObject* a = f.Rect(0, 0, 10, 10);
    a2dCanvasObject* b = f.Rect(20, 5, 10, 10);
    ASSERT_TRUE(f.Submit(new a2dCommand_AlignMask(f.root, A::MinY, F::SELECTED, true)));
    ASSERT_EQ(engine->seenTargets.size(), 2u);
    for (wxUint32 seen : engine->seenTargets)
        EXPECT_EQ(seen, 0x6002400u);
    for (wxUint32 seen : engine->seenSources)
        EXPECT_EQ(seen, 0x2002803u);
    EXPECT_EQ(engine->GetSnapTargetFeatures(), 0x123u);
    EXPECT_EQ(engine->signals, 2);
    // The reported snap moves each object by its offset.
    EXPECT_DOUBLE_EQ(a->GetPosX(), 1.0);
    EXPECT_DOUBLE_EQ(b->GetPosX(), 21.0);
    EXPECT_DOUBLE_EQ(b->GetPosY(), 0.0);

    // Without snap the engine is left alone.
    engine->seenTargets.clear();
    ASSERT_TRUE(f.Submit(new a2dCommand_AlignMask(f.root, A::MinX)));
    EXPECT_TRUE(engine->seenTargets.empty());
    EXPECT_EQ(engine->signals, 2);
    f.drawing->GetHabitat()->SetRestrictionEngine(nullptr);
}

TEST(a2dTransformCommandsTest, TransformAppliesInTheParentFrameAndUndoes)
{
    TransformFixture f;
    a2dCanvasObject* a = f.Rect(10, 0, 10, 10);
    a2dCanvasObject* b = f.Rect(30, 0, 10, 10, false);
    a2dAffineMatrix scale;
    scale.Scale(2, 2);
    ASSERT_TRUE(f.Submit(new a2dCommand_TransformMask(f.root, scale)));
    EXPECT_EQ(a->GetPosX(), 20.0);
    EXPECT_EQ(a->GetTransformMatrix().GetValue(0, 0), 2.0);
    EXPECT_EQ(b->GetPosX(), 30.0);
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(a->GetTransformMatrix(), a2dAffineMatrix(10, 0));
    ASSERT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(a->GetPosX(), 20.0);
    EXPECT_EQ(f.Processor()->GetCurrentGroup(), f.Processor()->GetRootGroup());
}

TEST(a2dTransformCommandsTest, WireFollowsTheTransformedObjectInTheSameStep)
{
    a2dPinClass::InitializeStockClasses();
    TransformFixture f;
    a2dCanvasObject* left = new a2dCanvasObject(0, 0);
    f.drawing->Append(left);
    a2dPin* a = left->AddPin("p", 0, 0, 0, a2dPinClass::Standard);
    a2dCanvasObject* right = new a2dCanvasObject(100, 0);
    f.drawing->Append(right);
    a2dPin* b = right->AddPin("p", 0, 0, 0, a2dPinClass::Standard);
    b->SetRotation(180);
    a2dConnectionGenerator* generator = f.drawing->GetHabitat()->GetConnectionGenerator();
    ASSERT_NE(generator, nullptr);
    generator->SetRouteMethod(StraightSegment);
    a2dWirePolylineL* wire = dynamic_cast<a2dWirePolylineL*>(generator->CreateConnectObject(f.root, a, b));
    ASSERT_NE(wire, nullptr);
    right->SetSelected(true);

    a2dAffineMatrix up;
    up.Translate(0, 30);
    ASSERT_TRUE(f.Submit(new a2dCommand_TransformMask(f.root, up)));
    EXPECT_EQ(right->GetPosY(), 30.0);
    const wxPoint2DDouble end = wire->FindEndPin()->GetAbsXY();
    EXPECT_NEAR(end.m_x, 100.0, 1e-9);
    EXPECT_NEAR(end.m_y, 30.0, 1e-9);
    EXPECT_EQ(wire->FindEndPin()->IsConnectedTo(b), b);
    EXPECT_EQ(f.Processor()->GetCurrentGroup(), f.Processor()->GetRootGroup());

    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(right->GetPosY(), 0.0);
    const wxPoint2DDouble back = wire->FindEndPin()->GetAbsXY();
    EXPECT_NEAR(back.m_y, 0.0, 1e-9);
}
