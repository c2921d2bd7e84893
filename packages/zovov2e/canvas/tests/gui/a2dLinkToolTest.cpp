// The link tool: a dragged rectangle becomes one undoable text naming the chosen file
// and carrying it as its URL; a cancelled file selector or Escape adds nothing.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dLinkTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dText.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/uri.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace
{
class LinkRunner : public a2dUiRunner
{
public:
    wxString FileSelector(const wxString&, const wxString&, const wxString&, const wxString&,
                          const wxString&, int flags, wxWindow*) override
    {
        m_flags.push_back(flags);
        if (m_answers.empty())
            return wxString();
        const wxString answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    std::deque<wxString> m_answers;
    std::vector<int> m_flags;
};

// A drawing shown by a part without a window, a stack controller with a link tool on
// top and a scripted file selector.
struct LinkScene
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    LinkRunner runner;
    a2dUiRunner* previousRunner = a2dGeneralGlobal::SetUiRunner(&runner);
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("link");
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dStToolContr> controller;
    a2dSmrtPtr<a2dLinkTool> tool;

    explicit LinkScene(bool oneShot = false)
    {
        part->SetShowObject(drawing->GetRootObject());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        controller = new a2dStToolContr(part.Get());
        tool = new a2dLinkTool(controller.Get());
        tool->SetOneShot(oneShot);
        controller->PushTool(tool.Get());
    }
    ~LinkScene()
    {
        controller->PopAllTools(true);
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
        a2dGeneralGlobal::SetUiRunner(previousRunner);
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
    std::vector<a2dText*> Texts() const
    {
        std::vector<a2dText*> texts;
        const a2dCanvasObjectList* children = drawing->GetRootObject()->GetChildObjectList();
        if (children && children != wxNullCanvasObjectList)
            for (const a2dCanvasObjectPtr& child : *children)
                if (a2dText* text = dynamic_cast<a2dText*>(child.Get()); text && !text->GetRelease())
                    texts.push_back(text);
        return texts;
    }
    void Mouse(wxEventType type, int x, int y, bool left)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.SetLeftDown(left);
        tool->ProcessEvent(event);
    }
    void Drag(int x1, int y1, int x2, int y2)
    {
        Mouse(wxEVT_LEFT_DOWN, x1, y1, true);
        Mouse(wxEVT_MOTION, (x1 + x2) / 2, (y1 + y2) / 2, true);
        Mouse(wxEVT_LEFT_UP, x2, y2, false);
    }
};
} // namespace

TEST(a2dLinkToolTest, ADraggedRectangleBecomesOneUndoableTextLinkingTheChosenFile)
{
    LinkScene scene;
    const wxString file = wxFileName(wxFileName::GetTempDir(), "my plan#2.cvg").GetFullPath();
    scene.runner.m_answers.push_back(file);
    scene.Drag(20, 10, 80, 50);

    ASSERT_EQ(scene.runner.m_flags.size(), 1u);
    EXPECT_TRUE(scene.runner.m_flags[0] & wxFD_OPEN);
    std::vector<a2dText*> texts = scene.Texts();
    ASSERT_EQ(texts.size(), 1u);
    a2dText* text = texts[0];
    EXPECT_EQ(text->GetText(), "my plan#2.cvg");
    // The URL names the file itself, blank and '#' included.
    const wxURI url = a2dCanvasObject::PROPID_URI->GetPropertyValue(text);
    EXPECT_EQ(url.GetScheme(), "file");
    EXPECT_EQ(wxFileName::URLToFileName(url.BuildURI()).GetFullPath(), file);

    // It sits in the dragged rectangle and is as high as it.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    scene.tool->MouseToToolWorld(20, 10, x1, y1);
    scene.tool->MouseToToolWorld(80, 50, x2, y2);
    EXPECT_DOUBLE_EQ(text->GetPosX(), std::min(x1, x2));
    EXPECT_DOUBLE_EQ(text->GetPosY(), std::min(y1, y2));
    EXPECT_NEAR(text->GetFont().GetSize(), std::fabs(y2 - y1), 1e-9);

    // One undo takes it back, a redo brings it again.
    ASSERT_TRUE(scene.Processor()->Undo());
    EXPECT_TRUE(scene.Texts().empty());
    EXPECT_FALSE(scene.Processor()->CanUndo());
    ASSERT_TRUE(scene.Processor()->Redo());
    EXPECT_EQ(scene.Texts().size(), 1u);
}

TEST(a2dLinkToolTest, ACancelledSelectorOrEscapeMakesNothing)
{
    LinkScene scene;
    scene.Drag(20, 10, 80, 50);
    EXPECT_EQ(scene.runner.m_flags.size(), 1u);
    EXPECT_TRUE(scene.Texts().empty());
    EXPECT_FALSE(scene.Processor()->CanUndo());

    // Escape during the drag drops it: the release asks nothing.
    scene.runner.m_answers.push_back("/tmp/never.cvg");
    scene.Mouse(wxEVT_LEFT_DOWN, 20, 10, true);
    wxKeyEvent escape(wxEVT_CHAR);
    escape.m_keyCode = WXK_ESCAPE;
    scene.tool->ProcessEvent(escape);
    scene.Mouse(wxEVT_LEFT_UP, 80, 50, false);
    EXPECT_EQ(scene.runner.m_flags.size(), 1u);
    EXPECT_TRUE(scene.Texts().empty());
}

TEST(a2dLinkToolTest, AOneShotToolStopsAfterOneLinkAnOtherGoesOn)
{
    for (bool oneShot : { true, false })
    {
        LinkScene scene(oneShot);
        scene.runner.m_answers = { "/tmp/a.cvg", "/tmp/b.cvg" };
        scene.Drag(20, 10, 80, 50);
        EXPECT_EQ(scene.tool->GetStopTool(), oneShot) << oneShot;
        if (!oneShot)
        {
            scene.Drag(100, 10, 150, 30);
            EXPECT_EQ(scene.Texts().size(), 2u);
        }
    }
}
