// The XML form of fills and strokes: the element of every kind of style data, colour
// texts, style names, the old class names and the defaults of missing attributes.
#include "testsupport/a2dTestSupport.h"

#include "a2dStyleTestSupport.h"
#include "a2dStyleXmlTestSupport.h"
#include "artbase/a2dColourText.h"

using namespace a2dStyleTest;
using namespace a2dStyleXmlTest;

namespace
{

struct FillCase
{
    const char* label;
    std::function<a2dFill()> make;
    std::string attributes;
};

struct StrokeCase
{
    const char* label;
    std::function<a2dStroke()> make;
    std::string attributes;
};

a2dFill WithStyle(a2dFill fill, a2dFillStyle style)
{
    fill.SetStyle(style);
    return fill;
}

a2dStroke LineStroke()
{
    a2dStroke stroke(Red(), 2.5, a2dSTROKE_DOT);
    stroke.SetCap(wxCAP_BUTT);
    stroke.SetJoin(wxJOIN_MITER);
    return stroke;
}

a2dStroke RoundEndsStroke()
{
    a2dStroke stroke(Blue(), 0.25, a2dSTROKE_SOLID);
    stroke.SetCap(wxCAP_PROJECTING);
    stroke.SetJoin(wxJOIN_BEVEL);
    return stroke;
}

} // namespace

