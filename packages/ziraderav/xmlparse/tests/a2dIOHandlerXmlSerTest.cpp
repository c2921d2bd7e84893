// The object-tree reader and writer: recognising a document, a load that fails,
// a save to an unusable stream, single objects by class name, the stand-alone
// "cvg" document, and the objects that refuse to be saved or loaded.
#include "a2dSerTestObjects.h"
#include "a2dSerTestSupport.h"

#include "general/a2dRefMap.h"
#include "xmlparse/a2dXMLTag.h"

#include <wx/mstream.h>

#include <string>

using namespace a2dSerTest;

namespace
{
typedef SerTestObject S;

// Reads a stand-alone document into target through the reader's Load.
class CvgDocumentReader : public a2dObject
{
public:
    explicit CvgDocumentReader(a2dObject& target)
        : m_target(target)
    {
    }
    void Load(wxObject*, a2dIOHandlerXmlSerIn& parser) override { m_target.ReadCvgDocument(parser); }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }

private:
    a2dObject& m_target;
};

std::string CvgDocumentOf(a2dObject& object)
{
    BoundWriter out;
    object.WriteCvgDocument(out);
    return out.Written();
}

} // namespace

// ----------------------------------------------------------------------------
// reader
// ----------------------------------------------------------------------------

TEST(a2dIOHandlerXmlSerInTest, CanLoadExactlyWhenTheStreamStartsWithTheXmlDeclaration)
{
    struct Case
    {
        std::string bytes;
        bool expected;
    };
    const Case cases[] = {
        { "<?xml version=\"1.0\"?><o/>", true },
        { "<?xml ", true },
        { "<?xml \x01\x02 anything", true },
        { "<?xml\tversion=\"1.0\"?>", false },
        { "\xEF\xBB\xBF<?xml version=\"1.0\"?>", false },
        { " <?xml version=\"1.0\"?>", false },
        { "<!-- c --><?xml version=\"1.0\"?>", false },
        { "<?xml", false },
        { "", false },
    };
    a2dIOHandlerXmlSerIn reader;
    for (const Case& c : cases)
    {
        wxMemoryInputStream stream(c.bytes.data(), c.bytes.size());
        // A stream read to its end before the test.
        char skip[64];
        stream.Read(skip, sizeof(skip));
        EXPECT_EQ(reader.CanLoad(stream, nullptr, nullptr), c.expected) << c.bytes;
        EXPECT_EQ(stream.TellI(), 0) << c.bytes;
    }
}

TEST(a2dIOHandlerXmlSerInTest, MalformedXmlEndsTheLoadWithTwoReports)
{
    S loaded;
    a2dIOHandlerXmlSerIn reader;
    EXPECT_FALSE(LoadXml("<?xml version=\"1.0\"?>\n<o classname=\"SerTestObject\">\n  <properties>\n", loaded, reader));
    const a2dErrorVector& errors = a2dGeneralGlobal::GetErrors();
    ASSERT_EQ(errors.size(), 2u) << Reports();
    EXPECT_EQ(errors[0].GetErrorMessage(), "XML parsing error: 'no element found' at line 4");
    EXPECT_EQ(errors[1].GetErrorMessage(), "CVG parsing error: no element found at line 4 column 0");
    EXPECT_EQ(errors[1].GetErrorCode(), a2dError_XMLparse.GetErrorCode());
    // The reader is ready for the next load.
    EXPECT_EQ(reader.GetCurrentTag(), nullptr);

    S next;
    EXPECT_TRUE(LoadXml("<o classname=\"SerTestObject\"/>", next, reader));
}

TEST(a2dIOHandlerXmlSerInTest, AnUnexpectedTagEndsTheLoadWithItsPosition)
{
    S loaded;
    EXPECT_FALSE(LoadXml("<o classname=\"SerTestObject\">\n<properties>\n  <x/>\n</properties></o>", loaded));
    EXPECT_TRUE(Reported("CVG parsing error: expected:properties at line 3 column 2\n")) << Reports();
}

