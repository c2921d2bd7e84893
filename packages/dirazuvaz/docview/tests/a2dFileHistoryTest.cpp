// The file history without menus: order, limit, moving a file to the top, the
// bad-index reports, and loading and saving "fileN" keys in a configuration file.
#include "a2dDocviewTestObjects.h"

#include "docview/a2dFileHistory.h"

#include <wx/fileconf.h>

#include <memory>

namespace
{

class FileHistoryFixture : public DocviewFixture
{
protected:
    // A configuration in a file of the test's own directory.
    std::unique_ptr<wxFileConfig> MakeConfig(const wxString& file = "history.ini")
    {
        auto config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString,
                                                     m_dir.File(file), wxEmptyString,
                                                     wxCONFIG_USE_LOCAL_FILE);
        config->SetPath("/History/Files");
        return config;
    }

    std::vector<wxString> Paths(const a2dFileHistory& history)
    {
        std::vector<wxString> paths;
        for (size_t i = 0; i < history.GetCount(); ++i)
            paths.push_back(history.GetHistoryFile(i));
        return paths;
    }

    wxString F(const wxString& name) { return m_dir.File(name); }
};

} // namespace

TEST_F(FileHistoryFixture, NewestFirstAndUsedFileMovesToTheTop)
{
    a2dFileHistory history;
    EXPECT_EQ(history.GetMaxFiles(), 9u);
    EXPECT_EQ(history.GetBaseId(), wxID_FILE1);
    history.AddFileToHistory(wxFileName(F("a")));
    history.AddFileToHistory(wxFileName(F("b")));
    history.AddFileToHistory(wxFileName(F("c")));
    EXPECT_EQ(Paths(history), (std::vector<wxString>{ F("c"), F("b"), F("a") }));

    a2dSmrtPtr<a2dDocumentTemplate> docTemplate(new a2dDocumentTemplate("T", "*.t", "", "t", "T"));
    history.AddFileToHistory(wxFileName(F("a")), docTemplate);
    EXPECT_EQ(Paths(history), (std::vector<wxString>{ F("a"), F("c"), F("b") }));
    EXPECT_EQ(history.GetHistoryFileItem(0)->GetDocumentTemplate(), docTemplate.Get())
        << "the entry takes the new templates";
}

TEST_F(FileHistoryFixture, FullHistoryDropsTheOldest)
{
    a2dFileHistory history(3);
    for (const char* name : { "1", "2", "3", "4" })
        history.AddFileToHistory(wxFileName(F(name)));
    EXPECT_EQ(Paths(history), (std::vector<wxString>{ F("4"), F("3"), F("2") }));

    a2dFileHistory nine;
    for (int i = 1; i <= 10; ++i)
        nine.AddFileToHistory(wxFileName(F(wxString::Format("f%d", i))));
    EXPECT_EQ(nine.GetCount(), 9u);
    EXPECT_EQ(nine.GetHistoryFile(0), F("f10"));
    EXPECT_EQ(nine.GetHistoryFile(8), F("f2"));
}

TEST_F(FileHistoryFixture, EntriesKeepTheirTemplatesAlive)
{
    a2dFileHistory history;
    a2dDocumentTemplate* docTemplate = new a2dDocumentTemplate("T", "*.t", "", "t", "T");
    history.AddFileToHistory(wxFileName(F("a")), docTemplate);
    EXPECT_EQ(docTemplate->GetRefCount(), 1);
    // Re-adding with the same template must not let it die on the way.
    history.AddFileToHistory(wxFileName(F("a")), docTemplate);
    EXPECT_EQ(docTemplate->GetRefCount(), 1);
    history.RemoveFileFromHistory(0);
    EXPECT_EQ(history.GetCount(), 0u);
}

TEST_F(FileHistoryFixture, BadIndexesAreReported)
{
    a2dFileHistory history;
    history.AddFileToHistory(wxFileName(F("a")));
    wxString path = "x";
    A2D_EXPECT_ASSERT(path = history.GetHistoryFile(1), "bad index in a2dFileHistory::GetHistoryFile");
    EXPECT_TRUE(path.empty());
    a2dFileHistoryItem* item = history.GetHistoryFileItem(0);
    A2D_EXPECT_ASSERT(item = history.GetHistoryFileItem(1), "bad index in a2dFileHistory::GetHistoryFile");
    EXPECT_EQ(item, nullptr);
    A2D_EXPECT_ASSERT(history.RemoveFileFromHistory(1), "i < m_fileHistoryList.size()");
    EXPECT_EQ(history.GetCount(), 1u);
}

