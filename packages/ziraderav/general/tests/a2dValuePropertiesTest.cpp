// Value properties: defaults, text forms, values made from texts, comma lists,
// colour texts, Assign and cloning.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"

#include <cfloat>
#include <functional>
#include <memory>

namespace
{

typedef TestPropertyObject TPO;

// Ids for each value kind, registered with no class.
a2dPropertyIdBool visibleId("visible", 0, false);
a2dPropertyIdInt16 int16Id("i16", 0, 0);
a2dPropertyIdUint16 uint16Id("u16", 0, 0);
a2dPropertyIdInt32 int32Id("i32", 0, 0);
a2dPropertyIdUint32 uint32Id("u32", 0, 0);
a2dPropertyIdDouble doubleId("d", 0, 0.0);
a2dPropertyIdFloat floatId("f", 0, 0.0f);
a2dPropertyIdString labelId("label", 0, wxString());
a2dPropertyIdArrayString listId("list", 0, wxArrayString());
a2dPropertyIdFileName fileId("file", 0, wxFileName());
a2dPropertyIdDateTime dateId("when", 0, wxDateTime());
a2dPropertyIdColour colourId("colour", 0, wxColour());
a2dPropertyIdUri uriId("uri", 0, wxURI());

wxArrayString Texts(std::initializer_list<const char*> texts)
{
    wxArrayString all;
    for (const char* text : texts)
        all.Add(text);
    return all;
}

std::string Show(const wxArrayString& texts)
{
    std::string out = "[";
    for (size_t i = 0; i < texts.size(); ++i)
        out += (i ? "|" : "") + texts[i].utf8_string();
    return out + "]";
}

typedef std::unique_ptr<a2dNamedProperty, void (*)(a2dNamedProperty*)> Owned;

Owned Own(a2dNamedProperty* property)
{
    return Owned(property, [](a2dNamedProperty* p) { delete p; });
}

} // namespace

// ----------------------------------------------------------------------------
// defaults and getters
// ----------------------------------------------------------------------------

TEST(a2dValuePropertiesTest, DefaultConstructedValues)
{
    EXPECT_TRUE(a2dBoolProperty().GetValue());
    EXPECT_EQ(a2dInt16Property().GetValue(), 0);
    EXPECT_EQ(a2dUint16Property().GetValue(), 0);
    EXPECT_EQ(a2dInt32Property().GetValue(), 0);
    EXPECT_EQ(a2dUint32Property().GetValue(), 0u);
    EXPECT_EQ(a2dDoubleProperty().GetValue(), 0.0);
    EXPECT_EQ(a2dFloatProperty().GetValue(), 0.0f);
    EXPECT_EQ(a2dStringProperty().GetValue(), "");
    EXPECT_TRUE(a2dArrayStringProperty().GetValue().empty());
    EXPECT_EQ(a2dFileNameProperty().GetValue().GetFullPath(), "");
    EXPECT_FALSE(a2dDateTimeProperty().GetValue().IsValid());
    EXPECT_FALSE(a2dColourProperty().GetValue().IsOk());
    EXPECT_EQ(a2dUriProperty().GetValue().BuildURI(), "");
    EXPECT_EQ(a2dBoolProperty().GetRefCount(), 0);
}

TEST(a2dValuePropertiesTest, EachClassAnswersItsOwnGetter)
{
    A2D_EXPECT_NO_ASSERT({
        EXPECT_TRUE(a2dBoolProperty(&visibleId, true).GetBool());
        EXPECT_EQ(a2dInt16Property(&int16Id, -2).GetInt16(), -2);
        EXPECT_EQ(a2dUint16Property(&uint16Id, 65535).GetUint16(), 65535);
        EXPECT_EQ(a2dInt32Property(&int32Id, -70000).GetInt32(), -70000);
        EXPECT_EQ(a2dUint32Property(&uint32Id, 4000000000u).GetUint32(), 4000000000u);
        EXPECT_EQ(a2dDoubleProperty(&doubleId, 0.25).GetDouble(), 0.25);
        EXPECT_EQ(a2dFloatProperty(&floatId, 2.5f).GetFloat(), 2.5f);
        EXPECT_EQ(a2dFloatProperty(&floatId, 2.5f).GetDouble(), 2.5);
        EXPECT_EQ(a2dStringProperty(&labelId, "Pump").GetString(), "Pump");
    });
    // A float answers GetDouble, a double does not answer GetFloat.
    A2D_EXPECT_ASSERT(a2dDoubleProperty(&doubleId, 1.0).GetFloat(), "Not derived from a2dFloatProperty");
    A2D_EXPECT_ASSERT(a2dInt32Property(&int32Id, 1).GetInt16(), "Not derived from a2dInt16Property");
    A2D_EXPECT_ASSERT(a2dArrayStringProperty(&listId, Texts({ "a" })).GetString(),
                      "Not derived from a2dStringProperty");
}

