// Text pins on the text's box, moved after an edit, and the snap points of a text.
#include "testsupport/a2dTestSupport.h"

#include "../../artbase/tests/a2dFontTestSupport.h"

#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dText.h"
#include "canvas/a2dVectorPath.h"

#include <memory>

namespace
{
// A font that measures without a display.
a2dFont MeasuredFont()
{
    return a2dFont::CreateFont(a2dFontInfo("Freetype font", "Liberation Sans", "Regular", 10.0,
                                           "LiberationSans-Regular.ttf"));
}
} // namespace

TEST(a2dTextPinsTest, NinePinsOnTheBoxFollowAnEdit)
{
    a2dPinClass pinClass("textpins");
    pinClass.AddConnectable(&pinClass);
    pinClass.SetConnectionGenerator(new a2dConnectionGenerator());
    if (a2dFontTest::LiberationDir().empty())
        GTEST_SKIP() << "no Liberation fonts on the font path";
    a2dSmrtPtr<a2dText> text = new a2dText("ab", 0, 0, MeasuredFont());
    text->SetGeneratePins(false);
    EXPECT_FALSE(text->GeneratePins(&pinClass, a2dConnectTask_MayConnect, 0, 0));
    EXPECT_EQ(text->GetPinCount(), 0);
    EXPECT_FALSE(text->AdjustPinLocation());

    text->SetGeneratePins(true);
    ASSERT_TRUE(text->GeneratePins(&pinClass, a2dConnectTask_MayConnect, 0, 0));
    EXPECT_EQ(text->GetPinCount(), 9);
    const a2dBoundingBox box = text->GetUnTransformedBbox();
    a2dPin* pin3 = text->HasPinNamed("pin3");
    ASSERT_TRUE(pin3);
    EXPECT_DOUBLE_EQ(pin3->GetPosX(), box.GetMaxX());
    EXPECT_DOUBLE_EQ(pin3->GetPosY(), box.GetMinY());
    EXPECT_DOUBLE_EQ(text->HasPinNamed("pinc")->GetPosX(), (box.GetMinX() + box.GetMaxX()) / 2);
    EXPECT_TRUE(text->HasPinNamed("pinc")->GetFlags() & a2dPin::flag_internal);

    // A second call adds nothing while the pins are free; a joined pin gets a twin.
    ASSERT_TRUE(text->GeneratePins(&pinClass, a2dConnectTask_MayConnect, 0, 0));
    EXPECT_EQ(text->GetPinCount(), 9);
    a2dSmrtPtr<a2dText> other = new a2dText("x");
    a2dPin* far = other->AddPin("far", 0, 0, 0, &pinClass);
    pin3->ConnectTo(far);
    ASSERT_TRUE(text->GeneratePins(&pinClass, a2dConnectTask_MayConnect, 0, 0));
    EXPECT_EQ(text->GetPinCount(), 10);
    pin3->DisConnectWith(far);

    // Edited to a longer text: the pins move to the new box.
    text->SetText("abcdefgh");
    text->Update(a2dCanvasObject::updatemask_force);
    EXPECT_TRUE(text->AdjustPinLocation());
    const a2dBoundingBox longer = text->GetUnTransformedBbox();
    EXPECT_GT(longer.GetMaxX(), box.GetMaxX());
    EXPECT_DOUBLE_EQ(text->HasPinNamed("pin3")->GetPosX(), longer.GetMaxX());
}

TEST(a2dTextPinsTest, SnapPointsOfOriginAndBox)
{
    a2dSmrtPtr<a2dText> text = new a2dText("ab", 5, 7, MeasuredFont());
    std::unique_ptr<a2dCanvasObjectList> paths(text->GetSnapVpath(0x0001));
    ASSERT_EQ(paths->size(), 1u);
    const a2dVpath& origin = static_cast<a2dVectorPath*>(paths->front())->GetSegments();
    ASSERT_EQ(origin.size(), 1u);
    EXPECT_EQ(origin[0]->m_x1, 5.0);
    EXPECT_EQ(origin[0]->m_y1, 7.0);

    paths.reset(text->GetSnapVpath(0x2000));
    const a2dVpath& box = static_cast<a2dVectorPath*>(paths->front())->GetSegments();
    ASSERT_EQ(box.size(), 9u);
    EXPECT_EQ(box[2]->m_x1, box[3]->m_x1);
    EXPECT_EQ(box[2]->m_y1, box[3]->m_y1);
}
