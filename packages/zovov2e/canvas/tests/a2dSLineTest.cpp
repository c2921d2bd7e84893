// The straight line: box with and without its band, drawing, hits along the segment
// and at a point-like line, end point access in either frame, snapping, its XML form,
// and editing by its end points.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dSLine.h"
#include "canvas/a2dToolContr.h"
#include "canvas/a2dVectorPath.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace a2dCanvasXmlTest;

TEST(a2dSLineTest, BoxAndDrawingWithAndWithoutBand)
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200, drawer);
    a2dIterC ic(part.Get(), 0);

    a2dSmrtPtr<a2dSLine> thin = new a2dSLine(0, 0, 10, 0);
    EXPECT_EQ(thin->GetUnTransformedBbox(), a2dBoundingBox(0, 0, 10, 0));
    thin->Render(ic, 1);
    ASSERT_EQ(drawer->m_calls.size(), 1u);
    EXPECT_EQ(drawer->m_calls[0].m_what, "line");

    drawer->m_calls.clear();
    a2dSmrtPtr<a2dSLine> wide = new a2dSLine(0, 0, 10, 0, 2);
    EXPECT_EQ(wide->GetUnTransformedBbox(), a2dBoundingBox(-1, -1, 11, 1));
    EXPECT_EQ(wide->GetUnTransformedBbox(1), a2dBoundingBox(0, 0, 10, 0));
    wide->Render(ic, 1);
    const RecordingDrawer::Call* band = drawer->Find("polygon");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->m_fillRule, wxODDEVEN_RULE);
    EXPECT_EQ(band->m_points, (a2dVertexArray{ { 0, 1 }, { 10, 1 }, { 10, -1 }, { 0, -1 } }));
}

TEST(a2dSLineTest, HitsAlongTheSegmentAndAtAPoint)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    struct Case
    {
        double x1, y1, x2, y2, width, px, py;
        bool hit;
    };
    const Case cases[] = {
        { 0, 0, 10, 0, 2, 5, 1.4, true },
        { 0, 0, 10, 0, 2, 5, 1.6, false },
        { 0, 0, 10, 0, 2, 11.4, 0, true }, // around the end too
        { 3, 3, 3, 3, 8, 3.4, 3.4, true },  // a point: the margin square, whatever the width
        { 3, 3, 3, 3, 8, 3.6, 3, false },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dSLine> line = new a2dSLine(c.x1, c.y1, c.x2, c.y2, c.width);
        line->SetStroke(a2dStroke());
        line->Update(a2dCanvasObject::updatemask_force);
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(0.5);
        a2dHitEvent hit(c.px, c.py);
        EXPECT_EQ(line->IsHitWorld(ic, hit) != nullptr, c.hit) << c.px << "," << c.py;
        if (c.hit && c.x1 != c.x2)
        {
            EXPECT_TRUE(hit.m_how.IsStrokeHit());
        }
    }
}

TEST(a2dSLineTest, EndPointsInEitherFrame)
{
    a2dSmrtPtr<a2dSLine> line = new a2dSLine(0, 0, 10, 0);
    line->SetPosXY(10, 0, false);
    line->SetPosXY1(5, 5);
    EXPECT_DOUBLE_EQ(line->GetPosX1(false), -5.0);
    EXPECT_DOUBLE_EQ(line->GetPosY1(false), 5.0);
    EXPECT_DOUBLE_EQ(line->GetPosX1(), 5.0);
    line->SetPosXY2(0, 0, false);
    EXPECT_DOUBLE_EQ(line->GetLength(), std::hypot(5.0, 5.0));

    std::unique_ptr<a2dCanvasObjectList> paths(line->ConvertToVpaths(true));
    const a2dVectorPath* path = dynamic_cast<const a2dVectorPath*>(paths->front());
    ASSERT_NE(path, nullptr);
    EXPECT_DOUBLE_EQ(path->GetSegments()[0]->m_x1, 5.0);
    EXPECT_DOUBLE_EQ(path->GetSegments()[1]->m_x1, 10.0);

    EXPECT_TRUE(line->EliminateMatrix());
    EXPECT_TRUE(line->GetTransformMatrix().IsIdentity());
    EXPECT_DOUBLE_EQ(line->GetPosX1(false), 5.0);
    EXPECT_DOUBLE_EQ(line->GetPosX2(false), 10.0);

    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dIterC ic(part.Get(), 0);
    wxPoint2DDouble best(1e9, 1e9);
    EXPECT_TRUE(line->RestrictToObject(ic, wxPoint2DDouble(9.5, 0.5), best, 0x200, 1));
    EXPECT_EQ(best, wxPoint2DDouble(10, 0));
    EXPECT_EQ(line->GetPropertyId("X2"), a2dSLine::PROPID_X2);
    EXPECT_EQ(line->GetBeginObject(), nullptr);
}

