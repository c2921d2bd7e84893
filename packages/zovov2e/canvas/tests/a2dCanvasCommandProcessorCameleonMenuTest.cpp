// The processor's cameleon menu items answered by text: a built-in cameleon made from
// a class name, and a cameleon placed by name; the chooser items without a root.
#include "testsupport/a2dTestSupport.h"

#include "a2dCameleonMenuTestSupport.h"

#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStToolContr.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include <vector>

namespace
{
// Answers the text box with a fixed text; an empty answer is what Cancel gives.
class TextRunner : public a2dUiRunner
{
public:
    TextRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~TextRunner() override { a2dGeneralGlobal::SetUiRunner(m_previous); }

    wxString TextFromUser(const wxString& message, const wxString& caption, const wxString&, wxWindow*) override
    {
        ++m_asked;
        m_message = message;
        m_caption = caption;
        return m_answer;
    }
    int ShowModal(wxDialog&) override
    {
        ++m_dialogs;
        return wxID_CANCEL;
    }

    wxString m_answer;
    wxString m_message, m_caption;
    int m_asked = 0;
    int m_dialogs = 0;

private:
    a2dUiRunner* m_previous;
};

typedef a2dCameleonMenuScene<TextRunner> CameleonMenuScene;
} // namespace

TEST(a2dCanvasCommandProcessorCameleonMenuTest, BuildInMakesACameleonAroundANewObjectOfTheNamedClass)
{
    CameleonMenuScene scene;
    scene.runner.m_answer = "a2dRect";
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_Cameleon_BuildIn()));
    EXPECT_EQ(scene.runner.m_message, "give Build in Canvas Object it's ClassName:");
    EXPECT_EQ(scene.runner.m_caption, "Input Text");
    ASSERT_EQ(scene.announced.size(), 1u);
    a2dCameleon* cameleon = scene.announced[0].Get();
    EXPECT_EQ(cameleon->GetName(), "a2dRect");
    a2dBuildIn* buildIn = cameleon->GetBuildIn(false);
    ASSERT_TRUE(buildIn);
    EXPECT_EQ(buildIn->GetName(), "a2dRect");
    EXPECT_TRUE(dynamic_cast<a2dRect*>(buildIn->GetBuildInObject()));
    // No tool is pushed, and nothing was warned.
    EXPECT_EQ(scene.controller->GetToolCount(), 0u);
    EXPECT_FALSE(a2dTest::LogContains("This BuildIn object not available"));
}

TEST(a2dCanvasCommandProcessorCameleonMenuTest, BuildInOfAForeignUnknownOrNoClassCreatesNothing)
{
    // Registered classes that are no canvas objects, one that is not registered, and
    // Cancel.
    for (const char* answer : { "wxCommandEvent", "a2dCameleonMenuNoSuchClass", "wxObject", "" })
    {
        SCOPED_TRACE(answer);
        a2dTest::ClearLogs();
        CameleonMenuScene scene;
        scene.runner.m_answer = answer;
        EXPECT_TRUE(scene.Select(CmdMenu_PushTool_Cameleon_BuildIn()));
        EXPECT_EQ(scene.runner.m_asked, 1);
        EXPECT_TRUE(scene.announced.empty());
        EXPECT_TRUE(a2dTest::LogContains("This BuildIn object not available", wxLOG_Warning));
        EXPECT_EQ(scene.controller->GetToolCount(), 0u);
    }
}

TEST(a2dCanvasCommandProcessorCameleonMenuTest, InstanceByNamePlacesBuiltInItselfElseSymbolElseDiagram)
{
    CameleonMenuScene scene;
    a2dCameleon* buildInCameleon = scene.AddCameleon("block");
    a2dCanvasObjectPtr wrapped = new a2dRect(0, 0, 10, 10);
    buildInCameleon->AddAppearance(new a2dBuildIn(buildInCameleon, 0, 0, wrapped.Get()));
    a2dCameleon* symbolCameleon = scene.AddCameleon("pump");
    symbolCameleon->GetDiagram(true);
    a2dSymbol* symbol = symbolCameleon->GetSymbol(true);
    a2dCameleon* diagramCameleon = scene.AddCameleon("valve");
    a2dDiagram* diagram = diagramCameleon->GetDiagram(true);
    scene.AddCameleon("empty");

    scene.runner.m_answer = "block";
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_CameleonInst()));
    EXPECT_EQ(scene.runner.m_message, "give a2dCameleon name:");
    a2dDragNewTool* tool = scene.DragNew();
    ASSERT_TRUE(tool);
    // The built-in object itself, not a copy and no instance around it.
    EXPECT_EQ(tool->GetTemplateObject(), wrapped.Get());
    EXPECT_TRUE(tool->GetCentreOnPointer());
    EXPECT_FALSE(tool->GetOneShot());
    EXPECT_EQ(tool->GetInitiatingMenu(), &CmdMenu_PushTool_CameleonInst());

    scene.runner.m_answer = "pump";
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_CameleonInst()));
    ASSERT_TRUE(scene.DragNew());
    a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(scene.DragNew()->GetTemplateObject());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetAppearance(), symbol);

    scene.runner.m_answer = "valve";
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_CameleonInst()));
    ASSERT_TRUE(scene.DragNew());
    instance = dynamic_cast<a2dCameleonInst*>(scene.DragNew()->GetTemplateObject());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetAppearance(), diagram);

    // A cameleon without appearances places nothing.
    a2dBaseTool* before = scene.controller->GetFirstTool();
    scene.runner.m_answer = "empty";
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_CameleonInst()));
    EXPECT_EQ(scene.controller->GetFirstTool(), before);
}

TEST(a2dCanvasCommandProcessorCameleonMenuTest, InstanceByNameCancelUnknownAndNoRoot)
{
    CameleonMenuScene scene;
    scene.AddCameleon("pump")->GetDiagram(true);
    a2dTest::ClearLogs();

    scene.runner.m_answer = "";
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_CameleonInst()));
    EXPECT_EQ(scene.runner.m_asked, 1);
    EXPECT_TRUE(a2dTest::Logs().empty());
    EXPECT_EQ(scene.controller->GetToolCount(), 0u);

    scene.runner.m_answer = "pum";
    EXPECT_TRUE(scene.Select(CmdMenu_PushTool_CameleonInst()));
    EXPECT_TRUE(a2dTest::LogContains("A a2dcameleon with this name does not exist", wxLOG_Warning));
    EXPECT_EQ(scene.controller->GetToolCount(), 0u);

    // Without a root the name items and the choosers ask nothing.
    a2dCameleon::SetCameleonRoot(nullptr);
    for (const a2dMenuIdItem* item : { &CmdMenu_PushTool_CameleonInst(), &CmdMenu_PushTool_CameleonInstDlg(),
                                       &CmdMenu_PushTool_CameleonRefDlg_Diagram(),
                                       &CmdMenu_PushTool_CameleonRefDlg_Symbol(), &CmdMenu_PushTool_CameleonRefDlg() })
    {
        SCOPED_TRACE(item->GetIdName());
        a2dTest::ClearLogs();
        EXPECT_TRUE(scene.Select(*item));
        EXPECT_TRUE(a2dTest::LogContains("a2dCameleon::GetCameleonRoot() not available", wxLOG_Warning));
    }
    EXPECT_EQ(scene.runner.m_asked, 2);
    EXPECT_EQ(scene.runner.m_dialogs, 0);
    EXPECT_EQ(scene.controller->GetToolCount(), 0u);
}
