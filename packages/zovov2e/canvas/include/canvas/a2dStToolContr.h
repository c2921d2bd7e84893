// a2dStToolContr: the stack tool controller of a drawing part: only a2dStTool tools,
// a permanent bottom tool pushed again whenever the stack runs empty, the render mode
// of edit copies, the right-button popup menu, the remembered zoom areas and the
// status texts with their publication, zooming and right-drag panning, and the keys.
#pragma once

#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dToolContr.h"

#include <list>
#include <memory>
#include <vector>

class a2dCanvasCommandProcessor;
class a2dCommandProcessorEvent;
class a2dRestrictionEngine;
class wxMouseCaptureLostEvent;
class a2dStTool;
class wxCommandEvent;
class wxFrame;
class wxKeyEvent;
class wxMenu;

// Remembered visible areas, newest first; the list owns its boxes.
typedef std::list<std::unique_ptr<a2dBoundingBox>> wxZoomList;

class a2dStToolContr : public a2dToolContr
{
    wxDECLARE_CLASS(a2dStToolContr);
    wxDECLARE_EVENT_TABLE();
    A2D_DECLARE_PROPERTY_IDS()

public:
    // frame: where status texts are published (may be none).
    explicit a2dStToolContr(a2dDrawingPart* drawingPart = nullptr, wxFrame* frame = nullptr,
                            bool statusToFrame = false);
    ~a2dStToolContr() override;

    // The frame the controller was made for (may be none).
    wxFrame* GetFrame() const { return m_frame; }

    // Pops every tool as aborted, then pushes the top tool again on the part's
    // current corridor.
    void ReStart() override;
    // Clears the status texts; a tool that is no a2dStTool is a caller's mistake.
    bool PushTool(a2dBaseTool* tool) override;
    // Also pops a new top tool that stopped, tells the rest which is active, and
    // pushes the top tool again when the stack ran empty.
    bool PopTool(a2dSmrtPtr<a2dBaseTool>& popped, bool abort = false) override;
    // Pushes an object edit tool and lets it edit object; always true.
    bool StartEditingObject(a2dCanvasObject* object) override;
    bool StartEditingObject(a2dCanvasObject* object, a2dIterC& ic) override;

    // With the top tool an object edit tool: it rebuilds its handles in that mode.
    bool TriggerReStart(wxUint16 reason) override;
    bool SetEditToolMode(wxUint16 mode) { return TriggerReStart(mode); }
    // The top tool turns its object by 90 degrees; false without one.
    bool RotateNinety(bool clockwise);

    // --- zooming; each records "zoom x y uppx uppy upp" (Zoomout "zoomout").
    // Shows (x, y) at the minimum corner with those units per pixel.
    void Zoom(double x, double y, double uppX, double uppY);
    void ZoomOut2();
    void ZoomIn2();
    void ZoomOut2AtMouse();
    void ZoomIn2AtMouse();
    void PanToMouse();
    // Shows the whole drawing.
    void Zoomout();
    // Back to the newest remembered area; without one, the whole drawing.
    void ZoomUndo();
    // Pushes a one-shot clone of the zoom tool.
    void ZoomWindow();
    // With an empty stack, the zoom tool becomes the permanent bottom tool.
    void SetZoomFirst(bool zoomFirst);
    // Remembers an area for ZoomUndo (newest first).
    void PushZoomArea(const a2dBoundingBox& box);
    // The view's mapping without recording it.
    void SetViewMapping(double x, double y, double uppX, double uppY);
    // The area from (x, y) of w by h fills the view, equal units per pixel: the
    // larger ratio of the sides, 1 when a side is 0.
    void MapArea(double x, double y, double w, double h);
    // Client size of the display window in pixels (the drawer's without one).
    void GetClientSizeOfView(int& w, int& h) const;
    bool IsPanning() const { return m_panning; }

    // Stores text in field, then recomputes fields 0 (pointer in pixels), 1 (pointer
    // in world units) and 2 (the top tool's name) and publishes them.
    void SetStatusText(const wxString& text, int field) override;
    // Field 0 to 20; empty for any other.
    wxString GetStatusText(int field) const;
    const std::vector<wxString>& GetStatusStrings() const { return m_statusStrings; }
    enum { statusFieldCount = 21 };
    // Every status text empty, nothing published.
    void ClearStatusTexts();

    // The permanent bottom tool; pushed at once when the stack is empty.
    void SetTopTool(a2dStTool* tool);
    a2dStTool* GetTopTool() const;
    // Prototype of the zoom gestures; a tool that is no a2dStTool is a caller's mistake.
    void SetZoomTool(a2dStTool* tool);
    a2dStTool* GetZoomTool() const;

