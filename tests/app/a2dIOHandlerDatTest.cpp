// DAT files of canvas documents: which streams and documents the reader takes, the
// drawing read from the CVG file beside the DAT file, the refused loads, and a saved
// DAT file reading back.
#include "testsupport/a2dTestSupport.h"

#include "a2dIOHandlerDat.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "canvas/a2dRect.h"
#include "editor/a2dCanvasDocument.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <functional>
#include <string>

namespace
{

struct DatHandlerTest : ::testing::Test
{
    void SetUp() override
    {
        a2dTheGeneralGlobal->ClearErrors();
        a2dTest::ClearLogs();
    }

    // A drawing of two rectangles saved as dir/name.
    void WriteCvg(const wxString& name)
    {
        a2dSmrtPtr<a2dCanvasDocument> doc = new a2dCanvasDocument;
        doc->GetDrawing()->Append(new a2dRect(0, 0, 100, 50));
        doc->GetDrawing()->Append(new a2dRect(200, 0, 10, 10));
        a2dSmrtPtr<a2dIOHandlerCVGOut> out(new a2dIOHandlerCVGOut);
        ASSERT_TRUE(doc->SaveToFile(dir.File(name), out.Get())) << a2dTheGeneralGlobal->GetErrorsAsString();
    }

    // Loads the DAT file dir/name (written as "# DAT file") into a new document.
    bool LoadDat(const wxString& name, a2dSmrtPtr<a2dCanvasDocument>& doc)
    {
        a2dTest::WriteBytes(dir.File(name), "# DAT file\n");
        doc = new a2dCanvasDocument;
        doc->SetFilename(wxFileName(dir.File(name)));
        wxFileInputStream stream(dir.File(name));
        a2dSmrtPtr<a2dIOHandlerDatIn> in(new a2dIOHandlerDatIn);
        if (!in->CanLoad(stream, doc.Get(), wxCLASSINFO(a2dCanvasDocument)))
            return false;
        return in->Load(stream, doc.Get());
    }

    a2dTest::TempDir dir;
};

int CountRects(a2dCanvasObject* root)
{
    int count = 0;
    if (a2dCanvasObjectList* children = root->GetChildObjectList())
        for (const auto& child : *children)
            if (dynamic_cast<a2dRect*>(child.Get()))
                ++count;
    return count;
}

// Every object below object, object included.
void ForEachObject(a2dCanvasObject* object, const std::function<void(a2dCanvasObject*)>& visit)
{
    visit(object);
    if (a2dCanvasObjectList* children = object->GetChildObjectList())
        for (const auto& child : *children)
            ForEachObject(child.Get(), visit);
}

} // namespace

