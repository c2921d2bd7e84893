// FreeType fonts read from the Liberation fonts: opening through the font path, glyph
// cache and "?" fallback, metrics and extents, outlines, the font search and the list.
#include "testsupport/a2dTestSupport.h"

#include "a2dFontTestSupport.h"
#include "artbase/a2dFontFreetype.h"
#include "artbase/a2dVpath.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/ffile.h>

using namespace a2dFontTest;

namespace
{

// A font holding data made directly, outside the cache.
class HeldFont : public a2dFont
{
public:
    explicit HeldFont(a2dFontRefData* data) { m_refData = data; }
    a2dFontFreetypeData* Freetype() const { return static_cast<a2dFontFreetypeData*>(m_refData); }
};

bool ErrorsContain(const wxString& text)
{
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        if (error.GetRawMessage().Contains(text))
            return true;
    return false;
}

class FreetypeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a2dTheGeneralGlobal->ClearErrors();
        m_liberation = LiberationDir();
        ASSERT_FALSE(m_liberation.empty()) << "the Liberation fonts are not on the font path";
        ASSERT_NE(a2dGetFreetypeLibrary(), nullptr);
    }
    void TearDown() override
    {
        a2dFont::SetLoadFlags(0);
        a2dTheGeneralGlobal->ClearErrors();
    }

    wxString Liberation(const wxString& name) const { return wxFileName(m_liberation, name).GetFullPath(); }

    FontPathGuard m_guard;
    wxString m_liberation;
};

// One point of a hand-made outline.
struct OutlinePoint
{
    long x;
    long y;
    char tag;
};

} // namespace

TEST_F(FreetypeTest, OpensAFileFoundOnTheFontPath)
{
    HeldFont font(new a2dFontFreetypeData("LiberationSans-Regular.ttf", 10.0));
    a2dFontFreetypeData* data = font.Freetype();
    ASSERT_TRUE(font.Ok());
    EXPECT_EQ(font.GetType(), a2dFONT_FREETYPE);
    EXPECT_NE(data->GetFace(), nullptr);
    EXPECT_EQ(font.GetFontInfo(),
              a2dFontInfo("Freetype font", "Liberation Sans", "Regular", 10.0, "LiberationSans-Regular.ttf"));
    EXPECT_EQ(font.GetDescription(), "Freetype font-Liberation Sans-Regular-10--LiberationSans-Regular.ttf");
    EXPECT_EQ(font.GetDeviceHeight(), 1000.0);
    EXPECT_EQ(font.GetFilename(), "LiberationSans-Regular.ttf");
    EXPECT_EQ(font.GetStrokeWidth(), 0.0);
    // From the face's metrics at 1000 pixels: ascender 906, descender -212, height 1150.
    EXPECT_NEAR(data->GetHeightRatio(), 1.118, 0.002);
    EXPECT_NEAR(data->GetDescentRatio(), 0.212, 0.002);
    EXPECT_NEAR(data->GetExternalLeadingRatio(), 0.032, 0.002);
    EXPECT_NEAR(font.GetLineHeight(), 11.18, 0.02);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
}

