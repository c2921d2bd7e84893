// The CVG reader and writer: the sniff test, object lists as the clipboard and drops
// carry them, drawing streams and layer files.
#include "testsupport/a2dTestSupport.h"

#include "a2dEditorTestSupport.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dRect.h"
#include "editor/a2dCanvasDocument.h"
#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/mstream.h>

#include <string>

using a2dEditorTest::Fixture;
using a2dEditorTest::HasError;

namespace
{

struct CVGTest : ::testing::Test
{
    void SetUp() override
    {
        a2dTheGeneralGlobal->ClearErrors();
        a2dTest::ClearLogs();
    }
};

bool ErrorTextContains(const wxString& text)
{
    return a2dTheGeneralGlobal->GetErrorsAsString().Contains(text);
}

bool LoadObject(const std::string& bytes, a2dSmrtPtr<a2dCanvasObject>& result)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    a2dSmrtPtr<a2dIOHandlerCVGIn> reader = new a2dIOHandlerCVGIn;
    return reader->LoadObject(stream, result);
}

// A stream start of exactly length bytes: the declaration, "<cvg" and "classname"
// placed so that "classname" ends at byte end (the rest is padding).
std::string WithClassnameEndingAt(size_t end)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<cvg ";
    const std::string name = "classname";
    text += std::string(end - name.size() - text.size(), ' ');
    text += name + "=\"a2dCanvasDocument\">\n</cvg>\n";
    return text;
}

} // namespace

TEST_F(CVGTest, SniffTable)
{
    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    a2dSmrtPtr<a2dCanvasObject> object = new a2dCanvasObject;
    const std::string document_ = Fixture("defaults.cvg");
    struct Case
    {
        const char* name;
        std::string bytes;
        const a2dObject* target;
        const wxClassInfo* classInfo;
        bool expected;
    };
    const Case cases[] = {
        { "document, no target", document_, nullptr, nullptr, true },
        { "drawing target", document_, drawing.Get(), nullptr, true },
        { "layers target", document_, layers.Get(), nullptr, true },
        { "document target", document_, document.Get(), nullptr, false },
        { "canvas object target", document_, object.Get(), nullptr, false },
        { "drawing class", document_, nullptr, wxCLASSINFO(a2dDrawing), true },
        { "document class", document_, nullptr, wxCLASSINFO(a2dCanvasDocument), false },
        { "tab after <?xml", "<?xml\tversion=\"1.0\"?>\n<cvg classname=\"a2dCanvasDocument\"></cvg>", nullptr, nullptr,
          false },
        { "no declaration", "<cvg classname=\"a2dCanvasDocument\"></cvg>", nullptr, nullptr, false },
        { "no cvg", "<?xml version=\"1.0\"?>\n<svg classname=\"x\"></svg>", nullptr, nullptr, false },
        { "no classname", "<?xml version=\"1.0\"?>\n<cvg></cvg>", nullptr, nullptr, false },
        { "classname ends at byte 169", WithClassnameEndingAt(169), nullptr, nullptr, true },
        { "classname ends at byte 170", WithClassnameEndingAt(170), nullptr, nullptr, false },
        { "short stream", "<?xml <cvg classname", nullptr, nullptr, true },
        { "empty stream", "", nullptr, nullptr, false },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        wxMemoryInputStream stream(test.bytes.data(), test.bytes.size());
        a2dSmrtPtr<a2dIOHandlerCVGIn> reader = new a2dIOHandlerCVGIn;
        EXPECT_EQ(reader->CanLoad(stream, test.target, test.classInfo), test.expected);
        // The stream is left at its start for the load that follows.
        if (!test.bytes.empty())
            EXPECT_EQ(stream.TellI(), 0);
    }
}

TEST_F(CVGTest, OldClassNamesMakeTheirNewClasses)
{
    a2dSmrtPtr<a2dIOHandlerCVGIn> reader = new a2dIOHandlerCVGIn;
    const std::pair<const char*, const char*> names[] = {
        { "a2dOneColourFill", "a2dFill" },
        { "a2dLinearGradientFill", "a2dFill" },
        { "a2dRadialGradientFill", "a2dFill" },
        { "a2dOneColourStroke", "a2dStroke" },
    };
    for (const auto& name : names)
    {
        SCOPED_TRACE(name.first);
        std::unique_ptr<wxObject> made(reader->CreateObject(name.first));
        ASSERT_TRUE(made);
        EXPECT_EQ(wxString(made->GetClassInfo()->GetClassName()), name.second);
    }
}

