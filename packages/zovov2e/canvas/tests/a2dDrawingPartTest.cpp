// Drawing parts on the recording drawer: the drawer's mapping, the part's mapping
// rules, event routing, freezing, property changes, update areas, the grid, the
// origin, the rendering passes and the layer rules.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dToolContr.h"
#include "general/a2dComEvent.h"

#include <cmath>

namespace
{
// Records points, circles and polygons besides what the recording drawer keeps.
class ShapeDrawer : public RecordingDrawer
{
public:
    using RecordingDrawer::RecordingDrawer;
    struct Shape
    {
        wxString m_what;
        double m_x, m_y, m_r;
    };
    std::vector<Shape> m_shapes;

protected:
    void DoDrawPoint(double x, double y) override { m_shapes.push_back({ "point", x, y, 0 }); }
    void DoDrawCircle(double x, double y, double r) override { m_shapes.push_back({ "circle", x, y, r }); }
    void DoDrawPolygon(const a2dVertexArray& points, wxPolygonFillMode) override
    {
        m_shapes.push_back({ "polygon", points.empty() ? 0 : points[0].m_x, points.empty() ? 0 : points[0].m_y,
                             static_cast<double>(points.size()) });
    }
};

// A tool controller that records the events it is offered and answers as told.
class ListeningController : public a2dToolContr
{
public:
    using a2dToolContr::a2dToolContr;
    std::vector<wxEventType> m_seen;
    std::vector<unsigned int> m_updates;
    bool m_answer = false;

    bool ProcessEvent(wxEvent& event) override
    {
        m_seen.push_back(event.GetEventType());
        if (event.GetEventType() == a2dEVT_DRAWING_UPDATE)
            m_updates.push_back(static_cast<a2dDrawingEvent&>(event).GetUpdateHint());
        return m_answer;
    }
};

// A part that records the passes it renders and the areas it is given.
class PassPart : public RecordingPart
{
public:
    using RecordingPart::RecordingPart;
    struct Pass
    {
        unsigned int m_pass;
        a2dDrawStyle m_style;
        const wxObjectRefData* m_fill;
    };
    std::vector<Pass> m_passes;
    bool m_recordPasses = false;

    void RenderTopObject(a2dCanvasObjectFlagsMask mask, unsigned int pass, wxUint8 id) override
    {
        if (m_recordPasses)
            m_passes.push_back({ pass, GetDrawer2D()->GetDrawStyle(), GetDrawer2D()->GetDrawerFill().GetRefData() });
        else
            RecordingPart::RenderTopObject(mask, pass, id);
    }
};

// A drawing with a top object on layer 0 and the part that shows it.
struct View
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing(wxEmptyString, a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr);
    ShapeDrawer* drawer = new ShapeDrawer(200, 100);
    a2dSmrtPtr<PassPart> part = new PassPart(200, 100, drawer);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<ListeningController> controller = new ListeningController(part.Get());

    View()
    {
        top->SetRoot(drawing.Get());
        part->SetShowObject(top.Get());
        part->SetCanvasToolContr(controller.Get());
        controller->m_seen.clear();
        controller->m_updates.clear();
    }
    ~View() { part->SetCanvasToolContr(nullptr); }
};
} // namespace

// --- the drawer's mapping

