// Matrix and point properties: value texts, making from text, assignment, cloning,
// class records and typed ids.
#include "testsupport/a2dTestSupport.h"

#include "artbase/a2dMatrixProperties.h"
#include "general/a2dObject.h"

#include <memory>

namespace
{

// An object that keeps a matrix in a member and points in its property list.
class PlacedObject : public a2dObject
{
    A2D_DECLARE_PROPERTY_IDS()

public:
    PlacedObject() = default;
    PlacedObject(const PlacedObject& other, CloneOptions options, a2dRefMap* refs)
        : a2dObject(other, options, refs), m_lworld(other.m_lworld)
    {
    }

    a2dAffineMatrix m_lworld;

    static a2dPropertyIdMatrix* TransformId()
    {
        static a2dPropertyIdMatrix* id = Register(new a2dPropertyIdMatrix("TransformMatrix", 0, &PlacedObject::m_lworld));
        return id;
    }
    static a2dPropertyIdPoint2D* PositionId()
    {
        static a2dPropertyIdPoint2D* id =
            Register(new a2dPropertyIdPoint2D("Position", 0, wxPoint2DDouble(0, 0)));
        return id;
    }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new PlacedObject(*this, options, refs);
    }

private:
    template <class Id>
    static Id* Register(Id* id)
    {
        AddPropertyId(id);
        return id;
    }
};

A2D_IMPLEMENT_PROPERTY_IDS(PlacedObject, a2dObject)

} // namespace

TEST(a2dMatrixPropertyTest, DefaultHoldsTheIdentityWithoutAnId)
{
    a2dMatrixProperty property;
    EXPECT_TRUE(property.GetValue().IsIdentity());
    EXPECT_EQ(property.StringValueRepresentation(), "matrix( 1 0 0 1 0 0 )");
}

TEST(a2dMatrixPropertyTest, TextsAreByteExactAlsoWithADecimalComma)
{
    a2dMatrixProperty property(PlacedObject::TransformId(), a2dAffineMatrix(1, 0, 0, -2.5, 1234567.5, 0.125));
    const wxString value = "matrix( 1 0 0 -2.5 1.23457e+06 0.125 )";
    EXPECT_EQ(property.StringValueRepresentation(), value);
    EXPECT_EQ(property.StringRepresentation(), "TransformMatrix = " + value);

    a2dTest::CommaLocale comma;
    EXPECT_EQ(property.StringValueRepresentation(), value);
    EXPECT_EQ(property.StringRepresentation(), "TransformMatrix = " + value);
}

TEST(a2dMatrixPropertyTest, LargeTranslationComesBackWithSixDigits)
{
    a2dMatrixProperty property(PlacedObject::TransformId(), a2dAffineMatrix(1, 0, 0, 1, 1234567.5, 0));
    std::unique_ptr<a2dNamedProperty> back(
        PlacedObject::TransformId()->MakePropertyFromString(property.StringValueRepresentation()));
    const a2dMatrixProperty* matrix = dynamic_cast<const a2dMatrixProperty*>(back.get());
    ASSERT_TRUE(matrix);
    EXPECT_EQ(matrix->GetId(), PlacedObject::TransformId());
    EXPECT_EQ(matrix->GetValue().GetValue(2, 0), 1234570.0);
}

