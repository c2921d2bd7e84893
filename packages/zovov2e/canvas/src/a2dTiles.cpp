#include "canvas/a2dTiles.h"

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dDrawer2D.h"

#include <algorithm>

// ----------------------------------------------------------------------------
// a2dTileArea
// ----------------------------------------------------------------------------

void a2dTileArea::Expand(int x1, int y1, int x2, int y2)
{
    if (m_valid)
    {
        m_x1 = std::min(m_x1, x1);
        m_y1 = std::min(m_y1, y1);
        m_x2 = std::max(m_x2, x2);
        m_y2 = std::max(m_y2, y2);
    }
    else
    {
        m_x1 = x1;
        m_y1 = y1;
        m_x2 = x2;
        m_y2 = y2;
    }
    if (m_x1 != m_x2 && m_y1 != m_y2)
        m_valid = true;
}

// ----------------------------------------------------------------------------
// a2dTiles
// ----------------------------------------------------------------------------

a2dTiles::a2dTiles(int width, int height, int id) : m_id(id)
{
    SetSize(width, height);
}

a2dTiles::~a2dTiles() = default;

int a2dTiles::TileCount(int size)
{
    // Beyond this the rounding up would overflow.
    if (size <= 0 || size > 0x7FFFFF00)
        return 1;
    return (size + tileSize - 1) / tileSize;
}

void a2dTiles::SetSize(int width, int height)
{
    m_nx = TileCount(width);
    m_ny = TileCount(height);
    m_tiles.resize(static_cast<size_t>(m_nx) * static_cast<size_t>(m_ny));
}

void a2dTiles::Clear()
{
    for (a2dTileArea& tile : m_tiles)
        tile.Clear();
}

bool a2dTiles::HasUpdates() const
{
    return std::any_of(m_tiles.begin(), m_tiles.end(), [](const a2dTileArea& tile) { return tile.m_valid; });
}

void a2dTiles::FillTiles(const wxRect& rect, bool expand)
{
    if (rect.width == 0 || rect.height == 0)
        return;
    FillTiles(rect.x, rect.y, rect.width, rect.height, expand);
}

void a2dTiles::FillTiles(int x, int y, int w, int h, bool expand)
{
    // In 64 bits: a rectangle reaching past the largest int is clipped, not wrapped.
    long long left = x, top = y, width = w, height = h;
    if (left < 0)
    {
        width += left;
        left = 0;
    }
    if (width <= 0)
        return;
    if (top < 0)
    {
        height += top;
        top = 0;
    }
    if (height <= 0)
        return;
    const long long gridWidth = static_cast<long long>(m_nx) * tileSize;
    const long long gridHeight = static_cast<long long>(m_ny) * tileSize;
    if (left + width > gridWidth)
        width = gridWidth - left;
    if (width <= 0)
        return;
    if (top + height > gridHeight)
        height = gridHeight - top;
    if (height <= 0)
        return;

    if (!expand)
        Clear();

    const long long cx1 = left / tileSize, cx2 = (left + width - 1) / tileSize;
    const long long ry1 = top / tileSize, ry2 = (top + height - 1) / tileSize;
    for (long long r = ry1; r <= ry2; ++r)
    {
        const int tileTop = r == ry1 ? static_cast<int>(top % tileSize) : 0;
        const int tileBottom = r == ry2 ? static_cast<int>((top + height - 1) % tileSize) + 1 : tileSize;
        for (long long c = cx1; c <= cx2; ++c)
        {
            const int tileLeft = c == cx1 ? static_cast<int>(left % tileSize) : 0;
            const int tileRight = c == cx2 ? static_cast<int>((left + width - 1) % tileSize) + 1 : tileSize;
            GetTile(static_cast<int>(c), static_cast<int>(r)).Expand(tileLeft, tileTop, tileRight, tileBottom);
        }
    }
}

