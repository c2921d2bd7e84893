// Vector path objects, the conversion of canvas objects into vector paths, polygons and
// polylines, snapping to path points, clip boxes and stroke extents.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasTestObjects.h"
#include "artbase/a2dStroke.h"
#include "artbase/a2dVertexList.h"
#include "artbase/a2dVpath.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dClipPathProperty.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPolygonL.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dStrokeExtend.h"
#include "canvas/a2dVectorPath.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
typedef std::vector<std::pair<double, double>> Points;

// What one converted shape should be.
struct Shape
{
    bool polygon;
    Points points;
};

Points PointsOf(const a2dPolygonL* shape)
{
    Points points;
    for (const a2dVertexList::Item& vertex : *shape->GetSegments())
        points.emplace_back(vertex->m_x, vertex->m_y);
    return points;
}

// The shapes of a conversion result, checked entry by entry.
void ExpectShapes(const a2dCanvasObjectList* list, const std::vector<Shape>& expected, const std::string& what)
{
    ASSERT_NE(list, nullptr) << what;
    ASSERT_NE(list, wxNullCanvasObjectList) << what;
    ASSERT_EQ(list->size(), expected.size()) << what;
    size_t i = 0;
    for (const a2dCanvasObjectPtr& entry : *list)
    {
        const a2dPolygonL* shape = dynamic_cast<const a2dPolygonL*>(entry.Get());
        ASSERT_NE(shape, nullptr) << what << " entry " << i;
        const bool isPolyline = dynamic_cast<const a2dPolylineL*>(shape) != nullptr;
        EXPECT_EQ(!isPolyline, expected[i].polygon) << what << " entry " << i;
        EXPECT_EQ(PointsOf(shape), expected[i].points) << what << " entry " << i;
        ++i;
    }
}

a2dVpath Square(double x, double y, double size)
{
    a2dVpath path;
    path.MoveTo(x, y);
    path.LineTo(x + size, y);
    path.LineTo(x + size, y + size);
    path.LineTo(x, y + size);
    path.Close();
    return path;
}

// An object whose outline is several vector paths, and optionally one vertex list.
class MultiPathObject : public a2dCanvasObject
{
public:
    MultiPathObject(double x = 0.0, double y = 0.0) : a2dCanvasObject(x, y) {}

    a2dCanvasObjectList* ConvertToVpaths(bool transform) override
    {
        if (m_paths.empty())
            return wxNullCanvasObjectList;
        a2dCanvasObjectList* list = new a2dCanvasObjectList;
        for (const a2dVpath& path : m_paths)
        {
            a2dSmrtPtr<a2dVectorPath> object = new a2dVectorPath(path);
            object->SetTransformMatrix(m_lworld);
            std::unique_ptr<a2dCanvasObjectList> converted(object->ConvertToVpaths(transform));
            for (const a2dCanvasObjectPtr& entry : *converted)
                list->push_back(entry);
        }
        return list;
    }

    a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform) const override
    {
        returnIsPolygon = m_vertexListClosed;
        if (m_vertexList.empty())
            return nullptr;
        a2dVertexList* list = new a2dVertexList();
        for (const auto& p : m_vertexList)
            list->push_back(new a2dLineSegment(p.first, p.second));
        if (transform)
            list->Transform(m_lworld);
        return list;
    }

    std::vector<a2dVpath> m_paths;
    Points m_vertexList;
    bool m_vertexListClosed = false;
};

a2dCanvasObjectPtr ThreePathObject()
{
    MultiPathObject* object = new MultiPathObject(100, 0);
    object->m_paths.push_back(Square(0, 0, 10));
    a2dVpath open;
    open.MoveTo(20, 0);
    open.LineTo(30, 0);
    open.LineTo(30, 5);
    object->m_paths.push_back(open);
    a2dVpath triangle;
    triangle.MoveTo(40, 0);
    triangle.LineTo(50, 0);
    triangle.LineTo(45, 8);
    triangle.Close();
    object->m_paths.push_back(triangle);
    return object;
}

const wxPoint2DDouble FarAway(1e10, 1e10);
} // namespace

// ----------------------------------------------------------------------------
// conversion of canvas objects
// ----------------------------------------------------------------------------

