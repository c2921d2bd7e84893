// Interactive editing through an edit copy: starting an edit, sizing, rotation and
// skew handles, dragging the copy, one undoable command per release, keys, cursors
// on entering and leaving, the popup request, property changes and the handles'
// mouse capture.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dToolContr.h"
#include "canvas/a2dVisibleProperty.h"
#include "general/a2dComEvent.h"
#include "general/a2dGeneralGlobal.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// A handle that is hit within 2 units of its position; its box is that point.
class TestHandle : public a2dHandle
{
public:
    TestHandle(a2dCanvasObject* parent, double x, double y, const wxString& name)
        : a2dHandle(parent, x, y, name)
    {
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override { return a2dBoundingBox(0, 0, 0, 0); }
    bool DoIsHitWorld(a2dIterC&, a2dHitEvent& hit) override
    {
        if (std::fabs(hit.m_x) > 2.0 || std::fabs(hit.m_y) > 2.0)
            return false;
        hit.m_how.m_how = a2dHit::hit_fill;
        return true;
    }
};

// A rectangle (0, 0)-(w, h) filled everywhere; its edit copies get the handles named
// in m_handles at the box corners and side midpoints, or refuse the edit.
class EditRect : public a2dCanvasObject
{
public:
    EditRect(double x, double y, double w, double h) : a2dCanvasObject(x, y), m_w(w), m_h(h)
    {
        SetEditable(true);
        SetDraggable(true);
    }
    EditRect(const EditRect& other, CloneOptions options, a2dRefMap* refs)
        : a2dCanvasObject(other, options, refs), m_w(other.m_w), m_h(other.m_h),
          m_handles(other.m_handles), m_acceptEdit(other.m_acceptEdit)
    {
    }

    double m_w;
    double m_h;
    std::vector<wxString> m_handles;
    bool m_acceptEdit = true;

    bool DoStartEdit(wxUint16, wxUint16) override
    {
        if (!m_acceptEdit)
            return false;
        for (const wxString& name : m_handles)
        {
            double x = 0, y = 0;
            if (name == "handle1") x = 0, y = 0;
            else if (name == "handle3") x = m_w, y = m_h;
            else if (name == "rotate") x = 3 * m_w / 4, y = m_h / 2;
            TestHandle* handle = new TestHandle(this, x, y, name);
            handle->SetBin2(true);
            Append(handle);
        }
        return true;
    }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new EditRect(*this, options, refs);
    }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override { return a2dBoundingBox(0, 0, m_w, m_h); }
    bool DoIsHitWorld(a2dIterC&, a2dHitEvent& hit) override
    {
        if (hit.m_x < 0 || hit.m_y < 0 || hit.m_x > m_w || hit.m_y > m_h)
            return false;
        hit.m_how.m_how = a2dHit::hit_fill;
        return true;
    }
};

// Records the cursor ids asked for; answers the null cursor (no display needed).
class RecordingArtProvider : public a2dArtProvider
{
public:
    wxCursor GetCursor(long id) override
    {
        m_asked.push_back(id);
        return wxNullCursor;
    }
    std::vector<long> m_asked;
};

// Snaps points to multiples of 10 and offsets objects by (1, 2); records its calls.
class RecordingEngine : public a2dRestrictionEngine
{
public:
    bool RestrictPoint(double& x, double& y, wxUint32 snapMask, bool) override
    {
        m_pointMasks.push_back(snapMask);
        const double sx = 10.0 * std::round(x / 10.0);
        const double sy = 10.0 * std::round(y / 10.0);
        const bool moved = sx != x || sy != y;
        x = sx;
        y = sy;
        return moved;
    }
    bool RestrictCanvasObject(a2dCanvasObject*, wxPoint2DDouble&, double& dx, double& dy, wxUint32 snapMask, bool) override
    {
        m_objectMasks.push_back(snapMask);
        dx = 1.0;
        dy = 2.0;
        return true;
    }
    void SignalChange() override
    {
        m_signals.push_back(std::make_pair(GetRestrictPointX(), GetRestrictPointY()));
    }
    std::vector<wxUint32> m_pointMasks;
    std::vector<wxUint32> m_objectMasks;
    std::vector<std::pair<double, double>> m_signals;
};

// Records which objects it was asked to edit.
class RecordingController : public a2dToolContr
{
public:
    using a2dToolContr::a2dToolContr;
    bool StartEditingObject(a2dCanvasObject* object, a2dIterC&) override
    {
        m_started.push_back(object);
        return true;
    }
    std::vector<a2dCanvasObject*> m_started;
};

wxMouseEvent Mouse(wxEventType type, bool leftHeld = false)
{
    wxMouseEvent mouse(type);
    mouse.SetLeftDown(leftHeld);
    return mouse;
}

