// Drawing a text through the drawer: its lines, the empty text, the frame, a selection
// split into its parts and coloured against the text colour, the caret, the box alone
// in the inverting wireframe style and the frame of an edit copy; the readable
// correction; hits on the box; one vector path a line.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dTextTestSupport.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dText.h"
#include "canvas/a2dVectorPath.h"

using namespace a2dTextTest;

namespace
{
struct TextScene
{
    FixedWidthFont font;
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic{ part.Get(), 0 };
    a2dSmrtPtr<a2dText> text;

    explicit TextScene(const wxString& content, int alignment = wxMINX | wxMINY)
        : text(new a2dText(content, 0.0, 0.0, font, 0.0, true, alignment))
    {
        text->Update(a2dCanvasObject::updatemask_force);
    }
    void Render()
    {
        drawer->m_calls.clear();
        text->Render(ic, 1);
    }
    std::vector<RecordingDrawer::Call> Calls(const wxString& what) const
    {
        std::vector<RecordingDrawer::Call> calls;
        for (const RecordingDrawer::Call& call : drawer->m_calls)
            if (call.m_what == what)
                calls.push_back(call);
        return calls;
    }
};
} // namespace

TEST(a2dTextRenderTest, LinesOneDrawTextEach)
{
    TextScene scene("ab\ncd\n");
    scene.text->SetBackground(true);
    scene.Render();
    // The empty last line reaches the drawer, which draws nothing for it.
    const auto texts = scene.Calls("text");
    ASSERT_EQ(texts.size(), 2u);
    const double y[] = { 0, 14 };
    const char* lines[] = { "ab", "cd" };
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(texts[i].m_text, lines[i]);
        EXPECT_DOUBLE_EQ(texts[i].m_x1, 0.0);
        EXPECT_DOUBLE_EQ(texts[i].m_y1, y[i]);
        EXPECT_EQ(texts[i].m_alignment, wxMINX | wxMINY);
        EXPECT_TRUE(texts[i].m_flag);
        EXPECT_FALSE(texts[i].m_glyphs);
    }
    EXPECT_EQ(scene.drawer->Count("rect"), 0u);
    EXPECT_EQ(scene.drawer->Count("line"), 0u);

    // With the frame, the box first and no background for the lines.
    scene.text->SetDrawFrame(true);
    scene.Render();
    ASSERT_FALSE(scene.drawer->m_calls.empty());
    EXPECT_EQ(scene.drawer->m_calls[0].m_what, "rect");
    EXPECT_FALSE(scene.Calls("text")[0].m_flag);
}

TEST(a2dTextRenderTest, EmptyTextShowsTheBoxOfABar)
{
    TextScene scene("");
    scene.Render();
    ASSERT_EQ(scene.drawer->m_calls.size(), 1u);
    const RecordingDrawer::Call& box = scene.drawer->m_calls[0];
    EXPECT_EQ(box.m_what, "rect");
    EXPECT_DOUBLE_EQ(box.m_x2, 6.0);
    EXPECT_DOUBLE_EQ(box.m_y2, 12.0);
}

