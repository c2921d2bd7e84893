// The application's central processor keeps six recent files and never lists an
// element library among them.
#include "testsupport/a2dTestSupport.h"

#include "QzCommandProcessor.h"
#include "docview/a2dFileHistory.h"

#include <wx/filename.h>

TEST(QzCommandProcessor, HistoryHoldsSixFilesAndNoElementLibraries)
{
    a2dSmrtPtr<QzCommandProcessor> processor = new QzCommandProcessor;
    a2dFileHistory* history = processor->GetFileHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetMaxFiles(), 6u);

    struct Case
    {
        const char* name;
        bool listed;
    };
    const Case cases[] = {
        { "/tmp/qz-history/anlage.pvz", true },
        { "/tmp/qz-history/elemente.lib", false },
        { "/tmp/qz-history/ELEMENTE.LIB", true }, // the extension is compared as written
        { "/tmp/qz-history/elemente.lib.pvz", true },
    };
    size_t expected = 0;
    for (const Case& c : cases)
    {
        processor->AddFileToHistory(wxFileName(c.name));
        if (c.listed)
            ++expected;
        EXPECT_EQ(history->GetCount(), expected) << c.name;
        if (c.listed)
        {
            EXPECT_EQ(history->GetHistoryFile(0), wxFileName(c.name).GetFullPath()) << c.name;
        }
    }

    for (int i = 0; i < 10; ++i)
        processor->AddFileToHistory(wxFileName(wxString::Format("/tmp/qz-history/plan%d.pvz", i)));
    EXPECT_EQ(history->GetCount(), 6u);
    EXPECT_EQ(history->GetHistoryFile(0), wxString("/tmp/qz-history/plan9.pvz"));
}