::testing::AssertionResult SameMatrix(const a2dAffineMatrix& m, std::initializer_list<double> expected)
{
    const std::vector<double> e(expected);
    const double got[] = { m.GetValue(0, 0), m.GetValue(0, 1), m.GetValue(1, 0),
                           m.GetValue(1, 1), m.GetValue(2, 0), m.GetValue(2, 1) };
    for (size_t i = 0; i < 6; ++i)
        if (std::fabs(got[i] - e[i]) > 1e-9)
            return ::testing::AssertionFailure()
                   << "got (" << got[0] << " " << got[1] << " " << got[2] << " " << got[3] << " "
                   << got[4] << " " << got[5] << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Maps(const a2dAffineMatrix& matrix, double x, double y, double ex, double ey)
{
    double tx, ty;
    matrix.TransformPoint(x, y, tx, ty);
    if (std::fabs(tx - ex) < 1e-9 && std::fabs(ty - ey) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") maps to (" << tx << ", " << ty
                                         << "), expected (" << ex << ", " << ey << ")";
}

// A drawing with a top object holding the edited rectangle, a view of it, a tool
// whose parent object is the top, and recording cursors.
struct EditScene
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("edit", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<EditRect> rect = new EditRect(10, 20, 10, 20);
    a2dSmrtPtr<RecordingController> controller = new RecordingController(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    a2dSmrtPtr<RecordingArtProvider> art = new RecordingArtProvider;
    a2dSmrtPtr<a2dArtProvider> previousArt;
    // Showing the drawing makes its habitat the global one: later tests get theirs back.
    a2dSmrtPtr<a2dHabitat> previousHabitat = a2dCanvasGlobals->GetHabitat();
    a2dCanvasObjectPtr copy;

    EditScene()
    {
        previousArt = a2dCanvasGlobals->GetArtProvider();
        a2dCanvasGlobals->SetArtProvider(art.Get());
        top->Append(rect.Get());
        top->SetRoot(drawing.Get());
        part->SetShowObject(top.Get());
        tool->SetParentObject(top.Get());
    }
    ~EditScene()
    {
        if (copy && copy->GetEditingRender())
            copy->EndEdit();
        // The copy holds the part it is shown in, the part the tree and its corridor.
        part->ClearCorridor();
        part->SetShowObject(nullptr);
        a2dCanvasGlobals->SetArtProvider(previousArt.Get());
        a2dCanvasGlobals->SetHabitat(previousHabitat.Get());
    }

    a2dCanvasObject* Start(std::vector<wxString> handles = {})
    {
        rect->m_handles = std::move(handles);
        copy = rect->StartEdit(tool.Get(), 1, 0);
        return copy.Get();
    }

    // The event as the drawing part dispatches it, starting at the shown object.
    bool Dispatch(const wxMouseEvent& event, double x, double y)
    {
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(0.0);
        ic.SetPerLayerMode(false);
        wxMouseEvent mouse(event);
        a2dHitEvent hit(x, y);
        hit.m_event = &mouse;
        return top->ProcessCanvasObjectEvent(ic, hit);
    }

    // A handle event for the copy, with the context entered down to the copy.
    void HandleEvent(const wxString& name, const wxMouseEvent& mouse, double x, double y)
    {
        a2dIterC ic(part.Get(), 0);
        a2dIterCUScope level(ic, copy.Get());
        a2dSmrtPtr<a2dHandle> handle = new a2dHandle(copy.Get(), 0, 0, name);
        a2dHandleMouseEvent event(&ic, handle.Get(), x, y, mouse);
        copy->ProcessEvent(event);
    }

    size_t CommandCount() const
    {
        a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
        size_t count = 0;
        while (processor->CanUndo() && processor->Undo())
            ++count;
        for (size_t i = 0; i < count; ++i)
            processor->Redo();
        return count;
    }
};
} // namespace

// --- starting an edit

TEST(a2dCanvasObjectEditingTest, StartEditRefusesObjectsThatAreNotEditable)
{
    EditScene scene;
    scene.rect->SetEditable(false);
    EXPECT_EQ(scene.Start(), nullptr);
    EXPECT_FALSE(scene.rect->GetEditing());
    EXPECT_EQ(scene.rect->FindProperty(a2dCanvasObject::PROPID_Editcopy, 0), nullptr);
    EXPECT_EQ(scene.top->GetChildObjectsCount(), 1u);
}

TEST(a2dCanvasObjectEditingTest, StartEditMakesTheCopyWithItsEditProperties)
{
    EditScene scene;
    scene.rect->SetSelectable(true);
    scene.rect->SetSelected(true);
    scene.rect->SetSelectPending(false);
    a2dCanvasObject::PROPID_Allowsizing->SetPropertyToObject(scene.rect.Get(), false);

    a2dCanvasObject* copy = scene.Start();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetEditingRender());
    EXPECT_TRUE(scene.rect->GetEditing());
    EXPECT_EQ(copy->GetOriginal(), scene.rect.Get());
    EXPECT_EQ(scene.top->IndexOf(copy), 1);
    // Both are deselected with their selection redrawn.
    for (a2dCanvasObject* object : { static_cast<a2dCanvasObject*>(scene.rect.Get()), copy })
    {
        EXPECT_FALSE(object->GetSelected());
        EXPECT_TRUE(object->GetSelectPending());
        EXPECT_FALSE(object->GetSnapTo());
    }
    EXPECT_FALSE(copy->GetDoConnect());
    EXPECT_TRUE(a2dCanvasObject::PROPID_Allowrotation->GetPropertyValue(copy));
    EXPECT_TRUE(a2dCanvasObject::PROPID_Allowskew->GetPropertyValue(copy));
    EXPECT_FALSE(a2dCanvasObject::PROPID_Allowsizing->GetPropertyValue(copy));
    EXPECT_EQ(a2dCanvasObject::PROPID_Parent->GetPropertyValue(copy).Get(), scene.top.Get());
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(copy), 1);
    EXPECT_TRUE(a2dCanvasObject::PROPID_IncludeChildren->GetPropertyValue(copy));
    EXPECT_TRUE(a2dCanvasObject::PROPID_FirstEventInObject->GetPropertyValue(copy));
    EXPECT_EQ(a2dCanvasObject::PROPID_Controller->GetPropertyValue(copy).Get(), scene.controller.Get());
    EXPECT_EQ(a2dCanvasObject::PROPID_ViewSpecific->GetPropertyValue(copy).Get(), scene.part.Get());
}

