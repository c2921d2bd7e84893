// Vertex lists of polygon and polyline tests, made from and read back as plain points.
#pragma once

#include "artbase/a2dVertexList.h"

#include <utility>
#include <vector>

namespace a2dPolyTest
{
typedef std::vector<std::pair<double, double>> Points;

// A new list of straight vertices.
inline a2dVertexList* MakeList(const Points& points)
{
    a2dVertexList* list = new a2dVertexList();
    for (const auto& point : points)
        list->push_back(new a2dLineSegment(point.first, point.second));
    return list;
}

inline Points PointsOf(const a2dVertexList& list)
{
    Points points;
    for (const a2dVertexList::Item& item : list)
        points.emplace_back(item->m_x, item->m_y);
    return points;
}
} // namespace a2dPolyTest
