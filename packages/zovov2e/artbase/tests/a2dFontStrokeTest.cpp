// Stroke fonts read from small *.chr files written by the tests: the reader and its
// checks of damaged files, glyph and width lookup, weights, the font list and search.
#include "testsupport/a2dTestSupport.h"

#include "a2dFontTestSupport.h"
#include "artbase/a2dFontStroke.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "general/a2dGeneralGlobal.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace a2dFontTest;

namespace
{

class HeldFont : public a2dFont
{
public:
    explicit HeldFont(a2dFontRefData* data) { m_refData = data; }
    a2dFontStrokeData* Stroke() const { return static_cast<a2dFontStrokeData*>(m_refData); }
};

// "A" (width 8): a stroke up and one across; "B" (width 6): a single move; "?" (width
// 5): one stroke ending with a move; "m" (width 12). First character "?" (63), so the
// range runs from "?" to "m" with blanks between.
ChrFont SampleFont()
{
    ChrFont font;
    font.first = '?';
    font.glyphs.resize('m' - '?' + 1);
    ChrGlyph& question = font.glyphs[0];
    question.width = 5;
    question.commands = { { 2, 0, 0 }, { 3, 4, 10 }, { 2, 1, 1 } };
    ChrGlyph& a = font.glyphs['A' - '?'];
    a.width = 8;
    a.commands = { { 2, 0, 0 }, { 3, 4, 10 }, { 3, 8, 0 }, { 1, 0, 0 }, { 2, 2, 5 }, { 3, 6, 5 } };
    font.glyphs['B' - '?'].width = 6;
    font.glyphs['B' - '?'].commands = { { 2, 3, 3 } };
    font.glyphs['m' - '?'].width = 12;
    // Negative coordinates are 7-bit two's complement.
    font.glyphs['m' - '?'].commands = { { 2, -2, -3 }, { 3, 10, -3 } };
    return font;
}

typedef std::vector<std::pair<double, double>> P;

// The points of a stroke, rounded to 1e-9 so that they compare as written.
P Points(const a2dVertexList* list)
{
    P points;
    for (const a2dVertexList::Item& v : *list)
        points.emplace_back(std::round(v->m_x * 1e9) / 1e9, std::round(v->m_y * 1e9) / 1e9);
    return points;
}

class StrokeFontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a2dTheGeneralGlobal->ClearErrors();
        m_guard.Use({ m_dir.Path() });
    }
    void TearDown() override { a2dTheGeneralGlobal->ClearErrors(); }

    wxString Write(const wxString& name, const ChrFont& font) const
    {
        const wxString path = m_dir.File(name);
        EXPECT_TRUE(font.Write(path));
        return path;
    }

    a2dTest::TempDir m_dir;
    FontPathGuard m_guard;
};

} // namespace

TEST_F(StrokeFontTest, ReadsGlyphsInNormalizedUnits)
{
    Write("simp.chr", SampleFont());
    HeldFont font(new a2dFontStrokeData("simp.chr", 10.0, false, 0.0));
    a2dFontStrokeData* data = font.Stroke();
    ASSERT_TRUE(font.Ok());
    EXPECT_EQ(font.GetType(), a2dFONT_STROKED);
    EXPECT_EQ(font.GetFontInfo(), a2dFontInfo("Stroke font", "Simple", "Pixel Pen", 10.0, "simp.chr"));
    EXPECT_EQ(data->GetCapHeight(), 10u);
    EXPECT_EQ(data->GetFirstChar(), unsigned('?'));
    // Descent ratio (baseline - bottom + 1.5) / H = (0 + 3 + 1.5) / 10.
    EXPECT_DOUBLE_EQ(data->GetDescentRatio(), 0.45);
    EXPECT_DOUBLE_EQ(data->GetHeightRatio(), 1.11);

    a2dVertexList* const* a = font.GetGlyphStroke('A');
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a[0], nullptr);
    ASSERT_NE(a[1], nullptr);
    EXPECT_EQ(a[2], nullptr);
    EXPECT_EQ(Points(a[0]), (P{ { 0.0, 0.45 }, { 0.4, 1.45 }, { 0.8, 0.45 } }));
    EXPECT_EQ(Points(a[1]), (P{ { 0.2, 0.95 }, { 0.6, 0.95 } }));

    // A character of one move has one empty stroke; so does the end of "?".
    a2dVertexList* const* b = font.GetGlyphStroke('B');
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b[0], nullptr);
    EXPECT_TRUE(b[0]->empty());
    EXPECT_EQ(b[1], nullptr);
    a2dVertexList* const* question = font.GetGlyphStroke('?');
    ASSERT_NE(question[1], nullptr);
    EXPECT_TRUE(question[1]->empty());
    EXPECT_EQ(question[2], nullptr);

    a2dVertexList* const* m = font.GetGlyphStroke('m');
    EXPECT_EQ(Points(m[0]), (P{ { -0.2, 0.15 }, { 1.0, 0.15 } }));
}