TEST_F(FreetypeTest, DoublingTheSizeDoublesEverythingWithoutReloading)
{
    HeldFont font(new a2dFontFreetypeData(Liberation("LiberationSans-Regular.ttf"), 10.0));
    a2dFontFreetypeData* data = font.Freetype();
    ASSERT_TRUE(font.Ok());
    const FT_Face face = data->GetFace();
    const a2dGlyph* glyph = data->GetGlyph('H');
    ASSERT_NE(glyph, nullptr);
    const FT_Glyph outline = glyph->m_glyph;

    const double width = data->GetWidth('H');
    const double kerning = data->GetKerning('A', 'V');
    double w, h, d, l;
    data->GetTextExtent("AVH", w, h, d, l);
    a2dVpath path;
    ASSERT_TRUE(data->GetVpath('H', path, a2dAffineMatrix()));
    // "AV" kerns closer in this face.
    EXPECT_LT(kerning, 0.0);
    EXPECT_GT(width, 5.0);
    EXPECT_LT(width, 9.0);

    data->SetSize(20.0);
    EXPECT_EQ(data->GetFace(), face);
    EXPECT_EQ(data->GetGlyph('H'), glyph);
    EXPECT_EQ(glyph->m_glyph, outline);
    EXPECT_DOUBLE_EQ(data->GetWidth('H'), 2 * width);
    EXPECT_DOUBLE_EQ(data->GetKerning('A', 'V'), 2 * kerning);
    double w2, h2, d2, l2;
    data->GetTextExtent("AVH", w2, h2, d2, l2);
    EXPECT_DOUBLE_EQ(w2, 2 * w);
    EXPECT_DOUBLE_EQ(h2, 2 * h);
    EXPECT_DOUBLE_EQ(d2, 2 * d);
    EXPECT_DOUBLE_EQ(l2, 2 * l);
    a2dVpath path2;
    ASSERT_TRUE(data->GetVpath('H', path2, a2dAffineMatrix()));
    ASSERT_EQ(path2.size(), path.size());
    for (size_t i = 0; i < path.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(path2[i]->m_x1, 2 * path[i]->m_x1);
        EXPECT_DOUBLE_EQ(path2[i]->m_y1, 2 * path[i]->m_y1);
    }
}

TEST_F(FreetypeTest, TextExtentOfEmptyTextAndOutlinePlacement)
{
    HeldFont font(new a2dFontFreetypeData("LiberationSans-Regular.ttf", 10.0));
    a2dFontFreetypeData* data = font.Freetype();
    double w, h, d, l;
    data->GetTextExtent("", w, h, d, l);
    EXPECT_DOUBLE_EQ(w, 10.0 / 1000.0);
    EXPECT_DOUBLE_EQ(h, 10.0 * data->GetHeightRatio());
    EXPECT_DOUBLE_EQ(d, 10.0 * data->GetDescentRatio());
    EXPECT_DOUBLE_EQ(l, 10.0 * data->GetExternalLeadingRatio());

    // "H" stands on the baseline, which lies one descent above the translation; only
    // the translation of the matrix counts.
    a2dVpath path;
    a2dAffineMatrix matrix;
    matrix.Scale(3.0, 3.0);
    matrix.Translate(100.0, 200.0);
    ASSERT_TRUE(data->GetVpath('H', path, matrix));
    const a2dBoundingBox box = path.GetBbox();
    EXPECT_NEAR(box.GetMinY(), 200.0 + d, 0.01);
    EXPECT_NEAR(box.GetMaxY(), 200.0 + d + 6.88, 0.05);
    EXPECT_GT(box.GetMinX(), 100.0);
    EXPECT_LT(box.GetMaxX(), 100.0 + data->GetWidth('H'));
    // Each contour is closed with a stroked closing edge.
    EXPECT_EQ(path.back()->GetClose(), a2dVpathSegment::a2dPATHSEG_END_CLOSED);
    // A space has no contour but is still a glyph.
    a2dVpath space;
    EXPECT_TRUE(data->GetVpath(' ', space, a2dAffineMatrix()));
    EXPECT_TRUE(space.empty());
}

TEST_F(FreetypeTest, DeviceHeight)
{
    HeldFont font(new a2dFontFreetypeData("LiberationSans-Regular.ttf", 10.0));
    a2dFontFreetypeData* data = font.Freetype();
    const a2dGlyph* glyph = data->GetGlyph('H');
    ASSERT_NE(glyph, nullptr);
    const FT_Glyph outline = glyph->m_glyph;

    // Within 0.0001 nothing changes, not even the cache.
    font.SetDeviceHeight(1000.00005);
    EXPECT_EQ(glyph->m_glyph, outline);
    EXPECT_EQ(font.GetDeviceHeight(), 1000.0);

    font.SetDeviceHeight(0.5);
    EXPECT_EQ(font.GetDeviceHeight(), 1.0);
    EXPECT_EQ(glyph->m_glyph, nullptr);
    EXPECT_EQ(glyph->m_index, static_cast<int>(FT_Get_Char_Index(data->GetFace(), 'H')));

    // Metrics stay per unit of size at another device height.
    font.SetDeviceHeight(500.0);
    EXPECT_NEAR(data->GetWidth('H'), 7.22, 0.05);
    EXPECT_TRUE(font.Ok());
}

