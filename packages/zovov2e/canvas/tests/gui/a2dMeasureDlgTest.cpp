// The measure dialog fed by the measuring notifications of the active drawing's
// processor.
#include "a2dToolTestFixture.h"

#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dMeasureDlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace
{
struct MeasureScene
{
    ToolFixture f;
    a2dMeasureDlg* dialog = new a2dMeasureDlg(f.Habitat(), nullptr, wxID_ANY, "Measure");

    ~MeasureScene()
    {
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
    wxTextCtrl* Field(int id) const { return wxDynamicCast(dialog->FindWindow(id), wxTextCtrl); }
    wxListBox* List() const { return wxDynamicCast(dialog->FindWindow(a2dMeasureDlg::ID_LIST), wxListBox); }
    std::vector<wxString> Lines() const
    {
        std::vector<wxString> lines;
        for (unsigned i = 0; i < List()->GetCount(); ++i)
            lines.push_back(List()->GetString(i));
        return lines;
    }
    void Enter(int id, const wxString& text)
    {
        Field(id)->ChangeValue(text);
        wxCommandEvent event(wxEVT_TEXT_ENTER, id);
        event.SetEventObject(Field(id));
        Field(id)->GetEventHandler()->ProcessEvent(event);
    }
    void Button(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog->FindWindow(id));
        dialog->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }
};
} // namespace

TEST(a2dMeasureDlgTest, ControlsAndTheirTexts)
{
    MeasureScene s;
    EXPECT_EQ(s.dialog->GetName(), wxString("dialog"));
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_X)->GetValue(), wxString("0"));
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_Y)->GetValue(), wxString("0"));
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_SUM)->GetValue(), wxString("0"));
    EXPECT_FALSE(s.Field(a2dMeasureDlg::ID_SUM)->IsEditable());
    EXPECT_EQ(s.dialog->FindWindow(a2dMeasureDlg::ID_HIDE)->GetLabel(), wxString("Hide"));
    EXPECT_EQ(s.dialog->FindWindow(a2dMeasureDlg::ID_CLEAR)->GetLabel(), wxString("Clear"));
    EXPECT_EQ(s.dialog->FindWindow(a2dMeasureDlg::ID_CLEAR)->GetToolTipText(), wxString("Clear all measured points"));
    EXPECT_EQ(s.dialog->GetProcessor(), s.f.Processor());
}

// The start is read as the numbers the fields show.
TEST(a2dMeasureDlgTest, PointsAreMeasuredFromTheStartInTheFields)
{
    MeasureScene s;
    s.f.Processor()->SetMeasureStart(10.5, 20.25);
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_X)->GetValue(), wxString("10.5"));
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_Y)->GetValue(), wxString("20.25"));
    s.f.Processor()->AddMeasurePoint(13.5, 24.25);
    ASSERT_EQ(s.Lines().size(), 1u);
    EXPECT_EQ(s.Lines()[0], wxString("(13.5, 24.25) non dx:3 dy:4 l:5 angle:53.1301"));
    EXPECT_EQ(s.List()->GetSelection(), 0);
    // One point: no path yet.
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_SUM)->GetValue(), wxString("0"));
    s.f.Processor()->AddMeasurePoint(16.5, 28.25);
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_SUM)->GetValue(), wxString("5"));
    EXPECT_EQ(s.List()->GetSelection(), 1);
}

TEST(a2dMeasureDlgTest, AnglesOfTheFourDirections)
{
    MeasureScene s;
    s.f.Processor()->SetMeasureStart(100, 100);
    s.f.Processor()->AddMeasurePoint(90, 100);
    s.f.Processor()->AddMeasurePoint(110, 100);
    s.f.Processor()->AddMeasurePoint(100, 107);
    s.f.Processor()->AddMeasurePoint(100, 100);
    const std::vector<wxString> lines = s.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].EndsWith(" angle:180")) << lines[0];
    EXPECT_TRUE(lines[1].EndsWith(" angle:0")) << lines[1];
    EXPECT_TRUE(lines[2].EndsWith(" angle:90")) << lines[2];
    EXPECT_TRUE(lines[3].EndsWith(" l:0 angle:0")) << lines[3];
}

TEST(a2dMeasureDlgTest, NumbersAreWrittenWithAPointInACommaLocale)
{
    a2dTest::CommaLocale comma;
    MeasureScene s;
    s.f.Processor()->SetMeasureStart(10.5, 20.25);
    s.f.Processor()->AddMeasurePoint(13.5, 24.75);
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_X)->GetValue(), wxString("10.5"));
    ASSERT_EQ(s.Lines().size(), 1u);
    EXPECT_EQ(s.Lines()[0], wxString("(13.5, 24.75) non dx:3 dy:4.5 l:5.40833 angle:56.3099"));
}

