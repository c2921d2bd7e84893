#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/menu.h>

#include "testsupport/a2dTestSupport.h"
#include "FrameApp.h"
#include "QzCommandProcessor.h"

namespace
{

// The labels of the "&Datei" menu as the user reads them, separators as "-".
std::vector<wxString> FileMenuLabels(FrameApp* frame)
{
    std::vector<wxString> labels;
    wxMenuBar* bar = frame->GetMenuBar();
    const int index = bar->FindMenu(wxS("&Datei"));
    if (index == wxNOT_FOUND)
        return labels;
    for (const wxMenuItem* item : bar->GetMenu(index)->GetMenuItems())
        labels.push_back(item->IsSeparator() ? wxString(wxS("-")) : item->GetItemLabelText());
    return labels;
}

} // namespace

TEST(FrameAppMenu, PageSetupPreviewAndPrintFollowTheSaveEntriesInTheirOwnGroup)
{
    FrameApp* frame;
    {
        // Outside the application the frame's command routing asserts.
        a2dTest::AssertScope menus;
        frame = new FrameApp;
    }
    const std::vector<wxString> labels = FileMenuLabels(frame);
    const auto at = std::find(labels.begin(), labels.end(), wxString(wxS("Seite einrichten...")));
    ASSERT_NE(at, labels.end());
    ASSERT_GE(at - labels.begin(), 1);
    ASSERT_GE(labels.end() - at, 4);
    EXPECT_EQ(*(at - 1), wxS("-"));
    EXPECT_EQ(*(at + 1), wxS("Seitenansicht..."));
    EXPECT_EQ(*(at + 2), wxS("Drucken..."));
    EXPECT_EQ(*(at + 3), wxS("-"));

    // The entries reach the central processor's commands by their ids.
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_NE(bar->FindItem(QzCommandProcessor::CmdMenu_QzPrintSetup().GetId()), nullptr);
    EXPECT_NE(bar->FindItem(QzCommandProcessor::CmdMenu_QzPreviewDrawing().GetId()), nullptr);
    EXPECT_NE(bar->FindItem(QzCommandProcessor::CmdMenu_QzPrintDrawing().GetId()), nullptr);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
