// The drawing processor's tool, view and file operations on the active drawing part:
// the push table, pop-first, drag-new tools, popping with refusal, the edited text,
// the mapping, saving through a safe writer and importing layers files.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dDeleteTool.h"
#include "canvas/a2dCopyMultiTool.h"
#include "canvas/a2dDragMultiNewTool.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dCopyTool.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dDragOrgTool.h"
#include "canvas/a2dDragTool.h"
#include "canvas/a2dDrawArcTool.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingCommandIds.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dDrawLineTool.h"
#include "canvas/a2dDrawPolygonLTool.h"
#include "canvas/a2dDrawPolylineLTool.h"
#include "canvas/a2dDrawTextTool.h"
#include "canvas/a2dEndsLine.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dImageTool.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dSelectTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dText.h"
#include "canvas/a2dToolCommandIds.h"
#include "canvas/a2dZoomTool.h"
#include "general/a2dComEvent.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/filename.h>

#include <functional>

typedef a2dCanvasCommandProcessor P;

namespace
{
// A drawing shown by the active drawing part, with a stack tool controller.
struct ToolScene
{
    a2dDrawingPart* previous = a2dCanvasGlobals->GetActiveDrawingPart();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("tools");
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 100);
    a2dSmrtPtr<a2dStToolContr> controller;

    ToolScene()
    {
        part->SetShowObject(drawing->GetRootObject());
        controller = new a2dStToolContr(part.Get());
        part->SetCanvasToolContr(controller.Get());
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        a2dCanvasGlobals->SetPopBeforePush(true);
        a2dTheGeneralGlobal->ClearErrors();
    }
    ~ToolScene()
    {
        // The habitat is the kit's own: what the tools changed goes back.
        a2dHabitat* habitat = drawing->GetHabitat();
        habitat->SetLineBegin(nullptr);
        habitat->SetLineEnd(nullptr);
        habitat->SetSpline(false);
        a2dCanvasGlobals->SetPopBeforePush(true);
        a2dCanvasGlobals->SetActiveDrawingPart(previous);
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
    }
    P* Processor() const { return drawing->GetCanvasCommandProcessor(); }
    a2dBaseTool* Top() const { return controller->GetFirstTool(); }
    wxString TopClass() const { return Top() ? wxString(Top()->GetClassInfo()->GetClassName()) : wxString(); }
    int LastError() const { return a2dTheGeneralGlobal->GetLastErrorCode(); }
};

// Colour, width in pixels and style of a stroke, to compare with expectations.
std::string Describe(const a2dStroke& stroke)
{
    return (stroke.GetColour().GetAsString(wxC2S_HTML_SYNTAX) + wxString::Format(" %g %s %d", stroke.GetWidth(),
                                                                                   stroke.GetPixelStroke() ? "px" : "w",
                                                                                   static_cast<int>(stroke.GetStyle())))
        .ToStdString();
}

std::string Describe(const a2dFill& fill)
{
    return (fill.GetColour().GetAsString(wxC2S_HTML_SYNTAX) + wxString::Format(" %d", static_cast<int>(fill.GetStyle())))
        .ToStdString();
}

// A tool that answers as told when asked whether it may be popped.
class StubbornTool : public a2dStTool
{
public:
    explicit StubbornTool(a2dStToolContr* controller) : a2dStTool(controller) {}
    bool IsInterruptible() const override { return true; }
    bool CanPop() override { return m_mayPop; }
    bool m_mayPop = false;
};

// Writes a fixed text, or fails after writing part of it.
class TextHandler : public a2dIOHandlerStrOut
{
public:
    bool CanSave(const a2dObject*) override { return m_canSave; }
    bool Save(wxOutputStream& stream, a2dObject*) override
    {
        stream.Write(m_text.data(), m_text.size());
        return m_succeeds;
    }
    std::string m_text = "new content";
    bool m_canSave = true;
    bool m_succeeds = true;
};
} // namespace

