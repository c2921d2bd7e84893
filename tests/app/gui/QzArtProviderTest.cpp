// The program's art provider: the kit's ids by position, cursors from stock and from
// the cursor files of the art directory, the cache, the choice between the images of a
// cursor file, the empty answer for ids without a cursor, and the stipple image.
#include "testsupport/a2dTestSupport.h"

#include "QzArtProvider.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

// Shows the caches.
class TestArtProvider : public QzArtProvider
{
public:
    using QzArtProvider::m_cursorCache;
    using QzArtProvider::m_imageCache;
};

// Points the kit's art directory at dir (empty: none) for the guard's lifetime.
class ArtDirGuard
{
public:
    explicit ArtDirGuard(const wxString& dir)
    {
        if (const wxString* stored = a2dGeneralGlobal::GetVariablesHash().GetVariableString("ZOVOV2E_ART"))
            m_variable = *stored;
        m_hadArt = wxGetEnv("ZOVOV2E_ART", &m_art);
        m_hadRoot = wxGetEnv("ZOVOV2E", &m_root);
        wxUnsetEnv("ZOVOV2E_ART");
        wxUnsetEnv("ZOVOV2E");
        a2dGeneralGlobal::GetVariablesHash().SetVariableString("ZOVOV2E_ART", dir);
    }
    ~ArtDirGuard()
    {
        a2dGeneralGlobal::GetVariablesHash().SetVariableString("ZOVOV2E_ART", m_variable);
        if (m_hadArt)
            wxSetEnv("ZOVOV2E_ART", m_art);
        if (m_hadRoot)
            wxSetEnv("ZOVOV2E", m_root);
    }
    ArtDirGuard(const ArtDirGuard&) = delete;
    ArtDirGuard& operator=(const ArtDirGuard&) = delete;

private:
    wxString m_variable, m_art, m_root;
    bool m_hadArt = false, m_hadRoot = false;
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
    int size;
    wxPoint hotSpot;
};

// A cursor file of square, opaque black 32-bit images.
std::string CurFile(const std::vector<CurImage>& images)
{
    std::vector<std::string> dibs;
    for (const CurImage& image : images)
    {
        std::string dib;
        Put32(dib, 40);
        Put32(dib, uint32_t(image.size));
        Put32(dib, uint32_t(image.size * 2));
        Put16(dib, 1);
        Put16(dib, 32);
        for (int i = 0; i < 6; ++i)
            Put32(dib, 0);
        for (int i = 0; i < image.size * image.size; ++i)
            Put32(dib, 0xFF000000u);
        dib.append(size_t((image.size + 31) / 32 * 4) * size_t(image.size), '\0');
        dibs.push_back(dib);
    }
    std::string file;
    Put16(file, 0);
    Put16(file, 2);
    Put16(file, unsigned(images.size()));
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i)
    {
        file += char(images[i].size);
        file += char(images[i].size);
        file += char(0);
        file += char(0);
        Put16(file, unsigned(images[i].hotSpot.x));
        Put16(file, unsigned(images[i].hotSpot.y));
        Put32(file, uint32_t(dibs[i].size()));
        Put32(file, offset);
        offset += uint32_t(dibs[i].size());
    }
    for (const std::string& dib : dibs)
        file += dib;
    return file;
}

