// The file history's menu entries: separators, numbering, shortened and escaped
// labels, and what a removal leaves behind.
#include "testsupport/a2dTestSupport.h"

#include "docview/a2dFileHistory.h"

#include <wx/fileconf.h>
#include <wx/menu.h>

#include <memory>

namespace
{

class MenuFixture : public ::testing::Test
{
protected:
    MenuFixture()
    {
        m_menu.Append(wxID_OPEN, "&Open");
        m_history.UseMenu(&m_menu);
    }
    wxString Label(int entry) { return m_menu.GetLabel(wxID_FILE1 + entry); }
    wxString F(const wxString& name) { return m_dir.File(name); }

    a2dTest::TempDir m_dir;
    wxMenu m_menu;
    a2dFileHistory m_history;
};

} // namespace

TEST_F(MenuFixture, FirstEntryIsPrecededByASeparatorThatGoesWithTheLastEntry)
{
    m_history.AddFileToHistory(wxFileName(F("a.txt")));
    ASSERT_EQ(m_menu.GetMenuItemCount(), 3u);
    EXPECT_TRUE(m_menu.FindItemByPosition(1)->IsSeparator());
    EXPECT_EQ(Label(0), "&1 a.txt");

    m_history.RemoveFileFromHistory(0);
    EXPECT_EQ(m_menu.GetMenuItemCount(), 1u) << "entry and separator removed";
    EXPECT_EQ(m_menu.FindItemByPosition(0)->GetId(), wxID_OPEN);
}

TEST_F(MenuFixture, LabelsShortenFilesOfTheNewestDirectoryAndEscapeAmpersands)
{
    wxFileName::Mkdir(F("other"));
    m_history.AddFileToHistory(wxFileName(F("other/far.txt")));
    m_history.AddFileToHistory(wxFileName(F("near.txt")));
    m_history.AddFileToHistory(wxFileName(F("R&D.txt")));
    EXPECT_EQ(Label(0), "&1 R&&D.txt");
    EXPECT_EQ(Label(1), "&2 near.txt");
    EXPECT_EQ(Label(2), "&3 " + F("other/far.txt"));

    // Using an entry again moves it up and renumbers.
    m_history.AddFileToHistory(wxFileName(F("near.txt")));
    EXPECT_EQ(m_history.GetCount(), 3u);
    EXPECT_EQ(Label(0), "&1 near.txt");
    EXPECT_EQ(Label(1), "&2 R&&D.txt");

    // After a removal the labels show full paths until the next addition.
    m_history.RemoveFileFromHistory(2);
    EXPECT_EQ(Label(0), "&1 " + F("near.txt"));
    EXPECT_EQ(Label(1), "&2 " + F("R&D.txt"));
    EXPECT_EQ(m_menu.FindItem(wxID_FILE1 + 2), nullptr);
}

TEST_F(MenuFixture, MenusAreManagedOnceAndCanBeLetGo)
{
    m_history.UseMenu(&m_menu);
    EXPECT_EQ(m_history.GetMenus().GetCount(), 1u);
    m_history.AddFileToHistory(wxFileName(F("a.txt")));
    EXPECT_EQ(m_menu.GetMenuItemCount(), 3u);

    m_history.RemoveMenu(&m_menu);
    m_history.AddFileToHistory(wxFileName(F("b.txt")));
    EXPECT_EQ(m_menu.GetMenuItemCount(), 3u) << "a menu let go of is not touched";
}

TEST_F(MenuFixture, LoadFillsTheManagedMenus)
{
    auto config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, F("h.ini"),
                                                 wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    config->Write("file1", F("x.txt"));
    config->Write("file2", F("y.txt"));
    wxMenu empty;
    m_history.UseMenu(&empty);
    m_history.Load(*config);
    ASSERT_EQ(m_menu.GetMenuItemCount(), 4u);
    EXPECT_TRUE(m_menu.FindItemByPosition(1)->IsSeparator());
    EXPECT_EQ(Label(0), "&1 " + F("x.txt"));
    EXPECT_EQ(Label(1), "&2 " + F("y.txt"));
    ASSERT_EQ(empty.GetMenuItemCount(), 2u) << "no separator in an empty menu";
    m_history.RemoveMenu(&empty);

    // Added again to a menu that has items: after a separator, existing ones kept.
    wxMenu another;
    another.Append(wxID_SAVE, "&Save");
    m_history.AddFilesToMenu(&another);
    EXPECT_EQ(another.GetMenuItemCount(), 4u);
}
