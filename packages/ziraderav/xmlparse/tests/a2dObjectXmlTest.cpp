// The "o" element of objects: its full and reference forms, the "properties"
// element, ids and shared objects, reading back, and the errors of a load.
#include "a2dSerTestObjects.h"
#include "a2dSerTestSupport.h"

#include <string>
#include <vector>

using namespace a2dSerTest;

namespace
{
typedef SerTestObject S;

// An "o" element of class holding properties, as written at the outermost level.
std::string WithProperties(const std::string& classname, const std::string& properties)
{
    return "\n<o classname=\"" + classname + "\">\n    \n    <properties>" + properties +
           "\n    </properties>\n    \n</o>";
}

std::string Property(const std::string& classname, const std::string& name, const std::string& attributes)
{
    return "\n        <o classname=\"" + classname + "\" name=\"" + name + "\"" + attributes + ">\n        </o>";
}

a2dObject* Held(const a2dObject& object, const a2dPropertyId* id)
{
    const a2dNamedProperty* property = object.FindProperty(id, 0);
    return property ? property->GetRefObjectOrNull() : nullptr;
}

} // namespace

// ----------------------------------------------------------------------------
// writing
// ----------------------------------------------------------------------------

TEST(a2dObjectXmlTest, WritesAnObjectWithItsPropertiesByteForByte)
{
    S object;
    S::PROPID_Count->SetPropertyValue(&object, 5);
    S::PROPID_Scratch->SetPropertyValue(&object, 3); // transient: not written
    S::PROPID_Label->SetPropertyValue(&object, "R&D <x>");
    EXPECT_EQ(SaveXml(object), "\n"
                               "<o classname=\"SerTestObject\">\n"
                               "    \n"
                               "    <properties>\n"
                               "        <o classname=\"a2dInt32Property\" name=\"Count\" value=\"5\">\n"
                               "        </o>\n"
                               "        <o classname=\"a2dStringProperty\" name=\"Label\" value=\"R&amp;D &lt;x&gt;\">\n"
                               "        </o>\n"
                               "    </properties>\n"
                               "    \n"
                               "</o>");
    EXPECT_TRUE(object.GetCheck());
}

TEST(a2dObjectXmlTest, NoPropertiesElementWhenEveryPropertyIsTransientOrThereIsNone)
{
    S none;
    EXPECT_EQ(SaveXml(none), "\n<o classname=\"SerTestObject\">\n</o>");

    S transientOnly;
    S::PROPID_Scratch->SetPropertyValue(&transientOnly, 3);
    ASSERT_TRUE(transientOnly.HasProperties());
    EXPECT_EQ(SaveXml(transientOnly), "\n<o classname=\"SerTestObject\">\n</o>");

    // A transient property saved on its own writes nothing either.
    BoundWriter out;
    a2dInt32Property scratch(S::PROPID_Scratch, 3);
    scratch.Save(&transientOnly, out, nullptr);
    EXPECT_EQ(out.Written(), "");
}

TEST(a2dObjectXmlTest, IdOnlyForSharedObjectsAndAReferenceForEveryLaterOccurrence)
{
    SerParentObject parent;
    parent.m_width = 1.5;
    a2dSmrtPtr<S> child(new S());
    child->SetId(42);
    a2dSmrtPtr<S> single(new S());
    single->SetId(43);
    parent.m_children.push_back(child.Get());
    parent.m_children.push_back(single.Get());
    parent.m_children.push_back(child.Get());
    single = nullptr;
    // child has three owners, single one.
    EXPECT_EQ(SaveXml(parent), "\n"
                               "<o classname=\"SerParentObject\" width=\"1.5\">\n"
                               "    <o classname=\"SerTestObject\" id=\"42\">\n"
                               "    </o>\n"
                               "    <o classname=\"SerTestObject\">\n"
                               "    </o>\n"
                               "    <o classname=\"SerTestObject\" refid=\"42\">\n"
                               "    </o>\n"
                               "</o>");

    // Written again without clearing the marks: only a reference to the root.
    EXPECT_EQ(SaveXml(parent), "\n<o classname=\"SerParentObject\" refid=\"" + std::to_string(parent.GetId()) +
                                   "\">\n</o>");
}