TEST(a2dDrawerMappingTest, ScaleMapsTheVisibleMinimumOntoTheDeviceRectangleEitherWay)
{
    RecordingDrawer drawer(200, 100);
    drawer.SetMappingScale(10, 20, 0.5, 0.25);
    const a2dAffineMatrix& m = drawer.GetUserToDeviceTransform();
    EXPECT_DOUBLE_EQ(m.GetValue(0, 0), 2.0);
    EXPECT_DOUBLE_EQ(m.GetValue(1, 1), 4.0);
    EXPECT_DOUBLE_EQ(m.GetValue(2, 0), -20.0);
    EXPECT_DOUBLE_EQ(m.GetValue(2, 1), -80.0);
    EXPECT_DOUBLE_EQ(drawer.GetVisibleWidth(), 100.0);
    EXPECT_DOUBLE_EQ(drawer.GetVisibleHeight(), 25.0);
    EXPECT_TRUE(drawer.GetMappingSet());

    // Y up: the visible minimum lies at the bottom of the device rectangle.
    drawer.SetYaxis(true);
    EXPECT_DOUBLE_EQ(drawer.GetUserToDeviceTransform().GetValue(1, 1), -4.0);
    EXPECT_EQ(drawer.WorldToDeviceY(20), 100);
    EXPECT_EQ(drawer.WorldToDeviceY(45), 0);

    // A device rectangle inside a larger buffer, as a window with a border has.
    drawer.SetYaxis(false);
    drawer.SetMappingDeviceRect(5, 7, 100, 50, true);
    EXPECT_EQ(drawer.WorldToDeviceX(10), 5);
    EXPECT_EQ(drawer.WorldToDeviceY(20), 7);
    EXPECT_DOUBLE_EQ(drawer.GetVisibleWidth(), 50.0);

    // The old name is the same operation; a matrix set directly gives the values back.
    drawer.SetMappingUpp(0, 0, 1, 1);
    drawer.SetUserToDeviceTransform(a2dAffineMatrix(4, 0, 0, 4, 5 - 8, 7 - 12));
    EXPECT_DOUBLE_EQ(drawer.GetUppX(), 0.25);
    EXPECT_DOUBLE_EQ(drawer.GetVisibleMinX(), 2.0);
    EXPECT_DOUBLE_EQ(drawer.GetVisibleMinY(), 3.0);

    A2D_EXPECT_ASSERT(drawer.SetMappingScale(0, 0, 0, 1), "units per pixel must be positive");
    A2D_EXPECT_ASSERT(drawer.SetMappingScale(0, 0, NAN, 1), "units per pixel must be positive");
    EXPECT_DOUBLE_EQ(drawer.GetUppX(), 0.25);
}

TEST(a2dDrawerMappingTest, WidthHeightAndShowBox)
{
    struct Case
    {
        double w, h;
        bool keep;
        double uppX, uppY;
    } cases[] = {
        { 400, 100, true, 2.0, 2.0 },  // the width limits
        { 400, 100, false, 2.0, 1.0 }, // each axis its own
        { 0, 100, true, 1.0, 1.0 },    // an empty side gives 1
        { 50, 0, false, 1.0, 1.0 },
    };
    for (const Case& c : cases)
    {
        RecordingDrawer drawer(200, 100);
        drawer.SetKeepAspectRatio(c.keep);
        drawer.SetMappingWidthHeight(3, 4, c.w, c.h);
        EXPECT_DOUBLE_EQ(drawer.GetUppX(), c.uppX) << c.w << " " << c.h;
        EXPECT_DOUBLE_EQ(drawer.GetUppY(), c.uppY) << c.w << " " << c.h;
        EXPECT_DOUBLE_EQ(drawer.GetVisibleMinX(), 3.0);
        EXPECT_DOUBLE_EQ(drawer.GetVisibleMinY(), 4.0);
    }

    // The box takes the larger ratio and is centred in the other direction.
    RecordingDrawer drawer(200, 100);
    drawer.SetMappingShowBox(a2dBoundingBox(0, 0, 100, 100));
    EXPECT_DOUBLE_EQ(drawer.GetUppX(), 1.0);
    EXPECT_DOUBLE_EQ(drawer.GetVisibleMinX(), -50.0);
    EXPECT_DOUBLE_EQ(drawer.GetVisibleMinY(), 0.0);
}

// --- the part's mapping rules

TEST(a2dDrawingPartMappingTest, TheSmallestUnitsPerPixelKeepTheZoomCentre)
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 100);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100, drawer);
    part->SetMinUnitsPerPixel(2.0);
    // Centre (10 + 1 * 100, 20 + 3 * 50) = (110, 170).
    part->SetMapping(10, 20, 1.0, 3.0);
    EXPECT_DOUBLE_EQ(drawer->GetUppX(), 2.0);
    EXPECT_DOUBLE_EQ(drawer->GetUppY(), 2.0);
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinX(), 10 - 100.0 * 1.0);
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinY(), 20.0);
    // The zoom centre keeps its pixel: it was at x pixel 100.
    EXPECT_EQ(drawer->WorldToDeviceX(110), 100);

    // At the minimum already, a smaller request changes nothing.
    part->SetMapping(0, 0, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinX(), -90.0);

    part->SetMinUnitsPerPixel(0.0);
    part->SetMappingWidthHeight(0, 0, 0, 100);
    EXPECT_DOUBLE_EQ(drawer->GetUppX(), 1.0);
    part->SetMappingWidthHeight(0, 0, 400, 100);
    EXPECT_DOUBLE_EQ(drawer->GetUppX(), 2.0);

    // Hit margin 2 pixels at 4 pixels per unit.
    part->SetHitMarginDevice(2);
    drawer->SetMappingScale(0, 0, 0.25, 0.25);
    EXPECT_DOUBLE_EQ(part->GetHitMarginWorld(), 0.5);
}