TEST(a2dCanvasShapeConversionTest, EveryVectorPathOfAnObjectIsConverted)
{
    a2dCanvasObjectPtr object = ThreePathObject();

    std::unique_ptr<a2dCanvasObjectList> polygons(object->GetAsPolygons());
    ExpectShapes(polygons.get(),
                 { { true, { { 100, 0 }, { 110, 0 }, { 110, 10 }, { 100, 10 } } },
                   { false, { { 120, 0 }, { 130, 0 }, { 130, 5 } } },
                   { true, { { 140, 0 }, { 150, 0 }, { 145, 8 } } } },
                 "polygons");
    // Converted in the parent's coordinates: the shapes carry no matrix of their own.
    for (const a2dCanvasObjectPtr& shape : *polygons)
        EXPECT_TRUE(shape->GetTransformMatrix().IsIdentity());

    std::unique_ptr<a2dCanvasObjectList> polylines(object->GetAsPolylines());
    ExpectShapes(polylines.get(),
                 { { false, { { 100, 0 }, { 110, 0 }, { 110, 10 }, { 100, 10 } } },
                   { false, { { 120, 0 }, { 130, 0 }, { 130, 5 } } },
                   { false, { { 140, 0 }, { 150, 0 }, { 145, 8 } } } },
                 "polylines");

    // The object itself is left as it was.
    EXPECT_DOUBLE_EQ(object->GetPosX(), 100.0);
}

TEST(a2dCanvasShapeConversionTest, ObjectsWithoutOutlineGiveNoList)
{
    a2dCanvasObjectPtr plain = new a2dCanvasObject(5, 5);
    bool closed = true;
    EXPECT_EQ(plain->GetAsVertexList(closed), nullptr);
    EXPECT_FALSE(closed);
    EXPECT_EQ(plain->ConvertToVpaths(true), wxNullCanvasObjectList);
    EXPECT_EQ(plain->GetAsPolygons(), wxNullCanvasObjectList);
    EXPECT_EQ(plain->GetAsPolylines(), wxNullCanvasObjectList);

    // Lone points are runs of one point each.
    MultiPathObject* points = new MultiPathObject();
    a2dCanvasObjectPtr keep(points);
    a2dVpath moves;
    moves.MoveTo(1, 1);
    moves.MoveTo(2, 2);
    points->m_paths.push_back(moves);
    std::unique_ptr<a2dCanvasObjectList> shapes(points->GetAsPolygons());
    ExpectShapes(shapes.get(), { { false, { { 1, 1 } } }, { false, { { 2, 2 } } } }, "lone points");
}

TEST(a2dCanvasShapeConversionTest, VertexListsGoBeforeVectorPaths)
{
    MultiPathObject* object = new MultiPathObject(10, 20);
    a2dCanvasObjectPtr keep(object);
    object->SetLayer(4);
    object->SetStroke(wxColour(255, 0, 0), 2);
    object->m_vertexList = { { 0, 0 }, { 5, 0 }, { 5, 5 } };
    a2dVpath line;
    line.MoveTo(0, 0);
    line.LineTo(1, 1);
    object->m_paths.push_back(line);

    // A closed vertex list: one polygon, styled like the object; without transform in
    // the object's own coordinates and placed like it.
    object->m_vertexListClosed = true;
    std::unique_ptr<a2dCanvasObjectList> polygons(object->ConvertToPolygons(false));
    ExpectShapes(polygons.get(), { { true, { { 0, 0 }, { 5, 0 }, { 5, 5 } } } }, "closed list as polygons");
    a2dCanvasObject* polygon = polygons->front();
    EXPECT_EQ(polygon->GetTransformMatrix(), object->GetTransformMatrix());
    EXPECT_EQ(polygon->GetLayer(), 4);
    EXPECT_EQ(polygon->GetStroke().GetRefData(), object->GetStroke().GetRefData());
    // With it (the default) in the parent's coordinates, without a matrix.
    polygons.reset(object->GetAsPolygons());
    ExpectShapes(polygons.get(), { { true, { { 10, 20 }, { 15, 20 }, { 15, 25 } } } }, "closed list, transformed");
    EXPECT_TRUE(polygons->front()->GetTransformMatrix().IsIdentity());

    std::unique_ptr<a2dCanvasObjectList> polylines(object->ConvertToPolylines(false));
    ExpectShapes(polylines.get(), { { false, { { 0, 0 }, { 5, 0 }, { 5, 5 } } } }, "closed list as polylines");

    // An open vertex list is no polygon: the vector paths are used instead.
    object->m_vertexListClosed = false;
    polygons.reset(object->GetAsPolygons());
    ExpectShapes(polygons.get(), { { false, { { 10, 20 }, { 11, 21 } } } }, "open list as polygons");
    polygons.reset(object->GetAsPolygons(false));
    ExpectShapes(polygons.get(), { { false, { { 0, 0 }, { 1, 1 } } } }, "open list as polygons, own frame");
    EXPECT_EQ(polygons->front()->GetTransformMatrix(), object->GetTransformMatrix());
    polylines.reset(object->GetAsPolylines());
    ExpectShapes(polylines.get(), { { false, { { 10, 20 }, { 15, 20 }, { 15, 25 } } } }, "open list as polylines");

    // Without paths an open vertex list gives no polygons.
    object->m_paths.clear();
    EXPECT_EQ(object->GetAsPolygons(), wxNullCanvasObjectList);
}