// ----------------------------------------------------------------------------
// text forms
// ----------------------------------------------------------------------------

struct TextFormCase
{
    const char* what;
    std::function<a2dNamedProperty*()> make;
    const char* representation;
    const char* value;
};

TEST(a2dValuePropertiesTest, TextForms)
{
    const wxDateTime when(5, wxDateTime::Mar, 2024, 14, 7, 9);
    const TextFormCase cases[] = {
        { "bool true", [] { return new a2dBoolProperty(&visibleId, true); }, "visibletrue", "true" },
        { "bool false", [] { return new a2dBoolProperty(&visibleId, false); }, "visiblefalse", "false" },
        { "int16", [] { return new a2dInt16Property(&int16Id, -32768); }, "i16 = -32768", "-32768" },
        { "uint16", [] { return new a2dUint16Property(&uint16Id, 65535); }, "u16 = 65535", "65535" },
        { "int32", [] { return new a2dInt32Property(&int32Id, INT32_MIN); }, "i32 = -2147483648", "-2147483648" },
        { "uint32 high", [] { return new a2dUint32Property(&uint32Id, 4294967295u); }, "u32 = 4294967295",
          "4294967295" },
        { "double", [] { return new a2dDoubleProperty(&doubleId, 0.1); }, "d = 0.1", "0.1" },
        { "double six digits", [] { return new a2dDoubleProperty(&doubleId, 1234567.0); }, "d = 1.23457e+06",
          "1.23457e+06" },
        { "float", [] { return new a2dFloatProperty(&floatId, 2.5f); }, "f = 2.5", "2.5" },
        { "string", [] { return new a2dStringProperty(&labelId, "Pump"); }, "labelPump", "Pump" },
        { "list", [] { return new a2dArrayStringProperty(&listId, Texts({ "a", "", "b" })); }, "list = ab", "ab" },
        { "file name", [] { return new a2dFileNameProperty(&fileId, wxFileName("/tmp/a&b.txt")); },
          "file = /tmp/a&b.txt", "/tmp/a&b.txt" },
        { "date", [when] { return new a2dDateTimeProperty(&dateId, when); }, "when = 2024-03-05T14:07:09",
          "2024-03-05T14:07:09" },
        { "invalid date", [] { return new a2dDateTimeProperty(&dateId, wxDateTime()); }, "when = ", "" },
        { "colour", [] { return new a2dColourProperty(&colourId, wxColour(255, 128, 0, 10)); },
          "colour = {255 128 0}", "{255 128 0}" },
        { "invalid colour", [] { return new a2dColourProperty(&colourId, wxColour()); }, "colour = ", "" },
    };
    for (const auto& c : cases)
    {
        Owned property = Own(c.make());
        A2D_EXPECT_NO_ASSERT({
            EXPECT_EQ(property->StringRepresentation(), c.representation) << c.what;
            EXPECT_EQ(property->StringValueRepresentation(), c.value) << c.what;
        });
    }
}

TEST(a2dValuePropertiesTest, NumbersShowWithAPointInADecimalCommaLocale)
{
    a2dTest::CommaLocale comma;
    a2dDoubleProperty value(&doubleId, 0.1);
    EXPECT_EQ(value.StringValueRepresentation(), "0.1");
    EXPECT_EQ(value.StringRepresentation(), "d = 0.1");
    EXPECT_EQ(a2dFloatProperty(&floatId, 2.5f).StringValueRepresentation(), "2.5");
}

