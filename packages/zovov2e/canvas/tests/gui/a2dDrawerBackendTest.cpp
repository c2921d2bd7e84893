// The drawer back-ends on real pixels: a drawing part shows an object through each
// of them; inverting outlines and the cross-hair restore the buffer when drawn
// twice; the buffer shifts and blits; mapping changes reach the display window
// once per hold.
#include "testsupport/a2dTestSupport.h"

#include "../a2dCanvasRenderTestObjects.h"
#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dAggDrawer.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "general/a2dComEvent.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <functional>
#include <memory>
#include <utility>

namespace
{
// A filled rectangle object in world units.
class FilledRect : public a2dCanvasObject
{
public:
    FilledRect(double x, double y, double w, double h) : a2dCanvasObject(x, y), m_w(w), m_h(h) {}

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override { return a2dBoundingBox(0, 0, m_w, m_h); }
    void DoRender(a2dIterC& ic, wxUint8) override { ic.GetDrawer2D()->DrawRoundedRectangle(0, 0, m_w, m_h, 0); }

    double m_w, m_h;
};

wxImage ImageOf(const wxBitmap& bitmap)
{
    return bitmap.ConvertToImage();
}

bool SameImage(const wxImage& a, const wxImage& b)
{
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The two buffer back-ends, made fresh for each case.
struct Backend
{
    const char* name;
    std::function<a2dDrawer2D*(int, int)> make;
};
const Backend backends[] = {
    { "memory", [](int w, int h) -> a2dDrawer2D* { return new a2dMemDcDrawer(w, h); } },
    { "agg", [](int w, int h) -> a2dDrawer2D* { return new a2dAggDrawer(w, h); } },
};

// A scene: something drawn on the buffer so that inversion has colours to work on.
void PaintScene(a2dDrawer2D& drawer)
{
    drawer.BeginDraw();
    drawer.SetMappingScale(0, 0, 1, 1);
    drawer.SetDrawerStroke(a2dStroke(*wxBLUE, 3.0));
    drawer.SetDrawerFill(a2dFill(wxColour(40, 160, 90)));
    drawer.DrawRoundedRectangle(10, 10, 40, 30, 5);
    drawer.DrawCircle(60, 40, 12);
    drawer.EndDraw();
}
} // namespace

TEST(a2dDrawerBackendTest, ADrawingPartShowsAnObjectThroughEveryDrawer)
{
    for (const char* name : { "memory", "agg", "dc" })
    {
        const wxString kind(name);
        wxBitmap target(80, 60, 24);
        std::unique_ptr<wxMemoryDC> targetDC;
        a2dDrawer2D* drawer;
        if (kind == "memory")
            drawer = new a2dMemDcDrawer(80, 60);
        else if (kind == "agg")
            drawer = new a2dAggDrawer(80, 60);
        else
        {
            targetDC.reset(new wxMemoryDC(target));
            a2dDcDrawer* dcDrawer = new a2dDcDrawer(80, 60);
            dcDrawer->SetRenderDC(targetDC.get());
            drawer = dcDrawer;
        }
        a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing(wxEmptyString, a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr);
        a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(80, 60, drawer);
        a2dCanvasObjectPtr top = new a2dCanvasObject();
        top->SetRoot(drawing.Get());
        FilledRect* rect = new FilledRect(10, 10, 20, 20);
        rect->SetFill(a2dFill(*wxRED));
        rect->SetStroke(a2dStroke(*wxRED, 0.0));
        top->Append(rect);
        top->Update(a2dCanvasObject::updatemask_force);
        part->SetShowObject(top.Get());
        part->SetShowOrigin(false);
        part->SetDrawStyle(0x1);
        drawer->SetMappingScale(0, 0, 1, 1);
        part->UpdateArea(0, 0, 80, 60, 0);

        wxImage image;
        if (targetDC)
        {
            static_cast<a2dDcDrawer*>(drawer)->SetRenderDC(nullptr);
            targetDC.reset();
            image = target.ConvertToImage();
        }
        else
            image = ImageOf(drawer->GetBuffer());
        ASSERT_TRUE(image.IsOk()) << name;
        EXPECT_EQ(PixelOf(image, 20, 20), *wxRED) << name;
        EXPECT_EQ(PixelOf(image, 50, 40), *wxWHITE) << name;
    }
}

TEST(a2dDrawerBackendTest, InvertingStylesAndTheCrossHairRestoreTheBufferWhenDrawnTwice)
{
    for (const Backend& backend : backends)
    {
        for (a2dDrawStyle style : { a2dWIREFRAME_INVERT, a2dWIREFRAME_INVERT_ZERO_WIDTH, a2dFIX_STYLE_INVERT })
        {
            std::unique_ptr<a2dDrawer2D> drawer(backend.make(100, 80));
            PaintScene(*drawer);
            const wxImage before = ImageOf(drawer->GetBuffer());
            drawer->BeginDraw();
            drawer->SetClippingRegionDev(5, 5, 80, 60);
            drawer->SetDrawStyle(style);
            for (int round = 0; round < 2; ++round)
            {
                drawer->DrawRoundedRectangle(20, 15, 50, 40, 8);
                drawer->DrawLine(0, 0, 99, 79);
                drawer->DrawCircle(40, 40, 25);
                drawer->DrawPoint(30, 30);
                if (round == 0)
                {
                    EXPECT_FALSE(SameImage(before, ImageOf(drawer->GetBuffer()))) << backend.name << " " << style;
                }
            }
            drawer->ReStoreFixedStyle();
            drawer->SetDrawStyle(a2dFILLED);
            drawer->EndDraw();
            EXPECT_TRUE(SameImage(before, ImageOf(drawer->GetBuffer()))) << backend.name << " " << style;
        }

        // Two cross-hairs at one place leave the buffer as it was.
        a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing(wxEmptyString, a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr);
        a2dDrawer2D* drawer = backend.make(100, 80);
        a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 80, drawer);
        PaintScene(*drawer);
        part->SetCrossHair(true);
        part->SetCrossHairLengths(60, 50);
        const wxImage before = ImageOf(drawer->GetBuffer());
        part->DrawCrossHair(30, 40);
        EXPECT_FALSE(SameImage(before, ImageOf(drawer->GetBuffer()))) << backend.name;
        part->DrawCrossHair(30, 40);
        const wxImage moved = ImageOf(drawer->GetBuffer());
        part->DrawCrossHair(0, 0);
        EXPECT_TRUE(SameImage(before, ImageOf(drawer->GetBuffer()))) << backend.name;
        part->DrawCrossHair(30, 40);
        EXPECT_TRUE(SameImage(moved, ImageOf(drawer->GetBuffer()))) << backend.name;
    }
}

