#include "canvas/a2dDrawingPartTiled.h"

#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "general/a2dComEvent.h"

#include <wx/window.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dDrawingPartTiled, a2dDrawingPart);

a2dDrawingPartTiled::a2dDrawingPartTiled(const wxSize& size) : a2dDrawingPart(size)
{
    Init();
}

a2dDrawingPartTiled::a2dDrawingPartTiled(int width, int height, a2dDrawer2D* drawer)
    : a2dDrawingPart(width, height, drawer)
{
    Init();
}

a2dDrawingPartTiled::a2dDrawingPartTiled(a2dDrawer2D* drawer) : a2dDrawingPart(drawer)
{
    Init();
}

a2dDrawingPartTiled::a2dDrawingPartTiled(const a2dDrawingPartTiled& other) : a2dDrawingPart(other)
{
    m_bufferWidth = other.m_bufferWidth;
    m_bufferHeight = other.m_bufferHeight;
    Init();
}

void a2dDrawingPartTiled::Init()
{
    m_tiles.push_back(new a2dTiles(m_bufferWidth, m_bufferHeight, 0));
    m_tiles.push_back(new a2dTiles(m_bufferWidth, m_bufferHeight, 1));
    // Searched before the base's table.
    Bind(wxEVT_IDLE, &a2dDrawingPartTiled::OnIdle, this);
    Bind(a2dEVT_DRAWING_UPDATE, &a2dDrawingPartTiled::OnUpdate, this);
}

a2dDrawingPartTiled::~a2dDrawingPartTiled()
{
    DeleteAllPendingAreas();
}

void a2dDrawingPartTiled::SetBufferSize(int width, int height)
{
    a2dDrawingPart::SetBufferSize(width, height);
    m_tiles.SetSize(width, height);
}

void a2dDrawingPartTiled::SetDrawer(a2dDrawer2D* drawer, bool noDelete)
{
    a2dDrawingPart::SetDrawer(drawer, noDelete);
    m_tiles.SetSize(m_bufferWidth, m_bufferHeight);
}

void a2dDrawingPartTiled::AddPendingUpdateArea(int x, int y, int w, int h, wxUint8 id)
{
    // Only two kinds of areas have a grid.
    wxCHECK_RET(id < m_tiles.size(), "update area id must be 0 or 1");
    if (!ClipToBuffer(x, y, w, h))
        return;
    m_tiles[id]->FillTiles(x, y, w, h, true);
}

void a2dDrawingPartTiled::UpdateArea(bool deleteDone)
{
    m_tiles.GenerateUpdateRectangles(&m_updateAreas);
    m_tiles.Clear();
    if (m_freezeCount != 0 || m_recur)
        return;
    m_recur = true;
    for (auto it = m_updateAreas.begin(); it != m_updateAreas.end();)
    {
        a2dUpdateArea* area = it->get();
        if (area->m_update)
        {
            ++it;
            continue;
        }
        area->x -= 2;
        area->y -= 2;
        area->width += 4;
        area->height += 4;
        // Virtual: a derived part may redraw in its own way.
        UpdateArea(area->x, area->y, area->width, area->height, area->m_id);
        area->m_update = true;
        if (deleteDone)
            it = m_updateAreas.Delete(it);
        else
            ++it;
    }
    m_recur = false;
}

void a2dDrawingPartTiled::DeleteAllPendingAreas()
{
    m_tiles.Clear();
    // A running pass still walks the list: it must stay.
    wxCHECK_RET(m_recur == false, "recursive calls in updating not allowed");
    m_recur = true;
    m_updateAreas.DeleteContents();
    m_recur = false;
}

bool a2dDrawingPartTiled::BlitPendingUpdateAreas()
{
    if (!m_top || !GetDrawing() || m_freezeCount != 0 || m_updateAreas.empty())
        return false;
    wxCHECK_MSG(m_recur == false, false, "recursive calls in updating not allowed");
    bool anyUpdated = false;
    for (const auto& area : m_updateAreas)
        anyUpdated |= area->m_update;
    if (!anyUpdated || !m_drawer)
        return false;
    m_recur = true;

    m_drawer->BeginDraw();
    for (auto it = m_updateAreas.begin(); it != m_updateAreas.end();)
    {
        if (!(*it)->m_update)
        {
            ++it;
            continue;
        }
        if (m_displayWindow)
        {
            const wxRect rect = *it->get();
            m_displayWindow->Refresh(false, &rect);
        }
        it = m_updateAreas.Delete(it);
    }
    if (m_displayWindow)
    {
        a2dComEvent event(this, sig_areasRefreshed);
        m_displayWindow->GetEventHandler()->ProcessEvent(event);
    }
    DrawCrossHair(m_crosshairx, m_crosshairy);
    m_drawer->EndDraw();
    m_recur = false;
    return true;
}