TEST_F(DatHandlerTest, AcceptsTheHeadForCanvasDocumentsAndLeavesTheStreamAtItsStart)
{
    struct Case
    {
        std::string bytes;
        bool accepted;
    };
    const Case cases[] = {
        { "# DAT file", true },
        { "# DAT file\nanything after", true },
        { "# DAT filesystem", true },
        { "# DAT fil", false },
        { "", false },
        { "#DAT file\n", false },
        { "# dat file\n", false },
        { "# DAT File\n", false },
        { "# DATA file", false },
        { " # DAT file", false },
        { std::string("# DAT fil\xE9", 10), false },
        { std::string("# DAT fil\0e", 11), false },
    };
    a2dSmrtPtr<a2dCanvasDocument> canvas = new a2dCanvasDocument;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dSmrtPtr<a2dIOHandlerDatIn> in(new a2dIOHandlerDatIn);
    for (const Case& c : cases)
    {
        wxMemoryInputStream stream(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(in->CanLoad(stream, nullptr, nullptr), c.accepted) << c.bytes;
        EXPECT_EQ(stream.TellI(), 0) << c.bytes;
        EXPECT_EQ(in->CanLoad(stream, canvas.Get(), wxCLASSINFO(a2dCanvasDocument)), c.accepted) << c.bytes;
        EXPECT_EQ(stream.TellI(), 0) << c.bytes;
        // Reading the stream again gives its first byte.
        if (!c.bytes.empty())
        {
            EXPECT_EQ(stream.GetC(), static_cast<unsigned char>(c.bytes[0])) << c.bytes;
        }
    }
    // Other objects and other document classes are refused whatever the stream.
    const std::string good = "# DAT file\n";
    wxMemoryInputStream stream(good.data(), good.size());
    EXPECT_FALSE(in->CanLoad(stream, drawing.Get(), nullptr));
    EXPECT_FALSE(in->CanLoad(stream, nullptr, wxCLASSINFO(a2dDocument)));
    EXPECT_FALSE(in->CanLoad(stream, nullptr, wxCLASSINFO(a2dDrawing)));
    EXPECT_TRUE(in->CanLoad(stream, nullptr, wxCLASSINFO(a2dCanvasDocument)));
    EXPECT_EQ(stream.TellI(), 0);
}

TEST_F(DatHandlerTest, HandlersAreMadeByClassNameOnly)
{
    for (const char* name : { "a2dIOHandlerDatIn", "a2dIOHandlerDatOut" })
    {
        a2dSmrtPtr<a2dObject> handler(dynamic_cast<a2dObject*>(wxCreateDynamicObject(name)));
        ASSERT_TRUE(handler) << name;
        EXPECT_EQ(handler->GetClassInfo()->GetClassName(), wxString(name));
    }
}

TEST_F(DatHandlerTest, PlanDatAndPlanReadPlanCvgAndClearTheCheckFlags)
{
    WriteCvg("plan.cvg");
    for (const char* name : { "plan.dat", "plan" })
    {
        a2dSmrtPtr<a2dCanvasDocument> doc;
        ASSERT_TRUE(LoadDat(name, doc)) << name << a2dTheGeneralGlobal->GetErrorsAsString();
        a2dCanvasObject* root = doc->GetDrawing()->GetRootObject();
        EXPECT_EQ(CountRects(root), 2) << name;
        ForEachObject(root,
                      [&](a2dCanvasObject* object)
                      {
                          EXPECT_FALSE(object->GetCheck()) << name;
                          EXPECT_EQ(object->GetRoot(), doc->GetDrawing()) << name;
                      });
        EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << a2dTheGeneralGlobal->GetErrorsAsString();
    }
}

TEST_F(DatHandlerTest, AMissingDrawingIsReportedAndRefused)
{
    a2dSmrtPtr<a2dCanvasDocument> doc;
    EXPECT_FALSE(LoadDat("lost.dat", doc));
    const wxString expected = "Sorry, could not open file " + dir.File("lost.cvg") + " for loading";
    bool reported = false;
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        reported |= error.GetErrorMessage() == expected;
    EXPECT_TRUE(reported) << a2dTheGeneralGlobal->GetErrorsAsString();
    // The document keeps what it had.
    EXPECT_EQ(CountRects(doc->GetDrawing()->GetRootObject()), 0);

    // A drawing file that does not read is a failure too.
    a2dTest::WriteBytes(dir.File("broken.cvg"), "<?xml version=\"1.0\"?>\n<cvg classname=\"a2dCanvasDocument\"><o");
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(LoadDat("broken.dat", doc));
    EXPECT_FALSE(a2dGeneralGlobal::GetErrors().empty());
}

TEST_F(DatHandlerTest, LoadIntoAnotherObjectIsACallersMistake)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    const std::string bytes = "# DAT file\n";
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    a2dSmrtPtr<a2dIOHandlerDatIn> in(new a2dIOHandlerDatIn);
    A2D_EXPECT_ASSERT(EXPECT_FALSE(in->Load(stream, drawing.Get())), "wxStaticCast() used incorrectly");
    A2D_EXPECT_ASSERT(EXPECT_FALSE(in->Load(stream, nullptr)), "wxStaticCast() used incorrectly");
}

TEST_F(DatHandlerTest, ASavedDatFileReadsBack)
{
    a2dSmrtPtr<a2dCanvasDocument> doc = new a2dCanvasDocument;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dSmrtPtr<a2dIOHandlerDatOut> out(new a2dIOHandlerDatOut);
    EXPECT_TRUE(out->CanSave(doc.Get()));
    EXPECT_FALSE(out->CanSave(drawing.Get()));
    EXPECT_FALSE(out->CanSave(nullptr));

    {
        wxFileOutputStream stream(dir.File("plan.dat"));
        ASSERT_TRUE(stream.IsOk());
        EXPECT_TRUE(out->Save(stream, doc.Get()));
    }
    EXPECT_EQ(a2dTest::ReadBytes(dir.File("plan.dat")), "# DAT file\n");

    wxFileInputStream stream(dir.File("plan.dat"));
    a2dSmrtPtr<a2dIOHandlerDatIn> in(new a2dIOHandlerDatIn);
    EXPECT_TRUE(in->CanLoad(stream, doc.Get(), wxCLASSINFO(a2dCanvasDocument)));
}
