// a2dDrawingPart: the view of a drawing: the object it shows, the drawer it
// paints with, its display window and cursor stack. The rest of the window side
// comes later.
#pragma once

#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <map>
#include <vector>

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawer2D.h"

// The view state of one layer in a drawing part.
struct a2dLayerView
{
    wxUint32 m_objectCount = 0;
    bool m_canRender = true;
    bool m_onlyRender = false;
    bool m_doRender = true;
    // Objects on the layer exist in the shown tree (set by a2dWalker_SetAvailable).
    bool m_available = false;
    // Whether the layer takes part in hit tests and per-layer rendering.
    bool DoRenderLayer() const { return (m_canRender && m_onlyRender) || m_doRender; }
};

class a2dDrawingPart : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dDrawingPart);

public:
    // Without a drawer the part draws into a blind drawer of its size.
    a2dDrawingPart(int width = 1000, int height = 1000, a2dDrawer2D* drawer = nullptr);
    ~a2dDrawingPart() override;

    // The top of every walk; may be none.
    a2dCanvasObject* GetShowObject() const { return m_top.Get(); }
    void SetShowObject(a2dCanvasObject* object) { m_top = object; }

    a2dDrawer2D* GetDrawer2D() const { return m_drawer2D.Get(); }

    // The window the part is shown in; none for a part without a window. Held weakly.
    wxWindow* GetDisplayWindow() const { return m_displayWindow.get(); }
    void SetDisplayWindow(wxWindow* window) { m_displayWindow = window; }

    // --- cursor stack; the top is shown on the display window
    // Replaces the top (pushes on an empty stack).
    void SetCursor(const wxCursor& cursor);
    void PushCursor(const wxCursor& cursor);
    // Pops and shows the new top; an empty stack is left alone.
    void PopCursor();
    // The top, or the null cursor.
    wxCursor GetCursor() const;
    size_t GetCursorStackSize() const { return m_cursorStack.size(); }

    // Whether the part keeps objects that are view dependent on it.
    bool GetViewDependentObjects() const { return m_viewDependentObjects; }
    void SetViewDependentObjects(bool keep) { m_viewDependentObjects = keep; }

    // Hit margin in device pixels.
    int GetHitMarginDevice() const { return m_hitmargin; }
    void SetHitMarginDevice(int pixels) { m_hitmargin = pixels; }

    // --- corridor: the objects from start down to end route events to end
    a2dCanvasObject* GetEndCorridorObject() const { return m_endCorridorObject.Get(); }
    a2dCanvasObject* GetStartCorridorObject() const { return m_startCorridorObject.Get(); }
    void SetCorridor(a2dCanvasObject* start, a2dCanvasObject* end);
    // Clears IsOnCorridorPath in the shown tree and forgets the corridor.
    void ClearCorridor();

    // --- per-layer view state, created on demand
    a2dLayerView& GetLayerView(wxUint16 layer) { return m_layerViews[layer]; }
    bool GetReverseOrder() const { return m_reverseOrder; }
    void SetReverseOrder(bool reverse) { m_reverseOrder = reverse; }

    // --- redraw areas (device rectangles), kept in an off and an on list
    void AddPendingUpdateArea(a2dCanvasObject* object, const wxRect& rect);
    // The world box to device pixels (corners rounded), enlarged by 2 pixels.
    void AddPendingUpdateArea(a2dCanvasObject* object, const a2dBoundingBox& box);
    // Clipped to the buffer.
    void AddPendingUpdateArea(int x, int y, int width, int height, bool on);
    const std::vector<wxRect>& GetPendingUpdateAreas(bool on) const { return m_updateAreas[on ? 1 : 0]; }
    void ClearPendingUpdateAreas();

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dCanvasObjectPtr m_top;
    a2dSmrtPtr<a2dDrawer2D> m_drawer2D;
    int m_hitmargin = 2;
    a2dCanvasObjectPtr m_startCorridorObject;
    a2dCanvasObjectPtr m_endCorridorObject;
    std::map<wxUint16, a2dLayerView> m_layerViews;
    bool m_reverseOrder = false;
    bool m_viewDependentObjects = false;
    std::vector<wxRect> m_updateAreas[2];
    wxWeakRef<wxWindow> m_displayWindow;
    std::vector<wxCursor> m_cursorStack;

private:
    void ShowCursor();
};