TEST(a2dCanvasObjectEditingTest, RefusedStartEndsTheCopyAgain)
{
    EditScene scene;
    scene.rect->m_acceptEdit = false;
    EXPECT_EQ(scene.Start(), nullptr);
    EXPECT_FALSE(scene.rect->GetEditing());
    EXPECT_EQ(scene.top->GetChildObjectsCount(), 1u);
}

// --- handles

namespace
{
struct SizingCase
{
    const char* handle;
    double x, y;       // the pointer in world coordinates
    bool preserve;     // preserveAspectRatio
    std::vector<double> expected;
};
} // namespace

TEST(a2dCanvasObjectEditingTest, SizingHandlesScaleAboutTheOppositeSide)
{
    // The copy is at (10, 20) with the box (0, 0)-(10, 20).
    const SizingCase cases[] = {
        // 20 right of the right side: x doubles, keeping the corner (minx, miny).
        { "handle3", 40, 50, false, { 2, 0, 0, 1.25, 10, 20 } },
        { "handle3", 40, 50, true, { 2, 0, 0, 2, 10, 20 } },
        { "handle1", 0, 0, false, { 1.5, 0, 0, 1.5, 5, 10 } },
        { "handle2", 10, 80, false, { 1, 0, 0, 2, 10, 20 } },
        { "handle4", 30, 30, false, { 1.5, 0, 0, 0.75, 10, 25 } },
        { "handle12", 0, 30, false, { 1.5, 0, 0, 1, 5, 20 } },
        { "handle23", 15, 60, false, { 1, 0, 0, 1.5, 10, 20 } },
        { "handle34", 24, 25, false, { 1.2, 0, 0, 1, 10, 20 } },
        // Side handles stay one-directional with the aspect ratio kept.
        { "handle34", 24, 25, true, { 1.2, 0, 0, 1, 10, 20 } },
        { "handle41", 15, 16, false, { 1, 0, 0, 1.1, 10, 18 } },
    };
    for (const SizingCase& c : cases)
    {
        SCOPED_TRACE(c.handle);
        EditScene scene;
        ASSERT_TRUE(scene.Start());
        a2dCanvasObject::PROPID_preserveAspectRatio->SetPropertyToObject(scene.copy.Get(), c.preserve);
        scene.HandleEvent(c.handle, Mouse(wxEVT_MOTION, true), c.x, c.y);
        EXPECT_TRUE(SameMatrix(scene.copy->GetTransformMatrix(),
                               { c.expected[0], c.expected[1], c.expected[2], c.expected[3],
                                 c.expected[4], c.expected[5] }));
        // Only the copy changes while the mouse moves.
        EXPECT_TRUE(SameMatrix(scene.rect->GetTransformMatrix(), { 1, 0, 0, 1, 10, 20 }));
    }
}

TEST(a2dCanvasObjectEditingTest, SideOfZeroKeepsItsSizeInsteadOfASingularMatrix)
{
    EditScene scene;
    scene.rect->m_w = 0;
    ASSERT_TRUE(scene.Start());
    scene.HandleEvent("handle3", Mouse(wxEVT_MOTION, true), 40, 50);
    const a2dAffineMatrix& m = scene.copy->GetTransformMatrix();
    EXPECT_EQ(m.GetValue(0, 0), 1.0);
    EXPECT_NE(m.GetDeterminant(), 0.0);

    // A pointer that would shrink a side to nothing leaves the matrix as it was.
    EditScene other;
    ASSERT_TRUE(other.Start());
    other.HandleEvent("handle3", Mouse(wxEVT_MOTION, true), 10 + 10 - 20, 40);
    EXPECT_TRUE(SameMatrix(other.copy->GetTransformMatrix(), { 1, 0, 0, 1, 10, 20 }));
}

