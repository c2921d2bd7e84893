// Reading numbers from a property's value text, and binding property names while
// loading.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dValueProperties.h"

namespace
{
class ParseDoubleTest : public ::testing::Test
{
protected:
    void SetUp() override { a2dTheGeneralGlobal->ClearErrors(); }
    void TearDown() override { a2dTheGeneralGlobal->ClearErrors(); }

    a2dStringProperty Text(const wxString& text) { return a2dStringProperty(a2dPropertyIdString::GetDummy(), text); }
};
} // namespace

TEST_F(ParseDoubleTest, ReadsNumbersAndMovesPastThem)
{
    struct Case
    {
        const char* text;
        size_t start;
        double value;
        size_t end;
    };
    const Case cases[] = {
        { "1.5 2", 0, 1.5, 3 },
        { "1.5 2", 3, 2.0, 5 },
        { "  -2.5e3,7", 0, -2500.0, 8 },
        { "x=0.25", 2, 0.25, 6 },
        { "12abc", 0, 12.0, 2 },
        { "+.5", 0, 0.5, 3 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const a2dStringProperty property = Text(c.text);
        size_t position = c.start;
        EXPECT_DOUBLE_EQ(property.ParseDouble(position), c.value);
        EXPECT_EQ(position, c.end);
    }
    EXPECT_TRUE(a2dTheGeneralGlobal->GetErrors().empty());
}

TEST_F(ParseDoubleTest, WalksAListWithTheSeparatorSkippers)
{
    const a2dStringProperty property = Text("1, 2.5 ,\t-3");
    size_t position = 0;
    std::vector<double> values;
    for (int i = 0; i < 3; ++i)
    {
        property.SkipCommaSpaces(position);
        values.push_back(property.ParseDouble(position));
    }
    EXPECT_EQ(values, (std::vector<double>{ 1.0, 2.5, -3.0 }));
    EXPECT_EQ(position, 11u);
}

TEST_F(ParseDoubleTest, ValueTextsReadTheSameInADecimalCommaLocale)
{
    a2dTest::CommaLocale comma;
    const a2dDoubleProperty number(a2dPropertyIdDouble::GetDummy(), 0.1);
    size_t position = 0;
    EXPECT_DOUBLE_EQ(number.ParseDouble(position), 0.1);
    EXPECT_EQ(position, 3u);

    const a2dStringProperty text = Text("2.75 1");
    position = 0;
    EXPECT_DOUBLE_EQ(text.ParseDouble(position), 2.75);
    EXPECT_EQ(position, 4u);
}

TEST_F(ParseDoubleTest, NoNumberGivesZeroKeepsThePositionAndReports)
{
    struct Case
    {
        const char* text;
        size_t start;
        const char* rest;
    };
    const Case cases[] = {
        { "abc", 0, "abc" },
        { "1,%s%d", 2, "%s%d" },
        { "", 0, "" },
        { "1.5", 3, "" },
        { "1.5", 99, "" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        a2dTheGeneralGlobal->ClearErrors();
        const a2dStringProperty property = Text(c.text);
        size_t position = c.start;
        EXPECT_EQ(property.ParseDouble(position), 0.0);
        EXPECT_EQ(position, c.start);
        ASSERT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 1u);
        EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), a2dError_NotSpecified.GetErrorCode());
        EXPECT_EQ(a2dTheGeneralGlobal->GetLastError().GetErrorMessage(),
                  wxString("Not a number while parsing string ") + c.rest);
    }
}

// ----------------------------------------------------------------------------
// FindOrCreatePropertyId
// ----------------------------------------------------------------------------

namespace
{
class PropertyIdBindingTest : public ParseDoubleTest
{
};
} // namespace

TEST_F(PropertyIdBindingTest, KnownNameGivesTheParentsId)
{
    TestPropertyObject parent;
    const a2dBoolProperty flag;
    const a2dInt16Property small;
    EXPECT_EQ(flag.FindOrCreatePropertyId(&parent, "Label"), TestPropertyObject::PROPID_Label);
    EXPECT_EQ(small.FindOrCreatePropertyId(&parent, "Count"), TestPropertyObject::PROPID_Count);
    EXPECT_EQ(small.FindOrCreatePropertyId(&parent, "Name"), a2dObject::PROPID_Name);
    EXPECT_TRUE(a2dTheGeneralGlobal->GetErrors().empty());
}

