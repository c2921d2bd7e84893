// Masked conversion and style commands: conversion kinds with released sources, the
// target layer check before anything is taken out, the geometry commands that only
// record, rectangles from images with their undo, URL and fill/stroke backups, the
// extended style rules and the text changes, each with undo and redo by identity.
#include "testsupport/a2dTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCommand_ConvertMask.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dImage.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dText.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"
#include "general/a2dValueProperties.h"

typedef a2dCanvasObjectFlags F;

namespace
{
class MessageRecorder : public a2dUiRunner
{
public:
    MessageRecorder() : m_previous(a2dGeneralGlobal::SetUiRunner(this)) {}
    ~MessageRecorder() override { a2dGeneralGlobal::SetUiRunner(m_previous); }
    int MessageBox(const wxString& message, const wxString&, long, wxWindow*) override
    {
        m_messages.push_back(message);
        return wxOK;
    }
    std::vector<wxString> m_messages;

private:
    a2dUiRunner* m_previous;
};

a2dVertexList* Points(std::initializer_list<std::pair<double, double>> points)
{
    a2dVertexList* list = new a2dVertexList();
    for (const auto& p : points)
        list->push_back(new a2dLineSegment(p.first, p.second));
    return list;
}

std::string Coordinates(const a2dVertexList* list)
{
    std::string text;
    for (const auto& segment : *list)
        text += "(" + std::to_string(static_cast<int>(std::lround(segment->m_x))) + "," +
                std::to_string(static_cast<int>(std::lround(segment->m_y))) + ")";
    return text;
}

// The root of a drawing holds the children a (rect), b (given), c (rect), all on
// layer 1; the drawing's own habitat has the target layer 7.
struct ConvertFixture
{
    explicit ConvertFixture(a2dCanvasObject* middle = nullptr)
    {
        // An own habitat, so that the global one stays as other tests expect it.
        drawing = new a2dDrawing(wxEmptyString, new a2dHabitat);
        root = drawing->GetRootObject();
        drawing->GetHabitat()->SetTarget(7);
        a2dCanvasObject* a = new a2dRect(0, 0, 10, 10);
        a2dCanvasObject* b = middle ? middle : new a2dRect(20, 0, 10, 10);
        a2dCanvasObject* c = new a2dRect(40, 0, 10, 10);
        const char* names = "abc";
        int i = 0;
        for (a2dCanvasObject* object : { a, b, c })
        {
            object->SetName(wxString(wxUniChar(names[i++])));
            object->SetLayer(1);
            drawing->Append(object);
            objects.push_back(object);
        }
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCommandProcessor(); }
    bool Submit(a2dCommand* command) { return Processor()->Submit(command, true); }
    std::vector<a2dCanvasObject*> Live() const
    {
        std::vector<a2dCanvasObject*> live;
        for (const a2dCanvasObjectPtr& child : *root->GetChildObjectList())
            if (child && !child->GetRelease())
                live.push_back(child.Get());
        return live;
    }
    // Names of the live children, "+" for one the fixture did not make.
    std::string Order() const
    {
        std::string order;
        for (a2dCanvasObject* child : Live())
        {
            const std::string name = child->GetName().utf8_string();
            order += name.size() == 1 && name[0] >= 'a' && name[0] <= 'd' ? name : std::string("+");
        }
        return order;
    }

    a2dSmrtPtr<a2dDrawing> drawing;
    a2dCanvasObject* root;
    std::vector<a2dCanvasObject*> objects;
};
} // namespace

