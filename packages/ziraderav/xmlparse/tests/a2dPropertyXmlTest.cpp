// The XML form of every property class: the attribute each one writes, what it
// reads back (old and odd texts included), and names no class declares.
#include "a2dSerTestObjects.h"
#include "a2dSerTestSupport.h"

#include <functional>
#include <string>

using namespace a2dSerTest;

namespace
{
typedef SerTestObject S;

// The property element as the tree writer writes it inside an outermost object.
std::string Element(const std::string& classname, const std::string& name, const std::string& attributes)
{
    return "<o classname=\"" + classname + "\" name=\"" + name + "\"" + attributes + ">\n        </o>";
}

// An object whose "properties" hold the given property elements.
std::string ObjectWith(const std::string& properties)
{
    return "<o classname=\"SerTestObject\"><properties>" + properties + "</properties></o>";
}

struct RoundTrip
{
    const char* what;
    std::function<void(S&)> set;
    std::string element;
    std::function<void(const S&)> check;
};

} // namespace

TEST(a2dPropertyXmlTest, EachValueClassWritesItsAttributeAndReadsItBack)
{
    wxArrayString words;
    words.Add("a");
    words.Add("");
    words.Add("b");
    const wxDateTime when(5, wxDateTime::Mar, 2024, 14, 7, 9);
    static int pointee = 0;
    a2dPathList paths;
    paths.Add("/opt");

    const RoundTrip cases[] = {
        { "bool", [](S& o) { S::PROPID_Flag->SetPropertyValue(&o, false); },
          Element("a2dBoolProperty", "Flag", " value=\"false\""),
          [](const S& o) {
              ASSERT_NE(o.FindProperty(S::PROPID_Flag), nullptr);
              EXPECT_FALSE(S::PROPID_Flag->GetPropertyValue(&o));
          } },
        { "int16", [](S& o) { S::PROPID_Small->SetPropertyValue(&o, -7); },
          Element("a2dInt16Property", "Small", " value=\"-7\""),
          [](const S& o) { EXPECT_EQ(S::PROPID_Small->GetPropertyValue(&o), -7); } },
        { "uint16", [](S& o) { S::PROPID_USmall->SetPropertyValue(&o, 65535); },
          Element("a2dUint16Property", "USmall", " value=\"65535\""),
          [](const S& o) { EXPECT_EQ(S::PROPID_USmall->GetPropertyValue(&o), 65535); } },
        { "int32", [](S& o) { S::PROPID_Count->SetPropertyValue(&o, INT32_MIN); },
          Element("a2dInt32Property", "Count", " value=\"-2147483648\""),
          [](const S& o) { EXPECT_EQ(S::PROPID_Count->GetPropertyValue(&o), INT32_MIN); } },
        { "uint32", [](S& o) { S::PROPID_Big->SetPropertyValue(&o, 4000000000u); },
          Element("a2dUint32Property", "Big", " value=\"4000000000\""),
          [](const S& o) { EXPECT_EQ(S::PROPID_Big->GetPropertyValue(&o), 4000000000u); } },
        { "double", [](S& o) { S::PROPID_Ratio->SetPropertyValue(&o, 1234567.5); },
          Element("a2dDoubleProperty", "Ratio", " value=\"1.23457e+06\""),
          [](const S& o) { EXPECT_EQ(S::PROPID_Ratio->GetPropertyValue(&o), 1234570.0); } },
        { "float", [](S& o) { S::PROPID_Scale->SetPropertyValue(&o, 2.5f); },
          Element("a2dFloatProperty", "Scale", " value=\"2.5\""),
          [](const S& o) { EXPECT_EQ(S::PROPID_Scale->GetPropertyValue(&o), 2.5f); } },
        { "string", [](S& o) { S::PROPID_Label->SetPropertyValue(&o, "a \"q\" & <b>\tc"); },
          Element("a2dStringProperty", "Label", " value=\"a &quot;q&quot; &amp; &lt;b&gt;&#9;c\""),
          [](const S& o) { EXPECT_EQ(S::PROPID_Label->GetPropertyValue(&o), "a \"q\" & <b>\tc"); } },
        { "list", [&](S& o) { S::PROPID_Words->SetPropertyValue(&o, words); },
          Element("a2dArrayStringProperty", "Words", " value=\"a,,b\""),
          [&](const S& o) { EXPECT_EQ(S::PROPID_Words->GetPropertyValue(&o), words); } },
        { "file name", [](S& o) { S::PROPID_File->SetPropertyValue(&o, wxFileName("/tmp/R&D/x <1>.txt")); },
          Element("a2dFileNameProperty", "File", " fullfilename=\"/tmp/R&amp;D/x &lt;1&gt;.txt\""),
          [](const S& o) { EXPECT_EQ(S::PROPID_File->GetPropertyValue(&o).GetFullPath(), "/tmp/R&D/x <1>.txt"); } },
        { "date", [&](S& o) { S::PROPID_When->SetPropertyValue(&o, when); },
          Element("a2dDateTimeProperty", "When", " datetime=\"2024-03-05T14:07:09\""),
          [&](const S& o) { EXPECT_EQ(S::PROPID_When->GetPropertyValue(&o), when); } },
        { "colour", [](S& o) { S::PROPID_Colour->SetPropertyValue(&o, wxColour(255, 128, 0, 128)); },
          Element("a2dColourProperty", "Colour", " colour=\"255 128 0\""),
          [](const S& o) { EXPECT_EQ(S::PROPID_Colour->GetPropertyValue(&o), wxColour(255, 128, 0, 255)); } },
        { "invalid colour", [](S& o) { S::PROPID_Colour->SetPropertyValue(&o, wxColour()); },
          Element("a2dColourProperty", "Colour", " colour=\"\""),
          [](const S& o) {
              ASSERT_NE(o.FindProperty(S::PROPID_Colour), nullptr);
              EXPECT_FALSE(S::PROPID_Colour->GetPropertyValue(&o).IsOk());
          } },
        { "uri", [](S& o) { S::PROPID_Link->SetPropertyValue(&o, wxURI("http://example.org/a?b=1&c=2")); },
          Element("a2dUriProperty", "Link", " uri=\"http://example.org/a?b=1&amp;c=2\""),
          [](const S& o) {
              EXPECT_EQ(S::PROPID_Link->GetPropertyValue(&o).BuildURI(), "http://example.org/a?b=1&c=2");
          } },
        { "pointer", [](S& o) { S::PROPID_Pointer->SetPropertyValue(&o, &pointee); },
          Element("a2dVoidPtrProperty", "Pointer", " value=\"VOID\""),
          [](const S& o) {
              ASSERT_NE(o.FindProperty(S::PROPID_Pointer), nullptr);
              EXPECT_EQ(S::PROPID_Pointer->GetPropertyValue(&o), nullptr);
          } },
        { "path list", [&](S& o) { S::PROPID_Paths->SetPropertyValue(&o, paths); },
          Element("a2dPathListProperty", "Paths", ""),
          [](const S& o) {
              ASSERT_NE(o.FindProperty(S::PROPID_Paths), nullptr);
              EXPECT_TRUE(S::PROPID_Paths->GetPropertyValue(&o).IsEmpty());
          } },
    };
    for (const RoundTrip& c : cases)
    {
        SCOPED_TRACE(c.what);
        S object;
        c.set(object);
        const std::string xml = SaveXml(object);
        EXPECT_EQ(xml, "\n<o classname=\"SerTestObject\">\n    \n    <properties>\n        " + c.element +
                           "\n    </properties>\n    \n</o>");
        S loaded;
        EXPECT_TRUE(LoadXml(xml, loaded));
        EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u) << Reports();
        c.check(loaded);
    }
}