TEST_F(PropertyIdBindingTest, FourValueClassesCreateARuntimeIdOfTheirType)
{
    TestPropertyObject parent;
    TestObject other;

    const a2dBoolProperty flag;
    a2dPropertyId* boolId = flag.FindOrCreatePropertyId(&parent, "bindTestFlag");
    auto* typedBool = dynamic_cast<a2dPropertyIdBool*>(boolId);
    ASSERT_NE(typedBool, nullptr);
    EXPECT_EQ(typedBool->GetDefaultValue(), false);

    const a2dStringProperty text;
    auto* typedString = dynamic_cast<a2dPropertyIdString*>(text.FindOrCreatePropertyId(&parent, "bindTestText"));
    ASSERT_NE(typedString, nullptr);
    EXPECT_EQ(typedString->GetDefaultValue(), "");

    const a2dInt32Property count;
    auto* typedInt = dynamic_cast<a2dPropertyIdInt32*>(count.FindOrCreatePropertyId(&parent, "bindTestCount"));
    ASSERT_NE(typedInt, nullptr);
    EXPECT_EQ(typedInt->GetDefaultValue(), 0);

    const a2dDoubleProperty number;
    auto* typedDouble = dynamic_cast<a2dPropertyIdDouble*>(number.FindOrCreatePropertyId(&parent, "bindTestNumber"));
    ASSERT_NE(typedDouble, nullptr);
    EXPECT_EQ(typedDouble->GetDefaultValue(), 0.0);

    for (const a2dPropertyId* id : std::vector<const a2dPropertyId*>{ typedBool, typedString, typedInt, typedDouble })
    {
        SCOPED_TRACE(id->GetName());
        EXPECT_EQ(id->GetFlags(), a2dPropertyId::runtime);
        EXPECT_FALSE(typedBool->HasMember());
        // Registered with a2dObject, so every class finds it from now on.
        EXPECT_EQ(a2dObject::RegistryFind(a2dObject::PropertyIdRegistry(), id->GetName()), id);
        EXPECT_EQ(other.GetPropertyId(id->GetName()), id);
    }

    // A second load with the same name reuses the id.
    EXPECT_EQ(flag.FindOrCreatePropertyId(&other, "bindTestFlag"), boolId);
    EXPECT_TRUE(a2dTheGeneralGlobal->GetErrors().empty());

    // The new id carries values like any unbound id.
    typedBool->SetPropertyValue(&other, true);
    EXPECT_TRUE(typedBool->GetPropertyValue(&other));
}

TEST_F(PropertyIdBindingTest, OtherClassesReportAndGiveNoId)
{
    TestPropertyObject parent;
    const a2dInt16Property small;
    const a2dColourProperty colour;
    EXPECT_EQ(small.FindOrCreatePropertyId(&parent, "bindTestUnknown%s"), nullptr);
    ASSERT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 1u);
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), a2dError_XMLparse.GetErrorCode());
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastError().GetErrorMessage(),
              "Property with name: bindTestUnknown%s has no internal a2dPropertyId, binding this name "
              "to an internal property");
    EXPECT_EQ(colour.FindOrCreatePropertyId(&parent, "bindTestUnknownColour"), nullptr);
    EXPECT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 2u);
    EXPECT_EQ(parent.GetPropertyId("bindTestUnknown%s"), nullptr);
}

TEST_F(PropertyIdBindingTest, NoParentIsRefused)
{
    const a2dBoolProperty flag;
    a2dPropertyId* id = nullptr;
    A2D_EXPECT_ASSERT(id = flag.FindOrCreatePropertyId(nullptr, "bindTestOrphan"), "wxStaticCast() used incorrectly");
    EXPECT_EQ(id, nullptr);
    EXPECT_EQ(a2dObject::RegistryFind(a2dObject::PropertyIdRegistry(), "bindTestOrphan"), nullptr);
}
