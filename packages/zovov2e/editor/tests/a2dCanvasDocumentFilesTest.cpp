// Layer files and bitmap export of the menu commands: names that do not resolve,
// files that cannot be opened or read, documents without layer setup.
#include "testsupport/a2dTestSupport.h"

#include "a2dEditorTestSupport.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dRect.h"
#include "docview/a2dDocument.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasView.h"
#include "general/a2dComEvent.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/filefn.h>

#include <functional>

namespace
{
struct LayerSetupEvents : wxEvtHandler
{
    void On(a2dComEvent& event)
    {
        if (event.GetId() == a2dCanvasDocument::sig_changedLayerSetup)
            ++count;
        event.Skip();
    }
    int count = 0;
};

struct CanvasDocumentFilesTest : ::testing::Test
{
    void SetUp() override
    {
        a2dTheGeneralGlobal->ClearErrors();
        doc = new a2dCanvasDocument;
        ASSERT_NE(doc->GetLayerSetup(), nullptr);
        doc->Bind(wxEVT_COM_EVENT, &LayerSetupEvents::On, &events);
    }
    void TearDown() override
    {
        doc->Unbind(wxEVT_COM_EVENT, &LayerSetupEvents::On, &events);
        a2dTheGeneralGlobal->ClearErrors();
    }
    // The one error reported, with its text.
    void ExpectOneError(const a2dError& code, const wxString& text)
    {
        const a2dErrorVector& errors = a2dGeneralGlobal::GetErrors();
        ASSERT_EQ(errors.size(), 1u) << a2dTheGeneralGlobal->GetErrorsAsString();
        EXPECT_EQ(errors[0], code) << errors[0].GetIdName();
        EXPECT_EQ(errors[0].m_message, text);
    }

    a2dTest::TempDir dir;
    LayerSetupEvents events;
    a2dSmrtPtr<a2dCanvasDocument> doc;
};

const char* const undefinedName = "$H34_NO_SUCH_VARIABLE/layers.cvg";
} // namespace

TEST_F(CanvasDocumentFilesTest, NamesThatDoNotResolveAreReported)
{
    typedef std::function<bool(a2dCanvasDocument*, const wxString&)> Operation;
    struct Case
    {
        const char* what;
        Operation operation;
        const char* emptyText;
    };
    const Case cases[] = {
        { "save", [](a2dCanvasDocument* d, const wxString& f) { return a2dCanvasDocument::SaveLayers(d, f); },
          "Filename  not in :." },
        { "load", [](a2dCanvasDocument* d, const wxString& f) { return a2dCanvasDocument::LoadLayers(d, f); },
          "Filename  not in :." },
        { "image",
          [](a2dCanvasDocument* d, const wxString& f) {
              return a2dCanvasDocument::SaveViewAsImage(d, f, wxBITMAP_TYPE_PNG, nullptr);
          },
          "file name  not in :." },
    };
    a2dLayers* setup = doc->GetLayerSetup();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A cancelled file selector gives an empty name.
        a2dTheGeneralGlobal->ClearErrors();
        EXPECT_FALSE(c.operation(doc.Get(), wxString()));
        ExpectOneError(a2dError_NotSpecified, c.emptyText);

        a2dTheGeneralGlobal->ClearErrors();
        EXPECT_FALSE(c.operation(doc.Get(), undefinedName));
        ExpectOneError(a2dError_CouldNotEvaluatePath,
                       wxString("Could not expand ") + undefinedName + " resulted in " + undefinedName);
        EXPECT_EQ(doc->GetLayerSetup(), setup);
    }
    EXPECT_EQ(events.count, 0);
    EXPECT_FALSE(wxDirExists("$H34_NO_SUCH_VARIABLE"));
}

TEST_F(CanvasDocumentFilesTest, SavedLayersLoadBackAsANewTable)
{
    doc->GetLayerSetup()->GetLayerInfo(3)->SetName("pumps");
    const wxString path = dir.File("layers.cvg");
    ASSERT_TRUE(a2dCanvasDocument::SaveLayers(doc.Get(), wxFileName(path))) << a2dTheGeneralGlobal->GetErrorsAsString();
    EXPECT_TRUE(wxFileExists(path));

    a2dSmrtPtr<a2dCanvasDocument> other = new a2dCanvasDocument;
    a2dLayers* old = other->GetLayerSetup();
    other->Bind(wxEVT_COM_EVENT, &LayerSetupEvents::On, &events);
    ASSERT_TRUE(a2dCanvasDocument::LoadLayers(other.Get(), wxFileName(path))) << a2dTheGeneralGlobal->GetErrorsAsString();
    other->Unbind(wxEVT_COM_EVENT, &LayerSetupEvents::On, &events);
    ASSERT_NE(other->GetLayerSetup(), nullptr);
    EXPECT_NE(other->GetLayerSetup(), old);
    EXPECT_EQ(other->GetLayerSetup()->GetName(3), "pumps");
    EXPECT_EQ(events.count, 1);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());

    // A well-formed file without a layer table gives an empty one.
    a2dTest::WriteBytes(dir.File("empty.cvg"), "<?xml version=\"1.0\"?>\n<cvg classname=\"a2dLayers\"></cvg>\n");
    ASSERT_TRUE(a2dCanvasDocument::LoadLayers(other.Get(), wxFileName(dir.File("empty.cvg"))));
    ASSERT_NE(other->GetLayerSetup(), nullptr);
    EXPECT_TRUE(other->GetLayerSetup()->GetLayerIndex().empty());
}