TEST_F(StrokeFontTest, LookupUsesLowEightBitsAndFallsBackOnQuestionMark)
{
    Write("simp.chr", SampleFont());
    HeldFont font(new a2dFontStrokeData("simp.chr", 10.0, false, 0.0));
    a2dFontStrokeData* data = font.Stroke();
    EXPECT_EQ(data->GetGlyph(0x141), data->GetGlyph('A'));
    EXPECT_EQ(data->GetGlyph('z'), data->GetGlyph('?'));
    EXPECT_EQ(data->GetGlyph(' '), data->GetGlyph('?'));
    EXPECT_DOUBLE_EQ(font.GetWidth('A'), 8.0);
    EXPECT_DOUBLE_EQ(font.GetWidth(0x141), 8.0);
    EXPECT_DOUBLE_EQ(font.GetWidth('z'), 5.0);
    EXPECT_EQ(font.GetKerning('A', 'B'), 0.0);

    double w, h, d, l;
    font.GetTextExtent("AB", w, h, d, l);
    EXPECT_DOUBLE_EQ(w, 14.0);
    EXPECT_DOUBLE_EQ(h, 11.1);
    EXPECT_DOUBLE_EQ(d, 4.5);
    EXPECT_DOUBLE_EQ(l, 0.0);
    font.GetTextExtent("", w, h, d, l);
    EXPECT_DOUBLE_EQ(w, 0.0);
    EXPECT_DOUBLE_EQ(h, 11.1);

    // Without "?" in the file a character outside has no strokes and no width.
    ChrFont letters;
    letters.first = 'A';
    letters.glyphs.resize(2);
    letters.glyphs[0].width = 7;
    letters.glyphs[0].commands = { { 3, 5, 5 } };
    Write("letters.chr", letters);
    HeldFont other(new a2dFontStrokeData("letters.chr", 10.0, false, 0.0));
    ASSERT_TRUE(other.Ok());
    EXPECT_EQ(other.GetGlyphStroke('z'), nullptr);
    EXPECT_EQ(other.GetWidth('z'), 0.0);
    // A draw without a move starts at the origin.
    EXPECT_EQ(Points(other.GetGlyphStroke('A')[0]), (P{ { 0.0, 0.45 }, { 0.5, 0.95 } }));
    a2dVpath nothing;
    EXPECT_TRUE(other.GetVpath('z', nothing));
    EXPECT_TRUE(nothing.empty());
}

TEST_F(StrokeFontTest, MonospacedWidthsAndOutline)
{
    Write("simp.chr", SampleFont());
    HeldFont mono(new a2dFontStrokeData("simp.chr", 10.0, true, 0.0));
    EXPECT_DOUBLE_EQ(mono.GetWidth('A'), 12.0 * 0.83);
    EXPECT_DOUBLE_EQ(mono.GetWidth('?'), 12.0 * 0.83);

    // The whole matrix maps the scaled strokes; each stroke an open polyline.
    a2dVpath path;
    a2dAffineMatrix matrix;
    matrix.Rotate(90.0);
    matrix.Translate(100.0, 0.0);
    EXPECT_TRUE(mono.GetVpath('A', path, matrix));
    ASSERT_EQ(path.size(), 5u);
    EXPECT_TRUE(path[0]->IsMove());
    EXPECT_TRUE(path[1]->IsLine());
    EXPECT_TRUE(path[3]->IsMove());
    EXPECT_NEAR(path[2]->m_x1, 100.0 - 4.5, 1e-9);
    EXPECT_NEAR(path[2]->m_y1, 8.0, 1e-9);
    for (const a2dVpath::Item& seg : path)
        EXPECT_EQ(seg->GetClose(), a2dVpathSegment::a2dPATHSEG_END_OPEN);
}

