// The text tool driven through the window's events.
#include "a2dToolTestFixture.h"
#include "a2dArtDirTestSupport.h"

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dDrawTextTool.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dText.h"

namespace
{
// Keeps the edit tool that each placement hands the text to.
class RecordingTextTool : public a2dDrawTextTool
{
public:
    using a2dDrawTextTool::a2dDrawTextTool;
    a2dBaseTool* EditNewObject(a2dCanvasObject* object) override
    {
        edited.push_back(object);
        a2dBaseTool* tool = a2dDrawTextTool::EditNewObject(object);
        pushed.push_back(tool);
        return tool;
    }
    std::vector<a2dCanvasObjectPtr> edited;
    std::vector<a2dSmrtPtr<a2dBaseTool>> pushed;
};

struct TextScene
{
    ToolFixture f;
    a2dSmrtPtr<a2dText> text = new a2dText("hello", 300, 150, a2dFont(20.0, wxFONTFAMILY_SWISS));
    a2dSmrtPtr<RecordingTextTool> tool;

    TextScene()
    {
        text->SetEditable(true);
        f.root->Append(text.Get());
        f.root->Update(a2dCanvasObject::updatemask_force);
        tool = new RecordingTextTool(f.controller.Get());
        f.Push(tool.Get());
    }
    // A point inside the text's box.
    wxPoint2DDouble OnText() const
    {
        double x = 0.0;
        double y = 0.0;
        text->GetBbox().GetCentre(x, y);
        return wxPoint2DDouble(x, y);
    }
    std::vector<a2dText*> Texts() const
    {
        std::vector<a2dText*> texts;
        for (a2dCanvasObject* object : f.Objects())
            if (a2dText* t = dynamic_cast<a2dText*>(object))
                texts.push_back(t);
        return texts;
    }
};
} // namespace

// The edit tool comes on the text at once; the same press then goes on to it.
TEST(a2dDrawTextToolTest, APressOnATextEditsIt)
{
    TextScene s;
    const wxPoint2DDouble on = s.OnText();
    s.f.Click(on.m_x, on.m_y);
    ASSERT_EQ(s.tool->edited.size(), 1u);
    EXPECT_EQ(s.tool->edited[0].Get(), s.text.Get());
    a2dObjectEditTool* edit = dynamic_cast<a2dObjectEditTool*>(s.tool->pushed[0].Get());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->GetUseOpaqueEditcopy(), 0);
    EXPECT_EQ(s.Texts().size(), 1u);
    EXPECT_FALSE(s.tool->GetBusy());
    EXPECT_FALSE(s.tool->GetEditAtEnd());
}

TEST(a2dDrawTextToolTest, ShiftMakesANewTextOnTopOfIt)
{
    TextScene s;
    const wxPoint2DDouble on = s.OnText();
    s.f.Click(on.m_x, on.m_y, wxMOD_SHIFT);
    // One press, one text, whatever the pushed edit tool does with the press.
    ASSERT_EQ(s.Texts().size(), 2u);
    ASSERT_EQ(s.tool->edited.size(), 1u);
    a2dText* made = s.Texts().back();
    EXPECT_NE(made, s.text.Get());
    EXPECT_EQ(s.tool->edited[0].Get(), made);
    EXPECT_TRUE(made->GetText().empty());
    // Shown again once its edit ends.
    s.f.Stroke(WXK_ESCAPE);
    s.f.Idle();
    EXPECT_TRUE(made->GetVisible());
    EXPECT_TRUE(dynamic_cast<a2dObjectEditTool*>(s.tool->pushed[0].Get()));
}

// Snapping moves the point the habitat keeps, not the text.
TEST(a2dDrawTextToolTest, ANewTextGoesToTheUnsnappedPointer)
{
    TextScene s;
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;
    engine->SetSnap(true);
    engine->SetSnapGrid(a2dDistance(10.0), a2dDistance(10.0));
    engine->SetSnapTargetFeatures(a2dSNAP_GRID_X | a2dSNAP_GRID_Y);
    engine->RecalcGrid();
    s.f.Habitat()->SetRestrictionEngine(engine.Get());
    s.f.Click(53, 47);
    EXPECT_DOUBLE_EQ(s.f.Habitat()->GetCursorX(), 50.0);
    EXPECT_DOUBLE_EQ(s.f.Habitat()->GetCursorY(), 50.0);
    ASSERT_EQ(s.Texts().size(), 2u);
    EXPECT_DOUBLE_EQ(s.Texts().back()->GetPosX(), 53.0);
    EXPECT_DOUBLE_EQ(s.Texts().back()->GetPosY(), 47.0);
    s.f.Habitat()->SetRestrictionEngine(nullptr);
}

