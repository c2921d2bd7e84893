// XML pull reader: tag sequence and positions, text attachment, typed attribute
// getters, the errors it raises and reports, sub-tree skipping, chunked input, and
// documents that try to pull in other files.
#include "testsupport/a2dTestSupport.h"

#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXMLPullExpat.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/ffile.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

class TestXMLReader : public a2dIOHandlerXMLPullExpat
{
public:
    bool CanLoad(wxInputStream&, const a2dObject*, const wxClassInfo*) override { return true; }
    bool Load(wxInputStream& stream, a2dObject*) override
    {
        m_streami = &stream;
        return true;
    }
};

// Input over a string that records every read and delivers at most limit bytes at
// a time.
class RecordingInputStream : public wxInputStream
{
public:
    explicit RecordingInputStream(std::string data, size_t limit = 1 << 20)
        : m_data(std::move(data)), m_limit(limit)
    {
    }
    const std::vector<size_t>& Reads() const { return m_reads; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        const size_t n = std::min({ size, m_limit, m_data.size() - m_position });
        std::memcpy(buffer, m_data.data() + m_position, n);
        m_position += n;
        m_reads.push_back(n);
        if (n == 0)
            m_lasterror = wxSTREAM_EOF;
        return n;
    }

private:
    std::string m_data;
    size_t m_limit;
    size_t m_position = 0;
    std::vector<size_t> m_reads;
};

// A reader in the middle of a load of xml.
struct ReaderFixture
{
    explicit ReaderFixture(std::string text, size_t limit = 1 << 20)
        : stream(std::move(text), limit)
    {
        a2dTheGeneralGlobal->ClearErrors();
        reader.Load(stream, nullptr);
        reader.InitializeLoad();
    }
    ~ReaderFixture() { reader.ResetLoad(); }

    RecordingInputStream stream;
    TestXMLReader reader;
};

a2dIOHandlerXMLException Thrown(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const a2dIOHandlerXMLException& e)
    {
        return e;
    }
    ADD_FAILURE() << "no a2dIOHandlerXMLException";
    return a2dIOHandlerXMLException("<none>", -2, -2);
}

wxString Describe(a2dIOHandlerXMLPull& reader)
{
    return wxString::Format("%s %s %d:%d", a2dXMLEventTypeText(reader.GetEventType()), reader.GetTagName(),
                            reader.GetCurrentLineNumber(), reader.GetCurrentColumnNumber());
}

// Every tag to the end, each as "TYPE name line:column".
std::vector<wxString> Walk(a2dIOHandlerXMLPull& reader)
{
    std::vector<wxString> tags;
    while (reader.Next() != END_DOCUMENT)
        tags.push_back(Describe(reader));
    return tags;
}

wxString LastReport()
{
    const a2dErrorVector& errors = a2dGeneralGlobal::GetErrors();
    return errors.empty() ? wxString() : errors.back().GetRawMessage();
}

} // namespace

TEST(a2dXMLPullTest, EmptyElementGivesStartAndEndTagThenTheEndOfTheDocument)
{
    ReaderFixture f("<a x='1'/>");
    EXPECT_EQ(f.reader.GetTagName(), "startdocument");
    EXPECT_EQ(f.reader.GetEventType(), START_DOCUMENT);
    EXPECT_EQ(f.reader.Next(), START_TAG);
    EXPECT_EQ(f.reader.GetTagName(), "a");
    EXPECT_TRUE(f.reader.HasAttribute("x"));
    EXPECT_EQ(f.reader.Next(), END_TAG);
    EXPECT_EQ(f.reader.GetTagName(), "a");
    EXPECT_EQ(f.reader.Next(), END_DOCUMENT);
    EXPECT_EQ(f.reader.GetTagName(), "enddocument");
    EXPECT_EQ(f.reader.Next(), END_DOCUMENT);
}