TEST_F(FreetypeTest, FailedOpensAreReportedAndLeaveTheDataUnusable)
{
    HeldFont font(new a2dFontFreetypeData("NoSuchFont.ttf", 10.0));
    a2dFontFreetypeData* data = font.Freetype();
    EXPECT_FALSE(font.Ok());
    EXPECT_EQ(data->GetFace(), nullptr);
    EXPECT_TRUE(ErrorsContain("valid Path not found for: NoSuchFont.ttf"));
    EXPECT_TRUE(ErrorsContain("Sorry, could not open file NoSuchFont.ttf for loading font"));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().back().GetErrorCode(), a2dError_FileCouldNotOpen.GetErrorCode());

    // The same name again does not reopen and does not make the data usable without a face.
    a2dTheGeneralGlobal->ClearErrors();
    data->SetFilename("NoSuchFont.ttf");
    EXPECT_FALSE(font.Ok());
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(font.GetWidth('A'), 0.0);
    EXPECT_EQ(data->GetGlyph('A'), nullptr);
    double w = 1, h = 1;
    font.GetTextExtent("A", w, h);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(h, 0.0);

    // Not a font at all.
    a2dTest::TempDir dir;
    {
        wxFFile file(dir.File("broken.ttf"), "w");
        file.Write(wxString("no font here"));
    }
    data->SetFilename(dir.File("broken.ttf"));
    EXPECT_FALSE(font.Ok());
    EXPECT_TRUE(ErrorsContain("contains wrong font"));

    // An empty name, different from the stored one.
    a2dTheGeneralGlobal->ClearErrors();
    data->SetFilename(wxString());
    EXPECT_TRUE(ErrorsContain("Font file path is empty"));

    // The same name after a good open keeps the face and the data usable.
    data->SetFilename("LiberationSans-Regular.ttf");
    ASSERT_TRUE(font.Ok());
    const FT_Face face = data->GetFace();
    data->SetFilename("LiberationSans-Regular.ttf");
    EXPECT_TRUE(font.Ok());
    EXPECT_EQ(data->GetFace(), face);
}

TEST_F(FreetypeTest, EmptyNameAtConstructionIsNotUsable)
{
    HeldFont font(new a2dFontFreetypeData(wxString(), 10.0));
    EXPECT_FALSE(font.Ok());
    EXPECT_EQ(font.Freetype()->GetGlyph('A'), nullptr);
}

TEST_F(FreetypeTest, FailedGlyphsShareTheQuestionMarkOutline)
{
    HeldFont font(new a2dFontFreetypeData("LiberationSans-Regular.ttf", 10.0));
    a2dFontFreetypeData* data = font.Freetype();
    const a2dGlyph* question = data->GetGlyph('?');
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->HasOutline());

    // From now on every glyph load fails (the face has no embedded bitmaps).
    a2dFont::SetLoadFlags(FT_LOAD_SBITS_ONLY);
    const a2dGlyph* h = nullptr;
    A2D_EXPECT_ASSERT(h = data->GetGlyph('H'), "Glyph could not be loaded");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->m_glyph, question->m_glyph);
    EXPECT_EQ(h->m_index, question->m_index);
    EXPECT_DOUBLE_EQ(data->GetWidth('H'), data->GetWidth('?'));
    const a2dGlyph* far = nullptr;
    A2D_EXPECT_ASSERT(far = data->GetGlyph(0x4E2D), "Glyph could not be loaded");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->m_glyph, question->m_glyph);
    // Not retried: no second assertion.
    A2D_EXPECT_NO_ASSERT(data->GetGlyph('H'));

    // The shared outline is released once (the sanitizer checks it).
    data->ClearCache();
    EXPECT_EQ(question->m_glyph, nullptr);
    EXPECT_EQ(h->m_glyph, nullptr);

    // Loading works again after the cache was emptied.
    a2dFont::SetLoadFlags(0);
    const a2dGlyph* again = data->GetGlyph('H');
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->HasOutline());
    EXPECT_NE(again->m_index, data->GetGlyph('?')->m_index);
}

