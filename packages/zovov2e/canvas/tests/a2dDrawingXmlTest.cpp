// The drawing's XML form: what a round trip keeps, the defaults of a sparse element,
// the layer setup written or taken from the habitat, and the stand-alone document.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dRect.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/mstream.h>

#include <string>

namespace
{
using a2dCanvasXmlTest::Reports;

std::string SaveDrawing(a2dDrawing& drawing)
{
    a2dStringOutputStream stream;
    a2dIOHandlerXmlSerOut out;
    EXPECT_TRUE(out.Save(stream, &drawing));
    return stream.GetBytes();
}

bool LoadDrawing(const std::string& bytes, a2dDrawing& drawing)
{
    a2dTheGeneralGlobal->ClearErrors();
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    a2dIOHandlerXmlSerIn in;
    return in.Load(stream, &drawing);
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

size_t ChildCount(const a2dCanvasObject* object)
{
    return object->HasChildren() ? object->GetChildObjectList()->size() : 0;
}
} // namespace

TEST(a2dDrawingXmlTest, RoundTripKeepsSettingsLayersAndObjects)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("plan");
    drawing->SetInitialSize(300.5, 200.0);
    drawing->SetUnits("mm");
    drawing->SetUnitsMeasure("um");
    drawing->SetNormalizeScale(4.0);
    drawing->SetUnitsAccuracy(0.25);
    drawing->SetUnitsScale(2.0);
    drawing->SetMayEdit(false);
    drawing->SetDescription("heating <circuit> & \"solar\"");
    drawing->SetSaveLayerSetup(true);
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    layers->AddIfMissing(0);
    layers->AddIfMissing(3)->SetName("pipes");
    drawing->SetLayerSetup(layers);
    drawing->GetRootObject()->Append(new a2dRect(1, 2, 3, 4));
    drawing->GetRootObject()->Append(new a2dRect(5, 6, 7, 8));

    const std::string bytes = SaveDrawing(*drawing);
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n", 0), 0u) << bytes;
    EXPECT_NE(bytes.find("<cvg>"), std::string::npos) << bytes;
    EXPECT_EQ(Count(bytes, "<cvg"), 1u);
    EXPECT_EQ(Count(bytes, "</cvg>"), 1u);
    EXPECT_EQ(Count(bytes, "classname=\"a2dDrawing\""), 1u);
    EXPECT_LT(bytes.find("<cvg>"), bytes.find("classname=\"a2dDrawing\""));
    EXPECT_NE(bytes.find("<title>plan</title>"), std::string::npos);

    a2dSmrtPtr<a2dDrawing> back = new a2dDrawing;
    a2dCanvasObject* root = back->GetRootObject();
    ASSERT_TRUE(LoadDrawing(bytes, *back)) << Reports();
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    EXPECT_EQ(back->GetInitialSizeX(), 300.5);
    EXPECT_EQ(back->GetInitialSizeY(), 200.0);
    EXPECT_EQ(back->GetUnits(), "mm");
    EXPECT_EQ(back->GetUnitsMeasure(), "um");
    EXPECT_EQ(back->GetNormalizeScale(), 4.0);
    EXPECT_EQ(back->GetUnitsAccuracy(), 0.25);
    EXPECT_EQ(back->GetUnitsScale(), 2.0);
    EXPECT_FALSE(back->GetMayEdit());
    EXPECT_EQ(back->GetDrawingId(), a2dDrawingId_normal());
    EXPECT_EQ(back->GetDescription(), "heating <circuit> & \"solar\"");
    EXPECT_EQ(back->GetTitle(), "plan");
    EXPECT_EQ(back->GetName(), "plan");
    // The root keeps its identity; its content is the file's.
    EXPECT_EQ(back->GetRootObject(), root);
    EXPECT_EQ(ChildCount(root), 2u);
    EXPECT_EQ(root->GetRoot(), back.Get());
    ASSERT_TRUE(back->GetLayerSetup());
    EXPECT_EQ(back->GetLayerSetup()->GetName(3), "pipes");
    EXPECT_EQ(back->GetLayerSetup()->GetRoot(), back.Get());
}

TEST(a2dDrawingXmlTest, SparseElementTakesTheDefaults)
{
    const std::string bytes = "<?xml version=\"1.0\"?>\n<cvg><o classname=\"a2dDrawing\"></o></cvg>";
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    drawing->SetInitialSize(1, 1);
    drawing->SetUnits("m");
    drawing->SetUnitsScale(7.5);
    drawing->SetMayEdit(false);
    a2dCanvasObject* root = drawing->GetRootObject();
    root->Append(new a2dRect(0, 0, 1, 1));
    ASSERT_TRUE(LoadDrawing(bytes, *drawing)) << Reports();
    EXPECT_EQ(drawing->GetInitialSizeX(), 100.0);
    EXPECT_EQ(drawing->GetInitialSizeY(), 100.0);
    EXPECT_EQ(drawing->GetUnitsAccuracy(), 0.001);
    EXPECT_EQ(drawing->GetNormalizeScale(), 1.0);
    EXPECT_EQ(drawing->GetUnits(), "non");
    EXPECT_EQ(drawing->GetUnitsMeasure(), "non");
    EXPECT_EQ(drawing->GetUnitsScale(), 7.5);
    EXPECT_TRUE(drawing->GetMayEdit());
    EXPECT_EQ(drawing->GetDrawingId(), a2dDrawingId_normal());
    // No "drawing" element: the root stays as it was.
    EXPECT_EQ(drawing->GetRootObject(), root);
    EXPECT_EQ(ChildCount(root), 1u);
}