TEST(a2dXMLPullTest, TagSequenceWithLinesAndColumns)
{
    ReaderFixture f("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!-- head -->\n"
                    "<cvg>\n"
                    "    <o a=\"1\">\n"
                    "        <?pi data?><p/>\n"
                    "    </o>\n"
                    "</cvg>\n");
    const std::vector<wxString> expected = {
        "START_TAG cvg 3:0", "START_TAG o 4:4", "START_TAG p 5:19",
        "END_TAG p 5:23",    "END_TAG o 6:4",   "END_TAG cvg 7:0",
    };
    EXPECT_EQ(Walk(f.reader), expected);
    EXPECT_EQ(f.reader.GetCurrentLineNumber(), 0);
    f.reader.ResetLoad();
    EXPECT_EQ(f.reader.GetCurrentLineNumber(), -1);
    EXPECT_EQ(f.reader.GetCurrentColumnNumber(), -1);
    EXPECT_EQ(f.reader.GetParserLineNumber(), 0);
    EXPECT_EQ(f.reader.GetEventType(), NO_EVENT);
}

TEST(a2dXMLPullTest, TextBelongsToThePrecedingTag)
{
    {
        ReaderFixture f("<a>\n    <b/>\n</a>");
        f.reader.Next();
        EXPECT_EQ(f.reader.GetContent(), "\n    ");
        f.reader.Next();
        EXPECT_EQ(f.reader.GetContent(), "");
        f.reader.Next();
        // The end of an empty element stands after it.
        EXPECT_EQ(Describe(f.reader), "END_TAG b 2:8");
        EXPECT_EQ(f.reader.GetContent(), "\n");
    }
    {
        // Comments leave no trace; entities and references are replaced.
        ReaderFixture f("<a>x<!-- c -->y &amp;&#38;&lt;&#228;&#x1D11E;</a>");
        f.reader.Next();
        EXPECT_EQ(f.reader.GetContent(), wxString("xy &&<") + wxUniChar(0xE4) + wxUniChar(0x1D11E));
    }
    {
        // Text before the root element and GetContent on the start sentinel lose nothing.
        ReaderFixture f("<r>t</r>");
        EXPECT_EQ(f.reader.GetContent(), "");
        EXPECT_EQ(f.reader.Next(), START_TAG);
        EXPECT_EQ(f.reader.GetTagName(), "r");
        EXPECT_EQ(f.reader.GetContent(), "t");
    }
}

TEST(a2dXMLPullTest, AttributeValuesAreUnescaped)
{
    ReaderFixture f("<a p='&amp;' q='&#38;' r='1&#10;2&#9;3' s=\"&lt;&quot;'\" t='' n='x\ny'/>");
    f.reader.Next();
    EXPECT_EQ(f.reader.GetAttributeValue("p"), "&");
    EXPECT_EQ(f.reader.GetAttributeValue("q"), "&");
    EXPECT_EQ(f.reader.GetAttributeValue("r"), "1\n2\t3");
    EXPECT_EQ(f.reader.GetAttributeValue("s"), "<\"'");
    EXPECT_EQ(f.reader.GetAttributeValue("t", "d"), "");
    EXPECT_EQ(f.reader.GetAttributeValue("u", "d"), "d");
    // A raw line break in a value is normalised to a blank.
    EXPECT_EQ(f.reader.GetAttributeValue("n"), "x y");
}