// With several objects the result is the last one, read whole with its children.
TEST_F(CVGTest, LoadObjectKeepsTheLastOfTwo)
{
    a2dSmrtPtr<a2dCanvasObject> result;
    ASSERT_TRUE(LoadObject(Fixture("objects.cvg"), result)) << a2dTheGeneralGlobal->GetErrorsAsString();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetName(), "second");
    ASSERT_TRUE(result->GetChildObjectList());
    ASSERT_EQ(result->GetChildObjectList()->size(), 1u);
    EXPECT_TRUE(dynamic_cast<a2dRect*>(result->GetChildObjectList()->front()));
}

// A class that is unknown, or known but no canvas object, is never made: the load
// answers false with an empty result and says which class it skipped.
TEST_F(CVGTest, LoadObjectRefusesUnknownAndNonCanvasClasses)
{
    const std::pair<const char*, const char*> cases[] = {
        { "unknown-class.cvg", "could not create a2dCanvasObject a2dNoSuchObject, will be skipped line 7" },
        { "non-canvas-class.cvg", "could not create a2dCanvasObject a2dIOHandlerCVGOut, will be skipped line 5" },
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.first);
        a2dTheGeneralGlobal->ClearErrors();
        a2dSmrtPtr<a2dCanvasObject> result = new a2dCanvasObject;
        bool loaded = true;
        A2D_EXPECT_NO_ASSERT(loaded = LoadObject(Fixture(test.first), result));
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(result);
        EXPECT_TRUE(HasError(a2dError_XMLparse));
        EXPECT_TRUE(ErrorTextContains(test.second)) << a2dTheGeneralGlobal->GetErrorsAsString();
    }
}

TEST_F(CVGTest, LoadObjectOfMalformedInputIsAParseError)
{
    const char* const inputs[] = {
        "<?xml version=\"1.0\"?>\n<cvg><title></title><desc></desc></cvg>",
        "<?xml version=\"1.0\"?>\n<cvg><o classname=\"a2dCanvasObject\"></cvg>",
        "<?xml version=\"1.0\"?>\n<svg/>",
        "",
    };
    for (const char* input : inputs)
    {
        SCOPED_TRACE(input);
        a2dTheGeneralGlobal->ClearErrors();
        a2dSmrtPtr<a2dCanvasObject> result;
        bool loaded = true;
        A2D_EXPECT_NO_ASSERT(loaded = LoadObject(input, result));
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(result);
        EXPECT_TRUE(ErrorTextContains("CVG parsing error")) << a2dTheGeneralGlobal->GetErrorsAsString();
    }
}

// The object list form byte for byte, and what LoadObject makes of it.
TEST_F(CVGTest, ObjectListWrittenAndReadBack)
{
    a2dSmrtPtr<a2dCanvasObject> first = new a2dCanvasObject(1.0, 2.0);
    a2dSmrtPtr<a2dCanvasObject> second = new a2dCanvasObject(0.0, 0.0);
    second->SetName("second");
    a2dStringOutputStream stream;
    a2dSmrtPtr<a2dIOHandlerCVGOut> out = new a2dIOHandlerCVGOut;
    ASSERT_TRUE(out->WriteCvgStartDocument(stream));
    a2dIOHandlerCVGOut::SaveObjectTree(*out, first.Get());
    a2dIOHandlerCVGOut::SaveObjectTree(*out, second.Get());
    out->WriteCvgEndDocument();
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n\n"
                             "<cvg classname=\"a2dIOHandlerCVGOut\">\n"
                             "    <title></title>\n"
                             "    <desc></desc>\n"
                             "    <o classname=\"a2dCanvasObject\"\n";
    const std::string bytes = stream.GetBytes();
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "\n</cvg>") << bytes;

    a2dSmrtPtr<a2dCanvasObject> result;
    ASSERT_TRUE(LoadObject(bytes, result)) << a2dTheGeneralGlobal->GetErrorsAsString();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetName(), "second");
}