TEST(a2dObjectXmlTest, AlwaysWriteIdOwnNameAndTemporaryObjects)
{
    SerNamedObject named;
    named.SetId(7);
    named.m_alwaysWriteId = true;
    named.SetName("R&D \"one\"");
    const std::string xml = SaveXml(named);
    EXPECT_EQ(xml, "\n<o classname=\"SerNamedObject\" id=\"7\" name=\"R&amp;D &quot;one&quot;\">\n</o>");

    SerNamedObject loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_EQ(loaded.GetId(), 7);
    EXPECT_EQ(loaded.GetName(), "R&D \"one\"");

    // Without a name of its own the name is the id: no "name" attribute.
    SerNamedObject unnamed;
    unnamed.SetId(8);
    EXPECT_EQ(SaveXml(unnamed), "\n<o classname=\"SerNamedObject\">\n</o>");

    SerNamedObject temporary;
    temporary.m_temporary = true;
    EXPECT_EQ(SaveXml(temporary), "");
    EXPECT_FALSE(temporary.GetCheck());
}

TEST(a2dObjectXmlTest, ANameFromTheNamePropertyTravelsInTheProperties)
{
    S object;
    object.SetName("pump");
    const std::string xml = SaveXml(object);
    EXPECT_EQ(xml, WithProperties("SerTestObject", Property("a2dStringProperty", "Name", " value=\"pump\"")));

    S loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_EQ(loaded.GetName(), "pump");
    ASSERT_EQ(loaded.GetPropertyList().size(), 1u);
    EXPECT_EQ(loaded.GetPropertyList().front()->GetId(), a2dObject::PROPID_Name);
}

TEST(a2dObjectXmlTest, AnObjectThatHoldsItselfIsWrittenOnceAndThenAsAReference)
{
    a2dSmrtPtr<S> object(new S());
    object->SetId(11);
    S::PROPID_Ref->SetPropertyValue(object.Get(), a2dSmrtPtr<a2dObject>(object.Get()));
    const std::string xml = SaveXml(*object);
    EXPECT_EQ(xml, "\n<o classname=\"SerTestObject\" id=\"11\">\n    \n    <properties>"
                   "\n        <o classname=\"a2dProperty\" name=\"Ref\">"
                   "\n            <o classname=\"SerTestObject\" refid=\"11\">"
                   "\n            </o>"
                   "\n        </o>"
                   "\n    </properties>\n    \n</o>");

    // Read back, the reference is refused: the object would hold itself again and
    // never be freed. The property keeps what was read in its place.
    a2dSmrtPtr<S> loaded(new S());
    ASSERT_TRUE(LoadXml(xml, *loaded));
    EXPECT_EQ(loaded->GetId(), 11);
    a2dObject* held = Held(*loaded, S::PROPID_Ref);
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, loaded.Get());
    EXPECT_TRUE(held->GetCheck());
    EXPECT_TRUE(Reported("would contain itself"));

    // Break the cycle made in memory, or the object would never be deleted.
    object->RemoveProperty(S::PROPID_Ref);
}

// ----------------------------------------------------------------------------
// reading
// ----------------------------------------------------------------------------

TEST(a2dObjectXmlTest, ASharedObjectReadsBackAsOneObject)
{
    SerParentObject parent;
    a2dSmrtPtr<S> child(new S());
    child->SetId(42);
    S::PROPID_Count->SetPropertyValue(child.Get(), 9);
    parent.m_children.push_back(child.Get());
    parent.m_children.push_back(child.Get());
    const std::string xml = SaveXml(parent);

    SerParentObject loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    ASSERT_EQ(loaded.m_children.size(), 2u);
    a2dObject* first = loaded.m_children.front().Get();
    EXPECT_EQ(first, loaded.m_children.back().Get());
    EXPECT_EQ(first->GetId(), 42);
    EXPECT_FALSE(first->GetCheck());
    EXPECT_EQ(S::PROPID_Count->GetPropertyValue(first), 9);
    // Only the list holds it: the placeholder read for the reference is gone.
    EXPECT_EQ(first->GetRefCount(), 2);
}