// --- routing, freezing, properties

TEST(a2dDrawingPartEventTest, TheControllerSeesEventsFirstAndSkipsLetThePartSeeThem)
{
    View view;
    // Not processed by the controller: the part's own table sees the enter event,
    // which is seen by OnEnter and then by the mouse handler (it skips both times).
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    EXPECT_FALSE(view.part->ProcessEvent(enter));
    ASSERT_EQ(view.controller->m_seen.size(), 1u);

    // A processed event stops at the controller.
    view.controller->m_answer = true;
    wxMouseEvent motion(wxEVT_MOTION);
    EXPECT_TRUE(view.part->ProcessEvent(motion));

    // Change events go to the controller and then always to the part.
    view.controller->m_seen.clear();
    a2dComEvent layers(view.part.Get(), a2dDrawingPart::sig_changedLayers);
    view.part->UpdateAvailableLayers();
    EXPECT_FALSE(view.part->GetLayersDirty());
    view.part->ProcessEvent(layers);
    EXPECT_EQ(view.controller->m_seen.size(), 1u);
    EXPECT_TRUE(view.part->GetLayersDirty());

    // A disabled part takes nothing.
    view.part->SetEvtHandlerEnabled(false);
    view.controller->m_seen.clear();
    EXPECT_FALSE(view.part->ProcessEvent(motion));
    EXPECT_TRUE(view.controller->m_seen.empty());
    view.part->SetEvtHandlerEnabled(true);
}

TEST(a2dDrawingPartEventTest, ThawTwiceAssertsAndLeavesThePartFrozen)
{
    View view;
    view.part->Freeze();
    view.part->Thaw(true);
    EXPECT_EQ(view.part->GetFreezeCount(), 0);
    EXPECT_EQ(view.controller->m_updates, std::vector<unsigned int>{ 4 });

    A2D_EXPECT_ASSERT(view.part->Thaw(true), "Thaw() without matching Freeze()");
    EXPECT_EQ(view.part->GetFreezeCount(), -1);
    EXPECT_TRUE(view.part->IsFrozen());
    EXPECT_EQ(view.controller->m_updates.size(), 1u);
    view.part->Freeze();
    EXPECT_FALSE(view.part->IsFrozen());
}

TEST(a2dDrawingPartEventTest, EveryPropertyChangeRedrawsAndBlitsTheWholeBuffer)
{
    View view;
    a2dDrawingPart::PROPID_grid->SetPropertyToObject(view.part.Get(), true);
    EXPECT_TRUE(view.part->GetGrid());
    a2dDrawingPart::PROPID_gridx->SetPropertyToObject(view.part.Get(), 2.5);
    EXPECT_DOUBLE_EQ(view.part->GetGridX(), 2.5);
    EXPECT_EQ(view.controller->m_updates, (std::vector<unsigned int>{ 0x24, 0x24 }));

    // Found by name, in the class's table.
    EXPECT_EQ(view.part->GetPropertyId("gridthres"), a2dDrawingPart::PROPID_gridthres);
    EXPECT_TRUE(view.part->HasPropertyId(a2dDrawingPart::PROPID_showorigin));

    A2D_EXPECT_ASSERT(a2dDrawingPart::AddPropertyId(new a2dPropertyIdBool("grid", 0, false)),
                      "The property id name 'grid' already exists in #classname");
    EXPECT_EQ(view.part->GetPropertyId("grid"), a2dDrawingPart::PROPID_grid);

    // The draw-style setter keeps the old mask.
    const unsigned int before = view.part->GetDrawStyle();
    view.part->SetDrawStyle(0x1);
    EXPECT_EQ(view.part->GetPreviousDrawStyle(), before);
}

