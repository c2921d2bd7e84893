// Object tips: the text the object holds for its tip, hidden until shown, and
// counted in the object's box only while shown.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dArtBaseModule.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dText.h"

// Links the module into this program, so that the toolkit creates the standard styles.
static const wxClassInfo* const artBaseModuleForTips = wxCLASSINFO(a2dArtBaseModule);

typedef a2dCanvasObject C;

namespace
{
bool SharesData(const wxObject& style, const wxObject* stock)
{
    return stock && style.GetRefData() && style.GetRefData() == stock->GetRefData();
}

a2dCanvasObjectPtrProperty* TipProperty(a2dCanvasObject& object)
{
    return dynamic_cast<a2dCanvasObjectPtrProperty*>(object.FindProperty(C::PROPID_Objecttip));
}

int CountTipProperties(const a2dCanvasObject& object)
{
    int count = 0;
    for (const auto& property : object.GetPropertyList())
        if (property && property->GetId() == C::PROPID_Objecttip)
            ++count;
    return count;
}
} // namespace

TEST(a2dCanvasObjectTipTest, TipIsAHiddenTextOwnedByTheProperty)
{
    ASSERT_NE(artBaseModuleForTips, nullptr);
    ASSERT_NE(a2dStockDefaultFont, nullptr);
    a2dSmrtPtr<a2dDrawing> drawing(new a2dDrawing());
    a2dSmrtPtr<a2dRect> rect(new a2dRect(0, 0, 10, 10));
    rect->SetRoot(drawing.Get());
    rect->SetLayer(4);

    a2dText* tip = rect->SetObjectTip("hello", 2.0, 12.0, 5.0, 0.0, *a2dStockDefaultFont);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(rect->GetObjectTip(), tip);
    EXPECT_EQ(tip->GetText(), "hello");
    EXPECT_DOUBLE_EQ(tip->GetPosX(), 2.0);
    EXPECT_DOUBLE_EQ(tip->GetPosY(), 12.0);
    EXPECT_DOUBLE_EQ(tip->GetFont().GetSize(), 5.0);
    // The font given is copied before it is sized.
    EXPECT_DOUBLE_EQ(a2dStockDefaultFont->GetSize(), 100.0);
    EXPECT_EQ(tip->GetAlignment(), 9);
    EXPECT_TRUE(tip->GetNextLineUp());
    EXPECT_EQ(tip->GetLayer(), 4);
    EXPECT_TRUE(SharesData(tip->GetStroke(), a2dStockBlackStroke));
    EXPECT_TRUE(SharesData(tip->GetFill(), a2dStockTransparentFill));
    EXPECT_EQ(tip->GetRoot(), drawing.Get());
    EXPECT_TRUE(tip->GetIsProperty());
    EXPECT_TRUE(tip->GetPending());

    a2dCanvasObjectPtrProperty* property = TipProperty(*rect);
    ASSERT_NE(property, nullptr);
    EXPECT_FALSE(property->GetVisible());
    EXPECT_TRUE(property->GetCanRender());
}

TEST(a2dCanvasObjectTipTest, NewTipReplacesTheOldOne)
{
    a2dSmrtPtr<a2dRect> rect(new a2dRect(0, 0, 10, 10));
    a2dSmrtPtr<a2dText> first(rect->SetObjectTip("one", 0, 0, 5, 0, *a2dStockDefaultFont));
    EXPECT_EQ(first->GetRefCount(), 2);
    a2dText* second = rect->SetObjectTip("two", 0, 0, 5, 0, *a2dStockDefaultFont);
    EXPECT_EQ(CountTipProperties(*rect), 1);
    EXPECT_EQ(rect->GetObjectTip(), second);
    // Only this test still holds the first tip.
    EXPECT_EQ(first->GetRefCount(), 1);
}

TEST(a2dCanvasObjectTipTest, BoxHoldsTheTipOnlyWhileItIsShown)
{
    a2dSmrtPtr<a2dRect> rect(new a2dRect(0, 0, 10, 10));
    a2dText* tip = rect->SetObjectTip("a tip text", 0, 20, 5, 0, *a2dStockDefaultFont);
    ASSERT_NE(tip, nullptr);

    rect->Update(C::updatemask_force);
    EXPECT_DOUBLE_EQ(rect->GetBbox().GetMaxY(), 10.0);
    EXPECT_DOUBLE_EQ(rect->GetBbox().GetMaxX(), 10.0);

    // Shown (as the mouse entering the object does).
    TipProperty(*rect)->SetVisible(true);
    rect->Update(C::updatemask_force);
    // Alignment 9: the anchor at the text's left side and maximum y.
    EXPECT_DOUBLE_EQ(rect->GetBbox().GetMaxY(), 20.0);
    EXPECT_GT(rect->GetBbox().GetMaxX(), 10.0);

    // Hidden again (the mouse leaving).
    TipProperty(*rect)->SetVisible(false);
    rect->Update(C::updatemask_force);
    EXPECT_DOUBLE_EQ(rect->GetBbox().GetMaxY(), 10.0);
}
