// The index forms of the vertex commands, positions in the parent's coordinates, the
// list given in parent coordinates, and the processor's commands on its current object.
#include "testsupport/a2dTestSupport.h"

#include "a2dPolyTestSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dRect.h"

#include <algorithm>

using namespace a2dPolyTest;

namespace
{
// A polygon (0,0) (10,0) (10,10) in a drawing, placed at (10, 0).
struct ShiftedPolygon
{
    ShiftedPolygon() : drawing(new a2dDrawing), polygon(new a2dPolygonL(MakeList({ { 0, 0 }, { 10, 0 }, { 10, 10 } })))
    {
        polygon->SetPosXY(10, 0);
        drawing->Append(polygon.Get());
    }
    a2dCanvasCommandProcessor* Processor() const { return drawing->GetCommandProcessor(); }
    Points Own() const { return PointsOf(*polygon->GetSegments()); }

    a2dSmrtPtr<a2dDrawing> drawing;
    a2dSmrtPtr<a2dPolygonL> polygon;
};
} // namespace

TEST(a2dVertexCommandsTest, IndexFormsFindTheVertexWhenBuilt)
{
    struct Case
    {
        const char* what;
        int index;
        Points added;
    };
    const Case cases[] = {
        { "in front of the first", 0, { { 5, 5 }, { 0, 0 }, { 10, 0 }, { 10, 10 } } },
        { "between the first and the second", 1, { { 0, 0 }, { 5, 5 }, { 10, 0 }, { 10, 10 } } },
        { "after the last", -1, { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 5, 5 } } },
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        ShiftedPolygon f;
        a2dSmrtPtr<a2dCommand_AddPoint> add = new a2dCommand_AddPoint(f.polygon.Get(), 5, 5, test.index, false);
        ASSERT_TRUE(f.Processor()->Submit(add.Get(), true));
        EXPECT_EQ(f.Own(), test.added);
        a2dLineSegment* made = add->GetAddedSegment();
        ASSERT_TRUE(f.Processor()->Undo());
        EXPECT_EQ(f.Own(), (Points{ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
        // Redo puts back the very vertex of the first Do.
        ASSERT_TRUE(f.Processor()->Redo());
        EXPECT_EQ(f.Own(), test.added);
        const int at = static_cast<int>(std::find(test.added.begin(), test.added.end(), std::make_pair(5.0, 5.0)) -
                                        test.added.begin());
        EXPECT_EQ(f.polygon->GetSegments()->IndexOf(made), at);
    }

    // The move looks its vertex up when built: an insertion in front changes nothing.
    ShiftedPolygon f;
    a2dLineSegment* second = (*f.polygon->GetSegments())[1];
    a2dSmrtPtr<a2dCommand_MoveSegment> move = new a2dCommand_MoveSegment(f.polygon.Get(), 12, 3, 1, false);
    f.polygon->AddPoint(1, 1, 0);
    ASSERT_TRUE(f.Processor()->Submit(move.Get(), true));
    EXPECT_EQ(second->m_x, 12.0);
    EXPECT_EQ(second->m_y, 3.0);
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(second->m_x, 10.0);
    EXPECT_EQ(second->m_y, 0.0);
}

TEST(a2dVertexCommandsTest, RemoveByIndexTakesTheVertexAtTheIndexWhenBuilt)
{
    ShiftedPolygon f;
    a2dLineSegment* second = (*f.polygon->GetSegments())[1];
    a2dSmrtPtr<a2dCommand_RemoveSegment> remove = new a2dCommand_RemoveSegment(f.polygon.Get(), 1);
    f.polygon->AddPoint(1, 1, 0);
    ASSERT_TRUE(f.Processor()->Submit(remove.Get(), true));
    EXPECT_EQ(f.Own(), (Points{ { 1, 1 }, { 0, 0 }, { 10, 10 } }));
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ((*f.polygon->GetSegments())[2], second);
}

TEST(a2dVertexCommandsTest, ParentCoordinatesAreMappedThroughTheObjectsMatrix)
{
    ShiftedPolygon f;
    a2dLineSegment* second = (*f.polygon->GetSegments())[1];
    ASSERT_TRUE(f.Processor()->Submit(new a2dCommand_MoveSegment(f.polygon.Get(), 10, 0, 1, true), true));
    EXPECT_EQ(second->m_x, 0.0);
    EXPECT_EQ(second->m_y, 0.0);
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_EQ(second->m_x, 10.0);
    ASSERT_TRUE(f.Processor()->Redo());
    EXPECT_EQ(second->m_x, 0.0);

    ShiftedPolygon g;
    ASSERT_TRUE(g.Processor()->Submit(new a2dCommand_AddPoint(g.polygon.Get(), 25, 5, -1, true), true));
    EXPECT_EQ(g.Own().back(), (std::pair<double, double>(15, 5)));

    // The caller's list itself is mapped, and installed.
    ShiftedPolygon h;
    a2dSmrtPtr<a2dVertexList> list = MakeList({ { 10, 0 }, { 20, 5 } });
    ASSERT_TRUE(h.Processor()->Submit(new a2dCommand_SetSegments(h.polygon.Get(), list.Get(), true), true));
    EXPECT_EQ(PointsOf(*list), (Points{ { 0, 0 }, { 10, 5 } }));
    EXPECT_EQ(h.polygon->GetSegments(), list.Get());
}

TEST(a2dVertexCommandsTest, ArcMiddleByIndex)
{
    ShiftedPolygon f;
    a2dVertexList* list = MakeList({ { 0, 0 } });
    a2dArcSegment* arc = new a2dArcSegment(10, 0, 5, 5);
    list->push_back(arc);
    f.polygon->SetSegments(list);
    ASSERT_TRUE(f.Processor()->Submit(new a2dCommand_MoveMidSegment(f.polygon.Get(), 5, -4, 1, false), true));
    EXPECT_DOUBLE_EQ(arc->m_y2, -4.0);
    ASSERT_TRUE(f.Processor()->Undo());
    EXPECT_DOUBLE_EQ(arc->m_y2, 5.0);
}

TEST(a2dVertexCommandsTest, WrongTargetsAndIndexesAssert)
{
    a2dSmrtPtr<a2dCanvasObject> rect = new a2dRect(0, 0, 1, 1);
    A2D_EXPECT_ASSERT(a2dSmrtPtr<a2dCommand>(new a2dCommand_AddPoint(rect.Get(), 1, 1, 0, false)),
                      "wxStaticCast() used incorrectly");
    ShiftedPolygon f;
    A2D_EXPECT_ASSERT(a2dSmrtPtr<a2dCommand>(new a2dCommand_MoveSegment(f.polygon.Get(), 1, 1, 3, false)),
                      "index higher than list size");
    A2D_EXPECT_NO_ASSERT(a2dSmrtPtr<a2dCommand>(new a2dCommand_AddPoint(f.polygon.Get(), 1, 1, -1, false)));
}

TEST(a2dVertexCommandsTest, ProcessorEditsItsCurrentObjectInParentCoordinates)
{
    ShiftedPolygon f;
    a2dCanvasCommandProcessor* processor = f.Processor();
    processor->SetCurrentCanvasObject(f.polygon.Get());
    EXPECT_TRUE(processor->AddPointToCurrent(30, 10));
    EXPECT_EQ(f.Own().back(), (std::pair<double, double>(20, 10)));
    EXPECT_TRUE(processor->MoveSegmentOfCurrent(0, 10, 10));
    EXPECT_EQ(f.Own().front(), (std::pair<double, double>(0, 10)));
    ASSERT_TRUE(processor->Undo());
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(f.Own(), (Points{ { 0, 0 }, { 10, 0 }, { 10, 10 } }));
}
