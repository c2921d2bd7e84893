#include "artbase/a2dDistance.h"

#include "testsupport/a2dTestSupport.h"

#include <cstdio>
#include <string>

TEST(a2dDistanceTest, ValueIsNumberTimesUnitFactor)
{
    struct Case
    {
        const char* unit;
        double factor;
    };
    const Case cases[] = {{"pm", 1e-12}, {"nm", 1e-9},      {"um", 1e-6},  {"mm", 0.001}, {"cm", 0.01},
                          {"dm", 0.1},   {"m", 1.0},        {"inch", 0.0254}, {"mil", 2.54e-5}};
    for (const Case& c : cases)
    {
        a2dDistance distance(2.0, wxString::FromAscii(c.unit));
        EXPECT_DOUBLE_EQ(distance.GetMultiplier(), c.factor) << c.unit;
        EXPECT_DOUBLE_EQ(distance.GetValue(), 2.0 * c.factor) << c.unit;
        EXPECT_EQ(distance.GetUnit(), wxString::FromAscii(c.unit));
    }
    // A mil is a thousandth of an inch.
    EXPECT_DOUBLE_EQ(a2dDistance(1000.0, "mil").GetValue(), a2dDistance(1.0, "inch").GetValue());
}

TEST(a2dDistanceTest, PlainNumberAndUnknownUnitHaveFactorOne)
{
    a2dDistance plain(0.25);
    EXPECT_DOUBLE_EQ(plain.GetMultiplier(), 1.0);
    EXPECT_DOUBLE_EQ(plain.GetValue(), 0.25);
    EXPECT_EQ(plain.GetAsText(), "0.25");

    a2dDistance odd(3.0, "furlong");
    EXPECT_DOUBLE_EQ(odd.GetMultiplier(), 1.0);
    EXPECT_DOUBLE_EQ(odd.GetValue(), 3.0);
    EXPECT_EQ(odd.GetUnit(), "furlong");
    EXPECT_EQ(odd.GetAsText(), "3 furlong");

    EXPECT_DOUBLE_EQ(a2dDistance().GetValue(), 0.0);
}

TEST(a2dDistanceTest, TextFormRoundTrips)
{
    struct Case
    {
        const char* text;
        double number;
        const char* unit;
        const char* written;
    };
    const Case cases[] = {
        {"2.5 mm", 2.5, "mm", "2.5 mm"},
        {"1e-07 m", 1e-7, "m", "1e-07 m"},
        {"0.1 um", 0.1, "um", "0.1 um"},
        {"  -4  inch  ", -4.0, "inch", "-4 inch"},
        {"7mil", 7.0, "mil", "7 mil"},
        {"12", 12.0, "", "12"},
        // No number: 0, the rest is the unit.
        {"mm", 0.0, "mm", "0 mm"},
        {"", 0.0, "", "0"},
        {"abc def", 0.0, "abc def", "0 abc def"},
    };
    for (const Case& c : cases)
    {
        a2dDistance distance = a2dDistance::FromText(wxString::FromAscii(c.text));
        EXPECT_DOUBLE_EQ(distance.GetNumber(), c.number) << c.text;
        EXPECT_EQ(distance.GetUnit(), wxString::FromAscii(c.unit)) << c.text;
        EXPECT_EQ(distance.GetAsText(), wxString::FromAscii(c.written)) << c.text;
    }
    // The shortest text that reads back to the same double, not six digits.
    const double awkward[] = {0.1 + 0.2, 1.0 / 3.0, 123456789.123, 5e-324, 1.7976931348623157e308};
    for (double number : awkward)
    {
        a2dDistance back = a2dDistance::FromText(a2dDistance(number, "mm").GetAsText());
        EXPECT_EQ(back.GetNumber(), number);
        EXPECT_EQ(back.GetUnit(), "mm");
    }
    EXPECT_EQ(a2dDistance(0.30000000000000004, "mm").GetAsText(), "0.30000000000000004 mm");
}

TEST(a2dDistanceTest, DecimalCommaLocaleChangesNothing)
{
    wxString written;
    a2dDistance read;
    std::string probeText;
    {
        a2dTest::CommaLocale comma;
        ASSERT_TRUE(comma.Active());
        char probe[16];
        std::snprintf(probe, sizeof(probe), "%g", 1.5);
        probeText = probe;
        written = a2dDistance(1.5, "mm").GetAsText();
        read = a2dDistance::FromText("2.25 cm");
    }
    EXPECT_EQ(probeText, "1,5"); // the locale was really in force
    EXPECT_EQ(written, "1.5 mm");
    EXPECT_DOUBLE_EQ(read.GetNumber(), 2.25);
    EXPECT_EQ(read.GetUnit(), "cm");
}
