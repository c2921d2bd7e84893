// Document templates: flags and masks, file matching, document creation, the
// template events and the handler borrowing of a2dDocumentTemplateAuto.
#include "a2dDocviewTestObjects.h"

#include "docview/a2dTemplateEvent.h"
#include "docview/a2dTemplateFlagSet.h"

#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/mstream.h>

#include <memory>

namespace
{

class TemplateFixture : public DocviewFixture
{
protected:
    a2dSmrtPtr<a2dDocumentTemplate> MakeTemplate(const wxString& filter, const wxString& ext,
                                                 a2dIOHandlerStrIn* in = nullptr,
                                                 a2dIOHandlerStrOut* out = nullptr,
                                                 const wxString& type = "TextDoc")
    {
        return new a2dDocumentTemplate("Text", filter, m_dir.Path(), ext, type,
                                       CLASSINFO(TestDocument), nullptr,
                                       a2dTemplateFlagSet::DEFAULT, in, out);
    }
};

// Records the template events a connector receives; can replace the document.
class RecordingConnector : public a2dViewConnector
{
public:
    RecordingConnector()
    {
        Bind(wxEVT_PRE_ADD_DOCUMENT, &RecordingConnector::OnTemplateEvent, this);
        Bind(wxEVT_POST_CREATE_DOCUMENT, &RecordingConnector::OnTemplateEvent, this);
    }
    void OnTemplateEvent(a2dTemplateEvent& event)
    {
        types.push_back(event.GetEventType());
        objects.push_back(event.GetEventObject());
        masks.push_back(event.GetTemplateMaskFlags());
        flags.push_back(event.GetFlags());
        documents.push_back(event.GetDocument());
        if (replacement && event.GetEventType() == wxEVT_PRE_ADD_DOCUMENT)
            event.SetDocument(replacement);
    }
    std::vector<wxEventType> types;
    std::vector<wxObject*> objects;
    std::vector<a2dTemplateFlagMask> masks;
    std::vector<a2dDocumentFlagMask> flags;
    std::vector<a2dDocument*> documents;
    a2dDocument* replacement = nullptr;
};

} // namespace

TEST(a2dTemplateFlagSetTest, SetFlagsAndMasks)
{
    a2dTemplateFlagSet all(a2dTemplateFlagSet::ALL);
    EXPECT_EQ(all.GetFlags(), 0x3Fu);
    a2dTemplateFlagSet byDefault(a2dTemplateFlagSet::DEFAULT);
    EXPECT_EQ(byDefault.GetFlags(), 61u);
    EXPECT_FALSE(byDefault.GetFlag(a2dTemplateFlagSet::TAGGED));
    a2dTemplateFlagSet high(0xC5);
    EXPECT_EQ(high.GetFlags(), 0x05u) << "only the six low bits are flags";

    struct Case
    {
        a2dTemplateFlagMask flags;
        a2dTemplateFlagMask mask;
        bool matches;
    };
    const Case cases[] = {
        { 0, 0, true },
        { 0, a2dTemplateFlagSet::ALL, true },
        { a2dTemplateFlagSet::VISIBLE, 0, true },
        { a2dTemplateFlagSet::LOAD, 0x14, false },
        { a2dTemplateFlagSet::IMPORT, 0x14, false },
        { a2dTemplateFlagSet::LOAD | a2dTemplateFlagSet::IMPORT, 0x14, true },
        { a2dTemplateFlagSet::DEFAULT, a2dTemplateFlagSet::VISIBLE | a2dTemplateFlagSet::LOAD, true },
        { a2dTemplateFlagSet::DEFAULT, a2dTemplateFlagSet::TAGGED, false },
        { a2dTemplateFlagSet::VISIBLE, a2dTemplateFlagSet::VISIBLE | a2dTemplateFlagSet::ALL, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " mask " << c.mask);
        EXPECT_EQ(a2dTemplateFlagSet(c.flags).CheckMask(c.mask), c.matches);
    }
}

TEST(a2dTemplateFlagSetTest, GetFlagOfNoSingleFlagAsserts)
{
    a2dTemplateFlagSet set(a2dTemplateFlagSet::ALL);
    bool value = true;
    A2D_EXPECT_ASSERT(value = set.GetFlag(3), "This Flag not implemented");
    EXPECT_FALSE(value);
    A2D_EXPECT_ASSERT(value = set.GetFlag(64), "This Flag not implemented");
    EXPECT_FALSE(value);
    EXPECT_TRUE(set.GetFlag(a2dTemplateFlagSet::EXPORT));
}