TEST(a2dXMLPullTest, TypedAttributeGetters)
{
    a2dTest::CommaLocale comma;
    ReaderFixture f("<a empty='' i='12px' neg=' -7' bad='abc' big='99999999999' m1='-1' d='1.5e3x'"
                    " inf='1e999' nan='nan' ll='-9007199254740993' b1='TRUE' b2='True' b3='yes'"
                    " b4='1' b5='true ' plus='+5' plusminus='+-5' tab='\t.5e1' dot='.25'"
                    " long='1" + std::string(140, '0') + "'/>");
    f.reader.Next();
    auto& r = f.reader;
    EXPECT_EQ(r.GetAttributeValueInt("missing", 7), 7);
    EXPECT_EQ(r.GetAttributeValueInt("empty", 7), 7);
    EXPECT_EQ(r.GetAttributeValueInt("i", 7), 12);
    EXPECT_EQ(r.GetAttributeValueInt("neg", 7), -7);
    EXPECT_EQ(r.GetAttributeValueInt("bad", 7), 0);
    EXPECT_EQ(r.GetAttributeValueInt("big", 7), 0);
    EXPECT_EQ(r.GetAttributeValueUint("m1", 7), 4294967295u);
    EXPECT_EQ(r.GetAttributeValueUint("bad", 7), 0u);
    EXPECT_EQ(r.GetAttributeValueUint("missing", 7), 7u);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("d", 2.5), 1500.0);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("missing", 2.5), 2.5);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("empty", 2.5), 2.5);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("bad", 2.5), 0.0);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("inf", 2.5), 0.0);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("nan", 2.5), 0.0);
    EXPECT_EQ(r.GetAttributeValueInt("plus", 7), 5);
    EXPECT_EQ(r.GetAttributeValueInt("plusminus", 7), 0);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("plus", 2.5), 5.0);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("plusminus", 2.5), 0.0);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("tab", 2.5), 5.0);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("dot", 2.5), 0.25);
    // Longer than any number written: read all the same.
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("long", 2.5), 1e140);
    EXPECT_EQ(r.GetAttributeValueInt("long", 7), 0);
    EXPECT_EQ(r.GetAttributeValueLongLong("long", 1), 0);
    EXPECT_EQ(r.GetAttributeValueLongLong("ll", 1), -9007199254740993LL);
    EXPECT_EQ(r.GetAttributeValueLongLong("bad", 1), 0);
    EXPECT_EQ(r.GetAttributeValueLongLong("empty", 1), 1);
    EXPECT_TRUE(r.GetAttributeValueBool("b1", false));
    EXPECT_TRUE(r.GetAttributeValueBool("b2", false));
    EXPECT_FALSE(r.GetAttributeValueBool("b3", true));
    EXPECT_FALSE(r.GetAttributeValueBool("b4", true));
    EXPECT_FALSE(r.GetAttributeValueBool("b5", true));
    EXPECT_TRUE(r.GetAttributeValueBool("missing", true));
    EXPECT_TRUE(r.GetAttributeValueBool("empty", true));

    // Required forms: present values convert the same way; a missing one throws.
    EXPECT_EQ(r.GetAttributeValueInt("i"), 12);
    EXPECT_EQ(r.GetAttributeValueInt("empty"), 0);
    EXPECT_EQ(r.GetAttributeValueUint("m1"), 4294967295u);
    EXPECT_DOUBLE_EQ(r.GetAttributeValueDouble("d"), 1500.0);
    EXPECT_EQ(r.GetAttributeValueLongLong("ll"), -9007199254740993LL);
    EXPECT_TRUE(r.GetAttributeValueBool("b1"));
    const std::vector<std::function<void()>> required = {
        [&] { r.GetAttributeValue("missing"); },       [&] { r.GetAttributeValueInt("missing"); },
        [&] { r.GetAttributeValueUint("missing"); },   [&] { r.GetAttributeValueDouble("missing"); },
        [&] { r.GetAttributeValueLongLong("missing"); }, [&] { r.GetAttributeValueBool("missing"); },
    };
    for (const auto& call : required)
    {
        const a2dIOHandlerXMLException e = Thrown(call);
        EXPECT_EQ(e.m_message, "No such attribute: missing");
        EXPECT_EQ(e.m_line, 1);
        EXPECT_EQ(e.m_column, 0);
    }
}

TEST(a2dXMLPullTest, AttributesOnlyOnStartTags)
{
    ReaderFixture f("<a>\n  <b c='1'/></a>");
    f.reader.Next();
    f.reader.Next();
    f.reader.Next();
    EXPECT_EQ(f.reader.GetEventType(), END_TAG);
    EXPECT_FALSE(f.reader.HasAttribute("c"));
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { f.reader.GetAttributeValue("c", "d"); }, [&] { f.reader.GetAttributeValueInt("c", 1); },
             [&] { f.reader.GetAttributeValue("c"); } })
    {
        const a2dIOHandlerXMLException e = Thrown(call);
        EXPECT_EQ(e.m_message, "GetAttributeValue on non starttag");
        EXPECT_EQ(e.m_line, 2);
        EXPECT_EQ(e.m_column, 12);
    }
    // The start sentinel is no start tag either.
    f.reader.InitializeLoad();
    EXPECT_EQ(Thrown([&] { f.reader.GetAttributeValueBool("c", true); }).m_message,
              "GetAttributeValue on non starttag");
}

