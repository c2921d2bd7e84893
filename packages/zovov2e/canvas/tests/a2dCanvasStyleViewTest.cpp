// Gradients laid over an object's box by the fill setter, the colour setters, the
// tool-tip window text and view dependence on a drawing part.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStyleProperties.h"
#include "general/a2dObjectProperties.h"

typedef a2dCanvasObject C;

namespace
{
const wxColour red(255, 0, 0);
const wxColour blue(0, 0, 255);

int CountProperties(const a2dObject& object, const a2dPropertyId* id)
{
    int count = 0;
    for (const auto& property : object.GetPropertyList())
        if (property && property->GetId() == id)
            ++count;
    return count;
}
} // namespace

TEST(a2dCanvasFillSetterTest, NullFillRemovesTheProperty)
{
    a2dSmrtPtr<a2dRect> rect(new a2dRect(0, 0, 10, 10));
    EXPECT_EQ(rect->GetFill().GetRefData(), nullptr);
    rect->SetFill(red);
    EXPECT_EQ(CountProperties(*rect, C::PROPID_Fill), 1);
    rect->SetFill(a2dFill());
    EXPECT_EQ(CountProperties(*rect, C::PROPID_Fill), 0);
    EXPECT_EQ(rect->GetFill().GetRefData(), nullptr);
}

TEST(a2dCanvasFillSetterTest, LinearGradientWithoutGeometrySpansTheBoxTopToBottom)
{
    a2dSmrtPtr<a2dRect> rect(new a2dRect(10, 20, 40, 30));
    rect->SetFill(red, blue, a2dFILL_GRADIENT_FILL_XY_LINEAR);
    const a2dFill& fill = rect->GetFill();
    ASSERT_EQ(fill.GetType(), a2dFILL_GRADIENT_FILL_LINEAR);
    EXPECT_EQ(fill.GetColour(), red);
    EXPECT_EQ(fill.GetColour2(), blue);
    // Box (10, 20) to (50, 50): from its maximum y down to its minimum y.
    EXPECT_EQ(fill.GetStart(), wxPoint2DDouble(40, 50));
    EXPECT_EQ(fill.GetStop(), wxPoint2DDouble(40, 20));
}

TEST(a2dCanvasFillSetterTest, GradientsWithGeometryAreKept)
{
    a2dSmrtPtr<a2dRect> rect(new a2dRect(10, 20, 40, 30));
    rect->SetFill(a2dFill(red, blue, 1.0, 2.0, 3.0, 4.0));
    EXPECT_EQ(rect->GetFill().GetStart(), wxPoint2DDouble(1, 2));
    EXPECT_EQ(rect->GetFill().GetStop(), wxPoint2DDouble(3, 4));

    rect->SetFill(a2dFill(red, blue, 1.0, 2.0, 3.0, 4.0, 5.0));
    EXPECT_EQ(rect->GetFill().GetFocal(), wxPoint2DDouble(1, 2));
    EXPECT_EQ(rect->GetFill().GetCenter(), wxPoint2DDouble(3, 4));
    EXPECT_DOUBLE_EQ(rect->GetFill().GetRadius(), 5.0);
}

TEST(a2dCanvasFillSetterTest, RadialGradientWithoutGeometryIsCentredWithAPositiveRadius)
{
    struct Case
    {
        double x, y, w, h;
        double cx, cy, radius;
    };
    // A quarter of the larger extent, whichever side that is.
    const Case cases[] = {
        { 10, 20, 40, 30, 30, 35, 10 },
        { -10, 0, 8, 100, -6, 50, 25 },
        { 0, 0, 4, 4, 2, 2, 1 },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dRect> rect(new a2dRect(c.x, c.y, c.w, c.h));
        rect->SetFill(red, blue, a2dFILL_GRADIENT_FILL_XY_RADIAL);
        const a2dFill& fill = rect->GetFill();
        ASSERT_EQ(fill.GetType(), a2dFILL_GRADIENT_FILL_RADIAL);
        EXPECT_EQ(fill.GetCenter(), wxPoint2DDouble(c.cx, c.cy));
        EXPECT_EQ(fill.GetFocal(), wxPoint2DDouble(c.cx, c.cy));
        EXPECT_DOUBLE_EQ(fill.GetRadius(), c.radius);
        EXPECT_GT(fill.GetRadius(), 0.0);
        EXPECT_EQ(fill.GetColour2(), blue);
    }
}