TEST_F(TemplateFixture, FileMatching)
{
    a2dSmrtPtr<TestTextIn> in(new TestTextIn);
    const wxString existing = m_dir.File("data.bin");
    WriteBytes(existing, "binary");
    const wxString textFile = m_dir.File("contents.dat");
    WriteBytes(textFile, "TXT\nreadable");
    const wxString upper = m_dir.File("upper.TXT");
    WriteBytes(upper, "x");

    struct Case
    {
        const char* name;
        wxString filter;
        wxString path;
        bool withHandler;
        bool matches;
    };
    const Case cases[] = {
        { "default extension, missing file", "*.txt", m_dir.File("missing.txt"), false, true },
        { "other extension, missing file", "*.*", m_dir.File("missing.bin"), false, false },
        { "*.* matches any readable file", "*.*", existing, false, true },
        { "* matches any readable file", "*", existing, false, true },
        { "filter extension", "*.abc;*.bin", existing, false, true },
        { "no filter extension fits", "*.abc;*.def", existing, false, false },
        { "handler recognises the contents", "*.abc", textFile, true, true },
        { "handler refuses the contents", "*.abc", existing, true, false },
        { "case differs from default extension", "*.abc", upper, false, false },
        { "case matches a filter extension", "*.abc;*.TXT", upper, false, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dSmrtPtr<a2dDocumentTemplate> t = MakeTemplate(c.filter, "txt", c.withHandler ? in.Get() : nullptr);
        EXPECT_EQ(t->FileMatchesTemplate(c.path), c.matches);
    }
}

TEST_F(TemplateFixture, CreateDocumentSetsUpTheDocument)
{
    a2dSmrtPtr<a2dDocumentTemplate> t = MakeTemplate("*.txt", "txt");
    const wxFileName path(m_dir.File("new.txt"));

    a2dSmrtPtr<a2dDocument> document(t->CreateDocument(path, 5));
    ASSERT_TRUE(document);
    EXPECT_NE(dynamic_cast<TestDocument*>(document.Get()), nullptr);
    EXPECT_EQ(document->GetFilename(), path);
    EXPECT_EQ(document->GetDocumentTemplate(), t.Get());
    EXPECT_EQ(document->GetDocumentTypeName(), "TextDoc");
    EXPECT_NE(document->GetCommandProcessor(), nullptr);
    EXPECT_FALSE(document->IsModified());

    // With a prototype the document is its clone.
    a2dSmrtPtr<TestDocument> prototype(new TestDocument);
    prototype->m_text = "from the prototype";
    t->SetDocumentCreate(prototype);
    a2dSmrtPtr<a2dDocument> clone(t->CreateDocument(path, 5));
    auto* cloned = dynamic_cast<TestDocument*>(clone.Get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, prototype.Get());
    EXPECT_EQ(cloned->m_text, "from the prototype");
    EXPECT_EQ(cloned->GetDocumentTemplate(), t.Get());
    EXPECT_EQ(prototype->GetDocumentTemplate(), nullptr);
}

TEST_F(TemplateFixture, CreateEventCarriesTemplatePathAndFlags)
{
    a2dSmrtPtr<a2dDocumentTemplate> t = MakeTemplate("*.txt", "txt");
    // The watcher is bound in the document's constructor, so it sees the event
    // that the template sends to the new document.
    struct Seen
    {
        wxObject* object = nullptr;
        unsigned int flags = 0;
        wxString path;
        int count = 0;
    };
    static Seen seen;
    class Watching : public TestDocument
    {
    public:
        Watching()
        {
            Bind(wxEVT_CREATE_DOCUMENT, [](a2dDocumentEvent& event) {
                seen.object = event.GetEventObject();
                seen.flags = event.GetFlags();
                seen.path = event.GetFileName().GetFullPath();
                ++seen.count;
            });
        }
        Watching(const Watching& other)
            : Watching()
        {
            m_text = other.m_text;
        }

    protected:
        a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new Watching(*this); }
    };
    a2dSmrtPtr<Watching> prototype(new Watching);
    t->SetDocumentCreate(prototype);
    seen = Seen();
    a2dSmrtPtr<a2dDocument> document(t->CreateDocument(wxFileName(m_dir.File("p.txt")), 2));
    ASSERT_TRUE(document);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.object, t.Get()) << "the template, not the document, is the event object";
    EXPECT_EQ(seen.flags, 2u);
    EXPECT_EQ(seen.path, m_dir.File("p.txt"));
}