TEST(a2dCanvasObjectEditingTest, RotateHandleTurnsAboutTheBoxCentreToThePointerAngle)
{
    EditScene scene;
    ASSERT_TRUE(scene.Start());
    // The box centre (5, 10) lies at (15, 30); the pointer straight below it in y.
    scene.HandleEvent("rotate", Mouse(wxEVT_MOTION, true), 15, 40);
    const a2dAffineMatrix& m = scene.copy->GetTransformMatrix();
    EXPECT_NEAR(m.GetRotation(), 90.0, 1e-9);
    EXPECT_TRUE(Maps(m, 5, 10, 15, 30));

    // From a turned copy the angle is set, not added.
    scene.HandleEvent("rotate", Mouse(wxEVT_MOTION, true), 25, 40);
    EXPECT_NEAR(scene.copy->GetTransformMatrix().GetRotation(), 45.0, 1e-9);
    EXPECT_TRUE(Maps(scene.copy->GetTransformMatrix(), 5, 10, 15, 30));

    // The pointer on the centre gives the angle 0.
    scene.HandleEvent("rotate", Mouse(wxEVT_MOTION, true), 15, 30);
    EXPECT_NEAR(scene.copy->GetTransformMatrix().GetRotation(), 0.0, 1e-9);
}

TEST(a2dCanvasObjectEditingTest, SkewHandlesFollowThePointerAndKeepTheCentre)
{
    struct Case
    {
        const char* handle;
        double hx, hy;   // the handle in the copy's coordinates
        double px, py;   // the pointer in world coordinates
    };
    const Case cases[] = {
        { "skewx", 7.5, 20, 22.5, 40 },
        { "skewy", 10, 15, 20, 39 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.handle);
        EditScene scene;
        ASSERT_TRUE(scene.Start());
        scene.HandleEvent(c.handle, Mouse(wxEVT_MOTION, true), c.px, c.py);
        const a2dAffineMatrix& m = scene.copy->GetTransformMatrix();
        EXPECT_TRUE(Maps(m, 5, 10, 15, 30));
        EXPECT_TRUE(Maps(m, c.hx, c.hy, c.px, c.py));
        EXPECT_NEAR(m.GetDeterminant(), 1.0, 1e-9);
    }
}

TEST(a2dCanvasObjectEditingTest, HandlesSnapThroughTheRestrictionEngine)
{
    EditScene scene;
    a2dSmrtPtr<RecordingEngine> engine = new RecordingEngine;
    scene.drawing->GetHabitat()->SetRestrictionEngine(engine.Get());
    ASSERT_TRUE(scene.Start());

    scene.HandleEvent("handle3", Mouse(wxEVT_LEFT_DOWN), 21, 41);
    ASSERT_EQ(engine->m_signals.size(), 1u);
    EXPECT_EQ(engine->m_signals[0], std::make_pair(21.0, 41.0));

    // 38 snaps to 40: the same scale as an unsnapped pointer at 40.
    scene.HandleEvent("handle3", Mouse(wxEVT_MOTION, true), 38, 52);
    EXPECT_TRUE(SameMatrix(scene.copy->GetTransformMatrix(), { 2, 0, 0, 1.25, 10, 20 }));
    EXPECT_EQ(engine->m_pointMasks.back(), 0xFE3FFFFFu);

    scene.copy->SetTransformMatrix(a2dAffineMatrix(10, 20));
    // About the centre (15, 30), the pointer snapped to (10, 40).
    scene.HandleEvent("rotate", Mouse(wxEVT_MOTION, true), 14, 41);
    EXPECT_EQ(engine->m_pointMasks.back(), 0x01C00000u);
    EXPECT_EQ(engine->m_signals.back(), std::make_pair(15.0, 30.0));
    EXPECT_NEAR(scene.copy->GetTransformMatrix().GetRotation(), std::atan2(10.0, -5.0) * 180.0 / M_PI, 1e-9);
}

TEST(a2dCanvasObjectEditingTest, UnknownHandleNamesAreLeftToOthers)
{
    EditScene scene;
    ASSERT_TRUE(scene.Start());
    a2dIterC ic(scene.part.Get(), 0);
    a2dIterCUScope level(ic, scene.copy.Get());
    a2dSmrtPtr<a2dHandle> handle = new a2dHandle(scene.copy.Get(), 0, 0, "elsewhere");
    a2dHandleMouseEvent event(&ic, handle.Get(), 40, 50, Mouse(wxEVT_MOTION, true));
    EXPECT_FALSE(scene.copy->ProcessEvent(event));
    EXPECT_TRUE(SameMatrix(scene.copy->GetTransformMatrix(), { 1, 0, 0, 1, 10, 20 }));

    // On an object that is no edit copy handle events do nothing.
    a2dIterC ic2(scene.part.Get(), 0);
    a2dHandleMouseEvent onOriginal(&ic2, handle.Get(), 40, 50, Mouse(wxEVT_MOTION, true));
    scene.rect->ProcessEvent(onOriginal);
    EXPECT_TRUE(SameMatrix(scene.rect->GetTransformMatrix(), { 1, 0, 0, 1, 10, 20 }));
}