TEST(a2dDrawingXmlTest, LayerSetupNotSavedComesFromTheHabitat)
{
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    ASSERT_TRUE(habitat);
    a2dSmrtPtr<a2dLayers> habitatLayers = new a2dLayers;
    habitatLayers->AddIfMissing(9)->SetName("from habitat");
    a2dSmrtPtr<a2dLayers> previous = habitat->GetLayerSetup();
    habitat->SetLayerSetup(habitatLayers);

    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    drawing->SetSaveLayerSetup(false);
    a2dSmrtPtr<a2dLayers> own = new a2dLayers;
    own->AddIfMissing(4)->SetName("own");
    drawing->SetLayerSetup(own);
    const std::string bytes = SaveDrawing(*drawing);
    EXPECT_EQ(bytes.find("a2dLayers"), std::string::npos);

    a2dSmrtPtr<a2dDrawing> back = new a2dDrawing;
    ASSERT_TRUE(LoadDrawing(bytes, *back)) << Reports();
    ASSERT_TRUE(back->GetLayerSetup());
    EXPECT_NE(back->GetLayerSetup(), habitatLayers.Get());
    EXPECT_EQ(back->GetLayerSetup()->GetLayerIndexByName("from habitat"), 9);
    EXPECT_EQ(back->GetLayerSetup()->GetLayerIndexByName("own"), -1);
    habitat->SetLayerSetup(previous);
}

// The written marks of one save must not leak into the next: each drawing's layer
// setup, the document's own and those of the appearances inside it, is written again
// in full, not as a reference to a former file.
TEST(a2dDrawingXmlTest, SavingTwiceWritesTheSameBytes)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("plan");
    drawing->GetRootObject()->Append(new a2dRect(1, 2, 3, 4));
    a2dCameleon* cameleon = new a2dCameleon("pump", 0, 0);
    drawing->GetRootObject()->Append(cameleon);
    cameleon->GetDiagram(true)->GetDrawing()->Append(new a2dRect(0, 0, 1, 1));

    const std::string first = SaveDrawing(*drawing);
    EXPECT_EQ(Count(first, "classname=\"a2dLayers\" refid"), 0u);
    const std::string second = SaveDrawing(*drawing);
    EXPECT_EQ(first, second);

    a2dTest::ClearLogs();
    a2dSmrtPtr<a2dDrawing> back = new a2dDrawing;
    ASSERT_TRUE(LoadDrawing(second, *back)) << Reports();
    EXPECT_FALSE(a2dTest::LogContains("Reference not resolved"));
    EXPECT_EQ(Reports(), "");
}

TEST(a2dDrawingXmlTest, NumbersAreWrittenInTheCLocale)
{
    a2dTest::CommaLocale comma;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    drawing->SetInitialSize(12.5, 0.75);
    const std::string bytes = SaveDrawing(*drawing);
    EXPECT_NE(bytes.find("initialSizeX=\"12.5\""), std::string::npos) << bytes;
    a2dSmrtPtr<a2dDrawing> back = new a2dDrawing;
    ASSERT_TRUE(LoadDrawing(bytes, *back)) << Reports();
    EXPECT_EQ(back->GetInitialSizeY(), 0.75);
}

TEST(a2dDrawingXmlTest, BrokenDocumentsAreReportedNotAsserted)
{
    const char* const cases[] = {
        "<?xml version=\"1.0\"?>\n<svg/>",
        "<?xml version=\"1.0\"?>\n<cvg><o classname=\"a2dDrawing\"><drawing></drawing></o></cvg>",
        "<?xml version=\"1.0\"?>\n<cvg><o classname=\"a2dDrawing\"><title>x</title><desc>y",
    };
    for (const char* bytes : cases)
    {
        SCOPED_TRACE(bytes);
        a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
        LoadDrawing(bytes, *drawing);
        EXPECT_FALSE(a2dGeneralGlobal::GetErrors().empty());
        EXPECT_TRUE(drawing->GetRootObject());
    }
    // A root named by an id that never comes: the root stays as it was.
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasObject* root = drawing->GetRootObject();
    LoadDrawing("<?xml version=\"1.0\"?>\n<cvg><o classname=\"a2dDrawing\" rootobject=\"77\"></o></cvg>", *drawing);
    EXPECT_EQ(drawing->GetRootObject(), root);
}