TEST(a2dDrawerBackendTest, ShiftMovesLikeScrollWindowAndBlitCopiesOneRectangle)
{
    for (const Backend& backend : backends)
    {
        std::unique_ptr<a2dDrawer2D> drawer(backend.make(40, 30));
        drawer->BeginDraw();
        drawer->SetDrawerStroke(a2dStroke());
        drawer->SetDrawerFill(a2dFill(*wxBLACK));
        drawer->PushIdentityTransform();
        drawer->DrawRoundedRectangle(10, 10, 5, 5, 0);
        drawer->PopTransform();
        drawer->EndDraw();

        struct Shift
        {
            int d;
            bool vertical;
            wxPoint black;
        } shifts[] = { { 3, false, wxPoint(13, 10) }, { -3, false, wxPoint(7, 10) }, { 4, true, wxPoint(10, 14) },
                       { -4, true, wxPoint(10, 6) } };
        for (const Shift& s : shifts)
        {
            std::unique_ptr<a2dDrawer2D> copy(dynamic_cast<a2dDrawer2D*>(drawer->Clone(a2dObject::clone_flat)));
            if (dynamic_cast<a2dMemDcDrawer*>(drawer.get()))
            {
                // The memory drawer's copy starts empty: repaint it.
                copy->BeginDraw();
                copy->SetDrawerStroke(a2dStroke());
                copy->SetDrawerFill(a2dFill(*wxBLACK));
                copy->PushIdentityTransform();
                copy->DrawRoundedRectangle(10, 10, 5, 5, 0);
                copy->PopTransform();
                copy->EndDraw();
            }
            copy->ShiftBuffer(s.d, s.vertical);
            const wxImage image = ImageOf(copy->GetBuffer());
            EXPECT_EQ(PixelOf(image, s.black.x, s.black.y), *wxBLACK) << backend.name << " " << s.d;
            EXPECT_EQ(PixelOf(image, s.black.x + 4, s.black.y + 4), *wxBLACK) << backend.name << " " << s.d;
            EXPECT_EQ(PixelOf(image, s.black.x + 5, s.black.y + 5), *wxWHITE) << backend.name << " " << s.d;
        }

        // Only the rectangle reaches the target, at its place minus the offset.
        wxBitmap target(40, 30, 24);
        {
            wxMemoryDC dc(target);
            dc.SetBackground(*wxGREEN_BRUSH);
            dc.Clear();
            drawer->BlitBuffer(dc, wxRect(8, 8, 10, 10), wxPoint(2, 1));
        }
        const wxImage image = target.ConvertToImage();
        EXPECT_EQ(PixelOf(image, 8, 9), *wxBLACK) << backend.name;
        EXPECT_EQ(PixelOf(image, 6, 7), *wxWHITE) << backend.name;
        EXPECT_EQ(PixelOf(image, 5, 6), *wxGREEN) << backend.name;
        EXPECT_EQ(PixelOf(image, 16, 17), *wxGREEN) << backend.name;
    }
}