TEST(a2dObjectXmlTest, ObjectsSharedThroughPropertiesReadBackAsOneObject)
{
    S root;
    a2dSmrtPtr<S> shared(new S());
    shared->SetId(5);
    S::PROPID_Ref->SetPropertyValue(&root, a2dSmrtPtr<a2dObject>(shared.Get()));
    S::PROPID_Ref2->SetPropertyValue(&root, a2dSmrtPtr<a2dObject>(shared.Get()));
    S::PROPID_Weak->SetPropertyValue(&root, a2dAutoZeroPtr<a2dObject>(shared.Get()));
    const std::string xml = SaveXml(root);
    EXPECT_NE(xml.find("<o classname=\"SerTestObject\" id=\"5\">"), std::string::npos);
    EXPECT_NE(xml.find("<o classname=\"SerTestObject\" refid=\"5\">"), std::string::npos);

    S loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    a2dObject* object = Held(loaded, S::PROPID_Ref);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetId(), 5);
    EXPECT_EQ(Held(loaded, S::PROPID_Ref2), object);
    EXPECT_EQ(Held(loaded, S::PROPID_Weak), object);
    EXPECT_EQ(object->GetRefCount(), 2); // the two owning properties
}

TEST(a2dObjectXmlTest, AForwardReferenceIsBoundWhenTheWholeFileIsRead)
{
    // Ref and Weak refer to the object that Ref2 holds, which comes later.
    const std::string xml = "<o classname=\"SerTestObject\"><properties>"
                            "<o classname=\"a2dProperty\" name=\"Ref\"><o classname=\"SerTestObject\" refid=\"77\"/></o>"
                            "<o classname=\"a2dAutoZeroProperty\" name=\"Weak\"><o classname=\"SerTestObject\" refid=\"77\"/></o>"
                            "<o classname=\"a2dProperty\" name=\"Many\"><o classname=\"SerTestObject\" refid=\"77\"/></o>"
                            "<o classname=\"a2dProperty\" name=\"Many\"><o classname=\"SerTestObject\" refid=\"77\"/></o>"
                            "<o classname=\"a2dProperty\" name=\"Ref2\"><o classname=\"SerTestObject\" id=\"77\"/></o>"
                            "</properties></o>";
    S loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    a2dObject* object = Held(loaded, S::PROPID_Ref2);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetId(), 77);
    EXPECT_EQ(Held(loaded, S::PROPID_Ref), object);
    EXPECT_EQ(Held(loaded, S::PROPID_Weak), object);
    int many = 0;
    for (const auto& property : loaded.GetPropertyList())
        if (property->GetId() == S::PROPID_Many)
        {
            EXPECT_EQ(property->GetRefObjectOrNull(), object);
            ++many;
        }
    EXPECT_EQ(many, 2);
    EXPECT_FALSE(a2dTest::LogContains("Reference not resolved"));
}

TEST(a2dObjectXmlTest, ReferencesIntoDroppedPropertiesAndDeadObjectsAreNeverFollowed)
{
    a2dTest::ClearLogs();
    // "Nope" names no id of the class: the property is dropped, with the forward
    // reference it waits for, and with the object it held, which registered id 88.
    const std::string xml = "<o classname=\"SerTestObject\"><properties>"
                            "<o classname=\"a2dProperty\" name=\"Nope\"><o classname=\"SerTestObject\" refid=\"77\"/></o>"
                            "<o classname=\"a2dProperty\" name=\"Nope\"><o classname=\"SerTestObject\" id=\"88\"/></o>"
                            "<o classname=\"a2dProperty\" name=\"Ref\"><o classname=\"SerTestObject\" refid=\"88\"/></o>"
                            "<o classname=\"a2dProperty\" name=\"Ref2\"><o classname=\"SerTestObject\" id=\"77\"/></o>"
                            "</properties></o>";
    S loaded;
    a2dIOHandlerXmlSerIn reader;
    ASSERT_TRUE(LoadXml(xml, loaded, reader));
    EXPECT_TRUE(Reported("Property with name: Nope has no internal a2dPropertyId"));
    EXPECT_EQ(reader.GetLastError().GetErrorCode(), a2dError_XMLparse.GetErrorCode());
    EXPECT_EQ(loaded.FindPropertyByName("Nope"), nullptr);
    // The object with id 88 died with the dropped property: Ref keeps what it read.
    a2dObject* ref = Held(loaded, S::PROPID_Ref);
    ASSERT_NE(ref, nullptr);
    EXPECT_TRUE(ref->GetCheck());
    EXPECT_TRUE(a2dTest::LogContains("Reference not resolved"));
    ASSERT_NE(Held(loaded, S::PROPID_Ref2), nullptr);
    EXPECT_EQ(Held(loaded, S::PROPID_Ref2)->GetId(), 77);
}

