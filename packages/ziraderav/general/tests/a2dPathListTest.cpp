// Search path lists with variable references, the path list property, and the
// variables map and array.
#include "testsupport/a2dTestSupport.h"

#include "a2dEnvGuard.h"
#include "a2dTestObjects.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPathList.h"
#include "general/a2dVariablesMap.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{

void Touch(const wxString& path)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "w");
    ASSERT_TRUE(file.IsOpened()) << path;
}

class PathListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a2dTheGeneralGlobal->ClearErrors();
        m_env.Set("HOME", "/home/u");
        m_env.Unset("HOMEX");
        m_env.Set("pltest_a", "v");
        a2dVariablesMap& vars = a2dGeneralGlobal::GetVariablesHash();
        vars.SetVariableString("pl_art", "/opt/kit/art");
        vars.SetVariableString("pl_art2", "%pl_art/x");
        vars.SetVariableString("-pla", "minus");
        vars.SetVariableDouble("pl_scale", 2.5);
        vars.SetVariableString("pl_self", "a/%pl_self");
        vars.SetVariableString("pl_ping", "@{pl_pong}");
        vars.SetVariableString("pl_pong", "$HOME/%pl_ping");
        vars.SetVariableString("pl_env", "$HOME/kit");
        vars.SetVariableString("pl_bad", "$HOMEX/a");
    }
    void TearDown() override { a2dTheGeneralGlobal->ClearErrors(); }

    a2dEnvGuard m_env;
    a2dPathList m_list;
};

} // namespace

TEST_F(PathListTest, ExpandPathResolvesReferences)
{
    struct Case
    {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        { "", "" },
        { "plain/name.txt", "plain/name.txt" },
        { "$HOME/fonts", "/home/u/fonts" },
        { "${HOME}/fonts", "/home/u/fonts" },
        { "%pl_art/icons", "/opt/kit/art/icons" },
        { "@{pl_art}/icons", "/opt/kit/art/icons" },
        { "@pl_art", "/opt/kit/art" },
        // The value of a variable is expanded in the next pass.
        { "%pl_art2", "/opt/kit/art/x" },
        { "%pl_env/f", "/home/u/kit/f" },
        // A name may start with a hyphen but not continue with one.
        { "%-pla/x", "minus/x" },
        { "$pltest_a-b", "v-b" },
        // Every value property answers its value text.
        { "/s/%pl_scale", "/s/2.5" },
        // Text after ";", a tab or a line feed is dropped.
        { "a;b", "a" },
        { "a\tb", "a" },
        { "a\nb", "a" },
        { "${HOME};$HOMEX", "/home/u" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input);
        wxString path = wxString::FromUTF8(c.input);
        EXPECT_TRUE(m_list.ExpandPath(path));
        EXPECT_EQ(path, wxString::FromUTF8(c.expected));
        EXPECT_EQ(m_list.GetErrorText(), "");
    }
    EXPECT_TRUE(a2dTheGeneralGlobal->GetErrors().empty());
}

TEST_F(PathListTest, FailedExpansionLeavesTheTextAndKeepsTheMessage)
{
    struct Case
    {
        const char* input;
        const char* error;
    };
    const Case cases[] = {
        { "$HOMEX/fonts", "wrong environment Variable, environment does not exist" },
        { "%nope", "wrong Variable name, Variable does not exist" },
        { "@{nope}", "wrong Variable name, Variable does not exist" },
        { "${HOME/x", "wrong environment name, end brace missing" },
        { "${HOME", "wrong environment name, end brace missing" },
        { "$/x", "wrong name" },
        { "a$", "wrong name" },
        { "%{}", "wrong name" },
        { "%{a-b}", "wrong environment name, end brace missing" },
        // A failure in a later pass fails the whole expansion.
        { "/x/%pl_bad", "wrong environment Variable, environment does not exist" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input);
        wxString path = c.input;
        EXPECT_FALSE(m_list.ExpandPath(path));
        EXPECT_EQ(path, c.input);
        EXPECT_EQ(m_list.GetErrorText(), c.error);
    }

    // The next success clears the message.
    wxString path = "$HOME";
    EXPECT_TRUE(m_list.ExpandPath(path));
    EXPECT_EQ(m_list.GetErrorText(), "");
    EXPECT_EQ(m_list.GetVariableName(), "");
}