TEST(a2dCanvasShapeConversionTest, PolylinesKeepSmallPolygonsAsTheyAre)
{
    MultiPathObject* object = new MultiPathObject();
    a2dCanvasObjectPtr keep(object);
    a2dVpath sliver;
    sliver.MoveTo(0, 0);
    sliver.LineTo(4, 0);
    sliver.Close();
    object->m_paths.push_back(sliver);
    object->m_paths.push_back(Square(10, 0, 2));

    std::unique_ptr<a2dCanvasObjectList> polylines(object->GetAsPolylines());
    ExpectShapes(polylines.get(),
                 { { true, { { 0, 0 }, { 4, 0 } } }, { false, { { 10, 0 }, { 12, 0 }, { 12, 2 }, { 10, 2 } } } },
                 "two-point polygon kept");
}

// ----------------------------------------------------------------------------
// the vector path object
// ----------------------------------------------------------------------------

TEST(a2dVectorPathTest, ConversionIntoPolygonsAndPolylines)
{
    auto rotated = [](double degrees) {
        a2dAffineMatrix matrix;
        matrix.Rotate(degrees);
        return matrix;
    };
    a2dAffineMatrix shifted;
    shifted.Translate(5, 5);
    a2dAffineMatrix scaled;
    scaled.Scale(2, 2, 0, 0);
    struct Case
    {
        const char* name;
        a2dVpath path;
        a2dAffineMatrix matrix;
        std::vector<std::pair<bool, size_t>> shapes;  // polygon or not, vertex count
    };
    std::vector<Case> cases;
    cases.push_back({ "empty path", a2dVpath(), a2dAffineMatrix(), { { true, 0 } } });
    cases.push_back({ "closed rectangle, translated", Square(0, 0, 10), shifted, { { true, 4 } } });
    cases.push_back({ "closed rectangle, rotated", Square(0, 0, 10), rotated(90), { { true, 4 } } });
    {
        a2dVpath p;
        p.MoveTo(0, 0);
        p.LineTo(10, 0);
        p.LineTo(10, 10);
        cases.push_back({ "open path, scaled", p, scaled, { { false, 3 } } });
    }
    {
        a2dVpath p;
        p.MoveTo(0, 0);
        p.QBCurveTo(20, 0, 10, 10);
        cases.push_back({ "quadratic curve, rotated", p, rotated(30), { { false, 22 } } });
    }
    {
        a2dVpath p;
        p.MoveTo(10, 0);
        p.ArcTo(-10, 0, 0, 10);
        cases.push_back({ "half circle, rotated", p, rotated(90), { { false, 22 } } });
    }
    {
        a2dVpath p;
        p.MoveTo(0, 0);
        p.LineTo(3, 0);
        p.LineTo(3, 3);
        p.Close(a2dVpathSegment::a2dPATHSEG_END_CLOSED_NOSTROKE);
        cases.push_back({ "closed without stroke", p, a2dAffineMatrix(), { { true, 3 }, { false, 3 } } });
    }
    {
        a2dVpath p;
        p.MoveTo(0, 0);
        p.LineTo(1, 0);
        p.MoveTo(5, 5);
        p.LineTo(6, 5);
        cases.push_back({ "two open sub-paths", p, a2dAffineMatrix(), { { false, 2 }, { false, 2 } } });
    }

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        a2dSmrtPtr<a2dVectorPath> object = new a2dVectorPath(c.path);
        object->SetTransformMatrix(c.matrix);
        object->SetContourWidth(0.5);
        object->SetPathType(1);
        std::unique_ptr<a2dCanvasObjectList> shapes(object->ConvertToPolyObjects());
        ASSERT_EQ(shapes->size(), c.shapes.size());
        size_t i = 0;
        for (const a2dCanvasObjectPtr& entry : *shapes)
        {
            const a2dPolygonL* shape = dynamic_cast<const a2dPolygonL*>(entry.Get());
            ASSERT_TRUE(shape);
            const a2dPolylineL* polyline = dynamic_cast<const a2dPolylineL*>(shape);
            EXPECT_EQ(polyline == nullptr, c.shapes[i].first) << i;
            EXPECT_EQ(shape->GetNumberOfSegments(), c.shapes[i].second) << i;
            EXPECT_TRUE(shape->GetTransformMatrix().IsIdentity());
            EXPECT_EQ(shape->GetContourWidth(), 0.5);
            EXPECT_FALSE(shape->GetSpline());
            EXPECT_EQ(shape->GetFill().GetRefData(), nullptr);
            if (polyline)
            {
                EXPECT_EQ(polyline->GetPathType(), 1);
                EXPECT_TRUE(polyline->GetPending());
            }
            ++i;
        }
        // Every point is mapped through the path's matrix.
        const a2dPolygonL* first = static_cast<const a2dPolygonL*>(shapes->front());
        const Points points = PointsOf(first);
        if (!points.empty())
        {
            double x = c.path[0]->m_x1, y = c.path[0]->m_y1;
            c.matrix.TransformPoint(x, y);
            EXPECT_NEAR(points[0].first, x, 1e-9);
            EXPECT_NEAR(points[0].second, y, 1e-9);
        }
    }
    // The translated rectangle keeps its vertices, shifted; a curve repeats its start.
    a2dSmrtPtr<a2dVectorPath> rectangle = new a2dVectorPath(Square(0, 0, 10));
    rectangle->SetTransformMatrix(shifted);
    std::unique_ptr<a2dCanvasObjectList> shapes(rectangle->ConvertToPolyObjects());
    ExpectShapes(shapes.get(), { { true, { { 5, 5 }, { 15, 5 }, { 15, 15 }, { 5, 15 } } } }, "shifted");
    a2dSmrtPtr<a2dVectorPath> curve = new a2dVectorPath(cases[4].path);
    curve->SetTransformMatrix(rotated(30));
    shapes.reset(curve->ConvertToPolyObjects());
    const Points curvePoints = PointsOf(static_cast<const a2dPolygonL*>(shapes->front()));
    EXPECT_EQ(curvePoints[0], curvePoints[1]);
    // Without stroke the second pass leaves out the closing vertex.
    a2dSmrtPtr<a2dVectorPath> fillOnly = new a2dVectorPath(cases[6].path);
    shapes.reset(fillOnly->ConvertToPolyObjects());
    EXPECT_EQ(PointsOf(static_cast<const a2dPolygonL*>(shapes->back())), (Points{ { 0, 0 }, { 3, 0 }, { 3, 3 } }));
}

