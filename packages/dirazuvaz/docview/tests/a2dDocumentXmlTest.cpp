// The "cvg" root form of documents, byte for byte, and a save and reload through
// the object-tree XML handlers of a template.
#include "a2dDocviewTestObjects.h"

#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/mstream.h>

namespace
{

const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

std::string Saved(a2dDocument& document)
{
    wxMemoryOutputStream stream;
    a2dSmrtPtr<a2dIOHandlerXmlSerOut> out(new a2dIOHandlerXmlSerOut);
    EXPECT_TRUE(out->Save(stream, &document));
    std::string bytes(stream.GetLength(), '\0');
    if (!bytes.empty())
        stream.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

bool Loaded(a2dDocument& document, const std::string& bytes)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    a2dSmrtPtr<a2dIOHandlerXmlSerIn> in(new a2dIOHandlerXmlSerIn);
    return in->Load(stream, &document);
}

} // namespace

TEST(a2dDocumentXmlTest, RootFormWithClassNameAndTitle)
{
    a2dSmrtPtr<a2dDocument> base(new a2dDocument);
    base->SetTitle("T");
    EXPECT_EQ(Saved(*base), declaration + "\n<cvg classname=\"a2dDocument\">\n    <title>T</title>\n</cvg>");

    a2dSmrtPtr<TestDocument> derived(new TestDocument);
    derived->SetTitle("a<b&c");
    EXPECT_EQ(Saved(*derived),
              declaration + "\n<cvg classname=\"TestDocument\">\n    <title>a&lt;b&amp;c</title>\n</cvg>");

    a2dSmrtPtr<a2dDocument> untitled(new a2dDocument);
    EXPECT_EQ(Saved(*untitled),
              declaration + "\n<cvg classname=\"a2dDocument\">\n    <title>unnamed</title>\n</cvg>");
}

TEST(a2dDocumentXmlTest, WriterOnlyFormWritesTheSameText)
{
    a2dSmrtPtr<a2dDocument> document(new a2dDocument);
    document->SetTitle("Same");
    wxMemoryOutputStream stream;
    a2dSmrtPtr<a2dIOHandlerXmlSerOut> out(new a2dIOHandlerXmlSerOut);
    // Bound to the stream by a save of nothing but the handler's preparation.
    ASSERT_TRUE(out->Save(stream, document));
    const size_t first = stream.GetLength();
    out->InitializeSave();
    document->Save(*out);
    out->ResetSave();
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(&bytes[0], bytes.size());
    EXPECT_EQ(bytes.substr(first), bytes.substr(0, first));
}

TEST(a2dDocumentXmlTest, LoadReadsTheTitleOnly)
{
    a2dSmrtPtr<a2dDocument> document(new a2dDocument);
    EXPECT_TRUE(Loaded(*document, declaration + "\n<cvg classname=\"Other\">\n    <title>Read &amp; kept</title>\n</cvg>"));
    EXPECT_EQ(document->GetTitle(), "Read & kept");

    EXPECT_TRUE(Loaded(*document, declaration + "<cvg></cvg>"));
    EXPECT_EQ(document->GetTitle(), "Read & kept") << "no title element, no change";

    a2dTheDocviewGlobal->ClearErrors();
    EXPECT_FALSE(Loaded(*document, declaration + "<root><title>x</title></root>"));
    EXPECT_EQ(a2dTheDocviewGlobal->GetLastErrorCode(), a2dError_XMLparse.GetErrorCode());
    a2dTheDocviewGlobal->ClearErrors();
}

TEST_F(DocviewFixture, DocumentSavesAndReopensThroughXmlHandlers)
{
    a2dSmrtPtr<a2dDocumentTemplate> xml(new a2dDocumentTemplate(
        "Drawing", "*.cvg", m_dir.Path(), "cvg", "Drawing", CLASSINFO(TestDocument), nullptr,
        a2dTemplateFlagSet::DEFAULT, new a2dIOHandlerXmlSerIn, new a2dIOHandlerXmlSerOut));
    a2dSmrtPtr<a2dDocument> document(xml->CreateDocument(wxFileName(), 0));
    ASSERT_TRUE(document);
    document->SetTitle("Plan");
    const wxString path = m_dir.File("plan");
    ASSERT_TRUE(document->SaveAsDocument(wxFileName(path), 0x02));
    EXPECT_EQ(ReadBytes(path + ".cvg"),
              declaration + "\n<cvg classname=\"TestDocument\">\n    <title>Plan</title>\n</cvg>");

    a2dSmrtPtr<a2dDocument> reopened(xml->CreateDocument(wxFileName(path + ".cvg"), 0));
    a2dDocumentEvent open(wxEVT_OPEN_DOCUMENT, wxFileName(path + ".cvg"), 0, 0);
    open.SetEventObject(reopened.Get());
    reopened->ProcessEvent(open);
    EXPECT_TRUE(open.GetResult());
    EXPECT_EQ(reopened->GetTitle(), "Plan");
}