TEST(a2dCanvasCommandProcessorToolsTest, EachToolIdPushesItsToolWithItsSettings)
{
    typedef std::function<void(a2dBaseTool*, a2dHabitat*)> Check;
    struct Case
    {
        const a2dCommandId& id;
        int variant;
        const char* className;
        Check check;
    };
    const Case cases[] = {
        {PushTool_Select(), 0, "a2dSelectTool",
         [](a2dBaseTool* tool, a2dHabitat*) {
             EXPECT_TRUE(static_cast<a2dSelectTool*>(tool)->GetShiftIsAdd());
             EXPECT_EQ(Describe(tool->GetStroke()), Describe(a2dStroke(wxColour(200, 0, 0), 0, a2dSTROKE_LONG_DASH)));
         }},
        {PushTool_Select(), 1, "a2dSelectTool",
         [](a2dBaseTool* tool, a2dHabitat*) { EXPECT_FALSE(static_cast<a2dSelectTool*>(tool)->GetShiftIsAdd()); }},
        {PushTool_RecursiveEdit(), 0, "a2dRecursiveEditTool", nullptr},
        {PushTool_ObjectEdit(), 0, "a2dObjectEditTool", nullptr},
        {PushTool_MultiEdit(), 0, "a2dMultiEditTool", nullptr},
        {PushTool_Drag(), 0, "a2dDragTool", nullptr},
        {PushTool_DragOrg(), 0, "a2dDragOrgTool", nullptr},
        {PushTool_Copy(), 0, "a2dCopyTool", nullptr},
        {PushTool_Rotate(), 0, "a2dRotateTool", nullptr},
        {PushTool_Zoom(), 0, "a2dZoomTool",
         [](a2dBaseTool* tool, a2dHabitat*) {
             EXPECT_EQ(Describe(tool->GetStroke()), Describe(a2dStroke(wxColour(0, 0, 0), 1, a2dSTROKE_LONG_DASH)));
         }},
        {PushTool_Delete(), 0, "a2dDeleteTool",
         [](a2dBaseTool* tool, a2dHabitat*) {
             EXPECT_EQ(static_cast<a2dDeleteTool*>(tool)->GetMask(), a2dCanvasObjectFlags::ALL);
         }},
        {PushTool_DrawText(), 0, "a2dDrawTextTool",
         [](a2dBaseTool* tool, a2dHabitat* habitat) {
             EXPECT_EQ(static_cast<a2dDrawTextTool*>(tool)->GetTemplateObject(), habitat->GetTextTemplateObject());
         }},
        {PushTool_Image(), 0, "a2dImageTool",
         [](a2dBaseTool* tool, a2dHabitat*) { EXPECT_FALSE(static_cast<a2dImageTool*>(tool)->GetEmbed()); }},
        {PushTool_Image_Embedded(), 0, "a2dImageTool",
         [](a2dBaseTool* tool, a2dHabitat*) { EXPECT_TRUE(static_cast<a2dImageTool*>(tool)->GetEmbed()); }},
        {PushTool_DrawRectangle(), 0, "a2dDrawRectangleTool", nullptr},
        {PushTool_DrawCircle(), 0, "a2dDrawCircleTool", nullptr},
        {PushTool_DrawLine(), 0, "a2dDrawLineTool",
         [](a2dBaseTool* tool, a2dHabitat*) {
             a2dEndsLine* line = static_cast<a2dDrawLineTool*>(tool)->GetTemplateObject();
             EXPECT_TRUE(line && !dynamic_cast<a2dScaledEndLine*>(line));
         }},
        {PushTool_DrawLineScaledArrow(), 0, "a2dDrawLineTool",
         [](a2dBaseTool* tool, a2dHabitat*) {
             EXPECT_TRUE(dynamic_cast<a2dScaledEndLine*>(static_cast<a2dDrawLineTool*>(tool)->GetTemplateObject()));
         }},
        {PushTool_DrawEllipse(), 0, "a2dDrawEllipseTool", nullptr},
        {PushTool_EllipticArc(), 0, "a2dDrawEllipticArcTool",
         [](a2dBaseTool* tool, a2dHabitat*) { EXPECT_FALSE(static_cast<a2dDrawEllipticArcTool*>(tool)->GetChord()); }},
        {PushTool_EllipticArcChord(), 0, "a2dDrawEllipticArcTool",
         [](a2dBaseTool* tool, a2dHabitat*) { EXPECT_TRUE(static_cast<a2dDrawEllipticArcTool*>(tool)->GetChord()); }},
        {PushTool_DrawArc(), 0, "a2dDrawArcTool",
         [](a2dBaseTool* tool, a2dHabitat*) { EXPECT_FALSE(static_cast<a2dDrawArcTool*>(tool)->GetChord()); }},
        {PushTool_DrawArcChord(), 0, "a2dDrawArcTool",
         [](a2dBaseTool* tool, a2dHabitat*) { EXPECT_TRUE(static_cast<a2dDrawArcTool*>(tool)->GetChord()); }},
        {PushTool_DrawPolylineL_Splined(), 0, "a2dDrawPolylineLTool",
         [](a2dBaseTool* tool, a2dHabitat* habitat) {
             a2dDrawPolylineLTool* polyline = static_cast<a2dDrawPolylineLTool*>(tool);
             EXPECT_TRUE(polyline->GetSpline());
             EXPECT_TRUE(habitat->GetSpline());
             EXPECT_EQ(polyline->GetTemplatePolyline()->GetBeginObject(), habitat->GetLineBegin());
             EXPECT_EQ(polyline->GetTemplatePolyline()->GetEndObject(), habitat->GetLineEnd());
         }},
        {PushTool_DrawPolylineL(), 0, "a2dDrawPolylineLTool",
         [](a2dBaseTool* tool, a2dHabitat* habitat) {
             EXPECT_FALSE(static_cast<a2dDrawPolygonLTool*>(tool)->GetSpline());
             EXPECT_FALSE(habitat->GetSpline());
             EXPECT_EQ(static_cast<a2dDrawPolylineLTool*>(tool)->GetTemplatePolyline()->GetBeginObject(),
                       habitat->GetLineBegin());
         }},
        {PushTool_DrawPolygonL_Splined(), 0, "a2dDrawPolygonLTool",
         [](a2dBaseTool* tool, a2dHabitat* habitat) {
             EXPECT_TRUE(static_cast<a2dDrawPolygonLTool*>(tool)->GetSpline());
             EXPECT_TRUE(habitat->GetSpline());
         }},
        {PushTool_DrawPolygonL(), 0, "a2dDrawPolygonLTool",
         [](a2dBaseTool* tool, a2dHabitat* habitat) {
             EXPECT_FALSE(static_cast<a2dDrawPolygonLTool*>(tool)->GetSpline());
             EXPECT_FALSE(habitat->GetSpline());
         }},
        {PushTool_DragMulti(), 0, "a2dDragMultiTool", nullptr},
        {PushTool_CopyMulti(), 0, "a2dCopyMultiTool", nullptr},
        {PushTool_Property(), 0, "a2dPropertyTool", nullptr},
        {PushTool_Measure(), 0, "a2dMeasureTool", nullptr},
        {PushTool_DrawWirePolylineL(), 0, "a2dDrawWirePolylineLTool", nullptr},
        {PushTool_DrawVPath(), 0, "a2dDrawVPathTool", nullptr},
    };
    ToolScene scene;
    a2dHabitat* habitat = scene.drawing->GetHabitat();
    habitat->SetLineBegin(new a2dRect(0, 0, 1, 1));
    habitat->SetLineEnd(new a2dRect(0, 0, 2, 2));
    for (const bool oneShot : { false, true })
        for (const Case& c : cases)
        {
            SCOPED_TRACE(wxString(c.className) + (oneShot ? " one-shot" : ""));
            EXPECT_TRUE(scene.Processor()->PushToolById(c.id, c.variant, oneShot));
            // The tool pushed before was popped first.
            EXPECT_EQ(scene.controller->GetToolCount(), 1u);
            ASSERT_EQ(scene.TopClass(), c.className);
            a2dStTool* tool = dynamic_cast<a2dStTool*>(scene.Top());
            ASSERT_TRUE(tool);
            EXPECT_TRUE(tool->GetActive());
            const bool editToolOneShot = wxString(c.className) == "a2dObjectEditTool";
            EXPECT_EQ(tool->GetOneShot(), oneShot || editToolOneShot);
            if (dynamic_cast<a2dStDrawTool*>(tool))
            {
                EXPECT_TRUE(tool->GetEditAtEnd());
            }
            if (c.check)
                c.check(tool, habitat);
        }
    EXPECT_EQ(a2dTheGeneralGlobal->GetErrors().size(), 0u);
}