TEST(a2dIOHandlerXmlSerInTest, LoadOneObjectCreatesByClassNameAndSkipsUnknownClasses)
{
    BoundReader reader("<r>\n"
                       "<o classname=\"Nope\"><o classname=\"SerTestObject\"/><x/></o>\n"
                       "<o classname=\"SerNotAnObject\"/>\n"
                       "<o classname=\"SerTestObject\" id=\"5\"/>\n"
                       "<q/></r>");
    reader.Next();
    // Not on an "o": nothing is consumed.
    EXPECT_EQ(reader.LoadOneObject(nullptr), nullptr);
    EXPECT_EQ(reader.GetTagName(), "r");
    reader.Next();

    EXPECT_EQ(reader.LoadOneObject(nullptr), nullptr);
    EXPECT_TRUE(Reported("could not create a2dObject Nope, will be skipped line 2\n")) << Reports();
    EXPECT_EQ(reader.GetTagName(), "o");
    EXPECT_EQ(reader.GetEventType(), START_TAG);

    // A class of the wrong kind is a load error of the file, and is never made.
    SerNotAnObject::s_made = 0;
    a2dSmrtPtr<a2dObject> none;
    A2D_EXPECT_NO_ASSERT(none = reader.LoadOneObject(nullptr));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(SerNotAnObject::s_made, 0);
    EXPECT_TRUE(Reported("could not create a2dObject SerNotAnObject, will be skipped line 3\n"));

    a2dSmrtPtr<a2dObject> object = reader.LoadOneObject(nullptr);
    ASSERT_NE(object.Get(), nullptr);
    EXPECT_TRUE(wxIsKindOf(object.Get(), SerTestObject));
    EXPECT_EQ(object->GetId(), 5);
    EXPECT_EQ(reader.GetTagName(), "q");
}

TEST(a2dIOHandlerXmlSerInTest, AnObjectWhoseLoadThrowsIsReleased)
{
    // The leak checker of the test build fails the program when the object is kept.
    BoundReader reader("<r><o classname=\"SerTestObject\"><properties><x/></properties></o></r>");
    reader.Next();
    reader.Next();
    EXPECT_THROW(reader.LoadOneObject(nullptr), a2dIOHandlerXMLException);
}

TEST(a2dIOHandlerXmlSerInTest, LoadOneObjectOnAnEndTagThrows)
{
    BoundReader reader("<r><o classname=\"SerTestObject\"></o></r>");
    reader.Next();
    reader.Next();
    reader.Next();
    ASSERT_EQ(reader.GetEventType(), END_TAG);
    EXPECT_THROW(reader.LoadOneObject(nullptr), a2dIOHandlerXMLException);
}

TEST(a2dIOHandlerXmlSerInTest, HandlersAreCreatedByClassNameAsObjects)
{
    for (const char* name : { "a2dIOHandlerXmlSerIn", "a2dIOHandlerXmlSerOut" })
    {
        wxObject* created = wxCreateDynamicObject(name);
        ASSERT_NE(created, nullptr) << name;
        EXPECT_TRUE(wxIsKindOf(created, a2dObject));
        EXPECT_EQ(wxString(created->GetClassInfo()->GetBaseClassName1()), "a2dObject");
        delete created;
    }
}

// ----------------------------------------------------------------------------
// writer
// ----------------------------------------------------------------------------

TEST(a2dIOHandlerXmlSerOutTest, AnUnusableStreamIsReportedAndNothingIsWritten)
{
    a2dTheGeneralGlobal->ClearErrors();
    a2dStringOutputStream stream;
    stream.Reset(wxSTREAM_WRITE_ERROR);
    a2dIOHandlerXmlSerOut out;
    S object;
    EXPECT_TRUE(out.CanSave(&object));
    EXPECT_FALSE(out.Save(stream, &object));
    EXPECT_EQ(stream.GetBytes(), "");
    EXPECT_FALSE(object.GetCheck());
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(a2dGeneralGlobal::GetErrors()[0].GetErrorCode(), a2dError_FileCouldNotOpen.GetErrorCode());
    EXPECT_EQ(a2dGeneralGlobal::GetErrors()[0].GetErrorMessage(), "Sorry, could not open stream for saving");
    EXPECT_EQ(out.GetSavedObject(), &object);
}