TEST(a2dDrawerBackendTest, FillsStrokesAndClipPolygonsDraw)
{
    for (const Backend& backend : backends)
    {
        std::unique_ptr<a2dDrawer2D> drawer(backend.make(60, 40));
        drawer->BeginDraw();
        drawer->SetMappingScale(0, 0, 1, 1);
        drawer->SetDrawerStroke(a2dStroke());
        const a2dFill fills[] = {
            a2dFill(*wxBLUE, *wxRED, 0, 0, 20, 0),
            a2dFill(*wxRED, *wxBLUE, a2dFILL_TWOCOL_CROSS_HATCH),
        };
        int x = 0;
        for (const a2dFill& fill : fills)
        {
            drawer->SetDrawerFill(fill);
            drawer->DrawRoundedRectangle(x, 0, 20, 20, 0);
            x += 30;
        }
        // A clip triangle keeps a thick line to its inside.
        a2dVertexList triangle;
        triangle.push_back(new a2dLineSegment(0, 25));
        triangle.push_back(new a2dLineSegment(60, 25));
        triangle.push_back(new a2dLineSegment(0, 40));
        drawer->ExtendAndPushClippingRegion(&triangle);
        drawer->SetDrawerStroke(a2dStroke(*wxBLACK, 4.0, a2dSTROKE_SOLID));
        drawer->DrawLine(0, 30, 60, 30);
        drawer->PopClippingRegion();
        drawer->EndDraw();

        const wxImage image = ImageOf(drawer->GetBuffer());
        // The gradient runs from blue to red left to right.
        EXPECT_GT(image.GetBlue(1, 10), image.GetRed(1, 10)) << backend.name;
        EXPECT_GT(image.GetRed(18, 10), image.GetBlue(18, 10)) << backend.name;
        // The two-colour hatch shows both colours (hatch lines may be smoothed).
        bool red = false, blue = false;
        for (int px = 31; px < 49; ++px)
            for (int py = 1; py < 19; ++py)
            {
                red |= image.GetRed(px, py) > 150 && image.GetBlue(px, py) < 100;
                blue |= image.GetBlue(px, py) > 200 && image.GetRed(px, py) < 60;
            }
        EXPECT_TRUE(red && blue) << backend.name;
        EXPECT_EQ(PixelOf(image, 5, 30), *wxBLACK) << backend.name;
        EXPECT_EQ(PixelOf(image, 55, 30), *wxWHITE) << backend.name;
    }
}