TEST(a2dDrawingPartEventTest, ShowingAnObjectNotifiesAndUpdates)
{
    View view;
    a2dCanvasObjectPtr other = new a2dCanvasObject();
    other->SetRoot(view.drawing.Get());
    view.part->PushIn(other.Get());
    EXPECT_EQ(view.part->GetShowObject(), other.Get());
    EXPECT_EQ(view.controller->m_updates, std::vector<unsigned int>{ 5 });
    EXPECT_EQ(view.part->PopOut(), view.top.Get());
    EXPECT_EQ(view.part->GetShowObject(), view.top.Get());
    EXPECT_EQ(view.part->PopOut(), nullptr);

    // A part without a drawer highlights without a fill.
    a2dSmrtPtr<a2dDrawingPart> blind = new a2dDrawingPart(static_cast<a2dDrawer2D*>(nullptr));
    EXPECT_NE(blind->GetHighLightFill().GetStyle(), a2dFILL_SOLID);
}

// --- update areas

TEST(a2dDrawingPartAreaTest, AreasAreClippedAndSortedByKind)
{
    struct Case
    {
        int x, y, w, h;
        bool kept;
        wxRect clipped;
    } cases[] = {
        { -10, 5, 5, 5, false, wxRect() },
        { -10, 5, 15, 5, true, wxRect(0, 5, 5, 5) },
        { 190, 90, 20, 20, true, wxRect(190, 90, 10, 10) },
        { 200, 0, 5, 5, false, wxRect() },
        { 10, -3, 5, 3, false, wxRect() },
        { 0, 0, 200, 100, true, wxRect(0, 0, 200, 100) },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<RecordingPart> part = new RecordingPart(200, 100, new RecordingDrawer(200, 100));
        part->AddPendingUpdateArea(c.x, c.y, c.w, c.h, 0);
        ASSERT_EQ(part->m_areas[0].size(), c.kept ? 1u : 0u) << c.x << "," << c.y;
        if (c.kept)
        {
            EXPECT_EQ(part->m_areas[0][0], c.clipped);
        }
    }

    struct Kind
    {
        bool object, selectPending, pending;
        std::vector<int> ids;
    } kinds[] = {
        { false, false, false, { 1, 0 } },
        { true, true, true, { 1, 0 } },
        { true, true, false, { 1 } },
        { true, false, true, { 0 } },
        { true, false, false, {} },
    };
    for (const Kind& k : kinds)
    {
        a2dSmrtPtr<RecordingPart> part = new RecordingPart(200, 100, new RecordingDrawer(200, 100));
        a2dCanvasObjectPtr object = new a2dCanvasObject();
        object->SetPending(k.pending);
        object->SetSelectPending(k.selectPending);
        part->AddPendingUpdateArea(k.object ? object.Get() : nullptr, wxRect(1, 1, 4, 4));
        std::vector<int> ids;
        for (size_t i = 0; i < part->m_areas[1].size(); ++i)
            ids.push_back(1);
        for (size_t i = 0; i < part->m_areas[0].size(); ++i)
            ids.push_back(0);
        EXPECT_EQ(ids, k.ids) << k.object << k.selectPending << k.pending;
    }
}

TEST(a2dDrawingPartAreaTest, AWorldBoxWithTheYAxisUpGivesAPositiveHeight)
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 100);
    a2dSmrtPtr<RecordingPart> part = new RecordingPart(200, 100, drawer);
    drawer->SetYaxis(true);
    drawer->SetMappingScale(0, 0, 0.5, 0.5);
    part->AddPendingUpdateArea(nullptr, a2dBoundingBox(10, 10, 20, 15));
    // x 20..40, y from 100 - 30 = 70 to 100 - 20 = 80, then 2 pixels around.
    ASSERT_EQ(part->m_areas[0].size(), 1u);
    EXPECT_EQ(part->m_areas[0][0], wxRect(18, 68, 24, 14));
}

// --- grid, origin, background