TEST_F(CanvasDocumentFilesTest, FilesThatCannotBeUsedKeepTheSetup)
{
    a2dLayers* setup = doc->GetLayerSetup();

    // Missing file.
    const wxString missing = dir.File("missing.cvg");
    EXPECT_FALSE(a2dCanvasDocument::LoadLayers(doc.Get(), wxFileName(missing)));
    ExpectOneError(a2dError_FileCouldNotOpen, "Sorry, could not open file " + missing + " for import");
    EXPECT_EQ(doc->GetLayerSetup(), setup);

    // A file that does not read as layers: reported, the old setup stays.
    struct Bad
    {
        const char* name;
        const char* bytes;
    };
    const Bad bad[] = {
        { "broken.cvg", "<?xml version=\"1.0\"?>\n<cvg classname=\"a2dLayers\"><o classname=\"a2dLayers\">" },
        { "text.cvg", "no layers here" },
        { "nothing.cvg", "" },
    };
    for (const Bad& b : bad)
    {
        SCOPED_TRACE(b.name);
        a2dTheGeneralGlobal->ClearErrors();
        a2dTest::WriteBytes(dir.File(b.name), b.bytes);
        EXPECT_FALSE(a2dCanvasDocument::LoadLayers(doc.Get(), wxFileName(dir.File(b.name))));
        EXPECT_TRUE(a2dEditorTest::HasError(a2dError_LoadLayers)) << a2dTheGeneralGlobal->GetErrorsAsString();
        EXPECT_EQ(doc->GetLayerSetup(), setup);
    }
    EXPECT_EQ(events.count, 0);

    // A directory that does not exist.
    a2dTheGeneralGlobal->ClearErrors();
    const wxString nowhere = dir.File("nowhere/layers.cvg");
    EXPECT_FALSE(a2dCanvasDocument::SaveLayers(doc.Get(), wxFileName(nowhere)));
    ExpectOneError(a2dError_FileCouldNotOpen, "Sorry, could not open file " + nowhere + " for saving");

    // No layer setup: nothing written.
    a2dTheGeneralGlobal->ClearErrors();
    doc->SetLayerSetup(nullptr);
    const wxString path = dir.File("none.cvg");
    EXPECT_FALSE(a2dCanvasDocument::SaveLayers(doc.Get(), wxFileName(path)));
    ExpectOneError(a2dError_NotSpecified, "Document does not have layer setup");
    EXPECT_FALSE(wxFileExists(path));
}

TEST_F(CanvasDocumentFilesTest, WithoutCanvasDocumentOrActivePartNothingIsReported)
{
    const wxString path = dir.File("layers.cvg");
    EXPECT_FALSE(a2dCanvasDocument::SaveLayers(nullptr, wxFileName(path)));
    EXPECT_FALSE(a2dCanvasDocument::LoadLayers(nullptr, wxFileName(path)));
    a2dSmrtPtr<a2dDocument> plain = new a2dDocument;
    EXPECT_FALSE(a2dCanvasDocument::SaveLayers(plain.Get(), wxFileName(path)));
    EXPECT_FALSE(a2dCanvasDocument::LoadLayers(plain.Get(), wxFileName(path)));

    ASSERT_EQ(a2dCanvasGlobals->GetActiveDrawingPart(), nullptr);
    const wxString image = dir.File("view.png");
    EXPECT_FALSE(a2dCanvasDocument::SaveViewAsImage(doc.Get(), image, wxBITMAP_TYPE_PNG, nullptr));
    EXPECT_FALSE(wxFileExists(image));
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << a2dTheGeneralGlobal->GetErrorsAsString();
    EXPECT_FALSE(wxFileExists(path));
}

TEST_F(CanvasDocumentFilesTest, ImageIntoAMissingDirectoryIsReported)
{
    // The part draws nothing here: the file fails to open first.
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 80);
    part->SetShowObject(doc->GetDrawing()->GetRootObject());
    a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
    const wxString nowhere = dir.File("nowhere/view.png");
    EXPECT_FALSE(a2dCanvasDocument::SaveViewAsImage(doc.Get(), nowhere, wxBITMAP_TYPE_PNG, nullptr));
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    ExpectOneError(a2dError_FileCouldNotOpen, "Sorry, could not open file " + nowhere + " for saving");
}

TEST_F(CanvasDocumentFilesTest, WriteSvgWritesThePictureThroughASafeWriter)
{
    a2dRect* rect = new a2dRect(0.0, 0.0, 100.0, 50.0);
    doc->GetDrawing()->Append(rect);
    doc->GetDrawing()->GetRootObject()->Update(a2dCanvasObject::updatemask_force);
    a2dSmrtPtr<a2dCanvasView> view = new a2dCanvasView;

    const wxString path = dir.File("view.svg");
    ASSERT_TRUE(doc->WriteSVG(view.Get(), path, doc->GetDrawing()->GetRootObject()))
        << a2dTheGeneralGlobal->GetErrorsAsString();
    const std::string bytes = a2dTest::ReadBytes(path);
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u) << bytes;
    EXPECT_NE(bytes.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(bytes.find("width=\"10cm\" height=\"10cm\" viewBox=\"0 0 100 50\""), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\""), std::string::npos) << bytes;

    // Nothing to draw: reported, and the old file stays.
    a2dTest::WriteBytes(path, "old");
    EXPECT_FALSE(doc->WriteSVG(view.Get(), path));
    EXPECT_FALSE(a2dGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(a2dTest::ReadBytes(path), "old");
    doc->Modify(false);
    // A view that was never opened is let go as a closed one.
    view->SetClosed();
}