TEST(a2dVectorPathTest, TransformFoldsTheMatrixIntoThePoints)
{
    a2dVpath line;
    line.MoveTo(0, 0);
    line.LineTo(10, 0);
    a2dSmrtPtr<a2dVectorPath> object = new a2dVectorPath(line);
    object->SetTransformMatrix(5, 7, 1, 1, 90);
    object->SetLayer(2);
    object->SetFill(wxColour(0, 0, 255));

    // The path copies of ConvertToVpaths: folded or placed, the original untouched.
    std::unique_ptr<a2dCanvasObjectList> paths(object->ConvertToVpaths(true));
    ASSERT_EQ(paths->size(), 1u);
    const a2dVectorPath* folded = dynamic_cast<a2dVectorPath*>(paths->front());
    ASSERT_NE(folded, nullptr);
    EXPECT_NE(folded, object.Get());
    EXPECT_TRUE(folded->GetTransformMatrix().IsIdentity());
    EXPECT_NEAR(folded->GetSegments()[1]->m_y1, 17.0, 1e-9);
    EXPECT_EQ(object->GetSegments()[1]->m_x1, 10.0);
    paths.reset(object->ConvertToVpaths(false));
    const a2dVectorPath* kept = dynamic_cast<a2dVectorPath*>(paths->front());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetTransformMatrix(), object->GetTransformMatrix());
    EXPECT_EQ(kept->GetSegments()[1]->m_x1, 10.0);
}

