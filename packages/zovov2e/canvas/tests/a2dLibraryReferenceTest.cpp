// Library references: the picture with its label under it, hits on the label, the
// box over both, copies, and the default reference a document gives back.
#include "testsupport/a2dTestSupport.h"

#include "../../artbase/tests/a2dFontTestSupport.h"
#include "a2dCanvasXmlTestSupport.h"

#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLibraryReference.h"
#include "canvas/a2dText.h"

TEST(a2dLibraryReferenceTest, LabelUnderThePictureIsDrawnHitAndBoxed)
{
    a2dCanvasObjectPtr shape = new a2dCanvasObject();
    a2dSmrtPtr<a2dLibraryReference> plain = new a2dLibraryReference(0, 0, shape.Get(), wxEmptyString);
    EXPECT_EQ(plain->GetLabel(), nullptr);
    EXPECT_EQ(plain->GetReferencedObject(), shape.Get());
    EXPECT_EQ(plain->GetBbox(), a2dBoundingBox(-50, -50, 50, 50));
    EXPECT_EQ(plain->GetImage().GetWidth(), 100);
    a2dSmrtPtr<a2dObject> plainCopy(plain->Clone(a2dObject::clone_flat));
    ASSERT_TRUE(dynamic_cast<a2dLibraryReference*>(plainCopy.Get()));

    if (a2dFontTest::LiberationDir().empty())
        GTEST_SKIP() << "no Liberation fonts on the font path";
    const a2dFont font = a2dFont::CreateFont(
        a2dFontInfo("Freetype font", "Liberation Sans", "Regular", 10.0, "LiberationSans-Regular.ttf"));
    a2dSmrtPtr<a2dLibraryReference> named = new a2dLibraryReference(0, 0, shape.Get(), "circle", 100.0, nullptr, font);
    a2dText* label = named->GetLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), "circle");
    EXPECT_DOUBLE_EQ(label->GetFont().GetSize(), 20.0);
    EXPECT_DOUBLE_EQ(label->GetPosX(), -50.0);
    EXPECT_DOUBLE_EQ(label->GetPosY(), -70.0);
    // The box reaches down to the label.
    EXPECT_LT(named->GetBbox().GetMinY(), -60.0);

    // A point on the label, outside the picture, hits the reference.
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->Append(named.Get());
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dIterC ic(part.Get(), 0);
    const a2dBoundingBox labelBox = label->GetBbox();
    a2dHitEvent hit((labelBox.GetMinX() + labelBox.GetMaxX()) / 2, (labelBox.GetMinY() + labelBox.GetMaxY()) / 2);
    ASSERT_LT(hit.m_yabs, -50.0);
    wxUint8 kinds = 0x2;
    EXPECT_EQ(top->IsHitWorldChildren(ic, kinds, hit), named.Get());

    // A copy shares the object and has its own label.
    a2dSmrtPtr<a2dObject> copy(named->Clone(a2dObject::clone_flat));
    a2dLibraryReference* copied = dynamic_cast<a2dLibraryReference*>(copy.Get());
    ASSERT_TRUE(copied && copied->GetLabel());
    EXPECT_NE(copied->GetLabel(), label);
    EXPECT_EQ(copied->GetReferencedObject(), shape.Get());
}

TEST(a2dLibraryReferenceTest, ReadBackAsTheDefaultReference)
{
    a2dCanvasObjectPtr shape = new a2dCanvasObject();
    a2dSmrtPtr<a2dLibraryReference> named = new a2dLibraryReference(10, 20, shape.Get(), "arrow", 40.0);
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(a2dCanvasXmlTest::SaveXml(*named));
    a2dLibraryReference* back = dynamic_cast<a2dLibraryReference*>(loaded.Get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetName(), "libraryref");
    ASSERT_TRUE(back->GetLabel());
    EXPECT_EQ(back->GetLabel()->GetText(), "libraryref");
    EXPECT_EQ(back->GetReferencedObject(), nullptr);
    EXPECT_EQ(back->GetPosX(), 0.0);
    EXPECT_EQ(back->GetWidth(), 10.0);
}