void a2dTiles::GenerateUpdateRectangles(a2dUpdateList* list)
{
    wxCHECK_RET(list, "no list for the update areas");
    // Links of an earlier pass may point to areas deleted since.
    for (a2dTileArea& tile : m_tiles)
        tile.m_link = nullptr;
    for (int j = 0; j < m_ny; ++j)
    {
        for (int k = 0; k < m_nx; ++k)
        {
            a2dTileArea& first = GetTile(k, j);
            if (!first.m_valid)
                continue;
            int e = k;
            while (GetTile(e, j).m_x2 == tileSize && e + 1 < m_nx)
            {
                const a2dTileArea& next = GetTile(e + 1, j);
                if (!next.m_valid || next.m_x1 != 0 || next.m_y1 != first.m_y1 || next.m_y2 != first.m_y2)
                    break;
                ++e;
            }
            const int left = k * tileSize + first.m_x1;
            const int right = e * tileSize + GetTile(e, j).m_x2;
            const int top = j * tileSize + first.m_y1;
            const int bottom = j * tileSize + first.m_y2;

            a2dUpdateArea* covering = first.m_link;
            if (covering && covering->x == left && covering->width == right - left &&
                covering->y + covering->height == top)
                covering->height = bottom - covering->y;
            else if (right - left != 0 || bottom - top != 0)
                covering = list->Append(new a2dUpdateArea(left, top, right - left, bottom - top,
                                                          static_cast<wxUint8>(m_id)));
            else
                covering = nullptr;
            if (j + 1 < m_ny)
                GetTile(k, j + 1).m_link = covering;
            k = e;
        }
    }
}

a2dUpdateList* a2dTiles::GenerateUpdateRectangles()
{
    a2dUpdateList* list = new a2dUpdateList;
    GenerateUpdateRectangles(list);
    return list;
}

namespace
{
// Draws in device pixels while it lives.
class DevicePixels
{
public:
    explicit DevicePixels(a2dDrawer2D* drawer) : m_drawer(drawer), m_saved(drawer->GetUserToDeviceTransform())
    {
        m_drawer->SetUserToDeviceTransform(a2dAffineMatrix());
    }
    ~DevicePixels() { m_drawer->SetUserToDeviceTransform(m_saved); }

private:
    a2dDrawer2D* m_drawer;
    a2dAffineMatrix m_saved;
};
} // namespace

void a2dTiles::DrawTiles(a2dDrawer2D* drawer)
{
    wxCHECK_RET(drawer, "no drawer");
    DevicePixels device(drawer);
    drawer->SetDrawerStroke(a2dStroke(wxColour(0, 0, 0, 255), 1, a2dSTROKE_SOLID));
    const int width = m_nx * tileSize, height = m_ny * tileSize;
    for (int c = 0; c <= m_nx; ++c)
        drawer->DrawLine(c * tileSize, 0, c * tileSize, height);
    for (int r = 0; r <= m_ny; ++r)
        drawer->DrawLine(0, r * tileSize, width, r * tileSize);

    drawer->SetDrawerStroke(a2dStroke(wxColour(210, 22, 25, 255), 2, a2dSTROKE_SOLID));
    drawer->SetDrawerFill(a2dFill(wxColour(10, 187, 15, 255), a2dFILL_SOLID));
    for (int r = 0; r < m_ny; ++r)
        for (int c = 0; c < m_nx; ++c)
        {
            const a2dTileArea& tile = GetTile(c, r);
            if (tile.m_valid)
                drawer->DrawRoundedRectangle(c * tileSize + tile.m_x1, r * tileSize + tile.m_y1,
                                             tile.m_x2 - tile.m_x1, tile.m_y2 - tile.m_y1, 0);
        }
}

void a2dTiles::DrawUpdateRectangles(a2dDrawer2D* drawer)
{
    wxCHECK_RET(drawer, "no drawer");
    DevicePixels device(drawer);
    std::unique_ptr<a2dUpdateList> areas(GenerateUpdateRectangles());
    for (const auto& area : *areas)
        drawer->DrawRoundedRectangle(area->x, area->y, area->width, area->height, 0);
}

// ----------------------------------------------------------------------------
// a2dTileGrids
// ----------------------------------------------------------------------------

void a2dTileGrids::SetSize(int width, int height)
{
    for (auto& grid : *this)
        grid->SetSize(width, height);
}

void a2dTileGrids::Clear()
{
    for (auto& grid : *this)
        grid->Clear();
}

void a2dTileGrids::GenerateUpdateRectangles(a2dUpdateList* list)
{
    for (auto& grid : *this)
        grid->GenerateUpdateRectangles(list);
}

void a2dTileGrids::FillTiles(int x, int y, int w, int h, bool expand)
{
    for (auto& grid : *this)
        grid->FillTiles(x, y, w, h, expand);
}

bool a2dTileGrids::HasUpdates() const
{
    return std::any_of(begin(), end(), [](const a2dTilesPtr& grid) { return grid->HasUpdates(); });
}