TEST_F(PathListTest, VariableReferringBackToItselfFailsInsteadOfLooping)
{
    for (const char* input : { "%pl_self", "x/@{pl_ping}" })
    {
        SCOPED_TRACE(input);
        wxString path = input;
        EXPECT_FALSE(m_list.ExpandPath(path));
        EXPECT_EQ(path, input);
        EXPECT_FALSE(m_list.GetErrorText().empty());
    }
}

// Each pass doubles the text: without a bound it would grow past any memory long
// before the passes run out.
TEST_F(PathListTest, ReferencesThatRepeatEachOtherStopAtALength)
{
    a2dGeneralGlobal::GetVariablesHash().SetVariableString("pl_twice", "%pl_again%pl_again");
    a2dGeneralGlobal::GetVariablesHash().SetVariableString("pl_again", "%pl_twice");
    wxString path = "%pl_twice";
    EXPECT_FALSE(m_list.ExpandPath(path));
    EXPECT_EQ(path, "%pl_twice");
    EXPECT_EQ(m_list.GetErrorText(), "expanded path too long, variables repeat each other");
}

TEST_F(PathListTest, GetAsStringPrecedesEachDirectoryWithAColon)
{
    EXPECT_EQ(m_list.GetAsString(), "");
    m_list.Add("/a");
    m_list.Add("/b/");
    m_list.Add("/a/");
    EXPECT_EQ(m_list.GetAsString(), ":/a:/b");

    a2dPathList dot;
    dot.Add(".");
    EXPECT_EQ(dot.GetAsString(), ":.");
}

TEST_F(PathListTest, FindValidPathSearchesTheNameThenEachDirectory)
{
    a2dTest::TempDir temp;
    const wxString one = temp.File("one");
    const wxString two = temp.File("two");
    Touch(one + "/f.png");
    Touch(two + "/sub/f.png");
    Touch(two + "/g.png");
    a2dGeneralGlobal::GetVariablesHash().SetVariableString("pl_dir", two);

    m_list.Add(one);
    m_list.Add("@{pl_dir}");

    struct Case
    {
        wxString input;
        wxString expected;
    };
    const Case cases[] = {
        // An existing file is its own answer.
        { two + "/g.png", two + "/g.png" },
        { "%pl_dir/g.png", two + "/g.png" },
        // An absolute path that does not exist is searched for by its name.
        { "/no/such/dir/f.png", one + "/f.png" },
        // A relative path is searched for as a whole.
        { "sub/f.png", two + "/sub/f.png" },
        { "g.png", two + "/g.png" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(m_list.FindValidPath(c.input, true), c.expected);
    }
    EXPECT_TRUE(a2dTheGeneralGlobal->GetErrors().empty());
}

TEST_F(PathListTest, FindValidPathReportsAMissOnlyWhenAsked)
{
    a2dTest::TempDir temp;
    m_list.Add(temp.Path());

    EXPECT_EQ(m_list.FindValidPath("missing%s.png", false), "");
    EXPECT_TRUE(a2dTheGeneralGlobal->GetErrors().empty());

    EXPECT_EQ(m_list.FindValidPath("missing%s.png", true), "");
    ASSERT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 1u);
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastErrorCode(), a2dError_FileCouldNotOpen.GetErrorCode());
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastError().GetErrorMessage(),
              "valid Path not found for: missing%s.png in path list: :" + temp.Path());
}

TEST_F(PathListTest, FindAbsoluteValidPathPrefixesTheWorkingDirectory)
{
    a2dTest::TempDir temp;
    Touch(temp.File("f.png"));
    const wxString previous = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(temp.Path()));
    const wxString cwd = wxGetCwd();

    a2dPathList list;
    list.Add(".");
    const wxString relative = list.FindAbsoluteValidPath("f.png");
    const wxString absolute = list.FindAbsoluteValidPath(cwd + "/f.png");
    const wxString missing = list.FindAbsoluteValidPath("nothing.png");

    wxSetWorkingDirectory(previous);
    EXPECT_EQ(relative, cwd + "/f.png");
    EXPECT_EQ(absolute, cwd + "/f.png");
    EXPECT_EQ(missing, "");
    EXPECT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 1u);
}