TEST(a2dCanvasCommandProcessorToolsTest, UnknownToolIdReportsAndStillAnswersTrue)
{
    ToolScene scene;
    scene.Processor()->PushToolById(PushTool_Zoom(), 0, false);
    a2dCanvasGlobals->SetPopBeforePush(false);
    for (const a2dCommandId* id : { &PushTool_DragNew(), &PushTool_FollowLink(), &a2dDrawingCommandIds::SetFill() })
    {
        SCOPED_TRACE(id->GetName());
        a2dTheGeneralGlobal->ClearErrors();
        EXPECT_TRUE(scene.Processor()->PushToolById(*id, 0, false));
        EXPECT_EQ(scene.LastError(), a2dError_NoTool.GetErrorCode());
        EXPECT_EQ(scene.controller->GetToolCount(), 1u);
        EXPECT_EQ(scene.TopClass(), "a2dZoomTool");
    }
}

TEST(a2dCanvasCommandProcessorToolsTest, PopToolIdPopsTwoWithPopFirstAndOneWithout)
{
    for (const bool popFirst : { true, false })
    {
        SCOPED_TRACE(popFirst ? "pop first" : "no pop first");
        ToolScene scene;
        a2dCanvasGlobals->SetPopBeforePush(false);
        for (int i = 0; i < 3; ++i)
            scene.Processor()->PushToolById(PushTool_Zoom(), 0, false);
        ASSERT_EQ(scene.controller->GetToolCount(), 3u);
        a2dCanvasGlobals->SetPopBeforePush(popFirst);
        EXPECT_TRUE(scene.Processor()->PushToolById(a2dDrawingCommandIds::PopTool(), 0, false));
        EXPECT_EQ(scene.controller->GetToolCount(), popFirst ? 1u : 2u);
    }
}