TEST(a2dPropertyXmlTest, DoublesAreWrittenWithADecimalPointInEveryLocale)
{
    a2dTest::CommaLocale comma;
    S object;
    S::PROPID_Ratio->SetPropertyValue(&object, 0.1);
    S::PROPID_Scale->SetPropertyValue(&object, 0.5f);
    const std::string xml = SaveXml(object);
    EXPECT_NE(xml.find(Element("a2dDoubleProperty", "Ratio", " value=\"0.1\"")), std::string::npos) << xml;
    EXPECT_NE(xml.find(Element("a2dFloatProperty", "Scale", " value=\"0.5\"")), std::string::npos) << xml;
    S loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_EQ(S::PROPID_Ratio->GetPropertyValue(&loaded), 0.1);
    EXPECT_EQ(S::PROPID_Scale->GetPropertyValue(&loaded), 0.5f);
}

TEST(a2dPropertyXmlTest, ValueTextsOfOlderOrOddFilesRead)
{
    struct Case
    {
        const char* element;
        std::function<void(const S&)> check;
    };
    const Case cases[] = {
        { "<o classname=\"a2dBoolProperty\" name=\"Flag\"/>",
          [](const S& o) { EXPECT_TRUE(S::PROPID_Flag->GetPropertyValue(&o)); } },
        { "<o classname=\"a2dBoolProperty\" name=\"Flag\" value=\"TRUE\"/>",
          [](const S& o) { EXPECT_TRUE(S::PROPID_Flag->GetPropertyValue(&o)); } },
        { "<o classname=\"a2dBoolProperty\" name=\"Flag\" value=\"1\"/>",
          [](const S& o) {
              ASSERT_NE(o.FindProperty(S::PROPID_Flag), nullptr);
              EXPECT_FALSE(S::PROPID_Flag->GetPropertyValue(&o));
          } },
        { "<o classname=\"a2dInt16Property\" name=\"Small\" value=\"70000\"/>",
          [](const S& o) { EXPECT_EQ(S::PROPID_Small->GetPropertyValue(&o), 4464); } },
        { "<o classname=\"a2dInt32Property\" name=\"Count\" value=\"12abc\"/>",
          [](const S& o) { EXPECT_EQ(S::PROPID_Count->GetPropertyValue(&o), 12); } },
        { "<o classname=\"a2dInt32Property\" name=\"Count\" value=\"abc\"/>",
          [](const S& o) {
              ASSERT_NE(o.FindProperty(S::PROPID_Count), nullptr);
              EXPECT_EQ(S::PROPID_Count->GetPropertyValue(&o), 0);
          } },
        // Written by the signed form of older versions.
        { "<o classname=\"a2dUint32Property\" name=\"Big\" value=\"-294967296\"/>",
          [](const S& o) { EXPECT_EQ(S::PROPID_Big->GetPropertyValue(&o), 4000000000u); } },
        { "<o classname=\"a2dUint32Property\" name=\"Big\" value=\"4294967295\"/>",
          [](const S& o) { EXPECT_EQ(S::PROPID_Big->GetPropertyValue(&o), 4294967295u); } },
        { "<o classname=\"a2dUint32Property\" name=\"Big\" value=\"4294967296\"/>",
          [](const S& o) {
              ASSERT_NE(o.FindProperty(S::PROPID_Big), nullptr);
              EXPECT_EQ(S::PROPID_Big->GetPropertyValue(&o), 0u);
          } },
        { "<o classname=\"a2dFloatProperty\" name=\"Scale\" value=\"1e300\"/>",
          [](const S& o) {
              ASSERT_NE(o.FindProperty(S::PROPID_Scale), nullptr);
              EXPECT_EQ(S::PROPID_Scale->GetPropertyValue(&o), 0.0f);
          } },
        { "<o classname=\"a2dArrayStringProperty\" name=\"Words\" value=\"x,y,\"/>",
          [](const S& o) {
              const wxArrayString words = S::PROPID_Words->GetPropertyValue(&o);
              ASSERT_EQ(words.size(), 2u);
              EXPECT_EQ(words[0], "x");
              EXPECT_EQ(words[1], "y");
          } },
        { "<o classname=\"a2dColourProperty\" name=\"Colour\" value=\"#000000\" colour=\"#FF800080\"/>",
          [](const S& o) { EXPECT_EQ(S::PROPID_Colour->GetPropertyValue(&o), wxColour(255, 128, 0, 128)); } },
        { "<o classname=\"a2dDateTimeProperty\" name=\"When\" datetime=\"no date at all\"/>",
          [](const S& o) {
              const wxDateTime value = S::PROPID_When->GetPropertyValue(&o);
              ASSERT_TRUE(value.IsValid());
              EXPECT_LT(std::abs((wxDateTime::Now() - value).GetSeconds().ToLong()), 60);
          } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.element);
        S loaded;
        EXPECT_TRUE(LoadXml(ObjectWith(c.element), loaded));
        c.check(loaded);
    }
}

