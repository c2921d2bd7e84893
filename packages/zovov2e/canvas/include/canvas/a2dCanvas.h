// a2dCanvas: the window that carries one drawing part. It owns the scroll bars and
// a scroll area in world units, keeps the drawer's buffer larger than the window so
// that small resizes need no new buffer, copies the buffer to the screen on paint,
// and gives every event to the drawing part first. It scrolls by shifting the
// buffer and the window's pixels, and zooms through the drawing part's mapping.
#pragma once

#include <wx/window.h>

#include "artbase/a2dFill.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"

class a2dDrawer2D;

class a2dCanvas : public wxWindow
{
    wxDECLARE_CLASS(a2dCanvas);
    wxDECLARE_EVENT_TABLE();

public:
    // Shows the given drawing part, which must not be null.
    a2dCanvas(a2dDrawingPart* drawingPart, wxWindow* parent, wxWindowID id = wxID_ANY,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxScrolledWindowStyle);
    // Self-contained: makes its own drawing, tiled drawing part and, without a given
    // drawer, a drawer on a memory bitmap.
    a2dCanvas(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxScrolledWindowStyle, a2dDrawer2D* drawer = nullptr);
    ~a2dCanvas() override;

    // --- drawing and drawing part
    a2dDrawing* GetDrawing() const;
    void SetDrawing(a2dDrawing* drawing);
    a2dDrawingPart* GetDrawingPart() const { return m_drawingPart.Get(); }
    void SetDrawingPart(a2dDrawingPart* drawingPart);
    a2dCanvasObject* SetShowObject(const wxString& name);
    bool SetShowObject(a2dCanvasObject* object);
    void SetBackgroundFill(const a2dFill& fill);
    void SetMouseEventsToObjects(bool on);
    bool GetMouseEventsToObjects() const;
    a2dCanvasObject* IsHitWorld(double x, double y, int layer = wxLAYER_ALL, int option = 0);
    // The client size with 0 taken as 10.
    void GetSafeClientSize(int* w, int* h) const;

    // --- scroll area
    // False without a drawer; a non-positive extent is reported and stored anyway.
    bool SetScrollMaximum(double vx1, double vy1, double vx2, double vy2);
    double GetScrollMinimumX() const { return m_scrollAreaMinX; }
    double GetScrollMinimumY() const { return m_scrollAreaMinY; }
    double GetScrollMaximumX() const { return m_scrollAreaMaxX; }
    double GetScrollMaximumY() const { return m_scrollAreaMaxY; }
    // Fits scroll area, visible area and scroll bars together; true when a bar came
    // or went, or the mapping was set, clamped or zoomed.
    bool AdjustScrollbars();
    void SetScrollStepsAndArea(double stepsX, double stepsY, double totalX, double totalY, double originX,
                               double originY);
    bool SetScrollStepX(double step);
    bool SetScrollStepY(double step);
    double GetScrollStepX() const { return m_scrollStepX; }
    double GetScrollStepY() const { return m_scrollStepY; }
    bool SetScrollbarsEnabled(bool enabled);
    bool GetScrollbarsEnabled() const { return m_scrollbarsEnabled; }

    // --- mapping and zooming
    void SetMapping(double vx, double vy, double uppX, double uppY);
    void SetMapping(double vx, double vy, double uppX, double uppY, double cx, double cy);
    void SetMappingToRect(double x, double y, double w, double h, bool setScrollArea);
    void ZoomToShowAll(bool centre);
    // The world point under the pixel stays there.
    void ZoomAtPixel(int px, int py, double factor);
    void Zoom(double factor);
    void SetYaxis(bool up);
    bool GetYaxis() const;

    // --- scrolling: a world offset, moved in whole pixels (at least one)
    bool ScrollBy(double dx, double dy);
    bool CanScrollBy(int px, int py) const;
    bool IsInsideScrollArea(double x, double y) const;
    bool SetVisibleMinX(double x);
    bool SetVisibleMinY(double y);

    // --- the visible area
    double GetVisibleMinX() const;
    double GetVisibleMinY() const;
    double GetVisibleMaxX() const;
    double GetVisibleMaxY() const;
    double GetVisibleWidth() const;
    double GetVisibleHeight() const;
    double GetUnitsPerPixelX() const;
    double GetUnitsPerPixelY() const;

    // --- window operations
    // The drawing part sees every event first.
    bool ProcessEvent(wxEvent& event) override;
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void ClearBackground() override;

protected:
    void DoFreeze() override;
    void DoThaw() override;

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnActivate(wxActivateEvent& event);

    // Scales the picture with the window around the middle of the previous client area.
    void Refit(int cw, int ch);
    // The drawing part's drawer, or null.
    a2dDrawer2D* GetDrawer() const;
    // The scroll area after the assertions of SetScrollMaximum.
    void StoreScrollArea(double vx1, double vy1, double vx2, double vy2);

    double m_scrollAreaMinX = 0.0;
    double m_scrollAreaMinY = 0.0;
    double m_scrollAreaMaxX = 0.0;
    double m_scrollAreaMaxY = 0.0;
    bool m_refitOnResize = false;
    bool m_scrollbarsEnabled = false;
    wxInt32 m_scrollRangeX = 0;
    wxInt32 m_scrollRangeY = 0;
    wxInt32 m_scrollThumbX = 0;
    wxInt32 m_scrollThumbY = 0;
    double m_scrollStepX = 10.0;
    double m_scrollStepY = 10.0;
    bool m_settingHorizontalScrollbar = false;
    bool m_settingVerticalScrollbar = false;
    bool m_horizontalScrollbarShown = false;
    bool m_verticalScrollbarShown = false;
    bool m_keepInsideScrollArea = false;
    bool m_clampToScrollArea = true;
    bool m_scrollOnThumbTrack = true;
    wxInt32 m_bufferWidth = 0;
    wxInt32 m_bufferHeight = 0;
    wxInt32 m_lastSizeHeight = 0;
    wxInt32 m_lastSizeWidth = 0;
    wxInt32 m_refitClientWidth = 0;
    wxInt32 m_refitClientHeight = 0;
    wxInt32 m_oversize = 100;
    bool m_frozen = false;
    wxInt32 m_bufferBorderX = 0;
    wxInt32 m_bufferBorderY = 0;
    a2dSmrtPtr<a2dDrawingPart> m_drawingPart;
    bool m_inAdjustScrollbars = false;
    bool m_refitOnSmallResize = true;
    wxInt32 m_scrollResolution = 10000;
    a2dSmrtPtr<a2dDrawing> m_drawing;

private:
    // Drops the part, which forgets this window as its display window.
    void ReleaseDrawingPart();
    // Window creation shared by both constructors.
    void MakeWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // Steps, thumbs and ranges for the scroll area and the frozen state (both constructors).
    void InitScrolling(double stepX, double stepY);
};