TEST(a2dCanvasCommandProcessorToolsTest, ToolOperationsNeedADrawingAndAStackController)
{
    ToolScene scene;
    a2dSmrtPtr<P> orphan = new P;
    EXPECT_FALSE(orphan->PushToolById(PushTool_Zoom(), 0, false));
    EXPECT_EQ(scene.LastError(), a2dError_NoView.GetErrorCode());
    a2dSmrtPtr<a2dRect> rect = new a2dRect(0, 0, 1, 1);
    EXPECT_FALSE(orphan->PushDragNewTool(rect.Get(), CmdMenu_NoMenu()));
    EXPECT_EQ(scene.LastError(), a2dError_NoView.GetErrorCode());

    // A plain controller takes no stack tools.
    a2dSmrtPtr<a2dToolContr> plain = new a2dToolContr(scene.part.Get());
    scene.part->SetCanvasToolContr(plain.Get());
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(scene.Processor()->PushToolById(PushTool_Zoom(), 0, false));
    EXPECT_EQ(scene.LastError(), a2dError_NoController.GetErrorCode());

    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    EXPECT_FALSE(scene.Processor()->PushToolById(PushTool_Zoom(), 0, false));
    EXPECT_EQ(scene.LastError(), a2dError_NoController.GetErrorCode());
    EXPECT_FALSE(scene.Processor()->PopTool());
    EXPECT_EQ(scene.LastError(), a2dError_NoView.GetErrorCode());
    scene.controller->SetDrawingPart(scene.part.Get());
    scene.part->SetCanvasToolContr(scene.controller.Get());
}

