// Which fill and stroke an object is drawn with (own styles, the inherit styles,
// Filled off, layer and habitat defaults), and children drawn layer by layer.
#include "testsupport/a2dTestSupport.h"

#include "../a2dCanvasRenderTestObjects.h"
#include "artbase/a2dArtBaseModule.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"

// Links the module into this program, so that the toolkit creates the standard styles.
static const wxClassInfo* const artBaseModule = wxCLASSINFO(a2dArtBaseModule);

namespace
{

struct StyleScene
{
    StyleScene()
    {
        habitat->SetFourthFill(habitatFill);
        habitat->SetFourthStroke(habitatStroke);
        // No layer setup until UseLayers: the habitat's styles apply.
        habitat->SetLayerSetup(nullptr);
        drawing = new a2dDrawing("d", habitat.Get());
        drawing->SetUseGlobalLayerSetup(false);
        drawing->SetLayerSetup(nullptr);
    }

    // Lays a setup on the drawing whose layer 0 draws in the layer styles.
    void UseLayers()
    {
        layers = new a2dLayers();
        a2dLayerInfo* info = layers->AddIfMissing(0);
        info->SetFill(layerFill);
        info->SetStroke(layerStroke);
        drawing->SetLayerSetup(layers.Get());
    }

    const RecordingDrawer::Call& DrawOnly(a2dCanvasObject* object)
    {
        object->SetRoot(drawing.Get());
        a2dIterC ic(part.Get(), 0);
        object->Render(ic, 1);
        return drawer->m_calls.back();
    }

    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat();
    a2dSmrtPtr<a2dDrawing> drawing;
    a2dSmrtPtr<a2dLayers> layers;
    const a2dFill habitatFill{ *wxGREEN };
    const a2dStroke habitatStroke{ *wxBLUE, 1.0 };
    const a2dFill layerFill{ *wxCYAN };
    const a2dStroke layerStroke{ *wxLIGHT_GREY, 2.0 };
};

} // namespace

TEST(a2dCanvasRenderStylesTest, OwnStylesElseLayerElseHabitat)
{
    ASSERT_NE(a2dStockTransparentFill, nullptr);
    const a2dFill ownFill(*wxRED);
    const a2dStroke ownStroke(*wxBLACK, 3.0);
    struct Case
    {
        const char* what;
        bool layers;
        bool ownFill;
        bool ownStroke;
    };
    for (const Case& c : { Case{ "habitat defaults", false, false, false },
                           Case{ "layer defaults", true, false, false },
                           Case{ "own fill, layer stroke", true, true, false },
                           Case{ "own stroke, habitat fill", false, false, true } })
    {
        SCOPED_TRACE(c.what);
        StyleScene scene;
        if (c.layers)
            scene.UseLayers();
        a2dCanvasObjectPtr object = new RenderRect("o", 0, 0, 10, 10);
        if (c.ownFill)
            object->SetFill(ownFill);
        if (c.ownStroke)
            object->SetStroke(ownStroke);
        const RecordingDrawer::Call& call = scene.DrawOnly(object.Get());
        const a2dFill& fill = c.ownFill ? ownFill : (c.layers ? scene.layerFill : scene.habitatFill);
        const a2dStroke& stroke =
            c.ownStroke ? ownStroke : (c.layers ? scene.layerStroke : scene.habitatStroke);
        EXPECT_EQ(call.m_fill, fill.GetRefData());
        EXPECT_EQ(call.m_stroke, stroke.GetRefData());
    }
}

TEST(a2dCanvasRenderStylesTest, NotFilledIsTransparentWithOrWithoutAFillProperty)
{
    ASSERT_NE(a2dStockTransparentFill, nullptr);
    for (bool withFill : { false, true })
    {
        SCOPED_TRACE(withFill ? "with a Fill property" : "without a Fill property");
        StyleScene scene;
        a2dCanvasObjectPtr object = new RenderRect("o", 0, 0, 10, 10);
        if (withFill)
            object->SetFill(a2dFill(*wxRED));
        object->SetFilled(false);
        const RecordingDrawer::Call& call = scene.DrawOnly(object.Get());
        EXPECT_EQ(call.m_fill, a2dStockTransparentFill->GetRefData());
        EXPECT_EQ(call.m_stroke, scene.habitatStroke.GetRefData());
    }
}

TEST(a2dCanvasRenderStylesTest, InheritStylesKeepWhatTheParentSet)
{
    ASSERT_NE(a2dStockInheritFill, nullptr);
    StyleScene scene;
    const a2dFill parentFill(*wxRED);
    const a2dStroke parentStroke(*wxBLACK, 3.0);
    a2dCanvasObjectPtr parent = new RenderRect("parent", 0, 0, 50, 50);
    parent->SetFill(parentFill);
    parent->SetStroke(parentStroke);
    RenderRect* inheriting = new RenderRect("inheriting", 1, 1, 5, 5);
    inheriting->SetFill(*a2dStockInheritFill);
    inheriting->SetStroke(*a2dStockInheritStroke);
    RenderRect* plain = new RenderRect("plain", 2, 2, 5, 5);
    parent->Append(inheriting);
    parent->Append(plain);

    scene.DrawOnly(parent.Get());
    const auto& calls = scene.drawer->m_calls;
    ASSERT_EQ(scene.drawer->Tags(), (std::vector<wxString>{ "parent", "inheriting", "plain" }));
    // The sentinel is never set on the drawer: the parent's styles stay in force.
    EXPECT_EQ(calls[1].m_fill, parentFill.GetRefData());
    EXPECT_EQ(calls[1].m_stroke, parentStroke.GetRefData());
    // A child without styles takes the defaults, not its parent's.
    EXPECT_EQ(calls[2].m_fill, scene.habitatFill.GetRefData());
    EXPECT_EQ(calls[2].m_stroke, scene.habitatStroke.GetRefData());
}

TEST(a2dCanvasRenderStylesTest, ChildrenOnSameLayerAreDrawnOncePerLayerInLayerOrder)
{
    StyleScene scene;
    scene.layers = new a2dLayers();
    scene.layers->AddIfMissing(1);
    scene.layers->AddIfMissing(2);
    scene.drawing->SetLayerSetup(scene.layers.Get());

    a2dCanvasObjectPtr group = new a2dCanvasObject();
    group->SetChildrenOnSameLayer(true);
    RenderRect* two = new RenderRect("two", 0, 0, 5, 5);
    two->SetLayer(2);
    RenderRect* one = new RenderRect("one", 0, 0, 5, 5);
    one->SetLayer(1);
    group->Append(two);
    group->Append(one);
    group->SetRoot(scene.drawing.Get());

    a2dIterC ic(scene.part.Get(), 0);
    ic.SetPerLayerMode(true);
    ic.SetLayer(1);
    group->Render(ic, 1);
    // Each child once, in the order of the layers, and the context's layer comes back.
    EXPECT_EQ(scene.drawer->Tags(), (std::vector<wxString>{ "one", "two" }));
    EXPECT_EQ(ic.GetLayer(), 1);
}