// --- commands on release

TEST(a2dCanvasObjectEditingTest, ReleaseSubmitsOneUndoableCommandOnlyWhenTheMatrixChanged)
{
    EditScene scene;
    ASSERT_TRUE(scene.Start());
    a2dCanvasCommandProcessor* processor = scene.drawing->GetCanvasCommandProcessor();

    scene.HandleEvent("handle3", Mouse(wxEVT_LEFT_DOWN), 20, 40);
    scene.HandleEvent("handle3", Mouse(wxEVT_LEFT_UP), 20, 40);
    EXPECT_FALSE(processor->CanUndo());

    scene.HandleEvent("handle3", Mouse(wxEVT_LEFT_DOWN), 20, 40);
    scene.HandleEvent("handle3", Mouse(wxEVT_MOTION, true), 30, 40);
    scene.HandleEvent("handle3", Mouse(wxEVT_MOTION, true), 40, 50);
    scene.HandleEvent("handle3", Mouse(wxEVT_LEFT_UP), 40, 50);
    const a2dAffineMatrix edited = scene.copy->GetTransformMatrix();
    EXPECT_EQ(scene.rect->GetTransformMatrix(), edited);
    EXPECT_EQ(scene.CommandCount(), 1u);

    // A second release without change adds nothing.
    scene.HandleEvent("handle3", Mouse(wxEVT_LEFT_UP), 40, 50);
    EXPECT_EQ(scene.CommandCount(), 1u);

    ASSERT_TRUE(processor->Undo());
    EXPECT_TRUE(SameMatrix(scene.rect->GetTransformMatrix(), { 1, 0, 0, 1, 10, 20 }));
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(scene.rect->GetTransformMatrix(), edited);
}

TEST(a2dCanvasObjectEditingTest, DraggingTheCopyThroughItsCorridorMovesItAndCommitsOnRelease)
{
    EditScene scene;
    ASSERT_TRUE(scene.Start());
    a2dCanvasObject* copy = scene.copy.Get();

    // A press on the copy 3 right and 4 below its position starts the drag.
    EXPECT_TRUE(scene.Dispatch(Mouse(wxEVT_LEFT_DOWN), 13, 24));
    EXPECT_EQ(scene.part->GetCursorStackSize(), 1u);
    ASSERT_FALSE(scene.art->m_asked.empty());
    EXPECT_EQ(scene.art->m_asked.back(), a2dCursorId_Drag);

    // The tool captures the mouse for the copy.
    {
        a2dIterC ic(scene.part.Get(), 0);
        a2dIterCUScope level(ic, scene.top.Get());
        ic.SetCorridorPathToObject(copy);
    }
    EXPECT_TRUE(scene.Dispatch(Mouse(wxEVT_MOTION, true), 103, 124));
    EXPECT_TRUE(SameMatrix(copy->GetTransformMatrix(), { 1, 0, 0, 1, 100, 120 }));
    EXPECT_TRUE(SameMatrix(scene.rect->GetTransformMatrix(), { 1, 0, 0, 1, 10, 20 }));

    EXPECT_TRUE(scene.Dispatch(Mouse(wxEVT_LEFT_UP), 103, 124));
    EXPECT_EQ(scene.part->GetCursorStackSize(), 0u);
    EXPECT_TRUE(SameMatrix(scene.rect->GetTransformMatrix(), { 1, 0, 0, 1, 100, 120 }));
    EXPECT_EQ(scene.CommandCount(), 1u);
    ASSERT_TRUE(scene.drawing->GetCanvasCommandProcessor()->Undo());
    EXPECT_TRUE(SameMatrix(scene.rect->GetTransformMatrix(), { 1, 0, 0, 1, 10, 20 }));
}

TEST(a2dCanvasObjectEditingTest, DragSnapsTheObjectThroughTheRestrictionEngine)
{
    EditScene scene;
    a2dSmrtPtr<RecordingEngine> engine = new RecordingEngine;
    scene.drawing->GetHabitat()->SetRestrictionEngine(engine.Get());
    ASSERT_TRUE(scene.Start());
    scene.Dispatch(Mouse(wxEVT_LEFT_DOWN), 13, 24);
    ASSERT_EQ(engine->m_signals.size(), 1u);
    EXPECT_EQ(engine->m_signals[0], std::make_pair(13.0, 24.0));
    scene.part->SetCorridor(scene.top.Get(), scene.copy.Get());
    scene.top->SetIsOnCorridorPath(true);
    scene.copy->SetIsOnCorridorPath(true);
    scene.Dispatch(Mouse(wxEVT_MOTION, true), 103, 124);
    EXPECT_TRUE(SameMatrix(scene.copy->GetTransformMatrix(), { 1, 0, 0, 1, 101, 122 }));
    EXPECT_EQ(engine->m_objectMasks, (std::vector<wxUint32>{ 0xFE3FFFFF }));
}