TEST(a2dValuePropertiesTest, UriPropertyKeepsTheBaseTextForms)
{
    a2dUriProperty uri(&uriId, wxURI("http://example.org/a?b=c"));
    EXPECT_EQ(uri.StringRepresentation(), "uri");
    a2dTest::AssertScope scope;
    EXPECT_EQ(uri.StringValueRepresentation(), "");
    ASSERT_EQ(scope.Count(), 1u);
    EXPECT_EQ(a2dTest::Asserts().back().func, "StringValueRepresentation");
}

// ----------------------------------------------------------------------------
// CreateFromText
// ----------------------------------------------------------------------------

struct FromTextCase
{
    const char* what;
    const a2dPropertyId* id;
    const char* text;
    const char* value; // StringValueRepresentation of the result
};

TEST(a2dValuePropertiesTest, CreateFromTextThroughTheIds)
{
    const FromTextCase cases[] = {
        { "bool true", &visibleId, "true", "true" },
        { "bool upper, padded", &visibleId, "  TRUE\t", "true" },
        { "bool yes", &visibleId, "Yes", "true" },
        { "bool y", &visibleId, "y", "true" },
        { "bool 1", &visibleId, "1", "true" },
        { "bool no", &visibleId, "no", "false" },
        { "bool 0", &visibleId, "0", "false" },
        { "bool other", &visibleId, "truly", "false" },
        { "bool empty", &visibleId, "", "false" },
        { "int16 low bits", &int16Id, "70000", "4464" },
        { "int16 trailing text", &int16Id, "12abc", "12" },
        { "int16 no number", &int16Id, "abc", "0" },
        { "int16 leading blanks, negative", &int16Id, "  -7", "-7" },
        { "int16 wraps negative", &int16Id, "40000", "-25536" },
        { "uint16 low bits", &uint16Id, "70000", "4464" },
        { "uint16 max", &uint16Id, "65535", "65535" },
        { "int32 max", &int32Id, "2147483647", "2147483647" },
        { "int32 min", &int32Id, "-2147483648", "-2147483648" },
        { "int32 out of range", &int32Id, "2147483648", "0" },
        { "int32 far out of range", &int32Id, "99999999999999999999", "0" },
        { "int32 trailing", &int32Id, "42 pumps", "42" },
        { "uint32 high", &uint32Id, "4294967295", "4294967295" },
        { "uint32 out of range", &uint32Id, "4294967296", "0" },
        { "uint32 negative", &uint32Id, "-1", "0" },
        { "uint32 no number", &uint32Id, "x1", "0" },
        { "double", &doubleId, "2.5", "2.5" },
        { "double trailing", &doubleId, " 1e3mm", "1000" },
        { "double no number", &doubleId, "abc", "0" },
        { "double out of range", &doubleId, "1e999", "0" },
        { "float", &floatId, "2.5", "2.5" },
        { "float out of range", &floatId, "1e39", "0" },
        { "string", &labelId, " a b ", " a b " },
        { "list words", &listId, "a  b\tc\r\nd", "abcd" },
        { "file name", &fileId, "/tmp/x.txt", "/tmp/x.txt" },
        { "date", &dateId, "2024-03-05T14:07:09", "2024-03-05T14:07:09" },
        { "date trailing text ignored", &dateId, "2024-03-05T14:07:09Z", "2024-03-05T14:07:09" },
        { "date not parsed", &dateId, "5 March 2024", "" },
        { "colour", &colourId, "#FF8000", "{255 128 0}" },
        { "colour name", &colourId, "red", "{255 0 0}" },
        { "colour unknown", &colourId, "no such colour", "" },
    };
    for (const auto& c : cases)
    {
        a2dSmrtPtr<a2dNamedProperty> property(c.id->MakePropertyFromString(c.text));
        ASSERT_NE(property.Get(), nullptr) << c.what;
        EXPECT_EQ(property->GetId(), c.id) << c.what;
        A2D_EXPECT_NO_ASSERT(EXPECT_EQ(property->StringValueRepresentation(), c.value) << c.what);
    }
}