TEST(a2dPathListPropertyTest, CarriesAListButNoText)
{
    a2dPropertyIdPathList id("layerPathList", 0, a2dPathList());
    a2dSmrtPtr<a2dNamedProperty> made(id.MakePropertyFromString("/opt/layers/"));
    const a2dPathListProperty* property = dynamic_cast<const a2dPathListProperty*>(made.Get());
    ASSERT_NE(property, nullptr);
    ASSERT_EQ(property->GetValue().size(), 1u);
    EXPECT_EQ(property->GetValue()[0], "/opt/layers");
    EXPECT_EQ(property->GetId(), &id);
    EXPECT_EQ(property->StringRepresentation(), "");
    EXPECT_EQ(property->StringValueRepresentation(), "");

    a2dSmrtPtr<a2dNamedProperty> clone(property->Clone(a2dObject::clone_flat));
    EXPECT_EQ(static_cast<a2dPathListProperty*>(clone.Get())->GetValue().GetAsString(), ":/opt/layers");

    a2dPathListProperty empty;
    EXPECT_TRUE(empty.GetValue().empty());
    empty.Assign(*property);
    EXPECT_EQ(empty.GetValue().GetAsString(), ":/opt/layers");

    wxObject* created = wxCreateDynamicObject("a2dPathListProperty");
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(a2dNamedProperty)));
    delete created;
}

// ----------------------------------------------------------------------------
// variables
// ----------------------------------------------------------------------------

namespace
{
class CountedProperty : public a2dStringProperty
{
public:
    explicit CountedProperty(const wxString& value)
        : a2dStringProperty(a2dPropertyIdString::GetDummy(), value)
    {
    }
    ~CountedProperty() override { ++Destroyed(); }
    static int& Destroyed()
    {
        static int count = 0;
        return count;
    }
};
} // namespace

TEST(a2dVariablesMapTest, SettersReplaceAndAnswerWhetherTheNameExisted)
{
    const int before = CountedProperty::Destroyed();
    {
        a2dVariablesMap map;
        EXPECT_FALSE(map.SetVariable("v", new CountedProperty("first")));
        EXPECT_TRUE(map.SetVariableString("v", "second"));
        EXPECT_EQ(CountedProperty::Destroyed(), before + 1);
        ASSERT_NE(map.GetVariableString("v"), nullptr);
        EXPECT_EQ(*map.GetVariableString("v"), "second");

        // Names are case-sensitive.
        EXPECT_FALSE(map.SetVariable("V", new CountedProperty("upper")));
        EXPECT_EQ(*map.GetVariableString("V"), "upper");

        // Storing the stored property again keeps it alive.
        a2dNamedProperty* same = map.GetVariable("V");
        EXPECT_TRUE(map.SetVariable("V", same));
        EXPECT_EQ(CountedProperty::Destroyed(), before + 1);
        EXPECT_EQ(map.GetVariable("V"), same);
    }
    // Destroying the map deletes what it holds.
    EXPECT_EQ(CountedProperty::Destroyed(), before + 2);
}

TEST(a2dVariablesMapTest, TypedSettersUseThePlaceholderIds)
{
    a2dVariablesMap map;
    a2dSmrtPtr<TestObject> object(new TestObject);
    EXPECT_FALSE(map.SetVariableString("s", "text"));
    EXPECT_FALSE(map.SetVariableDouble("d", 0.5));
    EXPECT_FALSE(map.SetVariableInt("i", -3));
    EXPECT_FALSE(map.SetVariableRefObject("o", object));

    EXPECT_EQ(map.GetVariable("s")->GetId(), a2dPropertyIdString::GetDummy());
    EXPECT_EQ(map.GetVariable("d")->GetId(), a2dPropertyIdDouble::GetDummy());
    EXPECT_EQ(map.GetVariable("i")->GetId(), a2dPropertyIdInt32::GetDummy());
    EXPECT_EQ(map.GetVariable("o")->GetId(), a2dPropertyIdRefObject::GetDummy());
    EXPECT_EQ(map.GetVariable("d")->GetDouble(), 0.5);
    EXPECT_EQ(map.GetVariable("i")->GetInt32(), -3);
    EXPECT_EQ(map.GetVariableRefObject("o"), object.Get());
    EXPECT_EQ(object->GetRefCount(), 2);
    EXPECT_EQ(map.GetVariableRefObject("s"), nullptr);
    EXPECT_EQ(map.GetVariableString("d"), nullptr);
    EXPECT_EQ(map.GetVariable("none"), nullptr);

    a2dNamedProperty* clone = map.GetVariableClone("d");
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, map.GetVariable("d"));
    EXPECT_EQ(clone->GetDouble(), 0.5);
    delete clone;
}