TEST(a2dVectorPathTest, BoxAndCopies)
{
    a2dVpath path = Square(0, 0, 10);
    a2dSmrtPtr<a2dVectorPath> object = new a2dVectorPath(path);
    object->SetPosXY(100, 50);
    EXPECT_EQ(object->GetBbox(), a2dBoundingBox(100, 50, 110, 60));

    a2dSmrtPtr<a2dVectorPath> copy = dynamic_cast<a2dVectorPath*>(object->Clone(a2dObject::clone_deep));
    ASSERT_TRUE(copy);
    object->SetSegments(Square(0, 0, 20));
    EXPECT_TRUE(object->GetPending());
    EXPECT_EQ(object->GetBbox(), a2dBoundingBox(100, 50, 120, 70));
    // The copy holds its own segments.
    EXPECT_EQ(copy->GetNumberOfSegments(), 4u);
    EXPECT_EQ(copy->GetBbox(), a2dBoundingBox(100, 50, 110, 60));
}

// ----------------------------------------------------------------------------
// snapping to vector paths
// ----------------------------------------------------------------------------

TEST(a2dVectorPathSnapTest, PathPointsWithinTheThresholdAreTaken)
{
    a2dVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.CBCurveTo(20, 10, 12, 8, 18, 2);
    a2dSmrtPtr<a2dVectorPath> object = new a2dVectorPath(path);
    object->SetPosXY(100, 0);

    struct Case
    {
        wxPoint2DDouble point;
        double threshold;
        bool taken;
        wxPoint2DDouble best;
    };
    const Case cases[] = {
        { { 101, 1 }, 2, true, { 100, 0 } },      // the move point
        { { 109, 0.5 }, 2, true, { 110, 0 } },    // a line's end point
        { { 119, 11 }, 2, true, { 120, 10 } },    // a curve's end point
        { { 112, 0 }, 2, false, FarAway },        // exactly at the threshold
        { { 105, 0 }, 2, false, FarAway },        // on a segment, far from its points
        { { 112.5, 8.5 }, 1, false, FarAway },    // near a control point only
        { { 1, 0 }, 2, false, FarAway },          // the untransformed point
        { { 105, 0 }, 6, true, { 100, 0 } },      // both ends in reach: the first closer one stays
    };
    a2dIterC ic;
    for (const Case& c : cases)
    {
        wxPoint2DDouble best = FarAway;
        EXPECT_EQ(object->RestrictToObject(ic, c.point, best, 0x2000, c.threshold), c.taken)
            << c.point.m_x << "," << c.point.m_y;
        EXPECT_EQ(best, c.best) << c.point.m_x << "," << c.point.m_y;
    }

    // Other bits leave the path points alone.
    wxPoint2DDouble best = FarAway;
    EXPECT_FALSE(object->RestrictToObject(ic, wxPoint2DDouble(109, 0.5), best, 0x400, 2));
    // Position and box points still come from the base.
    EXPECT_TRUE(object->RestrictToObject(ic, wxPoint2DDouble(119, 0.5), best, 0x2000000, 2));
    EXPECT_EQ(best, wxPoint2DDouble(120, 0));

    object->SetSnapTo(false);
    best = FarAway;
    EXPECT_FALSE(object->RestrictToObject(ic, wxPoint2DDouble(101, 1), best, 0xFFFFFFFF, 2));
    EXPECT_EQ(best, FarAway);
}