TEST_F(CVGTest, DrawingStreamRoundTrip)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("clip");
    const std::string fixture = Fixture("drawing.cvg");
    wxMemoryInputStream stream(fixture.data(), fixture.size());
    a2dSmrtPtr<a2dIOHandlerCVGIn> reader = new a2dIOHandlerCVGIn;
    ASSERT_TRUE(reader->CanLoad(stream, drawing.Get(), nullptr));
    ASSERT_TRUE(reader->LoadDrawing(stream, drawing.Get())) << a2dTheGeneralGlobal->GetErrorsAsString();
    ASSERT_EQ(drawing->GetRootObject()->GetChildObjectList()->size(), 2u);
    // The drawing sets the version of its own form.
    EXPECT_EQ(reader->GetVersion(), "1");

    // Written from one object: only that object is inside the drawing's element.
    a2dCanvasObject* rect = drawing->GetRootObject()->GetChildObjectList()->front();
    a2dStringOutputStream written;
    a2dSmrtPtr<a2dIOHandlerCVGOut> writer = new a2dIOHandlerCVGOut;
    ASSERT_TRUE(writer->SaveDrawing(written, drawing.Get(), rect));
    EXPECT_EQ(written.GetBytes().find("<cvg>"), 57u) << written.GetBytes();
    a2dSmrtPtr<a2dDrawing> back = new a2dDrawing;
    wxMemoryInputStream again(written.GetBytes().data(), written.GetBytes().size());
    ASSERT_TRUE(reader->LoadDrawing(again, back.Get())) << a2dTheGeneralGlobal->GetErrorsAsString();
    EXPECT_EQ(back->GetRootObject()->GetPosX(), 1.0);
    EXPECT_FALSE(back->GetRootObject()->HasChildren());

    // The whole drawing.
    a2dStringOutputStream whole;
    ASSERT_TRUE(writer->SaveDrawing(whole, drawing.Get()));
    a2dSmrtPtr<a2dDrawing> full = new a2dDrawing;
    wxMemoryInputStream third(whole.GetBytes().data(), whole.GetBytes().size());
    ASSERT_TRUE(reader->LoadDrawing(third, full.Get()));
    EXPECT_EQ(full->GetRootObject()->GetChildObjectList()->size(), 2u);
}

TEST_F(CVGTest, SavingToAFailedStreamIsReported)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dStringOutputStream stream;
    stream.Reset(wxSTREAM_WRITE_ERROR);
    a2dSmrtPtr<a2dIOHandlerCVGOut> writer = new a2dIOHandlerCVGOut;
    EXPECT_FALSE(writer->SaveDrawing(stream, drawing.Get()));
    EXPECT_TRUE(HasError(a2dError_FileCouldNotOpen));
    EXPECT_TRUE(ErrorTextContains("Sorry, could not open stream for saving"));
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(writer->WriteCvgStartDocument(stream));
    EXPECT_TRUE(HasError(a2dError_FileCouldNotOpen));
}

TEST_F(CVGTest, LayerFiles)
{
    const std::string fixture = Fixture("layers.cvg");
    wxMemoryInputStream stream(fixture.data(), fixture.size());
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    a2dSmrtPtr<a2dIOHandlerCVGIn> reader = new a2dIOHandlerCVGIn;
    ASSERT_TRUE(reader->CanLoad(stream, layers.Get(), nullptr));
    ASSERT_TRUE(reader->LoadLayers(stream, layers.Get()));
    EXPECT_EQ(layers->GetName(7), "seven");

    a2dStringOutputStream written;
    a2dSmrtPtr<a2dIOHandlerCVGOut> writer = new a2dIOHandlerCVGOut;
    ASSERT_TRUE(writer->SaveLayers(written, layers.Get()));
    a2dSmrtPtr<a2dLayers> back = new a2dLayers;
    wxMemoryInputStream again(written.GetBytes().data(), written.GetBytes().size());
    ASSERT_TRUE(reader->LoadLayers(again, back.Get()));
    EXPECT_EQ(back->GetLayerIndex().size(), layers->GetLayerIndex().size());
    EXPECT_EQ(back->GetName(7), "seven");

    // Another object where the table should be: the end of "cvg" is missing there.
    const std::string wrong = Fixture("layers-wrong-object.cvg");
    wxMemoryInputStream third(wrong.data(), wrong.size());
    a2dSmrtPtr<a2dLayers> none = new a2dLayers;
    EXPECT_FALSE(reader->LoadLayers(third, none.Get()));
    EXPECT_TRUE(ErrorTextContains("CVG parsing error"));
}