// An art directory with an empty "cursors/" below it.
struct ArtDir
{
    a2dTest::TempDir dir;
    wxString cursors;
    ArtDir() : cursors(dir.File("cursors"))
    {
        wxFileName::Mkdir(cursors, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    void Write(const wxString& name, const std::vector<CurImage>& images) const
    {
        a2dTest::WriteBytes(cursors + "/" + name, CurFile(images));
    }
};

wxString BuildCursor(const wxString& name)
{
    return wxString(PELVO2_BUILD_ROOT) + "art/cursors/" + name;
}

} // namespace

TEST(QzArtProvider, PositionsFollowTheKitsAllocationOrder)
{
    // The kit takes its ids one after the other: consecutive positions are
    // consecutive ids.
    for (int position = 1; position < QzArtProvider::kitIdCount; ++position)
        EXPECT_EQ(QzArtProvider::KitId(position + 1), QzArtProvider::KitId(position) + 1) << position;
    for (int position = 1; position <= QzArtProvider::kitIdCount; ++position)
        EXPECT_EQ(QzArtProvider::PositionOf(QzArtProvider::KitId(position)), position);
    EXPECT_EQ(QzArtProvider::KitId(1), a2dCursorId_None);
    EXPECT_EQ(QzArtProvider::KitId(38), a2dCursorId_DeleteVertex);
    EXPECT_EQ(QzArtProvider::KitId(50), a2dImageId_Checker);
    EXPECT_EQ(QzArtProvider::KitId(58), a2dCursorId_ObjectLeave);
    EXPECT_EQ(QzArtProvider::KitId(0), 0);
    EXPECT_EQ(QzArtProvider::KitId(59), 0);
    EXPECT_EQ(QzArtProvider::PositionOf(a2dCursorId_ObjectLeave + 1000), 0);
}

TEST(QzArtProvider, WithoutArtDirectoryStockCursorsUncachedAndUnnamedIdsEmpty)
{
    ArtDirGuard none("");
    TestArtProvider art;
    a2dTest::ClearLogs();

    const wxCursor hand = art.GetCursor(QzArtProvider::KitId(32));
    ASSERT_TRUE(hand.IsOk());
    EXPECT_TRUE(art.m_cursorCache.empty());
    // Positions with no stock row, the stipple id, the kit's "none" and foreign ids
    // start from nothing: never the cursor asked for before.
    for (int position : { 1, 38, 45, 50, 51, 52, 56, 57, 58 })
    {
        art.GetCursor(QzArtProvider::KitId(32));
        A2D_EXPECT_NO_ASSERT(EXPECT_FALSE(art.GetCursor(QzArtProvider::KitId(position)).IsOk()) << position);
    }
    EXPECT_FALSE(art.GetCursor(a2dCursorId_ObjectLeave + 1000).IsOk());
    EXPECT_TRUE(hand.IsOk());
    for (int position : { 2, 6, 27, 28, 29, 30, 31, 35, 40, 41, 42, 43, 46, 49 })
        EXPECT_TRUE(art.GetCursor(QzArtProvider::KitId(position)).IsOk()) << position;
    EXPECT_TRUE(art.m_cursorCache.empty());
    EXPECT_TRUE(a2dTest::Logs().empty());
}

TEST(QzArtProvider, ACursorFileIsLoadedOnceAndPosition38GetsItsFile)
{
    ArtDir art;
    art.Write("drag_cur.cur", { { 32, wxPoint(3, 4) } });
    art.Write("delete_vertex.cur", { { 32, wxPoint(5, 6) } });
    ArtDirGuard guard(art.dir.Path());
    TestArtProvider provider;
    a2dTest::ClearLogs();

    const wxCursor drag = provider.GetCursor(QzArtProvider::KitId(32));
    ASSERT_TRUE(drag.IsOk());
    EXPECT_EQ(provider.m_cursorCache.size(), 1u);
    // The second answer comes from the cache: the file is not read again (a missing
    // file would be reported).
    ASSERT_TRUE(wxRemoveFile(art.cursors + "/drag_cur.cur"));
    EXPECT_TRUE(provider.GetCursor(QzArtProvider::KitId(32)).IsSameAs(drag));
    EXPECT_TRUE(a2dTest::Logs().empty());

    // Position 38 has no stock row: its cursor can only come from its file.
    EXPECT_TRUE(provider.GetCursor(QzArtProvider::KitId(38)).IsOk());
    EXPECT_TRUE(a2dTest::Logs().empty());
    // Seen also when the file is missing: the file named is the one tried.
    ArtDir empty;
    ArtDirGuard inner(empty.dir.Path());
    TestArtProvider other;
    EXPECT_TRUE(other.GetCursor(QzArtProvider::KitId(38)).IsOk());
    EXPECT_TRUE(a2dTest::LogContains("Could not load cursor from file: " + empty.cursors + "/delete_vertex.cur"));
}

TEST(QzArtProvider, TheLessTallLastImageOfACursorFileIsUsed)
{
    struct Case
    {
        std::vector<CurImage> images;
        int height;
        wxPoint hotSpot;
    };
    const Case cases[] = {
        { { { 32, wxPoint(1, 2) }, { 16, wxPoint(3, 4) } }, 16, wxPoint(3, 4) },
        { { { 16, wxPoint(1, 2) }, { 32, wxPoint(3, 4) } }, 16, wxPoint(1, 2) },
    };
    for (const Case& c : cases)
    {
        ArtDir art;
        art.Write("move_cur.cur", c.images);
        // The image the cursor is made of.
        wxImage image;
        ASSERT_TRUE(a2dLoadCursorImage(art.cursors + "/move_cur.cur", image));
        EXPECT_EQ(image.GetHeight(), c.height) << c.images[0].size;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), c.hotSpot.x) << c.images[0].size;
        EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y), c.hotSpot.y) << c.images[0].size;

        ArtDirGuard guard(art.dir.Path());
        TestArtProvider provider;
        a2dTest::ClearLogs();
        EXPECT_TRUE(provider.GetCursor(QzArtProvider::KitId(33)).IsOk());
        EXPECT_TRUE(QzLoadCursorFile(art.cursors + "/move_cur.cur").IsOk());
        EXPECT_TRUE(a2dTest::Logs().empty());
    }
}

