#include "canvas/a2dDrawingPart.h"

#include <utility>

#include "canvas/a2dCanvasObjectList.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dDrawingPart, a2dObject);

a2dDrawingPart::a2dDrawingPart(int width, int height, a2dDrawer2D* drawer)
    : m_drawer2D(drawer ? drawer : new a2dBlindDrawer2D(width, height))
{
}

a2dDrawingPart::~a2dDrawingPart() = default;

a2dObject* a2dDrawingPart::DoClone(CloneOptions, a2dRefMap*) const
{
    // A view of the same object with a drawer of the same size and mapping.
    a2dDrawer2D* drawer = m_drawer2D ? dynamic_cast<a2dDrawer2D*>(m_drawer2D->Clone(clone_flat)) : nullptr;
    a2dDrawingPart* copy = new a2dDrawingPart(drawer ? drawer->GetWidth() : 1000,
                                              drawer ? drawer->GetHeight() : 1000, drawer);
    copy->m_top = m_top;
    copy->m_hitmargin = m_hitmargin;
    return copy;
}

namespace
{
void ClearCorridorFlags(a2dCanvasObject* object)
{
    if (!object)
        return;
    object->SetIsOnCorridorPath(false);
    if (a2dCanvasObjectList* children = object->GetChildObjectList())
        if (children != wxNullCanvasObjectList)
            for (const a2dCanvasObjectPtr& child : *children)
                ClearCorridorFlags(child.Get());
}
} // namespace

void a2dDrawingPart::SetCorridor(a2dCanvasObject* start, a2dCanvasObject* end)
{
    m_startCorridorObject = start;
    m_endCorridorObject = end;
}

void a2dDrawingPart::ClearCorridor()
{
    ClearCorridorFlags(m_top.Get());
    m_startCorridorObject = nullptr;
    m_endCorridorObject = nullptr;
}

void a2dDrawingPart::AddPendingUpdateArea(a2dCanvasObject* object, const wxRect& rect)
{
    if (!object)
    {
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, false);
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, true);
        return;
    }
    if (object->GetSelectPending())
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, true);
    if (!object->GetPending())
        return;
    // Tool objects and what decorates or edits with them are redrawn with the tools.
    const bool on = object->FindProperty(a2dCanvasObject::PROPID_ToolObject, 0) != nullptr ||
                    object->FindProperty(a2dCanvasObject::PROPID_ToolDecoration, 0) != nullptr ||
                    object->GetEditingRender();
    AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, on);
}

void a2dDrawingPart::AddPendingUpdateArea(a2dCanvasObject* object, const a2dBoundingBox& box)
{
    if (!box.GetValid() || !m_drawer2D)
        return;
    const a2dDrawer2D* drawer = m_drawer2D.Get();
    int x1 = drawer->WorldToDeviceX(box.GetMinX());
    int x2 = drawer->WorldToDeviceX(box.GetMaxX());
    int y1 = drawer->WorldToDeviceY(box.GetMinY());
    int y2 = drawer->WorldToDeviceY(box.GetMaxY());
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    AddPendingUpdateArea(object, wxRect(x1 - 2, y1 - 2, x2 - x1 + 4, y2 - y1 + 4));
}

void a2dDrawingPart::AddPendingUpdateArea(int x, int y, int width, int height, bool on)
{
    const wxRect buffer(0, 0, m_drawer2D ? m_drawer2D->GetWidth() : 0,
                        m_drawer2D ? m_drawer2D->GetHeight() : 0);
    const wxRect clipped = buffer.Intersect(wxRect(x, y, width, height));
    if (clipped.IsEmpty())
        return;
    m_updateAreas[on ? 1 : 0].push_back(clipped);
}

void a2dDrawingPart::ClearPendingUpdateAreas()
{
    m_updateAreas[0].clear();
    m_updateAreas[1].clear();
}

// ----------------------------------------------------------------------------
// cursors
// ----------------------------------------------------------------------------

void a2dDrawingPart::SetCursor(const wxCursor& cursor)
{
    if (m_cursorStack.empty())
        m_cursorStack.push_back(cursor);
    else
        m_cursorStack.back() = cursor;
    ShowCursor();
}

void a2dDrawingPart::PushCursor(const wxCursor& cursor)
{
    m_cursorStack.push_back(cursor);
    ShowCursor();
}

void a2dDrawingPart::PopCursor()
{
    if (m_cursorStack.empty())
        return;
    m_cursorStack.pop_back();
    ShowCursor();
}

wxCursor a2dDrawingPart::GetCursor() const
{
    return m_cursorStack.empty() ? wxNullCursor : m_cursorStack.back();
}

void a2dDrawingPart::ShowCursor()
{
    // A null cursor (no display to make cursors on) is not shown.
    wxWindow* window = m_displayWindow.get();
    const wxCursor cursor = GetCursor();
    if (window && cursor.IsOk())
        window->SetCursor(cursor);
}