TEST(a2dDrawerBackendTest, MappingChangesReachTheDisplayWindowOncePerHold)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "mapping");
    int events = 0;
    frame->Bind(wxEVT_COM_EVENT, [&](wxEvent& event) {
        if (event.GetId() == a2dDrawer2D::sig_changedMapping)
            ++events;
    });
    a2dAggDrawer drawer(50, 50);
    drawer.SetDisplayWindow(frame);
    drawer.SetMappingScale(0, 0, 1, 1);
    EXPECT_EQ(events, 1);

    drawer.BeginMappingChanges();
    drawer.SetMappingScale(1, 1, 2, 2);
    drawer.SetVisibleMinX(3);
    drawer.SetMappingDeviceRect(0, 0, 40, 40, true);
    EXPECT_EQ(events, 1);
    drawer.BeginMappingChanges();
    drawer.SetVisibleMinY(5);
    drawer.EndMappingChanges();
    EXPECT_EQ(events, 1);
    drawer.EndMappingChanges();
    EXPECT_EQ(events, 2);
    // A hold without changes sends nothing.
    drawer.BeginMappingChanges();
    drawer.EndMappingChanges();
    EXPECT_EQ(events, 2);
    frame->Destroy();
}

namespace
{
// Dark pixels inside a device box (a pixel of margin for hinting) and outside it.
std::pair<int, int> DarkPixelsAround(const wxImage& image, const a2dBoundingBox& box)
{
    int inside = 0, outside = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128)
            {
                if (x >= box.GetMinX() - 1 && x <= box.GetMaxX() + 1 && y >= box.GetMinY() - 1 &&
                    y <= box.GetMaxY() + 1)
                    ++inside;
                else
                    ++outside;
            }
    return { inside, outside };
}
} // namespace

TEST(a2dDrawerBackendTest, DeviceFontTextIsDrawnInItsBoxInTheStrokeColour)
{
    for (const Backend& backend : backends)
    {
        SCOPED_TRACE(backend.name);
        std::unique_ptr<a2dDrawer2D> drawer(backend.make(120, 60));
        drawer->BeginDraw();
        drawer->SetMappingScale(0, 0, 1, 1);
        drawer->SetDrawerStroke(a2dStroke(*wxBLACK, 0.0));
        drawer->SetDrawerFill(a2dFill(*wxWHITE));
        const a2dFont font(20.0, wxFONTFAMILY_SWISS);
        ASSERT_TRUE(font.Ok());
        drawer->SetFont(font);
        drawer->DrawText("MMM", 10, 10, wxMINX | wxMINY, false);
        drawer->EndDraw();

        a2dBoundingBox box = font.GetTextExtent("MMM", wxMINX | wxMINY);
        box.Translate(10, 10);
        const std::pair<int, int> dark = DarkPixelsAround(ImageOf(drawer->GetBuffer()), box);
        EXPECT_GT(dark.first, 20);
        EXPECT_EQ(dark.second, 0);

        // Not in an inverting style: the outlines alone invert.
        const wxImage before = ImageOf(drawer->GetBuffer());
        drawer->SetDrawStyle(a2dWIREFRAME_INVERT);
        drawer->DrawText("MMM", 10, 10, wxMINX | wxMINY, false);
        EXPECT_TRUE(SameImage(before, ImageOf(drawer->GetBuffer())));
    }
}

TEST(a2dDrawerBackendTest, RotatedDeviceFontTextFollowsItsBaseline)
{
    for (const Backend& backend : backends)
    {
        SCOPED_TRACE(backend.name);
        std::unique_ptr<a2dDrawer2D> drawer(backend.make(120, 120));
        drawer->BeginDraw();
        drawer->SetMappingScale(0, 0, 1, 1);
        drawer->SetDrawerStroke(a2dStroke(*wxBLACK, 0.0));
        drawer->SetDrawerFill(a2dFill(*wxWHITE));
        const a2dFont font(16.0, wxFONTFAMILY_SWISS);
        drawer->SetFont(font);
        // A quarter turn: the line of text runs along the device's y axis.
        const a2dAffineMatrix turn(60, 10, 1, 1, 90);
        drawer->PushTransform(turn);
        drawer->DrawText("MMMM", 0, 0, wxMINX | wxMINY, false);
        drawer->PopTransform();
        drawer->EndDraw();

        const a2dBoundingBox box = font.GetTextExtent("MMMM", wxMINX | wxMINY);
        a2dBoundingBox device;
        const double corners[4][2] = { { box.GetMinX(), box.GetMinY() }, { box.GetMaxX(), box.GetMinY() },
                                       { box.GetMaxX(), box.GetMaxY() }, { box.GetMinX(), box.GetMaxY() } };
        for (const auto& c : corners)
        {
            double x, y;
            turn.TransformPoint(c[0], c[1], x, y);
            device.Expand(x, y);
        }
        ASSERT_GT(device.GetHeight(), device.GetWidth());
        const std::pair<int, int> dark = DarkPixelsAround(ImageOf(drawer->GetBuffer()), device);
        EXPECT_GT(dark.first, 20);
        EXPECT_EQ(dark.second, 0);
    }
}