TEST(a2dCanvasFillSetterTest, ColourSettersChangeTheFirstColourOnly)
{
    a2dSmrtPtr<a2dRect> rect(new a2dRect(10, 20, 40, 30));
    rect->SetFill(red, blue, a2dFILL_GRADIENT_FILL_XY_LINEAR);
    rect->SetFillColour(wxColour(0, 255, 0));
    const a2dFill& fill = rect->GetFill();
    EXPECT_EQ(fill.GetType(), a2dFILL_GRADIENT_FILL_LINEAR);
    EXPECT_EQ(fill.GetColour(), wxColour(0, 255, 0));
    EXPECT_EQ(fill.GetColour2(), blue);
    EXPECT_EQ(fill.GetStop(), wxPoint2DDouble(40, 20));

    // Without a style the colour setters make a one-colour one: never a removal.
    a2dSmrtPtr<a2dRect> plain(new a2dRect(0, 0, 1, 1));
    plain->SetFillColour(red);
    plain->SetStrokeColour(blue);
    EXPECT_EQ(CountProperties(*plain, C::PROPID_Fill), 1);
    EXPECT_EQ(CountProperties(*plain, C::PROPID_Stroke), 1);
    EXPECT_EQ(plain->GetFill().GetStyle(), a2dFILL_SOLID);
    EXPECT_EQ(plain->GetFill().GetColour(), red);
    EXPECT_EQ(plain->GetStroke().GetColour(), blue);
}

TEST(a2dCanvasStrokeSetterTest, PixelAndWorldWidths)
{
    a2dSmrtPtr<a2dRect> rect(new a2dRect(0, 0, 1, 1));
    rect->SetStroke(red, 3, a2dSTROKE_DOT);
    EXPECT_TRUE(rect->GetStroke().GetPixelStroke());
    EXPECT_EQ(rect->GetStroke().GetWidth(), 3.0f);
    EXPECT_EQ(rect->GetStroke().GetStyle(), a2dSTROKE_DOT);
    rect->SetStroke(red, 0.1, a2dSTROKE_SOLID);
    EXPECT_FALSE(rect->GetStroke().GetPixelStroke());
    EXPECT_EQ(rect->GetStroke().GetWidth(), 0.1f);
    EXPECT_EQ(CountProperties(*rect, C::PROPID_Stroke), 1);
    rect->SetStroke(a2dStroke());
    EXPECT_EQ(CountProperties(*rect, C::PROPID_Stroke), 0);
}

TEST(a2dCanvasTipWindowTest, OneTipWindowPropertyWithTheText)
{
    a2dSmrtPtr<a2dRect> rect(new a2dRect(0, 0, 1, 1));
    rect->SetTipWindow("first");
    rect->SetTipWindow("second");
    ASSERT_EQ(CountProperties(*rect, C::PROPID_TipWindow), 1);
    const a2dTipWindowProperty* tip =
        dynamic_cast<const a2dTipWindowProperty*>(rect->FindProperty(C::PROPID_TipWindow));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetTipString(), "second");
    EXPECT_TRUE(tip->GetFlag());
    EXPECT_EQ(tip->GetValue(), nullptr);
}

namespace
{
class a2dCanvasViewDependentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_part = new a2dDrawingPart(100, 100);
        m_part->SetViewDependentObjects(true);
        m_other = new a2dDrawingPart(100, 100);
        m_other->SetViewDependentObjects(true);
        m_object = new a2dRect(0, 0, 1, 1);
        m_object->SetPending(false);
    }

    a2dObject* ViewDependent() const { return C::PROPID_ViewDependent->GetPropertyValue(m_object.Get()).Get(); }
    a2dObject* ViewSpecific() const { return C::PROPID_ViewSpecific->GetPropertyValue(m_object.Get()).Get(); }
    bool HasInternal() const { return m_object->FindProperty(C::PROPID_IntViewDependTransform) != nullptr; }

    a2dSmrtPtr<a2dDrawingPart> m_part;
    a2dSmrtPtr<a2dDrawingPart> m_other;
    a2dSmrtPtr<a2dRect> m_object;
};
} // namespace

