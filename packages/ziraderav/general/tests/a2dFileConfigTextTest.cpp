// Settings texts with lines the toolkit's configuration parser asserts on: they are
// mended before it sees them, with a warning per mend, and the rest reads as written.
#include "testsupport/a2dTestSupport.h"

#include "general/a2dError.h"
#include "general/a2dFileConfigText.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/mstream.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
std::unique_ptr<wxFileConfig> Read(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return a2dReadFileConfig(in, "Pelvo2.ini");
}

wxString Value(wxFileConfig& config, const wxString& key)
{
    wxString value;
    return config.Read(key, &value) ? value : wxString("(none)");
}

size_t Warnings()
{
    size_t count = 0;
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        count += error.GetErrorCode() == a2dError_LoadFile.GetErrorCode() ? 1 : 0;
    return count;
}
} // namespace

TEST(a2dFileConfigTextTest, EntriesWithoutAKeyAreLeftOutAndRepeatedGroupsJoined)
{
    struct Case
    {
        const char* what;
        std::string text;
        size_t mends;
        std::vector<std::pair<wxString, wxString>> values;
    };
    const Case cases[] = {
        { "plain", "top=1\n[Habitat]\nUnits=mm\n", 0, { { "/top", "1" }, { "/Habitat/Units", "mm" } } },
        { "no key", "=1\n[Habitat]\n  =x\nUnits=mm\n", 2, { { "/Habitat/Units", "mm" } } },
        { "escaped space as key", "[Habitat]\n\\ =x\nUnits=mm\n", 1, { { "/Habitat/Units", "mm" } } },
        { "escaped equals is a key", "[Habitat]\n\\==x\n", 0, { { "/Habitat/=", "x" } } },
        { "group again", "[Habitat]\nUnits=mm\n[Other]\na=1\n[Habitat]\nTarget=2\n", 1,
          { { "/Habitat/Units", "mm" }, { "/Habitat/Target", "2" }, { "/Other/a", "1" } } },
        { "group again in other spelling", "[Habitat]\nUnits=mm\n[./x/../HABITAT/]\nTarget=2\n", 1,
          { { "/Habitat/Units", "mm" }, { "/Habitat/Target", "2" } } },
        { "a dot keeps its text", "[.a]\nk=1\n[./a]\nk2=2\n", 1, { { "/.a/k", "1" }, { "/.a/k2", "2" } } },
        { "root header again", "[/]\nk=1\n[/]\nk2=2\n", 0, { { "/k", "1" }, { "/k2", "2" } } },
        { "group first made by a deeper one", "[a/b]\nk=1\n[a]\nk2=2\n", 0, { { "/a/b/k", "1" }, { "/a/k2", "2" } } },
        { "comments and blank lines", "; c\n# d\n\n[Habitat]\n; =x\nUnits=mm\r\n[Habitat]\r\nTarget=3", 1,
          { { "/Habitat/Units", "mm" }, { "/Habitat/Target", "3" } } },
        { "header without its end", "[Habitat\nUnits=mm\n", 0, { { "/Units", "mm" } } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        a2dTheGeneralGlobal->ClearErrors();
        std::unique_ptr<wxFileConfig> config;
        {
            // The parser's own complaints (a line without "=") go to the log.
            wxLogNull quiet;
            config = Read(c.text);
        }
        ASSERT_NE(config.get(), nullptr);
        EXPECT_EQ(Warnings(), c.mends) << a2dTheGeneralGlobal->GetErrorsAsString();
        for (const auto& value : c.values)
            EXPECT_EQ(Value(*config, value.first), value.second) << value.first;
    }
    // The warning names the file and the line.
    a2dTheGeneralGlobal->ClearErrors();
    Read("[a]\n[a]\n");
    EXPECT_TRUE(a2dTheGeneralGlobal->GetErrorsAsString().Contains("Pelvo2.ini: line 2")) << a2dTheGeneralGlobal->GetErrorsAsString();
}

TEST(a2dFileConfigTextTest, LatinOneAndAByteOrderMarkReadAsTheToolkitReadsThem)
{
    std::unique_ptr<wxFileConfig> latin = Read("[Habitat]\nUnits=\xb5m\n");
    EXPECT_EQ(Value(*latin, "/Habitat/Units"), wxString::FromUTF8("\xc2\xb5m"));
    std::unique_ptr<wxFileConfig> marked = Read("\xef\xbb\xbf[Habitat]\nUnits=\xc2\xb5m\n");
    EXPECT_EQ(Value(*marked, "/Habitat/Units"), wxString::FromUTF8("\xc2\xb5m"));
    std::unique_ptr<wxFileConfig> empty = Read("");
    EXPECT_EQ(empty->GetNumberOfEntries(true), 0u);
}
