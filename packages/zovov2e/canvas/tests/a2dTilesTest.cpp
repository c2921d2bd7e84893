// Tile arithmetic of the drawing part's update bookkeeping: tile counts, filling with
// clipping, runs along a row and the vertical merge, one grid per kind of area.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dTiles.h"

#include <climits>
#include <memory>
#include <vector>

namespace
{
std::vector<wxRect> Areas(a2dTiles& tiles)
{
    std::unique_ptr<a2dUpdateList> list(tiles.GenerateUpdateRectangles());
    std::vector<wxRect> areas;
    for (const auto& area : *list)
        areas.push_back(*area);
    return areas;
}
} // namespace

TEST(a2dTilesTest, TileCountsFollowTheBuffer)
{
    struct Case
    {
        int size;
        int count;
    };
    const Case cases[] = { { 1000, 4 }, { 0, 1 }, { -5, 1 }, { 256, 1 }, { 257, 2 }, { 0x7FFFFF00, 0x7FFFFF },
                           { 0x7FFFFF01, 1 }, { INT_MAX, 1 } };
    for (const Case& test : cases)
        EXPECT_EQ(a2dTiles::TileCount(test.size), test.count) << test.size;

    a2dTilesPtr tiles = new a2dTiles(1000, 0, 0);
    EXPECT_EQ(tiles->GetCountX(), 4);
    EXPECT_EQ(tiles->GetCountY(), 1);
    EXPECT_FALSE(tiles->HasUpdates());
}

TEST(a2dTilesTest, FillAndGenerateMergeTiles)
{
    struct Case
    {
        const char* what;
        std::vector<wxRect> filled;
        std::vector<wxRect> areas;
    };
    const Case cases[] = {
        { "a run across a tile border", { wxRect(250, 10, 20, 5) }, { wxRect(250, 10, 20, 5) } },
        { "runs of equal rows stack into one", { wxRect(0, 0, 512, 512) }, { wxRect(0, 0, 512, 512) } },
        { "clipped to the grid", { wxRect(-10, -10, 20, 30) }, { wxRect(0, 0, 10, 20) } },
        { "past the grid: nothing", { wxRect(1024, 0, 10, 10) }, {} },
        { "far past the largest int: clipped", { wxRect(900, 900, INT_MAX, INT_MAX) }, { wxRect(900, 900, 124, 124) } },
        { "two rectangles in one tile: their union", { wxRect(10, 10, 5, 5), wxRect(20, 30, 5, 5) },
          { wxRect(10, 10, 15, 25) } },
        { "unequal rows stay apart", { wxRect(0, 0, 300, 256), wxRect(0, 256, 200, 10) },
          { wxRect(0, 0, 300, 256), wxRect(0, 256, 200, 10) } },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        a2dTilesPtr tiles = new a2dTiles(1000, 1000, 0);
        for (const wxRect& rect : test.filled)
            tiles->FillTiles(rect, true);
        EXPECT_EQ(Areas(*tiles), test.areas);
    }

    a2dTilesPtr tiles = new a2dTiles(1000, 1000, 1);
    tiles->FillTiles(250, 10, 20, 5, true);
    EXPECT_TRUE(tiles->GetTile(0, 0).m_valid);
    EXPECT_EQ(tiles->GetTile(0, 0).m_x1, 250);
    EXPECT_EQ(tiles->GetTile(0, 0).m_x2, 256);
    EXPECT_EQ(tiles->GetTile(1, 0).m_x2, 14);
    EXPECT_EQ(tiles->GetTile(1, 0).m_y2, 15);
    // Without expand the earlier marks go.
    tiles->FillTiles(600, 600, 1, 1, false);
    EXPECT_FALSE(tiles->GetTile(0, 0).m_valid);
    std::unique_ptr<a2dUpdateList> list(tiles->GenerateUpdateRectangles());
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front()->m_id, 1);
    EXPECT_FALSE(list->front()->m_update);
    // Zero sizes mark nothing.
    tiles->Clear();
    tiles->FillTiles(wxRect(5, 5, 0, 7), true);
    EXPECT_FALSE(tiles->HasUpdates());
}

TEST(a2dTilesTest, GridsGiveKindZeroFirst)
{
    a2dTileGrids grids;
    grids.push_back(new a2dTiles(1000, 1000, 0));
    grids.push_back(new a2dTiles(1000, 1000, 1));
    grids[1]->FillTiles(10, 10, 20, 20, true);
    grids[0]->FillTiles(10, 10, 20, 20, true);
    EXPECT_TRUE(grids.HasUpdates());
    a2dUpdateList list;
    grids.GenerateUpdateRectangles(&list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ((*list.begin())->m_id, 0);
    EXPECT_EQ((*std::next(list.begin()))->m_id, 1);
    grids.Clear();
    EXPECT_FALSE(grids.HasUpdates());

    // A resize keeps the tiles it keeps.
    grids.FillTiles(0, 0, 10, 10, true);
    grids.SetSize(2000, 300);
    EXPECT_EQ(grids[0]->GetCountX(), 8);
    EXPECT_EQ(grids[0]->GetCountY(), 2);
    EXPECT_TRUE(grids[0]->GetTile(0, 0).m_valid);
}