TEST(a2dXMLPullTest, RequireReportsAndThrowsOnMismatch)
{
    ReaderFixture f("<o>\n  <p/>\n</o>");
    f.reader.Next();
    A2D_EXPECT_NO_ASSERT(f.reader.Require(START_TAG, "o"));
    f.reader.Next();
    f.reader.Next();
    f.reader.Next();
    EXPECT_EQ(Describe(f.reader), "END_TAG o 3:0");
    const a2dIOHandlerXMLException e = Thrown([&] { f.reader.Require(START_TAG, "o"); });
    EXPECT_EQ(e.m_message, "expected:o");
    EXPECT_EQ(e.m_line, 3);
    EXPECT_EQ(e.m_column, 0);
    EXPECT_EQ(LastReport(), "expected: START_TAG 'o'\ngot END_TAG 'o' at line 3");
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().back().GetErrorCode(), a2dError_XMLparse.GetErrorCode());
    // Names compare case-sensitively.
    EXPECT_EQ(Thrown([&] { f.reader.Require(END_TAG, "O"); }).m_message, "expected:O");
    EXPECT_EQ(LastReport(), "expected: END_TAG 'O'\ngot END_TAG 'o' at line 3");
}

TEST(a2dXMLPullTest, RequireAndNextTagAtTheEndOfTheInput)
{
    ReaderFixture f("<o/>");
    // Nothing read yet: the start sentinel is current.
    a2dIOHandlerXMLException e = Thrown([&] { f.reader.Require(START_TAG, "o"); });
    EXPECT_EQ(e.m_message, "XML end of file reached");
    EXPECT_EQ(e.m_line, 0);
    EXPECT_EQ(LastReport(), "XML end of file reached  at line 0");
    f.reader.Next();
    f.reader.Next();
    e = Thrown([&] { f.reader.NextTag(); });
    EXPECT_EQ(e.m_message, "expected start or end tag");
    EXPECT_EQ(e.m_line, 0);
    EXPECT_EQ(e.m_column, 0);
    EXPECT_EQ(Thrown([&] { f.reader.Require(END_TAG, "o"); }).m_message, "XML end of file reached");
}

TEST(a2dXMLPullTest, NextTagOnTags)
{
    ReaderFixture f("<a><b/></a>");
    EXPECT_EQ(f.reader.NextTag(), START_TAG);
    EXPECT_EQ(f.reader.NextTag(), START_TAG);
    EXPECT_EQ(f.reader.NextTag(), END_TAG);
    EXPECT_EQ(f.reader.NextTag(), END_TAG);
    EXPECT_EQ(f.reader.GetTagName(), "a");
}

TEST(a2dXMLPullTest, MalformedInputThrowsTheParserErrorWithItsPosition)
{
    struct Case
    {
        std::string xml;
        const char* message;
        int line;
        int column;
    };
    const Case cases[] = {
        { "", "no element found", 1, 0 },
        { "<a>\n  <b>\n  </b>\n", "no element found", 4, 0 },
        { "<a>\n  <b>\n</a>", "mismatched tag", 3, 2 },
        { "<a/><b/>", "junk after document element", 1, 4 },
        { "<a>&x;</a>", "undefined entity", 1, 3 },
        { "<a x='1' x='2'/>", "duplicate attribute", 1, 9 },
        { "<a x=1/>", "not well-formed (invalid token)", 1, 5 },
        { "<a>\xff</a>", "not well-formed (invalid token)", 1, 3 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.xml);
        ReaderFixture f(c.xml);
        // The error is raised in place of the end of the document.
        const a2dIOHandlerXMLException e = Thrown([&] {
            while (f.reader.Next() != END_DOCUMENT)
            {
            }
        });
        EXPECT_NE(f.reader.GetEventType(), END_DOCUMENT);
        EXPECT_EQ(e.m_message, c.message);
        EXPECT_EQ(e.m_line, c.line);
        EXPECT_EQ(e.m_column, c.column);
        EXPECT_EQ(LastReport(), wxString::Format("XML parsing error: '%s' at line %d", c.message, c.line));
    }
}

