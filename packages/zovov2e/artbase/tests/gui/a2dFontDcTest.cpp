// Device fonts measured through the toolkit, the text form of toolkit fonts, and the
// list of all fonts.
#include "testsupport/a2dTestSupport.h"

#include "../a2dFontTestSupport.h"
#include "artbase/a2dFontDc.h"
#include "artbase/a2dFontFreetype.h"
#include "artbase/a2dVpath.h"

using namespace a2dFontTest;

namespace
{

class HeldFont : public a2dFont
{
public:
    explicit HeldFont(a2dFontRefData* data) { m_refData = data; }
    a2dFontDcData* Dc() const { return static_cast<a2dFontDcData*>(m_refData); }
};

a2dFontDcData* BoldData(double size)
{
    return new a2dFontDcData(size, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxEmptyString,
                             wxFONTENCODING_DEFAULT);
}

} // namespace

TEST(a2dFontDcTest, MeasuresTheToolkitFont)
{
    HeldFont font(BoldData(10.0));
    a2dFontDcData* data = font.Dc();
    ASSERT_TRUE(font.Ok());
    EXPECT_EQ(font.GetType(), a2dFONT_WXDC);
    EXPECT_EQ(font.GetFontInfo().GetType(), "Device font");
    EXPECT_EQ(font.GetFontInfo().GetStyle(), "Bold");
    const wxString face = data->GetFont().GetFaceName();
    EXPECT_EQ(font.GetFontInfo().GetName(), face.empty() ? wxString("LiberationSans") : face);
    EXPECT_EQ(data->GetDeviceHeight(), 1000.0);
    EXPECT_TRUE(font.GetFont().IsOk());

    // Plausible metrics of a sans-serif font per unit of size.
    EXPECT_GT(data->GetHeightRatio(), 0.9);
    EXPECT_LT(data->GetHeightRatio(), 1.6);
    EXPECT_GT(data->GetDescentRatio(), 0.1);
    EXPECT_LT(data->GetDescentRatio(), 0.5);
    EXPECT_GT(font.GetWidth('W'), font.GetWidth('i'));
    EXPECT_GT(font.GetWidth('M'), 5.0);
    EXPECT_LT(font.GetWidth('M'), 12.0);

    double w, h, d, l;
    font.GetTextExtent("Wi", w, h, d, l);
    EXPECT_DOUBLE_EQ(w, font.GetWidth('W') + font.GetWidth('i') + font.GetKerning('W', 'i'));
    EXPECT_DOUBLE_EQ(h, 10.0 * data->GetHeightRatio());
    EXPECT_DOUBLE_EQ(d, 10.0 * data->GetDescentRatio());
}

TEST(a2dFontDcTest, CharactersOutsideTheTableAndPairsAreMeasuredOnce)
{
    HeldFont font(BoldData(10.0));
    a2dFontDcData* data = font.Dc();
    const unsigned start = data->GetMeasureCount();
    const double euro = font.GetWidth(0x20AC);
    EXPECT_GT(euro, 0.0);
    EXPECT_EQ(data->GetMeasureCount(), start + 1);
    EXPECT_EQ(font.GetWidth(0x20AC), euro);
    EXPECT_EQ(data->GetMeasureCount(), start + 1);

    const double kerning = font.GetKerning('A', 'V');
    const unsigned afterPair = data->GetMeasureCount();
    EXPECT_EQ(font.GetKerning('A', 'V'), kerning);
    EXPECT_EQ(data->GetMeasureCount(), afterPair);
    // Table characters are never measured on demand.
    font.GetWidth('x');
    EXPECT_EQ(data->GetMeasureCount(), afterPair);
}

TEST(a2dFontDcTest, SizeOnlyScales)
{
    HeldFont font(BoldData(10.0));
    a2dFontDcData* data = font.Dc();
    const double width = font.GetWidth('Q');
    const double other = font.GetWidth(0x00E9);
    const double kerning = font.GetKerning('T', 'o');
    double w, h;
    font.GetTextExtent("To", w, h);
    const unsigned count = data->GetMeasureCount();

    data->SetSize(20.0);
    EXPECT_DOUBLE_EQ(font.GetWidth('Q'), 2 * width);
    EXPECT_DOUBLE_EQ(font.GetWidth(0x00E9), 2 * other);
    EXPECT_DOUBLE_EQ(font.GetKerning('T', 'o'), 2 * kerning);
    double w2, h2;
    font.GetTextExtent("To", w2, h2);
    EXPECT_DOUBLE_EQ(w2, 2 * w);
    EXPECT_DOUBLE_EQ(h2, 2 * h);
    EXPECT_EQ(data->GetMeasureCount(), count);

    // Kerning of a font of size 0 is stored per unit of size all the same.
    HeldFont zero(BoldData(0.0));
    EXPECT_EQ(zero.GetKerning('T', 'o'), 0.0);
    zero.Dc()->SetSize(20.0);
    EXPECT_DOUBLE_EQ(zero.GetKerning('T', 'o'), 2 * kerning);
}

TEST(a2dFontDcTest, SmallDeviceHeightIsMeasuredTenTimesLarger)
{
    HeldFont font(BoldData(10.0));
    a2dFontDcData* data = font.Dc();
    const double width = font.GetWidth('M');
    font.SetDeviceHeight(0.5);
    EXPECT_EQ(data->GetDeviceHeight(), 1.0);
    EXPECT_TRUE(font.Ok());
    // Measured at about 7 points and divided by 10: coarse, but of the same order.
    EXPECT_GT(font.GetWidth('M'), width * 0.5);
    EXPECT_LT(font.GetWidth('M'), width * 2.0);
    // Only FreeType fonts answer their device height through the handle.
    EXPECT_EQ(font.GetDeviceHeight(), 0.0);

    font.SetDeviceHeight(200.0);
    EXPECT_EQ(data->GetDeviceHeight(), 200.0);
    EXPECT_NEAR(font.GetWidth('M'), width, width * 0.1);
}

