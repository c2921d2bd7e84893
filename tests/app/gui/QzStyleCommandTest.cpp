// The line-and-fill command of the central processor: the selection without its texts,
// the global styles of new objects, the user colours kept after Cancel, and the
// collection of common styles it starts the dialog with.
#include "testsupport/a2dTestSupport.h"

#include "ConfigPelvo.h"
#include "DialogFont.h"
#include "DialogStyle.h"
#include "Mavo.h"
#include "QzCommandProcessor.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dText.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <functional>

namespace
{

// Answers the line-and-fill and the font dialog as the test says and records how they
// were opened.
class StyleRunner : public a2dUiRunner
{
public:
    int ShowModal(wxDialog& dialog) override
    {
        ++m_shown;
        m_title = dialog.GetTitle();
        if (DialogStyle* style = dynamic_cast<DialogStyle*>(&dialog))
        {
            m_fillEditable = style->m_fillEditable;
            m_startStroke = style->m_extStroke;
            if (m_answer)
                m_answer(*style);
            return m_result;
        }
        if (DialogFont* font = dynamic_cast<DialogFont*>(&dialog))
        {
            m_fillEditable = font->m_fillEditable;
            m_startStroke = font->m_extStroke;
            if (m_fontAnswer)
                m_fontAnswer(*font);
            return m_result;
        }
        return wxID_CANCEL;
    }

    std::function<void(DialogStyle&)> m_answer;
    std::function<void(DialogFont&)> m_fontAnswer;
    int m_result = wxID_OK;
    int m_shown = 0;
    wxString m_title;
    bool m_fillEditable = false;
    a2dExtStroke m_startStroke;
};

a2dRect* Rect(const wxColour& colour)
{
    a2dRect* rect = new a2dRect(0, 0, 10, 10);
    rect->SetStroke(a2dStroke(colour, 1.0));
    rect->SetFill(a2dFill(colour));
    return rect;
}

struct StyleCommandTest : ::testing::Test
{
    void SetUp() override
    {
        ConfigPelvo::Create();
        previousRunner = a2dGeneralGlobal::SetUiRunner(&runner);
        drawing = new a2dDrawing;
        root = drawing->GetRootObject();
        part = new a2dDrawingPart(100, 100);
        part->SetShowObject(root);
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        habitatStroke = a2dCanvasGlobals->GetHabitat()->GetStroke();
        habitatFill = a2dCanvasGlobals->GetHabitat()->GetFill();
    }
    void TearDown() override
    {
        a2dCanvasGlobals->GetHabitat()->SetStroke(habitatStroke);
        a2dCanvasGlobals->GetHabitat()->SetFill(habitatFill);
        a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
        a2dGeneralGlobal::SetUiRunner(previousRunner);
        ConfigPelvo::Destroy();
    }
    a2dCanvasObject* Add(a2dCanvasObject* object, bool selected)
    {
        object->SetSelected(selected);
        drawing->Append(object);
        return object;
    }

    StyleRunner runner;
    a2dUiRunner* previousRunner = nullptr;
    a2dSmrtPtr<a2dDrawing> drawing;
    a2dCanvasObject* root = nullptr;
    a2dSmrtPtr<a2dDrawingPart> part;
    a2dStroke habitatStroke;
    a2dFill habitatFill;
    QzCommandProcessor processor{ 0, true, -1 };
};

} // namespace