TEST_F(FreetypeTest, WithoutAnyGlyphMeasurementsAreZero)
{
    HeldFont font(new a2dFontFreetypeData("LiberationSans-Regular.ttf", 10.0));
    a2dFontFreetypeData* data = font.Freetype();
    a2dFont::SetLoadFlags(FT_LOAD_SBITS_ONLY);
    const a2dGlyph* h = nullptr;
    A2D_EXPECT_ASSERT(h = data->GetGlyph('H'), "Glyph could not be loaded");
    EXPECT_EQ(h, nullptr);
    double w = 1, height = 1, d = 1, l = 1;
    A2D_EXPECT_NO_ASSERT(data->GetTextExtent("HH", w, height, d, l));
    EXPECT_EQ(w + height + d + l, 0.0);
    a2dVpath path;
    EXPECT_FALSE(data->GetVpath('H', path, a2dAffineMatrix()));
    EXPECT_EQ(data->GetKerning('H', 'H'), 0.0);
}

TEST(a2dFreetypeOutlineTest, ConvertsOnCurveConicAndCubicPointsWithAnOffCurveStart)
{
    const char on = FT_CURVE_TAG_ON, conic = FT_CURVE_TAG_CONIC, cubic = FT_CURVE_TAG_CUBIC;
    std::vector<OutlinePoint> points = {
        // Contour 1: starts off the curve, ends on it.
        { 0, 0, conic },
        { 64, 0, on },
        { 128, 64, conic },
        { 128, 128, conic },
        { 64, 192, on },
        { 0, 192, cubic },
        { -64, 128, cubic },
        { -64, 64, on },
        // Contour 2: starts and ends off the curve; starts at their integer midpoint.
        { 1, 3, conic },
        { 10, 10, on },
        { 4, 6, conic },
        // Contour 3: starts with a cubic control point, which no outline may.
        { 0, 0, cubic },
        { 1, 1, on },
    };
    std::vector<FT_Vector> vectors;
    std::vector<char> tags;
    for (const OutlinePoint& p : points)
    {
        vectors.push_back(FT_Vector{ p.x, p.y });
        tags.push_back(p.tag);
    }
    std::vector<short> contours = { 7, 10, 12 };
    FT_Outline outline{};
    outline.n_points = static_cast<short>(vectors.size());
    outline.n_contours = static_cast<short>(contours.size());
    outline.points = vectors.data();
    outline.tags = tags.data();
    outline.contours = contours.data();

    a2dVpath path;
    // (x, y) maps to (10 + x / 2, 20 + y / 2).
    EXPECT_FALSE(a2dFreetypeOutlineToVpath(outline, path, 10.0, 20.0, 0.5));

    struct Segment
    {
        a2dVpathSegment::a2dPATHSEG type;
        double x, y;    // end point
        double cx, cy;  // first control point
        double cx2, cy2; // second control point (cubic)
        bool closed;
    };
    using S = a2dVpathSegment;
    const Segment expected[] = {
        { S::a2dPATHSEG_MOVETO, -22, 52, 0, 0, 0, 0, false },
        { S::a2dPATHSEG_QBCURVETO, 42, 20, 10, 20, 0, 0, false },
        { S::a2dPATHSEG_QBCURVETO, 74, 68, 74, 52, 0, 0, false },
        { S::a2dPATHSEG_QBCURVETO, 42, 116, 74, 84, 0, 0, false },
        { S::a2dPATHSEG_CBCURVETO, -22, 52, 10, 116, -22, 84, false },
        { S::a2dPATHSEG_LINETO, -22, 52, 0, 0, 0, 0, true },
        { S::a2dPATHSEG_MOVETO, 11, 22, 0, 0, 0, 0, false },
        { S::a2dPATHSEG_QBCURVETO, 15, 25, 10.5, 21.5, 0, 0, false },
        { S::a2dPATHSEG_QBCURVETO, 11, 22, 12, 23, 0, 0, false },
        { S::a2dPATHSEG_LINETO, 11, 22, 0, 0, 0, 0, true },
    };
    ASSERT_EQ(path.size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < path.size(); ++i)
    {
        SCOPED_TRACE(i);
        const a2dVpathSegment* seg = path[i];
        const Segment& e = expected[i];
        EXPECT_EQ(seg->GetType(), e.type);
        EXPECT_DOUBLE_EQ(seg->m_x1, e.x);
        EXPECT_DOUBLE_EQ(seg->m_y1, e.y);
        EXPECT_EQ(seg->GetClose() == S::a2dPATHSEG_END_CLOSED, e.closed);
        if (seg->IsQBCurve())
        {
            const auto* q = static_cast<const a2dVpathQBCurveSegment*>(seg);
            EXPECT_DOUBLE_EQ(q->m_x2, e.cx);
            EXPECT_DOUBLE_EQ(q->m_y2, e.cy);
        }
        if (seg->IsCBCurve())
        {
            const auto* c = static_cast<const a2dVpathCBCurveSegment*>(seg);
            EXPECT_DOUBLE_EQ(c->m_x2, e.cx);
            EXPECT_DOUBLE_EQ(c->m_y2, e.cy);
            EXPECT_DOUBLE_EQ(c->m_x3, e.cx2);
            EXPECT_DOUBLE_EQ(c->m_y3, e.cy2);
        }
    }
}