TEST_F(FileHistoryFixture, SaveAndLoadThroughTheConfiguration)
{
    {
        a2dFileHistory history;
        history.AddFileToHistory(wxFileName(F("a")));
        history.AddFileToHistory(wxFileName(F("b")));
        auto config = MakeConfig();
        history.Save(*config);
        config->Flush();
    }
    auto config = MakeConfig();
    wxString value;
    EXPECT_TRUE(config->Read("file1", &value));
    EXPECT_EQ(value, F("b"));
    EXPECT_TRUE(config->Read("file2", &value));
    EXPECT_EQ(value, F("a"));
    EXPECT_FALSE(config->Exists("file3"));

    a2dFileHistory loaded;
    loaded.Load(*config);
    EXPECT_EQ(Paths(loaded), (std::vector<wxString>{ F("b"), F("a") }));
    EXPECT_EQ(loaded.GetHistoryFileItem(0)->GetDocumentTemplate(), nullptr);
}

TEST_F(FileHistoryFixture, LoadSkipsDuplicatesAndStopsAtTheFirstGap)
{
    auto config = MakeConfig();
    config->Write("file1", F("a"));
    config->Write("file2", F("a"));
    config->Write("file3", F("b"));
    config->Write("file4", wxString());
    config->Write("file5", F("c"));
    a2dFileHistory history;
    history.Load(*config);
    EXPECT_EQ(Paths(history), (std::vector<wxString>{ F("a"), F("b") }));

    auto gap = MakeConfig("gap.ini");
    gap->Write("file1", F("x"));
    gap->Write("file3", F("z"));
    a2dFileHistory stopped;
    stopped.Load(*gap);
    EXPECT_EQ(Paths(stopped), (std::vector<wxString>{ F("x") }));
}

TEST_F(FileHistoryFixture, LoadStopsWhenFull)
{
    auto config = MakeConfig();
    for (int i = 1; i <= 5; ++i)
        config->Write(wxString::Format("file%d", i), F(wxString::Format("f%d", i)));
    a2dFileHistory history(2);
    history.Load(*config);
    EXPECT_EQ(Paths(history), (std::vector<wxString>{ F("f1"), F("f2") }));
}

TEST_F(FileHistoryFixture, ShorterSaveLeavesOlderKeysThatComeBack)
{
    auto config = MakeConfig();
    for (int i = 1; i <= 5; ++i)
        config->Write(wxString::Format("file%d", i), F(wxString::Format("old%d", i)));
    a2dFileHistory history;
    history.AddFileToHistory(wxFileName(F("old1")));
    history.AddFileToHistory(wxFileName(F("n2")));
    history.AddFileToHistory(wxFileName(F("n3")));
    history.Save(*config);
    EXPECT_TRUE(config->Exists("file4"));
    EXPECT_TRUE(config->Exists("file5"));

    a2dFileHistory loaded;
    loaded.Load(*config);
    EXPECT_EQ(Paths(loaded),
              (std::vector<wxString>{ F("n3"), F("n2"), F("old1"), F("old4"), F("old5") }));
}

TEST_F(FileHistoryFixture, ItemCloneTakesItsOwnReferences)
{
    a2dSmrtPtr<a2dDocumentTemplate> docTemplate(new a2dDocumentTemplate("T", "*.t", "", "t", "T"));
    a2dSmrtPtr<a2dFileHistoryItem> item(new a2dFileHistoryItem(wxFileName(F("a")), docTemplate));
    a2dSmrtPtr<a2dObject> copy(item->Clone(a2dObject::clone_deep));
    auto* clone = dynamic_cast<a2dFileHistoryItem*>(copy.Get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetFileName(), item->GetFileName());
    EXPECT_EQ(clone->GetDocumentTemplate(), docTemplate.Get());
    EXPECT_EQ(docTemplate->GetRefCount(), 3);
}
