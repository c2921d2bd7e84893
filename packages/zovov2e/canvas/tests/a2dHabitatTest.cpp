// A new habitat's defaults and templates, its announcing setters and its layers file
// look-up; a destroyed drawing id.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingId.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dText.h"
#include "general/a2dComEvent.h"

#include <vector>

namespace
{
struct HabitatEvents : wxEvtHandler
{
    HabitatEvents() { a2dCanvasGlobals->Bind(wxEVT_COM_EVENT, &HabitatEvents::On, this); }
    ~HabitatEvents() override { a2dCanvasGlobals->Unbind(wxEVT_COM_EVENT, &HabitatEvents::On, this); }
    void On(a2dComEvent& event)
    {
        ids.push_back(event.GetId());
        event.Skip();
    }
    std::vector<int> ids;
};
} // namespace

TEST(a2dHabitatTest, NewHabitatHasTwentyLayersAndOneTemplateDrawing)
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    a2dLayers* layers = habitat->GetLayerSetup();
    ASSERT_NE(layers, nullptr);
    const a2dLayerIndex& index = layers->GetLayerIndex();
    ASSERT_EQ(index.size(), 20u);
    EXPECT_EQ(layers->GetName(0), "default");
    for (wxUint16 layer = 1; layer <= 19; ++layer)
    {
        a2dLayerInfo* info = layers->GetLayerInfo(layer);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetName(), wxString::Format("layer %d", layer));
        EXPECT_EQ(info->GetOrder(), layer);
        EXPECT_EQ(info->GetInMap(), layer);
        EXPECT_EQ(info->GetOutMap(), layer);
    }

    a2dDrawing* drawing = habitat->GetDrawingTemplate();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(habitat->GetSymbolDrawingTemplate(), drawing);
    EXPECT_EQ(habitat->GetDiagramDrawingTemplate(), drawing);
    EXPECT_EQ(habitat->GetBuildInDrawingTemplate(), drawing);
    EXPECT_EQ(habitat->GetFifthDrawingTemplate(), drawing);
    // Initialize again gives one new template for all five.
    a2dSmrtPtr<a2dDrawing> first = drawing;
    a2dSmrtPtr<a2dDrawing> own = new a2dDrawing("own");
    habitat->SetFifthDrawingTemplate(own.Get());
    EXPECT_EQ(habitat->GetFifthDrawingTemplate(), own.Get());
    habitat->Initialize();
    drawing = habitat->GetDrawingTemplate();
    EXPECT_NE(drawing, first.Get());
    for (a2dDrawing* other : { habitat->GetSymbolDrawingTemplate(), habitat->GetDiagramDrawingTemplate(),
                               habitat->GetBuildInDrawingTemplate(), habitat->GetFifthDrawingTemplate() })
        EXPECT_EQ(other, drawing);

    EXPECT_DOUBLE_EQ(habitat->GetCoordinateEpsilon(), 1e-10);
    EXPECT_EQ(habitat->GetSelectStroke().GetColour(), wxColour(255, 255, 0));
    EXPECT_DOUBLE_EQ(habitat->GetGridX(), 100.0);
    EXPECT_DOUBLE_EQ(habitat->GetAberPolyToArc(), 1.0);
    EXPECT_DOUBLE_EQ(habitat->GetBooleanEngineMarge().GetValue(), 1e-7);
    EXPECT_DOUBLE_EQ(habitat->GetCameleonScale(), 1.0);
    EXPECT_DOUBLE_EQ(habitat->GetCameleonRowSpacing(), 3.0);
    EXPECT_DOUBLE_EQ(habitat->GetCameleonColumnSpacing(), 30.0);
    EXPECT_TRUE(habitat->GetTextTemplateUsed());
    ASSERT_NE(habitat->GetTextTemplateObject(), nullptr);
    EXPECT_EQ(habitat->GetTextTemplateObject()->GetText(), "");

    // A habitat is not cloned.
    EXPECT_EQ(habitat->Clone(a2dObject::clone_deep), nullptr);
}

