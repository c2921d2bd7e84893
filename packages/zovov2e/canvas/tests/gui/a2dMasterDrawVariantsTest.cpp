// The select-first, graphics and zoom-first master tools: what hovering arms and what
// a press, a drag, a double click or the space key then push.
#include "a2dMasterToolTestSupport.h"

#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dCopyTool.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dGraphicsMasterTool.h"
#include "canvas/a2dMasterDrawSelectFirst.h"
#include "canvas/a2dMasterDrawZoomFirst.h"
#include "canvas/a2dZoomTool.h"

#include <gtest/gtest.h>

namespace
{
using Mode = a2dMasterDrawBase::MasterMode;

// Records the pushes that matter here; the others are the master's own.
template <class Master>
class PushSpy : public Master
{
public:
    using Master::Master;
    bool PushEditTool(a2dCanvasObject* object) override
    {
        pushes.push_back("edit");
        objects.push_back(object);
        return true;
    }
    bool PushMultiEditTool(a2dCanvasObject* object) override
    {
        pushes.push_back("multiedit");
        objects.push_back(object);
        return true;
    }
    bool PushSelectTool() override
    {
        pushes.push_back("select");
        objects.push_back(nullptr);
        return false;
    }
    std::vector<wxString> pushes;
    std::vector<a2dCanvasObject*> objects;
};

template <class Master>
struct VariantFixture : MasterFixture<PushSpy<Master>>
{
    bool anyObject = false;
    VariantFixture()
    {
        a2dConnectionGenerator* generator = this->Habitat()->GetConnectionGenerator();
        anyObject = generator->GetGeneratePinsOnAnyObject();
        generator->SetGeneratePinsOnAnyObject(false);
        // The plain rectangles offer no pins at the pointer.
        this->rect1->SetGeneratePins(false);
        this->rect2->SetGeneratePins(false);
    }
    ~VariantFixture() { this->Habitat()->GetConnectionGenerator()->SetGeneratePinsOnAnyObject(anyObject); }
};
} // namespace

// ----------------------------------------------------------------------------
// select-first
// ----------------------------------------------------------------------------

TEST(a2dMasterDrawSelectFirstTest, DoubleClickEditsOneOrAllSelected)
{
    {
        VariantFixture<a2dMasterDrawSelectFirst> f;
        f.Move(50, 220);
        f.DoubleClick(50, 220);
        ASSERT_FALSE(f.master->pushes.empty());
        EXPECT_EQ(f.master->pushes.back(), wxString("edit"));
        EXPECT_EQ(f.master->objects.back(), f.rect1.Get());
    }
    {
        VariantFixture<a2dMasterDrawSelectFirst> f;
        f.rect1->SetSelected(true);
        f.rect2->SetSelected(true);
        f.Move(50, 220);
        f.master->SetMode(Mode::mode_none);
        f.DoubleClick(50, 220);
        ASSERT_FALSE(f.master->pushes.empty());
        EXPECT_EQ(f.master->pushes.back(), wxString("multiedit"));
        EXPECT_EQ(f.master->GetMode(), Mode::mode_multiedit);
    }
}

TEST(a2dMasterDrawSelectFirstTest, SpaceHeldArmsTheZoomTool)
{
    VariantFixture<a2dMasterDrawSelectFirst> f;
    f.Key(WXK_SPACE);
    f.Move(50, 220);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_zoom);
    EXPECT_EQ(f.Cursor(), cursorZoom);
    f.Press(50, 220);
    EXPECT_NE(f.template TopAs<a2dZoomTool>(), nullptr);
    f.KeyUp(WXK_SPACE);
}

TEST(a2dMasterDrawSelectFirstTest, APressOnTheSelectionDragsItFromThatObject)
{
    VariantFixture<a2dMasterDrawSelectFirst> f;
    f.rect1->SetSelected(true);
    f.rect2->SetSelected(true);
    f.Move(150, 220);
    EXPECT_EQ(f.master->GetMode(), Mode::mode_dragmulti);
    EXPECT_EQ(f.master->GetModeObject(), f.rect2.Get());
    EXPECT_EQ(f.Cursor(), cursorDrag);
    f.Press(150, 220);
    EXPECT_NE(f.template TopAs<a2dDragMultiTool>(), nullptr);

    // An unselected object is selected by the select tool the press pushes.
    VariantFixture<a2dMasterDrawSelectFirst> g;
    g.Move(50, 220);
    EXPECT_EQ(g.master->GetMode(), Mode::mode_select);
    g.Press(50, 220);
    ASSERT_FALSE(g.master->pushes.empty());
    EXPECT_EQ(g.master->pushes.back(), wxString("select"));
}

// ----------------------------------------------------------------------------
// graphics
// ----------------------------------------------------------------------------

TEST(a2dGraphicsMasterToolTest, HoverArmsDragCopyAndWireDrawing)
{
    {
        VariantFixture<a2dGraphicsMasterTool> f;
        f.Move(50, 220);
        EXPECT_EQ(f.master->GetMode(), Mode::mode_drag);
        EXPECT_EQ(f.master->GetModeObject(), f.rect1.Get());
        f.Move(50, 220, wxMOD_CONTROL);
        EXPECT_EQ(f.master->GetMode(), Mode::mode_copy);
        EXPECT_EQ(f.Cursor(), cursorCopy);
        f.rect1->SetSelected(true);
        f.Move(50, 220, wxMOD_CONTROL);
        EXPECT_EQ(f.master->GetMode(), Mode::mode_copymulti);
        f.Move(50, 220);
        EXPECT_EQ(f.master->GetMode(), Mode::mode_dragmulti);
        f.Move(300, 250);
        EXPECT_EQ(f.master->GetMode(), Mode::mode_select);
        EXPECT_EQ(f.master->GetModeObject(), nullptr);
    }
    {
        // A free pin of a block arms a wire.
        VariantFixture<a2dGraphicsMasterTool> f;
        f.Move(40, 70);
        EXPECT_EQ(f.master->GetMode(), Mode::mode_drawwire);
        EXPECT_EQ(f.master->GetModeObject(), f.block1->HasPinNamed("left"));
        EXPECT_EQ(f.Cursor(), cursorDrawWire);
    }
}

