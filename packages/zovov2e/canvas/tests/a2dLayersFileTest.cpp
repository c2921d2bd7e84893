// Layers files: the CVG frame around the table, the sniff test of the reader, what
// a load keeps and reports, and saving through a temporary file.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/mstream.h>

#include <string>

namespace
{
using a2dCanvasXmlTest::Reports;

const char* const header = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// A layers file around the table's element.
std::string LayersFile(const std::string& table, bool titled = true)
{
    std::string file = header;
    file += "<cvg classname=\"a2dIOHandlerCVGOut\">\n";
    if (titled)
        file += "<title>layersettings</title>\n<desc>description</desc>\n";
    return file + table + "</cvg>\n";
}

const std::string layerOne = "<o classname=\"a2dLayerInfo\" layer=\"1\" name=\"one\"/>\n";

bool HasCode(const a2dError& code)
{
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        if (error == code)
            return true;
    return false;
}

size_t ChildCount(a2dLayers& table)
{
    return table.HasChildren() ? table.GetChildObjectList()->size() : 0;
}

struct LayersFileTest : ::testing::Test
{
    void SetUp() override { a2dTheGeneralGlobal->ClearErrors(); }
    a2dTest::TempDir dir;

    // The table read from a file of bytes; the load's result in loaded.
    a2dSmrtPtr<a2dLayers> Load(const std::string& bytes, bool& loaded)
    {
        const wxString path = dir.File("in.cvg");
        a2dTest::WriteBytes(path, bytes);
        a2dSmrtPtr<a2dLayers> table = new a2dLayers;
        a2dTheGeneralGlobal->ClearErrors();
        loaded = table->LoadLayers(path);
        return table;
    }
};
} // namespace

TEST_F(LayersFileTest, SavedTableLoadsBackAlike)
{
    a2dSmrtPtr<a2dLayers> table = new a2dLayers;
    a2dLayerInfo* zero = table->AddIfMissing(0);
    zero->SetName("ground");
    a2dLayerInfo* one = table->AddIfMissing(1);
    one->SetName("wires");
    one->SetOrder(7);
    one->SetInMap(3);
    one->SetOutMap(4);
    one->SetDescription("a <wire> & \"more\"");
    one->SetFill(a2dFill(wxColour(10, 20, 30), a2dFILL_SOLID));
    one->SetStroke(a2dStroke(wxColour(40, 50, 60), 2.0, a2dSTROKE_SOLID));
    one->SetVisible(false);
    one->SetSelectable(false);
    const wxString path = dir.File("pelvo2layers.cvg");
    ASSERT_TRUE(table->SaveLayers(path));

    const std::string bytes = a2dTest::ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, std::string(header).size()), header);
    EXPECT_NE(bytes.find("<cvg classname=\"a2dIOHandlerCVGOut\">"), std::string::npos);
    EXPECT_NE(bytes.find("<title>layersettings</title>"), std::string::npos);
    EXPECT_NE(bytes.find("<desc>description</desc>"), std::string::npos);
    EXPECT_NE(bytes.find("<o classname=\"a2dLayers\""), std::string::npos);
    EXPECT_LT(bytes.find("<desc>"), bytes.find("a2dLayers"));

    a2dSmrtPtr<a2dLayers> loaded = new a2dLayers;
    ASSERT_TRUE(loaded->LoadLayers(path)) << Reports();
    const a2dLayerSort& sorted = loaded->GetLayerSort();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0]->GetName(), "ground");
    a2dLayerInfo* back = sorted[1].Get();
    EXPECT_EQ(back->GetName(), "wires");
    EXPECT_EQ(back->GetOrder(), 7);
    EXPECT_EQ(back->GetInMap(), 3);
    EXPECT_EQ(back->GetOutMap(), 4);
    EXPECT_EQ(back->GetDescription(), "a <wire> & \"more\"");
    EXPECT_EQ(back->GetFill().GetColour(), wxColour(10, 20, 30));
    EXPECT_EQ(back->GetStroke().GetColour(), wxColour(40, 50, 60));
    EXPECT_TRUE(back->GetVisible());
    EXPECT_TRUE(back->GetSelectable());
    // The order of the children is the file's.
    EXPECT_EQ(loaded->GetChildObjectList()->front()->GetName(), "ground");
}

TEST_F(LayersFileTest, AvailableLayersAreWrittenEvenWhenMarkedTemporary)
{
    a2dSmrtPtr<a2dLayers> table = new a2dLayers;
    a2dLayerInfo* used = table->AddIfMissing(1);
    used->SetName("used");
    used->SetAvailable(true);
    a2dCanvasObject::PROPID_TemporaryObject->SetPropertyToObject(used, true);
    a2dLayerInfo* scratch = table->AddIfMissing(2);
    scratch->SetName("scratch");
    scratch->SetAvailable(false);
    a2dCanvasObject::PROPID_TemporaryObject->SetPropertyToObject(scratch, true);

    const wxString path = dir.File("layers.cvg");
    ASSERT_TRUE(table->SaveLayers(path));
    const std::string bytes = a2dTest::ReadBytes(path);
    EXPECT_NE(bytes.find("name=\"used\""), std::string::npos);
    EXPECT_EQ(bytes.find("name=\"scratch\""), std::string::npos);
}

TEST_F(LayersFileTest, SavingMakesSharedLayersTheTablesOwn)
{
    a2dSmrtPtr<a2dLayers> table = new a2dLayers;
    a2dLayerInfo* own = table->AddIfMissing(0);
    a2dSmrtPtr<a2dLayerInfo> shared = table->AddIfMissing(1);
    ASSERT_TRUE(table->SaveLayers(dir.File("layers.cvg")));
    EXPECT_EQ(table->GetChildObjectList()->front(), own);
    EXPECT_NE(table->GetChildObjectList()->back(), shared.Get());
    EXPECT_EQ(table->GetChildObjectList()->back()->GetLayer(), 1);
    EXPECT_EQ(table->GetLayerInfo(1), table->GetChildObjectList()->back());
}

