// The bookkeeping of what a drawing part must redraw: device rectangles reported as
// pending are accumulated in a grid of 256 x 256 pixel tiles (one grid per kind of
// area) and turned into a short list of merged update areas just before redrawing.
#pragma once

#include <wx/gdicmn.h>

#include <list>
#include <memory>
#include <vector>

#include "general/a2dRefCounted.h"
#include "general/a2dSmrtPtr.h"

class a2dDrawer2D;

// One update area: a device rectangle of the buffer, redrawn or not yet.
class a2dUpdateArea : public wxRect
{
public:
    a2dUpdateArea(int x, int y, int w, int h, wxUint8 id = 0) : wxRect(x, y, w, h), m_id(id) {}

    bool m_update = false;
    wxUint8 m_id;
};

// Update areas in the order they were generated; the list owns them.
class a2dUpdateList
{
public:
    typedef std::list<std::unique_ptr<a2dUpdateArea>> Container;
    typedef Container::iterator iterator;

    iterator begin() { return m_areas.begin(); }
    iterator end() { return m_areas.end(); }
    size_t size() const { return m_areas.size(); }
    bool empty() const { return m_areas.empty(); }
    a2dUpdateArea* Append(a2dUpdateArea* area)
    {
        m_areas.emplace_back(area);
        return area;
    }
    // Deletes the area with its entry; the next entry.
    iterator Delete(iterator position) { return m_areas.erase(position); }
    void DeleteContents() { m_areas.clear(); }
    a2dUpdateArea* front() const { return m_areas.empty() ? nullptr : m_areas.front().get(); }

private:
    Container m_areas;
};

// One tile: its dirty rectangle in tile-local pixels (x2, y2 exclusive), and while
// areas are generated the area made for the tile run directly above.
class a2dTileArea
{
public:
    a2dTileArea(int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0)
        : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_valid(x1 != x2 && y1 != y2)
    {
    }
    // The union with the rectangle when valid, else the rectangle.
    void Expand(int x1, int y1, int x2, int y2);
    void Clear()
    {
        m_valid = false;
        m_link = nullptr;
    }

    int m_x1, m_y1, m_x2, m_y2;
    bool m_valid;
    a2dUpdateArea* m_link = nullptr;
};

class a2dTiles : public a2dRefCounted<a2dTiles>
{
public:
    static const char* ExtraReleaseText() { return "a2dTiles Own/Release not matched (extra Release calls)"; }

    enum : int
    {
        tileSize = 256
    };

    a2dTiles(int width, int height, int id);
    ~a2dTiles();

    // Tiles along an axis of extent size: 1 for sizes that give none or overflow.
    static int TileCount(int size);

    // New counts for a buffer of that size; tiles kept keep their state.
    void SetSize(int width, int height);
    void Clear();
    bool HasUpdates() const;

    // Marks the device rectangle dirty, clipped to the grid; without expand every
    // tile is cleared first.
    void FillTiles(int x, int y, int w, int h, bool expand);
    void FillTiles(const wxRect& rect, bool expand);

    // Appends the merged areas of the valid tiles: runs along a row, stacked over rows
    // of equal runs.
    void GenerateUpdateRectangles(a2dUpdateList* list);
    // The same into a new list that the caller owns.
    a2dUpdateList* GenerateUpdateRectangles();

    // Diagnostic drawings in device pixels: the grid with the dirty rectangles, and
    // the areas that would be generated.
    void DrawTiles(a2dDrawer2D* drawer);
    void DrawUpdateRectangles(a2dDrawer2D* drawer);

    int GetCountX() const { return m_nx; }
    int GetCountY() const { return m_ny; }
    int GetId() const { return m_id; }
    a2dTileArea& GetTile(int column, int row) { return m_tiles[static_cast<size_t>(row) * m_nx + column]; }

private:
    int m_nx = 1;
    int m_ny = 1;
    std::vector<a2dTileArea> m_tiles;
    int m_id;
};

typedef a2dSmrtPtr<a2dTiles> a2dTilesPtr;

// The grids of a tiled drawing part, one per kind of area.
class a2dTileGrids : public std::vector<a2dTilesPtr>
{
public:
    void SetSize(int width, int height);
    void Clear();
    // Every grid's areas into list, grid 0 first.
    void GenerateUpdateRectangles(a2dUpdateList* list);
    void FillTiles(int x, int y, int w, int h, bool expand);
    bool HasUpdates() const;
};

// The clip regions every drawing part holds; created empty and otherwise unused.
typedef std::list<wxRect> a2dClipRegionList;
