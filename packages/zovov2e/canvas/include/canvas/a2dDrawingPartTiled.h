// a2dDrawingPartTiled: the drawing part of every view. It keeps what must be redrawn
// in two tile grids (kind 0 objects, kind 1 overlays), turns them into merged update
// areas, redraws those into the buffer at idle time and asks the display window to
// repaint exactly the rectangles redrawn. Scrolling shifts the buffer and redraws the
// uncovered strip only.
#pragma once

#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dTiles.h"

class a2dDrawingPartTiled : public a2dDrawingPart
{
    wxDECLARE_DYNAMIC_CLASS(a2dDrawingPartTiled);

public:
    explicit a2dDrawingPartTiled(const wxSize& size);
    a2dDrawingPartTiled(int width = 1000, int height = 1000, a2dDrawer2D* drawer = nullptr);
    explicit a2dDrawingPartTiled(a2dDrawer2D* drawer);
    a2dDrawingPartTiled(const a2dDrawingPartTiled& other);
    ~a2dDrawingPartTiled() override;

    void SetBufferSize(int width, int height) override;
    void SetDrawer(a2dDrawer2D* drawer, bool noDelete = false) override;
    // Kind 0 or 1 only; the rectangle is clipped to the buffer.
    void AddPendingUpdateArea(int x, int y, int w, int h, wxUint8 id = 0) override;
    using a2dDrawingPart::AddPendingUpdateArea;
    void ShiftBuffer(int pixels, bool vertical, bool redrawAll = false) override;

    // Moves the tiles into the area list and, unless frozen, redraws the areas not yet
    // redrawn; deleteDone drops each at once instead of keeping it for the blit.
    void UpdateArea(bool deleteDone);
    using a2dDrawingPart::UpdateArea;
    // Repaints the redrawn areas on the display window and drops them.
    virtual bool BlitPendingUpdateAreas();
    // Forgets every pending tile and area.
    void DeleteAllPendingAreas();

    a2dUpdateList& GetUpdateAreas() { return m_updateAreas; }
    a2dTileGrids& GetTiles() { return m_tiles; }
    a2dClipRegionList& GetClipRegions() { return m_clipRegions; }

protected:
    void OnIdle(wxIdleEvent& event);
    void OnUpdate(a2dDrawingEvent& event);

    // The layer-table steps of OnUpdate: counts of the drawing's layers, recounted.
    void RecountLayers();

    a2dUpdateList m_updateAreas;
    a2dTileGrids m_tiles;
    a2dClipRegionList m_clipRegions;

private:
    void Init();
};