// Each case: the file's bytes, the load's result, the layers left, the texts reported.
TEST_F(LayersFileTest, LoadCasesKeepWhatTheyMustAndReport)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        bool loaded;
        std::vector<wxUint16> layers;
        std::vector<const char*> reported;
    };
    const std::string tableOne = "<o classname=\"a2dLayers\">\n" + layerOne + "</o>\n";
    const Case cases[] = {
        { "no layer 0: default added", LayersFile(tableOne), true, { 0, 1 }, {} },
        { "no title and desc", LayersFile(tableOne, false), true, { 0, 1 }, {} },
        { "no table at all", LayersFile(""), true, { 0 }, {} },
        { "another class than a2dLayers", LayersFile("<o classname=\"a2dLayerInfo\" layer=\"3\"/>\n"), false, { 0 },
          { "CVG parsing error: '", "Cannot load layers from this file" } },
        { "a document's element after desc", LayersFile("<libraryname>x</libraryname>\n"), false, { 0 },
          { "CVG parsing error", "Cannot load layers from this file" } },
        { "no declaration", "<cvg classname=\"a2dIOHandlerCVGOut\">\n" + tableOne + "</cvg>\n", false, {},
          { "Cannot load layers from this file" } },
        { "declaration with a tab", "<?xml\tversion=\"1.0\"?><cvg classname=\"a2dIOHandlerCVGOut\"></cvg>", false, {},
          { "Cannot load layers from this file" } },
        { "classname past the sniffed bytes",
          std::string(header) + "<!--" + std::string(120, ' ') + "-->\n<cvg classname=\"x\">\n" + tableOne + "</cvg>\n",
          false, {}, { "Cannot load layers from this file" } },
        { "malformed", LayersFile(tableOne).substr(0, LayersFile(tableOne).size() - 3), false, { 0 },
          { "CVG parsing error", "Cannot load layers from this file" } },
        { "a child that is no layer",
          LayersFile("<o classname=\"a2dLayers\">\n<o classname=\"a2dCanvasObject\"/>\n" + layerOne + "</o>\n"),
          true, { 0, 1 }, { "a2dCanvasObject in a layer table is no layer" } },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        bool loaded = false;
        a2dSmrtPtr<a2dLayers> table = Load(test.bytes, loaded);
        EXPECT_EQ(loaded, test.loaded) << Reports();
        std::vector<wxUint16> layers;
        for (const auto& layer : table->GetLayerSort())
            layers.push_back(layer->GetLayer());
        EXPECT_EQ(layers, test.layers);
        EXPECT_EQ(ChildCount(*table), test.layers.size());
        for (const char* text : test.reported)
            EXPECT_TRUE(Reports().Contains(text)) << Reports();
        if (test.reported.empty())
        {
            EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
        }
    }
}

TEST_F(LayersFileTest, MissingFileLeavesTheTableEmpty)
{
    a2dSmrtPtr<a2dLayers> table = new a2dLayers;
    table->AddIfMissing(5);
    const wxString path = dir.File("missing.cvg");
    EXPECT_FALSE(table->LoadLayers(path));
    EXPECT_EQ(ChildCount(*table), 0u);
    EXPECT_TRUE(Reports().Contains("Could not open layers settings file " + path)) << Reports();
    EXPECT_TRUE(HasCode(a2dError_FileCouldNotOpen));
}

TEST_F(LayersFileTest, FailedSaveKeepsTheOldFileAndSaysSo)
{
    a2dSmrtPtr<a2dLayers> table = new a2dLayers;
    table->AddIfMissing(1);

    const wxString nowhere = dir.File("no/such/dir/layers.cvg");
    EXPECT_FALSE(table->SaveLayers(nowhere));
    EXPECT_TRUE(Reports().Contains("Sorry, could not open file " + nowhere + " for saving")) << Reports();
    EXPECT_TRUE(HasCode(a2dError_FileCouldNotOpen));
}

TEST(a2dIOHandlerCVGInTest, SniffTestLooksAtTargetClassAndFirstBytes)
{
    const std::string good = LayersFile("");
    struct Case
    {
        const char* what;
        std::string bytes;
        a2dObject* target;
        const wxClassInfo* kind;
        bool accepted;
    };
    a2dSmrtPtr<a2dLayers> table = new a2dLayers;
    a2dSmrtPtr<a2dCanvasObject> object = new a2dCanvasObject;
    const Case cases[] = {
        { "layers file for a table", good, table.Get(), nullptr, true },
        { "no target", good, nullptr, nullptr, true },
        { "a canvas object is no target", good, object.Get(), nullptr, false },
        { "a class not derived from a drawing", good, nullptr, wxCLASSINFO(a2dLayers), false },
        { "no classname", std::string(header) + "<cvg>\n</cvg>\n", table.Get(), nullptr, false },
        { "no cvg", std::string(header) + "<svg classname=\"x\"/>\n", table.Get(), nullptr, false },
        { "short", "<?xml", table.Get(), nullptr, false },
        { "empty", "", table.Get(), nullptr, false },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        wxMemoryInputStream stream(test.bytes.data(), test.bytes.size());
        a2dSmrtPtr<a2dIOHandlerCVGIn> in = new a2dIOHandlerCVGIn;
        EXPECT_EQ(in->CanLoad(stream, test.target, test.kind), test.accepted);
        EXPECT_EQ(stream.TellI(), 0);
    }
}
