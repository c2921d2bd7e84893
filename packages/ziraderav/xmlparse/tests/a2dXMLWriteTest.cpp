// XML writer: declaration, indentation, element stack, attribute forms, escaping,
// numbers in the C locale, the invariants it asserts, and the in-memory writer.
#include "testsupport/a2dTestSupport.h"

#include "general/a2dValueProperties.h"
#include "xmlparse/a2dIOHandlerXMLWrite.h"
#include "xmlparse/a2dXmlString.h"

#include <climits>
#include <cstdint>
#include <string>

namespace
{

// A writer of the plain class, bound to memory by its Save as a tree writer binds it.
class TestXMLWriter : public a2dIOHandlerXMLWrite
{
public:
    bool CanSave(const a2dObject*) override { return true; }
    bool Save(wxOutputStream& stream, a2dObject*) override
    {
        m_streamo = &stream;
        return true;
    }
};

struct WriterFixture
{
    WriterFixture()
    {
        writer.Save(stream, nullptr);
        writer.InitializeSave();
    }
    ~WriterFixture() { writer.ResetSave(); }
    const std::string& Written() const { return stream.GetBytes(); }

    a2dStringOutputStream stream;
    TestXMLWriter writer;
};

// The bytes one call appends to a fresh in-memory writer.
template <class Call>
std::string WrittenBy(Call call)
{
    a2dXmlString out;
    call(out);
    return out.GetBytes();
}

} // namespace