TEST(a2dCommandConvertMaskTest, KindZeroReleasesTheSourceAndUndoPutsItBackInPlace)
{
    for (bool keepLayer : { false, true })
    {
        SCOPED_TRACE(keepLayer ? "keep layer" : "target layer");
        a2dPolygonL* polygon = new a2dPolygonL(Points({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
        ConvertFixture f(polygon);
        a2dCanvasObjectPtr source(polygon);
        polygon->SetSelected(true);

        ASSERT_TRUE(f.Submit(new a2dCommand_ConvertMask(f.root, 0, -1, F::SELECTED, true, keepLayer)));
        ASSERT_EQ(f.Order(), "ac+");
        a2dPolygonL* made = dynamic_cast<a2dPolygonL*>(f.Live()[2]);
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made, polygon);
        EXPECT_EQ(Coordinates(made->GetSegments()), "(0,0)(10,0)(10,10)");
        EXPECT_EQ(made->GetLayer(), keepLayer ? 1 : 7);
        EXPECT_TRUE(made->GetBin());
        a2dCanvasObjectPtr result(made);

        // Twice, to see that undo and redo are stable and redo brings the same result.
        for (int round = 0; round < 2; ++round)
        {
            SCOPED_TRACE(round);
            ASSERT_TRUE(f.Processor()->Undo());
            EXPECT_EQ(f.Order(), "abc");
            EXPECT_EQ(f.Live()[1], polygon);
            ASSERT_TRUE(f.Processor()->Redo());
            EXPECT_EQ(f.Order(), "ac+");
            EXPECT_EQ(f.Live()[2], made);
        }
    }
}

TEST(a2dCommandConvertMaskTest, RefusedTargetLayerTakesNothingOut)
{
    a2dPolygonL* polygon = new a2dPolygonL(Points({ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    ConvertFixture f(polygon);
    polygon->SetSelected(true);
    MessageRecorder runner;

    a2dSmrtPtr<a2dCommand_ConvertMask> command(
        new a2dCommand_ConvertMask(f.root, 0, wxLAYER_ALL, F::SELECTED, true, false));
    EXPECT_TRUE(command->PreDo());
    EXPECT_EQ(f.Order(), "abc");
    EXPECT_FALSE(command->Do());
    EXPECT_EQ(f.Order(), "abc");
    EXPECT_TRUE(command->GetSources().empty());
    ASSERT_EQ(runner.m_messages.size(), 1u);
    EXPECT_EQ(runner.m_messages[0], "Target Layer is not available");

    // Through the processor the same: the polygon stays where it was.
    f.drawing->GetHabitat()->SetTarget(0);
    f.Submit(new a2dCommand_ConvertMask(f.root, 1, 40000, F::SELECTED, true, false));
    EXPECT_EQ(f.Order(), "abc");
    EXPECT_EQ(f.Live()[1], polygon);
}

TEST(a2dCommandConvertMaskTest, TwoPointPolygonsYieldNothing)
{
    for (int kind : { 0, 1, 6 })
    {
        SCOPED_TRACE(kind);
        a2dPolygonL* polygon = new a2dPolygonL(Points({ { 0, 0 }, { 10, 0 } }));
        ConvertFixture f(polygon);
        polygon->SetSelected(true);
        a2dSmrtPtr<a2dCommand_ConvertMask> command(
            new a2dCommand_ConvertMask(f.root, kind, -1, F::SELECTED, true, false));
        ASSERT_TRUE(f.Submit(command.Get()));
        EXPECT_EQ(f.Order(), "ac");
        EXPECT_TRUE(command->GetResults().empty());
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(f.Order(), "abc");
    }
}

TEST(a2dCommandConvertMaskTest, PolygonToPolylinesGetsTheLayerAndBin)
{
    a2dPolygonL* polygon = new a2dPolygonL(Points({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }));
    ConvertFixture f(polygon);
    polygon->SetSelected(true);
    ASSERT_TRUE(f.Submit(new a2dCommand_ConvertMask(f.root, 6, -1, F::SELECTED, false, false)));
    // Without release the source stays.
    ASSERT_EQ(f.Order(), "abc+");
    a2dPolylineL* made = dynamic_cast<a2dPolylineL*>(f.Live()[3]);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetLayer(), 7);
    EXPECT_TRUE(made->GetBin());
    EXPECT_GE(made->GetSegments()->size(), 4u);
}

TEST(a2dCommandConvertMaskTest, GeometryCommandsCheckTheLayerAndOnlyRecord)
{
    ConvertFixture f;
    f.objects[0]->SetSelected(true);
    f.objects[2]->SetSelected(true);
    a2dSmrtPtr<a2dCommandMaskGeometry> commands[] = {
        new a2dCommand_MergeMask(f.root), new a2dCommand_OffsetMask(f.root), new a2dCommand_CreateRingMask(f.root),
        new a2dCommand_PolygonToSurfaceMask(f.root), new a2dCommand_SurfaceToPolygonMask(f.root)
    };
    for (auto& command : commands)
    {
        SCOPED_TRACE(command->GetCommandId()->GetName().utf8_string());
        ASSERT_TRUE(f.Submit(command.Get()));
        EXPECT_EQ(f.Order(), "abc");
        ASSERT_EQ(command->GetSources().size(), 2u);
        EXPECT_EQ(command->GetPositions(), (std::vector<long>{ 0, 2 }));
        EXPECT_TRUE(command->GetResults().empty());
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(f.Order(), "abc");
        EXPECT_TRUE(command->GetSources().empty());
    }
    MessageRecorder runner;
    a2dCommand_MergeMask refused(f.root);
    refused.m_target = wxLAYER_ALL;
    EXPECT_FALSE(refused.Do());
    EXPECT_EQ(runner.m_messages.size(), 1u);
    EXPECT_TRUE(refused.GetSources().empty());
}

TEST(a2dCommandConvertMaskTest, ImagesToRectanglesAreRecordedAndUndone)
{
    // Row 0: the upper bound (dark), black, just above it in red (light), black; row 1
    // light. Two runs, two rectangles.
    wxImage pixels(4, 2);
    pixels.SetRGB(0, 0, 173, 173, 175);
    pixels.SetRGB(1, 0, 0, 0, 0);
    pixels.SetRGB(2, 0, 174, 0, 0);
    pixels.SetRGB(3, 0, 0, 0, 0);
    for (int x = 0; x < 4; ++x)
        pixels.SetRGB(x, 1, 255, 255, 255);
    a2dImage* image = new a2dImage(pixels, 20, 0, 40, 20);
    ConvertFixture f(image);
    image->SetSelected(true);

    a2dSmrtPtr<a2dCommand_ImagesToRectMask> command(new a2dCommand_ImagesToRectMask(f.root));
    ASSERT_TRUE(f.Submit(command.Get()));
    ASSERT_EQ(command->GetRectangles().size(), 2u);
    const std::vector<a2dCanvasObject*> rectangles{ command->GetRectangles().front(),
                                                    command->GetRectangles().back() };
    EXPECT_EQ(f.Live().size(), 5u);
    EXPECT_EQ(f.Live()[1], image);
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(f.Order(), "abc");
        EXPECT_EQ(f.Live()[1], image);
        ASSERT_TRUE(f.Processor()->Redo());
        ASSERT_EQ(f.Live().size(), 5u);
        EXPECT_EQ(f.Live()[3], rectangles[0]);
        EXPECT_EQ(f.Live()[4], rectangles[1]);
    }
}

TEST(a2dCommandConvertMaskTest, FillStrokeAndUrlUndoPutBackupsInPlace)
{
    ConvertFixture f;
    a2dCanvasObject* d = new a2dRect(60, 0, 10, 10);
    d->SetName("d");
    f.drawing->Append(d);
    f.objects.push_back(d);
    f.objects[1]->SetSelected(true);
    f.objects[3]->SetSelected(true);
    f.drawing->GetHabitat()->SetFill(a2dFill(wxColour(0, 255, 0)));
    f.drawing->GetHabitat()->SetStroke(a2dStroke(wxColour(255, 0, 0), 2.0));

    ASSERT_TRUE(f.Submit(new a2dCommand_SetFillStrokeMask(f.root)));
    EXPECT_EQ(f.objects[1]->GetFill().GetColour(), wxColour(0, 255, 0));
    EXPECT_EQ(f.objects[3]->GetStroke().GetColour(), wxColour(255, 0, 0));
    EXPECT_NE(f.objects[0]->GetFill().GetColour(), wxColour(0, 255, 0));
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.Order(), "abcd");
    const std::vector<a2dCanvasObject*> live = f.Live();
    EXPECT_EQ(live[0], f.objects[0]);
    EXPECT_NE(live[1], f.objects[1]);
    EXPECT_EQ(live[2], f.objects[2]);
    EXPECT_NE(live[3], f.objects[3]);
    EXPECT_NE(live[1]->GetFill().GetColour(), wxColour(0, 255, 0));
    EXPECT_FALSE(live[3]->GetRelease());

    // The backups carry the selection, so the URL goes to them.
    const wxURI url("http://example.invalid/x");
    ASSERT_TRUE(f.Submit(new a2dCommand_UrlOnMask(f.root, url)));
    EXPECT_EQ(a2dObject::PROPID_URI->GetPropertyValue(live[1]).BuildURI(), url.BuildURI());
    EXPECT_TRUE(a2dObject::PROPID_URI->GetPropertyValue(live[0]).BuildURI().empty());
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(f.Order(), "abcd");
    EXPECT_TRUE(a2dObject::PROPID_URI->GetPropertyValue(f.Live()[1]).BuildURI().empty());
}

TEST(a2dCommandConvertMaskTest, ExtendedStyleFollowsFilledAndLayerRules)
{
    ConvertFixture f;
    f.drawing->SetLayerSetup(new a2dLayers);
    a2dLayers* layers = f.drawing->GetLayerSetup();
    layers->SetStroke(1, a2dStroke(wxColour(0, 0, 255), 1.0));
    layers->SetFill(1, a2dFill(wxColour(0, 0, 128)));

    a2dCanvasObject* unfilled = f.objects[0];
    a2dCanvasObject* layered = f.objects[1];
    unfilled->SetFilled(false);
    unfilled->SetStroke(a2dStroke(wxColour(10, 10, 10), 1.0));
    unfilled->SetFill(a2dFill(wxColour(20, 20, 20)));
    // Without a stroke of its own it is drawn with the layer's.
    layered->SetStroke(a2dStroke());
    ASSERT_FALSE(layered->GetStroke().GetRefData());
    layered->SetFill(a2dFill(wxColour(30, 30, 30)));
    layered->SetFilled(true);
    for (a2dCanvasObject* object : { unfilled, layered })
        object->SetSpecificFlags(true, F::BIN2);

    auto state = [&]() {
        std::string text;
        for (a2dCanvasObject* object : { unfilled, layered })
        {
            const a2dStroke& stroke = object->GetStroke();
            const a2dFill& fill = object->GetFill();
            text += (!stroke.GetRefData() ? std::string("L")
                                                          : stroke.GetColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_string()) +
                    "/" + fill.GetColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_string() + " ";
        }
        return text;
    };
    const std::string before = state();

    // The dialog set the stroke colour of the first and only a fill for both: the
    // unfilled object keeps its fill, the layer stroke stays a layer stroke.
    a2dExtFill fill(a2dFill(wxColour(0, 255, 0)));
    a2dSmrtPtr<a2dCommand_SetFillStrokeExtMask> fillOnly(
        new a2dCommand_SetFillStrokeExtMask(f.root, a2dExtStroke(), fill));
    ASSERT_TRUE(f.Submit(fillOnly.Get()));
    const std::string after = state();
    EXPECT_EQ(after, "#0A0A0A/#141414 L/#00FF00 ");
    EXPECT_EQ(fillOnly->GetChanged().size(), 1u);

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(state(), before);
        ASSERT_TRUE(f.Processor()->Redo());
        EXPECT_EQ(state(), after);
    }

    a2dExtStroke stroke;
    stroke.SetColour(wxColour(255, 0, 0));
    ASSERT_TRUE(f.Submit(new a2dCommand_SetFillStrokeExtMask(f.root, stroke, fill)));
    // The layer stroke (blue) with the colour set: a stroke of its own now.
    EXPECT_EQ(state(), "#FF0000/#141414 #FF0000/#00FF00 ");
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(state(), after);
}

TEST(a2dCommandConvertMaskTest, TextChangesUndoAndRedoTwice)
{
    a2dText* text = new a2dText("hello");
    ConvertFixture f(text);
    text->SetSpecificFlags(true, F::BIN2);
    const int alignment = text->GetAlignment();
    const unsigned int flags = text->GetTextFlags();
    const int newAlignment = alignment == 1 ? 2 : 1;

    a2dTextChanges changes;
    changes.Set(text->GetFont(), flags, newAlignment, true);
    a2dSmrtPtr<a2dCommand_SetTextChangesMask> command(new a2dCommand_SetTextChangesMask(f.root, changes));
    ASSERT_TRUE(f.Submit(command.Get()));
    EXPECT_EQ(text->GetAlignment(), newAlignment);
    EXPECT_EQ(command->GetChanged().size(), 1u);
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(text->GetAlignment(), alignment);
        EXPECT_EQ(text->GetTextFlags(), flags);
        ASSERT_TRUE(f.Processor()->Redo());
        EXPECT_EQ(text->GetAlignment(), newAlignment);
    }
    // Rectangles among the matched are passed over.
    EXPECT_EQ(f.objects[0]->GetName(), "a");
}

TEST(a2dCommandConvertMaskTest, KindsForArcsPathsAndPartsAddTheirShapes)
{
    struct Case
    {
        int kind;
        int expected;
    };
    // A square: kind 2 one fitted copy, 3 nothing (no polyline), 4 one vector path,
    // 5 four lines.
    const Case cases[] = { { 2, 1 }, { 3, 0 }, { 4, 1 }, { 5, 4 } };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.kind);
        a2dPolygonL* square = new a2dPolygonL(Points({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }));
        ConvertFixture f(square);
        square->SetSelected(true);
        a2dSmrtPtr<a2dCommand_ConvertMask> command(
            new a2dCommand_ConvertMask(f.root, test.kind, -1, F::SELECTED, true, false));
        ASSERT_TRUE(f.Submit(command.Get()));
        EXPECT_EQ(static_cast<int>(command->GetResults().size()), test.expected);
        for (const a2dCanvasObjectPtr& result : command->GetResults())
        {
            EXPECT_EQ(result->GetLayer(), 7);
            EXPECT_TRUE(result->GetBin());
        }
        EXPECT_EQ(f.Live().size(), 2u + test.expected);
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(f.Order(), "abc");
    }
}