TEST(a2dValuePropertiesTest, CreateFromTextListAndUriValues)
{
    a2dSmrtPtr<a2dArrayStringProperty> words(a2dArrayStringProperty::CreateFromText(&listId, "  a  b\tc  "));
    EXPECT_EQ(Show(words->GetValue()), Show(Texts({ "a", "b", "c" })));
    // The constructor splits at commas only.
    a2dArrayStringProperty one(&listId, wxString("a  b\tc"));
    EXPECT_EQ(Show(one.GetValue()), Show(Texts({ "a  b\tc" })));

    a2dSmrtPtr<a2dUriProperty> uri(a2dUriProperty::CreateFromText(&uriId, "http://example.org/a?b=c#d"));
    EXPECT_EQ(uri->GetValue().GetServer(), "example.org");
    EXPECT_EQ(uri->GetValue().GetQuery(), "b=c");
    EXPECT_EQ(uri->GetValue().BuildURI(), "http://example.org/a?b=c#d");
}

TEST(a2dValuePropertiesTest, CreateFromTextOfNumbersFollowsTheLocale)
{
    a2dTest::CommaLocale comma;
    a2dSmrtPtr<a2dDoubleProperty> value(a2dDoubleProperty::CreateFromText(&doubleId, "2,5"));
    EXPECT_EQ(value->GetValue(), 2.5);
    a2dSmrtPtr<a2dFloatProperty> single(a2dFloatProperty::CreateFromText(&floatId, "0,5"));
    EXPECT_EQ(single->GetValue(), 0.5f);
}

TEST(a2dValuePropertiesTest, DateTimeCombinedFormIsLocalTime)
{
    a2dSmrtPtr<a2dDateTimeProperty> date(a2dDateTimeProperty::CreateFromText(&dateId, "2024-03-05T14:07:09"));
    const wxDateTime& value = date->GetValue();
    ASSERT_TRUE(value.IsValid());
    EXPECT_EQ(value.GetYear(), 2024);
    EXPECT_EQ(value.GetMonth(), wxDateTime::Mar);
    EXPECT_EQ(value.GetDay(), 5);
    EXPECT_EQ(value.GetHour(), 14);
    EXPECT_EQ(value.GetMinute(), 7);
    EXPECT_EQ(value.GetSecond(), 9);
    EXPECT_EQ(a2dDateTimeProperty::FormatCombined(value), "2024-03-05T14:07:09");
    EXPECT_EQ(a2dDateTimeProperty::FormatCombined(wxDateTime()), "");
}

// ----------------------------------------------------------------------------
// comma lists
// ----------------------------------------------------------------------------

TEST(a2dValuePropertiesTest, ListConstructorSplitsAtCommas)
{
    struct Case
    {
        const char* text;
        wxArrayString pieces;
    };
    const Case cases[] = {
        { "a,,b", Texts({ "a", "", "b" }) },
        { ",a", Texts({ "", "a" }) },
        { "a,b,", Texts({ "a", "b" }) },  // one empty piece after the last comma is dropped
        { "a,,", Texts({ "a" }) }, // the tokenizer gives no empty piece before only commas
        { ",", Texts({ "" }) },
        { "", Texts({}) },
        { " a , b", Texts({ " a ", " b" }) }, // not trimmed
        { "single", Texts({ "single" }) },
    };
    for (const auto& c : cases)
    {
        a2dArrayStringProperty property(&listId, wxString(c.text));
        EXPECT_EQ(Show(property.GetValue()), Show(c.pieces)) << '"' << c.text << '"';
        EXPECT_EQ(Show(a2dArrayStringProperty::SplitAtCommas(c.text)), Show(c.pieces)) << c.text;
    }
    a2dArrayStringProperty grown(&listId, wxString("a"));
    grown.Add("b");
    EXPECT_EQ(Show(grown.GetValue()), Show(Texts({ "a", "b" })));
}

// ----------------------------------------------------------------------------
// colour texts
// ----------------------------------------------------------------------------

struct ColourCase
{
    const char* text;
    bool ok;
    int red, green, blue, alpha;
    bool warns;
};

