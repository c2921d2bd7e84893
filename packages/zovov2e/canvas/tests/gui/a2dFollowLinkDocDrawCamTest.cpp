// The follow-link tool: a click on a cameleon instance shows its cameleon's diagram,
// a click on a text with a file URL asks the document manager to open that file.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dFollowLinkDocDrawCam.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStToolContr.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocviewGlobal.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/uri.h>

#include <vector>

namespace
{
// A document manager that records what it is asked to open.
class RecordingManager : public a2dDocumentCommandProcessor
{
public:
    a2dError CreateDocument(const wxString& path, a2dDocumentFlagMask flags, a2dDocumentTemplate*, int,
                            a2dTemplateFlagMask) override
    {
        m_paths.push_back(path);
        m_flags.push_back(flags);
        return a2dError_Canceled;
    }
    std::vector<wxString> m_paths;
    std::vector<a2dDocumentFlagMask> m_flags;
};

struct FollowScene
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDocumentCommandProcessor> previousManager = a2dTheDocviewGlobal->GetDocviewCommandProcessor();
    a2dSmrtPtr<RecordingManager> manager = new RecordingManager;
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("follow");
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dStToolContr> controller;
    a2dSmrtPtr<a2dFollowLinkDocDrawCam> tool;

    FollowScene()
    {
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(manager.Get());
        part->SetShowObject(drawing->GetRootObject());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        controller = new a2dStToolContr(part.Get());
        tool = new a2dFollowLinkDocDrawCam(controller.Get());
        controller->PushTool(tool.Get());
    }
    ~FollowScene()
    {
        controller->PopAllTools(true);
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(previousManager.Get());
    }
};
} // namespace

TEST(a2dFollowLinkDocDrawCamTest, AnInstanceShowsItsCameleonsDiagram)
{
    FollowScene scene;
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("pump");
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    ASSERT_TRUE(diagram && diagram->GetDrawing());
    diagram->GetDrawing()->Append(new a2dRect(0, 0, 10, 10));
    a2dSmrtPtr<a2dCameleonInst> instance = new a2dCameleonInst(0, 0, diagram);
    EXPECT_TRUE(scene.tool->FollowLink(instance.Get()));
    EXPECT_EQ(scene.part->GetShowObject(), diagram->GetDrawing()->GetRootObject());
    EXPECT_TRUE(scene.manager->m_paths.empty());

    // A cameleon without a diagram, and an object without a link, show nothing new.
    scene.part->SetShowObject(scene.drawing->GetRootObject());
    a2dSmrtPtr<a2dCameleon> bare = new a2dCameleon("bare");
    a2dSmrtPtr<a2dCameleonInst> symbolOnly = new a2dCameleonInst(0, 0, bare->GetSymbol(true));
    EXPECT_FALSE(scene.tool->FollowLink(symbolOnly.Get()));
    a2dSmrtPtr<a2dRect> plain = new a2dRect(0, 0, 5, 5);
    EXPECT_FALSE(scene.tool->FollowLink(plain.Get()));
    EXPECT_EQ(scene.part->GetShowObject(), scene.drawing->GetRootObject());
}

TEST(a2dFollowLinkDocDrawCamTest, AFileUrlAsksTheDocumentManagerToOpenTheFile)
{
    a2dTest::TempDir dir;
    const wxString path = wxFileName(dir.Path(), "other plan.cvg").GetFullPath();
    {
        wxFFile fixture(path, "w");
        fixture.Write("<cvg/>");
    }
    FollowScene scene;
    a2dRect* linked = new a2dRect(10, 10, 40, 20);
    a2dCanvasObject::PROPID_URI->SetPropertyToObject(linked, wxURI(wxFileName::FileNameToURL(wxFileName(path))));
    scene.drawing->GetRootObject()->Append(linked);
    scene.drawing->GetRootObject()->Update(a2dCanvasObject::updatemask_force);
    EXPECT_TRUE(scene.tool->FollowLink(linked));
    ASSERT_EQ(scene.manager->m_paths.size(), 1u);
    EXPECT_EQ(scene.manager->m_paths[0], path);
    scene.manager->m_paths.clear();

    // A click on it, through the tool's own mouse handling.
    double xw = 0, yw = 0;
    int x = 0, y = 0;
    for (y = 0; y < 100; ++y)
    {
        for (x = 0; x < 200; ++x)
        {
            scene.tool->MouseToToolWorld(x, y, xw, yw);
            if (xw > 20 && xw < 40 && yw > 15 && yw < 25)
                break;
        }
        if (x < 200)
            break;
    }
    ASSERT_LT(y, 100);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.m_x = x;
    press.m_y = y;
    press.SetLeftDown(true);
    scene.tool->ProcessEvent(press);
    ASSERT_EQ(scene.manager->m_paths.size(), 1u);
    EXPECT_EQ(scene.manager->m_paths[0], path);

    // Another scheme is no file to open.
    a2dSmrtPtr<a2dRect> web = new a2dRect(0, 0, 5, 5);
    a2dCanvasObject::PROPID_URI->SetPropertyToObject(web.Get(), wxURI("http://example.invalid/plan.cvg"));
    EXPECT_FALSE(scene.tool->FollowLink(web.Get()));
    EXPECT_EQ(scene.manager->m_paths.size(), 1u);
}