TEST(a2dDrawingPartPaintTest, GridSpacingDoublesToTheThresholdAndPointSizesPickTheShape)
{
    View view;
    view.part->SetGridX(1);
    view.part->SetGridY(1);
    view.part->SetGridThreshold(5);
    view.drawer->SetMappingScale(0, 0, 1, 1);
    view.part->PaintGrid(0, 0, 20, 20);
    // Spacing 8 in both directions: x and y in {0, 8, 16}.
    ASSERT_EQ(view.drawer->m_shapes.size(), 9u);
    EXPECT_EQ(view.drawer->m_shapes[0].m_what, "point");
    EXPECT_DOUBLE_EQ(view.drawer->m_shapes[1].m_y, 8.0);
    EXPECT_DOUBLE_EQ(view.drawer->m_shapes[3].m_x, 8.0);

    struct Size
    {
        wxUint16 size;
        const char* what;
        double radius;
    } sizes[] = { { 1, "point", 0 }, { 2, "circle", 1 }, { 5, "circle", 2 } };
    for (const Size& s : sizes)
    {
        view.drawer->m_shapes.clear();
        view.part->SetGridSize(s.size);
        view.part->PaintGrid(0, 0, 1, 1);
        ASSERT_FALSE(view.drawer->m_shapes.empty());
        EXPECT_EQ(view.drawer->m_shapes[0].m_what, s.what);
        EXPECT_DOUBLE_EQ(view.drawer->m_shapes[0].m_r, s.radius);
    }

    // Spacings that cannot reach the threshold draw no grid at all.
    for (double spacing : { 0.0, -1.0, static_cast<double>(NAN), static_cast<double>(INFINITY) })
    {
        view.drawer->m_shapes.clear();
        view.part->SetGridX(spacing);
        view.part->PaintGrid(0, 0, 20, 20);
        EXPECT_TRUE(view.drawer->m_shapes.empty()) << spacing;
    }
}

TEST(a2dDrawingPartPaintTest, OriginCrossAndGradientBackground)
{
    View view;
    view.drawer->SetMappingScale(-20.4, -30, 1, 1);
    view.part->PaintOrigin();
    ASSERT_EQ(view.drawer->m_calls.size(), 2u);
    const RecordingDrawer::Call& h = view.drawer->m_calls[0];
    const RecordingDrawer::Call& v = view.drawer->m_calls[1];
    EXPECT_EQ(wxRect(h.m_x1, h.m_y1, h.m_x2 - h.m_x1, 0), wxRect(10, 30, 20, 0));
    EXPECT_EQ(wxRect(v.m_x1, v.m_y1, 0, v.m_y2 - v.m_y1), wxRect(20, 20, 0, 20));
    EXPECT_TRUE(h.m_pixel);

    view.drawer->m_calls.clear();
    view.part->SetShowOrigin(false);
    view.part->PaintOrigin();
    EXPECT_TRUE(view.drawer->m_calls.empty());

    // A gradient repaints the whole buffer, a plain fill only the rectangle.
    view.part->PaintBackground(5, 5, 10, 10);
    ASSERT_EQ(view.drawer->m_calls.size(), 1u);
    EXPECT_DOUBLE_EQ(view.drawer->m_calls[0].m_x2, 15.0);
    view.part->SetFill(a2dFill(*wxRED, *wxBLUE, 0, 0, 10, 0));
    view.part->PaintBackground(5, 5, 10, 10);
    ASSERT_EQ(view.drawer->m_shapes.size(), 1u);
    EXPECT_EQ(view.drawer->m_shapes[0].m_what, "polygon");
    EXPECT_DOUBLE_EQ(view.drawer->m_shapes[0].m_y, -10.0);
}

// --- passes and layers