// A counted pointer read as a reference to the object that holds it, or to an
// object around it in the file, would make that object hold itself: refused with
// a2dError_LinkRef, the placeholder stays. Pointers that do not count, references
// to objects elsewhere and objects read for a pointer that does not own them link
// as before.
TEST(a2dObjectXmlTest, ACountedReferenceToItselfOrAnEnclosingObjectIsRefused)
{
    struct Case
    {
        const char* what;
        bool parent; // the outermost element is a SerParentObject
        std::string xml;
    };
    const Case refused[] = {
        { "property to its own object", false,
          "<o classname=\"SerTestObject\" id=\"5\"><properties>"
          "<o classname=\"a2dProperty\" name=\"Ref\"><o classname=\"SerTestObject\" refid=\"5\"/></o>"
          "</properties></o>" },
        { "property to an enclosing object", true,
          "<o classname=\"SerParentObject\" id=\"5\"><o classname=\"SerParentObject\">"
          "<o classname=\"SerTestObject\"><properties>"
          "<o classname=\"a2dProperty\" name=\"Ref\"><o classname=\"SerTestObject\" refid=\"5\"/></o>"
          "</properties></o></o></o>" },
        { "child list to its own object", true,
          "<o classname=\"SerParentObject\" id=\"5\"><o classname=\"SerTestObject\" refid=\"5\"/></o>" },
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.what);
        a2dSmrtPtr<a2dObject> loaded(c.parent ? static_cast<a2dObject*>(new SerParentObject()) : new S());
        ASSERT_TRUE(LoadXml(c.xml, *loaded));
        ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u) << Reports();
        EXPECT_EQ(a2dGeneralGlobal::GetErrors().front().GetErrorCode(), a2dError_LinkRef.GetErrorCode());
        EXPECT_TRUE(Reported("reference 5 to ")) << Reports();
        // Nothing holds the loaded object but the test: it dies with it.
        EXPECT_EQ(loaded->GetRefCount(), 1);
    }

    // A weak pointer to itself, a counted one to a sibling, and a counted one inside
    // an object that a weak pointer reads (the enclosing object does not own it).
    const std::string xml = "<o classname=\"SerTestObject\" id=\"5\"><properties>"
                            "<o classname=\"a2dAutoZeroProperty\" name=\"Weak\"><o classname=\"SerTestObject\" id=\"6\">"
                            "<properties><o classname=\"a2dProperty\" name=\"Ref\"><o classname=\"SerTestObject\" refid=\"5\"/></o>"
                            "</properties></o></o>"
                            "<o classname=\"a2dProperty\" name=\"Ref2\"><o classname=\"SerTestObject\" refid=\"6\"/></o>"
                            "</properties></o>";
    a2dSmrtPtr<S> loaded(new S());
    ASSERT_TRUE(LoadXml(xml, *loaded));
    EXPECT_EQ(Reports(), "");
    a2dObject* six = Held(*loaded, S::PROPID_Ref2);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->GetId(), 6);
    EXPECT_EQ(Held(*loaded, S::PROPID_Weak), six);
    EXPECT_EQ(Held(*six, S::PROPID_Ref), loaded.Get());
    // That one is a cycle the file asked for through an object it did not nest.
    six->RemoveProperty(S::PROPID_Ref);
}

TEST(a2dObjectXmlTest, ARefidOfZeroLeavesThePlaceholder)
{
    const std::string xml = "<o classname=\"SerParentObject\"><o classname=\"SerTestObject\" refid=\"0\"/></o>";
    SerParentObject loaded;
    a2dIOHandlerXmlSerIn reader;
    ASSERT_TRUE(LoadXml(xml, loaded, reader));
    ASSERT_EQ(loaded.m_children.size(), 1u);
    EXPECT_TRUE(loaded.m_children.front()->GetCheck());
    EXPECT_TRUE(reader.GetResolveIdList().empty());
    EXPECT_EQ(reader.GetLastObjectLoadedId(), "");
}