TEST(a2dValuePropertiesTest, ParseSvgColour)
{
    const ColourCase cases[] = {
        { "#FF8000", true, 255, 128, 0, 255, false },
        { "  #ff8000 ", true, 255, 128, 0, 255, false },
        { "ff8000", true, 255, 128, 0, 255, false },
        { "#FF800080", true, 255, 128, 0, 128, false },
        { "#F80", true, 0, 0, 0, 255, false },
        { "#", true, 0, 0, 0, 255, false },
        { "#GG8000", true, 0, 128, 0, 255, false },
        { "rgb(255, 128, 0)", true, 255, 128, 0, 255, false },
        { "RGB(300,0,0)", true, 44, 0, 0, 255, false },
        { "Rgb(1,2,3) ", true, 1, 2, 3, 255, false },
        { "rgb(255,128)", true, 255, 128, 0, 255, true },
        { "rgb(1,2,3,4)", true, 1, 2, 3, 255, true },
        { "rgb(x,2,3)", true, 0, 2, 3, 255, true },
        { "rgb(1,2,3", true, 0, 0, 0, 255, true }, // no ")": nothing kept
        { "255,128,0", true, 255, 128, 0, 255, false },
        { "255, 128, 0", true, 255, 128, 0, 255, false },
        { "256,0,511", true, 0, 0, 255, 255, false },
        { "255 128 0", true, 255, 128, 0, 255, false },
        { "255   128 0", true, 255, 128, 0, 255, false },
        { "red", true, 255, 0, 0, 255, false },
        { "RED", true, 255, 0, 0, 255, false },
        { "255 ,128,0", false, 0, 0, 0, 0, false },
        { "255,,0", false, 0, 0, 0, 0, false },
        { "-1,0,0", false, 0, 0, 0, 0, false },
        { "255,128", false, 0, 0, 0, 0, false },
        { "no such colour", false, 0, 0, 0, 0, false },
        { "rgba(255,0,0,1)", false, 0, 0, 0, 0, false },
        { "", false, 0, 0, 0, 0, false },
    };
    for (const auto& c : cases)
    {
        a2dTest::ClearLogs();
        wxColour colour = ParseSvgColour(c.text);
        ASSERT_EQ(colour.IsOk(), c.ok) << '"' << c.text << '"';
        if (c.ok)
        {
            EXPECT_EQ(colour.Red(), c.red) << c.text;
            EXPECT_EQ(colour.Green(), c.green) << c.text;
            EXPECT_EQ(colour.Blue(), c.blue) << c.text;
            EXPECT_EQ(colour.Alpha(), c.alpha) << c.text;
        }
        EXPECT_EQ(a2dTest::LogContains("Invalid RGB value", wxLOG_Warning), c.warns) << c.text;
    }
}

TEST(a2dValuePropertiesTest, ColourNamesComeFromTheColourDatabase)
{
    // The standard table of the toolkit, whether or not a GUI application made the
    // global database.
    wxColourDatabase database;
    const wxColour expected = database.Find("LIGHT GREY");
    ASSERT_TRUE(expected.IsOk());
    EXPECT_EQ(ParseSvgColour(" Light Grey "), expected);
    EXPECT_EQ(ParseSvgColour("light gray"), expected);
}

TEST(a2dValuePropertiesTest, HexColourTexts)
{
    const ColourCase cases[] = {
        { "FF8000", true, 255, 128, 0, 255, false },   { "ff8000", true, 255, 128, 0, 255, false },
        { "FF800080", true, 255, 128, 0, 128, false }, { "F80", true, 0, 0, 0, 255, false },
        { "", true, 0, 0, 0, 255, false },             { "FF80001", true, 0, 0, 0, 255, false },
        { "zz8000", true, 0, 128, 0, 255, false },     { "0102030G", true, 1, 2, 3, 0, false },
    };
    for (const auto& c : cases)
    {
        wxColour colour = ColourFromHexText(c.text);
        ASSERT_TRUE(colour.IsOk()) << c.text;
        EXPECT_EQ(colour.Red(), c.red) << c.text;
        EXPECT_EQ(colour.Green(), c.green) << c.text;
        EXPECT_EQ(colour.Blue(), c.blue) << c.text;
        EXPECT_EQ(colour.Alpha(), c.alpha) << c.text;
    }
    EXPECT_EQ(ColourToHexText(wxColour(255, 128, 0)), "FF8000FF");
    EXPECT_EQ(ColourToHexText(wxColour(1, 2, 3, 4)), "01020304");
    EXPECT_EQ(ColourToHexText(ColourFromHexText("A0B1C2D3")), "A0B1C2D3");
}

// ----------------------------------------------------------------------------
// Assign and clone
// ----------------------------------------------------------------------------

