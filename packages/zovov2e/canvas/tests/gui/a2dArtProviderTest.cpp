// The art provider: kit cursors by id with and without art directory, the cursor
// cache, the cursor files the build writes, the choice between the images of a cursor
// file, and the checker image.
#include "testsupport/a2dTestSupport.h"
#include "a2dArtDirTestSupport.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasGlobal.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cstdint>
#include <string>
#include <vector>

using a2dArtDirTest::ArtDirGuard;
using a2dArtDirTest::BuildArtDir;

namespace
{

// Shows its caches.
class TestArtProvider : public a2dArtProvider
{
public:
    using a2dArtProvider::m_cursorCache;
    using a2dArtProvider::m_imageCache;
};

void Put16(std::string& out, unsigned value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

struct CurImage
{
    int width;
    int height;
    int hotX;
    int hotY;
};

// A cursor file of opaque black 32-bit images of the given sizes.
std::string CurFile(const std::vector<CurImage>& images)
{
    std::vector<std::string> dibs;
    for (const CurImage& image : images)
    {
        const uint32_t maskRow = uint32_t(((image.width + 31) / 32) * 4);
        std::string dib;
        Put32(dib, 40);
        Put32(dib, uint32_t(image.width));
        Put32(dib, uint32_t(image.height * 2));
        Put16(dib, 1);
        Put16(dib, 32);
        for (int i = 0; i < 6; ++i)
            Put32(dib, 0);
        for (int i = 0; i < image.width * image.height; ++i)
            Put32(dib, 0xFF000000u);
        dib.append(size_t(maskRow) * size_t(image.height), '\0');
        dibs.push_back(dib);
    }
    std::string file;
    Put16(file, 0);
    Put16(file, 2);
    Put16(file, unsigned(images.size()));
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i)
    {
        file += char(images[i].width);
        file += char(images[i].height);
        file += char(0);
        file += char(0);
        Put16(file, unsigned(images[i].hotX));
        Put16(file, unsigned(images[i].hotY));
        Put32(file, uint32_t(dibs[i].size()));
        Put32(file, offset);
        offset += uint32_t(dibs[i].size());
    }
    for (const std::string& dib : dibs)
        file += dib;
    return file;
}

wxString CursorsDir(const a2dTest::TempDir& art)
{
    const wxString dir = art.File("cursors");
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return dir;
}

bool CopyBuildCursor(const wxString& name, const wxString& dir)
{
    return wxCopyFile(BuildArtDir() + "/cursors/" + name, dir + "/" + name);
}

} // namespace

TEST(a2dArtProviderTest, WithoutArtDirectoryStockCursorsAreMadeEachTimeAndIdsWithoutEntryGiveNone)
{
    ArtDirGuard none("");
    TestArtProvider art;
    a2dTest::ClearLogs();

    const wxCursor drag = art.GetCursor(a2dCursorId_Drag);
    EXPECT_TRUE(drag.IsOk());
    // Nothing is cached: a second request makes a new cursor.
    EXPECT_TRUE(art.m_cursorCache.empty());
    EXPECT_FALSE(art.GetCursor(a2dCursorId_Drag).IsSameAs(drag));

    // The ids with no cursor without art directory answer the empty cursor, not the
    // one asked for before; the earlier answer is not changed by them.
    // The toolkit has no stock cursor for "none" (it asserts): the empty cursor, as
    // for the ids with no cursor without art directory.
    for (long id : { a2dCursorId_None, a2dCursorId_HandleA, a2dCursorId_HandleB, a2dCursorId_HandleC,
                     a2dCursorId_ObjectEnter, a2dCursorId_ObjectLeave, a2dCursorId_DeleteVertexB, a2dImageId_Checker })
        A2D_EXPECT_NO_ASSERT(EXPECT_FALSE(art.GetCursor(id).IsOk()) << id);
    EXPECT_TRUE(drag.IsOk());
    for (long id : { a2dCursorId_Arrow, a2dCursorId_Wait, a2dCursorId_Hand, a2dCursorId_EditA, a2dCursorId_EditB,
                     a2dCursorId_InsertSegment, a2dCursorId_DragSegmentHorizontal, a2dCursorId_WireStart })
        EXPECT_TRUE(art.GetCursor(id).IsOk()) << id;
    EXPECT_TRUE(art.m_cursorCache.empty());
    // A missing art directory is no error for the user.
    EXPECT_TRUE(a2dTest::Logs().empty());
}