// A "refid" where the reader binds nothing: the next object's load reports and
// forgets it (a file's mistake never asserts).
TEST(a2dObjectXmlTest, ARefidNobodyBindsIsReportedByTheNextLoad)
{
    const std::string xml = "<root><o classname=\"SerTestObject\" refid=\"9\"/>"
                            "<o classname=\"SerTestObject\"/></root>";
    std::vector<a2dSmrtPtr<a2dObject>> read;
    bool loaded = false;
    A2D_EXPECT_NO_ASSERT(loaded = ReadXml(xml, [&read](a2dIOHandlerXmlSerIn& parser)
                                          {
                                              parser.Next();
                                              while (a2dSmrtPtr<a2dObject> object = parser.LoadOneObject(nullptr))
                                                  read.push_back(object);
                                          }));
    EXPECT_TRUE(loaded) << Reports();
    EXPECT_EQ(read.size(), 2u);
    EXPECT_TRUE(Reported("refid 9 is not used, ignored line 1")) << Reports();
}

// No reference can name id 0: a file's id 0 (or an id that is no number) is
// reported, and the object keeps its own id, so that it is written with a valid one.
TEST(a2dObjectXmlTest, AnIdOfZeroIsReportedAndTheObjectKeepsItsOwnId)
{
    for (const char* id : { "0", "none" })
    {
        S loaded;
        const int64_t own = loaded.GetId();
        EXPECT_TRUE(LoadXml(std::string("<o classname=\"SerTestObject\" id=\"") + id + "\"/>", loaded)) << id;
        EXPECT_EQ(loaded.GetId(), own) << id;
        EXPECT_TRUE(Reported(wxString::Format("object id \"%s\" is not valid, ignored line 1", id)))
            << Reports();
    }
}

TEST(a2dObjectXmlTest, AnUnknownPropertyClassIsReportedWithItsLineAndSkipped)
{
    const std::string xml = "<o classname=\"SerTestObject\">\n"
                            "<properties>\n"
                            "<o classname=\"a2dInt32Property\" name=\"Count\" value=\"3\"/>\n"
                            "<o classname=\"NoSuchProperty\" name=\"x\"><o classname=\"SerTestObject\"/></o>\n"
                            "<o classname=\"SerNotAnObject\" name=\"y\"/>\n"
                            "<o classname=\"SerTestObject\" name=\"z\"/>\n"
                            "<o classname=\"a2dStringProperty\" name=\"Label\" value=\"after\"/>\n"
                            "</properties>\n"
                            "</o>";
    S loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_TRUE(Reported("could not create a2dNamedProperty NoSuchProperty, will be skipped line 4\n"));
    EXPECT_TRUE(Reported("could not create a2dNamedProperty SerNotAnObject, will be skipped line 5\n"));
    EXPECT_TRUE(Reported("could not create a2dNamedProperty SerTestObject, will be skipped line 6\n"));
    EXPECT_EQ(S::PROPID_Count->GetPropertyValue(&loaded), 3);
    EXPECT_EQ(S::PROPID_Label->GetPropertyValue(&loaded), "after");
    EXPECT_EQ(loaded.GetPropertyList().size(), 2u);
}

TEST(a2dObjectXmlTest, AttributesPropertiesAndChildrenOfADerivedClassReadBack)
{
    SerParentObject loaded;
    ASSERT_TRUE(LoadXml("<o classname=\"SerParentObject\" width=\"2.5\"><properties>"
                        "<o classname=\"a2dStringProperty\" name=\"Name\" value=\"p\"/>"
                        "</properties><o classname=\"SerTestObject\" id=\"3\"/></o>",
                        loaded));
    EXPECT_EQ(loaded.m_width, 2.5);
    EXPECT_EQ(loaded.GetName(), "p");
    ASSERT_EQ(loaded.m_children.size(), 1u);
    EXPECT_EQ(loaded.m_children.front()->GetId(), 3);
}