TEST(a2dDrawerBackendTest, AVectorPathFillsItsSubPathsTogetherSoHolesStayOpen)
{
    for (const Backend& backend : backends)
    {
        std::unique_ptr<a2dDrawer2D> drawer(backend.make(60, 60));
        drawer->BeginDraw();
        drawer->SetMappingScale(0, 0, 1, 1);
        drawer->SetDrawerStroke(a2dStroke());
        drawer->SetDrawerFill(a2dFill(*wxRED));
        // An outer square and, turning the other way as glyph holes do, an inner one.
        a2dVpath path;
        path.MoveTo(10, 10);
        path.LineTo(50, 10);
        path.LineTo(50, 50);
        path.LineTo(10, 50);
        path.Close();
        path.MoveTo(20, 20);
        path.LineTo(20, 40);
        path.LineTo(40, 40);
        path.LineTo(40, 20);
        path.Close();
        drawer->DrawVpath(path);
        drawer->EndDraw();

        const wxImage image = ImageOf(drawer->GetBuffer());
        EXPECT_EQ(PixelOf(image, 15, 15), *wxRED) << backend.name;
        EXPECT_EQ(PixelOf(image, 30, 30), *wxWHITE) << backend.name;
        EXPECT_EQ(PixelOf(image, 55, 55), *wxWHITE) << backend.name;
    }
}

TEST(a2dDrawerBackendTest, ImagesAreStretchedAboutTheirCentreWithTheirOpacity)
{
    // Red, green over blue, white: the top row comes out on top of the device.
    wxImage image(2, 2);
    image.SetRGB(0, 0, 255, 0, 0);
    image.SetRGB(1, 0, 0, 255, 0);
    image.SetRGB(0, 1, 0, 0, 255);
    image.SetRGB(1, 1, 0, 0, 0);
    for (const Backend& backend : backends)
    {
        for (bool yup : { false, true })
        {
            std::unique_ptr<a2dDrawer2D> drawer(backend.make(60, 40));
            drawer->SetYaxis(yup);
            drawer->BeginDraw();
            drawer->SetMappingScale(0, 0, 1, 1);
            drawer->DrawImage(image, 30, 20, 40, 20);
            drawer->DrawImage(image, 30, 20, 40, 20, 0);
            drawer->EndDraw();
            const wxImage shown = ImageOf(drawer->GetBuffer());
            const wxString where = wxString(backend.name) + (yup ? " up" : " down");
            EXPECT_EQ(PixelOf(shown, 15, 15), *wxRED) << where;
            EXPECT_EQ(PixelOf(shown, 45, 15), *wxGREEN) << where;
            EXPECT_EQ(PixelOf(shown, 15, 25), *wxBLUE) << where;
            EXPECT_EQ(PixelOf(shown, 45, 25), *wxBLACK) << where;
            EXPECT_EQ(PixelOf(shown, 5, 5), *wxWHITE) << where;
            EXPECT_EQ(PixelOf(shown, 55, 35), *wxWHITE) << where;
        }

        // Half opacity over white.
        std::unique_ptr<a2dDrawer2D> drawer(backend.make(20, 20));
        drawer->BeginDraw();
        drawer->SetMappingScale(0, 0, 1, 1);
        drawer->DrawImage(image, 10, 10, 20, 20, 128);
        drawer->EndDraw();
        const wxImage shown = ImageOf(drawer->GetBuffer());
        EXPECT_NEAR(shown.GetRed(5, 5), 255, 2) << backend.name;
        EXPECT_NEAR(shown.GetGreen(5, 5), 127, 3) << backend.name;
        EXPECT_NEAR(shown.GetBlue(5, 5), 127, 3) << backend.name;
    }
}