TEST_F(StrokeFontTest, WeightsAndStrokeWidths)
{
    Write("simp.chr", SampleFont());
    HeldFont font(new a2dFontStrokeData("simp.chr", 10.0, false, 0.0));
    a2dFontStrokeData* data = font.Stroke();
    struct Case
    {
        const char* text;
        double weight;
        double strokeWidth;
    };
    const Case cases[] = {
        { " 2% of height", 2.0, 0.2 },
        { "10.0% of height", 10.0, 1.0 },
        { "pixel pen", 0.0, 0.0 },
        { "Normalized Pen", -1.0, 1.25 },
        { "heavy", -1.0, 1.25 },
        { "%5", -1.0, 1.25 },
        { "thick % of height", -1.0, 1.25 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        data->SetWeight(wxString(c.text));
        EXPECT_EQ(font.GetWeight(), c.weight);
        EXPECT_EQ(font.GetFontInfo().GetStyle(), c.text);
        EXPECT_DOUBLE_EQ(font.GetStrokeWidth(), c.strokeWidth);
    }
    a2dTest::CommaLocale comma;
    data->SetWeight(7.5);
    EXPECT_EQ(font.GetFontInfo().GetStyle(), "7.5% of height");
    data->SetWeight(0.0);
    EXPECT_EQ(font.GetFontInfo().GetStyle(), "Pixel Pen");
    data->SetWeight(-1.0);
    EXPECT_EQ(font.GetFontInfo().GetStyle(), "Normalized Pen");
}

TEST_F(StrokeFontTest, FontCodesGiveDisplayNames)
{
    struct Case
    {
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        { "EURO", "EuroStyle" }, { "GOTH", "Gothic" },  { "LCOM", "Complex" }, { "LITT", "Small" },
        { "SANS", "Sans serif" }, { "SCRI", "Script" }, { "SIMP", "Simple" }, { "TRIP", "Triplex" },
        { "TSCR", "Triplex Script" }, { "NEN ", "NEN 3094" }, { "ABCD", "ABCD" }, { "simp", "simp" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        ChrFont file = SampleFont();
        file.code = c.code;
        Write("code.chr", file);
        HeldFont font(new a2dFontStrokeData("code.chr", 1.0, false, 0.0));
        ASSERT_TRUE(font.Ok());
        EXPECT_EQ(font.GetFontInfo().GetName(), c.name);
    }
}

TEST_F(StrokeFontTest, DamagedFilesLoadNothing)
{
    struct Case
    {
        const char* what;
        std::function<std::vector<unsigned char>()> bytes;
    };
    auto with = [](std::function<void(ChrFont&)> change)
    {
        return [change]()
        {
            ChrFont font = SampleFont();
            change(font);
            return font.Bytes();
        };
    };
    const Case cases[] = {
        { "wrong signature",
          []()
          {
              std::vector<unsigned char> b = SampleFont().Bytes();
              b[2] = 0x09;
              return b;
          } },
        { "no plus", with([](ChrFont& f) { f.plus = '-'; }) },
        { "cap height 0", with([](ChrFont& f) { f.top = 0; }) },
        { "cap height below 0", with([](ChrFont& f) { f.top = -4; }) },
        { "empty file", []() { return std::vector<unsigned char>(); } },
        { "signature only", []() { return std::vector<unsigned char>{ 0x50, 0x4B, 0x08, 0x08 }; } },
        { "no end of description",
          []()
          {
              std::vector<unsigned char> b = { 0x50, 0x4B, 0x08, 0x08, 'B', 'G', 'I', ' ' };
              b.insert(b.end(), 200, 'x');
              return b;
          } },
        { "ends inside the header sizes",
          []()
          {
              std::vector<unsigned char> b = SampleFont().Bytes();
              const size_t eof = std::find(b.begin() + 8, b.end(), 0x1A) - b.begin();
              b.resize(eof + 5);
              return b;
          } },
        { "header offset past the end",
          []()
          {
              std::vector<unsigned char> b = SampleFont().Bytes();
              const size_t eof = std::find(b.begin() + 8, b.end(), 0x1A) - b.begin();
              b[eof + 1] = 0xFF;
              b[eof + 2] = 0xFF;
              return b;
          } },
        { "tables cut off",
          []()
          {
              std::vector<unsigned char> b = SampleFont().Bytes();
              const size_t eof = std::find(b.begin() + 8, b.end(), 0x1A) - b.begin();
              const size_t header = b[eof + 1] | (b[eof + 2] << 8);
              b.resize(header + 16 + 20);
              return b;
          } },
        { "character count beyond the file",
          []()
          {
              std::vector<unsigned char> b = SampleFont().Bytes();
              const size_t eof = std::find(b.begin() + 8, b.end(), 0x1A) - b.begin();
              const size_t header = b[eof + 1] | (b[eof + 2] << 8);
              b[header + 1] = 0xFF;
              b[header + 2] = 0xFF;
              return b;
          } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ChrFont::WriteBytes(m_dir.File("bad.chr"), c.bytes()));
        HeldFont font(new a2dFontStrokeData("bad.chr", 10.0, false, 0.0));
        EXPECT_FALSE(font.Ok());
        EXPECT_EQ(font.GetGlyphStroke('A'), nullptr);
        EXPECT_EQ(font.GetWidth('A'), 0.0);
        EXPECT_EQ(font.GetStrokeWidth(), 0.0);
        a2dVpath path;
        font.GetVpath("AB", path);
        EXPECT_TRUE(path.empty());
    }
}

TEST_F(StrokeFontTest, CommandsRunningPastTheEndStopThere)
{
    ChrFont file = SampleFont();
    file.endCommands = false;
    std::vector<unsigned char> bytes = file.Bytes();
    // The last character ("m") loses the second byte of its last command.
    bytes.pop_back();
    ASSERT_TRUE(ChrFont::WriteBytes(m_dir.File("cut.chr"), bytes));
    HeldFont font(new a2dFontStrokeData("cut.chr", 10.0, false, 0.0));
    ASSERT_TRUE(font.Ok());
    a2dVertexList* const* m = font.GetGlyphStroke('m');
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m[0], nullptr);
    EXPECT_TRUE(m[0]->empty());
    EXPECT_EQ(m[1], nullptr);
    // Without end commands each character reads on into the next one's.
    EXPECT_NE(font.GetGlyphStroke('A')[0], nullptr);
}

TEST_F(StrokeFontTest, LongDescriptionIsSkipped)
{
    ChrFont file = SampleFont();
    file.description = std::string(300, 'd');
    Write("long.chr", file);
    HeldFont font(new a2dFontStrokeData("long.chr", 10.0, false, 0.0));
    EXPECT_TRUE(font.Ok());
    EXPECT_EQ(font.GetFontInfo().GetName(), "Simple");
}

TEST_F(StrokeFontTest, MissingFileIsReportedByThePathOnly)
{
    HeldFont font(new a2dFontStrokeData("none.chr", 10.0, false, 0.0));
    EXPECT_FALSE(font.Ok());
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors()[0].GetRawMessage().Contains("valid Path not found for: none.chr"));
    // An empty name loads nothing and reports nothing.
    a2dTheGeneralGlobal->ClearErrors();
    font.Stroke()->SetFilename(wxString());
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
}