TEST(a2dMeasureDlgTest, ClearEmptiesTheListAndKeepsTheSum)
{
    MeasureScene s;
    s.f.Processor()->SetMeasureStart(0, 0);
    s.f.Processor()->AddMeasurePoint(0, 0);
    s.f.Processor()->AddMeasurePoint(3, 4);
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_SUM)->GetValue(), wxString("5"));
    s.Button(a2dMeasureDlg::ID_CLEAR);
    EXPECT_TRUE(s.Lines().empty());
    EXPECT_TRUE(s.dialog->GetMeasuredPoints().empty());
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_SUM)->GetValue(), wxString("5"));
    s.f.Processor()->AddMeasurePoint(6, 8);
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_SUM)->GetValue(), wxString("0"));

    s.f.Processor()->ClearMeasurePoints();
    EXPECT_TRUE(s.Lines().empty());
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_SUM)->GetValue(), wxString("0"));
}

TEST(a2dMeasureDlgTest, EnterRebuildsTheLinesAgainstATypedStart)
{
    MeasureScene s;
    s.f.Processor()->SetMeasureStart(10, 10);
    s.f.Processor()->AddMeasurePoint(13, 14);
    s.f.Processor()->AddMeasurePoint(10, 20);
    s.Enter(a2dMeasureDlg::ID_X, "1.5");
    EXPECT_DOUBLE_EQ(s.f.Processor()->GetMeasureX(), 1.5);
    EXPECT_DOUBLE_EQ(s.f.Processor()->GetMeasureY(), 10.0);
    ASSERT_EQ(s.Lines().size(), 2u);
    EXPECT_EQ(s.Lines()[0], wxString("(13, 14) non dx:11.5 dy:4 l:12.1758 angle:19.179"));
    EXPECT_EQ(s.dialog->GetMeasuredPoints().size(), 2u);
    EXPECT_EQ(s.Field(a2dMeasureDlg::ID_SUM)->GetValue(), wxString("6.7082"));

    // Text that is no number keeps the stored start.
    s.Enter(a2dMeasureDlg::ID_Y, "north");
    EXPECT_DOUBLE_EQ(s.f.Processor()->GetMeasureY(), 10.0);
    EXPECT_EQ(s.Lines()[0], wxString("(13, 14) non dx:11.5 dy:4 l:12.1758 angle:19.179"));
}

TEST(a2dMeasureDlgTest, CloseAndHideOnlyHide)
{
    MeasureScene s;
    s.dialog->Show();
    s.f.Processor()->AddMeasurePoint(1, 1);
    s.dialog->Close();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(s.dialog->IsShown());
    EXPECT_FALSE(s.dialog->IsBeingDeleted());
    s.dialog->Show();
    s.Button(a2dMeasureDlg::ID_HIDE);
    EXPECT_FALSE(s.dialog->IsShown());
    EXPECT_EQ(s.Lines().size(), 1u);
}

TEST(a2dMeasureDlgTest, TheMenuEntryMakesOneDialogAndTogglesIt)
{
    ToolFixture f;
    wxDialog* before = a2dCanvasCommandProcessor::GetDialog(a2dCanvasCommandProcessor::dlg_measure);
    if (before)
        before->Destroy();
    a2dCanvasCommandProcessor::SetDialog(a2dCanvasCommandProcessor::dlg_measure, nullptr);

    wxCommandEvent show(wxEVT_MENU, CmdMenu_ShowDlgMeasure().GetId());
    f.Processor()->ProcessEvent(show);
    a2dMeasureDlg* dialog =
        wxDynamicCast(a2dCanvasCommandProcessor::GetDialog(a2dCanvasCommandProcessor::dlg_measure), a2dMeasureDlg);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetTitle(), wxString("Measure"));
    EXPECT_EQ(dialog->GetHabitat(), f.Habitat());
    EXPECT_FALSE(dialog->IsModal());
    f.Processor()->ProcessEvent(show);
    EXPECT_FALSE(dialog->IsShown());
    f.Processor()->ProcessEvent(show);
    EXPECT_EQ(a2dCanvasCommandProcessor::GetDialog(a2dCanvasCommandProcessor::dlg_measure), dialog);
    EXPECT_TRUE(dialog->IsShown());
    dialog->Destroy();
    a2dCanvasCommandProcessor::SetDialog(a2dCanvasCommandProcessor::dlg_measure, nullptr);
    wxTheApp->ProcessIdle();
}

// The dialog follows the active drawing part; the drawing it listened to may go first.
TEST(a2dMeasureDlgTest, FollowsTheActiveDrawingAndOutlivesItsProcessor)
{
    MeasureScene s;
    a2dSmrtPtr<a2dDrawing> other = new a2dDrawing("other", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    part->SetShowObject(other->GetRootObject());
    a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
    EXPECT_EQ(s.dialog->GetProcessor(), other->GetCanvasCommandProcessor());

    // The old drawing's notifications no longer reach it.
    s.f.Processor()->AddMeasurePoint(1, 1);
    EXPECT_TRUE(s.Lines().empty());
    other->GetCanvasCommandProcessor()->AddMeasurePoint(2, 2);
    EXPECT_EQ(s.Lines().size(), 1u);

    part->SetShowObject(nullptr);
    part = nullptr;
    other = nullptr;
    EXPECT_EQ(s.dialog->GetProcessor(), nullptr);
    a2dCanvasGlobals->SetActiveDrawingPart(s.f.part.Get());
    EXPECT_EQ(s.dialog->GetProcessor(), s.f.Processor());
}