TEST(a2dHabitatTest, PinTemplatesAreMadeOnceWithTheirSizes)
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    a2dPin* pin = habitat->GetPin();
    EXPECT_EQ(habitat->GetPin(), pin);
    EXPECT_DOUBLE_EQ(pin->GetWidth(), 9.0);
    a2dPin* can = habitat->GetPinCanConnect();
    EXPECT_EQ(habitat->GetPinCanConnect(), can);
    EXPECT_DOUBLE_EQ(can->GetWidth(), 19.0);
    EXPECT_DOUBLE_EQ(can->GetHeight(), 19.0);
    a2dPin* cannot = habitat->GetPinCannotConnect();
    EXPECT_DOUBLE_EQ(cannot->GetWidth(), 5.5);
    EXPECT_EQ(cannot->GetName(), "global");
    EXPECT_DOUBLE_EQ(habitat->GetHandle()->GetWidth(), 7.0);
}

TEST(a2dHabitatTest, InitializeWithALayerSetupHoldsACopyAndNoneOfAnotherClass)
{
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    layers->Append(new a2dLayerInfo(3, "three"));
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    habitat->Initialize(layers.Get());
    ASSERT_NE(habitat->GetLayerSetup(), nullptr);
    EXPECT_NE(habitat->GetLayerSetup(), layers.Get());
    EXPECT_EQ(habitat->GetLayerSetup()->GetName(3), "three");
}

TEST(a2dHabitatTest, EachSetterSendsOneEvent)
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    HabitatEvents events;
    habitat->SetStroke(habitat->GetStroke()); // the member itself: still announced
    habitat->SetFill(a2dFill(wxColour(1, 2, 3)));
    habitat->SetFont(habitat->GetFont());
    habitat->SetLayer(4);
    habitat->SetTarget(4);
    habitat->SetContourWidth(a2dDistance(2.0, "mm"));
    habitat->SetPathType(1);
    habitat->SetTextStroke(a2dStroke(wxColour(5, 5, 5)));
    habitat->SetTextFill(a2dFill(wxColour(6, 6, 6)));
    EXPECT_EQ(events.ids, (std::vector<int>{a2dHabitat::StrokeChangedId, a2dHabitat::FillChangedId,
                                            a2dHabitat::FontChangedId, a2dHabitat::LayerChangedId,
                                            a2dHabitat::TargetChangedId, a2dHabitat::ContourWidthChangedId,
                                            a2dHabitat::PathTypeChangedId, a2dHabitat::TextStrokeChangedId,
                                            a2dHabitat::TextFillChangedId}));
    EXPECT_EQ(habitat->GetLayer(), 4);
    EXPECT_DOUBLE_EQ(habitat->GetContourWidth().GetValue(), 0.002);

    // Without the template the text styles are the current ones, announced as such.
    events.ids.clear();
    habitat->SetTextTemplateUsed(false);
    habitat->SetTextStroke(a2dStroke(wxColour(7, 7, 7)));
    habitat->SetTextFill(a2dFill(wxColour(8, 8, 8)));
    EXPECT_EQ(events.ids, (std::vector<int>{a2dHabitat::StrokeChangedId, a2dHabitat::FillChangedId}));
    EXPECT_EQ(habitat->GetStroke().GetColour(), wxColour(7, 7, 7));
    EXPECT_EQ(habitat->GetTextFill().GetColour(), wxColour(8, 8, 8));
}