TEST(a2dXMLPullTest, ErrorInALaterChunkComesAfterTheTagsOfTheChunksBeforeIt)
{
    std::string xml = "<r>";
    while (xml.size() < 3000)
        xml += "\n<e/>";
    xml += "\n</x>";
    ReaderFixture f(xml);
    int elements = 0;
    const a2dIOHandlerXMLException e = Thrown([&] {
        while (f.reader.Next() != END_DOCUMENT)
        {
            if (f.reader.GetEventType() == START_TAG && f.reader.GetTagName() == "e")
                ++elements;
        }
    });
    // The first two chunks hold "<r>" and 409 whole elements.
    EXPECT_EQ(elements, 409);
    EXPECT_EQ(e.m_message, "mismatched tag");
    EXPECT_EQ(e.m_line, 602);
    EXPECT_EQ(e.m_column, 2);
}

TEST(a2dXMLPullTest, MissingStreamReadsAsEmptyInput)
{
    TestXMLReader reader;
    reader.InitializeLoad();
    const a2dIOHandlerXMLException e = Thrown([&] { reader.Next(); });
    EXPECT_EQ(e.m_message, "no element found");
    reader.ResetLoad();
}

TEST(a2dXMLPullTest, SkipSubTreeStopsOnItsOwnEndTag)
{
    ReaderFixture f("<r><a><a/><b><a></a></b></a><c/></r>");
    f.reader.Next();
    f.reader.Next();
    f.reader.SkipSubTree();
    EXPECT_EQ(Describe(f.reader), "END_TAG a 1:24");
}

TEST(a2dXMLPullTest, SkipSubTreeEndsAtTheEndOfTheInput)
{
    ReaderFixture f("<r><a/></r>");
    f.reader.Next();
    f.reader.Next();
    f.reader.Next();
    f.reader.Next();
    // On the end tag of the root: the input ends before a matching end tag.
    f.reader.SkipSubTree();
    EXPECT_EQ(f.reader.GetEventType(), END_DOCUMENT);
}

TEST(a2dXMLPullTest, ReadNumberAndSeparators)
{
    a2dTest::CommaLocale comma;
    ReaderFixture f("<p d='1.5, -2e1\t3 x'/>");
    f.reader.Next();
    const wxString text = f.reader.GetAttributeValue("d");
    size_t position = 0;
    EXPECT_DOUBLE_EQ(f.reader.ReadNumber(text, position), 1.5);
    EXPECT_EQ(position, 3u);
    a2dIOHandlerXMLPull::SkipSeparators(text, position);
    EXPECT_EQ(position, 5u);
    EXPECT_DOUBLE_EQ(f.reader.ReadNumber(text, position), -20.0);
    a2dIOHandlerXMLPull::SkipWhitespace(text, position);
    EXPECT_DOUBLE_EQ(f.reader.ReadNumber(text, position), 3.0);
    a2dIOHandlerXMLPull::SkipWhitespace(text, position);
    EXPECT_EQ(position, 12u);
    const size_t before = position;
    const a2dIOHandlerXMLException e = Thrown([&] { f.reader.ReadNumber(text, position); });
    EXPECT_EQ(e.m_message, "not a number near: ");
    EXPECT_EQ(e.m_line, 1);
    EXPECT_EQ(e.m_column, 12);
    EXPECT_EQ(position, before);
    // A position past the text is no number either, and the skips stay put.
    position = 100;
    a2dIOHandlerXMLPull::SkipSeparators(text, position);
    EXPECT_EQ(position, 100u);
    EXPECT_EQ(Thrown([&] { f.reader.ReadNumber(text, position); }).m_message, "not a number near: ");
}

