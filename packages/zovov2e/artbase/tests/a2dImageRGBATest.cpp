// The RGBA pixel buffer: rows from the bottom up, alpha from the image's alpha, its
// mask or the given value, and copies that own their pixels.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dImageRGBA.h"

#include <string>

namespace
{
std::string Bytes(const a2dImageRGBA& image)
{
    const unsigned char* data = image.GetData();
    return data ? std::string(reinterpret_cast<const char*>(data), image.GetDataSize()) : std::string();
}

std::string Pixel(int r, int g, int b, int a)
{
    return std::string{ static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), static_cast<char>(a) };
}

// 2 by 2: top row (10, 20, 30) (40, 50, 60), bottom row (70, 80, 90) (100, 110, 120).
wxImage Image()
{
    wxImage image(2, 2);
    image.SetRGB(0, 0, 10, 20, 30);
    image.SetRGB(1, 0, 40, 50, 60);
    image.SetRGB(0, 1, 70, 80, 90);
    image.SetRGB(1, 1, 100, 110, 120);
    return image;
}
} // namespace

TEST(a2dImageRGBATest, RowsFromTheBottomUpWithAlphaScaledByTheGivenAlpha)
{
    wxImage image = Image();
    image.InitAlpha();
    image.SetAlpha(0, 0, 255);
    image.SetAlpha(1, 0, 128);
    image.SetAlpha(0, 1, 0);
    image.SetAlpha(1, 1, 7);
    const a2dImageRGBA rgba(image, 200);
    ASSERT_EQ(rgba.GetWidth(), 2);
    ASSERT_EQ(rgba.GetHeight(), 2);
    // 128 * 200 / 255 = 100, 7 * 200 / 255 = 5 (integer division).
    EXPECT_EQ(Bytes(rgba), Pixel(70, 80, 90, 0) + Pixel(100, 110, 120, 5) + Pixel(10, 20, 30, 200) +
                               Pixel(40, 50, 60, 100));
}

TEST(a2dImageRGBATest, WithoutAlphaTheMaskHidesItsColourAndTheRestTakesTheGivenAlpha)
{
    wxImage image = Image();
    EXPECT_EQ(Bytes(a2dImageRGBA(image, 77)),
              Pixel(70, 80, 90, 77) + Pixel(100, 110, 120, 77) + Pixel(10, 20, 30, 77) + Pixel(40, 50, 60, 77));
    image.SetMaskColour(40, 50, 60);
    EXPECT_EQ(Bytes(a2dImageRGBA(image)),
              Pixel(70, 80, 90, 255) + Pixel(100, 110, 120, 255) + Pixel(10, 20, 30, 255) + Pixel(40, 50, 60, 0));
}

TEST(a2dImageRGBATest, CopiesOwnTheirPixelsAndBadSizesGiveAnEmptyBuffer)
{
    a2dImageRGBA original(Image(), 255);
    const std::string before = Bytes(original);
    a2dImageRGBA copy(original);
    a2dImageRGBA assigned;
    assigned = original;
    EXPECT_NE(copy.GetData(), original.GetData());
    original.GetData()[0] = 1;
    original.GetData()[15] = 2;
    EXPECT_EQ(Bytes(copy), before);
    EXPECT_EQ(Bytes(assigned), before);

    const a2dImageRGBA blank(3, 2);
    EXPECT_EQ(Bytes(blank), std::string(24, '\0'));
    EXPECT_TRUE(blank.IsOk());

    EXPECT_FALSE(a2dImageRGBA().IsOk());
    EXPECT_EQ(a2dImageRGBA().GetData(), nullptr);
    EXPECT_FALSE(a2dImageRGBA(wxImage(), 255).IsOk());
    A2D_EXPECT_ASSERT(EXPECT_FALSE(a2dImageRGBA(-1, 4).IsOk()), "invalid RGBA image size");
}