TEST(QzArtProvider, AMissingFileGivesTheArrowAndTheLogAndUnnamedIdsStayEmpty)
{
    ArtDir art;
    art.Write("drag_cur.cur", { { 32, wxPoint(3, 4) } });
    ArtDirGuard guard(art.dir.Path());
    TestArtProvider provider;
    a2dTest::ClearLogs();

    const wxCursor edit = provider.GetCursor(QzArtProvider::KitId(30));
    EXPECT_TRUE(edit.IsOk());
    EXPECT_TRUE(a2dTest::LogContains("Could not load cursor from file: " + art.cursors + "/edit_cur.cur", wxLOG_Error));
    // Cached like any other result: no second attempt, no second message.
    a2dTest::ClearLogs();
    EXPECT_TRUE(provider.GetCursor(QzArtProvider::KitId(30)).IsSameAs(edit));
    EXPECT_TRUE(a2dTest::Logs().empty());

    // Ids without a cursor are empty after a loaded one, and cached empty.
    for (long id : { QzArtProvider::KitId(50), a2dCursorId_ObjectLeave + 1000 })
    {
        ASSERT_TRUE(provider.GetCursor(QzArtProvider::KitId(32)).IsOk());
        EXPECT_FALSE(provider.GetCursor(id).IsOk()) << id;
        EXPECT_EQ(provider.m_cursorCache.count(id), 1u) << id;
    }
    // Stock rows of the file table need no file.
    for (int position : { 31, 36, 46, 47, 48, 49, 51 })
        EXPECT_TRUE(provider.GetCursor(QzArtProvider::KitId(position)).IsOk()) << position;
    EXPECT_TRUE(a2dTest::Logs().empty());
}

TEST(QzArtProvider, TheBuildWritesTheOverEditableCursor)
{
    wxImage image;
    ASSERT_TRUE(a2dLoadCursorImage(BuildCursor("over_editable.cur"), image));
    EXPECT_EQ(image.GetSize(), wxSize(32, 32));
    EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), 0);
    EXPECT_EQ(image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y), 0);
    ASSERT_TRUE(image.HasMask() || image.HasAlpha());
    EXPECT_TRUE(image.HasAlpha() ? image.GetAlpha(31, 0) == 0 : image.IsTransparent(31, 0));

    // Every file of the table resolves from the build's art directory without a load
    // error.
    ArtDirGuard guard(wxString(PELVO2_BUILD_ROOT) + "art");
    TestArtProvider provider;
    a2dTest::ClearLogs();
    for (int position : { 30, 32, 33, 37, 38, 39, 40, 41, 42, 43, 44, 45, 52, 53, 54, 55, 56, 57, 58 })
        EXPECT_TRUE(provider.GetCursor(QzArtProvider::KitId(position)).IsOk()) << position;
    EXPECT_TRUE(a2dTest::Logs().empty());
}

TEST(QzArtProvider, TheStippleImageAndEmptyImagesAreCached)
{
    TestArtProvider provider;
    const wxBitmap stipple = provider.GetImage(QzArtProvider::KitId(50));
    ASSERT_TRUE(stipple.IsOk());
    ASSERT_EQ(stipple.GetSize(), wxSize(8, 8));
    ASSERT_NE(stipple.GetMask(), nullptr);
    const wxImage pixels = stipple.ConvertToImage();
    ASSERT_TRUE(pixels.HasMask());
    // A set bit of a mask row byte (lowest bit first) hides its pixel; the visible
    // ones alternate black and white, row 0 starting black.
    const unsigned char maskRows[8] = { 0x13, 0x00, 0x15, 0x00, 0xFF, 0xFF, 0xFF, 0xFF };
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const bool hidden = (maskRows[y] >> x) & 1;
            EXPECT_EQ(pixels.IsTransparent(x, y), hidden) << x << "," << y;
            if (!hidden)
            {
                const wxColour colour(pixels.GetRed(x, y), pixels.GetGreen(x, y), pixels.GetBlue(x, y));
                EXPECT_EQ(colour, (x + y) % 2 == 0 ? *wxBLACK : *wxWHITE) << x << "," << y;
            }
        }
    EXPECT_TRUE(provider.GetImage(QzArtProvider::KitId(50)).IsSameAs(stipple));

    for (long id : { QzArtProvider::KitId(2), QzArtProvider::KitId(49), a2dCursorId_ObjectLeave + 1000 })
    {
        EXPECT_FALSE(provider.GetImage(id).IsOk()) << id;
        EXPECT_EQ(provider.m_imageCache.count(id), 1u) << id;
    }
}