TEST(a2dHabitatTest, SetTextFontWithTemplateChangesTheTemplateOnly)
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    const a2dFont before = habitat->GetFont();
    const a2dFont font = a2dFont(33.0, wxFONTFAMILY_SWISS);
    HabitatEvents events;
    habitat->SetTextFont(font);
    EXPECT_EQ(events.ids, (std::vector<int>{a2dHabitat::TextFontChangedId}));
    EXPECT_DOUBLE_EQ(habitat->GetTextFont().GetSize(), 33.0);
    EXPECT_DOUBLE_EQ(habitat->GetTextTemplateObject()->GetFont().GetSize(), 33.0);
    EXPECT_DOUBLE_EQ(habitat->GetFont().GetSize(), before.GetSize());

    events.ids.clear();
    habitat->SetTextTemplateUsed(false);
    habitat->SetTextFont(a2dFont(12.0, wxFONTFAMILY_SWISS));
    EXPECT_EQ(events.ids, (std::vector<int>{a2dHabitat::FontChangedId}));
    EXPECT_DOUBLE_EQ(habitat->GetFont().GetSize(), 12.0);
}

TEST(a2dHabitatTest, SetLayerWithResetLeavesTheNullStyles)
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    habitat->SetLayer(2, true);
    EXPECT_EQ(habitat->GetLayer(), 2);
    EXPECT_EQ(habitat->GetFill().GetRefData(), nullptr);
    EXPECT_EQ(habitat->GetStroke().GetRefData(), nullptr);
    habitat->SetTextTemplateUsed(false);
    EXPECT_EQ(habitat->GetTextStroke().GetRefData(), nullptr);
}

TEST(a2dHabitatTest, LoadLayersNotOnThePathReportsThePathAndLeavesAnEmptySetup)
{
    a2dTest::TempDir dir;
    a2dPathList paths;
    paths.Add(dir.Path());
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    a2dLayers* before = habitat->GetLayerSetup();
    ASSERT_NE(before, nullptr);
    a2dGeneralGlobal::GetErrors().clear();
    EXPECT_FALSE(habitat->LoadLayers("nowhere.cvg", paths));
    ASSERT_NE(habitat->GetLayerSetup(), nullptr);
    EXPECT_FALSE(habitat->GetLayerSetup()->HasChildren());
    const wxString errors = a2dTheGeneralGlobal->GetErrorsAsString();
    EXPECT_NE(errors.Find("Path to layers settings file nowhere.cvg not found in path"), wxNOT_FOUND) << errors;
    EXPECT_NE(errors.Find(dir.Path()), wxNOT_FOUND) << errors;
    a2dGeneralGlobal::GetErrors().clear();
}

TEST(a2dDrawingIdTest, DestroyedIdLeavesTheRegistry)
{
    {
        a2dDrawingId first("short-lived kind");
        EXPECT_EQ(&a2dDrawingId::GetByName("short-lived kind"), &first);
        {
            a2dTest::AssertScope scope;
            a2dDrawingId second("short-lived kind");
            EXPECT_TRUE(scope.Saw("duplicate id"));
        }
        // The refused duplicate going away leaves the first registered.
        EXPECT_EQ(&a2dDrawingId::GetByName("short-lived kind"), &first);
    }
    EXPECT_EQ(&a2dDrawingId::GetByName("short-lived kind"), &a2dDrawingId_noId());
    // The name can be used again.
    a2dDrawingId again("short-lived kind");
    EXPECT_EQ(&a2dDrawingId::GetByName("short-lived kind"), &again);
}

TEST(a2dHabitatTest, LoadLayersFindsTheFileOnTheGlobalLayerPath)
{
    a2dTest::TempDir dir;
    a2dSmrtPtr<a2dLayers> written = new a2dLayers;
    written->AddDefaultIfMissing();
    written->Append(new a2dLayerInfo(5, "five"));
    ASSERT_TRUE(written->SaveLayers(dir.File("mine.cvg")));

    a2dPathList& paths = a2dCanvasGlobal::GetLayerPathList();
    paths.Add(dir.Path());
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    const bool loaded = habitat->LoadLayers("mine.cvg");
    paths.Remove(dir.Path());
    ASSERT_TRUE(loaded);
    ASSERT_NE(habitat->GetLayerSetup(), nullptr);
    EXPECT_EQ(habitat->GetLayerSetup()->GetLayerIndex().size(), 2u);
    EXPECT_EQ(habitat->GetLayerSetup()->GetName(5), "five");
}