void a2dDrawingPartTiled::ShiftBuffer(int pixels, bool vertical, bool redrawAll)
{
    const int width = m_bufferWidth, height = m_bufferHeight;
    const a2dFillType fillType = m_backgroundFill.GetType();
    const bool gradient = fillType == a2dFILL_GRADIENT_FILL_LINEAR || fillType == a2dFILL_GRADIENT_FILL_RADIAL;
    const int extent = vertical ? height : width;
    if (gradient || redrawAll || !m_drawer || pixels == 0 || pixels >= extent || pixels <= -extent)
        AddPendingUpdateArea(0, 0, width, height, 0);
    else
    {
        m_drawer->ShiftBuffer(pixels, vertical);
        // The strip the shift uncovered.
        const int from = pixels > 0 ? 0 : extent + pixels;
        const int size = pixels > 0 ? pixels : -pixels;
        if (vertical)
            AddPendingUpdateArea(0, from, width, size, 0);
        else
            AddPendingUpdateArea(from, 0, size, height, 0);
    }
    UpdateArea(false);
}

void a2dDrawingPartTiled::RecountLayers()
{
    a2dDrawing* drawing = GetDrawing();
    a2dLayers* layers = drawing ? drawing->GetLayerSetup() : nullptr;
    if (!layers)
        return;
    const a2dLayerSort& sorted = layers->GetLayerSort();
    if (m_layerTable.size() != sorted.size())
        m_layerTable.clear();
    for (const auto& layer : sorted)
        GetLayerEntry(layer->GetLayer()).count = 0;
    AddObjectPendingUpdates();
}

void a2dDrawingPartTiled::OnUpdate(a2dDrawingEvent& event)
{
    if (!m_top)
        return;
    a2dDrawing* drawing = m_top->GetRoot();
    wxCHECK_RET(drawing, "showobject without root set");
    if (event.GetEventObject() != drawing || !GetEvtHandlerEnabled())
        return;

    const unsigned int flags = event.GetUpdateHint();
    if (flags == 0)
    {
        UpdateAvailableLayers();
        DeleteAllPendingAreas();
        AddPendingUpdateArea(0, 0, m_bufferWidth, m_bufferHeight, 0);
    }
    const bool layerFlags = (flags & a2dUPDATE_LAYERS) != 0 && drawing->GetLayerSetup();
    if (layerFlags && (flags & a2dUPDATE_LAYERS_COUNT))
    {
        RecountLayers();
        // The whole count: its low 16 bits could read as empty.
        for (auto& entry : m_layerTable)
            entry.second.previousCount = entry.second.count;
    }
    if (layerFlags && (flags & a2dUPDATE_LAYERS_AVAILABLE))
    {
        RecountLayers();
        for (auto& entry : m_layerTable)
            entry.second.available = entry.second.count != 0;
        for (const auto& entry : m_layerTable)
            if ((entry.second.previousCount == 0) != (entry.second.count == 0))
            {
                a2dComEvent changed(this, static_cast<uint16_t>(entry.first), sig_changedLayerAvailability);
                ProcessEvent(changed);
            }
    }
    if (flags & a2dUPDATE_VIEWDEPENDENT)
        UpdateViewDependentObjects();
    if (flags & a2dUPDATE_PROCESS_PENDING)
        drawing->ProcessPendingObjects();
    if (flags & a2dUPDATE_ALL)
    {
        UpdateAvailableLayers();
        DeleteAllPendingAreas();
        AddPendingUpdateArea(0, 0, m_bufferWidth, m_bufferHeight, 0);
    }
    if (flags & a2dUPDATE_AREAS_KEEP)
        UpdateArea(false);
    if (flags & a2dUPDATE_AREAS)
        UpdateArea(true);
    if ((flags & a2dUPDATE_BLIT) || flags == 0)
    {
        if (m_displayWindow && m_displayWindow->IsShown())
            BlitPendingUpdateAreas();
        else
            DeleteAllPendingAreas();
    }
}

void a2dDrawingPartTiled::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_freezeCount != 0)
        return;
    if (m_displayWindow && !m_displayWindow->IsShownOnScreen())
        return;
    if (m_layersDirty)
        Update(a2dUPDATE_ALL);
    a2dDrawing* drawing = GetDrawing();
    if ((m_tiles.HasUpdates() || !m_updateAreas.empty()) && m_top && drawing && !drawing->GetUpdatesPending())
        Update(a2dUPDATE_AREAS_KEEP | a2dUPDATE_BLIT);
}