TEST(a2dFontDcTest, OutlineOnlyThroughAnOutlineFont)
{
    HeldFont font(BoldData(10.0));
    a2dVpath path;
    EXPECT_FALSE(font.GetVpath('A', path));
    EXPECT_TRUE(path.empty());

    FontPathGuard guard;
    font.Dc()->SetOutlineFont(a2dFont("LiberationSans-Bold.ttf", 10.0));
    ASSERT_TRUE(font.Dc()->GetOutlineFont().Ok());
    EXPECT_TRUE(font.GetVpath('A', path));
    EXPECT_FALSE(path.empty());
    // Resizing the device font resizes its outline font.
    font.Dc()->SetSize(20.0);
    EXPECT_DOUBLE_EQ(font.Dc()->GetOutlineFont().GetSize(), 20.0);
}

TEST(a2dFontDcTest, CreateFontFromDescriptions)
{
    struct Case
    {
        const char* description;
        bool force;
        bool created;
        wxFontWeight weight;
        wxFontStyle style;
    };
    const Case cases[] = {
        { "Device font-Sans-Bold Italic-12-", false, true, wxFONTWEIGHT_BOLD, wxFONTSTYLE_ITALIC },
        { "device font-Sans-regular-12-", false, true, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL },
        // LIGHT wins over BOLD, found anywhere in the style.
        { "Device font-Sans-ExtraBoldLight-12-", false, true, wxFONTWEIGHT_LIGHT, wxFONTSTYLE_NORMAL },
        { "Freetype font-Sans-Regular-12", false, false, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL },
        { "Freetype font-Sans-Regular-12", true, true, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.description);
        a2dFontDcData* data = a2dFontDcData::CreateFont(a2dFontInfo(c.description), c.force);
        ASSERT_EQ(data != nullptr, c.created);
        if (!data)
            continue;
        HeldFont font(data);
        EXPECT_TRUE(font.Ok());
        EXPECT_EQ(data->GetFont().GetWeight(), c.weight);
        EXPECT_EQ(data->GetFont().GetStyle(), c.style);
        EXPECT_DOUBLE_EQ(font.GetSize(), 12.0);
    }
}

TEST(a2dFontDcTest, DeviceFontsShareThroughTheCache)
{
    FontPathGuard guard;
    const a2dFont a(10.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
    const a2dFont b(10.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
    const a2dFont c(11.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
    EXPECT_EQ(a.GetFontData(), b.GetFontData());
    EXPECT_NE(a.GetFontData(), c.GetFontData());
    EXPECT_EQ(a2dFont::GetFontCache().size(), 2u);
    const wxFont toolkit = a.GetFont();
    const a2dFont fromToolkit(toolkit, 10.0);
    EXPECT_EQ(fromToolkit.GetFontData(), a.GetFontData());
}

TEST(a2dFontDcTest, TextFormOfToolkitFonts)
{
    struct Case
    {
        wxFontWeight weight;
        wxFontStyle style;
        const char* text;
    };
    const Case cases[] = {
        { wxFONTWEIGHT_BOLD, wxFONTSTYLE_ITALIC, "Bold Italic" }, { wxFONTWEIGHT_NORMAL, wxFONTSTYLE_ITALIC, "Italic" },
        { wxFONTWEIGHT_LIGHT, wxFONTSTYLE_NORMAL, "Light" },      { wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, "Regular" },
        { wxFONTWEIGHT_BOLD, wxFONTSTYLE_SLANT, "Bold Italic" },  { wxFONTWEIGHT_SEMIBOLD, wxFONTSTYLE_NORMAL, "" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const wxFont font(12, wxFONTFAMILY_SWISS, c.style, c.weight, false, "Liberation Sans");
        EXPECT_EQ(a2dFontInfo::CreateString(1, font, 2.5),
                  "Device font-" + font.GetFaceName() + "-" + c.text + "-2.5");
        EXPECT_EQ(a2dFontInfo::CreateString(2, font, 2.5),
                  "Freetype font-" + font.GetFaceName() + "-" + c.text + "-2.5");
    }
}

TEST(a2dFontDcTest, ListOfAllFonts)
{
    FontPathGuard guard;
    a2dTest::TempDir dir;
    ASSERT_TRUE(CopyInto(wxFileName(LiberationDir(), "LiberationSans-Regular.ttf").GetFullPath(), dir.Path()));
    guard.Use({ dir.Path() });

    a2dFontInfoList list;
    list.DeleteContents(true);
    a2dFont::GetInfoList(list);
    ASSERT_GT(list.GetCount(), 1u);
    // The FreeType font first, then six entries per device face name.
    EXPECT_EQ(list.Item(0)->GetData()->GetType(), "Freetype font");
    ASSERT_EQ((list.GetCount() - 1) % 6, 0u);
    const char* const styles[] = { "Regular", "Italic", "Bold", "Bold Italic", "Light", "Light Italic" };
    for (size_t i = 1; i < list.GetCount(); ++i)
    {
        const a2dFontInfo* info = list.Item(i)->GetData();
        EXPECT_EQ(info->GetType(), "Device font");
        EXPECT_EQ(info->GetStyle(), styles[(i - 1) % 6]);
        EXPECT_EQ(info->GetName(), list.Item(1 + (i - 1) / 6 * 6)->GetData()->GetName());
        EXPECT_EQ(info->GetSize(), 1.0);
        EXPECT_EQ(info->GetExtra(), "");
    }
}