// Each kind writes exactly its attributes; what is read back writes the same bytes.
TEST(a2dStyleXmlTest, FillKindsRoundTrip)
{
    const FillCase cases[] = {
        { "null", [] { return a2dFill(); }, "classname=\"a2dFill\"" },
        { "solid blue", [] { return a2dFill(Blue()); },
          "classname=\"a2dFill\" type=\"a2dFILL_ONE_COLOUR\" colour=\"BLUE\"" },
        { "transparent", [] { return a2dFill(Red(), a2dFILL_TRANSPARENT); },
          "classname=\"a2dFill\" type=\"a2dFILL_ONE_COLOUR\" style=\"a2dFILL_TRANSPARENT\"" },
        { "hatch, alpha", [] { return a2dFill(wxColour(255, 0, 0, 128), a2dFILL_CROSS_HATCH); },
          "classname=\"a2dFill\" type=\"a2dFILL_ONE_COLOUR\" style=\"a2dFILL_CROSS_HATCH\" colour=\"#FF000080\"" },
        { "colour without name", [] { return a2dFill(wxColour(1, 2, 171)); },
          "classname=\"a2dFill\" type=\"a2dFILL_ONE_COLOUR\" colour=\"#0102ABFF\"" },
        { "two-colour hatch", [] { return a2dFill(Red(), Blue(), a2dFILL_TWOCOL_CROSS_HATCH); },
          "classname=\"a2dFill\" type=\"a2dFILL_HATCH_TWO_COLOUR\" colour=\"RED\" colour2=\"BLUE\" "
          "style=\"a2dFILL_TWOCOL_CROSS_HATCH\"" },
        { "two-colour hatch, default style", [] { return a2dFill(Red(), Blue(), a2dFILL_TWOCOL_BDIAGONAL_HATCH); },
          "classname=\"a2dFill\" type=\"a2dFILL_HATCH_TWO_COLOUR\" colour=\"RED\" colour2=\"BLUE\"" },
        { "linear", [] { return a2dFill(Red(), Blue(), 1.5, 2.0, 10.0, -20.25); },
          "classname=\"a2dFill\" type=\"a2dFILL_GRADIENT_FILL_LINEAR\" colour=\"RED\" colour2=\"BLUE\" "
          "x1=\"1.5\" y1=\"2\" x2=\"10\" y2=\"-20.25\"" },
        { "linear, transparent", [] { return WithStyle(a2dFill(Red(), Blue(), 1, 2, 3, 4), a2dFILL_TRANSPARENT); },
          "classname=\"a2dFill\" type=\"a2dFILL_GRADIENT_FILL_LINEAR\" style=\"a2dFILL_TRANSPARENT\" "
          "x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"" },
        { "radial", [] { return a2dFill(Green(), White(), 1.0, 2.0, 3.0, 4.0, 5.5); },
          "classname=\"a2dFill\" type=\"a2dFILL_GRADIENT_FILL_RADIAL\" colour=\"GREEN\" colour2=\"WHITE\" "
          "cx=\"3\" cy=\"4\" r=\"5.5\" fx=\"1\" fy=\"2\"" },
    };
    for (const FillCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        const a2dFill fill = c.make();
        const std::string xml = SaveStyle(fill);
        EXPECT_EQ(xml, Element(c.attributes));

        a2dFill loaded;
        ASSERT_TRUE(LoadStyle(xml, loaded));
        EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
        EXPECT_EQ(loaded.GetType(), fill.GetType());
        EXPECT_EQ(loaded.GetStyle(), fill.GetStyle());
        EXPECT_EQ(SaveStyle(loaded), xml);
    }
}

TEST(a2dStyleXmlTest, FillValuesReadBack)
{
    a2dFill hatch;
    ASSERT_TRUE(LoadStyle(SaveStyle(a2dFill(wxColour(255, 0, 0, 128), a2dFILL_CROSS_HATCH)), hatch));
    EXPECT_EQ(hatch.GetColour(), wxColour(255, 0, 0, 128));

    a2dFill radial;
    ASSERT_TRUE(LoadStyle(SaveStyle(a2dFill(Green(), White(), 1.0, 2.0, 3.0, 4.0, 5.5)), radial));
    EXPECT_EQ(radial.GetColour(), Green());
    EXPECT_EQ(radial.GetColour2(), White());
    EXPECT_EQ(radial.GetFocal(), wxPoint2DDouble(1, 2));
    EXPECT_EQ(radial.GetCenter(), wxPoint2DDouble(3, 4));
    EXPECT_EQ(radial.GetRadius(), 5.5);

    // No colour is written for a transparent fill: it comes back black.
    a2dFill transparent;
    ASSERT_TRUE(LoadStyle(SaveStyle(a2dFill(Red(), a2dFILL_TRANSPARENT)), transparent));
    EXPECT_EQ(transparent.GetColour(), Black());
}

TEST(a2dStyleXmlTest, StrokeKindsRoundTrip)
{
    const StrokeCase cases[] = {
        { "null", [] { return a2dStroke(); }, "classname=\"a2dStroke\"" },
        { "plain black", [] { return a2dStroke(Black()); },
          "classname=\"a2dStroke\" type=\"a2dSTROKE_ONE_COLOUR\" colour=\"BLACK\"" },
        { "dotted, butt, miter", [] { return LineStroke(); },
          "classname=\"a2dStroke\" type=\"a2dSTROKE_ONE_COLOUR\" style=\"a2dSTROKE_DOT\" cap=\"butt\" "
          "join=\"miter\" colour=\"RED\" width=\"2.5\"" },
        { "projecting, bevel", [] { return RoundEndsStroke(); },
          "classname=\"a2dStroke\" type=\"a2dSTROKE_ONE_COLOUR\" cap=\"projecting\" join=\"bevel\" "
          "colour=\"BLUE\" width=\"0.25\"" },
        { "pixels", [] { return a2dStroke(wxColour(0, 255, 0, 128), 3); },
          "classname=\"a2dStroke\" type=\"a2dSTROKE_ONE_COLOUR\" colour=\"#00FF0080\" pixelwidth=\"true\" "
          "width=\"3\"" },
        { "transparent", [] { return a2dStroke(Red(), 4.0, a2dSTROKE_TRANSPARENT); },
          "classname=\"a2dStroke\" type=\"a2dSTROKE_ONE_COLOUR\" style=\"a2dSTROKE_TRANSPARENT\"" },
    };
    for (const StrokeCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        const a2dStroke stroke = c.make();
        const std::string xml = SaveStyle(stroke);
        EXPECT_EQ(xml, Element(c.attributes));

        a2dStroke loaded;
        ASSERT_TRUE(LoadStyle(xml, loaded));
        EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
        EXPECT_EQ(loaded.GetType(), stroke.GetType());
        EXPECT_EQ(loaded.GetStyle(), stroke.GetStyle());
        EXPECT_EQ(SaveStyle(loaded), xml);
    }

    a2dStroke line;
    ASSERT_TRUE(LoadStyle(SaveStyle(LineStroke()), line));
    EXPECT_EQ(line.GetCap(), wxCAP_BUTT);
    EXPECT_EQ(line.GetJoin(), wxJOIN_MITER);
    EXPECT_EQ(line.GetWidth(), 2.5f);
    EXPECT_FALSE(line.GetPixelStroke());
    a2dStroke pixels;
    ASSERT_TRUE(LoadStyle(SaveStyle(a2dStroke(wxColour(0, 255, 0, 128), 3)), pixels));
    EXPECT_TRUE(pixels.GetPixelStroke());
    EXPECT_EQ(pixels.GetColour(), wxColour(0, 255, 0, 128));
}

TEST(a2dStyleXmlTest, ColourTexts)
{
    struct
    {
        const char* text;
        wxColour colour;
    } const cases[] = {
        { "#00ff00", wxColour(0, 255, 0, 255) },
        { "#FF000080", wxColour(255, 0, 0, 128) },
        { "#12345", wxColour(0, 0, 0, 255) },
        { "#", wxColour(0, 0, 0, 255) },
        { "blue", Blue() },
        { "NO SUCH COLOUR", wxColour(0, 0, 0, 255) },
        { "", wxColour(0, 0, 0, 255) },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(a2dTextToColour(c.text), c.colour);
    }
    EXPECT_EQ(a2dColourToText(wxColour(255, 0, 0, 128)), "#FF000080");
    EXPECT_EQ(a2dColourToText(Red()), "RED");
}

TEST(a2dStyleXmlTest, StyleNames)
{
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_EQ(String2FillStyle("a2dFILL_GRADIENT_FILL_XY_DROP"), a2dFILL_GRADIENT_FILL_XY_DROP);
    EXPECT_EQ(String2FillStyle("7"), a2dFILL_VERTICAL_HATCH);
    EXPECT_EQ(String2StrokeStyle("a2dSTROKE_NULLSTROKE"), a2dSTROKE_NULLSTROKE);
    EXPECT_EQ(String2StrokeStyle("13"), a2dSTROKE_STIPPLE);
    EXPECT_EQ(FillStyle2String(a2dFILL_NULLFILL), "a2dFILL_NULLFILL");
    EXPECT_EQ(StrokeStyle2String(a2dSTROKE_INHERIT), "a2dSTROKE_INHERIT");
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();

    struct
    {
        std::function<bool()> check;
        const char* report;
    } const faults[] = {
        { [] { return String2FillStyle("") == a2dFILL_NULLFILL; }, "CVG : invalid style" },
        { [] { return String2FillStyle("solid") == a2dFILL_NULLFILL; }, "CVG : invalid style solid" },
        { [] { return String2StrokeStyle("") == a2dSTROKE_NULLSTROKE; }, "CVG : invalid style" },
        { [] { return FillStyle2String(23) == "a2dFILL_NULLFILL"; }, "CVG : invalid style" },
        { [] { return StrokeStyle2String(16) == "a2dSTROKE_NULLSTROKE"; }, "CVG : invalid style" },
    };
    for (const auto& fault : faults)
    {
        a2dTheGeneralGlobal->ClearErrors();
        EXPECT_TRUE(fault.check());
        ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
        EXPECT_TRUE(Reports().Contains(fault.report)) << Reports();
    }
}

TEST(a2dStyleXmlTest, OldClassNamesAndMissingAttributes)
{
    a2dFill fill;
    ASSERT_TRUE(LoadStyle(Element("classname=\"a2dOneColourFill\" colour=\"RED\""), fill));
    EXPECT_EQ(fill.GetType(), a2dFILL_ONE_COLOUR);
    EXPECT_EQ(fill.GetStyle(), a2dFILL_SOLID);
    EXPECT_EQ(fill.GetColour(), Red());

    a2dFill linear;
    ASSERT_TRUE(LoadStyle(Element("classname=\"a2dLinearGradientFill\" x2=\"7\""), linear));
    EXPECT_EQ(linear.GetType(), a2dFILL_GRADIENT_FILL_LINEAR);
    EXPECT_EQ(linear.GetStyle(), a2dFILL_GRADIENT_FILL_XY_LINEAR);
    EXPECT_EQ(linear.GetStop(), wxPoint2DDouble(7, 0));
    EXPECT_EQ(linear.GetColour2(), Black());

    a2dFill styled;
    ASSERT_TRUE(LoadStyle(Element("classname=\"a2dFill\" type=\"a2dFILL_ONE_COLOUR\" style=\"4\""), styled));
    EXPECT_EQ(styled.GetStyle(), a2dFILL_FDIAGONAL_HATCH);
    EXPECT_EQ(styled.GetColour(), Black());

    a2dStroke stroke;
    ASSERT_TRUE(LoadStyle(Element("classname=\"a2dOneColourStroke\" colour=\"\" width=\"2\""), stroke));
    EXPECT_EQ(stroke.GetType(), a2dSTROKE_ONE_COLOUR);
    EXPECT_EQ(stroke.GetColour(), Black());
    EXPECT_EQ(stroke.GetWidth(), 2.0f);
    EXPECT_EQ(stroke.GetCap(), wxCAP_ROUND);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
}

TEST(a2dStyleXmlTest, UnknownTypeReadsIntoTheDataHeld)
{
    // No data: the fill stays null and the element is passed over.
    a2dFill none;
    ASSERT_TRUE(LoadStyle(Element("classname=\"a2dFill\" type=\"a2dFILL_SOMETHING\" colour=\"RED\""), none));
    EXPECT_EQ(none.GetType(), a2dFILL_NULL);

    // With data: that data takes the attributes, and a fill sharing it keeps its own.
    const a2dFill shared(Blue());
    a2dFill fill = shared;
    ASSERT_TRUE(LoadStyle(Element("classname=\"a2dFill\" colour=\"RED\""), fill));
    EXPECT_EQ(fill.GetColour(), Red());
    EXPECT_EQ(shared.GetColour(), Blue());

    const a2dStroke sharedStroke(Blue());
    a2dStroke stroke = sharedStroke;
    ASSERT_TRUE(LoadStyle(Element("classname=\"a2dStroke\" colour=\"RED\""), stroke));
    EXPECT_EQ(stroke.GetColour(), Red());
    EXPECT_EQ(sharedStroke.GetColour(), Blue());
}

TEST(a2dStyleXmlTest, InvalidStrokeStyleIsRefused)
{
    a2dStroke stroke;
    A2D_EXPECT_ASSERT(EXPECT_TRUE(LoadStyle(Element("classname=\"a2dStroke\" type=\"a2dSTROKE_ONE_COLOUR\" "
                                                    "style=\"17\""),
                                            stroke)),
                      "invalid style for a2dStroke");
    EXPECT_EQ(stroke.GetStyle(), a2dSTROKE_SOLID);
}

TEST(a2dStyleXmlTest, WrongElementFailsTheLoad)
{
    a2dFill fill(Red());
    EXPECT_FALSE(LoadStyle("<x></x>", fill));
    EXPECT_FALSE(a2dGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(fill.GetColour(), Red());
}

TEST(a2dStyleXmlTest, NumbersIgnoreTheUserLocale)
{
    a2dTest::CommaLocale comma;
    const std::string xml = SaveStyle(a2dFill(Red(), Blue(), 1.5, 2.0, 10.0, -20.25));
    EXPECT_EQ(xml, Element("classname=\"a2dFill\" type=\"a2dFILL_GRADIENT_FILL_LINEAR\" colour=\"RED\" "
                           "colour2=\"BLUE\" x1=\"1.5\" y1=\"2\" x2=\"10\" y2=\"-20.25\""));
    a2dFill loaded;
    ASSERT_TRUE(LoadStyle(xml, loaded));
    EXPECT_EQ(loaded.GetStart(), wxPoint2DDouble(1.5, 2.0));
    EXPECT_EQ(loaded.GetStop(), wxPoint2DDouble(10.0, -20.25));
}
