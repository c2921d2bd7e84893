// A picture imported into a canvas document: which streams the reader takes, the
// picture's size from its pixels and resolution, undo, and pictures refused.
#include "testsupport/a2dTestSupport.h"

#include "a2dEditorTestSupport.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dImage.h"
#include "docview/a2dDocument.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasDocumentIOHandlerImage.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <string>

namespace
{
std::string PngBytes(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 0, 128, 255);
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

a2dImage* LastImage(a2dCanvasObject* parent)
{
    a2dCanvasObjectList* children = parent->GetChildObjectList();
    if (!children || children->empty())
        return nullptr;
    return dynamic_cast<a2dImage*>(children->back());
}

struct CanvasDocumentImageInTest : ::testing::Test
{
    void SetUp() override { a2dTheGeneralGlobal->ClearErrors(); }
    void TearDown() override { a2dTheGeneralGlobal->ClearErrors(); }
};
} // namespace

TEST_F(CanvasDocumentImageInTest, CanLoadAsksTheImageHandler)
{
    const std::string png = PngBytes(4, 2);
    a2dSmrtPtr<a2dCanvasDocument> doc = new a2dCanvasDocument;
    a2dSmrtPtr<a2dDocument> plain = new a2dDocument;
    struct Case
    {
        wxBitmapType type;
        std::string bytes;
        const a2dObject* document;
        bool expected;
    };
    const Case cases[] = {
        { wxBITMAP_TYPE_PNG, png, doc.Get(), true },
        { wxBITMAP_TYPE_ANY, png, doc.Get(), true },
        { wxBITMAP_TYPE_ANY, png, nullptr, true },
        { wxBITMAP_TYPE_BMP, png, doc.Get(), false },
        { wxBITMAP_TYPE_PNG, "not a picture", doc.Get(), false },
        { wxBITMAP_TYPE_ANY, "", doc.Get(), false },
        { wxBITMAP_TYPE_PNG, png, plain.Get(), false },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageIn> in = new a2dCanvasDocumentIOHandlerImageIn(c.type);
        EXPECT_EQ(in->GetDpi(), 72.0);
        wxMemoryInputStream stream(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(in->CanLoad(stream, c.document, nullptr), c.expected) << c.type << " " << c.bytes.size();
    }
    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageIn> in = new a2dCanvasDocumentIOHandlerImageIn(wxBITMAP_TYPE_PNG);
    wxMemoryInputStream stream(png.data(), png.size());
    EXPECT_FALSE(in->CanLoad(stream, nullptr, wxCLASSINFO(a2dDocument)));
}

TEST_F(CanvasDocumentImageInTest, PictureGoesUndoablyUnderTheShownObject)
{
    a2dSmrtPtr<a2dCanvasDocument> doc = new a2dCanvasDocument;
    a2dCanvasObject* shown = new a2dCanvasObject(5.0, 5.0);
    doc->GetDrawing()->Append(shown);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    part->SetShowObjectSilent(shown);

    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageIn> in = new a2dCanvasDocumentIOHandlerImageIn(wxBITMAP_TYPE_PNG);
    in->SetDrawingPart(part.Get());
    EXPECT_EQ(in->GetDrawingPart(), part.Get());
    const std::string png = PngBytes(72, 36);
    wxMemoryInputStream stream(png.data(), png.size());
    ASSERT_TRUE(in->Load(stream, doc.Get())) << a2dTheGeneralGlobal->GetErrorsAsString();
    a2dImage* image = LastImage(shown);
    ASSERT_NE(image, nullptr);
    // 72 pixels at 72 dpi: one inch.
    EXPECT_DOUBLE_EQ(image->GetWidth(), 25.4);
    EXPECT_DOUBLE_EQ(image->GetHeight(), 12.7);
    EXPECT_EQ(image->GetImage().GetWidth(), 72);

    a2dCanvasCommandProcessor* processor = doc->GetDrawing()->GetCanvasCommandProcessor();
    ASSERT_NE(processor, nullptr);
    EXPECT_TRUE(processor->Undo());
    doc->GetDrawing()->ProcessPendingObjects();
    EXPECT_EQ(LastImage(shown), nullptr);
    EXPECT_TRUE(processor->Redo());
    EXPECT_NE(LastImage(shown), nullptr);

    // Without a part the picture goes under the root; another resolution, another size.
    part = nullptr;
    EXPECT_EQ(in->GetDrawingPart(), nullptr);
    in->SetDpi(144.0);
    wxMemoryInputStream second(png.data(), png.size());
    ASSERT_TRUE(in->Load(second, doc.Get()));
    image = LastImage(doc->GetDrawing()->GetRootObject());
    ASSERT_NE(image, nullptr);
    EXPECT_DOUBLE_EQ(image->GetWidth(), 12.7);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());
    // Nothing to ask about when the document goes.
    doc->Modify(false);
}

TEST_F(CanvasDocumentImageInTest, UnreadableOrEmptyPicturesAreRefused)
{
    a2dSmrtPtr<a2dCanvasDocument> doc = new a2dCanvasDocument;
    a2dCanvasObject* root = doc->GetDrawing()->GetRootObject();
    const size_t before = root->GetChildObjectsCount();
    const std::string png = PngBytes(8, 8);
    const std::string inputs[] = { "", "not a picture", png.substr(0, png.size() / 2) };
    for (const std::string& bytes : inputs)
    {
        a2dTheGeneralGlobal->ClearErrors();
        a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageIn> in = new a2dCanvasDocumentIOHandlerImageIn(wxBITMAP_TYPE_ANY);
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        A2D_EXPECT_NO_ASSERT(EXPECT_FALSE(in->Load(stream, doc.Get())));
        EXPECT_TRUE(a2dEditorTest::HasError(a2dError_ImportObject)) << bytes.size();
        EXPECT_EQ(root->GetChildObjectsCount(), before);
    }
}