TEST(a2dGraphicsMasterToolTest, APressPushesTheArmedTool)
{
    VariantFixture<a2dGraphicsMasterTool> f;
    f.Move(150, 220);
    ASSERT_EQ(f.master->GetMode(), Mode::mode_drag);
    f.Press(150, 220);
    EXPECT_NE(f.template TopAs<a2dDragTool>(), nullptr);

    VariantFixture<a2dGraphicsMasterTool> g;
    g.rect1->SetSelected(true);
    g.Move(50, 220, wxMOD_CONTROL);
    ASSERT_EQ(g.master->GetMode(), Mode::mode_copymulti);
    g.Press(50, 220, wxMOD_CONTROL);
    EXPECT_NE(g.template TopAs<a2dCopyMultiTool>(), nullptr);
}

// ----------------------------------------------------------------------------
// zoom-first
// ----------------------------------------------------------------------------

namespace
{
struct Visible
{
    double minX, minY, maxX, maxY;
};
template <class F>
Visible VisibleOf(const F& f)
{
    a2dDrawer2D* drawer = f.Drawer();
    return { drawer->GetVisibleMinX(), drawer->GetVisibleMinY(), drawer->GetVisibleMaxX(), drawer->GetVisibleMaxY() };
}
} // namespace

// An empty-area drag zooms to the rectangle, whichever way it was dragged.
TEST(a2dMasterDrawZoomFirstTest, ADragOnEmptySpaceZoomsToTheRectangleEitherWay)
{
    Visible first{};
    for (bool reversed : { false, true })
    {
        SCOPED_TRACE(reversed);
        VariantFixture<a2dMasterDrawZoomFirst> f;
        f.Move(reversed ? 360 : 280, reversed ? 290 : 250);
        EXPECT_EQ(f.master->GetMode(), Mode::mode_none);
        f.Press(reversed ? 360 : 280, reversed ? 290 : 250);
        f.Drag(320, 270);
        f.Drag(reversed ? 280 : 360, reversed ? 250 : 290);
        f.Release(reversed ? 280 : 360, reversed ? 250 : 290);
        const Visible shown = VisibleOf(f);
        // Zoomed in, from the rectangle's lower left corner.
        EXPECT_LT(shown.maxX - shown.minX, 200.0);
        EXPECT_NEAR(shown.minX, 280.0, 1.0);
        EXPECT_NEAR(shown.minY, 250.0, 1.0);
        if (!reversed)
            first = shown;
        else
        {
            EXPECT_NEAR(shown.minX, first.minX, 1e-6);
            EXPECT_NEAR(shown.minY, first.minY, 1e-6);
            EXPECT_NEAR(shown.maxX, first.maxX, 1e-6);
            EXPECT_NEAR(shown.maxY, first.maxY, 1e-6);
        }
    }
}

// Four pixels are a click; a band that ends under 3 pixels both ways does not zoom; Alt
// never starts a band.
TEST(a2dMasterDrawZoomFirstTest, SmallMovesAndAltDoNotZoom)
{
    VariantFixture<a2dMasterDrawZoomFirst> f;
    const Visible before = VisibleOf(f);
    f.Press(300, 250);
    f.Drag(304, 254);
    f.Release(304, 254);
    EXPECT_NEAR(VisibleOf(f).maxX, before.maxX, 1e-6);

    f.Press(300, 250);
    f.Drag(320, 250);
    f.Drag(302, 251);
    f.Release(302, 251);
    EXPECT_NEAR(VisibleOf(f).maxX, before.maxX, 1e-6);
    EXPECT_NEAR(VisibleOf(f).minY, before.minY, 1e-6);

    f.Press(300, 250, wxMOD_ALT);
    f.Drag(360, 290, wxMOD_ALT);
    f.Release(360, 290, wxMOD_ALT);
    EXPECT_NEAR(VisibleOf(f).maxX, before.maxX, 1e-6);
    EXPECT_EQ(f.Top(), f.master.Get());
}

TEST(a2dMasterDrawZoomFirstTest, ClicksOnTheSelection)
{
    VariantFixture<a2dMasterDrawZoomFirst> f;
    f.rect1->SetSelected(true);
    f.rect2->SetSelected(true);
    // Control: only that one.
    f.Move(50, 220, wxMOD_CONTROL);
    f.Click(50, 220, wxMOD_CONTROL);
    EXPECT_TRUE(f.rect1->GetSelected());
    EXPECT_FALSE(f.rect2->GetSelected());
    // No key on a selected object: deselected.
    f.Move(50, 220);
    f.Click(50, 220);
    EXPECT_FALSE(f.rect1->GetSelected());
}

TEST(a2dMasterDrawZoomFirstTest, AbortOnTheIdleMasterOnlyDeselects)
{
    VariantFixture<a2dMasterDrawZoomFirst> f;
    f.rect1->SetSelected(true);
    const size_t cursors = f.part->GetCursorStackSize();
    A2D_EXPECT_NO_ASSERT(f.master->AbortBusyMode());
    EXPECT_FALSE(f.rect1->GetSelected());
    EXPECT_EQ(f.part->GetCursorStackSize(), cursors);
}