TEST(a2dVariablesMapTest, CopiesHoldClones)
{
    a2dVariablesMap map;
    map.SetVariableString("s", "text");
    a2dVariablesMap copy(map);
    ASSERT_NE(copy.GetVariable("s"), nullptr);
    EXPECT_NE(copy.GetVariable("s"), map.GetVariable("s"));
    EXPECT_EQ(*copy.GetVariableString("s"), "text");

    map.SetVariableString("s", "changed");
    EXPECT_EQ(*copy.GetVariableString("s"), "text");

    a2dVariablesMap assigned;
    assigned.SetVariableInt("gone", 1);
    assigned = map;
    EXPECT_EQ(assigned.GetVariable("gone"), nullptr);
    EXPECT_EQ(*assigned.GetVariableString("s"), "changed");
    assigned = assigned;
    EXPECT_EQ(*assigned.GetVariableString("s"), "changed");
}

TEST(a2dVariablesArrayTest, AppendsGrowsAndAnswersByIndex)
{
    a2dVariablesArray array;
    EXPECT_EQ(array.AppendVariableString("zero"), 0);
    array.AppendVariableDouble(2.5);
    array.AppendVariableInt(42);
    a2dSmrtPtr<TestObject> object(new TestObject);
    EXPECT_EQ(array.AppendVariableRefObject(object), 3);
    // Past the first capacity of 100.
    for (int i = 4; i < 250; ++i)
        EXPECT_EQ(array.AppendVariableString(wxString::Format("%d", i)), i);
    array.Reserve(1000);
    array.AppendVariable(new CountedProperty("last"));

    EXPECT_EQ(array.GetCount(), 251);
    EXPECT_EQ(array.GetVariableString(0), "zero");
    EXPECT_EQ(array.GetVariableAsString(1), "2.5");
    EXPECT_EQ(array.GetVariableAsString(2), "42");
    EXPECT_EQ(array.GetVariableRefObject(3), object.Get());
    EXPECT_EQ(array.GetVariableAsString(3), "RefObject");
    EXPECT_EQ(array.GetVariableString(249), "249");
    EXPECT_EQ(array.GetVariableString(250), "last");
    EXPECT_EQ(array.GetVariable(1)->GetId(), a2dPropertyIdDouble::GetDummy());

    a2dNamedProperty* clone = array.GetVariableClone(2);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, array.GetVariable(2));
    EXPECT_EQ(clone->GetInt32(), 42);
    delete clone;

    const int before = CountedProperty::Destroyed();
    array.DeleteAll();
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(CountedProperty::Destroyed(), before + 1);
    EXPECT_EQ(object->GetRefCount(), 1);
    EXPECT_EQ(array.AppendVariableString("again"), 0);
}

TEST(a2dVariablesArrayTest, IndexOutOfRangeAssertsAndTouchesNothing)
{
    a2dVariablesArray array;
    array.AppendVariableDouble(1.0);
    const char* check = "index < m_nelements && index >= 0";
    for (int index : { -1, 1, 100 })
    {
        SCOPED_TRACE(index);
        a2dNamedProperty* property = array.GetVariable(0);
        A2D_EXPECT_ASSERT(property = array.GetVariable(index), check);
        EXPECT_EQ(property, nullptr);
        A2D_EXPECT_ASSERT(property = array.GetVariableClone(index), check);
        EXPECT_EQ(property, nullptr);
        a2dObject* object = nullptr;
        A2D_EXPECT_ASSERT(object = array.GetVariableRefObject(index), check);
        EXPECT_EQ(object, nullptr);
        wxString text = "x";
        A2D_EXPECT_ASSERT(text = array.GetVariableString(index), check);
        EXPECT_EQ(text, "");
        text = "x";
        A2D_EXPECT_ASSERT(text = array.GetVariableAsString(index), check);
        EXPECT_EQ(text, "");
    }

    // A value of the wrong kind gives the base getter's complaint.
    wxString text = "x";
    A2D_EXPECT_ASSERT(text = array.GetVariableString(0), "Not derived from a2dStringProperty");
    EXPECT_EQ(text, "");
    a2dObject* object = nullptr;
    A2D_EXPECT_ASSERT(object = array.GetVariableRefObject(0), "Not derived from a2dProperty");
    EXPECT_EQ(object, nullptr);
}