TEST(a2dCanvasCommandProcessorToolsTest, DragNewToolReplacesTheOneOnTopAndTakesItsSettings)
{
    ToolScene scene;
    scene.Processor()->PushToolById(PushTool_Zoom(), 0, false);
    a2dCanvasObjectPtr first = new a2dRect(0, 0, 10, 10);
    a2dCanvasObjectPtr second = new a2dRect(0, 0, 20, 20);
    EXPECT_TRUE(scene.Processor()->PushDragNewTool(first.Get(), CmdMenu_NoMenu(), false, false, true));
    EXPECT_TRUE(scene.Processor()->PushDragNewTool(second.Get(), CmdMenu_PushTool_Origin_OneShot(), true, true, false));
    ASSERT_EQ(scene.controller->GetToolCount(), 2u);
    a2dDragNewTool* tool = dynamic_cast<a2dDragNewTool*>(scene.Top());
    ASSERT_TRUE(tool);
    EXPECT_EQ(scene.TopClass(), "a2dDragNewTool");
    EXPECT_EQ(tool->GetTemplateObject(), second.Get());
    EXPECT_EQ(tool->GetInitiatingMenu(), &CmdMenu_PushTool_Origin_OneShot());
    EXPECT_TRUE(tool->GetCentreOnPointer());
    EXPECT_FALSE(tool->GetConnectAfterDrag());
    EXPECT_TRUE(tool->GetOneShot());
    EXPECT_EQ(Describe(tool->GetStroke()), Describe(a2dStroke(wxColour(255, 0, 0), 1, a2dSTROKE_SOLID)));
    EXPECT_EQ(Describe(tool->GetFill()), Describe(a2dFill(wxColour(192, 255, 255), a2dFILL_SOLID)));
    EXPECT_EQ(scene.controller->GetFirstTool(), tool);

    // Without an object the drag-new tool on top still goes.
    EXPECT_FALSE(scene.Processor()->PushDragNewTool(nullptr, CmdMenu_NoMenu()));
    EXPECT_EQ(scene.TopClass(), "a2dZoomTool");
}

TEST(a2dCanvasCommandProcessorToolsTest, PopToolReportsAnEmptyStackAndARefusal)
{
    ToolScene scene;
    EXPECT_FALSE(scene.Processor()->PopTool());
    EXPECT_EQ(scene.LastError(), a2dError_NoTool.GetErrorCode());

    a2dSmrtPtr<StubbornTool> stubborn = new StubbornTool(scene.controller.Get());
    scene.controller->PushTool(stubborn.Get());
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(scene.Processor()->PopTool());
    EXPECT_EQ(scene.LastError(), a2dError_NoTool.GetErrorCode());
    EXPECT_EQ(scene.Top(), stubborn.Get());

    stubborn->m_mayPop = true;
    EXPECT_TRUE(scene.Processor()->PopTool());
    EXPECT_EQ(scene.controller->GetToolCount(), 0u);
    EXPECT_TRUE(stubborn->GetStopTool());
}