TEST(a2dVectorPathSnapTest, ObjectsSnapToThePointsOfAllTheirPaths)
{
    a2dCanvasObjectPtr object = ThreePathObject();
    a2dIterC ic;
    for (const wxPoint2DDouble& target : { wxPoint2DDouble(110, 10), wxPoint2DDouble(130, 5), wxPoint2DDouble(145, 8) })
    {
        wxPoint2DDouble best = FarAway;
        EXPECT_TRUE(object->RestrictToObject(ic, target + wxPoint2DDouble(0.5, -0.5), best, 0x2000, 1))
            << target.m_x;
        EXPECT_EQ(best, target);
    }
    // Without the path bit no path point is offered.
    wxPoint2DDouble best = FarAway;
    EXPECT_FALSE(object->RestrictToObject(ic, wxPoint2DDouble(145.5, 8), best, 0x400 | 0x800, 1));

    // An object without paths has nothing to offer.
    a2dCanvasObjectPtr plain = new TestRect(0, 0, 10, 10);
    EXPECT_FALSE(plain->RestrictToObject(ic, wxPoint2DDouble(10, 10), best, 0x2000, 1));
}

TEST(a2dVectorPathSnapTest, SnapPathsHoldThePointsByBit)
{
    a2dCanvasObjectPtr rect = new TestRect(10, 20, 30, 40);
    auto firstPath = [](a2dCanvasObjectList* list) {
        Points points;
        const a2dVectorPath* path = dynamic_cast<const a2dVectorPath*>(list->front());
        if (!path)
            return points;
        for (const a2dVpath::Item& segment : path->GetSegments())
        {
            EXPECT_TRUE(segment->IsMove());
            points.emplace_back(segment->m_x1, segment->m_y1);
        }
        return points;
    };

    std::unique_ptr<a2dCanvasObjectList> snap(rect->GetSnapVpath(0));
    ASSERT_EQ(snap->size(), 1u);
    EXPECT_TRUE(firstPath(snap.get()).empty());

    snap.reset(rect->GetSnapVpath(0x2 | 0x2000000 | 0x2000));
    ASSERT_EQ(snap->size(), 1u);
    EXPECT_EQ(firstPath(snap.get()), (Points{ { 10, 20 }, { 10, 20 }, { 10, 60 }, { 40, 60 }, { 40, 20 } }));

    // The object's own paths follow the point path.
    a2dCanvasObjectPtr multi = ThreePathObject();
    snap.reset(multi->GetSnapVpath(0x2000));
    ASSERT_EQ(snap->size(), 4u);
    EXPECT_TRUE(firstPath(snap.get()).empty());

    // Pins: 0x800 alone only those without a connection, with 0x400 every pin once.
    a2dCanvasObjectPtr parent = new TestRect(100, 0, 10, 10);
    a2dSmrtPtr<a2dPin> free = new a2dPin(parent.Get(), "free", nullptr, 1, 2);
    a2dSmrtPtr<a2dPin> joined = new a2dPin(parent.Get(), "joined", nullptr, 3, 4);
    a2dSmrtPtr<a2dPin> other = new a2dPin(nullptr, "other", nullptr, 0, 0);
    parent->Append(free);
    parent->Append(joined);
    joined->ConnectTo(other);
    ASSERT_TRUE(parent->HasPins(true));
    snap.reset(parent->GetSnapVpath(0x800));
    EXPECT_EQ(firstPath(snap.get()), (Points{ { 101, 2 } }));
    snap.reset(parent->GetSnapVpath(0x400 | 0x800));
    EXPECT_EQ(firstPath(snap.get()), (Points{ { 101, 2 }, { 103, 4 } }));
    joined->Disconnect();
}

TEST(a2dVectorPathSnapTest, ZeroWidthBoxUsesTheBoxWithChildren)
{
    a2dCanvasObjectPtr line = new TestRect(0, 0, 0, 10);
    line->Append(new TestRect(0, 0, 6, 4));
    std::unique_ptr<a2dCanvasObjectList> snap(line->GetSnapVpath(0x2000000));
    const a2dVectorPath* path = dynamic_cast<const a2dVectorPath*>(snap->front());
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->GetNumberOfSegments(), 4u);
    EXPECT_EQ(path->GetSegments()[2]->m_x1, 6.0);
    EXPECT_EQ(path->GetSegments()[2]->m_y1, 10.0);
}

