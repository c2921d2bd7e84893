// Start-up of the application: the resource root, the open-files loop, dropped
// files, the message catalogues and the modal-dialog hook.
#include "testsupport/a2dTestSupport.h"

#include "Components/QZArrayString.h"

#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/translation.h>

#include "AppPelvo.h"
#include "QzModalDialogHook.h"
#include "QzModule.h"
#include "general/a2dGeneralGlobal.h"

namespace
{

// Records the message boxes instead of showing them.
class RecordingRunner : public a2dUiRunner
{
public:
    RecordingRunner() { m_previous = a2dGeneralGlobal::SetUiRunner(this); }
    ~RecordingRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }

    int MessageBox(const wxString& message, const wxString& caption, long style, wxWindow*) override
    {
        m_messages.push_back(message);
        m_captions.push_back(caption);
        m_styles.push_back(style);
        return wxOK;
    }

    std::vector<wxString> m_messages;
    std::vector<wxString> m_captions;
    std::vector<long> m_styles;

private:
    a2dUiRunner* m_previous = nullptr;
};

void MakeDir(const wxString& path)
{
    ASSERT_TRUE(wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) << path;
}

wxString NotOpened(const wxString& name)
{
    wxString message = QZ_TR("Die Datei %s konnte nicht geöffnet werden!");
    EXPECT_FALSE(message.empty());
    message.Replace("%s", name, false);
    return message;
}

} // namespace

TEST(DeterminePelvo2Root, RootRules)
{
    a2dTest::TempDir dir;
    const wxString t = dir.Path() + "/";
    MakeDir(t + "withart/bin/art");
    MakeDir(t + "opt/x/bin");
    MakeDir(t + "src/trunk/art");
    MakeDir(t + "src/branch/bin");
    MakeDir(t + "src/plain/bin");
    MakeDir(t + "other/bin");
    MakeDir(t + "src/branch/art");

    struct Case
    {
        const char* what;
        wxString exeDir;
        wxString env;
        wxString root;
    };
    const Case cases[] = {
        {"art beside the executable wins over the variable", t + "withart/bin/", t + "opt/x", t + "withart/bin/"},
        {"executable inside the named tree", t + "opt/x/bin/", t + "opt/x", t + "opt/x/"},
        {"variable with a trailing separator", t + "opt/x/bin", t + "opt/x/", t + "opt/x/"},
        {"sibling tree with its own art", t + "src/branch/bin/", t + "src/trunk", t + "src/branch/"},
        {"sibling tree without art", t + "src/plain/bin/", t + "src/trunk", t + "src/trunk/"},
        {"executable elsewhere", t + "other/bin/", t + "src/trunk", t + "src/trunk/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeterminePelvo2Root(c.exeDir, c.env), c.root) << c.what;

    a2dTest::AssertScope scope;
    EXPECT_EQ(DeterminePelvo2Root(t + "other/bin", wxString()), t + "other/bin/");
    EXPECT_TRUE(scope.Saw("Unable to determine path to resources."));
}

TEST(AppPelvoOpenFiles, MissingSecondFileIsReportedAndListEmptied)
{
    a2dTest::TempDir dir;
    const wxString first = dir.File("first.pvz");
    a2dTest::WriteBytes(first, "x");
    const wxString second = dir.File("second.pvz");

    RecordingRunner runner;
    wxArrayString pending;
    pending.Add(first);
    pending.Add(second);
    std::vector<wxString> opened;
    int yields = 0;
    const int count = AppPelvo::OpenFileList(
        pending, [&](const wxString& path) { opened.push_back(path); }, [&] { ++yields; });

    EXPECT_EQ(count, 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], first);
    EXPECT_EQ(yields, 2);
    ASSERT_EQ(runner.m_messages.size(), 1u);
    EXPECT_EQ(runner.m_messages[0], NotOpened(second));
    EXPECT_EQ(runner.m_captions[0], "Pelvo2");
    EXPECT_EQ(runner.m_styles[0], wxOK | wxICON_WARNING);
    EXPECT_TRUE(pending.empty());
}

TEST(AppPelvoOpenFiles, EmptyListAndEmptyName)
{
    RecordingRunner runner;
    wxArrayString pending;
    int calls = 0;
    EXPECT_EQ(AppPelvo::OpenFileList(pending, [&](const wxString&) { ++calls; }, nullptr), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(runner.m_messages.empty());

    pending.Add(wxString());
    EXPECT_EQ(AppPelvo::OpenFileList(pending, [&](const wxString&) { ++calls; }, nullptr), 0);
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(runner.m_messages.size(), 1u);
    EXPECT_EQ(runner.m_messages[0], NotOpened(wxString()));
}

TEST(AppPelvoOpenFiles, NamesArrivingWhileYieldingAreKept)
{
    a2dTest::TempDir dir;
    const wxString first = dir.File("first.pvz");
    const wxString other = dir.File("other.txt");
    a2dTest::WriteBytes(first, "x");
    a2dTest::WriteBytes(other, "x");

    RecordingRunner runner;
    wxArrayString pending;
    pending.Add(first);
    pending.Add(other);
    std::vector<wxString> opened;
    bool arrived = false;
    const int count = AppPelvo::OpenFileList(
        pending, [&](const wxString& path) { opened.push_back(path); },
        [&]
        {
            // A hand-over replaces the list while the first file is being opened.
            if (!arrived)
            {
                pending.Clear();
                pending.Add(dir.File("late.pvz"));
                arrived = true;
            }
        });
    // The command line does not filter by extension: the framework decides.
    EXPECT_EQ(count, 2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], other);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0], dir.File("late.pvz"));
    EXPECT_TRUE(runner.m_messages.empty());
}