    // Last pointer position seen, device pixels.
    void SetMousePosition(int x, int y)
    {
        m_mouse_x = x;
        m_mouse_y = y;
    }
    int GetMouseX() const { return m_mouse_x; }
    int GetMouseY() const { return m_mouse_y; }
    // printf format of one world coordinate in status field 1.
    const wxString& GetNumberFormat() const { return m_numberFormat; }
    void SetNumberFormat(const wxString& format) { m_numberFormat = format; }

    // How stack tools draw edit copies, 0 to 3 (see a2dStTool::AdjustRenderOptions).
    void SetRenderMode(int mode) { m_renderMode = mode; }
    int GetRenderMode() const { return m_renderMode; }
    // Bit 0x1: key events pass the controller; bit 0x2: no popup menu; the rest are
    // the master tools'.
    void SetOptions(wxUint32 options) { m_options = options; }
    wxUint32 GetOptions() const { return m_options; }
    // Opacity of edit copies of tools using edit-copy style 4, when enabled.
    void SetOpacityFactorEditcopy(wxUint8 opacity) { m_opacity = opacity; }
    wxUint8 GetOpacityFactorEditcopy() const { return m_opacity; }
    void SetUseOpaqueEditcopy(bool use) { m_useOpacity = use; }
    bool GetUseOpaqueEditcopy() const { return m_useOpacity; }
    // While this key is held snapping is suspended; 0 for none.
    void SetSnapSuspendKey(int key) { m_snapSuspendKey = key; }
    int GetSnapSuspendKey() const { return m_snapSuspendKey; }
    // After a drawing tool finished an object: submit the masked selection command,
    // and select the new object.
    void SetFinishMasked(bool on) { m_finishMasked = on; }
    bool GetFinishMasked() const { return m_finishMasked; }
    void SetSelectAtEnd(bool on) { m_selectAtEnd = on; }
    bool GetSelectAtEnd() const { return m_selectAtEnd; }
    void SetZoomoutCentered(bool centered) { m_zoomoutCentered = centered; }
    bool GetZoomoutCentered() const { return m_zoomoutCentered; }

    // The right-button menu, owned; the previous one is deleted. May be none.
    void SetPopupMenu(wxMenu* menu);
    wxMenu* GetPopupMenu() const { return m_mousemenu; }

    wxZoomList& GetZoomList() { return m_zoomstack; }

    // Ids of the popup menu entries, taken from the toolkit at program start.
    static const int Id_Undo;
    static const int Id_Redo;
    static const int Id_EndTool;
    static const int Id_ZoomWindow;
    static const int Id_ZoomOut;
    static const int Id_ZoomUndo;
    static const int Id_ZoomOut2x;
    static const int Id_ZoomIn2x;
    static const int Id_PanToXY;
    static const int Id_EditProperties;

    // a2dComEvent id: the status texts changed (sender: the controller).
    static const int statusChangedSignal;
    static inline const int& StatusChangedId = statusChangedSignal;

    // Registered, read by nothing.
    static a2dPropertyIdBool* PROPID_zoomfirst;
    static void InitializePropertyIds();

protected:
    void OnComEvent(a2dComEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    // A lost capture ends panning.
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    // The shown drawing's processor undoes (redoes); nothing without one.
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnEndTool(wxCommandEvent& event);
    void OnZoomWindow(wxCommandEvent& event);
    void OnZoomUndo(wxCommandEvent& event);
    void OnZoomOut(wxCommandEvent& event);
    void OnPanToXY(wxCommandEvent& event);
    void OnZoomOut2x(wxCommandEvent& event);
    void OnZoomIn2x(wxCommandEvent& event);
    void OnEditProperties(wxCommandEvent& event);
    // The popup's undo and redo entries follow the shown drawing's processor.
    void OnSetMenuStrings(a2dCommandProcessorEvent& event);

    bool ZoomBy(double factor, bool atMouse);
    void RecordZoom();
    void StopPanning();
    a2dCanvasCommandProcessor* GetViewCommandProcessor() const;
    a2dRestrictionEngine* GetViewRestrictionEngine() const;

    bool m_statusToFrame;
    wxFrame* m_frame;
    std::vector<wxString> m_statusStrings;
    wxString m_numberFormat = wxS("%6.1f");
    wxZoomList m_zoomstack;
    wxMenu* m_mousemenu = nullptr;
    int m_mouse_x = 0;
    int m_mouse_y = 0;
    int m_pan_prev_x = 0;
    int m_pan_prev_y = 0;
    bool m_panning = false;
    int m_pan_start_x = 0;
    int m_pan_start_y = 0;
    bool m_zoomoutCentered = true;
    int m_renderMode = 3;
    wxUint32 m_options = 0;
    a2dSmrtPtr<a2dStTool> m_topTool;
    a2dSmrtPtr<a2dStTool> m_zoomTool;
    wxUint8 m_opacity = 125;
    bool m_useOpacity = false;
    int m_snapSuspendKey = 0;
    bool m_finishMasked = false;
    bool m_selectAtEnd = false;
};
