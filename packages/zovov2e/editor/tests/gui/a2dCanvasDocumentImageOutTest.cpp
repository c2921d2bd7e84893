// A canvas document written as a bitmap: the size asked for, the area centred and
// filling the image, and the export of the active drawing part's view to a file.
#include "testsupport/a2dTestSupport.h"

#include "../a2dEditorTestSupport.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRect.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasDocumentIOHandlerImage.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/image.h>
#include <wx/mstream.h>

namespace
{
wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// A red 100 by 50 rectangle from the origin.
a2dSmrtPtr<a2dCanvasDocument> RedDocument()
{
    a2dSmrtPtr<a2dCanvasDocument> doc = new a2dCanvasDocument;
    a2dRect* rect = new a2dRect(0.0, 0.0, 100.0, 50.0);
    rect->SetFill(wxColour(255, 0, 0));
    rect->SetStroke(wxColour(255, 0, 0), 0);
    doc->GetDrawing()->Append(rect);
    doc->GetDrawing()->GetRootObject()->Update(a2dCanvasObject::updatemask_force);
    return doc;
}

wxImage Decode(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    image.LoadFile(in, wxBITMAP_TYPE_PNG);
    return image;
}

struct CanvasDocumentImageOutTest : ::testing::Test
{
    void SetUp() override { a2dTheGeneralGlobal->ClearErrors(); }
    void TearDown() override { a2dTheGeneralGlobal->ClearErrors(); }
    a2dTest::TempDir dir;
};
} // namespace

TEST_F(CanvasDocumentImageOutTest, PngOfTheRequestedSizeShowsTheAreaCentred)
{
    a2dSmrtPtr<a2dCanvasDocument> doc = RedDocument();
    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageOut> handler = new a2dCanvasDocumentIOHandlerImageOut(wxBITMAP_TYPE_PNG);
    handler->SetBorder(0, true);
    handler->SetRequestedSize(200, 100);
    handler->SetViewRectangle(0.0, 0.0, 100.0, 50.0);
    ASSERT_TRUE(handler->CanSave(doc.Get()));

    wxMemoryOutputStream out;
    doc->DoSaveDocument(out, handler.Get());
    EXPECT_EQ(doc->GetLastError(), a2dError_NoError) << a2dTheGeneralGlobal->GetErrorsAsString();
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    wxImage image = Decode(bytes);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 200);
    EXPECT_EQ(image.GetHeight(), 100);
    EXPECT_EQ(PixelOf(image, 100, 50), wxColour(255, 0, 0));
    EXPECT_EQ(PixelOf(image, 5, 5), wxColour(255, 0, 0));

    // A border of 50 percent leaves the rim free: the area takes the middle half.
    handler->SetBorder(50, true);
    wxMemoryOutputStream framed;
    doc->DoSaveDocument(framed, handler.Get());
    std::string framedBytes(framed.GetSize(), '\0');
    framed.CopyTo(&framedBytes[0], framedBytes.size());
    image = Decode(framedBytes);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 200);
    EXPECT_EQ(PixelOf(image, 100, 50), wxColour(255, 0, 0));
    EXPECT_NE(PixelOf(image, 5, 5), wxColour(255, 0, 0));
}

TEST_F(CanvasDocumentImageOutTest, WhatCannotBeSaved)
{
    a2dSmrtPtr<a2dCanvasDocument> doc = RedDocument();
    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageOut> handler = new a2dCanvasDocumentIOHandlerImageOut(wxBITMAP_TYPE_PNG);
    a2dSmrtPtr<a2dDocument> plain = new a2dDocument;
    EXPECT_FALSE(handler->CanSave(plain.Get()));
    EXPECT_FALSE(handler->CanSave(nullptr));
    // A type the toolkit has no handler for.
    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageOut> unknown =
        new a2dCanvasDocumentIOHandlerImageOut(static_cast<wxBitmapType>(wxBITMAP_TYPE_MAX - 1));
    EXPECT_FALSE(unknown->CanSave(doc.Get()));
    // "Any" writes the last type accepted.
    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageOut> any = new a2dCanvasDocumentIOHandlerImageOut(wxBITMAP_TYPE_ANY);
    EXPECT_FALSE(any->CanSave(doc.Get()));

    A2D_EXPECT_ASSERT(handler->SetBorder(101, true), "m_border >= 0 && m_border <= 100");
    A2D_EXPECT_NO_ASSERT(handler->SetBorder(150, false));
    EXPECT_EQ(handler->GetBorder(), 150);
    EXPECT_FALSE(handler->GetBorderInPercent());

    // No size asked and no active drawing part: nothing to render.
    ASSERT_EQ(a2dCanvasGlobals->GetActiveDrawingPart(), nullptr);
    handler->SetBorder(0, true);
    wxMemoryOutputStream out;
    doc->DoSaveDocument(out, handler.Get());
    EXPECT_NE(doc->GetLastError(), a2dError_NoError);
    EXPECT_EQ(out.GetSize(), 0u);
}

TEST_F(CanvasDocumentImageOutTest, ViewExportWritesTheActivePartsSize)
{
    a2dSmrtPtr<a2dCanvasDocument> doc = RedDocument();
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(160, 90);
    part->SetShowObjectSilent(doc->GetDrawing()->GetRootObject());
    part->GetDrawer2D()->SetYaxis(true);
    part->GetDrawer2D()->SetMappingWidthHeight(0.0, 0.0, 100.0, 50.0);
    a2dCanvasGlobals->SetActiveDrawingPart(part.Get());

    const wxString path = dir.File("view.png");
    a2dTest::WriteBytes(path, "old");
    const bool saved = a2dCanvasDocument::SaveViewAsImage(doc.Get(), path, wxBITMAP_TYPE_PNG, nullptr);
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    ASSERT_TRUE(saved) << a2dTheGeneralGlobal->GetErrorsAsString();

    wxImage image = Decode(a2dTest::ReadBytes(path));
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 160);
    EXPECT_EQ(image.GetHeight(), 90);
    EXPECT_EQ(PixelOf(image, 80, 45), wxColour(255, 0, 0));
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty());

    // A type without encoder keeps the old file and is reported.
    a2dTest::WriteBytes(path, "old");
    a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
    const bool refused =
        a2dCanvasDocument::SaveViewAsImage(doc.Get(), path, static_cast<wxBitmapType>(wxBITMAP_TYPE_MAX - 1), nullptr);
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(a2dEditorTest::HasError(a2dError_SaveFile));
    EXPECT_EQ(a2dTest::ReadBytes(path), "old");
}