TEST(a2dFreetypeOutlineTest, RejectsBrokenContours)
{
    struct Case
    {
        const char* what;
        std::vector<char> tags;
        short last;
    };
    const char on = FT_CURVE_TAG_ON, conic = FT_CURVE_TAG_CONIC, cubic = FT_CURVE_TAG_CUBIC;
    const Case cases[] = {
        { "one cubic control point", { on, cubic, on }, 2 },
        { "cubic after conic", { on, conic, cubic }, 2 },
        { "contour end past the points", { on, on, on }, 3 },
    };
    std::vector<FT_Vector> points(3, FT_Vector{ 0, 0 });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<char> tags = c.tags;
        short last = c.last;
        FT_Outline outline{};
        outline.n_points = 3;
        outline.n_contours = 1;
        outline.points = points.data();
        outline.tags = tags.data();
        outline.contours = &last;
        a2dVpath path;
        EXPECT_FALSE(a2dFreetypeOutlineToVpath(outline, path, 0, 0, 1));
    }
}

TEST_F(FreetypeTest, CreateFontFromADescription)
{
    a2dTest::TempDir dir;
    ASSERT_TRUE(CopyInto(Liberation("LiberationSans-Regular.ttf"), dir.Path()));
    ASSERT_TRUE(CopyInto(Liberation("LiberationMono-Regular.ttf"), dir.Path()));
    m_guard.Use({ dir.Path() });

    struct Case
    {
        const char* description;
        bool force;
        const char* family; // empty: no data
        const char* style;
    };
    const Case cases[] = {
        { "Freetype font-Liberation Mono-Regular-5", false, "Liberation Mono", "Regular" },
        // Only from the named file; no search.
        { "Freetype font-Liberation Mono-Regular-5--LiberationSans-Regular.ttf", false, "Liberation Sans", "Regular" },
        { "Freetype font-Liberation Mono-Regular-5--Missing.ttf", false, "", "" },
        // No exact family and style: the best name rank.
        { "Freetype font-Liberation Sans-Bold-5", false, "Liberation Sans", "Regular" },
        { "Freetype font-LIBERATION SANS-Regular-5", false, "Liberation Sans", "Regular" },
        { "Freetype font-Mono-Regular-5", false, "Liberation Mono", "Regular" },
        { "Freetype font-Helvetica-Regular-5", false, "", "" },
        // Other kinds only when forced.
        { "Device font-Liberation Mono-Regular-5-", false, "", "" },
        { "Device font-Liberation Mono-Regular-5-", true, "Liberation Mono", "Regular" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.description);
        a2dFontFreetypeData* data = a2dFontFreetypeData::CreateFont(a2dFontInfo(c.description), c.force);
        if (!*c.family)
        {
            EXPECT_EQ(data, nullptr);
            continue;
        }
        ASSERT_NE(data, nullptr);
        HeldFont font(data);
        EXPECT_TRUE(font.Ok());
        EXPECT_EQ(font.GetFontInfo().GetName(), c.family);
        EXPECT_EQ(font.GetFontInfo().GetStyle(), c.style);
        EXPECT_DOUBLE_EQ(font.GetSize(), 5.0);
    }
}