TEST(a2dIOHandlerXmlSerOutTest, WriteCvgDocumentWritesTheObjectAndWhatItQueuesInOrder)
{
    SerParentObject parent;
    a2dSmrtPtr<S> first(new S());
    first->SetId(21);
    a2dSmrtPtr<SerNamedObject> second(new SerNamedObject());
    second->SetId(22);
    parent.m_queue.push_back(first.Get());
    parent.m_queue.push_back(second.Get());
    EXPECT_EQ(CvgDocumentOf(parent), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                     "\n"
                                     "<cvg>\n"
                                     "    <o classname=\"SerParentObject\" width=\"0\">\n"
                                     "    </o>\n"
                                     "    <o classname=\"SerTestObject\" id=\"21\">\n"
                                     "    </o>\n"
                                     "    <o classname=\"SerNamedObject\" id=\"22\">\n"
                                     "    </o>\n"
                                     "</cvg>");
    // The root's single owner stays its only one.
    EXPECT_EQ(parent.GetRefCount(), 0);
}

TEST(a2dIOHandlerXmlSerOutTest, ACvgDocumentReadsBackIntoTheObject)
{
    S object;
    S::PROPID_Count->SetPropertyValue(&object, 12);
    const std::string xml = CvgDocumentOf(object);
    EXPECT_EQ(xml, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n\n<cvg>\n"
                   "    <o classname=\"SerTestObject\">\n        \n        <properties>\n"
                   "            <o classname=\"a2dInt32Property\" name=\"Count\" value=\"12\">\n            </o>\n"
                   "        </properties>\n        \n    </o>\n</cvg>");

    S loaded;
    CvgDocumentReader document(loaded);
    ASSERT_TRUE(LoadDocument(xml, document));
    EXPECT_EQ(S::PROPID_Count->GetPropertyValue(&loaded), 12);

    // Queued objects are further children of the root, which a read does not expect.
    SerParentObject parent;
    a2dSmrtPtr<S> queued(new S());
    parent.m_queue.push_back(queued.Get());
    SerParentObject loadedParent;
    CvgDocumentReader parentDocument(loadedParent);
    EXPECT_FALSE(LoadDocument(CvgDocumentOf(parent), parentDocument));
    EXPECT_TRUE(Reported("CVG parsing error: expected:cvg")) << Reports();
}

// ----------------------------------------------------------------------------
// objects that are not serialised
// ----------------------------------------------------------------------------

TEST(a2dIOHandlerXmlSerTest, MapsHandlersTagsAndTheGlobalsAreNeitherSavedNorLoaded)
{
    BoundWriter out;
    BoundReader in("<o/>");
    a2dRefMap map;
    map.SetNonDynamic();
    a2dObject& asMap = map;
    A2D_EXPECT_ASSERT(asMap.DoSave(nullptr, out, a2dXmlSer_attrib, nullptr), "cannot Save a2dRefMap");
    A2D_EXPECT_ASSERT(asMap.DoLoad(nullptr, in, a2dXmlSer_attrib), "cannot Load a2dRefMap");

    a2dIOHandlerXmlSerOut handler;
    a2dObject& asHandler = handler;
    A2D_EXPECT_ASSERT(asHandler.DoSave(nullptr, out, a2dXmlSer_Content, nullptr), "cannot Save a2dIOHandler");
    A2D_EXPECT_ASSERT(asHandler.DoLoad(nullptr, in, a2dXmlSer_Content), "cannot Load a2dIOHandler");

    a2dXMLTag tag(START_TAG, "x");
    a2dObject& asTag = tag;
    A2D_EXPECT_ASSERT(asTag.DoSave(nullptr, out, a2dXmlSer_attrib, nullptr), "cannot Save a2dXMLTag");
    A2D_EXPECT_ASSERT(asTag.DoLoad(nullptr, in, a2dXmlSer_attrib), "cannot Load a2dXMLTag");

    a2dObject& globals = *a2dTheGeneralGlobal;
    a2dTest::ClearLogs();
    A2D_EXPECT_NO_ASSERT(globals.DoSave(nullptr, out, a2dXmlSer_attrib, nullptr));
    EXPECT_TRUE(a2dTest::LogContains("Not implemented", wxLOG_Message));
    a2dTest::ClearLogs();
    A2D_EXPECT_NO_ASSERT(globals.DoLoad(nullptr, in, a2dXmlSer_attrib));
    EXPECT_TRUE(a2dTest::LogContains("Not implemented", wxLOG_Message));
    EXPECT_EQ(out.Written(), "");
}