TEST(AppPelvoDrops, OnlyExistingPvzFilesAreAccepted)
{
    a2dTest::TempDir dir;
    a2dTest::WriteBytes(dir.File("a.pvz"), "x");
    a2dTest::WriteBytes(dir.File("b.PVZ"), "x");
    a2dTest::WriteBytes(dir.File("c.lib"), "x");

    struct Case
    {
        wxString name;
        bool accepted;
    };
    const Case cases[] = {
        {dir.File("a.pvz"), true},
        {dir.File("b.PVZ"), false},
        {dir.File("c.lib"), false},
        {dir.File("missing.pvz"), false},
        {wxString(), false},
    };
    for (const Case& c : cases)
    {
        RecordingRunner runner;
        wxArrayString names, accepted;
        names.Add(c.name);
        AppPelvo::AcceptDroppedFiles(names, accepted);
        EXPECT_EQ(accepted.size(), c.accepted ? 1u : 0u) << c.name;
        ASSERT_EQ(runner.m_messages.size(), c.accepted ? 0u : 1u) << c.name;
        if (!c.accepted)
        {
            EXPECT_EQ(runner.m_messages[0], NotOpened(c.name));
        }
    }
}

namespace
{

// Finds catalogues only below one directory (<dir>/<lang>/LC_MESSAGES/<domain>.mo).
class DirLoader : public wxTranslationsLoader
{
public:
    explicit DirLoader(const wxString& dir) : m_dir(dir) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        const wxString file = m_dir + "/" + lang + "/LC_MESSAGES/" + domain + ".mo";
        return wxFileName::FileExists(file) ? wxMsgCatalog::CreateFromFile(file, domain) : nullptr;
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override
    {
        wxArrayString langs;
        wxDir dir(m_dir);
        wxString lang;
        if (dir.IsOpened())
            for (bool more = dir.GetFirst(&lang, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&lang))
                if (wxFileName::FileExists(m_dir + "/" + lang + "/LC_MESSAGES/" + domain + ".mo"))
                    langs.Add(lang);
        return langs;
    }

private:
    wxString m_dir;
};

wxString Missing(const char* domain)
{
    return wxString::Format("Language file '%s' couldn't be loaded.\nMaybe not all required components are installed.",
                            domain);
}

} // namespace

TEST(AppPelvoLanguage, CatalogueWarnings)
{
    a2dTest::TempDir empty;
    const wxString shipped = wxString(PELVO2_BUILD_ROOT) + "share/locale";
    struct Case
    {
        const char* what;
        wxString dir;
        wxLanguage language;
        std::vector<wxString> messages;
    };
    const Case cases[] = {
        {"shipped, German", shipped, wxLANGUAGE_GERMAN, {}},
        {"shipped, English", shipped, wxLANGUAGE_ENGLISH_US, {}},
        {"shipped, French", shipped, wxLANGUAGE_FRENCH, {Missing("wxstd"), Missing("zovov2e"), Missing("pelvo2")}},
        {"none, German", empty.Path(), wxLANGUAGE_GERMAN, {Missing("wxstd"), Missing("zovov2e")}},
        {"none, English: no word about wxstd", empty.Path(), wxLANGUAGE_ENGLISH_US, {Missing("pelvo2")}},
    };
    for (const Case& c : cases)
    {
        RecordingRunner runner;
        wxTranslations translations;
        translations.SetLoader(new DirLoader(c.dir));
        translations.SetLanguage(c.language);
        EXPECT_EQ(AppPelvo::LoadCatalogues(translations, c.language), static_cast<int>(c.messages.size())) << c.what;
        EXPECT_EQ(runner.m_messages, c.messages) << c.what;
        for (const wxString& caption : runner.m_captions)
            EXPECT_EQ(caption, "Pelvo2");
    }
}

TEST(AppPelvoLanguage, ShippedCataloguesTranslate)
{
    wxTranslations translations;
    translations.SetLoader(new DirLoader(wxString(PELVO2_BUILD_ROOT) + "share/locale"));
    translations.SetLanguage(wxLANGUAGE_ENGLISH_US);
    RecordingRunner runner;
    AppPelvo::LoadCatalogues(translations, wxLANGUAGE_ENGLISH_US);
    const wxString* text = translations.GetTranslatedString("Eingangsvariable", "pelvo2");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "Input variable");

    wxTranslations german;
    german.SetLoader(new DirLoader(wxString(PELVO2_BUILD_ROOT) + "share/locale"));
    german.SetLanguage(wxLANGUAGE_GERMAN);
    AppPelvo::LoadCatalogues(german, wxLANGUAGE_GERMAN);
    const wxString* open = german.GetTranslatedString("&Open", "zovov2e");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(*open, wxString::FromUTF8("Ö&ffnen"));
    EXPECT_NE(german.GetTranslatedString("Cancel", "wxstd"), nullptr);
}

TEST(QzModalDialogHook, CallsBackWhenTheLastDialogCloses)
{
    QzModalDialogHook hook;
    hook.Register();
    int calls = 0;
    bool openInside = false;
    wxDialog outer(nullptr, wxID_ANY, "outer");
    outer.CallAfter(
        [&]
        {
            openInside = hook.IsModalOpen();
            hook.CallWhenClosed([&] { ++calls; });
            wxDialog inner(&outer, wxID_ANY, "inner");
            inner.CallAfter([&] { inner.EndModal(wxID_OK); });
            inner.ShowModal();
            // The inner dialog closed, the outer one is still open.
            EXPECT_EQ(calls, 0);
            outer.EndModal(wxID_OK);
        });
    outer.ShowModal();
    hook.Unregister();
    EXPECT_TRUE(openInside);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(hook.IsModalOpen());
    EXPECT_FALSE(hook.HasPendingCall());
}
