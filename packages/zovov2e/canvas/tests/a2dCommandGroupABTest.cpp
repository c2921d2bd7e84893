// Layer group operations: delete at every depth, copies once per run and again on a
// second run, the circle flag, the operations that do nothing, the small-object report
// and its failure, points at a distance, and the vertex-list resampling beneath it.
#include "testsupport/a2dTestSupport.h"

#include <cmath>
#include <functional>
#include <vector>

#include <wx/ffile.h>
#include <wx/filename.h>

#include "artbase/a2dVertexListOps.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dCommand_GroupAB.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dRect.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"

namespace
{
std::vector<a2dCanvasObject*> Live(a2dCanvasObject* object)
{
    std::vector<a2dCanvasObject*> live;
    if (object->HasChildren())
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
            if (child && !child->GetRelease())
                live.push_back(child.Get());
    return live;
}

// Every live object below object, at any depth.
void Collect(a2dCanvasObject* object, std::vector<a2dCanvasObject*>& into)
{
    for (a2dCanvasObject* child : Live(object))
    {
        into.push_back(child);
        Collect(child, into);
    }
}

size_t CountOnLayer(a2dCanvasObject* top, wxUint16 layer)
{
    std::vector<a2dCanvasObject*> all;
    Collect(top, all);
    size_t count = 0;
    for (a2dCanvasObject* object : all)
        if (object->GetLayer() == layer)
            ++count;
    return count;
}

a2dVertexList* Points(std::initializer_list<std::pair<double, double>> points)
{
    a2dVertexList* list = new a2dVertexList();
    for (const auto& p : points)
        list->push_back(new a2dLineSegment(p.first, p.second));
    return list;
}

template <class T>
T* On(T* object, wxUint16 layer, const char* name = "")
{
    object->SetLayer(layer);
    object->SetName(name);
    return object;
}

// A drawing with its own habitat: group A = layers 1 and 2, target 5.
struct GroupFixture
{
    GroupFixture()
    {
        drawing = new a2dDrawing(wxEmptyString, new a2dHabitat);
        root = drawing->GetRootObject();
        habitat = drawing->GetHabitat();
        habitat->GetGroupA().assign({ 1, 2 });
        habitat->SetTarget(5);
    }
    bool Run(int operation, const std::function<void(a2dCommand_GroupAB::Args&)>& setUp = {})
    {
        a2dCommand_GroupAB::Args args;
        args.operation = operation;
        if (setUp)
            setUp(args);
        a2dSmrtPtr<a2dCommand_GroupAB> command(new a2dCommand_GroupAB(root, args));
        return command->Do();
    }

    a2dSmrtPtr<a2dDrawing> drawing;
    a2dCanvasObject* root;
    a2dHabitat* habitat;
};
} // namespace

TEST(a2dCommandGroupABTest, DeleteReachesEveryDepthAndCannotBeUndone)
{
    GroupFixture f;
    a2dRect* r1 = On(new a2dRect(0, 0, 5, 5), 1, "r1");
    a2dRect* r2 = On(new a2dRect(10, 0, 5, 5), 3, "r2");
    a2dCanvasObject* g = On(new a2dCanvasObject(), 3, "g");
    a2dRect* g1 = On(new a2dRect(20, 0, 5, 5), 2, "g1");
    a2dRect* g2 = On(new a2dRect(30, 0, 5, 5), 4, "g2");
    a2dCanvasObject* h = On(new a2dCanvasObject(), 0, "h");
    a2dRect* h1 = On(new a2dRect(40, 0, 5, 5), 1, "h1");
    g1->SetSelected(true);
    f.root->Append(r1);
    f.root->Append(r2);
    f.root->Append(g);
    g->Append(g1);
    g->Append(g2);
    g->Append(h);
    h->Append(h1);

    a2dCommand_GroupAB::Args args;
    args.operation = 0;
    a2dSmrtPtr<a2dCommand_GroupAB> command(new a2dCommand_GroupAB(f.root, args));
    EXPECT_FALSE(command->CanUndo());
    EXPECT_TRUE(command->Do());
    EXPECT_EQ(Live(f.root), (std::vector<a2dCanvasObject*>{ r2, g }));
    EXPECT_EQ(Live(g), (std::vector<a2dCanvasObject*>{ g2, h }));
    EXPECT_TRUE(Live(h).empty());
    EXPECT_FALSE(command->Undo());
    EXPECT_EQ(Live(f.root).size(), 2u);
    // The target came from the habitat and stays with the command.
    EXPECT_TRUE(command->GetArgs().targetGiven);
    EXPECT_EQ(command->GetArgs().target, 5);
}

