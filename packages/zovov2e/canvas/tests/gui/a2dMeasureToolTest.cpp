// The measure tool through the window's events, with the measure dialog listening.
#include "a2dToolTestFixture.h"

#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dMeasureDlg.h"
#include "canvas/a2dMeasureTool.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace
{
struct MeasureToolScene
{
    ToolFixture f;
    a2dMeasureDlg* dialog = nullptr;
    a2dSmrtPtr<a2dMeasureTool> tool;

    MeasureToolScene()
    {
        // Four pixels a unit, so that quarter units can be pressed.
        f.MapView(0, 0, 0.25);
        dialog = new a2dMeasureDlg(f.Habitat(), nullptr, wxID_ANY, "Measure");
        tool = new a2dMeasureTool(f.controller.Get());
        f.Push(tool.Get());
    }
    ~MeasureToolScene()
    {
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
    wxString Field(int id) const { return wxDynamicCast(dialog->FindWindow(id), wxTextCtrl)->GetValue(); }
    std::vector<wxString> Lines() const
    {
        wxListBox* list = wxDynamicCast(dialog->FindWindow(a2dMeasureDlg::ID_LIST), wxListBox);
        std::vector<wxString> lines;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            lines.push_back(list->GetString(i));
        return lines;
    }
};
} // namespace

TEST(a2dMeasureToolTest, PressesReachTheDialogThroughTheProcessor)
{
    MeasureToolScene s;
    s.f.Click(10.5, 20.25);
    EXPECT_TRUE(s.tool->GetBusy());
    EXPECT_DOUBLE_EQ(s.f.Processor()->GetMeasureX(), 10.5);
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_X), wxString("10.5"));
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_Y), wxString("20.25"));
    s.f.Click(13.5, 24.25);
    ASSERT_EQ(s.Lines().size(), 1u);
    EXPECT_EQ(s.Lines()[0], wxString("(13.5, 24.25) non dx:3 dy:4 l:5 angle:53.1301"));
    EXPECT_DOUBLE_EQ(s.f.Habitat()->GetLastPointMeasuredX(), 13.5);
    s.f.Click(16.5, 28.25);
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_SUM), wxString("5"));
    // The guide polyline holds the start and both points.
    a2dPolylineL* guide = dynamic_cast<a2dPolylineL*>(s.tool->GetOriginal());
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->GetSegments()->size(), 3u);
    s.f.Idle();
    EXPECT_TRUE(s.tool->GetAnnotation().StartsWith("x "));
}

// The guide polyline is no document object: measuring adds nothing to the drawing,
// leaves no undo step and does not count as a change.
TEST(a2dMeasureToolTest, AMeasurementLeavesTheDrawingAndItsHistoryAlone)
{
    MeasureToolScene s;
    const size_t objects = s.f.Objects().size();
    const std::vector<wxString> groups = s.f.Groups();
    const int modified = s.f.drawing->GetModifiedCount();
    const size_t commands = s.f.Processor()->GetRootGroup()->GetSubCommands().size();

    s.f.Click(20, 20);
    s.f.Move(30, 20);
    s.f.Click(30, 20);
    EXPECT_EQ(s.f.Objects().size(), objects);
    s.f.DoubleClick(40, 30);
    EXPECT_FALSE(s.tool->GetBusy());
    s.f.Idle();

    EXPECT_EQ(s.f.Objects().size(), objects);
    EXPECT_EQ(s.f.Groups(), groups);
    EXPECT_EQ(s.f.Processor()->GetRootGroup()->GetSubCommands().size(), commands);
    EXPECT_EQ(s.f.drawing->GetModifiedCount(), modified);
    // The double click that ends it clears the dialog's list.
    EXPECT_TRUE(s.Lines().empty());
}

TEST(a2dMeasureToolTest, DoubleClickWhileIdleMovesTheStartSilently)
{
    MeasureToolScene s;
    s.f.Processor()->SetMeasureStart(1, 1);
    s.f.Processor()->AddMeasurePoint(2, 2);
    s.f.Mouse(wxEVT_LEFT_DCLICK, 7.5, 8.5);
    EXPECT_TRUE(s.Lines().empty());
    EXPECT_DOUBLE_EQ(s.f.Processor()->GetMeasureX(), 7.5);
    EXPECT_DOUBLE_EQ(s.f.Processor()->GetMeasureY(), 8.5);
    // The fields are not told.
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_X), wxString("1"));
}

// A drawing that may not be edited: the measurement does not start.
TEST(a2dMeasureToolTest, ARefusedStartStops)
{
    MeasureToolScene s;
    s.f.drawing->SetMayEdit(false);
    s.f.Click(20, 20);
    EXPECT_FALSE(s.tool->GetBusy());
    EXPECT_EQ(s.tool->GetOriginal(), nullptr);
    s.f.Click(30, 20);
    EXPECT_FALSE(s.tool->GetBusy());
    EXPECT_TRUE(s.Lines().empty());
    s.f.drawing->SetMayEdit(true);
}

TEST(a2dMeasureToolTest, StyleAndSettings)
{
    ToolFixture f;
    a2dSmrtPtr<a2dMeasureTool> tool = new a2dMeasureTool(f.controller.Get());
    EXPECT_EQ(tool->GetCommandGroupName(), wxString("Measure Tool"));
    EXPECT_TRUE(tool->IsInterruptible());
    EXPECT_TRUE(tool->GetAnnotate());
    EXPECT_FALSE(tool->GetEditAtEnd());
    EXPECT_EQ(tool->GetStroke().GetColour(), wxColour(0, 0, 0));
    EXPECT_EQ(tool->GetStroke().GetStyle(), a2dSTROKE_LONG_DASH);
    EXPECT_EQ(tool->GetFill().GetStyle(), a2dFILL_TRANSPARENT);
    EXPECT_NE(tool->GetEventHandler(), f.controller->GetDefaultToolEventHandler());
}

TEST(a2dMeasureToolTest, TheMenuEntryPushesIt)
{
    ToolFixture f;
    wxCommandEvent push(wxEVT_MENU, CmdMenu_PushTool_Measure_OneShot().GetId());
    f.Processor()->ProcessEvent(push);
    a2dMeasureTool* tool = dynamic_cast<a2dMeasureTool*>(f.Top());
    ASSERT_TRUE(tool);
    EXPECT_TRUE(tool->GetOneShot());
}

TEST(a2dMeasureToolTest, ReturnZoomsOutWhileIdleAndGoesToThePolylineWhileMeasuring)
{
    MeasureToolScene s;
    const double upp = s.f.Drawer()->GetUppX();
    s.f.Char(WXK_RETURN);
    EXPECT_NE(s.f.Drawer()->GetUppX(), upp);
    s.f.MapView(0, 0, 0.25);
    s.f.Click(20, 20);
    s.f.Char(WXK_RETURN);
    EXPECT_DOUBLE_EQ(s.f.Drawer()->GetUppX(), 0.25);
}