TEST(a2dTextRenderTest, SelectionSplitsTheLineAndTakesTheTextColour)
{
    struct Case
    {
        wxColour colour;
        wxColour glyphs;
    };
    const Case cases[] = {
        { wxColour(255, 255, 255), wxColour(0, 0, 0) },
        { wxColour(0, 0, 0), wxColour(255, 255, 255) },
        // 193 * 3 = 579 lies above 576.
        { wxColour(193, 193, 193), wxColour(0, 0, 0) },
        { wxColour(192, 192, 192), wxColour(255, 255, 255) },
    };
    for (const Case& c : cases)
    {
        TextScene scene("abcd");
        scene.text->SetStroke(a2dStroke(c.colour, 0.0));
        scene.text->SetSelection(1, 3);
        scene.text->SetCaret(2);
        scene.Render();
        const auto texts = scene.Calls("text");
        ASSERT_EQ(texts.size(), 3u);
        const char* parts[] = { "a", "bc", "d" };
        const double x[] = { 0, 6, 18 };
        for (size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(texts[i].m_text, parts[i]);
            EXPECT_DOUBLE_EQ(texts[i].m_x1, x[i]);
            EXPECT_DOUBLE_EQ(texts[i].m_y1, 12.0);
            EXPECT_EQ(texts[i].m_alignment, wxMINX | wxMAXY);
        }
        EXPECT_TRUE(texts[1].m_flag);
        EXPECT_EQ(texts[1].m_fillColour, c.colour);
        EXPECT_EQ(texts[1].m_strokeColour, c.glyphs);
        // The rest in the text's own colours again.
        EXPECT_FALSE(texts[2].m_flag);
        EXPECT_EQ(texts[2].m_strokeColour, c.colour);
        // No caret while a selection is shown.
        EXPECT_EQ(scene.drawer->Count("line"), 0u);
    }

    // A line wholly inside the selection is one call on the selection box.
    TextScene scene("ab\ncd\nef");
    scene.text->SetSelection(0, 8);
    scene.Render();
    const auto texts = scene.Calls("text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].m_text, "cd");
    EXPECT_DOUBLE_EQ(texts[1].m_y1, 14.0);
    EXPECT_TRUE(texts[1].m_flag);
    EXPECT_EQ(texts[1].m_alignment, wxMINX | wxMINY);
}

TEST(a2dTextRenderTest, CaretOnlyWithoutSelection)
{
    TextScene scene("abc");
    scene.text->SetCaret(2);
    scene.text->SetPending(true);
    scene.text->Update(0);
    scene.Render();
    const auto lines = scene.Calls("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].m_x1, 12.0);
    EXPECT_DOUBLE_EQ(lines[0].m_y1, 0.0);
    EXPECT_DOUBLE_EQ(lines[0].m_x2, 12.0);
    EXPECT_DOUBLE_EQ(lines[0].m_y2, 12.0);

    scene.text->SetCaretShow(false);
    scene.Render();
    EXPECT_EQ(scene.drawer->Count("line"), 0u);
}

TEST(a2dTextRenderTest, InvertingWireframeDrawsTheBoxOnly)
{
    TextScene scene("ab\ncd");
    scene.text->SetCaret(1);
    scene.drawer->SetDrawStyle(a2dWIREFRAME_INVERT);
    scene.Render();
    ASSERT_EQ(scene.drawer->m_calls.size(), 1u);
    const RecordingDrawer::Call& box = scene.drawer->m_calls[0];
    EXPECT_EQ(box.m_what, "rect");
    EXPECT_DOUBLE_EQ(box.m_y2, 26.0);
}

TEST(a2dTextRenderTest, EditCopyDrawsFromGlyphsAndShowsItsFrame)
{
    TextScene scene("ab");
    scene.text->SetEditingRender(true);
    scene.text->SetPending(true);
    scene.text->Update(0);
    EXPECT_GE(scene.text->GetPixelExtend(), 2);
    scene.Render();
    const auto texts = scene.Calls("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].m_glyphs);
    ASSERT_FALSE(scene.drawer->m_calls.empty());
    const RecordingDrawer::Call& frame = scene.drawer->m_calls.back();
    EXPECT_EQ(frame.m_what, "rect");
    EXPECT_EQ(frame.m_strokeColour, wxColour(192, 192, 192));
    EXPECT_FALSE(scene.drawer->GetFontGlyphs());
}

TEST(a2dTextRenderTest, ReadableMatrixTurnsAndUnmirrors)
{
    struct Case
    {
        double degrees;
        bool mirror;
        bool yup;
        a2dAffineMatrix expected;
    };
    // The box of "ab" with wxMINX | wxMINY: (0, 0)-(12, 12).
    const a2dAffineMatrix turned(-1, 0, 0, -1, 12, 12);
    const a2dAffineMatrix unmirrored(1, 0, 0, -1, 0, 12);
    const Case cases[] = {
        { 0, false, true, a2dAffineMatrix() },
        { 170, false, true, turned },
        { 95, false, true, a2dAffineMatrix() },
        { 0, true, true, unmirrored },
        // y down: the same angle lies on the other side of the vertical on screen.
        { -95, false, false, a2dAffineMatrix() },
        { -170, false, false, turned },
    };
    for (const Case& c : cases)
    {
        TextScene scene("ab");
        scene.drawer->SetYaxis(c.yup);
        a2dAffineMatrix matrix;
        if (c.mirror)
            matrix.Mirror(false, true);
        matrix.Rotate(c.degrees);
        scene.text->SetTransformMatrix(matrix);
        a2dIterCUScope level(scene.ic, scene.text.Get());
        const a2dAffineMatrix readable = scene.text->GetReadableMatrix(scene.ic);
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 2; ++row)
                EXPECT_NEAR(readable.GetValue(col, row), c.expected.GetValue(col, row), 1e-9)
                    << c.degrees << " " << c.mirror;
    }

    // Drawing pushes it around the lines only.
    TextScene scene("ab");
    scene.drawer->SetYaxis(true);
    scene.text->SetReadable(true);
    scene.text->SetTransformMatrix(a2dAffineMatrix(100, 100, 1, 1, 170));
    scene.text->Update(a2dCanvasObject::updatemask_force);
    scene.Render();
    const auto texts = scene.Calls("text");
    ASSERT_EQ(texts.size(), 1u);
    double x = 12, y = 12;
    texts[0].m_transform.TransformPoint(x, y);
    EXPECT_NEAR(x, 100.0, 1e-9);
    EXPECT_NEAR(y, 100.0, 1e-9);
    EXPECT_EQ(scene.drawer->GetTransformDepth(), 0u);
}

TEST(a2dTextRenderTest, HitOnTheBoxWithinTheMargin)
{
    TextScene scene("ab\ncd");
    struct Case
    {
        double x, y;
        int how;
    };
    const Case cases[] = {
        { 6, 13, a2dHitResult::hit_fill },
        { 12.4, 13, a2dHitResult::hit_stroke },
        { 12.6, 13, 0 },
        { -0.4, 26.4, a2dHitResult::hit_stroke },
    };
    for (const Case& c : cases)
    {
        scene.ic.SetHitMarginWorld(0.5);
        a2dHitEvent hit(c.x, c.y);
        const bool found = scene.text->IsHitWorld(scene.ic, hit) != nullptr;
        EXPECT_EQ(found, c.how != 0) << c.x << "," << c.y;
        EXPECT_EQ(hit.m_how.m_how, c.how) << c.x << "," << c.y;
    }
}

TEST(a2dTextRenderTest, OneVectorPathALine)
{
    TextScene scene("ab\nc\n", wxMINX | wxMINY);
    scene.text->SetPosXY(100, 0, false);
    std::unique_ptr<a2dCanvasObjectList> paths(scene.text->ConvertToVpaths(true));
    ASSERT_EQ(paths->size(), 3u);
    std::vector<a2dVectorPath*> each;
    for (const auto& object : *paths)
        each.push_back(dynamic_cast<a2dVectorPath*>(object.Get()));
    ASSERT_NE(each[0], nullptr);
    ASSERT_NE(each[2], nullptr);
    // A move and a line a character.
    EXPECT_EQ(each[0]->GetSegments().size(), 4u);
    EXPECT_EQ(each[2]->GetSegments().size(), 0u);
    // In the parent's frame, line 1 one pitch up.
    EXPECT_DOUBLE_EQ(each[1]->GetSegments()[0]->m_x1, 100.0);
    EXPECT_DOUBLE_EQ(each[1]->GetSegments()[0]->m_y1, 14.0);
    EXPECT_TRUE(each[0]->GetTransformMatrix().IsIdentity());

    std::unique_ptr<a2dCanvasObjectList> local(scene.text->ConvertToVpaths(false));
    a2dVectorPath* first = dynamic_cast<a2dVectorPath*>(local->front());
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->GetSegments()[0]->m_x1, 0.0);
}