TEST(a2dArtProviderTest, WithArtDirectoryCursorFilesAreLoadedOnceAndCached)
{
    a2dTest::TempDir art;
    const wxString cursors = CursorsDir(art);
    ASSERT_TRUE(CopyBuildCursor("move_cur.cur", cursors));
    ArtDirGuard guard(art.Path());
    TestArtProvider provider;
    a2dTest::ClearLogs();

    const wxCursor move = provider.GetCursor(a2dCursorId_Move);
    ASSERT_TRUE(move.IsOk());
    EXPECT_EQ(provider.m_cursorCache.size(), 1u);

    // The second request is answered from the cache: the file is no longer needed.
    ASSERT_TRUE(wxRemoveFile(cursors + "/move_cur.cur"));
    EXPECT_TRUE(provider.GetCursor(a2dCursorId_Move).IsSameAs(move));
    EXPECT_TRUE(a2dTest::Logs().empty());

    // Stock entries and the ids that have a cursor only with an art directory.
    const wxCursor handle = provider.GetCursor(a2dCursorId_HandleA);
    EXPECT_TRUE(handle.IsOk());
    EXPECT_TRUE(provider.GetCursor(a2dCursorId_HandleA).IsSameAs(handle));
    EXPECT_TRUE(provider.GetCursor(a2dCursorId_ObjectLeave).IsOk());
}

TEST(a2dArtProviderTest, AMissingCursorFileGivesTheArrowWithAnErrorAndIsCachedAsSuch)
{
    a2dTest::TempDir art;
    CursorsDir(art);
    ArtDirGuard guard(art.Path());
    TestArtProvider provider;
    a2dTest::ClearLogs();

    const wxCursor copy = provider.GetCursor(a2dCursorId_Copy);
    EXPECT_TRUE(copy.IsOk());
    const wxString path = art.Path() + "/cursors/copy_cur.cur";
    EXPECT_TRUE(a2dTest::LogContains("Could not load cursor from file: " + path, wxLOG_Error));
    a2dTest::ClearLogs();
    EXPECT_TRUE(provider.GetCursor(a2dCursorId_Copy).IsSameAs(copy));
    EXPECT_TRUE(a2dTest::Logs().empty());

    // A file that is no cursor file is reported the same way.
    a2dTest::WriteBytes(art.Path() + "/cursors/drag_cur.cur", "not a cursor");
    EXPECT_TRUE(provider.GetCursor(a2dCursorId_Drag).IsOk());
    EXPECT_TRUE(a2dTest::LogContains("Could not load cursor from file: " + art.Path() + "/cursors/drag_cur.cur"));
}

TEST(a2dArtProviderTest, TheLastImageOfACursorFileIsUsedOnlyWhenItIsLower)
{
    a2dTest::TempDir dir;
    struct Case
    {
        std::vector<CurImage> images;
        int height;
        wxPoint hotSpot;
    };
    const Case cases[] = {
        { { { 32, 32, 1, 2 } }, 32, wxPoint(1, 2) },
        { { { 32, 32, 1, 2 }, { 16, 16, 3, 4 } }, 16, wxPoint(3, 4) },
        { { { 32, 32, 1, 2 }, { 48, 48, 5, 6 }, { 16, 16, 7, 8 } }, 16, wxPoint(7, 8) },
        { { { 32, 32, 1, 2 }, { 16, 16, 3, 4 }, { 32, 32, 5, 6 } }, 32, wxPoint(1, 2) },
        { { { 16, 16, 1, 2 }, { 48, 48, 3, 4 } }, 16, wxPoint(1, 2) },
    };
    int index = 0;
    for (const Case& c : cases)
    {
        const wxString path = dir.File(wxString::Format("case%d.cur", index++));
        a2dTest::WriteBytes(path, CurFile(c.images));
        wxImage image;
        ASSERT_TRUE(a2dLoadCursorImage(path, image)) << index;
        EXPECT_EQ(image.GetHeight(), c.height) << index;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), c.hotSpot.x) << index;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y), c.hotSpot.y) << index;
        EXPECT_TRUE(LoadCursorFile(path).IsOk()) << index;
    }
    wxImage image;
    EXPECT_FALSE(a2dLoadCursorImage(dir.File("missing.cur"), image));
}