TEST(a2dCanvasCommandProcessorToolsTest, StackToolControllerPushesItsTopToolAgainWhenTheStackRunsEmpty)
{
    ToolScene scene;
    a2dSmrtPtr<a2dZoomTool> bottom = new a2dZoomTool(scene.controller.Get());
    scene.controller->SetTopTool(bottom.Get());
    EXPECT_EQ(scene.Top(), bottom.Get());
    scene.Processor()->PushToolById(PushTool_Select(), 0, false);
    // Pop-first took the bottom tool off and the controller put it back underneath.
    EXPECT_EQ(scene.controller->GetToolCount(), 2u);
    EXPECT_EQ(scene.TopClass(), "a2dSelectTool");
    EXPECT_EQ(scene.controller->GetStatusText(2), "a2dSelectTool");
    EXPECT_TRUE(scene.Processor()->PopTool());
    EXPECT_EQ(scene.Top(), bottom.Get());
    EXPECT_TRUE(bottom->GetActive());
    EXPECT_EQ(scene.controller->GetStatusText(2), "a2dZoomTool");
}

TEST(a2dCanvasCommandProcessorToolsTest, EditedTextIsTheTextAnEditToolOnTopEdits)
{
    ToolScene scene;
    EXPECT_EQ(scene.Processor()->GetEditedTextObject(), nullptr);
    scene.Processor()->PushToolById(PushTool_ObjectEdit(), 0, false);
    a2dObjectEditTool* edit = dynamic_cast<a2dObjectEditTool*>(scene.Top());
    ASSERT_TRUE(edit);
    a2dSmrtPtr<a2dText> text = new a2dText("label");
    a2dCanvasObjectPtr rect = new a2dRect(0, 0, 1, 1);
    for (a2dCanvasObject* object : { rect.Get(), static_cast<a2dCanvasObject*>(text.Get()) })
    {
        object->SetEditable(true);
        scene.drawing->GetRootObject()->Append(object);
    }
    edit->StartToEdit(rect.Get());
    ASSERT_TRUE(edit->GetBusy());
    EXPECT_EQ(scene.Processor()->GetEditedTextObject(), nullptr);
    edit->FinishBusyMode(true);

    scene.Processor()->PushToolById(PushTool_ObjectEdit(), 0, false);
    edit = dynamic_cast<a2dObjectEditTool*>(scene.Top());
    ASSERT_TRUE(edit);
    edit->StartToEdit(text.Get());
    ASSERT_TRUE(edit->GetBusy());
    EXPECT_EQ(scene.Processor()->GetEditedTextObject(), text.Get());
}

TEST(a2dCanvasCommandProcessorToolsTest, SetMappingFitsTheRectangleOrTakesUnitsPerPixel)
{
    ToolScene scene;
    a2dDrawer2D* drawer = scene.part->GetDrawer2D();
    ASSERT_TRUE(drawer);
    struct Case
    {
        double x, y, w, h;
        bool asUpp;
        double upp;
    };
    const Case cases[] = {
        {0, 0, 0, 100, false, 1.0}, // a zero side gives one unit per pixel
        {5, 6, 400, 100, false, 2.0},
        {5, 6, 100, 300, false, 3.0},
        {-5, 2, 0.5, 0.5, true, 0.5},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(scene.Processor()->SetMapping(c.x, c.y, c.w, c.h, c.asUpp));
        EXPECT_DOUBLE_EQ(drawer->GetUppX(), c.upp);
        EXPECT_DOUBLE_EQ(drawer->GetVisibleMinX(), c.x);
        EXPECT_DOUBLE_EQ(drawer->GetVisibleMinY(), c.y);
    }
    a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    EXPECT_FALSE(scene.Processor()->SetMapping(0, 0, 1, 1, true));
    EXPECT_EQ(scene.LastError(), a2dError_NoView.GetErrorCode());
    EXPECT_FALSE(scene.Processor()->Print(0));
    EXPECT_FALSE(scene.Processor()->PrintPreview(0));
    EXPECT_TRUE(scene.Processor()->ZoomAll());
}