TEST_F(StyleCommandTest, TheSelectionChangesWithoutItsTextsInOneUndoableStep)
{
    a2dCanvasObject* blue = Add(Rect(*wxBLUE), true);
    a2dCanvasObject* green = Add(Rect(*wxGREEN), true);
    a2dCanvasObject* other = Add(Rect(*wxCYAN), false);
    a2dCanvasObject* text = Add(new a2dText(wxS("text")), true);
    const a2dStroke textStroke = text->GetStroke();
    runner.m_answer = [](DialogStyle& dialog) { dialog.m_extStroke.SetColour(*wxRED); };

    processor.SelectedSetExtStyle();
    ASSERT_EQ(runner.m_shown, 1);
    EXPECT_EQ(runner.m_title, "Linie und Füllung");
    EXPECT_TRUE(runner.m_fillEditable);
    // The two colours differ: the dialog starts without a colour.
    EXPECT_FALSE(runner.m_startStroke.IsColourSet());
    EXPECT_EQ(blue->GetStroke().GetColour(), *wxRED);
    EXPECT_EQ(green->GetStroke().GetColour(), *wxRED);
    EXPECT_EQ(green->GetFill().GetColour(), *wxGREEN);
    EXPECT_EQ(other->GetStroke().GetColour(), *wxCYAN);
    EXPECT_TRUE(text->GetStroke().IsSameAs(textStroke));
    EXPECT_FALSE(text->GetSelected());
    EXPECT_TRUE(blue->GetSelected() && green->GetSelected());
    for (a2dCanvasObject* object : { blue, green, other, text })
        EXPECT_FALSE(object->GetBin2());
    // Habitat and settings are not touched.
    EXPECT_TRUE(a2dCanvasGlobals->GetHabitat()->GetStroke().IsSameAs(habitatStroke));

    drawing->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(blue->GetStroke().GetColour(), *wxBLUE);
    EXPECT_EQ(green->GetStroke().GetColour(), *wxGREEN);
}

TEST_F(StyleCommandTest, WithNothingSelectedTheGlobalStylesAndSettingsChange)
{
    a2dCanvasObject* rect = Add(Rect(*wxBLUE), false);
    runner.m_answer = [](DialogStyle& dialog)
    {
        dialog.m_extStroke.SetColour(*wxRED);
        dialog.m_extStroke.SetWidth(40.0f);
    };

    processor.SelectedSetExtStyle();
    ASSERT_EQ(runner.m_shown, 1);
    EXPECT_EQ(runner.m_title, "Globale Linie und Füllung");
    EXPECT_TRUE(runner.m_fillEditable);
    const a2dStroke& global = a2dCanvasGlobals->GetHabitat()->GetStroke();
    EXPECT_EQ(global.GetColour(), *wxRED);
    EXPECT_FLOAT_EQ(global.GetWidth(), 40.0f);
    EXPECT_EQ(ConfigPelvo::Get()->m_globalStroke.GetColour(), *wxRED);
    EXPECT_FLOAT_EQ(ConfigPelvo::Get()->m_globalStroke.GetWidth(), 40.0f);
    EXPECT_EQ(rect->GetStroke().GetColour(), *wxBLUE);
    EXPECT_FALSE(drawing->GetCanvasCommandProcessor()->CanUndo());
}

TEST_F(StyleCommandTest, CancelChangesNothingButKeepsTheUserColours)
{
    a2dCanvasObject* rect = Add(Rect(*wxBLUE), true);
    ConfigPelvo::Get()->m_userColours.Set(2, *wxGREEN);
    runner.m_result = wxID_CANCEL;
    runner.m_answer = [](DialogStyle& dialog)
    {
        EXPECT_EQ(dialog.m_customColours.Get(2), *wxGREEN);
        dialog.m_customColours.Set(5, *wxRED);
        dialog.m_extStroke.SetColour(*wxRED);
    };

    processor.SelectedSetExtStyle();
    ASSERT_EQ(runner.m_shown, 1);
    EXPECT_EQ(rect->GetStroke().GetColour(), *wxBLUE);
    EXPECT_TRUE(rect->GetSelected());
    EXPECT_FALSE(rect->GetBin2());
    EXPECT_EQ(ConfigPelvo::Get()->m_userColours.Get(5), *wxRED);
    EXPECT_EQ(ConfigPelvo::Get()->m_userColours.Get(2), *wxGREEN);
    EXPECT_TRUE(a2dCanvasGlobals->GetHabitat()->GetStroke().IsSameAs(habitatStroke));
}

TEST_F(StyleCommandTest, OnlyAStrokeOfTheSelectionLeavesTheFillClosedAndNoPartDoesNothing)
{
    Add(new a2dSLine(0, 0, 10, 10), true);
    processor.SelectedSetExtStyle();
    ASSERT_EQ(runner.m_shown, 1);
    EXPECT_FALSE(runner.m_fillEditable);

    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    processor.SelectedSetExtStyle();
    EXPECT_EQ(runner.m_shown, 1);
}