// ----------------------------------------------------------------------------
// clip boxes
// ----------------------------------------------------------------------------

namespace
{
a2dPropertyId* ClipId()
{
    static a2dSmrtPtr<a2dPropertyId> id(new a2dPropertyIdProp<a2dClipPathProperty>("ShapeClip", 0));
    return id.Get();
}

a2dPolygonL* ClipPolygon(double x1, double y1, double x2, double y2)
{
    a2dVertexList* points = new a2dVertexList();
    points->push_back(new a2dLineSegment(x1, y1));
    points->push_back(new a2dLineSegment(x2, y1));
    points->push_back(new a2dLineSegment(x2, y2));
    return new a2dPolygonL(points);
}
} // namespace

TEST(a2dCanvasShapeConversionTest, ClipBoxIsTheUnionOfTheClipPolygons)
{
    a2dCanvasObjectPtr object = new TestRect(0, 0, 50, 50);
    EXPECT_FALSE(object->GetClipBbox().GetValid());

    // A clip property without polygon adds nothing.
    object->AddProperty(new a2dClipPathProperty(ClipId(), nullptr));
    EXPECT_FALSE(object->GetClipBbox().GetValid());

    object->AddProperty(new a2dClipPathProperty(ClipId(), ClipPolygon(0, 0, 10, 10)));
    object->AddProperty(new a2dClipPathProperty(ClipId(), ClipPolygon(20, 5, 30, 15)));
    EXPECT_EQ(object->GetClipBbox(), a2dBoundingBox(0, 0, 30, 15));

    object->SetTransformMatrix(100, 200, 2, 2);
    EXPECT_EQ(object->GetClipBbox(), a2dBoundingBox(100, 200, 160, 230));
}

// ----------------------------------------------------------------------------
// stroke extents
// ----------------------------------------------------------------------------

TEST(a2dStrokeExtendTest, MarginsOnlyGrow)
{
    a2dStrokeExtend extend;
    EXPECT_EQ(extend.GetWorldExtend(), 0.0f);
    EXPECT_EQ(extend.GetPixelExtend(), 0);

    extend.Expand(a2dStroke(*wxBLACK, 5));      // pixel stroke: 5 >> 1
    extend.Expand(a2dStroke(*wxBLACK, 3.0));    // world stroke: 1.5
    EXPECT_EQ(extend.GetPixelExtend(), 2);
    EXPECT_FLOAT_EQ(extend.GetWorldExtend(), 1.5f);

    extend.Expand(a2dStroke(*wxBLACK, 1));
    extend.Expand(a2dStroke(*wxBLACK, 1.0));
    extend.Expand(0.5f);
    extend.Expand(static_cast<wxUint16>(1));
    EXPECT_EQ(extend.GetPixelExtend(), 2);
    EXPECT_FLOAT_EQ(extend.GetWorldExtend(), 1.5f);

    a2dStrokeExtend other;
    other.Expand(static_cast<wxUint16>(7));
    extend.Expand(other);
    EXPECT_EQ(extend.GetPixelExtend(), 7);
    EXPECT_FLOAT_EQ(extend.GetWorldExtend(), 1.5f);
}

TEST(a2dStrokeExtendTest, TotalCountsPixelsInWorldUnits)
{
    RecordingDrawer* drawer = new RecordingDrawer();
    drawer->SetUserToDeviceTransform(a2dAffineMatrix(4, 0, 0, 4, 0, 0));
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(drawer->GetWidth(), drawer->GetHeight(), drawer);
    a2dIterC ic(part.Get(), 0);

    a2dStrokeExtend extend;
    extend.Expand(1.5f);
    EXPECT_DOUBLE_EQ(extend.GetTotalWorld(ic), 1.5);
    extend.Expand(static_cast<wxUint16>(6));
    EXPECT_DOUBLE_EQ(extend.GetTotalWorld(ic), 3.0);
}