TEST(a2dCommandGroupABTest, CopyOnceIntoGroupAAndAgainOnASecondRun)
{
    GroupFixture f;
    f.habitat->GetGroupA().assign({ 1, 5 });
    a2dCanvasObject* g = On(new a2dCanvasObject(), 0, "g");
    f.root->Append(On(new a2dRect(0, 0, 5, 5), 1, "r1"));
    f.root->Append(g);
    g->Append(On(new a2dRect(10, 0, 5, 5), 1, "g1"));

    EXPECT_TRUE(f.Run(2));
    EXPECT_EQ(CountOnLayer(f.root, 5), 2u);
    EXPECT_EQ(CountOnLayer(f.root, 1), 2u);
    // Copies first in their parents, with Bin.
    EXPECT_EQ(Live(g).front()->GetLayer(), 5);
    EXPECT_TRUE(Live(g).front()->GetBin());

    // The second run clears Bin first: the copies are copied too.
    EXPECT_TRUE(f.Run(2));
    EXPECT_EQ(CountOnLayer(f.root, 5), 6u);
    EXPECT_EQ(CountOnLayer(f.root, 1), 2u);
}

TEST(a2dCommandGroupABTest, CircleFlagTurnsAFittedCircleIntoACircle)
{
    for (bool circle : { false, true })
    {
        SCOPED_TRACE(circle ? "circle flag" : "no flag");
        GroupFixture f;
        f.habitat->SetAberPolyToArc(0.2);
        f.habitat->SetRadiusMin(0.0);
        f.habitat->SetRadiusMax(1000.0);
        a2dVertexList* points = new a2dVertexList();
        for (int k = 0; k < 64; ++k)
            points->push_back(new a2dLineSegment(50 * std::cos(2 * M_PI * k / 64), 50 * std::sin(2 * M_PI * k / 64)));
        a2dPolygonL* polygon = On(new a2dPolygonL(points), 1, "p");
        polygon->SetPosXY(30, 40);
        f.root->Append(polygon);

        EXPECT_TRUE(f.Run(6, [circle](a2dCommand_GroupAB::Args& a) { a.detectCircle = circle; }));
        const std::vector<a2dCanvasObject*> live = Live(f.root);
        ASSERT_EQ(live.size(), 2u);
        EXPECT_EQ(live[0]->GetLayer(), 5);
        EXPECT_TRUE(live[0]->GetBin());
        if (circle)
        {
            a2dCircle* made = dynamic_cast<a2dCircle*>(live[0]);
            ASSERT_NE(made, nullptr);
            EXPECT_NEAR(made->GetRadius(), 50.0, 0.5);
            EXPECT_NEAR(made->GetPosX(), 30.0, 0.5);
            EXPECT_NEAR(made->GetPosY(), 40.0, 0.5);
        }
        else
        {
            a2dPolygonL* made = dynamic_cast<a2dPolygonL*>(live[0]);
            ASSERT_NE(made, nullptr);
            EXPECT_TRUE(made->GetSegments()->HasArcs());
        }
    }
}

TEST(a2dCommandGroupABTest, OperationsThirteenToTwentyTwoChangeNothing)
{
    GroupFixture f;
    a2dRect* r1 = On(new a2dRect(0, 0, 5, 5), 1, "r1");
    f.root->Append(r1);
    for (int operation = 13; operation <= 22; ++operation)
    {
        SCOPED_TRACE(operation);
        EXPECT_TRUE(f.Run(operation));
        EXPECT_EQ(Live(f.root), std::vector<a2dCanvasObject*>{ r1 });
        EXPECT_EQ(r1->GetLayer(), 1);
    }
    for (int operation : { -1, 24, 100 })
    {
        SCOPED_TRACE(operation);
        EXPECT_FALSE(f.Run(operation));
        EXPECT_EQ(Live(f.root), std::vector<a2dCanvasObject*>{ r1 });
    }
    // An empty group A: nothing, but done.
    f.habitat->GetGroupA().clear();
    EXPECT_TRUE(f.Run(0));
    EXPECT_EQ(Live(f.root), std::vector<a2dCanvasObject*>{ r1 });
}

