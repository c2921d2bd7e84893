// IO handler bases: line-end modes and byte output, number and stream-style
// writers, byte input, creation by class name, refused copies.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"
#include "general/a2dIOHandler.h"

#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <climits>
#include <string>

namespace
{

// A writer whose Save only binds the stream, so that WriteString can be watched.
class TestStrOut : public a2dIOHandlerStrOut
{
public:
    bool CanSave(const a2dObject*) override { return true; }
    bool Save(wxOutputStream& stream, a2dObject*) override
    {
        m_streamo = &stream;
        return true;
    }
    void SetPrecision(int32_t precision) { m_precision = precision; }
    void SetRawMode(int mode) { m_mode = mode; }
};

class TestStrIn : public a2dIOHandlerStrIn
{
public:
    bool CanLoad(wxInputStream&, const a2dObject*, const wxClassInfo*) override { return true; }
    bool Load(wxInputStream& stream, a2dObject*) override
    {
        m_streami = &stream;
        return true;
    }
};

std::string Bytes(wxMemoryOutputStream& stream)
{
    std::string bytes(stream.GetLength(), '\0');
    if (!bytes.empty())
        stream.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

// A writer bound to an in-memory stream.
struct OutFixture
{
    OutFixture() { out.Save(stream, nullptr); }
    std::string Written() { return Bytes(stream); }

    wxMemoryOutputStream stream;
    TestStrOut out;
};

} // namespace

TEST(a2dIOHandlerStrOutTest, LineEndModesRewriteEveryLineFeed)
{
    struct Case
    {
        wxEOL mode;
        wxEOL stored;
        const char* bytes;
    };
    const Case cases[] = {
        { wxEOL_UNIX, wxEOL_UNIX, "a\nb\n\nc\n" },
        { wxEOL_MAC, wxEOL_MAC, "a\rb\r\rc\r" },
        { wxEOL_DOS, wxEOL_DOS, "a\r\nb\r\n\r\nc\r\n" },
        { wxEOL_NATIVE, wxEOL_UNIX, "a\nb\n\nc\n" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        OutFixture f;
        f.out.SetMode(c.mode);
        EXPECT_EQ(f.out.GetMode(), c.stored);
        A2D_EXPECT_NO_ASSERT(f.out.WriteString("a\nb\n\nc\n"));
        EXPECT_EQ(f.Written(), c.bytes);
    }
}

TEST(a2dIOHandlerStrOutTest, DefaultModeIsUnixAndCarriageReturnsPassUnchanged)
{
    OutFixture f;
    EXPECT_EQ(f.out.GetMode(), wxEOL_UNIX);
    f.out.SetMode(wxEOL_DOS);
    f.out.WriteString("x\ry");
    EXPECT_EQ(f.Written(), "x\ry");
}

TEST(a2dIOHandlerStrOutTest, UnknownModeAssertsAndKeepsLineFeeds)
{
    OutFixture f;
    f.out.SetRawMode(9);
    A2D_EXPECT_ASSERT(f.out.WriteString("a\nb"), "unknown EOL mode in a2dIOHandlerStrOut");
    EXPECT_EQ(f.Written(), "a\nb");
}

TEST(a2dIOHandlerStrOutTest, TextIsWrittenAsUtf8UpToTheFirstZero)
{
    OutFixture f;
    f.out.WriteString(wxString::FromUTF8("\xC3\xA4\xE2\x82\xAC"));
    wxString withZero("ab");
    withZero += wxUniChar(0);
    withZero += "cd";
    f.out.WriteString(withZero);
    f.out.WriteString(wxString());
    EXPECT_EQ(f.Written(), "\xC3\xA4\xE2\x82\xAC" "ab");
}

TEST(a2dIOHandlerStrOutTest, WriteDoubleUsesTheDecimalPointWhateverTheLocale)
{
    a2dTest::CommaLocale comma;
    OutFixture f;
    f.out.WriteDouble(1.5);
    f.out.WriteString(" ");
    f.out.WriteDouble(1e20);
    f.out.WriteString(" ");
    f.out.WriteDouble(0.1234567);
    f.out.WriteString(" ");
    f.out.SetPrecision(2);
    f.out.WriteDouble(1.5);
    f.out.WriteString(" ");
    f.out.SetPrecision(0);
    f.out.WriteDouble(2.5);
    EXPECT_EQ(f.Written(), "1.5 1e+20 0.123457 1.50 2");
}

TEST(a2dIOHandlerStrOutTest, StreamStyleWritersFormatEachValueType)
{
    a2dTest::CommaLocale comma;
    OutFixture f;
    const wxChar* none = nullptr;
    f.out << wxString("s") << "|" << L"w" << "|" << none << "|" << 'c' << "|" << L'\u00e4' << "|"
          << static_cast<unsigned char>(65) << "|" << static_cast<short>(-3) << "|"
          << static_cast<unsigned short>(65535) << "|" << 7 << "|" << 4000000000u << "|" << -5L
          << "|" << ULONG_MAX << "|" << LLONG_MIN << "|" << ULLONG_MAX << "|" << wxLongLong(-12)
          << "|" << wxLongLong(0) << "|" << wxULongLong(0) << "|" << 0.25 << "|" << 0.5f;
    EXPECT_EQ(f.Written(), "s|w||c|\xC3\xA4|65|-3|65535|7|4000000000|-5|18446744073709551615|"
                           "-9223372036854775808|18446744073709551615|-12|0|0|0.25|0.5");
}

TEST(a2dIOHandlerStrOutTest, NonAsciiNarrowCharacterAssertsAndWritesItsCodePoint)
{
    OutFixture f;
    A2D_EXPECT_ASSERT(f.out << static_cast<char>(0xE4), "byte < 0x80");
    EXPECT_EQ(f.Written(), "\xC3\xA4");
}

TEST(a2dIOHandlerStrOutTest, IsOkReflectsTheStreamState)
{
    TestStrOut out;
    EXPECT_FALSE(out.IsOk());
    A2D_EXPECT_ASSERT(out.WriteString("x"), "no output stream");

    wxMemoryOutputStream memory;
    out.Save(memory, nullptr);
    EXPECT_TRUE(out.IsOk());

    a2dTest::TempDir dir;
    wxLogNull quiet;
    wxFileOutputStream broken(dir.File("missing/dir/file.txt"));
    out.Save(broken, nullptr);
    EXPECT_FALSE(out.IsOk());
}

TEST(a2dIOHandlerStrInTest, ByteAccessPeekGetReadSeekAndEof)
{
    const char data[] = { 'a', 'b', static_cast<char>(0xE4), 'd' };
    wxMemoryInputStream stream(data, sizeof(data));
    TestStrIn in;
    in.Load(stream, nullptr);

    EXPECT_EQ(in.Peek(), 'a');
    EXPECT_EQ(in.Peek(), 'a');
    EXPECT_EQ(in.Get(), 'a');
    char buffer[8] = {};
    EXPECT_EQ(in.Read(buffer, 1), 1u);
    EXPECT_EQ(buffer[0], 'b');
    EXPECT_EQ(in.Peek(), 0xE4); // a byte, never a negative char
    EXPECT_EQ(in.Read(buffer, sizeof(buffer)), 2u);
    EXPECT_EQ(std::string(buffer, 2), "\xE4" "d");
    EXPECT_EQ(in.Get(), wxEOF);
    EXPECT_EQ(in.Peek(), wxEOF);
    EXPECT_TRUE(in.Eof());

    // Seeking clears the end state.
    EXPECT_EQ(&in.SeekI(1), &in);
    EXPECT_FALSE(in.Eof());
    EXPECT_EQ(in.Get(), 'b');
    in.SeekI(0);
    EXPECT_EQ(in.Read(buffer, 6), 4u);
    EXPECT_EQ(std::string(buffer, 4), std::string(data, 4));
}

TEST(a2dIOHandlerStrInTest, WithoutStreamEveryAccessIsRefused)
{
    TestStrIn in;
    char buffer[2];
    A2D_EXPECT_ASSERT(EXPECT_EQ(in.Get(), wxEOF), "no input stream");
    A2D_EXPECT_ASSERT(EXPECT_EQ(in.Peek(), wxEOF), "no input stream");
    A2D_EXPECT_ASSERT(EXPECT_EQ(in.Read(buffer, 2), 0u), "no input stream");
    A2D_EXPECT_ASSERT(EXPECT_TRUE(in.Eof()), "no input stream");
    A2D_EXPECT_ASSERT(in.SeekI(0), "no input stream");
}

TEST(a2dIOHandlerStrInTest, LoadCycleEmptiesTheIdMapAndPendingReferences)
{
    TestStrIn in;
    in.SetNonDynamic();
    a2dSmrtPtr<TestObject> object(new TestObject);
    a2dSmrtPtr<a2dObject> slot;
    in.GetObjectHashMap()["1"] = object.Get();
    in.ResolveOrAdd(&slot, "2");
    in.GetClassRenames()["Old"] = "New";
    in.InitializeLoad();
    EXPECT_TRUE(in.GetObjectHashMap().empty());
    EXPECT_TRUE(in.GetResolveIdList().empty());

    in.GetObjectHashMap()["1"] = object.Get();
    in.ResolveOrAdd(&slot, "2");
    in.ResetLoad();
    EXPECT_TRUE(in.GetObjectHashMap().empty());
    EXPECT_TRUE(in.GetResolveIdList().empty());
    EXPECT_EQ(in.GetClassRenames().size(), 1u);
}

TEST(a2dIOHandlerTest, CreateObjectByClassNameHonoursTheRenameTable)
{
    TestStrIn handler;
    std::unique_ptr<wxObject> plain(handler.CreateObject("a2dInt32Property"));
    ASSERT_TRUE(plain);
    EXPECT_STREQ(plain->GetClassInfo()->GetClassName(), L"a2dInt32Property");

    handler.GetClassRenames()["OldTextProperty"] = "a2dStringProperty";
    std::unique_ptr<wxObject> renamed(handler.CreateObject("OldTextProperty"));
    ASSERT_TRUE(renamed);
    EXPECT_STREQ(renamed->GetClassInfo()->GetClassName(), L"a2dStringProperty");

    EXPECT_EQ(handler.CreateObject("NoSuchClass"), nullptr);
    EXPECT_EQ(handler.CreateObject("a2dObject"), nullptr); // abstract: no factory
}

TEST(a2dIOHandlerTest, HandlersAndMapsAreNeverCloned)
{
    TestStrOut out;
    out.SetNonDynamic();
    a2dObject* copy = nullptr;
    A2D_EXPECT_ASSERT(copy = out.Clone(a2dObject::clone_deep), "cannot clone a2dIOHandler");
    EXPECT_EQ(copy, nullptr);

    a2dRefMap map;
    map.SetNonDynamic();
    A2D_EXPECT_ASSERT(copy = map.Clone(a2dObject::clone_flat), "cannot clone a2dRefMap");
    EXPECT_EQ(copy, nullptr);
}

TEST(a2dIOHandlerTest, DestroyingAnOwnedHandlerAsserts)
{
    TestStrIn* in = new TestStrIn;
    in->Own();
    A2D_EXPECT_ASSERT(delete in, "m_refcount == 0");

    // Unowned and non-dynamic handlers go quietly.
    A2D_EXPECT_NO_ASSERT(delete new TestStrOut);
    A2D_EXPECT_NO_ASSERT({
        TestStrIn onStack;
        onStack.SetNonDynamic();
    });
}