TEST_F(StyleCommandTest, TheTextCommandChangesOnlyTheTextsInOneUndoStep)
{
    a2dCanvasObject* blue = Add(Rect(*wxBLUE), true);
    a2dCanvasObject* green = Add(Rect(*wxGREEN), true);
    a2dText* text = static_cast<a2dText*>(Add(new a2dText(wxS("text")), true));
    text->SetStroke(a2dStroke(*wxBLUE, 1.0));
    const int alignment = text->GetAlignment();
    const int newAlignment = alignment == 41 ? 9 : 41;
    runner.m_fontAnswer = [&](DialogFont& dialog)
    {
        EXPECT_TRUE(dialog.m_textChanges.GetAlignmentValid());
        EXPECT_EQ(dialog.m_textChanges.GetAlignment(-1), alignment);
        dialog.m_extStroke.SetColour(*wxRED);
        dialog.m_textChanges.Set(dialog.m_textChanges.GetFont(), text->GetTextFlags(), newAlignment);
    };

    processor.SelectedSetTextChanges();
    ASSERT_EQ(runner.m_shown, 1);
    EXPECT_EQ(runner.m_title, "Schriftart");
    EXPECT_EQ(text->GetStroke().GetColour(), *wxRED);
    EXPECT_EQ(text->GetAlignment(), newAlignment);
    EXPECT_EQ(blue->GetStroke().GetColour(), *wxBLUE);
    EXPECT_EQ(green->GetStroke().GetColour(), *wxGREEN);
    EXPECT_FALSE(blue->GetSelected() || green->GetSelected());
    EXPECT_TRUE(text->GetSelected());

    // Stroke and alignment come back with one undo.
    drawing->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(text->GetStroke().GetColour(), *wxBLUE);
    EXPECT_EQ(text->GetAlignment(), alignment);
    EXPECT_FALSE(drawing->GetCanvasCommandProcessor()->CanUndo());
}

TEST_F(StyleCommandTest, WithNoTextSelectedTheGlobalTextStyleAndSettingsChange)
{
    Add(Rect(*wxBLUE), true);
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    const a2dStroke textStroke = habitat->GetTextStroke();
    a2dText* textTemplate = habitat->GetTextTemplateObject();
    const int templateAlignment = textTemplate ? textTemplate->GetAlignment() : 0;
    runner.m_fontAnswer = [](DialogFont& dialog)
    {
        // The habitat's text stroke may be the null stroke: a line style comes first.
        dialog.m_extStroke.SetStyle(a2dSTROKE_SOLID);
        dialog.m_extStroke.SetColour(*wxRED);
        dialog.m_textChanges.Set(dialog.m_textChanges.GetFont(), 90, 9);
    };

    processor.SelectedSetTextChanges();
    ASSERT_EQ(runner.m_shown, 1);
    EXPECT_EQ(runner.m_title, "Globale Schriftart");
    EXPECT_EQ(habitat->GetTextStroke().GetColour(), *wxRED);
    EXPECT_EQ(ConfigPelvo::Get()->m_textStroke.GetColour(), *wxRED);
    EXPECT_EQ(ConfigPelvo::Get()->m_textAlignment, 9);
    EXPECT_EQ(ConfigPelvo::Get()->m_textFlags, 90);
    if (textTemplate)
    {
        EXPECT_EQ(textTemplate->GetAlignment(), 9);
        textTemplate->SetAlignment(templateAlignment);
    }
    habitat->SetTextStroke(textStroke);
    EXPECT_FALSE(drawing->GetCanvasCommandProcessor()->CanUndo());
}