TEST(a2dCanvasCommandProcessorToolsTest, SaveToFileChecksTheHandlerFirstAndKeepsTheOldFileOnFailure)
{
    ToolScene scene;
    a2dTest::TempDir dir;
    const wxString path = dir.File("drawing.txt");
    a2dTest::WriteBytes(path, "old content");
    a2dSmrtPtr<TextHandler> handler = new TextHandler;
    P* processor = scene.Processor();
    a2dCanvasObject* root = scene.drawing->GetRootObject();

    EXPECT_FALSE(processor->SaveToFile(root, path, nullptr));
    EXPECT_EQ(scene.LastError(), a2dError_IOHandler.GetErrorCode());

    handler->m_canSave = false;
    EXPECT_FALSE(processor->SaveToFile(root, path, handler.Get()));
    EXPECT_EQ(scene.LastError(), a2dError_IOHandler.GetErrorCode());
    EXPECT_EQ(a2dTest::ReadBytes(path), "old content");

    handler->m_canSave = true;
    handler->m_succeeds = false;
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(processor->SaveToFile(root, path, handler.Get()));
    EXPECT_EQ(scene.LastError(), a2dError_SaveFile.GetErrorCode());
    EXPECT_TRUE(a2dTheGeneralGlobal->GetErrorsAsString().Contains(path));
    EXPECT_EQ(a2dTest::ReadBytes(path), "old content");

    handler->m_succeeds = true;
    EXPECT_TRUE(processor->SaveToFile(root, path, handler.Get()));
    EXPECT_EQ(a2dTest::ReadBytes(path), "new content");

    const wxString missing = dir.File("no/such/dir/drawing.txt");
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(processor->SaveToFile(root, missing, handler.Get()));
    EXPECT_EQ(scene.LastError(), a2dError_SaveFile.GetErrorCode());
    EXPECT_TRUE(a2dTheGeneralGlobal->GetErrorsAsString().Contains("could not open file " + missing));
}

TEST(a2dCanvasCommandProcessorToolsTest, ImportLayersReplacesTheSetupOnlyWhenTheFileReads)
{
    // Outlives the drawing that counts into it.
    int setupEvents = 0;
    ToolScene scene;
    a2dTest::TempDir dir;
    a2dSmrtPtr<a2dLayers> written = new a2dLayers;
    written->AddIfMissing(7)->SetName("seven");
    // A name with a variable sign that exists is taken as it is.
    const wxString good = dir.File("lay$ers.cvg");
    ASSERT_TRUE(written->SaveLayers(good));
    const wxString broken = dir.File("broken.cvg");
    a2dTest::WriteBytes(broken, "<?xml version=\"1.0\"?>\n<cvg classname=\"x\"><o classname=\"a2dLayers\"");

    a2dLayers* before = scene.drawing->GetLayerSetup();
    scene.drawing->Bind(wxEVT_COM_EVENT, [&setupEvents](a2dComEvent& event) {
        if (event.GetId() == a2dDrawing::sm_changedLayerSetup)
            ++setupEvents;
        event.Skip();
    });

    P* processor = scene.Processor();
    EXPECT_FALSE(processor->ImportLayers(wxFileName(broken)));
    EXPECT_EQ(scene.drawing->GetLayerSetup(), before);

    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(processor->ImportLayers(wxFileName(dir.File("missing.cvg"))));
    EXPECT_EQ(scene.LastError(), a2dError_FileCouldNotOpen.GetErrorCode());
    EXPECT_FALSE(processor->ImportLayers(wxFileName(dir.File("$NO_SUCH_VARIABLE_H29/x.cvg"))));
    EXPECT_EQ(scene.LastError(), a2dError_CouldNotEvaluatePath.GetErrorCode());
    EXPECT_EQ(scene.drawing->GetLayerSetup(), before);
    EXPECT_EQ(setupEvents, 0);

    EXPECT_TRUE(processor->ImportLayers(wxFileName(good)));
    a2dLayers* imported = scene.drawing->GetLayerSetup();
    ASSERT_NE(imported, before);
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->GetLayerInfo(7)->GetName(), "seven");
    EXPECT_EQ(setupEvents, 1);

    a2dSmrtPtr<P> orphan = new P;
    EXPECT_FALSE(orphan->ImportLayers(wxFileName(good)));
}