TEST_F(a2dCanvasViewDependentTest, SetAndUndoForOnePart)
{
    m_object->SetViewDependent(m_part.Get(), true, true, true);
    EXPECT_EQ(ViewDependent(), m_part.Get());
    EXPECT_EQ(ViewSpecific(), m_part.Get());
    ASSERT_TRUE(HasInternal());
    EXPECT_TRUE(C::PROPID_IntViewDependTransform->GetPropertyValue(m_object.Get()).IsIdentity());
    EXPECT_TRUE(m_object->GetPending());

    // Another part's undo leaves this part's settings alone and changes nothing.
    m_object->SetPending(false);
    m_object->SetViewDependent(m_other.Get(), false, false);
    EXPECT_EQ(ViewDependent(), m_part.Get());
    EXPECT_EQ(ViewSpecific(), m_part.Get());
    EXPECT_FALSE(m_object->GetPending());

    m_object->SetViewDependent(m_part.Get(), false, true);
    EXPECT_EQ(ViewDependent(), nullptr);
    EXPECT_FALSE(HasInternal());
    EXPECT_EQ(ViewSpecific(), m_part.Get());
    EXPECT_TRUE(m_object->GetPending());

    m_object->SetPending(false);
    m_object->SetViewDependent(m_part.Get(), false, false);
    EXPECT_EQ(ViewSpecific(), nullptr);
    EXPECT_TRUE(m_object->GetPending());
}

TEST_F(a2dCanvasViewDependentTest, WithoutPartEverythingGoes)
{
    m_object->SetViewDependent(m_part.Get(), true, true, true);
    m_object->SetPending(false);
    m_object->SetViewDependent(nullptr, true, true);
    EXPECT_EQ(ViewDependent(), nullptr);
    EXPECT_EQ(ViewSpecific(), nullptr);
    EXPECT_FALSE(HasInternal());
    EXPECT_TRUE(m_object->GetPending());

    // Nothing left to remove: no redraw.
    m_object->SetPending(false);
    m_object->SetViewDependent(nullptr, false, false);
    EXPECT_FALSE(m_object->GetPending());
}

TEST_F(a2dCanvasViewDependentTest, PartThatKeepsNoViewDependentObjectsAssertsAndGoesOn)
{
    m_part->SetViewDependentObjects(false);
    A2D_EXPECT_ASSERT(m_object->SetViewDependent(m_part.Get(), true), "a2dDrawingPart::GetViewDependentObjects() is not set");
    EXPECT_EQ(ViewDependent(), m_part.Get());
}

TEST_F(a2dCanvasViewDependentTest, DeepReachesTheWholeTree)
{
    a2dRect* child = new a2dRect(0, 0, 1, 1);
    a2dRect* grandchild = new a2dRect(0, 0, 1, 1);
    child->Append(grandchild);
    m_object->Append(child);

    m_object->SetViewDependent(m_part.Get(), true, false, false, true);
    for (a2dCanvasObject* object : { static_cast<a2dCanvasObject*>(m_object.Get()), static_cast<a2dCanvasObject*>(child),
                                     static_cast<a2dCanvasObject*>(grandchild) })
    {
        EXPECT_EQ(C::PROPID_ViewDependent->GetPropertyValue(object).Get(), m_part.Get());
        EXPECT_EQ(object->FindProperty(C::PROPID_IntViewDependTransform), nullptr);
    }

    m_object->SetViewDependent(nullptr, false, false, false, true);
    EXPECT_EQ(C::PROPID_ViewDependent->GetPropertyValue(grandchild).Get(), nullptr);
}
