// The paste conflict wizard runs through the UI runner: its page lists the slots
// without a place; finishing places them, cancelling leaves the assignment.
#include "testsupport/a2dTestSupport.h"

#include "QzPasteAssignment.h"
#include "QzPasteWizard.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <wx/dialog.h>

namespace
{
class WizardRunner : public a2dUiRunner
{
public:
    WizardRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~WizardRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }
    int ShowModal(wxDialog& dialog) override
    {
        shown.push_back(dialog.GetId());
        return answer;
    }
    std::vector<int> shown;
    int answer = wxID_OK;

private:
    a2dUiRunner* m_previous;
};
} // namespace

TEST(QzPasteWizard, FinishPlacesTheConflictsCancelLeavesThem)
{
    for (int answer : { wxID_OK, wxID_CANCEL })
    {
        WizardRunner runner;
        runner.answer = answer;
        QzPasteSlot taken;
        taken.m_Typ = 1;
        taken.m_Bez = "Pumpe";
        QzPasteSlot other = taken;
        other.m_Bez = "Brenner";
        const QzPasteSlots target = { taken, QzPasteSlot() };
        const QzPasteSlots source = { other };
        QzPasteAssignment assignment;
        assignment.Init({ &target }, { &source });
        ASSERT_TRUE(assignment.HasConflict());

        QzPasteWizard* wizard = new QzPasteWizard(nullptr, 10050, wxNullBitmap);
        wizard->SetAssignment(&assignment, wxArrayString(1, &"Ausgänge"[0]));
        ASSERT_EQ(wizard->GetLines().size(), 1u);
        EXPECT_TRUE(wizard->GetLines()[0].EndsWith(": 1 Brenner"));
        EXPECT_EQ(wizard->Run(), answer == wxID_OK);
        wizard->Destroy();
        EXPECT_EQ(runner.shown, std::vector<int>{ 10050 });
        EXPECT_EQ(assignment.HasConflict(), answer != wxID_OK);
        EXPECT_EQ(assignment.GetZiel(0, 0), answer == wxID_OK ? 1 : -1);
    }
}

TEST(QzPasteWizard, RunWithoutAssignmentIsCallersMistake)
{
    WizardRunner runner;
    QzPasteWizard* wizard = new QzPasteWizard(nullptr, 10050, wxNullBitmap);
    A2D_EXPECT_ASSERT(EXPECT_FALSE(wizard->Run()), "no paste assignment");
    wizard->Destroy();
    EXPECT_TRUE(runner.shown.empty());
}