TEST(a2dPropertyXmlTest, AnInvalidDateTimeIsSavedAsTheTimeOfSaving)
{
    a2dDateTimeProperty property(S::PROPID_When, wxDateTime());
    S owner;
    BoundWriter out;
    out.WriteStartElementAttributes("x", false);
    const wxDateTime before = wxDateTime::Now();
    property.DoSave(&owner, out, a2dXmlSer_attrib, nullptr);
    ASSERT_TRUE(property.GetValue().IsValid());
    EXPECT_LT(std::abs((property.GetValue() - before).GetSeconds().ToLong()), 60);
    EXPECT_EQ(out.Written(), "<x datetime=\"" + a2dDateTimeProperty::FormatCombined(property.GetValue()).ToStdString() + "\"");
    out.WriteEndAttributes(true);
}

TEST(a2dPropertyXmlTest, UnknownNamesGetARuntimeIdForTheFourBasicClassesOnly)
{
    struct Case
    {
        const char* classname;
        const char* name;
        const char* attributes;
    };
    const Case attached[] = {
        { "a2dBoolProperty", "SerUnknownBool", " value=\"true\"" },
        { "a2dStringProperty", "SerUnknownString", " value=\"t\"" },
        { "a2dInt32Property", "SerUnknownInt", " value=\"3\"" },
        { "a2dDoubleProperty", "SerUnknownDouble", " value=\"0.5\"" },
    };
    for (const Case& c : attached)
    {
        SCOPED_TRACE(c.classname);
        const std::string element =
            std::string("<o classname=\"") + c.classname + "\" name=\"" + c.name + "\"" + c.attributes + "/>";
        ASSERT_EQ(a2dObject::RegistryFind(a2dObject::PropertyIdRegistry(), c.name), nullptr);
        S first;
        ASSERT_TRUE(LoadXml(ObjectWith(element), first));
        EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u) << Reports();
        const a2dPropertyId* id = a2dObject::RegistryFind(a2dObject::PropertyIdRegistry(), c.name);
        ASSERT_NE(id, nullptr);
        EXPECT_TRUE(id->CheckFlags(a2dPropertyId::runtime));
        ASSERT_EQ(first.GetPropertyList().size(), 1u);
        EXPECT_EQ(first.GetPropertyList().front()->GetId(), id);
        EXPECT_EQ(wxString(first.GetPropertyList().front()->GetClassInfo()->GetClassName()), c.classname);

        // A second load binds the same id.
        S second;
        ASSERT_TRUE(LoadXml(ObjectWith(element), second));
        ASSERT_EQ(second.GetPropertyList().size(), 1u);
        EXPECT_EQ(second.GetPropertyList().front()->GetId(), id);
    }

    const Case dropped[] = {
        { "a2dUint32Property", "SerUnknownUint", " value=\"3\"" },
        { "a2dFloatProperty", "SerUnknownFloat", " value=\"3\"" },
        { "a2dColourProperty", "SerUnknownColour", " colour=\"1 2 3\"" },
    };
    for (const Case& c : dropped)
    {
        SCOPED_TRACE(c.classname);
        S loaded;
        a2dIOHandlerXmlSerIn reader;
        ASSERT_TRUE(LoadXml(ObjectWith(std::string("<o classname=\"") + c.classname + "\" name=\"" + c.name + "\"" +
                                       c.attributes + "/><o classname=\"a2dInt32Property\" name=\"Count\" value=\"4\"/>"),
                            loaded, reader));
        EXPECT_EQ(Reports(), wxString("Property with name: ") + c.name +
                                 " has no internal a2dPropertyId, binding this name to an internal property\n");
        EXPECT_EQ(reader.GetLastError().GetErrorCode(), a2dError_XMLparse.GetErrorCode());
        EXPECT_EQ(a2dObject::RegistryFind(a2dObject::PropertyIdRegistry(), c.name), nullptr);
        ASSERT_EQ(loaded.GetPropertyList().size(), 1u);
        EXPECT_EQ(S::PROPID_Count->GetPropertyValue(&loaded), 4);
    }
}