TEST(a2dDrawingPartRenderTest, PassesRunInTheirOrderWithTheirStylePairs)
{
    View view;
    view.part->m_recordPasses = true;
    view.part->RenderTopObjectStyles(0x1 | 0x200 | 0x400 | 0x20000 | 0x40000 | 0x10000 | 0x8, 0);
    const a2dDrawingPart& p = *view.part;
    const std::vector<PassPart::Pass> expected = {
        { 0x20000, a2dFILLED, nullptr },
        { 0x1, a2dFILLED, nullptr },
        { 0x8, a2dWIREFRAME_INVERT, nullptr },
        { 0x10000, a2dFIX_STYLE, p.GetHighLightFill().GetRefData() },
        { 0x200, a2dFIX_STYLE, p.GetSelectFill().GetRefData() },
        { 0x400, a2dFIX_STYLE_INVERT, p.GetSelectFill().GetRefData() },
        { 0x40000, a2dFIX_STYLE, p.GetSelect2Fill().GetRefData() },
    };
    ASSERT_EQ(view.part->m_passes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(view.part->m_passes[i].m_pass, expected[i].m_pass) << i;
        EXPECT_EQ(view.part->m_passes[i].m_style, expected[i].m_style) << i;
        if (expected[i].m_fill)
        {
            EXPECT_EQ(view.part->m_passes[i].m_fill, expected[i].m_fill) << i;
        }
    }
    // Every fixed pass ended its style: the next pass chose its own.
    EXPECT_EQ(view.drawer->GetDrawStyle(), a2dFILLED);

    // A mask of 0 renders no object, but background and origin are painted.
    view.part->m_passes.clear();
    view.part->SetDrawStyle(0);
    view.part->UpdateArea(0, 0, 200, 100, 0);
    EXPECT_TRUE(view.part->m_passes.empty());
    EXPECT_EQ(view.drawer->m_calls.size(), 3u);
}

TEST(a2dDrawingPartRenderTest, LayersAreDrawnWhenAvailableOrDirtyAndBoxesOutsideNever)
{
    View view;
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers();
    view.drawing->SetLayerSetup(layers.Get());
    RenderRect* on1 = new RenderRect("one", 10, 10, 5, 5);
    on1->SetLayer(1);
    RenderRect* on2 = new RenderRect("two", 20, 10, 5, 5);
    on2->SetLayer(2);
    RenderRect* on3 = new RenderRect("three", 30, 10, 5, 5);
    on3->SetLayer(3);
    view.top->Append(on1);
    view.top->Append(on2);
    view.top->Append(on3);
    view.top->Update(a2dCanvasObject::updatemask_force);
    for (wxUint16 layer : { 1, 2, 3 })
        layers->AddIfMissing(layer);
    view.drawer->SetMappingScale(0, 0, 1, 1);

    view.part->UpdateAvailableLayers();
    // Layer 1 as found; layer 2 not available but dirty; layer 3 available but
    // hidden by the layer setup.
    view.part->GetLayerEntry(1).dirty = false;
    view.part->GetLayerEntry(2).available = false;
    view.part->GetLayerEntry(2).dirty = true;
    layers->GetLayerInfo(3)->SetVisible(false);
    view.part->RenderTopObject(a2dCanvasObjectFlags::VISIBLE, 0x1, 0);
    EXPECT_EQ(view.drawer->Tags(), (std::vector<wxString>{ "one", "two" }));

    // A shown object wholly outside the visible box draws nothing in any pass.
    view.drawer->m_calls.clear();
    view.drawer->SetMappingScale(1000, 1000, 1, 1);
    for (unsigned int pass : { 0x1u, 0x20000u, 0x40u, 0x200u, 0x8u })
        view.part->RenderTopObject(a2dCanvasObjectFlags::VISIBLE, pass, 0);
    EXPECT_TRUE(view.drawer->m_calls.empty());
}

TEST(a2dDrawingPartRenderTest, WithoutAShownObjectNothingIsDrawnOrHit)
{
    RecordingDrawer* drawer = new RecordingDrawer(100, 100);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100, drawer);
    part->RenderTopObject(a2dCanvasObjectFlags::VISIBLE, 0x1, 0);
    EXPECT_TRUE(drawer->m_calls.empty());
    EXPECT_EQ(part->IsHitWorld(1, 1), nullptr);
    wxMouseEvent event(wxEVT_MOTION);
    bool isHit = true;
    EXPECT_FALSE(part->ProcessCanvasObjectEvent(event, isHit, 1, 1, 2));
    EXPECT_FALSE(isHit);
    A2D_EXPECT_ASSERT(part->UpdateArea(0, 0, 10, 10, 0), "invalid a2dDrawing in a2dDrawingPart");
    A2D_EXPECT_ASSERT(part->AddObjectPendingUpdates(), "invalid a2dCanvasDocument in a2dDrawingPart");
}