TEST(a2dCanvasObjectEditingTest, MotionOfACopyThatIsNotCapturedOrNotDraggableIsLeftToOthers)
{
    EditScene scene;
    ASSERT_TRUE(scene.Start());
    scene.Dispatch(Mouse(wxEVT_LEFT_DOWN), 13, 24);
    // No corridor: the copy does not follow.
    scene.Dispatch(Mouse(wxEVT_MOTION, true), 50, 50);
    EXPECT_TRUE(SameMatrix(scene.copy->GetTransformMatrix(), { 1, 0, 0, 1, 10, 20 }));

    // Not draggable: no drag cursor, and a release pops nothing of others.
    EditScene fixed;
    fixed.rect->SetDraggable(false);
    ASSERT_TRUE(fixed.Start());
    fixed.part->PushCursor(wxNullCursor);
    fixed.Dispatch(Mouse(wxEVT_LEFT_DOWN), 13, 24);
    EXPECT_EQ(fixed.part->GetCursorStackSize(), 1u);
    fixed.part->SetCorridor(fixed.top.Get(), fixed.copy.Get());
    fixed.top->SetIsOnCorridorPath(true);
    fixed.copy->SetIsOnCorridorPath(true);
    fixed.Dispatch(Mouse(wxEVT_MOTION, true), 50, 50);
    EXPECT_TRUE(SameMatrix(fixed.copy->GetTransformMatrix(), { 1, 0, 0, 1, 10, 20 }));
    fixed.Dispatch(Mouse(wxEVT_LEFT_UP), 50, 50);
    EXPECT_EQ(fixed.part->GetCursorStackSize(), 1u);
}

// --- ending an edit

TEST(a2dCanvasObjectEditingTest, DoubleClickAndPressBesideTheCopyEndTheEdit)
{
    {
        EditScene scene;
        ASSERT_TRUE(scene.Start());
        scene.Dispatch(Mouse(wxEVT_LEFT_DCLICK), 13, 24);
        EXPECT_FALSE(scene.copy->GetEditingRender());
        EXPECT_FALSE(scene.rect->GetEditing());
    }
    {
        // A press that reaches the copy without hitting its stroke or fill.
        EditScene scene;
        ASSERT_TRUE(scene.Start());
        a2dIterC ic(scene.part.Get(), 0);
        a2dCanvasObjectMouseEvent press(&ic, scene.copy.Get(), a2dHit(), 13, 24, Mouse(wxEVT_LEFT_DOWN));
        scene.copy->ProcessEvent(press);
        EXPECT_FALSE(scene.copy->GetEditingRender());
        EXPECT_FALSE(scene.rect->GetEditing());
    }
}

TEST(a2dCanvasObjectEditingTest, SpaceEndsTheEditAndEveryKeyIsPassedOn)
{
    EditScene scene;
    ASSERT_TRUE(scene.Start());
    wxKeyEvent other(wxEVT_CHAR);
    other.m_keyCode = 'a';
    EXPECT_FALSE(scene.copy->ProcessEvent(other));
    EXPECT_TRUE(scene.copy->GetEditingRender());

    wxKeyEvent space(wxEVT_CHAR);
    space.m_keyCode = WXK_SPACE;
    EXPECT_FALSE(scene.copy->ProcessEvent(space));
    EXPECT_FALSE(scene.copy->GetEditingRender());
    EXPECT_FALSE(scene.rect->GetEditing());

    // Not an edit copy: nothing ends.
    scene.rect->SetEditing(true);
    EXPECT_FALSE(scene.rect->ProcessEvent(space));
    EXPECT_TRUE(scene.rect->GetEditing());
}

// --- label and sub-edit