TEST(a2dPropertyXmlTest, APropertyNeedsBothClassnameAndName)
{
    S loaded;
    EXPECT_FALSE(LoadXml(ObjectWith("<o classname=\"a2dInt32Property\" value=\"3\"/>"), loaded));
    EXPECT_TRUE(Reported("CVG parsing error: No such attribute: name")) << Reports();
}

TEST(a2dPropertyXmlTest, AnObjectPropertyWhoseClassCannotBeCreatedStaysEmpty)
{
    S loaded;
    a2dIOHandlerXmlSerIn reader;
    ASSERT_TRUE(LoadXml(ObjectWith("\n<o classname=\"a2dProperty\" name=\"Ref\">\n"
                                   "<o classname=\"NoSuchClass\"><o classname=\"SerTestObject\"/></o></o>"
                                   "<o classname=\"a2dAutoZeroProperty\" name=\"Weak\"><o classname=\"NoSuchClass\"/></o>"),
                        loaded, reader));
    const a2dErrorVector& errors = a2dGeneralGlobal::GetErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].GetErrorMessage(), "could not create a2dObject NoSuchClass, will be skipped line 3");
    EXPECT_EQ(errors[1].GetErrorMessage(), "could not create a2dObject NoSuchClass, will be skipped line 3");
    EXPECT_EQ(reader.GetLastError().GetErrorCode(), a2dError_XMLparse.GetErrorCode());
    ASSERT_NE(loaded.FindProperty(S::PROPID_Ref), nullptr);
    EXPECT_EQ(loaded.FindProperty(S::PROPID_Ref)->GetRefObjectOrNull(), nullptr);
    ASSERT_NE(loaded.FindProperty(S::PROPID_Weak), nullptr);
    EXPECT_EQ(loaded.FindProperty(S::PROPID_Weak)->GetRefObjectOrNull(), nullptr);
}

