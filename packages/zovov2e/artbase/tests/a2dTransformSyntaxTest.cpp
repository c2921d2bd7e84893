// The "transform" attribute: parsing into a matrix, error texts, and the written
// matrix form in any locale.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dTransformSyntax.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

const double tan45 = std::tan(3.141592653589793 / 4);

struct ParseCase
{
    const char* text;
    const char* error; // nullptr: the text parses
    double m[6];       // a00 a01 a10 a11 a20 a21 after the call
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

const ParseCase parseCases[] = {
    { "matrix(1 0 0 1 0 0)", nullptr, { 1, 0, 0, 1, 0, 0 } },
    { "matrix(2,0,0,2,10,20)", nullptr, { 2, 0, 0, 2, 10, 20 } },
    { "translate(10)", nullptr, { 1, 0, 0, 1, 10, 0 } },
    { "translate(10, 5) translate(1,1)", nullptr, { 1, 0, 0, 1, 11, 6 } },
    { " translate ( 10 ,5 ) ", nullptr, { 1, 0, 0, 1, 10, 5 } },
    { "translate(1e1 -1.5E+1)", nullptr, { 1, 0, 0, 1, 10, -15 } },
    // One number scales x only, about the image of the origin.
    { "matrix(1 2 3 4 0 0) scale(2)", nullptr, { 2, 2, 6, 4, 0, 0 } },
    { "translate(10) scale(2)", nullptr, { 2, 0, 0, 1, 10, 0 } },
    { "translate(10 5) scale(2 3)", nullptr, { 2, 0, 0, 3, 10, 5 } },
    // Each transform acts on the output of the ones before it.
    { "scale(2) translate(10)", nullptr, { 2, 0, 0, 1, 10, 0 } },
    { "rotate(90)", nullptr, { 0, -1, 1, 0, 0, 0 } },
    { "translate(3 0) rotate(90)", nullptr, { 0, -1, 1, 0, 0, -3 } },
    { "rotate(0)", nullptr, { 1, 0, 0, 1, 0, 0 } },
    { "skewX(45)", nullptr, { 1, 0, tan45, 1, 0, 0 } },
    { "skewY(45)", nullptr, { 1, tan45, 0, 1, 0, 0 } },
    { "skewX(0)", nullptr, { 1, 0, 0, 1, 0, 0 } },
    { "flipX()", nullptr, { 1, 0, 0, -1, 0, 0 } },
    { "flipY( )", nullptr, { -1, 0, 0, 1, 0, 0 } },
    { "translate(3,4) flipX()", nullptr, { 1, 0, 0, -1, 3, -4 } },
    { "scale(2) matrix(1 0 0 1 5 6)", nullptr, { 1, 0, 0, 1, 5, 6 } },
    // Exactly one character after ")" is passed over.
    { "translate(10) ", nullptr, { 1, 0, 0, 1, 10, 0 } },
    { "translate(10)\tscale(2)", nullptr, { 2, 0, 0, 1, 10, 0 } },
    { "translate(10)scale(2)", "CVG : invalid transform cale ", { 1, 0, 0, 1, 10, 0 } },
    { "translate(10)  ", "CVG parsing error: missing", { 1, 0, 0, 1, 10, 0 } },
    { "   ", "CVG parsing error: missing", { 1, 0, 0, 1, 0, 0 } },
    { "translate 10 5", "CVG parsing error: missing", { 1, 0, 0, 1, 0, 0 } },
    { "translate(10 5", "CVG parsing error: missing", { 1, 0, 0, 1, 0, 0 } },
    { "translate(", "CVG parsing error: missing", { 1, 0, 0, 1, 0, 0 } },
    { "Translate(10)", "CVG : invalid transform Translate ", { 1, 0, 0, 1, 0, 0 } },
    { "(10)", "CVG : invalid transform  ", { 1, 0, 0, 1, 0, 0 } },
    { "translate(5) bogus(1)", "CVG : invalid transform bogus ", { 1, 0, 0, 1, 5, 0 } },
    { "flipX(1)", "CVG : wrong number of arguments flipX ", { 1, 0, 0, 1, 0, 0 } },
    { "translate()", "CVG : wrong number of arguments translate ", { 1, 0, 0, 1, 0, 0 } },
    { "scale(1 2 3)", "CVG : wrong number of arguments scale ", { 1, 0, 0, 1, 0, 0 } },
    { "rotate(1 2)", "CVG : wrong number of arguments rotate ", { 1, 0, 0, 1, 0, 0 } },
    { "skewY()", "CVG : wrong number of arguments skewY ", { 1, 0, 0, 1, 0, 0 } },
    { "matrix(1 0 0 1 0)", "CVG : wrong number of arguments matrix ", { 1, 0, 0, 1, 0, 0 } },
    // A character that belongs to no number stops the parser.
    { "translate(10; 5)", "CVG : invalid transform translate ", { 1, 0, 0, 1, 0, 0 } },
    { "translate(,10)", "CVG : invalid transform translate ", { 1, 0, 0, 1, 0, 0 } },
    { "translate(x)", "CVG : invalid transform translate ", { 1, 0, 0, 1, 0, 0 } },
    // A number or a result outside the doubles could not be written back.
    { "translate(5) scale(1e999)", "CVG : invalid transform scale ", { 1, 0, 0, 1, 5, 0 } },
    { "scale(1e308) scale(1e308)", "CVG : invalid transform scale ", { 1e308, 0, 0, 1, 0, 0 } },
    { "matrix(1 0 0 1 0 1e400)", "CVG : invalid transform matrix ", { 1, 0, 0, 1, 0, 0 } },
    // More numbers than any transform takes, beyond what is kept.
    { "matrix(1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20)",
      "CVG : wrong number of arguments matrix ", { 1, 0, 0, 1, 0, 0 } },
};

} // namespace

class TransformParseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(TransformParseTest, GivesTheMatrixOrTheError)
{
    const ParseCase& c = GetParam();
    a2dAffineMatrix m;
    wxString error;
    const bool ok = ParseTransformAttribute(m, wxString(c.text), error);
    if (c.error)
    {
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, wxString(c.error));
    }
    else
    {
        EXPECT_TRUE(ok) << error.utf8_string();
        EXPECT_TRUE(error.empty());
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(m.GetValue(i / 2, i % 2), c.m[i], 1e-12) << "element " << i / 2 << i % 2;
}

INSTANTIATE_TEST_SUITE_P(Texts, TransformParseTest, ::testing::ValuesIn(parseCases));

TEST(TransformSyntaxTest, EmptyTextFailsAndLeavesErrorAndMatrix)
{
    a2dAffineMatrix m;
    wxString error = "untouched";
    EXPECT_FALSE(ParseTransformAttribute(m, wxString(), error));
    EXPECT_EQ(error, "untouched");
    EXPECT_TRUE(m.IsIdentity());
}

TEST(TransformSyntaxTest, IdentityMatrixTextSetsTheIdentityFlag)
{
    a2dAffineMatrix m;
    wxString error;
    ASSERT_TRUE(ParseTransformAttribute(m, "translate(4) matrix(1 0 0 1 0 0)", error));
    EXPECT_TRUE(m.IsIdentity());
}

TEST(TransformSyntaxTest, RotateNinetyTurnsTheXAxisDown)
{
    a2dAffineMatrix m;
    ASSERT_TRUE(ParseTransformAttribute("rotate(90)", m));
    double x = 1, y = 0;
    m.TransformPoint(x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -1, 1e-12);
}

TEST(TransformSyntaxTest, ComposesOntoTheGivenMatrix)
{
    a2dAffineMatrix m;
    m.Translate(1, 2);
    wxString error;
    ASSERT_TRUE(ParseTransformAttribute(m, "translate(10 20)", error));
    EXPECT_EQ(m, a2dAffineMatrix(1, 0, 0, 1, 11, 22));
}

TEST(TransformSyntaxTest, OddNumberTokensEndWithoutOverrun)
{
    // What such tokens convert to is open; the parser must come back.
    for (const char* text : { "translate(1-2)", "translate(e)", "translate(--)", "translate(.)",
                              "scale(1e999)", "matrix(1 2 3 4 5 6" })
    {
        a2dAffineMatrix m;
        wxString error;
        ParseTransformAttribute(m, text, error);
    }
    SUCCEED();
}

TEST(TransformSyntaxTest, WrittenFormRoundTrips)
{
    a2dAffineMatrix m;
    wxString error;
    ASSERT_TRUE(ParseTransformAttribute(m, "translate(10 -5) rotate(30) scale(2 0.5) skewX(10) flipY()", error));
    a2dAffineMatrix back;
    ASSERT_TRUE(ParseTransformAttribute(back, a2dMatrixToTransformText(m), error)) << error.utf8_string();
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(back.GetValue(i / 2, i % 2), m.GetValue(i / 2, i % 2),
                    1e-5 * std::max(1.0, std::fabs(m.GetValue(i / 2, i % 2))));
}

class TransformWrittenFormTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(TransformWrittenFormTest, IsByteExactInAnyLocale)
{
    std::unique_ptr<a2dTest::CommaLocale> comma;
    if (GetParam())
    {
        comma.reset(new a2dTest::CommaLocale);
        ASSERT_EQ(wxString::Format("%g", 0.5), "0,5"); // the locale really writes commas
    }
    EXPECT_EQ(a2dMatrixToTransformText(a2dAffineMatrix()), "matrix( 1 0 0 1 0 0 )");
    EXPECT_EQ(a2dMatrixToTransformText(a2dAffineMatrix(0.5, -2.25, 1e-7, 3, 1234567.5, -0.001)),
              "matrix( 0.5 -2.25 1e-07 3 1.23457e+06 -0.001 )");

    a2dAffineMatrix m;
    wxString error;
    ASSERT_TRUE(ParseTransformAttribute(m, "matrix(1.5,0,0,1.5,0.25,-7.125)", error));
    EXPECT_EQ(m.GetValue(2, 0), 0.25);
    EXPECT_EQ(m.GetValue(2, 1), -7.125);
}

INSTANTIATE_TEST_SUITE_P(Locales, TransformWrittenFormTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "DecimalComma" : "CLocale");
                         });