TEST(a2dXMLWriteTest, WritesTheDocumentFrameByteForByte)
{
    WriterFixture f;
    f.writer.WriteStartDocument("1.0", "UTF-8", true);
    f.writer.WriteStartElementAttributes("cvg", true);
    f.writer.WriteAttribute("classname", "a2dDocument");
    f.writer.WriteEndAttributes(false);
    f.writer.WriteElement("title", "R&D <draft>", true);
    f.writer.WriteStartElementAttributes("o", true);
    f.writer.WriteAttribute("x", 1.5);
    f.writer.WriteEndAttributes(true);
    f.writer.WriteEndElement(true);
    A2D_EXPECT_NO_ASSERT(f.writer.WriteEndDocument());
    EXPECT_EQ(f.Written(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "\n"
                           "<cvg classname=\"a2dDocument\">\n"
                           "    <title>R&amp;D &lt;draft&gt;</title>\n"
                           "    <o x=\"1.5\"/>\n"
                           "</cvg>");
    EXPECT_EQ(f.writer.GetDepth(), 0u);
    EXPECT_EQ(f.writer.GetCurrentElement(), f.writer.GetEndSentinel());
}

TEST(a2dXMLWriteTest, DeclarationOfANonStandaloneDocumentAndDosLineEnds)
{
    WriterFixture f;
    f.writer.SetMode(wxEOL_DOS);
    f.writer.WriteStartDocument("1.0", "ISO-8859-1", false);
    f.writer.WriteStartElement("a", true);
    f.writer.WriteStartElement("b", true);
    f.writer.WriteEndElement(true);
    f.writer.WriteEndElement(true);
    EXPECT_EQ(f.Written(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>\r\n"
                           "\r\n<a>\r\n    <b>\r\n    </b>\r\n</a>");
}

TEST(a2dXMLWriteTest, NestedElementsIndentFourSpacesPerOpenElement)
{
    WriterFixture f;
    f.writer.WriteStartElement("a", false);
    f.writer.WriteStartElement("b", true);
    f.writer.WriteStartElement("c", true);
    EXPECT_EQ(f.writer.GetDepth(), 3u);
    EXPECT_EQ(f.writer.GetElementCount(), 3u);
    EXPECT_EQ(f.writer.GetCurrentElement()->GetTagName(), "c");
    EXPECT_TRUE(f.writer.GetStartSentinel()->m_hascontent);
    f.writer.WriteNewLine();
    f.writer.WriteEndElement(true);
    EXPECT_EQ(f.writer.GetCurrentElement()->GetTagName(), "b");
    EXPECT_TRUE(f.writer.GetCurrentElement()->m_hascontent);
    f.writer.WriteEndElement(true);
    f.writer.WriteEndElement(true);
    EXPECT_EQ(f.Written(), "<a>\n    <b>\n        <c>\n            \n        </c>\n    </b>\n</a>");
    EXPECT_EQ(f.writer.GetElementCount(), 0u);
    EXPECT_EQ(f.writer.GetCurrentElement(), f.writer.GetEndSentinel());
}

TEST(a2dXMLWriteTest, EmptyElementsAndElementsWithContent)
{
    WriterFixture f;
    f.writer.WriteStartElement("root", false);
    f.writer.WriteStartElementAttributes("o", true);
    f.writer.WriteAttribute("n", 1);
    f.writer.WriteEndAttributes(true);
    EXPECT_EQ(f.writer.GetDepth(), 1u);
    EXPECT_EQ(f.writer.GetCurrentElement()->GetTagName(), "root");
    // Without attributes, still one empty-element tag.
    f.writer.WriteStartElementAttributes("e", true);
    f.writer.WriteEndAttributes(true);
    // Never "<title/>".
    f.writer.WriteElement("title", wxString(), false);
    // Opened for content, closed by an end tag.
    f.writer.WriteStartElementAttributes("p", true);
    f.writer.WriteEndAttributes(false);
    f.writer.WriteContent("x<y");
    f.writer.WriteNewLineContent("raw");
    f.writer.WriteEndElement(false);
    f.writer.WriteEndElement(true);
    EXPECT_EQ(f.Written(), "<root>\n    <o n=\"1\"/>\n    <e/><title></title>\n    <p>x<y\n        raw</p>\n</root>");
}

TEST(a2dXMLWriteTest, WriteElementLeavesTheStackAlone)
{
    WriterFixture f;
    f.writer.WriteStartElement("a", false);
    f.writer.WriteElement("t", "v", true);
    EXPECT_EQ(f.writer.GetDepth(), 1u);
    EXPECT_EQ(f.writer.GetCurrentElement()->GetTagName(), "a");
    f.writer.WriteEndElement(true);
    EXPECT_EQ(f.Written(), "<a>\n    <t>v</t>\n</a>");
}

TEST(a2dXMLWriteTest, EscapesTextAndAttributeValues)
{
    const wxString surrogate(wxUniChar(0xD800));
    struct Case
    {
        wxString text;
        std::string content;   // WriteEscapedText
        std::string attribute; // WriteAttributeEnt, between the quotes
    };
    const Case cases[] = {
        { "", "", "" },
        { "plain", "plain", "plain" },
        { "a&b", "a&amp;b", "a&amp;b" },
        // An entity already in the text is text: it reads back as written.
        { "a&amp;b", "a&amp;amp;b", "a&amp;amp;b" },
        { "a&lt;b", "a&amp;lt;b", "a&amp;lt;b" },
        { "it's", "it's", "it's" },
        { "<\">", "&lt;&quot;&gt;", "&lt;&quot;&gt;" },
        { "a\"b", "a&quot;b", "a&quot;b" },
        { "t\tn\nr\r", "t\tn\nr&#13;", "t&#9;n&#10;r&#13;" },
        // Characters XML 1.0 forbids are dropped, even unpaired surrogates.
        { wxString("a\x01" "b\x1f" "c") + wxString(wxUniChar(0xFFFE)) + surrogate + "d", "abcd", "abcd" },
        { wxString::FromUTF8("\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E"), "\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E",
          "\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(WrittenBy([&](a2dXmlString& out) { out.WriteEscapedText(c.text); }), c.content);
        EXPECT_EQ(WrittenBy([&](a2dXmlString& out) {
                      out.WriteStartElementAttributes("e", false);
                      out.WriteAttributeEnt("v", c.text);
                  }),
                  "<e v=\"" + c.attribute + "\"");
        // A text value of the general form is escaped the same way.
        EXPECT_EQ(WrittenBy([&](a2dXmlString& out) {
                      out.WriteStartElementAttributes("e", false);
                      out.WriteAttribute("v", c.text);
                  }),
                  "<e v=\"" + c.attribute + "\"");
        EXPECT_EQ(WrittenBy([&](a2dXmlString& out) { out.WriteElement("t", c.text, false); }),
                  "<t>" + c.content + "</t>");
    }
}

TEST(a2dXMLWriteTest, CharacterReferencesForMarkupAndNonPrintableCharacters)
{
    const wxString text = wxString("a\"&<>\n~ ") + wxString(wxUniChar(0xE4)) + wxString(wxUniChar(0x1D11E)) +
                          wxString(wxUniChar(0x01));
    EXPECT_EQ(WrittenBy([&](a2dXmlString& out) { out.WriteCharacterReferences(text.wc_str()); }),
              "a&#34;&#38;&#60;&#62;&#10;~ &#228;&#119070;");
    EXPECT_EQ(WrittenBy([&](a2dXmlString& out) { out.WriteCharacterReferences(nullptr); }), "");
}

TEST(a2dXMLWriteTest, AttributeValueForms)
{
    a2dTest::CommaLocale comma;
    a2dXmlString out;
    out.WriteStartElementAttributes("e", false);
    out.WriteAttribute("d1", 1234567.0);
    out.WriteAttribute("d2", 0.1);
    out.WriteAttribute("d3", 2.0);
    out.WriteAttribute("d4", -1.5e-7);
    out.WriteAttribute("f", 0.5f);
    out.WriteAttribute("i", -42);
    out.WriteAttribute("l", LONG_MIN);
    out.WriteAttribute("u", static_cast<uint16_t>(65535));
    out.WriteAttribute("ul", ULONG_MAX);
    out.WriteAttribute("id", static_cast<int64_t>(1234567890123456789LL));
    out.WriteAttribute("ll", LLONG_MAX);
    out.WriteAttribute("w", L"wide");
    out.WriteAttribute("s", wxString("text"));
    out.WriteAttribute("t", true);
    out.WriteAttribute("f1", false);
    out.WriteAttribute("f2", false, true);
    out.WriteAttribute("t2", true, true);
    const a2dStringProperty name(a2dObject::PROPID_Name, "R&D \"1\"");
    out.WriteAttribute(name);
    out.WriteEndAttributes(true);
    EXPECT_EQ(out.GetBytes(),
              "<e d1=\"1.23457e+06\" d2=\"0.1\" d3=\"2\" d4=\"-1.5e-07\" f=\"0.5\" i=\"-42\""
              " l=\"-9223372036854775808\" u=\"65535\" ul=\"18446744073709551615\""
              " id=\"1234567890123456789\" ll=\"9223372036854775807\" w=\"wide\" s=\"text\""
              " t=\"true\" f1=\"false\" t2=\"true\" Name=\"R&amp;D &quot;1&quot;\"/>");
}

TEST(a2dXMLWriteTest, DoublesIgnoreTheDecimalCommaOfTheLocale)
{
    a2dTest::CommaLocale comma;
    a2dXmlString out;
    out << 0.25 << ' ' << 1e-5f;
    out.WriteStartElementAttributes("e", false);
    out.WriteAttribute("x", 3.75);
    EXPECT_EQ(out.GetBytes(), "0.25 1e-05<e x=\"3.75\"");
}

TEST(a2dXMLWriteTest, CommandElement)
{
    EXPECT_EQ(WrittenBy([](a2dXmlString& out) { out.WriteCommandElement("Undo & Redo", true); }),
              "<command name=\"Undo &amp; Redo\"/>");
    a2dXmlString open;
    open.WriteCommandElement("Move", false);
    open.WriteAttribute("x", 2);
    EXPECT_EQ(open.GetBytes(), "<command name=\"Move\" x=\"2\"");
    EXPECT_TRUE(open.GetCurrentElement()->m_hasattributes);
}

TEST(a2dXMLWriteTest, TagFormWritesTheTagsAttributesAndLeavesTheStartTagOpen)
{
    a2dXMLTag tag(START_TAG, "o");
    tag.SetAttribute("z", "1");
    tag.SetAttribute("a", "x<y");
    tag.m_text = "ignored";
    a2dXmlString out;
    out.WriteStartElement(tag, false);
    out.WriteAttribute("m", 5);
    out.WriteEndAttributes(true);
    EXPECT_EQ(out.GetBytes(), "<o a=\"x&lt;y\" z=\"1\" m=\"5\"/>");
}

TEST(a2dXMLWriteTest, MisuseIsAssertedAndWritingGoesOn)
{
    WriterFixture f;
    f.writer.WriteStartElement("a", false);
    // Attributes after the start tag was closed: reported, written anyway.
    A2D_EXPECT_ASSERT(f.writer.WriteAttribute("x", 1), "Wrong start taga");
    A2D_EXPECT_ASSERT(f.writer.WriteAttributeEnt("y", "2"), "Wrong start taga");
    A2D_EXPECT_ASSERT(f.writer.WriteAttribute("b", true), "Wrong start taga");
    A2D_EXPECT_ASSERT(f.writer.WriteEndAttributes(false), "Wrong start taga");
    // Closing an element whose attribute list is still open.
    f.writer.WriteStartElementAttributes("b", false);
    A2D_EXPECT_ASSERT(f.writer.WriteEndElement(false), "Wrong start tag or attributes not writtenb");
    A2D_EXPECT_ASSERT(f.writer.WriteEndDocument(), "not end of document, still elements open");
    A2D_EXPECT_ASSERT(f.writer.WriteEndDocument(), "unBalanced");
    f.writer.WriteEndElement(false);
    // More end tags than elements: refused, nothing written, the depth stays 0.
    A2D_EXPECT_ASSERT(f.writer.WriteEndElement(false), "no open element");
    A2D_EXPECT_ASSERT(f.writer.WriteEndAttributes(true), "no open element");
    EXPECT_EQ(f.writer.GetDepth(), 0u);
    EXPECT_EQ(f.Written(), "<a> x=\"1\" y=\"2\" b=\"true\"><b</b></a>");
}

TEST(a2dXMLWriteTest, EndDocumentWithoutElementsIsUnbalanced)
{
    WriterFixture f;
    A2D_EXPECT_ASSERT(f.writer.WriteEndDocument(), "unBalanced");
}

TEST(a2dXMLWriteTest, SaveCycleResetsTheWriter)
{
    WriterFixture f;
    f.writer.WriteStartElement("left", false);
    f.writer.WriteStartElement("open", false);
    // An interrupted save leaves elements open; the next cycle starts clean.
    f.writer.ResetSave();
    EXPECT_EQ(f.writer.GetCurrentElement(), nullptr);
    A2D_EXPECT_ASSERT(f.writer.WriteStartElement("x", false), "InitializeSave first");
    f.writer.InitializeSave();
    EXPECT_EQ(f.writer.GetCurrentElement(), f.writer.GetStartSentinel());
    EXPECT_EQ(f.writer.GetElementCount(), 0u);
    EXPECT_EQ(f.writer.GetDepth(), 0u);
    EXPECT_EQ(f.writer.GetCurrentLineNumber(), 0);
    EXPECT_EQ(f.writer.GetCurrentColumnNumber(), 0);
    f.writer.WriteStartElement("new", true);
    f.writer.WriteEndElement(true);
    A2D_EXPECT_NO_ASSERT(f.writer.WriteEndDocument());
    EXPECT_EQ(f.Written(), "<left><open>\n<new>\n</new>");
}

TEST(a2dXMLWriteTest, XmlStringStartsWithItsTextAndDecodes)
{
    a2dXmlString out(wxString::FromUTF8("<?xml version=\"1.0\"?>\n<r\xC3\xA4>"));
    EXPECT_TRUE(out.CanSave(nullptr));
    EXPECT_EQ(out.GetCurrentElement(), out.GetStartSentinel());
    out.WriteStartElement("s", true);
    out.WriteEndElement(false);
    out.WriteContent(wxString::FromUTF8("</r\xC3\xA4>"));
    EXPECT_EQ(out.GetBytes(), "<?xml version=\"1.0\"?>\n<r\xC3\xA4>\n<s></s></r\xC3\xA4>");
    EXPECT_EQ(out.GetString(), wxString::FromUTF8("<?xml version=\"1.0\"?>\n<r\xC3\xA4>\n<s></s></r\xC3\xA4>"));
    a2dStringOutputStream other;
    EXPECT_TRUE(out.Save(other, nullptr));
    EXPECT_TRUE(other.GetBytes().empty());
}

TEST(a2dXMLTagTest, CopyKeepsTypeNameAndAttributesOnly)
{
    a2dXMLTag tag(END_TAG, "o");
    EXPECT_FALSE(tag.SetAttribute("a", "1"));
    EXPECT_TRUE(tag.SetAttribute("a", "2"));
    tag.m_text = "text";
    tag.m_line = 3;
    tag.m_column = 4;
    tag.m_hascontent = true;
    tag.m_hasattributes = true;
    a2dSmrtPtr<a2dXMLTag> copy(tag.CreateCopy());
    EXPECT_EQ(copy->m_type, END_TAG);
    EXPECT_EQ(copy->GetName(), "o");
    ASSERT_NE(copy->GetAttribute("a"), nullptr);
    EXPECT_EQ(*copy->GetAttribute("a"), "2");
    EXPECT_EQ(copy->GetAttribute("b"), nullptr);
    EXPECT_TRUE(copy->m_text.empty());
    EXPECT_EQ(copy->m_line, 0);
    EXPECT_EQ(copy->m_column, 0);
    EXPECT_FALSE(copy->m_hascontent);
    EXPECT_FALSE(copy->m_hasattributes);
    EXPECT_EQ(tag.Clone(a2dObject::clone_deep), nullptr);

    EXPECT_EQ(a2dXMLEventTypeText(START_TAG), "START_TAG");
    EXPECT_EQ(a2dXMLEventTypeText(END_DOCUMENT), "END_DOCUMENT");
    EXPECT_EQ(a2dXMLEventTypeText(NO_EVENT), "");
    EXPECT_EQ(a2dXMLEventTypeText(6), "");
    EXPECT_EQ(a2dXMLEventTypeText(-1), "");
}