TEST(a2dCommandGroupABTest, SmallObjectsReportIntoAFileOrFailForAMissingDirectory)
{
    a2dTest::TempDir dir;
    GroupFixture f;
    f.habitat->SetSmall(10.0);
    f.root->Append(On(new a2dRect(0, 0, 5, 5), 1, "small"));
    f.root->Append(On(new a2dRect(20, 0, 50, 50), 1, "large"));

    const wxString missing = dir.Path() + "/no/such/dir/report.cvg";
    a2dGeneralGlobal::GetErrors().clear();
    EXPECT_FALSE(f.Run(11, [&](a2dCommand_GroupAB::Args& a) {
        a.reportFile = true;
        a.fileNameOut = missing;
    }));
    ASSERT_FALSE(a2dGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastError().GetErrorCode(), a2dError_FileCouldNotOpen.GetErrorCode());
    EXPECT_EQ(a2dTheGeneralGlobal->GetLastError().GetErrorMessage(),
              "Sorry, could not open file " + missing + " for saving");
    // The copy was made before the report failed.
    EXPECT_EQ(CountOnLayer(f.root, 5), 1u);

    const wxString path = dir.Path() + "/report.cvg";
    {
        wxFFile old(path, "wb");
        old.Write(wxString(std::string(5000, 'x')));
    }
    EXPECT_TRUE(f.Run(11, [&](a2dCommand_GroupAB::Args& a) {
        a.reportFile = true;
        a.fileNameOut = path;
    }));
    wxString text;
    wxFFile(path, "rb").ReadAll(&text);
    EXPECT_TRUE(text.StartsWith("<?xml")) << text;
    EXPECT_EQ(text.Find('x' + wxString("xxx")), wxNOT_FOUND);
}

TEST(a2dCommandGroupABTest, PointsAtDistanceKeepOpenAndClosedOutlines)
{
    GroupFixture f;
    f.habitat->SetDistancePoints(5.0);
    a2dPolylineL* line = On(new a2dPolylineL(Points({ { 0, 0 }, { 10, 0 }, { 20, 0 } })), 1, "line");
    a2dPolygonL* square = On(new a2dPolygonL(Points({ { 0, 0 }, { 20, 0 }, { 20, 20 }, { 0, 20 } })), 2, "square");
    f.root->Append(line);
    f.root->Append(square);

    EXPECT_TRUE(f.Run(23));
    std::vector<a2dPolylineL*> polylines;
    std::vector<a2dPolygonL*> polygons;
    for (a2dCanvasObject* object : Live(f.root))
    {
        if (object == line || object == square)
            continue;
        EXPECT_EQ(object->GetLayer(), 5);
        if (a2dPolylineL* polyline = dynamic_cast<a2dPolylineL*>(object))
            polylines.push_back(polyline);
        else if (a2dPolygonL* polygon = dynamic_cast<a2dPolygonL*>(object))
            polygons.push_back(polygon);
    }
    ASSERT_EQ(polylines.size(), 1u);
    ASSERT_EQ(polygons.size(), 1u);
    // 0, 5, 10, 15, 20 along the line; every 5 round the square of 80.
    EXPECT_EQ(polylines[0]->GetSegments()->size(), 5u);
    EXPECT_EQ(polygons[0]->GetSegments()->size(), 16u);
}

TEST(a2dVertexListOpsTest, PointsAtDistanceAlongOpenAndClosedLists)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<double, double>> points;
        double distance;
        bool closed;
        bool atVertex;
        std::vector<std::pair<double, double>> expected;
    };
    const Case cases[] = {
        { "open, ends kept", { { 0, 0 }, { 7, 0 } }, 3, false, false, { { 0, 0 }, { 3, 0 }, { 6, 0 }, { 7, 0 } } },
        { "around a corner", { { 0, 0 }, { 2, 0 }, { 2, 4 } }, 3, false, false, { { 0, 0 }, { 2, 1 }, { 2, 4 } } },
        { "corner kept", { { 0, 0 }, { 2, 0 }, { 2, 4 } }, 3, false, true, { { 0, 0 }, { 2, 0 }, { 2, 3 }, { 2, 4 } } },
        { "closed, no repeat", { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }, 4, true, false,
          { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } } },
        { "distance 0 copies", { { 0, 0 }, { 4, 0 }, { 4, 4 } }, 0, true, false, { { 0, 0 }, { 4, 0 }, { 4, 4 } } },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        a2dVertexList list;
        for (const auto& p : test.points)
            list.push_back(new a2dLineSegment(p.first, p.second));
        a2dSmrtPtr<a2dVertexList> result(a2dPointsAtDistance(list, test.distance, test.closed, test.atVertex));
        ASSERT_EQ(result->size(), test.expected.size());
        for (size_t k = 0; k < test.expected.size(); ++k)
        {
            EXPECT_NEAR((*result)[k]->m_x, test.expected[k].first, 1e-9) << k;
            EXPECT_NEAR((*result)[k]->m_y, test.expected[k].second, 1e-9) << k;
        }
    }
    // A huge count is bounded.
    a2dVertexList line;
    line.push_back(new a2dLineSegment(0, 0));
    line.push_back(new a2dLineSegment(1e12, 0));
    a2dSmrtPtr<a2dVertexList> bounded(a2dPointsAtDistance(line, 1e-6, false));
    EXPECT_LE(bounded->size(), 1000002u);
}