TEST(a2dDrawTextToolTest, HoverShowsTheEditCursorOverTextsUnlessShift)
{
    // With the build's cursor files, so that the provider answers the same cursors.
    a2dArtDirTest::ArtDirGuard artDir(a2dArtDirTest::BuildArtDir());
    a2dSmrtPtr<a2dArtProvider> previous = a2dCanvasGlobals->GetArtProvider();
    a2dCanvasGlobals->SetArtProvider(new a2dArtProvider);
    {
        TextScene s;
        a2dArtProvider* art = a2dCanvasGlobals->GetArtProvider();
        const wxPoint2DDouble on = s.OnText();
        s.f.Move(on.m_x, on.m_y);
        EXPECT_TRUE(s.f.part->GetCursor().IsSameAs(art->GetCursor(a2dCursorId_EditB)));
        s.f.Move(on.m_x, on.m_y, wxMOD_SHIFT);
        EXPECT_TRUE(s.f.part->GetCursor().IsSameAs(art->GetCursor(a2dCursorId_Pencil)));
        s.f.Move(on.m_x, on.m_y);
        s.f.Move(350, 100);
        EXPECT_TRUE(s.f.part->GetCursor().IsSameAs(art->GetCursor(a2dCursorId_Pencil)));
    }
    a2dCanvasGlobals->SetArtProvider(previous.Get());
}

TEST(a2dDrawTextToolTest, AOneShotToolStopsAfterOnePlacement)
{
    TextScene s;
    s.tool->SetOneShot(true);
    s.f.Click(60, 120);
    EXPECT_EQ(s.tool->edited.size(), 1u);
    EXPECT_TRUE(s.tool->GetStopTool());
    EXPECT_NE(s.f.Top(), s.tool.Get());
}

TEST(a2dDrawTextToolTest, ARefusedPressAddsNothing)
{
    TextScene s;
    s.f.drawing->SetMayEdit(false);
    s.f.Click(60, 120);
    EXPECT_EQ(s.Texts().size(), 1u);
    EXPECT_TRUE(s.tool->edited.empty());
    EXPECT_EQ(s.f.Top(), s.tool.Get());
    s.f.drawing->SetMayEdit(true);
}

TEST(a2dDrawTextToolTest, TheTemplateIsAnEmptyTextWithTheToolsStyle)
{
    ToolFixture f;
    a2dSmrtPtr<a2dDrawTextTool> tool = new a2dDrawTextTool(f.controller.Get());
    a2dText* templ = tool->GetTemplateObject();
    ASSERT_TRUE(templ);
    EXPECT_TRUE(templ->GetText().empty());
    EXPECT_FALSE(templ->GetTextFlags() & a2dTEXT_CARET);
    // The fixture's y axis points up.
    EXPECT_FALSE(templ->GetTextFlags() & a2dTEXT_NEXTLINEUP);
    EXPECT_EQ(templ->GetFill().GetColour(), tool->GetFill().GetColour());
    EXPECT_EQ(tool->GetUseOpaqueEditcopy(), 0);
    EXPECT_EQ(tool->GetPropertyId("Layer"), a2dBaseTool::PROPID_Layer);
}


// The press that places or picks a text is offered again to the edit tool it pushed
// (a pushed tool sees the same event); the edit must survive it and take the keys.
TEST(a2dDrawTextToolTest, TypingAfterThePressGoesIntoTheText)
{
    struct Case
    {
        const char* name;
        bool onText;
        int mods;
        const char* expected; // text after typing "ab"
    };
    const Case cases[] = {
        { "new text on empty spot", false, 0, "ab" },
        { "picked text", true, 0, nullptr },
        { "new text over a text with Shift", true, wxMOD_SHIFT, "ab" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TextScene s;
        const wxPoint2DDouble on = s.OnText();
        const wxPoint2DDouble at = c.onText ? on : wxPoint2DDouble(60, 120);
        s.f.Press(at.m_x, at.m_y, c.mods);
        ASSERT_EQ(s.tool->pushed.size(), 1u);
        a2dBaseTool* edit = s.tool->pushed[0].Get();
        EXPECT_EQ(s.f.Top(), edit);
        EXPECT_FALSE(edit->GetStopTool());
        EXPECT_TRUE(edit->GetBusy());
        s.f.Release(at.m_x, at.m_y, c.mods);
        s.f.Idle();
        a2dText* text = dynamic_cast<a2dText*>(s.tool->edited[0].Get());
        ASSERT_TRUE(text);
        const wxString before = text->GetText();
        s.f.Stroke('a');
        s.f.Stroke('b');
        s.f.Idle();
        EXPECT_EQ(s.f.Top(), edit);
        EXPECT_FALSE(edit->GetStopTool());
        if (c.expected)
            EXPECT_EQ(text->GetText(), wxString(c.expected));
        else
        {
            // Typed at the caret the press put into the text.
            EXPECT_EQ(text->GetText().length(), before.length() + 2);
            EXPECT_NE(text->GetText().Find("ab"), wxNOT_FOUND);
        }
        // Escape ends the edit; the text tool is top again, idle.
        s.f.Stroke(WXK_ESCAPE);
        s.f.Idle();
        EXPECT_EQ(s.f.Top(), s.tool.Get());
        EXPECT_FALSE(s.tool->GetBusy());
    }
}