TEST_F(StrokeFontTest, InfoListHasEightWeightsPerFile)
{
    Write("simp.chr", SampleFont());
    ChrFont broken = SampleFont();
    broken.plus = '*';
    Write("broken.chr", broken);
    ChrFont nen = SampleFont();
    nen.code = "NEN ";
    Write("nen.CHR", nen);

    a2dFontInfoList list;
    list.DeleteContents(true);
    a2dFontStrokeData::GetInfoList(list);
    const char* const weights[] = { "Pixel Pen",     "Normalized Pen", " 2% of height", " 5% of height",
                                    " 7% of height", "10% of height",  "15% of height", "20% of height" };
    ASSERT_EQ(list.GetCount(), 8u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(*list.Item(i)->GetData(), a2dFontInfo("Stroke font", "Simple", weights[i], 1.0, "simp.chr"));
}

TEST_F(StrokeFontTest, CreateFontFindsTheFileByNameOrExtra)
{
    Write("simp.chr", SampleFont());
    ChrFont triplex = SampleFont();
    triplex.code = "TRIP";
    Write("trip.chr", triplex);

    struct Case
    {
        const char* description;
        bool force;
        const char* name; // empty: no data
        double weight;
    };
    const Case cases[] = {
        { "Stroke font-Simple-10.0% of height-3-", false, "Simple", 10.0 },
        { "Stroke font-Anything-Pixel Pen-3--trip.chr", false, "Triplex", 0.0 },
        // A file that fails gives way to the search by name.
        { "Stroke font-Simple-Normalized Pen-3--gone.chr", false, "Simple", -1.0 },
        { "Stroke font-triplex-Pixel Pen-3-", false, "Triplex", 0.0 },
        { "Stroke font-Triplex Script-Pixel Pen-3-", false, "Triplex", 0.0 },
        { "Stroke font-Gothic-Pixel Pen-3-", false, "", 0.0 },
        { "Freetype font-Simple-Pixel Pen-3", false, "", 0.0 },
        { "Freetype font-Simple-Pixel Pen-3", true, "Simple", 0.0 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.description);
        a2dFontStrokeData* data = a2dFontStrokeData::CreateFont(a2dFontInfo(c.description), c.force);
        if (!*c.name)
        {
            EXPECT_EQ(data, nullptr);
            continue;
        }
        ASSERT_NE(data, nullptr);
        HeldFont font(data);
        EXPECT_EQ(font.GetFontInfo().GetName(), c.name);
        EXPECT_EQ(font.GetWeight(), c.weight);
        EXPECT_DOUBLE_EQ(font.GetSize(), 3.0);
    }
}

TEST_F(StrokeFontTest, FontsShareThroughTheCacheAndChangesUnshare)
{
    Write("simp.chr", SampleFont());
    a2dFont a("simp.chr", 10.0, false, 5.0);
    const a2dFont b("simp.chr", 10.0, false, 5.0);
    const a2dFont mono("simp.chr", 10.0, true, 5.0);
    ASSERT_TRUE(a.Ok());
    EXPECT_EQ(a.GetFontData(), b.GetFontData());
    EXPECT_NE(a.GetFontData(), mono.GetFontData());
    EXPECT_EQ(a2dFont::GetFontCache().count("Stroke font-simp.chr-5.0% of height-10-"), 1u);
    EXPECT_DOUBLE_EQ(a.GetStrokeWidth(), 0.5);

    // The same weight changes nothing; another one unshares.
    a.SetWeight(5.0);
    EXPECT_EQ(a.GetFontData(), b.GetFontData());
    a.SetWeight(20.0);
    EXPECT_NE(a.GetFontData(), b.GetFontData());
    EXPECT_TRUE(a.Ok());
    EXPECT_EQ(a.GetWeight(), 20.0);
    EXPECT_EQ(b.GetWeight(), 5.0);
    a.SetWeight(wxString("Pixel Pen"));
    EXPECT_EQ(a.GetWeight(), 0.0);

    // Through a description, with the forced search ending at the stroke kind.
    const a2dFont created = a2dFont::CreateFont(a2dFontInfo("Stroke font-Simple-Pixel Pen-4-"));
    EXPECT_EQ(created.GetType(), a2dFONT_STROKED);
    EXPECT_EQ(a2dFont::CreateFont(a2dFontInfo("Stroke font-Simple-Pixel Pen-4-")).GetFontData(),
              created.GetFontData());

    // Another file name unshares too, so the cached font keeps its file.
    a2dFont renamed = b;
    renamed.SetFilename("missing.chr");
    EXPECT_FALSE(renamed.Ok());
    EXPECT_TRUE(b.Ok());
    EXPECT_EQ(b.GetFilename(true), "simp.chr");
}