TEST_F(TemplateFixture, CreateDocumentWithoutUsableClassGivesNothing)
{
    a2dSmrtPtr<a2dDocumentTemplate> noClass(
        new a2dDocumentTemplate("X", "*.x", "", "x", "X", nullptr));
    EXPECT_EQ(noClass->CreateDocument(wxFileName("a.x")), nullptr);
    a2dSmrtPtr<a2dDocumentTemplate> noFactory(
        new a2dDocumentTemplate("X", "*.x", "", "x", "X", CLASSINFO(a2dDocument)));
    EXPECT_EQ(noFactory->CreateDocument(wxFileName("a.x")), nullptr);
    a2dSmrtPtr<a2dDocumentTemplate> notADocument(
        new a2dDocumentTemplate("X", "*.x", "", "x", "X", CLASSINFO(a2dDocumentCommandProcessor)));
    EXPECT_EQ(notADocument->CreateDocument(wxFileName("a.x")), nullptr);
}

TEST_F(TemplateFixture, TemplateEventsGoToTheConnectorOrTheTemplate)
{
    a2dSmrtPtr<RecordingConnector> connector(new RecordingConnector);
    a2dSmrtPtr<a2dDocumentTemplate> t(new a2dDocumentTemplate(
        "Text", "*.txt", "", "txt", "TextDoc", CLASSINFO(TestDocument), connector.Get()));
    a2dSmrtPtr<a2dDocument> document(t->CreateDocument(wxFileName("a.txt"), 0));
    a2dSmrtPtr<a2dDocument> other(t->CreateDocument(wxFileName("b.txt"), 0));

    EXPECT_EQ(t->SendPreAddDocumentEvent(document, 7), document.Get());
    connector->replacement = other.Get();
    EXPECT_EQ(t->SendPreAddDocumentEvent(document, 7), other.Get()) << "a handler may replace it";
    EXPECT_TRUE(t->SendPostCreateDocumentEvent(document, 3));
    ASSERT_EQ(connector->types.size(), 3u);
    EXPECT_EQ(connector->types[0], wxEVT_PRE_ADD_DOCUMENT);
    EXPECT_EQ(connector->types[2], wxEVT_POST_CREATE_DOCUMENT);
    EXPECT_EQ(connector->objects[0], t.Get());
    EXPECT_EQ(connector->masks[0], a2dTemplateFlagSet::DEFAULT);
    EXPECT_EQ(connector->flags[0], 7u);
    EXPECT_EQ(connector->flags[2], 3u);
    EXPECT_EQ(connector->documents[2], document.Get());

    // Without a connector the template sends to itself; nothing handles it there.
    a2dSmrtPtr<a2dDocumentTemplate> alone = MakeTemplate("*.txt", "txt");
    int seen = 0;
    alone->Bind(wxEVT_PRE_ADD_DOCUMENT, [&seen](a2dTemplateEvent& event) {
        ++seen;
        event.Skip();
    });
    EXPECT_EQ(alone->SendPreAddDocumentEvent(document, 0), document.Get());
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(alone->SendPostCreateDocumentEvent(document, 0));
}

TEST_F(TemplateFixture, HandlersAreUsedOnlyWhenTheyAccept)
{
    a2dSmrtPtr<TestTextIn> in(new TestTextIn);
    a2dSmrtPtr<TestTextOut> out(new TestTextOut);
    a2dSmrtPtr<a2dDocumentTemplate> t = MakeTemplate("*.txt", "txt", in.Get(), out.Get());
    a2dSmrtPtr<TestDocument> document(new TestDocument);

    wxMemoryInputStream good("TXT\nx", 5);
    EXPECT_EQ(t->GetDocumentIOHandlerForLoad(good, document), in.Get());
    wxMemoryInputStream bad("XML", 3);
    EXPECT_EQ(t->GetDocumentIOHandlerForLoad(bad, document), nullptr);
    EXPECT_EQ(t->GetDocumentIOHandlerForSave("a.txt", document), out.Get());
    out->m_refuse = true;
    EXPECT_EQ(t->GetDocumentIOHandlerForSave("a.txt", document), nullptr);

    a2dSmrtPtr<TestTextOut> replacement(new TestTextOut);
    t->SetDocumentIOHandlerStrOut(replacement);
    EXPECT_EQ(t->GetDocumentIOHandlerStrOut(), replacement.Get());
    EXPECT_EQ(out->GetRefCount(), 1) << "the old handler was released";
}

