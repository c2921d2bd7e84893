// The tiled drawing part without a window: grids sized for the buffer, kinds kept
// apart, areas that wait while frozen, the strip a shift uncovers, update events of
// other drawings ignored, and one availability event for a layer that emptied.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPartTiled.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dRect.h"
#include "general/a2dComEvent.h"
#include "general/a2dValueProperties.h"

#include <memory>
#include <vector>

namespace
{
struct TiledFixture
{
    explicit TiledFixture(int width = 800, int height = 600)
    {
        drawing = new a2dDrawing;
        part = new a2dDrawingPartTiled(width, height, new a2dBlindDrawer2D(width, height));
        part->SetShowObject(drawing->GetRootObject());
        part->DeleteAllPendingAreas();
    }
    std::vector<wxRect> Areas(bool updated)
    {
        std::vector<wxRect> areas;
        for (const auto& area : part->GetUpdateAreas())
        {
            EXPECT_EQ(area->m_update, updated);
            areas.push_back(*area);
        }
        return areas;
    }
    void Send(unsigned int flags, a2dDrawing* from = nullptr)
    {
        a2dDrawingEvent event(flags, a2dEVT_DRAWING_UPDATE, from ? from : drawing.Get());
        part->ProcessEvent(event);
    }

    a2dSmrtPtr<a2dDrawing> drawing;
    a2dSmrtPtr<a2dDrawingPartTiled> part;
};
} // namespace

TEST(a2dDrawingPartTiledTest, FactoryPartHasTwoGridsForItsBuffer)
{
    a2dSmrtPtr<a2dDrawingPartTiled> part(wxDynamicCast(wxCreateDynamicObject("a2dDrawingPartTiled"), a2dDrawingPartTiled));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetBufferWidth(), 1000);
    ASSERT_EQ(part->GetTiles().size(), 2u);
    EXPECT_EQ(part->GetTiles()[0]->GetId(), 0);
    EXPECT_EQ(part->GetTiles()[1]->GetId(), 1);
    EXPECT_EQ(part->GetTiles()[1]->GetCountX(), 4);
    part->SetBufferSize(0, 0);
    EXPECT_EQ(part->GetTiles()[0]->GetCountX(), 1);
    EXPECT_TRUE(part->GetClipRegions().empty());
}

TEST(a2dDrawingPartTiledTest, KindZeroComesFirstAndOtherKindsAreRefused)
{
    TiledFixture fixture;
    fixture.part->AddPendingUpdateArea(10, 10, 20, 20, 1);
    fixture.part->AddPendingUpdateArea(100, 100, 20, 20, 0);
    A2D_EXPECT_ASSERT(fixture.part->AddPendingUpdateArea(0, 0, 5, 5, 2), "update area id must be 0 or 1");
    fixture.part->UpdateArea(false);
    // Each area grows by 2 pixels on every side for its redraw.
    EXPECT_EQ(fixture.Areas(true), (std::vector<wxRect>{ wxRect(98, 98, 24, 24), wxRect(8, 8, 24, 24) }));
    EXPECT_EQ((*fixture.part->GetUpdateAreas().begin())->m_id, 0);
    fixture.part->UpdateArea(true);
    EXPECT_EQ(fixture.part->GetUpdateAreas().size(), 2u);
}

TEST(a2dDrawingPartTiledTest, FrozenAreasWaitAndDeleteDoneDropsThem)
{
    TiledFixture fixture;
    fixture.part->Freeze();
    fixture.part->AddPendingUpdateArea(10, 20, 30, 40, 0);
    fixture.Send(a2dUPDATE_AREAS_KEEP);
    EXPECT_EQ(fixture.Areas(false), std::vector<wxRect>{ wxRect(10, 20, 30, 40) });
    EXPECT_FALSE(fixture.part->GetTiles().HasUpdates());
    fixture.part->Thaw(false);
    fixture.part->UpdateArea(true);
    EXPECT_TRUE(fixture.part->GetUpdateAreas().empty());
}

TEST(a2dDrawingPartTiledTest, WithoutAWindowTheBlitFlagDeletesAllPending)
{
    TiledFixture fixture;
    fixture.part->AddPendingUpdateArea(10, 20, 30, 40, 0);
    fixture.part->UpdateArea(false);
    fixture.part->AddPendingUpdateArea(50, 50, 5, 5, 1);
    fixture.Send(a2dUPDATE_BLIT);
    EXPECT_TRUE(fixture.part->GetUpdateAreas().empty());
    EXPECT_FALSE(fixture.part->GetTiles().HasUpdates());
    EXPECT_FALSE(fixture.part->BlitPendingUpdateAreas());
}

TEST(a2dDrawingPartTiledTest, UpdatesOfAnotherDrawingAreIgnored)
{
    TiledFixture fixture;
    a2dSmrtPtr<a2dDrawing> other = new a2dDrawing;
    fixture.Send(a2dUPDATE_ALL, other.Get());
    EXPECT_FALSE(fixture.part->GetTiles().HasUpdates());
    fixture.Send(a2dUPDATE_ALL);
    EXPECT_TRUE(fixture.part->GetTiles().HasUpdates());
}

TEST(a2dDrawingPartTiledTest, ShiftBufferRedrawsTheUncoveredStrip)
{
    struct Case
    {
        const char* what;
        int width, height, pixels;
        bool vertical;
        wxRect redrawn;
    };
    const Case cases[] = {
        { "left by 50", 800, 600, -50, false, wxRect(748, -2, 54, 604) },
        { "right by 30", 800, 600, 30, false, wxRect(-2, -2, 34, 604) },
        { "down by 20", 800, 600, 20, true, wxRect(-2, -2, 804, 24) },
        { "up by 10", 800, 600, -10, true, wxRect(-2, 588, 804, 14) },
        { "more than the buffer: all of it", 200, 600, 300, false, wxRect(-2, -2, 204, 604) },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        TiledFixture fixture(test.width, test.height);
        fixture.part->ShiftBuffer(test.pixels, test.vertical, false);
        EXPECT_EQ(fixture.Areas(true), std::vector<wxRect>{ test.redrawn });
    }
}

TEST(a2dDrawingPartTiledTest, LayerThatEmptiesGivesOneAvailabilityEvent)
{
    TiledFixture fixture;
    fixture.drawing->SetLayerSetup(new a2dLayers);
    fixture.drawing->GetLayerSetup()->AddIfMissing(3);
    a2dCanvasObject* rect = new a2dRect(0, 0, 10, 10);
    rect->SetLayer(3);
    fixture.drawing->Append(rect);
    fixture.drawing->SetUpdatesPending(true);
    fixture.Send(a2dUPDATE_LAYERS | a2dUPDATE_LAYERS_COUNT);
    EXPECT_EQ(fixture.part->GetLayerEntry(3).previousCount, 1);

    std::vector<int> changed;
    fixture.part->Bind(wxEVT_COM_EVENT, [&](a2dComEvent& event) {
        if (event.GetId() == a2dDrawingPart::sig_changedLayerAvailability)
            if (auto* value = dynamic_cast<a2dUint16Property*>(event.GetProperty()))
                changed.push_back(value->GetValue());
        event.Skip();
    });
    fixture.drawing->GetRootObject()->GetChildObjectList()->clear();
    fixture.drawing->SetUpdatesPending(true);
    fixture.Send(a2dUPDATE_LAYERS | a2dUPDATE_LAYERS_AVAILABLE);
    EXPECT_EQ(changed, std::vector<int>{ 3 });
    EXPECT_FALSE(fixture.part->GetLayerEntry(3).available);
}