TEST(a2dXMLPullTest, InputIsReadInChunksAndTheLastFullChunkIsNotFinal)
{
    // Exactly two chunks.
    std::string xml = "<r>";
    while (xml.size() + 10 + 4 <= 2048)
        xml += "<e a='1'/>";
    xml.append(2048 - 4 - xml.size(), ' ');
    xml += "</r>";
    ASSERT_EQ(xml.size(), 2048u);
    ReaderFixture f(xml);
    size_t elements = 0;
    while (f.reader.Next() == START_TAG || f.reader.GetTagName() == "e")
    {
        if (f.reader.GetEventType() == START_TAG && f.reader.GetTagName() == "e")
        {
            EXPECT_EQ(f.reader.GetAttributeValueInt("a", 0), 1);
            ++elements;
        }
    }
    EXPECT_EQ(elements, (2048u - 7u) / 10u);
    EXPECT_EQ(Describe(f.reader), "END_TAG r 1:2044");
    // The end tag came with the second chunk; the input is not known to end yet.
    EXPECT_EQ(f.stream.Reads().back(), 1024u);
    EXPECT_EQ(f.reader.Next(), END_DOCUMENT);
    EXPECT_EQ(f.stream.Reads().back(), 0u);
}

TEST(a2dXMLPullTest, ShortReadsDoNotEndTheInput)
{
    ReaderFixture f("<r>\n  <a x='1'>text</a>\n</r>", 3);
    f.reader.Next();
    f.reader.Next();
    EXPECT_EQ(f.reader.GetAttributeValue("x"), "1");
    EXPECT_EQ(f.reader.GetContent(), "text");
    f.reader.Next();
    f.reader.Next();
    EXPECT_EQ(Describe(f.reader), "END_TAG r 3:0");
    EXPECT_EQ(f.reader.Next(), END_DOCUMENT);
}

TEST(a2dXMLPullTest, DoctypeAndExternalEntitiesAreNotResolved)
{
    a2dTest::TempDir dir;
    const wxString secretPath = dir.File("secret.txt");
    {
        wxFFile secret(secretPath, "w");
        secret.Write(wxString("SECRET"));
    }
    const std::string uri = std::string("file://") + secretPath.utf8_string();
    const std::string xml = "<?xml version='1.0'?>\n"
                            "<!DOCTYPE r SYSTEM '" + uri + "' [\n"
                            "  <!ENTITY ext SYSTEM '" + uri + "'>\n"
                            "  <!ENTITY % pe SYSTEM '" + uri + "'>\n"
                            "  %pe;\n"
                            "  <!ENTITY int 'internal'>\n"
                            "]>\n"
                            "<r a='x'>[&ext;][&int;][&amp;]</r>";
    ReaderFixture f(xml);
    EXPECT_EQ(f.reader.Next(), START_TAG);
    EXPECT_EQ(f.reader.GetTagName(), "r");
    const wxString content = f.reader.GetContent();
    EXPECT_EQ(content, "[][][&]");
    EXPECT_EQ(content.Find("SECRET"), wxNOT_FOUND);
    EXPECT_EQ(f.reader.Next(), END_TAG);
    EXPECT_EQ(f.reader.Next(), END_DOCUMENT);
}

TEST(a2dXMLPullTest, EntityExpansionInAttributesIsBounded)
{
    std::string xml = "<!DOCTYPE r [\n<!ENTITY l0 'lollollollollollollollollollol'>\n";
    for (int i = 1; i < 10; ++i)
    {
        xml += "<!ENTITY l" + std::to_string(i) + " '";
        for (int j = 0; j < 10; ++j)
            xml += "&l" + std::to_string(i - 1) + ";";
        xml += "'>\n";
    }
    xml += "]>\n<r a='&l9;'/>";
    ReaderFixture f(xml);
    const a2dIOHandlerXMLException e = Thrown([&] { f.reader.Next(); });
    EXPECT_NE(e.m_message.Find("amplification"), wxNOT_FOUND) << e.m_message.utf8_string();
}