TEST(a2dPropertyXmlTest, AnObjectReadOnlyForANonOwningPointerLivesWhileAnOwnerMayStillFollow)
{
    // Weak reads an object of its own that nobody owns: it is gone after the load.
    S alone;
    ASSERT_TRUE(LoadXml(ObjectWith("<o classname=\"a2dAutoZeroProperty\" name=\"Weak\">"
                                   "<o classname=\"SerTestObject\" id=\"31\"/></o>"),
                        alone));
    ASSERT_NE(alone.FindProperty(S::PROPID_Weak), nullptr);
    EXPECT_EQ(alone.FindProperty(S::PROPID_Weak)->GetRefObjectOrNull(), nullptr);

    // Taken over by a later reference of an owning property, it stays.
    S owned;
    ASSERT_TRUE(LoadXml(ObjectWith("<o classname=\"a2dAutoZeroProperty\" name=\"Weak\">"
                                   "<o classname=\"SerTestObject\" id=\"32\"/></o>"
                                   "<o classname=\"a2dProperty\" name=\"Ref\"><o classname=\"SerTestObject\" refid=\"32\"/></o>"),
                        owned));
    a2dObject* object = owned.FindProperty(S::PROPID_Ref)->GetRefObjectOrNull();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetId(), 32);
    EXPECT_EQ(owned.FindProperty(S::PROPID_Weak)->GetRefObjectOrNull(), object);
    EXPECT_EQ(object->GetRefCount(), 1);
}
