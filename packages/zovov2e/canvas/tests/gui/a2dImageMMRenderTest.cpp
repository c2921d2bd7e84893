// An RGBA image object drawn on real pixels by the buffer back-ends: upright whatever
// the direction of the y axis, transparent where its alpha is 0, nothing at opacity 0.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dImageRGBA.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dAggDrawer.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dImageMM.h"

#include <wx/image.h>

#include <functional>

namespace
{
wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// 2 by 2, bottom row first: red, transparent green; then blue, yellow.
a2dImageRGBA Pixels()
{
    a2dImageRGBA pixels(2, 2);
    const unsigned char bytes[16] = { 255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255, 0, 255 };
    std::copy(bytes, bytes + 16, pixels.GetData());
    return pixels;
}

struct Backend
{
    const char* name;
    std::function<a2dDrawer2D*(int, int)> make;
};
const Backend backends[] = {
    { "memory", [](int w, int h) -> a2dDrawer2D* { return new a2dMemDcDrawer(w, h); } },
    { "agg", [](int w, int h) -> a2dDrawer2D* { return new a2dAggDrawer(w, h); } },
};
} // namespace

TEST(a2dImageMMRenderTest, PixelsShowUprightWithTheirAlphaThroughEveryBufferDrawer)
{
    for (const Backend& backend : backends)
        for (bool yUp : { false, true })
            for (wxUint8 opacity : { wxUint8(255), wxUint8(0) })
            {
                a2dDrawer2D* drawer = backend.make(60, 60);
                a2dSmrtPtr<a2dDrawing> drawing =
                    new a2dDrawing(wxEmptyString, a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr);
                a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(60, 60, drawer);
                a2dCanvasObjectPtr top = new a2dCanvasObject();
                top->SetRoot(drawing.Get());
                a2dRgbaImage* image = new a2dRgbaImage();
                image->SetPixels(Pixels());
                image->SetCorners(10, 10, 50, 50);
                image->SetOpacity(opacity);
                image->SetFill(*a2dStockTransparentFill);
                image->SetStroke(*a2dStockTransparentStroke);
                top->Append(image);
                top->Update(a2dCanvasObject::updatemask_force);
                part->SetShowObject(top.Get());
                part->SetShowOrigin(false);
                drawer->SetYaxis(yUp);
                drawer->SetMappingScale(0, 0, 1, 1);
                part->UpdateArea(0, 0, 60, 60, 0);

                const wxImage shown = drawer->GetBuffer().ConvertToImage();
                ASSERT_TRUE(shown.IsOk()) << backend.name;
                const wxString where = wxString::Format("%s y up %d opacity %d", backend.name, yUp, opacity);
                if (opacity == 0)
                {
                    for (const wxPoint& p : { wxPoint(20, 20), wxPoint(40, 20), wxPoint(20, 40), wxPoint(40, 40) })
                        EXPECT_EQ(PixelOf(shown, p.x, p.y), *wxWHITE) << where;
                    continue;
                }
                // The buffer's bottom row at the bottom of the screen in both mappings.
                EXPECT_EQ(PixelOf(shown, 20, 40), wxColour(255, 0, 0)) << where;
                EXPECT_EQ(PixelOf(shown, 40, 40), *wxWHITE) << where;
                EXPECT_EQ(PixelOf(shown, 20, 20), wxColour(0, 0, 255)) << where;
                EXPECT_EQ(PixelOf(shown, 40, 20), wxColour(255, 255, 0)) << where;
                EXPECT_EQ(PixelOf(shown, 5, 5), *wxWHITE) << where;
            }
}
