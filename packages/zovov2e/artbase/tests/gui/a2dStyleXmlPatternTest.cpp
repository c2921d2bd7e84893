// The XML form of pattern fills and strokes: the element with its "filename", and the
// mask of a masked pattern read back.
#include "testsupport/a2dTestSupport.h"

#include "../a2dStyleTestSupport.h"
#include "../a2dStyleXmlTestSupport.h"
#include "artbase/a2dGlobal.h"

#include <wx/image.h>

using namespace a2dStyleTest;
using namespace a2dStyleXmlTest;

namespace
{

class PatternXmlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxInitAllImageHandlers();
        m_savedPath = a2dGlobal::GetImagePathList();
        a2dGlobal::GetImagePathList().Clear();
        a2dGlobal::GetImagePathList().Add(m_images.Path());
        wxImage image(4, 4);
        image.SetRGB(wxRect(0, 0, 2, 4), 255, 0, 0);
        ASSERT_TRUE(image.SaveFile(m_images.File("pat.bmp"), wxBITMAP_TYPE_BMP));
        a2dTest::ClearLogs();
    }
    void TearDown() override
    {
        a2dGlobal::GetImagePathList() = m_savedPath;
        a2dTest::ClearLogs();
    }

    a2dTest::TempDir m_images;
    a2dPathList m_savedPath;
};

} // namespace

TEST_F(PatternXmlTest, PatternFillRoundTrip)
{
    a2dFill fill(wxFileName("pat.bmp"), a2dFILL_STIPPLE_MASK_OPAQUE);
    fill.SetColour(Red());
    const std::string xml = SaveStyle(fill);
    EXPECT_EQ(xml, Element("classname=\"a2dFill\" type=\"a2dFILL_BITMAP\" colour=\"RED\" colour2=\"BLACK\" "
                           "style=\"a2dFILL_STIPPLE_MASK_OPAQUE\" filename=\"pat.bmp\""));

    a2dFill loaded;
    ASSERT_TRUE(LoadStyle(xml, loaded));
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    EXPECT_EQ(loaded.GetType(), a2dFILL_BITMAP);
    EXPECT_EQ(loaded.GetStyle(), a2dFILL_STIPPLE_MASK_OPAQUE);
    EXPECT_EQ(loaded.GetColour(), Red());
    ASSERT_TRUE(loaded.GetStipple().IsOk());
    EXPECT_EQ(loaded.GetStipple().GetWidth(), 4);
    // Keyed on black, not on the red first colour: the red half stays.
    ASSERT_NE(loaded.GetStipple().GetMask(), nullptr);
    const wxImage masked = loaded.GetStipple().ConvertToImage();
    EXPECT_TRUE(masked.HasMask());
    EXPECT_FALSE(masked.IsTransparent(0, 0));
    EXPECT_TRUE(masked.IsTransparent(3, 0));
    EXPECT_EQ(SaveStyle(loaded), xml);

    // The plain stipple style is not written.
    const std::string plain = SaveStyle(a2dFill(wxFileName("pat.bmp"), a2dFILL_STIPPLE));
    EXPECT_EQ(plain, Element("classname=\"a2dFill\" type=\"a2dFILL_BITMAP\" colour=\"BLACK\" colour2=\"BLACK\" "
                             "filename=\"pat.bmp\""));
}

TEST_F(PatternXmlTest, PatternStrokeWritesItsStyleOnce)
{
    const a2dStroke stroke(wxFileName("pat.bmp"), a2dSTROKE_STIPPLE_MASK_OPAQUE);
    const std::string xml = SaveStyle(stroke);
    EXPECT_EQ(xml, Element("classname=\"a2dStroke\" type=\"a2dSTROKE_BITMAP\" style=\"a2dSTROKE_STIPPLE_MASK_OPAQUE\" "
                           "colour=\"BLACK\" filename=\"pat.bmp\""));

    a2dStroke loaded;
    ASSERT_TRUE(LoadStyle(xml, loaded));
    EXPECT_EQ(loaded.GetType(), a2dSTROKE_BITMAP);
    EXPECT_EQ(loaded.GetStyle(), a2dSTROKE_STIPPLE_MASK_OPAQUE);
    EXPECT_NE(loaded.GetStipple().GetMask(), nullptr);
    EXPECT_EQ(SaveStyle(loaded), xml);

    a2dStroke transparent(wxFileName("pat.bmp"), a2dSTROKE_STIPPLE);
    transparent.SetStyle(a2dSTROKE_TRANSPARENT);
    EXPECT_EQ(SaveStyle(transparent), Element("classname=\"a2dStroke\" type=\"a2dSTROKE_BITMAP\" "
                                              "style=\"a2dSTROKE_TRANSPARENT\" filename=\"pat.bmp\""));
}

TEST_F(PatternXmlTest, OldPatternClassNames)
{
    // Older files name pattern strokes by the pattern fill's class; no "style" is a
    // plain stipple.
    a2dStroke stroke;
    ASSERT_TRUE(LoadStyle(Element("classname=\"a2dPatternFill\" filename=\"pat.bmp\""), stroke));
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_BITMAP);
    EXPECT_EQ(stroke.GetStyle(), a2dSTROKE_STIPPLE);
    EXPECT_EQ(stroke.GetStipple().GetWidth(), 4);

    a2dFill fill;
    ASSERT_TRUE(LoadStyle(Element("classname=\"a2dPatternFill\" filename=\"\""), fill));
    EXPECT_EQ(fill.GetType(), a2dFILL_BITMAP);
    EXPECT_EQ(fill.GetStipple().GetWidth(), 32);
    EXPECT_TRUE(a2dTest::LogContains("CVG : bitmap file for a2dPatternFillData not specified or empty"));
}