TEST(a2dCanvasObjectEditingTest, PressOnAnEditableLabelOrSubEditChildStartsEditingIt)
{
    struct Case
    {
        const char* what;
        bool label;
        bool editable;
        bool expectStarted;
    };
    const Case cases[] = {
        { "label", true, true, true },
        { "label not editable", true, false, false },
        { "sub-edit child", false, true, true },
        { "sub-edit child not editable", false, false, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EditScene scene;
        EditRect* child = new EditRect(2, 2, 4, 4);
        child->SetEditable(c.editable);
        if (c.label)
            child->SetName("__LABEL__");
        else
            child->SetSubEditAsChild(true);
        scene.rect->Append(child);
        scene.rect->SetSubEdit(!c.label);
        scene.top->SetRoot(scene.drawing.Get());
        ASSERT_TRUE(scene.Start());
        scene.Dispatch(Mouse(wxEVT_LEFT_DOWN), 13, 24);
        if (c.expectStarted)
        {
            ASSERT_EQ(scene.controller->m_started.size(), 1u);
            EXPECT_EQ(scene.controller->m_started[0], child);
            EXPECT_EQ(scene.part->GetCursorStackSize(), 0u);
        }
        else
        {
            EXPECT_TRUE(scene.controller->m_started.empty());
            // The press starts a drag instead.
            EXPECT_EQ(scene.part->GetCursorStackSize(), 1u);
        }
        scene.part->ClearCorridor();
    }
}

TEST(a2dCanvasObjectEditingTest, ControllerOfTheWrongClassIsRefused)
{
    EditScene scene;
    EditRect* label = new EditRect(2, 2, 4, 4);
    label->SetName("__LABEL__");
    scene.rect->Append(label);
    ASSERT_TRUE(scene.Start());
    a2dSmrtPtr<a2dHabitat> notAController = new a2dHabitat;
    a2dCanvasObject::PROPID_Controller->SetPropertyToObject(scene.copy.Get(),
                                                            a2dAutoZeroPtr<a2dObject>(notAController.Get()));
    A2D_EXPECT_ASSERT(scene.Dispatch(Mouse(wxEVT_LEFT_DOWN), 13, 24), "wxStaticCast() used incorrectly");
    EXPECT_TRUE(scene.controller->m_started.empty());
    scene.part->ClearCorridor();
}

// --- cursors, popup and property changes

TEST(a2dCanvasObjectEditingTest, EnteringAndLeavingTheCopySetTheCursors)
{
    EditScene scene;
    ASSERT_TRUE(scene.Start());
    scene.Dispatch(Mouse(wxEVT_MOTION), 13, 24);
    // Entering sets the edit cursor, the motion over the fill then the hit cursor.
    EXPECT_EQ(scene.art->m_asked, (std::vector<long>{ a2dCursorId_ObjectEnter, a2dCursorId_EditA }));
    EXPECT_EQ(scene.part->GetCursorStackSize(), 1u);

    scene.art->m_asked.clear();
    scene.Dispatch(Mouse(wxEVT_MOTION), 150, 150);
    EXPECT_EQ(scene.art->m_asked, (std::vector<long>{ a2dCursorId_ObjectLeave }));
    EXPECT_EQ(scene.part->GetCursorStackSize(), 1u);

    // The edited object itself sets no cursor.
    scene.copy->EndEdit();
    scene.art->m_asked.clear();
    scene.Dispatch(Mouse(wxEVT_MOTION), 13, 24);
    scene.Dispatch(Mouse(wxEVT_MOTION), 150, 150);
    EXPECT_TRUE(scene.art->m_asked.empty());
}

TEST(a2dCanvasObjectEditingTest, RightPressAsksAnyObjectForItsPopupMenu)
{
    EditScene scene;
    int asked = 0;
    bool answer = false;
    scene.rect->Bind(a2dEVT_OBJECT_POPUP, [&](a2dCanvasObjectMouseEvent& event) {
        ++asked;
        if (!answer)
            event.Skip();
    });
    // Not processed: the press goes on to others.
    EXPECT_FALSE(scene.Dispatch(Mouse(wxEVT_RIGHT_DOWN), 13, 24));
    EXPECT_EQ(asked, 1);
    answer = true;
    EXPECT_TRUE(scene.Dispatch(Mouse(wxEVT_RIGHT_DOWN), 13, 24));
    EXPECT_EQ(asked, 2);

    // Without a window there is no menu to show: the request is left to others.
    scene.rect->SetProperty(a2dMenuProperty(a2dCanvasObject::PROPID_PopupMenu, nullptr));
    a2dIterC ic(scene.part.Get(), 0);
    a2dCanvasObjectMouseEvent popup(&ic, scene.copy.Get(), a2dEVT_OBJECT_POPUP, 13, 24, Mouse(wxEVT_RIGHT_DOWN));
    EXPECT_FALSE(scene.top->ProcessEvent(popup));
}

TEST(a2dCanvasObjectEditingTest, PropertyChangesRedrawAndReachTheVisiblePropertyShowingThem)
{
    a2dPropertyIdBool drawn("DrawnFlag", a2dPropertyId::sendEvent, false);
    a2dPropertyIdBool quiet("QuietFlag", a2dPropertyId::sendEvent | a2dPropertyId::flag_norender, false);
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    a2dVisibleProperty* shown = new a2dVisibleProperty(object.Get(), &drawn, 0, 0);
    a2dVisibleProperty* other = new a2dVisibleProperty(object.Get(), &quiet, 0, 0);
    object->Append(shown);
    object->Append(other);

    std::vector<const a2dPropertyId*> seen;
    for (a2dVisibleProperty* child : { shown, other })
        child->Bind(wxEVT_COM_EVENT, [&seen, child](a2dComEvent& event) {
            seen.push_back(child->GetShownPropertyId());
            event.Skip();
        });

    struct Case
    {
        const a2dPropertyIdBool* id;
        bool pending;
    };
    for (const Case& c : { Case{ &drawn, true }, Case{ &quiet, false } })
    {
        SCOPED_TRACE(c.id->GetName());
        object->SetPending(false);
        seen.clear();
        a2dBoolProperty property(c.id, true);
        a2dComEvent event(object.Get(), &property, a2dComEvent::PropertyChangedSignal(), false);
        EXPECT_TRUE(object->ProcessEvent(event));
        EXPECT_EQ(object->GetPending(), c.pending);
        EXPECT_EQ(seen, (std::vector<const a2dPropertyId*>{ c.id }));
    }

    // Other change signals are left alone.
    object->SetPending(false);
    a2dBoolProperty property(&drawn, true);
    a2dComEvent unrelated(object.Get(), &property, wxNewId(), false);
    EXPECT_FALSE(object->ProcessEvent(unrelated));
    EXPECT_FALSE(object->GetPending());
}

// --- handles capture the mouse

TEST(a2dCanvasObjectEditingTest, HandlePressDragReleaseRoutesThroughTheCorridor)
{
    EditScene scene;
    ASSERT_TRUE(scene.Start({ "handle3" }));
    std::vector<wxString> toCopy;
    scene.copy->Bind(a2dEVT_HANDLE_ENTER, [&toCopy](a2dHandleMouseEvent& e) {
        toCopy.push_back("enter " + e.GetCanvasObject()->GetName());
        e.Skip();
    });
    scene.copy->Bind(a2dEVT_HANDLE_MOUSE, [&toCopy](a2dHandleMouseEvent& e) {
        toCopy.push_back(e.GetMouseEvent().LeftDown() ? "press" : e.GetMouseEvent().LeftUp() ? "release" : "motion");
        e.Skip();
    });
    a2dCanvasObject* handle = scene.copy->Find("handle3");
    ASSERT_NE(handle, nullptr);

    // Hovering over the handle, at (20, 40) in the world. The copy's enter comes
    // after the handle's; a further motion keeps the handle's cursor.
    scene.Dispatch(Mouse(wxEVT_MOTION), 20, 40);
    EXPECT_EQ(toCopy, (std::vector<wxString>{ "enter handle3", "motion" }));
    EXPECT_EQ(scene.art->m_asked, (std::vector<long>{ a2dCursorId_HandleA, a2dCursorId_ObjectEnter }));
    scene.Dispatch(Mouse(wxEVT_MOTION), 20, 40);
    EXPECT_EQ(scene.art->m_asked.back(), a2dCursorId_HandleA);
    const size_t depth = scene.part->GetCursorStackSize();

    // The press captures the mouse for the handle.
    toCopy.clear();
    EXPECT_TRUE(scene.Dispatch(Mouse(wxEVT_LEFT_DOWN), 20, 40));
    EXPECT_EQ(toCopy, (std::vector<wxString>{ "press" }));
    EXPECT_EQ(scene.part->GetEndCorridorObject(), handle);
    EXPECT_EQ(scene.part->GetCursorStackSize(), depth + 1);
    EXPECT_TRUE(scene.copy->GetIsOnCorridorPath());

    // A motion far from the handle still reaches it, and through it the copy; the
    // edited object below it gets nothing.
    toCopy.clear();
    std::vector<wxString> toOriginal;
    scene.rect->Bind(a2dEVT_OBJECT_MOUSE, [&toOriginal](a2dCanvasObjectMouseEvent& e) {
        toOriginal.push_back("mouse");
        e.Skip();
    });
    scene.Dispatch(Mouse(wxEVT_MOTION, true), 40, 50);
    EXPECT_EQ(toCopy, (std::vector<wxString>{ "motion" }));
    EXPECT_TRUE(toOriginal.empty());
    EXPECT_EQ(scene.art->m_asked.back(), a2dCursorId_HandleC);
    EXPECT_TRUE(SameMatrix(scene.copy->GetTransformMatrix(), { 2, 0, 0, 1.25, 10, 20 }));

    // The release frees the mouse, restores the cursor stack and commits.
    toCopy.clear();
    scene.Dispatch(Mouse(wxEVT_LEFT_UP), 40, 50);
    EXPECT_EQ(toCopy, (std::vector<wxString>{ "release" }));
    EXPECT_EQ(scene.part->GetEndCorridorObject(), nullptr);
    EXPECT_FALSE(scene.copy->GetIsOnCorridorPath());
    EXPECT_EQ(scene.part->GetCursorStackSize(), depth);
    EXPECT_TRUE(SameMatrix(scene.rect->GetTransformMatrix(), { 2, 0, 0, 1.25, 10, 20 }));
    EXPECT_EQ(scene.CommandCount(), 1u);
}

TEST(a2dCanvasObjectEditingTest, HandleOfAnObjectThatIsNoEditCopyPassesEventsOn)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr owner = new a2dCanvasObject();
    a2dSmrtPtr<TestHandle> handle = new TestHandle(owner.Get(), 0, 0, "handle1");
    int reached = 0;
    owner->Bind(a2dEVT_HANDLE_MOUSE, [&reached](a2dHandleMouseEvent&) { ++reached; });
    a2dIterC ic(part.Get(), 0);
    a2dCanvasObjectMouseEvent press(&ic, handle.Get(), a2dHit(a2dHit::hit_fill), 0, 0, Mouse(wxEVT_LEFT_DOWN));
    EXPECT_FALSE(handle->ProcessEvent(press));
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(part->GetEndCorridorObject(), nullptr);
}