TEST(a2dValuePropertiesTest, AssignCopiesTheValueOfTheSameClassOnly)
{
    a2dInt32Property target(&int32Id, 1);
    target.Assign(a2dInt32Property(&int32Id, 2));
    EXPECT_EQ(target.GetValue(), 2);
    target.Assign(target);
    EXPECT_EQ(target.GetValue(), 2);
    A2D_EXPECT_ASSERT(target.Assign(a2dInt16Property(&int16Id, 3)), "wxStaticCast() used incorrectly");
    EXPECT_EQ(target.GetValue(), 2);
    A2D_EXPECT_ASSERT(target.Assign(a2dUint32Property(&uint32Id, 3)), "wxStaticCast() used incorrectly");
    EXPECT_EQ(target.GetValue(), 2);

    a2dArrayStringProperty list(&listId, Texts({ "a", "b" }));
    list.Assign(list);
    EXPECT_EQ(Show(list.GetValue()), Show(Texts({ "a", "b" })));
    A2D_EXPECT_ASSERT(list.Assign(a2dStringProperty(&labelId, "x")), "wxStaticCast() used incorrectly");
    EXPECT_EQ(list.GetValue().size(), 2u);

    a2dColourProperty colour(&colourId, wxColour(1, 2, 3));
    colour.Assign(a2dColourProperty(&colourId, wxColour(4, 5, 6)));
    EXPECT_EQ(colour.GetValue(), wxColour(4, 5, 6));
    A2D_EXPECT_ASSERT(colour.Assign(a2dBoolProperty(&visibleId, false)), "wxStaticCast() used incorrectly");
    EXPECT_EQ(colour.GetValue(), wxColour(4, 5, 6));
}

TEST(a2dValuePropertiesTest, ClonesCopyIdAndValue)
{
    const std::function<a2dNamedProperty*()> makers[] = {
        [] { return new a2dBoolProperty(&visibleId, false); },
        [] { return new a2dInt16Property(&int16Id, -3); },
        [] { return new a2dUint16Property(&uint16Id, 3); },
        [] { return new a2dInt32Property(&int32Id, -3); },
        [] { return new a2dUint32Property(&uint32Id, 3); },
        [] { return new a2dDoubleProperty(&doubleId, 0.5); },
        [] { return new a2dFloatProperty(&floatId, 0.5f); },
        [] { return new a2dStringProperty(&labelId, "x"); },
        [] { return new a2dArrayStringProperty(&listId, Texts({ "x", "y" })); },
        [] { return new a2dFileNameProperty(&fileId, wxFileName("/a/b.c")); },
        [] { return new a2dDateTimeProperty(&dateId, wxDateTime(1, wxDateTime::Jan, 2000, 1, 2, 3)); },
        [] { return new a2dColourProperty(&colourId, wxColour(1, 2, 3)); },
    };
    for (const auto& make : makers)
    {
        a2dSmrtPtr<a2dNamedProperty> original(make());
        a2dSmrtPtr<a2dNamedProperty> copy(original->Clone(a2dObject::clone_deep));
        EXPECT_NE(copy.Get(), original.Get());
        EXPECT_EQ(copy->GetClassInfo(), original->GetClassInfo());
        EXPECT_EQ(copy->GetId(), original->GetId());
        EXPECT_EQ(copy->GetRefCount(), 1);
        EXPECT_EQ(copy->StringRepresentation(), original->StringRepresentation());
    }
    a2dUriProperty uri(&uriId, wxURI("http://example.org/x"));
    a2dSmrtPtr<a2dNamedProperty> uriCopy(uri.Clone(a2dObject::clone_flat));
    EXPECT_EQ(static_cast<a2dUriProperty*>(uriCopy.Get())->GetValue().BuildURI(), "http://example.org/x");
}

TEST(a2dValuePropertiesTest, ObjectUriThroughTheUriId)
{
    a2dSmrtPtr<TPO> object(new TPO);
    EXPECT_EQ(object->GetURI().BuildURI(), "");
    object->SetURI(wxURI("http://example.org/a.xml?x=1"));
    EXPECT_EQ(object->GetURI().BuildURI(), "http://example.org/a.xml?x=1");
    ASSERT_NE(object->FindProperty(a2dObject::PROPID_URI), nullptr);
    EXPECT_TRUE(object->FindProperty(a2dObject::PROPID_URI)->IsKindOf(wxCLASSINFO(a2dUriProperty)));
}