TEST(a2dArtProviderTest, TheBuildWritesElevenCursorsOf32PixelsWithTheirHotSpots)
{
    struct Expected
    {
        const char* name;
        wxPoint hotSpot;
    };
    const Expected files[] = {
        { "drag_cur.cur", wxPoint(0, 0) },       { "move_cur.cur", wxPoint(15, 15) },
        { "copy_cur.cur", wxPoint(0, 0) },       { "start_wire.cur", wxPoint(8, 8) },
        { "drag_vertex.cur", wxPoint(0, 0) },    { "delete_vertex.cur", wxPoint(0, 0) },
        { "drag_seg.cur", wxPoint(0, 0) },       { "drag_seg_horz.cur", wxPoint(15, 15) },
        { "drag_seg_vert.cur", wxPoint(15, 15) }, { "insert_seg.cur", wxPoint(8, 8) },
        { "edit_cur.cur", wxPoint(0, 0) },
    };
    for (const Expected& file : files)
    {
        const wxString path = BuildArtDir() + "/cursors/" + file.name;
        wxImage image;
        ASSERT_TRUE(a2dLoadCursorImage(path, image)) << file.name;
        EXPECT_EQ(image.GetSize(), wxSize(32, 32)) << file.name;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), file.hotSpot.x) << file.name;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y), file.hotSpot.y) << file.name;
        // Transparent around, black and white inside.
        ASSERT_TRUE(image.HasMask() || image.HasAlpha()) << file.name;
        EXPECT_TRUE(image.HasAlpha() ? image.GetAlpha(31, 0) == 0 : image.IsTransparent(31, 0)) << file.name;
    }

    // Every kit cursor with a file resolves to a loaded cursor from the build's art
    // directory, without a load error.
    ArtDirGuard guard(BuildArtDir());
    TestArtProvider provider;
    a2dTest::ClearLogs();
    for (long id : { a2dCursorId_Drag, a2dCursorId_Move, a2dCursorId_Copy, a2dCursorId_WireStart,
                     a2dCursorId_DragVertex, a2dCursorId_DeleteVertex, a2dCursorId_DragSegment,
                     a2dCursorId_DragSegmentHorizontal, a2dCursorId_DragSegmentVertical, a2dCursorId_InsertSegment,
                     a2dCursorId_EditA, a2dCursorId_EditB, a2dCursorId_DeleteVertexB, a2dCursorId_ObjectEnter })
        EXPECT_TRUE(provider.GetCursor(id).IsOk()) << id;
    EXPECT_TRUE(a2dTest::Logs().empty());
}

TEST(a2dArtProviderTest, TheCheckerImageIsAMaskedEightByEightBoardMadeOnce)
{
    TestArtProvider provider;
    const wxBitmap checker = provider.GetImage(a2dImageId_Checker);
    ASSERT_TRUE(checker.IsOk());
    EXPECT_EQ(checker.GetWidth(), 8);
    EXPECT_EQ(checker.GetHeight(), 8);
    ASSERT_NE(checker.GetMask(), nullptr);
    const wxImage pixels = checker.ConvertToImage();
    // Row 0 (mask byte 0x13) hides pixels 0, 1 and 4 and shows the board elsewhere;
    // the mask bytes 0xFF hide the last four rows.
    ASSERT_TRUE(pixels.HasMask());
    auto hidden = [&](int x, int y) { return pixels.IsTransparent(x, y); };
    auto colour = [&](int x, int y) { return wxColour(pixels.GetRed(x, y), pixels.GetGreen(x, y), pixels.GetBlue(x, y)); };
    EXPECT_TRUE(hidden(0, 0) && hidden(1, 0) && hidden(4, 0));
    EXPECT_FALSE(hidden(2, 0) || hidden(3, 0) || hidden(5, 0));
    EXPECT_EQ(colour(2, 0), *wxBLACK);
    EXPECT_EQ(colour(3, 0), *wxWHITE);
    for (int x = 0; x < 8; ++x)
        EXPECT_TRUE(hidden(x, 7)) << x;
    EXPECT_TRUE(provider.GetImage(a2dImageId_Checker).IsSameAs(checker));

    EXPECT_FALSE(provider.GetImage(a2dCursorId_Arrow).IsOk());
}