TEST(a2dMatrixPropertyTest, MadeFromTextOnlyWhenTheTextParses)
{
    std::unique_ptr<a2dMatrixProperty> made(
        a2dMatrixProperty::CreateFromText(PlacedObject::TransformId(), "translate(10 5) scale(2)"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetValue(), a2dAffineMatrix(2, 0, 0, 1, 10, 5));
    EXPECT_FALSE(a2dMatrixProperty::CreateFromText(PlacedObject::TransformId(), "translate(10)  "));
    EXPECT_FALSE(a2dMatrixProperty::CreateFromText(PlacedObject::TransformId(), ""));
}

TEST(a2dMatrixPropertyTest, AssignAndCloneCopyTheMatrix)
{
    a2dMatrixProperty target(PlacedObject::TransformId(), a2dAffineMatrix());
    a2dMatrixProperty source(PlacedObject::TransformId(), a2dAffineMatrix(1, 2, 3, 4, 5, 6));
    target.Assign(source);
    EXPECT_EQ(target.GetValue(), source.GetValue());

    std::unique_ptr<a2dNamedProperty> clone(source.Clone(a2dObject::clone_deep));
    ASSERT_TRUE(dynamic_cast<a2dMatrixProperty*>(clone.get()));
    EXPECT_EQ(static_cast<a2dMatrixProperty*>(clone.get())->GetValue(), source.GetValue());
    EXPECT_EQ(clone->GetId(), PlacedObject::TransformId());

    a2dPoint2DProperty other;
    A2D_EXPECT_ASSERT(target.Assign(other), "wxStaticCast() used incorrectly");
    EXPECT_EQ(target.GetValue(), source.GetValue());
}

TEST(a2dPoint2DPropertyTest, EmptyInstanceAndValueTexts)
{
    a2dPoint2DProperty empty;
    EXPECT_EQ(empty.GetValue(), wxPoint2DDouble(0, 0));
    EXPECT_EQ(empty.GetIndex(), 0);
    EXPECT_FALSE(empty.GetFlag());
    EXPECT_EQ(empty.StringValueRepresentation(), "point2d( 0, 0, 0 )false");

    a2dPoint2DProperty point(PlacedObject::PositionId(), wxPoint2DDouble(1.5, -2e7), -1, true);
    const wxString value = "point2d( 1.5, -2e+07, -1 )true";
    EXPECT_EQ(point.StringValueRepresentation(), value);
    EXPECT_EQ(point.StringRepresentation(), "Position = " + value);

    a2dTest::CommaLocale comma;
    EXPECT_EQ(point.StringValueRepresentation(), value);
}

TEST(a2dPoint2DPropertyTest, SettersAssignAndCloneCarryIndexAndFlag)
{
    a2dPoint2DProperty point(PlacedObject::PositionId(), wxPoint2DDouble(0, 0));
    point.SetValue(3, 4, 7, true);
    EXPECT_EQ(point.GetValue(), wxPoint2DDouble(3, 4));
    EXPECT_EQ(point.GetIndex(), 7);
    EXPECT_TRUE(point.GetFlag());

    a2dPoint2DProperty target;
    target.Assign(point);
    EXPECT_EQ(target.StringValueRepresentation(), "point2d( 3, 4, 7 )true");

    point.SetValue(wxPoint2DDouble(-1, 0.5), 2, false);
    std::unique_ptr<a2dNamedProperty> clone(point.Clone(a2dObject::clone_flat));
    EXPECT_EQ(clone->StringValueRepresentation(), "point2d( -1, 0.5, 2 )false");

    a2dMatrixProperty other;
    A2D_EXPECT_ASSERT(target.Assign(other), "wxStaticCast() used incorrectly");
    EXPECT_EQ(target.GetIndex(), 7);
}

TEST(a2dPoint2DPropertyTest, IsNeverMadeFromText)
{
    EXPECT_FALSE(PlacedObject::PositionId()->MakePropertyFromString("point2d( 1, 2, 3 )true"));
}

TEST(a2dMatrixPropertiesTest, ClassRecordsCreateByNameWithBaseNamedProperty)
{
    for (const char* name : { "a2dMatrixProperty", "a2dPoint2DProperty" })
    {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_TRUE(info) << name;
        EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(a2dNamedProperty)));
        EXPECT_EQ(wxString(info->GetBaseClassName1()), "a2dNamedProperty");
        std::unique_ptr<wxObject> made(info->CreateObject());
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetClassInfo(), info);
    }
}

TEST(a2dMatrixPropertiesTest, TypedIdsReadAndWriteObjects)
{
    PlacedObject object;
    PlacedObject::TransformId()->SetPropertyValue(&object, a2dAffineMatrix(1, 0, 0, 1, 7, 8));
    EXPECT_EQ(object.m_lworld, a2dAffineMatrix(1, 0, 0, 1, 7, 8));
    EXPECT_EQ(PlacedObject::TransformId()->GetPropertyValue(&object), object.m_lworld);

    EXPECT_EQ(PlacedObject::PositionId()->GetPropertyValue(&object), wxPoint2DDouble(0, 0));
    PlacedObject::PositionId()->SetPropertyValue(&object, wxPoint2DDouble(2.5, -1));
    EXPECT_EQ(PlacedObject::PositionId()->GetPropertyValue(&object), wxPoint2DDouble(2.5, -1));

    a2dPoint2DProperty withIndex(PlacedObject::PositionId(), wxPoint2DDouble(9, 9), -1, true);
    PlacedObject::PositionId()->SetPropertyToObject(&object, &withIndex);
    const a2dPoint2DProperty* stored =
        dynamic_cast<const a2dPoint2DProperty*>(object.FindProperty(PlacedObject::PositionId()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetIndex(), -1);
    EXPECT_TRUE(stored->GetFlag());
}