TEST(a2dSLineTest, XmlWritesTheContourOnlyWhenSet)
{
    a2dSmrtPtr<a2dSLine> line = new a2dSLine(1, 2, 3, 4);
    const std::string xml = SaveXml(*line);
    EXPECT_NE(xml.find("x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("contourwidth"), std::string::npos);
    a2dSmrtPtr<a2dSLine> wide = new a2dSLine(1, 2, 3, 4, 3);
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(SaveXml(*wide, 2.0));
    a2dSLine* back = dynamic_cast<a2dSLine*>(loaded.Get());
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->GetContourWidth(), 6.0);
    EXPECT_DOUBLE_EQ(back->GetPosX2(false), 6.0);
}

namespace
{
// A line (0, 0)-(10, 0) at (5, 0) in a drawing, edited through a tool.
struct LineEdit
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("edit", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<a2dSLine> line = new a2dSLine(0, 0, 10, 0);
    a2dSmrtPtr<a2dToolContr> controller = new a2dToolContr(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    a2dCanvasObjectPtr copy;

    LineEdit()
    {
        line->SetEditable(true);
        line->SetPosXY(5, 0, false);
        top->Append(line.Get());
        top->SetRoot(drawing.Get());
        part->SetShowObject(top.Get());
        tool->SetParentObject(top.Get());
    }
    ~LineEdit()
    {
        if (copy && copy->GetEditingRender())
            copy->EndEdit();
        part->ClearCorridor();
        part->SetShowObject(nullptr);
    }
    std::vector<wxString> HandleNames() const
    {
        std::vector<wxString> names;
        for (const a2dCanvasObjectPtr& child : *copy->GetChildObjectList())
            if (child && !child->GetRelease() && dynamic_cast<a2dHandle*>(child.Get()))
                names.push_back(child->GetName());
        return names;
    }
    // A handle event for the copy, with the context entered down to the copy.
    void HandleEvent(const wxString& name, wxEventType type, bool leftHeld, double x, double y)
    {
        a2dIterC ic(part.Get(), 0);
        a2dIterCUScope level(ic, copy.Get());
        wxMouseEvent mouse(type);
        mouse.SetLeftDown(leftHeld);
        // The copy's own handle of that name, as the handle passes its events on.
        a2dCanvasObjectPtr handle = copy->Find(name);
        if (!handle)
            handle = new a2dHandle(copy.Get(), 0, 0, name);
        a2dHandleMouseEvent event(&ic, handle.Get(), x, y, mouse);
        copy->ProcessEvent(event);
    }
    void Tab()
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = WXK_TAB;
        copy->ProcessEvent(key);
    }
};
} // namespace

TEST(a2dSLineTest, EditModeOneHasEndPointHandlesAndTabSwitches)
{
    LineEdit edit;
    edit.copy = edit.line->StartEdit(edit.tool.Get(), 1, 0);
    ASSERT_NE(edit.copy.Get(), nullptr);
    EXPECT_EQ(edit.HandleNames(), (std::vector<wxString>{ "__startpoint__", "__endpoint__" }));
    a2dCanvasObject* end = edit.copy->Find("__endpoint__");
    ASSERT_NE(end, nullptr);
    EXPECT_DOUBLE_EQ(end->GetPosX(), 10.0);
    EXPECT_TRUE(end->GetBin2());
    EXPECT_FALSE(end->GetPrerenderaschild());

    edit.Tab();
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(edit.copy.Get()), 0);
    const std::vector<wxString> standard = edit.HandleNames();
    EXPECT_EQ(std::count(standard.begin(), standard.end(), "__endpoint__"), 0);
    EXPECT_GT(standard.size(), 2u);
    EXPECT_FALSE(a2dCanvasObject::PROPID_IncludeChildren->GetPropertyValue(edit.copy.Get()));

    edit.Tab();
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(edit.copy.Get()), 1);
    EXPECT_EQ(edit.HandleNames(), (std::vector<wxString>{ "__startpoint__", "__endpoint__" }));

    // Keys other than Tab, and Tab on the line itself, go on.
    wxKeyEvent other(wxEVT_CHAR);
    other.m_keyCode = 'a';
    edit.copy->ProcessEvent(other);
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(edit.copy.Get()), 1);
}

TEST(a2dSLineTest, DragMovesTheCopyAndEachReleaseIsOneUndoableMove)
{
    LineEdit edit;
    edit.copy = edit.line->StartEdit(edit.tool.Get(), 1, 0);
    ASSERT_NE(edit.copy.Get(), nullptr);
    a2dCanvasCommandProcessor* processor = edit.drawing->GetCanvasCommandProcessor();

    // World (25, 4) is (20, 4) in the line's frame.
    edit.HandleEvent("__endpoint__", wxEVT_MOTION, true, 22, 3);
    edit.HandleEvent("__endpoint__", wxEVT_MOTION, true, 25, 4);
    a2dSLine* copy = dynamic_cast<a2dSLine*>(edit.copy.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(copy->GetPosX2(false), 20.0);
    EXPECT_DOUBLE_EQ(copy->GetPosY2(false), 4.0);
    EXPECT_DOUBLE_EQ(edit.copy->Find("__endpoint__")->GetPosX(), 20.0);
    // The edited line waits for the release.
    EXPECT_DOUBLE_EQ(edit.line->GetPosX2(false), 10.0);
    EXPECT_FALSE(processor->CanUndo());

    edit.HandleEvent("__endpoint__", wxEVT_LEFT_UP, false, 25, 4);
    EXPECT_DOUBLE_EQ(edit.line->GetPosX2(false), 20.0);
    EXPECT_DOUBLE_EQ(edit.line->GetPosY2(false), 4.0);
    ASSERT_TRUE(processor->CanUndo());
    EXPECT_NE(dynamic_cast<a2dCommand_MovePoint*>(processor->GetCurrentCommand()), nullptr);
    ASSERT_TRUE(processor->Undo());
    EXPECT_DOUBLE_EQ(edit.line->GetPosX2(false), 10.0);
    EXPECT_FALSE(processor->CanUndo());

    // Another handle's motion is not the line's.
    edit.HandleEvent("handle1", wxEVT_MOTION, true, 0, 0);
    EXPECT_DOUBLE_EQ(copy->GetPosX1(false), 0.0);
}