TEST(a2dXMLPullTest, RoundTripOfWriterOutput)
{
    const wxString text = wxString::FromUTF8("R&D <\"x\"> it's\ttab\nline\rcr \xC3\xA4\xF0\x9D\x84\x9E");
    a2dXmlString out;
    out.WriteStartDocument("1.0", "UTF-8", true);
    out.WriteStartElementAttributes("cvg", true);
    out.WriteAttributeEnt("text", text);
    out.WriteAttribute("d", 0.1);
    out.WriteAttribute("n", -3);
    out.WriteAttribute("id", static_cast<int64_t>(4611686018427387904LL));
    out.WriteAttribute("b", true);
    out.WriteEndAttributes(false);
    out.WriteElement("title", text, true);
    out.WriteStartElementAttributes("o", true);
    out.WriteEndAttributes(true);
    out.WriteEndElement(true);
    out.WriteEndDocument();

    ReaderFixture f(out.GetBytes());
    f.reader.Next();
    f.reader.Require(START_TAG, "cvg");
    EXPECT_EQ(f.reader.GetAttributeValue("text"), text);
    EXPECT_DOUBLE_EQ(f.reader.GetAttributeValueDouble("d"), 0.1);
    EXPECT_EQ(f.reader.GetAttributeValueInt("n"), -3);
    EXPECT_EQ(f.reader.GetAttributeValueLongLong("id"), 4611686018427387904LL);
    EXPECT_TRUE(f.reader.GetAttributeValueBool("b"));
    f.reader.Next();
    f.reader.Require(START_TAG, "title");
    EXPECT_EQ(f.reader.GetContent(), text);
    f.reader.Next();
    f.reader.Require(END_TAG, "title");
    f.reader.Next();
    f.reader.Require(START_TAG, "o");
    f.reader.Next();
    f.reader.Require(END_TAG, "o");
    f.reader.Next();
    f.reader.Require(END_TAG, "cvg");
    EXPECT_EQ(f.reader.Next(), END_DOCUMENT);
}

TEST(a2dXMLPullTest, LargeDocumentAcrossChunkBoundaries)
{
    // Multi-byte characters and escaped characters fall on chunk boundaries.
    a2dXmlString out;
    out.WriteStartDocument("1.0", "UTF-8", true);
    out.WriteStartElement("root", true);
    const int count = 3000;
    for (int i = 0; i < count; ++i)
    {
        out.WriteStartElementAttributes("o", true);
        out.WriteAttribute("i", i);
        out.WriteAttribute("x", i * 0.5);
        out.WriteAttributeEnt("s", wxString::Format(L"%d&\u00e4\"%d", i, i % 7));
        out.WriteEndAttributes(false);
        out.WriteElement("t", wxString::Format("<%d>", i), true);
        out.WriteEndElement(true);
    }
    out.WriteEndElement(true);
    ASSERT_GT(out.GetBytes().size(), 100u * 1024u);

    ReaderFixture f(out.GetBytes(), 1000);
    f.reader.Next();
    f.reader.Require(START_TAG, "root");
    f.reader.Next();
    for (int i = 0; i < count; ++i)
    {
        f.reader.Require(START_TAG, "o");
        ASSERT_EQ(f.reader.GetAttributeValueInt("i", -1), i);
        ASSERT_DOUBLE_EQ(f.reader.GetAttributeValueDouble("x", -1), i * 0.5);
        ASSERT_EQ(f.reader.GetAttributeValue("s"), wxString::Format(L"%d&\u00e4\"%d", i, i % 7));
        ASSERT_EQ(f.reader.GetCurrentLineNumber(), 4 + 3 * i);
        f.reader.Next();
        f.reader.Require(START_TAG, "t");
        ASSERT_EQ(f.reader.GetContent(), wxString::Format("<%d>", i));
        f.reader.Next();
        f.reader.Require(END_TAG, "t");
        f.reader.Next();
        f.reader.Require(END_TAG, "o");
        f.reader.Next();
    }
    f.reader.Require(END_TAG, "root");
    EXPECT_EQ(f.reader.Next(), END_DOCUMENT);
}

