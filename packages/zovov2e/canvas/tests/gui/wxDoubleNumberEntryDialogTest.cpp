// The number entry dialog: its layout and what wxGetDoubleNumberFromUser answers
// for each way the user can end it.
#include "testsupport/a2dTestSupport.h"

#include "canvas/wxDoubleNumberEntryDialog.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cfloat>

namespace
{
// Types an answer into the dialog's text field and presses a button, as a user would.
class TypingRunner : public a2dUiRunner
{
public:
    TypingRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~TypingRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }

    int ShowModal(wxDialog& dialog) override
    {
        m_shown = dynamic_cast<wxDoubleNumberEntryDialog*>(&dialog);
        wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("text", &dialog));
        if (!text)
            return wxID_NONE;
        m_initialText = text->GetValue();
        // The input row holds the prompt before the text field, or the field alone.
        wxSizer* row = text->GetContainingSizer();
        m_rowItems = row ? row->GetItemCount() : 0;
        if (m_rowItems == 2)
            if (wxStaticText* prompt = dynamic_cast<wxStaticText*>(row->GetItem(size_t(0))->GetWindow()))
                m_prompt = prompt->GetLabel();
        text->ChangeValue(m_answer);
        wxCommandEvent press(wxEVT_BUTTON, m_button);
        press.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(press);
        m_valueAfter = m_shown->GetValue();
        return dialog.GetReturnCode();
    }

    wxString m_answer;
    int m_button = wxID_OK;
    wxDoubleNumberEntryDialog* m_shown = nullptr;
    wxString m_initialText;
    size_t m_rowItems = 0;
    wxString m_prompt;
    double m_valueAfter = 0.0;

private:
    a2dUiRunner* m_previous;
};
} // namespace

TEST(wxDoubleNumberEntryDialogTest, AnswersTheNumberOrTheLargestDoubleForEveryOtherEnd)
{
    struct Case
    {
        const char* answer;
        int button;
        double expected;
    };
    const Case cases[] = {
        {"45.5", wxID_OK, 45.5},
        {"-10", wxID_OK, -10.0},     // the minimum itself
        {"360", wxID_OK, 360.0},     // the maximum itself
        {"12", wxID_CANCEL, DBL_MAX}, // Cancel
        {"abc", wxID_OK, DBL_MAX},
        {"12abc", wxID_OK, DBL_MAX},
        {"", wxID_OK, DBL_MAX},
        {"nan", wxID_OK, DBL_MAX},
        {"360.001", wxID_OK, DBL_MAX}, // over the maximum
        {"-10.5", wxID_OK, DBL_MAX},   // under the minimum
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        TypingRunner runner;
        runner.m_answer = c.answer;
        runner.m_button = c.button;
        const double answer = wxGetDoubleNumberFromUser("Give angle to rotate:", "angle", "Rotate", 90, -10, 360);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(answer == DBL_MAX, answer == 1.7976931348623157e308);
    }
}

TEST(wxDoubleNumberEntryDialogTest, ShowsTheValueWithSixDecimalsAndMarksAnEntryOutOfRange)
{
    TypingRunner runner;
    runner.m_answer = "500";
    EXPECT_EQ(wxGetDoubleNumberFromUser("message", "prompt", "caption", 90, 0, 360), DBL_MAX);
    EXPECT_EQ(runner.m_initialText, "90.000000");
    EXPECT_EQ(runner.m_rowItems, 2u);
    EXPECT_EQ(runner.m_prompt, "prompt");
    EXPECT_EQ(runner.m_valueAfter, -1.0);
}

TEST(wxDoubleNumberEntryDialogTest, AnEmptyPromptLeavesTheTextFieldAlone)
{
    TypingRunner runner;
    runner.m_answer = "1";
    EXPECT_EQ(wxGetDoubleNumberFromUser("Give normalize factor:", wxEmptyString, "Normalize", 1, 0, 10), 1.0);
    EXPECT_EQ(runner.m_rowItems, 1u);
}

TEST(wxDoubleNumberEntryDialogTest, DialogIsBuiltAsDescribed)
{
    wxDoubleNumberEntryDialog dialog(nullptr, "message", "prompt", "caption", 2.5, 0, 10);
    EXPECT_EQ(dialog.GetTitle(), "caption");
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_EQ(dialog.GetValue(), 2.5);
    wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("text", &dialog));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue(), "2.500000");
    EXPECT_EQ(text->GetSize().GetWidth() >= 140, true);
    EXPECT_TRUE(wxDynamicCast(&dialog, wxDialog));
    EXPECT_STREQ(dialog.GetClassInfo()->GetClassName(), wxS("wxDoubleNumberEntryDialog"));
}
