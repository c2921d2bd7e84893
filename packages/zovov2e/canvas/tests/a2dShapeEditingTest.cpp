// Editing by handles: the rectangle's own handles (resizing with its minimum, rounding,
// one undo step), the matrix editing of the other box shapes, the circle's radius,
// the elliptic arc's and the circular arc's angles and radius with an angle-snapping
// engine, and Tab between the edit modes.
#include "testsupport/a2dTestSupport.h"

#include "a2dShapeEditTestSupport.h"
#include "canvas/a2dArc.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dEllipse.h"
#include "canvas/a2dEllipticArc.h"
#include "canvas/a2dRect.h"

#include <algorithm>

namespace
{
// A rectangle edit whose view has 10 pixels per unit: the minimum size is 0.7 (the 7-pixel handle).
struct RectEdit : ShapeEdit
{
    explicit RectEdit(a2dRect* rect) : ShapeEdit(rect)
    {
        part->GetDrawer2D()->SetMappingUpp(0, 0, 0.1, 0.1);
    }
    a2dRect* Rect() const { return Copy<a2dRect>(); }
};

wxString GroupName(a2dCanvasCommandProcessor* processor)
{
    a2dCommand* current = processor->GetCurrentCommand();
    a2dCommandGroup* group = current ? current->IsCommandGroup() : nullptr;
    return group ? group->GetGroupName() : wxString();
}

bool Has(const std::vector<wxString>& names, const wxString& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

TEST(a2dShapeEditingTest, RectangleHandlesAndRounding)
{
    RectEdit edit(new a2dRect(0, 0, 10, 6, 2));
    ASSERT_TRUE(edit.Start(1));
    const std::vector<wxString> names = edit.HandleNames();
    for (const char* name : { "__rounding__", "handle1", "handle41", "rotate", "skewx", "skewy" })
        EXPECT_TRUE(Has(names, name)) << name;
    EXPECT_FALSE(a2dRect::PROPID_AllowRounding->GetPropertyValue(edit.shape.Get()));
    EXPECT_TRUE(a2dRect::PROPID_AllowRounding->GetPropertyValue(edit.copy.Get()));
    EXPECT_DOUBLE_EQ(edit.copy->Find("__rounding__")->GetPosX(), -2.0);
    EXPECT_DOUBLE_EQ(edit.copy->Find("handle34")->GetPosY(), 3.0);

    a2dSmrtPtr<a2dRect> plain = new a2dRect(0, 0, 10, 6);
    a2dRect::PROPID_AllowRounding->SetPropertyToObject(plain.Get(), false);
    RectEdit without(plain.Get());
    ASSERT_TRUE(without.Start(2));
    EXPECT_FALSE(Has(without.HandleNames(), "__rounding__"));
}

TEST(a2dShapeEditingTest, RectangleResizeCases)
{
    struct Case
    {
        const char* handle;
        double x, y;
        double width, height, originX, originY;
    };
    const Case cases[] = {
        { "handle1", 2, 1, 8, 5, 2, 1 },         // the far corner stays
        { "handle3", 12, 8, 12, 8, 0, 0 },
        // The minimum is the habitat's handle size (7 pixels) in world units.
        { "handle3", 0.5, 3, 0.7, 3, 0, 0 },     // held at the minimum, positive
        { "handle1", 9.5, 0, 0.7, 6, 0, 0 },     // within the minimum: the origin stays
        { "handle1", 12, 0, -2, 6, 12, 0 },      // beyond: negative width, origin at the pointer
        { "handle23", 4, 10, 10, 10, 0, 0 },
    };
    for (const Case& c : cases)
    {
        RectEdit edit(new a2dRect(0, 0, 10, 6));
        ASSERT_TRUE(edit.Start(1));
        edit.Drag(c.handle, c.x, c.y);
        a2dRect* rect = edit.Rect();
        EXPECT_NEAR(rect->GetWidth(), c.width, 1e-9) << c.handle << " " << c.x;
        EXPECT_NEAR(rect->GetHeight(), c.height, 1e-9) << c.handle << " " << c.x;
        EXPECT_NEAR(rect->GetPosX(), c.originX, 1e-9) << c.handle << " " << c.x;
        EXPECT_NEAR(rect->GetPosY(), c.originY, 1e-9) << c.handle << " " << c.x;
    }
}

TEST(a2dShapeEditingTest, RectangleRadiusFollowsInModeOneAndReleaseIsOneUndo)
{
    for (wxUint16 mode : { 1, 2 })
    {
        RectEdit edit(new a2dRect(0, 0, 10, 6, 2));
        ASSERT_TRUE(edit.Start(mode));
        edit.Drag("handle3", 20, 12);
        EXPECT_DOUBLE_EQ(edit.Rect()->GetRadius(), mode == 1 ? 4.0 : 2.0);
        EXPECT_DOUBLE_EQ(edit.copy->Find("handle34")->GetPosX(), 20.0);
        if (mode != 1)
            continue;
        edit.Drag("rotate", 10, 30);
        edit.Release("rotate", 10, 30);
        a2dRect* rect = static_cast<a2dRect*>(edit.shape.Get());
        EXPECT_DOUBLE_EQ(rect->GetWidth(), 20.0);
        EXPECT_DOUBLE_EQ(rect->GetRadius(), 4.0);
        EXPECT_FALSE(rect->GetTransformMatrix().IsIdentity());
        a2dCanvasCommandProcessor* processor = edit.Processor();
        ASSERT_TRUE(processor->CanUndo());
        EXPECT_EQ(GroupName(processor), "rectangle edit");
        ASSERT_TRUE(processor->Undo());
        EXPECT_DOUBLE_EQ(rect->GetWidth(), 10.0);
        EXPECT_DOUBLE_EQ(rect->GetHeight(), 6.0);
        EXPECT_DOUBLE_EQ(rect->GetRadius(), 2.0);
        EXPECT_TRUE(rect->GetTransformMatrix().IsIdentity());
        EXPECT_FALSE(processor->CanUndo());
    }
}

TEST(a2dShapeEditingTest, RectangleRoundingHandle)
{
    struct Case
    {
        double x, radius;
    };
    // Left of x = 0 rounds outward; inside inward, at most half the smaller side.
    for (const Case& c : { Case{ -1.5, 1.5 }, Case{ 2, -2 }, Case{ 5, -3 } })
    {
        RectEdit edit(new a2dRect(0, 0, 10, 6));
        ASSERT_TRUE(edit.Start(1));
        edit.Drag("__rounding__", c.x, 0);
        EXPECT_DOUBLE_EQ(edit.Rect()->GetRadius(), c.radius) << c.x;
        EXPECT_DOUBLE_EQ(edit.copy->Find("__rounding__")->GetPosX(), -c.radius);
    }
    // A side of 0 when the rounding was set: resizing leaves the radius as it is.
    RectEdit flat(new a2dRect(0, 0, 10, 0, 2));
    ASSERT_TRUE(flat.Start(1));
    flat.Drag("handle34", 12, 0);
    EXPECT_DOUBLE_EQ(flat.Rect()->GetRadius(), 2.0);
}

TEST(a2dShapeEditingTest, BoxShapesScaleTheirMatrixInModeOne)
{
    ShapeEdit edit(new a2dEllipse(0, 0, 10, 6));
    ASSERT_TRUE(edit.Start(1));
    EXPECT_TRUE(Has(edit.HandleNames(), "handle3"));
    EXPECT_FALSE(a2dCanvasObject::PROPID_IncludeChildren->GetPropertyValue(edit.copy.Get()));
    // Each motion moves the side half way to the pointer: from 5 to 10.
    edit.Drag("handle34", 15, 0);
    double x = 5, y = 0;
    edit.copy->GetTransformMatrix().TransformPoint(x, y);
    EXPECT_NEAR(x, 10.0, 1e-9);
    edit.Release("handle34", 15, 0);
    EXPECT_FALSE(edit.shape->GetTransformMatrix().IsIdentity());

    // A flat ellipse keeps a singular matrix away.
    ShapeEdit flat(new a2dEllipse(0, 0, 10, 0));
    ASSERT_TRUE(flat.Start(1));
    flat.Drag("handle23", 0, 5);
    EXPECT_NE(flat.copy->GetTransformMatrix().GetDeterminant(), 0.0);
}

TEST(a2dShapeEditingTest, CircleRadiusHandle)
{
    ShapeEdit edit(new a2dCircle(0, 0, 10));
    ASSERT_TRUE(edit.Start(1));
    EXPECT_EQ(edit.HandleNames(), std::vector<wxString>{ "__radius__" });
    EXPECT_DOUBLE_EQ(edit.copy->Find("__radius__")->GetPosX(), 10.0);
    a2dRect* around = wxDynamicCast(edit.copy->Find("around"), a2dRect);
    ASSERT_NE(around, nullptr);
    EXPECT_DOUBLE_EQ(around->GetWidth(), 20.0);

    edit.Drag("__radius__", 6, 8);
    EXPECT_DOUBLE_EQ(edit.Copy<a2dCircle>()->GetRadius(), 10.0);
    edit.Drag("__radius__", 0, 5);
    EXPECT_DOUBLE_EQ(edit.Copy<a2dCircle>()->GetRadius(), 5.0);
    EXPECT_DOUBLE_EQ(around->GetPosX(), -5.0);
    EXPECT_DOUBLE_EQ(around->GetHeight(), 10.0);

    edit.Release("__radius__", 0, 5);
    a2dCircle* circle = static_cast<a2dCircle*>(edit.shape.Get());
    EXPECT_DOUBLE_EQ(circle->GetRadius(), 5.0);
    a2dCanvasCommandProcessor* processor = edit.Processor();
    EXPECT_EQ(GroupName(processor), "circle edit");
    ASSERT_TRUE(processor->Undo());
    EXPECT_DOUBLE_EQ(circle->GetRadius(), 10.0);
    EXPECT_FALSE(processor->CanUndo());
}

TEST(a2dShapeEditingTest, EllipticArcAngleHandlesAndTab)
{
    ShapeEdit edit(new a2dEllipticArc(0, 0, 20, 10, 0, 45));
    ASSERT_TRUE(edit.Start(1));
    const std::vector<wxString> names = edit.HandleNames();
    EXPECT_TRUE(Has(names, "startangle"));
    EXPECT_TRUE(Has(names, "endangle"));
    EXPECT_TRUE(Has(names, "handle1")); // the standard handles too

    struct Case
    {
        double x, y, angle;
    };
    for (const Case& c : { Case{ 0, 4, 90 }, Case{ -10, 0, 180 }, Case{ 0, -3, 270 } })
    {
        edit.Drag("endangle", c.x, c.y);
        EXPECT_DOUBLE_EQ(std::fmod(edit.Copy<a2dEllipticArc>()->GetEnd() + 360.0, 360.0), c.angle) << c.x;
    }
    edit.Drag("endangle", 0, 4);
    EXPECT_NEAR(edit.copy->Find("endangle")->GetPosY(), 3.75, 1e-9);
    edit.Release("endangle", 0, 4);
    EXPECT_DOUBLE_EQ(static_cast<a2dEllipticArc*>(edit.shape.Get())->GetEnd(), 90.0);
    ASSERT_TRUE(edit.Processor()->Undo());
    EXPECT_DOUBLE_EQ(static_cast<a2dEllipticArc*>(edit.shape.Get())->GetEnd(), 45.0);

    // Snapped to 15 degrees by the habitat's engine.
    edit.drawing->GetHabitat()->SetRestrictionEngine(new StepAngleEngine);
    edit.Drag("startangle", 10 * std::cos(0.7), 5 * std::sin(0.7)); // 40 degrees
    EXPECT_NEAR(edit.Copy<a2dEllipticArc>()->GetStart(), 45.0, 1e-9);

    edit.Key(WXK_TAB);
    EXPECT_EQ(edit.Mode(), 0);
    EXPECT_FALSE(Has(edit.HandleNames(), "startangle"));
    edit.Key(WXK_TAB);
    EXPECT_EQ(edit.Mode(), 1);
    EXPECT_TRUE(Has(edit.HandleNames(), "startangle"));
    a2dCanvasObject::PROPID_Editmode->SetPropertyToObject(edit.copy.Get(), 0xffff);
    edit.Key(WXK_TAB);
    EXPECT_EQ(edit.Mode(), 0);
    edit.Key('a');
    EXPECT_EQ(edit.Mode(), 0);
}

TEST(a2dShapeEditingTest, ElllipticArcOfWidthZeroKeepsItsAngle)
{
    ShapeEdit edit(new a2dEllipticArc(0, 0, 0, 10, 0, 45));
    ASSERT_TRUE(edit.Start(1));
    edit.Drag("endangle", 0, 4);
    EXPECT_DOUBLE_EQ(edit.Copy<a2dEllipticArc>()->GetEnd(), 45.0);
}

TEST(a2dShapeEditingTest, CircularArcHandles)
{
    ShapeEdit edit(new a2dArc(10, 0, 0, 10, 0, 0, false, 0));
    ASSERT_TRUE(edit.Start(1));
    EXPECT_EQ(edit.HandleNames(), (std::vector<wxString>{ "_radius_", "startangle", "endangle" }));
    EXPECT_DOUBLE_EQ(edit.copy->Find("startangle")->GetPosX(), 7.5);
    EXPECT_DOUBLE_EQ(edit.copy->Find("endangle")->GetPosY(), 7.5);

    edit.Drag("_radius_", 20, 0);
    a2dArc* copy = edit.Copy<a2dArc>();
    EXPECT_NEAR(copy->GetX1(), 20, 1e-9);
    EXPECT_NEAR(copy->GetY2(), 20, 1e-9);
    EXPECT_NEAR(edit.copy->Find("endangle")->GetPosY(), 15, 1e-9);
    EXPECT_NEAR(edit.copy->Find("startangle")->GetPosX(), 15, 1e-9);
    a2dRect* around = wxDynamicCast(edit.copy->Find("around"), a2dRect);
    ASSERT_NE(around, nullptr);
    EXPECT_NEAR(around->GetPosX(), -20, 1e-9);
    EXPECT_NEAR(around->GetWidth(), 40, 1e-9);

    edit.Release("_radius_", 20, 0);
    a2dArc* arc = static_cast<a2dArc*>(edit.shape.Get());
    EXPECT_NEAR(arc->GetX1(), 20, 1e-9);
    EXPECT_EQ(GroupName(edit.Processor()), "arc edit");
    ASSERT_TRUE(edit.Processor()->Undo());
    EXPECT_NEAR(arc->GetX1(), 10, 1e-9);

    edit.drawing->GetHabitat()->SetRestrictionEngine(new StepAngleEngine);
    edit.Drag("startangle", 20 * std::cos(40 * M_PI / 180), 20 * std::sin(40 * M_PI / 180));
    EXPECT_NEAR(copy->GetStartAngle(), M_PI / 4, 1e-9);
    edit.Release("startangle", 0, 0);
    EXPECT_NEAR(arc->GetStartAngle(), M_PI / 4, 1e-9);

    edit.Key(WXK_TAB);
    EXPECT_EQ(edit.Mode(), 0);
    EXPECT_FALSE(Has(edit.HandleNames(), "_radius_"));
}