TEST(a2dXMLPullTest, ATagKeptByTheReadingCodeStaysAsItWas)
{
    ReaderFixture f("<r><a k='1'>t</a><b k='2'/><c k='3'/><d k='4'/></r>");
    f.reader.Next();
    f.reader.Next();
    f.reader.GetContent();
    const a2dSmrtPtr<a2dXMLTag> kept(f.reader.GetCurrentTag());
    while (f.reader.Next() != END_DOCUMENT)
    {
    }
    EXPECT_EQ(kept->GetName(), "a");
    EXPECT_EQ(kept->m_type, START_TAG);
    EXPECT_EQ(kept->m_text, "t");
    ASSERT_EQ(kept->m_attributes.size(), 1u);
    EXPECT_EQ(*kept->GetAttribute("k"), "1");
}

TEST(a2dXMLPullTest, LoadCyclesCanBeRepeated)
{
    ReaderFixture f("<a/>");
    f.reader.Next();
    f.reader.ResetLoad();
    EXPECT_EQ(f.reader.GetCurrentTag(), nullptr);
    RecordingInputStream second("<b c='2'/>");
    f.reader.Load(second, nullptr);
    f.reader.InitializeLoad();
    EXPECT_EQ(f.reader.Next(), START_TAG);
    EXPECT_EQ(f.reader.GetTagName(), "b");
    EXPECT_EQ(f.reader.GetAttributeValueInt("c", 0), 2);
    EXPECT_DOUBLE_EQ(f.reader.GetScale(), 1.0);
}

TEST(a2dXMLPullTest, ChunksGrowWhileTheyHoldFewTagsAndKeepTheirSize)
{
    // Long values (embedded images) followed by small tags.
    std::string xml = "<r>";
    for (int i = 0; i < 3; ++i)
        xml += "<o v='" + std::string(20000, 'A') + "'/>";
    while (xml.size() < 300000)
        xml += "<e/>";
    xml += "</r>";
    ReaderFixture f(xml);
    size_t longValues = 0;
    while (f.reader.Next() != END_DOCUMENT)
        if (f.reader.GetEventType() == START_TAG && f.reader.GetTagName() == "o")
        {
            EXPECT_EQ(f.reader.GetAttributeValue("v"), wxString(20000, 'A'));
            ++longValues;
        }
    EXPECT_EQ(longValues, 3u);
    const std::vector<size_t>& reads = f.stream.Reads();
    // Doubling, and once grown never back to 1 KiB: the small tags after the long
    // values come in chunks of the grown size. Only the input's end reads less.
    std::vector<size_t> full(reads.begin(), std::find(reads.begin(), reads.end(), 0u));
    ASSERT_GE(full.size(), 8u);
    full.pop_back();
    EXPECT_EQ(full.front(), 1024u);
    for (size_t i = 1; i < full.size(); ++i)
        EXPECT_TRUE(full[i] == full[i - 1] || full[i] == 2 * full[i - 1]) << i << ": " << full[i];
    EXPECT_GE(full.back(), 16384u);
}

TEST(a2dXMLPullTest, LongAsciiRunsAroundMultiByteCharactersDecodeWhole)
{
    // A character of each UTF-8 length at every offset of an eight-byte run.
    const wxString others[] = { wxString(L"\u00e4"), wxString(L"\u20ac"), wxString::FromUTF8("\xf0\x9f\x98\x80") };
    for (const wxString& other : others)
        for (int at = 0; at < 17; ++at)
        {
            const wxString value = wxString(at, 'x') + other + wxString(23 - at, 'y');
            ReaderFixture f("<r v='" + std::string(value.utf8_str()) + "'/>");
            ASSERT_EQ(f.reader.Next(), START_TAG);
            EXPECT_EQ(f.reader.GetAttributeValue("v"), value) << at;
        }
}