TEST_F(StyleCommandTest, WithNothingSelectedTheObjectBeingEditedChanges)
{
    a2dCanvasObject* rect = Add(Rect(*wxBLUE), false);
    a2dText* text = static_cast<a2dText*>(Add(new a2dText(wxS("text")), false));
    text->SetStroke(a2dStroke(*wxBLUE, 1.0));
    for (a2dCanvasObject* object : { rect, static_cast<a2dCanvasObject*>(text) })
        object->SetEditable(true);
    part->GetDrawer2D()->SetYaxis(false);
    part->SetMapping(0, 0, 1, 1);
    root->SetRoot(drawing.Get());
    root->Update(a2dCanvasObject::updatemask_force);
    a2dSmrtPtr<a2dStToolContr> controller = new a2dStToolContr(part.Get());
    runner.m_answer = [](DialogStyle& dialog) { dialog.m_extStroke.SetColour(*wxRED); };
    runner.m_fontAnswer = [](DialogFont& dialog) { dialog.m_extStroke.SetColour(*wxGREEN); };

    struct Case
    {
        a2dCanvasObject* edited;
        std::function<void()> command;
        wxString title;
        a2dCanvasObject* changed;
        wxColour colour;
    };
    const Case cases[] = {
        // Each command takes the object of its own kind; the other kind goes global.
        { rect, [&] { processor.SelectedSetExtStyle(); }, "Linie und Füllung", rect, *wxRED },
        { text, [&] { processor.SelectedSetTextChanges(); }, "Schriftart", text, *wxGREEN },
        { text, [&] { processor.SelectedSetExtStyle(); }, "Globale Linie und Füllung", nullptr, wxColour() },
        { rect, [&] { processor.SelectedSetTextChanges(); }, "Globale Schriftart", nullptr, wxColour() },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dObjectEditTool> tool = new a2dObjectEditTool(controller.Get());
        ASSERT_TRUE(controller->PushTool(tool.Get()));
        tool->StartToEdit(c.edited);
        ASSERT_EQ(tool->GetOriginal(), c.edited);
        runner.m_shown = 0;
        c.command();
        ASSERT_EQ(runner.m_shown, 1) << c.title;
        EXPECT_EQ(runner.m_title, c.title);
        if (c.changed)
        {
            EXPECT_EQ(c.changed->GetStroke().GetColour(), c.colour) << c.title;
            EXPECT_FALSE(c.changed->GetSelected()) << c.title;
        }
        // Keep the edits: the tool leaves without abort.
        controller->PopAllTools(false);
        a2dCanvasGlobals->GetHabitat()->SetStroke(habitatStroke);
    }
    controller->PopAllTools(true);
    part->SetCanvasToolContr(nullptr);
}

TEST(CollectExtStyles, ElementsReleasedAndFixedObjectsAreLeftOut)
{
    a2dCanvasObjectList objects;
    a2dSmrtPtr<a2dCanvasObject> blue = Rect(*wxBLUE);
    a2dSmrtPtr<a2dCanvasObject> red = Rect(*wxRED);
    a2dSmrtPtr<a2dCanvasObject> fixed = Rect(*wxGREEN);
    fixed->SetFixedStyle(true);
    a2dSmrtPtr<a2dCanvasObject> released = Rect(*wxGREEN);
    released->SetRelease(true);
    a2dSmrtPtr<Mavo> element = new Mavo;
    element->SetStroke(a2dStroke(*wxGREEN, 1.0));
    a2dSmrtPtr<a2dCanvasObject> line = new a2dSLine(0, 0, 1, 1);
    line->SetStroke(a2dStroke(*wxBLUE, 1.0));
    a2dSmrtPtr<a2dCanvasObject> unselected = Rect(*wxGREEN);
    for (a2dCanvasObject* object : { blue.Get(), red.Get(), fixed.Get(), released.Get(),
                                     static_cast<a2dCanvasObject*>(element.Get()), line.Get(), unselected.Get() })
    {
        object->SetSelected(object != unselected.Get());
        objects.push_back(object);
    }

    a2dExtStroke stroke;
    EXPECT_EQ(CollectExtStroke(stroke, objects, a2dCanvasObjectFlags::SELECTED, nullptr), 3);
    EXPECT_FALSE(stroke.IsColourSet());
    a2dExtFill fill;
    EXPECT_EQ(CollectExtFill(fill, objects, a2dCanvasObjectFlags::SELECTED, nullptr), 2);
    for (a2dCanvasObject* object : { blue.Get(), red.Get(), line.Get() })
        EXPECT_TRUE(object->GetBin2());
    for (a2dCanvasObject* object : { fixed.Get(), released.Get(), static_cast<a2dCanvasObject*>(element.Get()),
                                     unselected.Get() })
        EXPECT_FALSE(object->GetBin2());

    // One colour over all: the record keeps it.
    a2dCanvasObjectList same;
    same.push_back(blue.Get());
    same.push_back(line.Get());
    a2dExtStroke common;
    EXPECT_EQ(CollectExtStroke(common, same, a2dCanvasObjectFlags::SELECTED, nullptr), 2);
    EXPECT_TRUE(common.IsColourSet());
    EXPECT_EQ(common.GetColour(), *wxBLUE);
}