TEST_F(FreetypeTest, InfoListHasOneEntryPerFontFileOnThePath)
{
    a2dTest::TempDir one;
    a2dTest::TempDir two;
    ASSERT_TRUE(CopyInto(Liberation("LiberationSans-Bold.ttf"), one.Path()));
    ASSERT_TRUE(CopyInto(Liberation("LiberationSans-Bold.ttf"), two.Path()));
    // Neither a file that is no font nor a name that does not match "*.ttf" is listed.
    {
        wxFFile file(one.File("junk.ttf"), "w");
        file.Write(wxString("junk"));
    }
    ASSERT_TRUE(wxCopyFile(Liberation("LiberationSans-Regular.ttf"), one.File("Upper.TTF")));
    m_guard.Use({ one.Path(), one.Path() + "/missing", two.Path() });

    a2dFontInfoList list;
    list.DeleteContents(true);
    a2dFontFreetypeData::GetInfoList(list);
    ASSERT_EQ(list.GetCount(), 2u);
    const a2dFontInfo* first = list.Item(0)->GetData();
    const a2dFontInfo* second = list.Item(1)->GetData();
    EXPECT_EQ(*first, a2dFontInfo("Freetype font", "Liberation Sans", "Bold", 1.0, one.File("LiberationSans-Bold.ttf")));
    EXPECT_EQ(*second, a2dFontInfo("Freetype font", "Liberation Sans", "Bold", 1.0, two.File("LiberationSans-Bold.ttf")));
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
}

TEST_F(FreetypeTest, FontsFromOneFileShareTheirDataThroughTheCache)
{
    const a2dFont a("LiberationSans-Regular.ttf", 10.0);
    const a2dFont b("LiberationSans-Regular.ttf", 10.0);
    const a2dFont c("LiberationSans-Regular.ttf", 12.0);
    EXPECT_TRUE(a.Ok());
    EXPECT_EQ(a.GetFontData(), b.GetFontData());
    EXPECT_NE(a.GetFontData(), c.GetFontData());
    EXPECT_EQ(a2dFont::GetFontCache().count("Freetype font-LiberationSans-Regular-Regular-10--LiberationSans-Regular.ttf"),
              1u);

    // A file that does not open is cached as well.
    const a2dFont missing("Missing.ttf", 10.0);
    const a2dFont again("Missing.ttf", 10.0);
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.GetFontData(), again.GetFontData());
}

TEST_F(FreetypeTest, CreateFontSharesThroughTheCacheAndChangesUnshare)
{
    a2dFontInfo info("Freetype font-Liberation Sans-Regular-10--LiberationSans-Regular.ttf");
    a2dFont first = a2dFont::CreateFont(info);
    const a2dFont second = a2dFont::CreateFont(info);
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.GetFontData(), second.GetFontData());
    const a2dFontCache& cache = a2dFont::GetFontCache();
    ASSERT_EQ(cache.count(info.CreateString()), 1u);

    first.SetSize(20.0);
    EXPECT_NE(first.GetFontData(), second.GetFontData());
    EXPECT_TRUE(first.Ok());
    EXPECT_DOUBLE_EQ(first.GetSize(), 20.0);
    EXPECT_DOUBLE_EQ(second.GetSize(), 10.0);
    EXPECT_EQ(cache.at(info.CreateString()).GetFontData(), second.GetFontData());
    EXPECT_DOUBLE_EQ(first.GetWidth('H'), 2 * second.GetWidth('H'));

    // The size form writes the size into the description.
    const a2dFont sized = a2dFont::CreateFont(info, 7.0);
    EXPECT_DOUBLE_EQ(info.GetSize(), 7.0);
    EXPECT_DOUBLE_EQ(sized.GetSize(), 7.0);
}