TEST_F(TemplateFixture, AutoTemplateBorrowsHandlersInListOrder)
{
    a2dSmrtPtr<TestTextOut> outA(new TestTextOut);
    a2dSmrtPtr<TestTextOut> outB(new TestTextOut);
    a2dSmrtPtr<TestTextOut> outOther(new TestTextOut);
    a2dSmrtPtr<TestTextIn> inB(new TestTextIn);
    a2dSmrtPtr<a2dDocumentTemplate> other = MakeTemplate("*.oth", "oth", nullptr, outOther.Get(), "Other");
    a2dSmrtPtr<a2dDocumentTemplate> a = MakeTemplate("*.aaa", "aaa", nullptr, outA.Get());
    a2dSmrtPtr<a2dDocumentTemplate> b = MakeTemplate("*.bbb", "bbb", inB.Get(), outB.Get());
    a2dSmrtPtr<a2dDocumentTemplateAuto> automatic(new a2dDocumentTemplateAuto(
        "Auto", "*.*", "", "", "TextDoc", CLASSINFO(TestDocument)));
    Manager()->AssociateDocTemplate(automatic);
    Manager()->AssociateDocTemplate(other);
    Manager()->AssociateDocTemplate(a);
    Manager()->AssociateDocTemplate(b);
    a2dSmrtPtr<TestDocument> document(new TestDocument);

    EXPECT_EQ(automatic->GetDocumentIOHandlerStrIn(), nullptr);
    EXPECT_EQ(automatic->GetDocumentIOHandlerForSave("", document), outA.Get()) << "first in list";
    EXPECT_EQ(automatic->GetDocumentIOHandlerForSave("f.bbb", document), outB.Get());
    EXPECT_EQ(automatic->GetDocumentIOHandlerForSave("f.BBB", document), nullptr) << "case counts";
    EXPECT_EQ(automatic->GetDocumentIOHandlerForSave("f.oth", document), nullptr) << "other type";
    outA->m_refuse = true;
    EXPECT_EQ(automatic->GetDocumentIOHandlerForSave("", document), outB.Get());

    wxMemoryInputStream good("TXT\nx", 5);
    EXPECT_EQ(automatic->GetDocumentIOHandlerForLoad(good, document), inB.Get());
    wxMemoryInputStream bad("no", 2);
    EXPECT_EQ(automatic->GetDocumentIOHandlerForLoad(bad, document), nullptr);
}

TEST_F(TemplateFixture, TemplatesAreNotClonedAndCountTheirReferences)
{
    a2dSmrtPtr<a2dDocumentTemplate> t = MakeTemplate("*.txt", "txt");
    a2dObject* copy = t->Clone(a2dObject::clone_deep);
    EXPECT_EQ(copy, nullptr);
    EXPECT_TRUE(a2dTest::LogContains("Not implemented", wxLOG_Message));

    a2dTest::ClearLogs();
    wxMemoryOutputStream stream;
    a2dSmrtPtr<a2dIOHandlerXmlSerOut> out(new a2dIOHandlerXmlSerOut);
    out->Save(stream, t);
    EXPECT_TRUE(a2dTest::LogContains("Not implemented", wxLOG_Message));

    a2dDocumentTemplate* loose = new a2dDocumentTemplate("X", "*.x", "", "x", "X");
    A2D_EXPECT_ASSERT(loose->Release(), "a2dDocumentTemplate::Release Negative reference count");
}

TEST_F(TemplateFixture, PageSetupIsACopyOfTheManagers)
{
    a2dSmrtPtr<a2dDocumentTemplate> t = MakeTemplate("*.txt", "txt");
    ASSERT_NE(t->GetPageSetupData(), nullptr);
    EXPECT_NE(t->GetPageSetupData(), Manager()->GetPageSetupData());
    t->SetPageSetupData(nullptr);
    EXPECT_EQ(t->GetPageSetupData(), nullptr);
}

TEST(a2dTemplateEventTest, CopyCarriesEveryMember)
{
    a2dTemplateEvent event(nullptr, wxEVT_POST_CREATE_DOCUMENT, 9, a2dTemplateFlagSet::LOAD, 4);
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* clone = dynamic_cast<a2dTemplateEvent*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetFlags(), 9u);
    EXPECT_EQ(clone->GetTemplateMaskFlags(), a2dTemplateFlagSet::LOAD);
    EXPECT_EQ(clone->GetId(), 4);
    EXPECT_EQ(clone->GetTimestamp(), event.GetTimestamp());
}
