// a2dDrawingPart: one view onto one canvas object of a drawing (the shown object):
// it owns the drawer that maps world to device and holds the buffer, may be shown
// in a display window, hosts the tool controller and keeps the view's own state:
// background, grid, origin, cross-hair, the style pairs of the overlay passes, the
// cursor stack, the stack of shown objects, the corridor and a table per layer.
// It renders its shown object into the buffer on request; the bookkeeping of
// update areas comes with the tiled part.
#pragma once

#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include <map>
#include <vector>

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawer2D.h"
#include "general/a2dValueProperties.h"

class a2dCanvasObjectList;
class a2dComEvent;
class a2dCommandProcessorEvent;
class a2dDrawing;
class a2dHitEvent;
class a2dToolContr;
class wxPageSetupDialogData;
class wxPrintout;

// Update flags of a drawing part's update event.
enum a2dDrawingPartUpdate : unsigned int
{
    a2dUPDATE_PROCESS_PENDING = 0x1,
    a2dUPDATE_LAYERS = 0x2,
    a2dUPDATE_ALL = 0x4,
    a2dUPDATE_AREAS_KEEP = 0x8,
    a2dUPDATE_AREAS = 0x10,
    a2dUPDATE_BLIT = 0x20,
    a2dUPDATE_VIEWDEPENDENT = 0x40,
    a2dUPDATE_LAYERS_COUNT = 0x100,
    a2dUPDATE_LAYERS_AVAILABLE = 0x200,
    // Announces that the drawing starts processing its pending objects.
    a2dUPDATE_PENDING_START = 0x800,
};

class a2dDrawingPart : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dDrawingPart);
    wxDECLARE_EVENT_TABLE();
    A2D_DECLARE_PROPERTY_IDS()

public:
    // The view state of one layer.
    struct LayerEntry
    {
        int count = 0;
        int previousCount = 0;
        bool visible = true;
        bool available = false;
        bool dirty = true;
        // Whether the layer is rendered (the layer setup must also show it).
        bool Renders() const { return (visible && available) || dirty; }
    };

    // The drawer is an a2dMemDcDrawer of the size (made when drawer is null).
    explicit a2dDrawingPart(const wxSize& size);
    a2dDrawingPart(int width = 1000, int height = 1000, a2dDrawer2D* drawer = nullptr);
    // Buffer size from the drawer's device size.
    explicit a2dDrawingPart(a2dDrawer2D* drawer);
    // Copies the settings and the shown object; no drawer, window or layer table.
    a2dDrawingPart(const a2dDrawingPart& other);
    ~a2dDrawingPart() override;

    // --- shown object
    // The first child of that name of the drawing's root object.
    a2dCanvasObject* SetShowObject(const wxString& name);
    // Whether an object is shown afterwards.
    bool SetShowObject(a2dCanvasObject* object);
    // Without processor connections, active-part change and notification.
    void SetShowObjectSilent(a2dCanvasObject* object);
    a2dCanvasObject* GetShowObject() const { return m_top.Get(); }
    // The shown object's drawing, or null.
    a2dDrawing* GetDrawing() const;
    void PushIn(a2dCanvasObject* object);
    a2dCanvasObject* PopOut();
    void ClearShowObjectStack();
    size_t GetShowObjectStackSize() const { return m_showObjectStack.size(); }

    // --- drawer, buffer, display window
    a2dDrawer2D* GetDrawer2D() const { return m_drawer; }
    virtual void SetDrawer(a2dDrawer2D* drawer, bool noDelete = false);
    virtual void SetBufferSize(int width, int height);
    int GetBufferWidth() const { return m_bufferWidth; }
    int GetBufferHeight() const { return m_bufferHeight; }
    virtual void SetDisplayWindow(wxWindow* window);
    virtual wxWindow* GetDisplayWindow() const { return m_displayWindow; }
    virtual bool HasAlpha() const;
    // The plain part keeps no areas: nothing to shift.
    virtual void ShiftBuffer(int pixels, bool vertical, bool redrawAll = false);

    // --- tool controller; answers whether there was one before
    bool SetCanvasToolContr(a2dToolContr* controller);
    a2dToolContr* GetCanvasToolContr() const { return m_toolcontroller.Get(); }

    // --- mapping (the drawer's matrix M)
    void WorldToWindow(double x, double y, int& dx, int& dy) const;
    void DeviceToWorld(int x, int y, double* wx, double* wy) const;
    // cx, cy: the zoom centre in world units; -1 means the middle of the device.
    void SetMapping(double vx, double vy, double uppX, double uppY, double cx = -1, double cy = -1);
    void SetMappingWidthHeight(double x, double y, double w, double h);
    void SetMappingShowAll();
    void SetMappingShowSelected(double minWidth = 0.0, double minHeight = 0.0);
    void ZoomOut();
    double GetHitMarginWorld() const;
    // Smallest allowed units per pixel of SetMapping; 0 for no limit.
    void SetMinUnitsPerPixel(double upp) { m_minUnitsPerPixel = upp; }
    double GetMinUnitsPerPixel() const { return m_minUnitsPerPixel; }
    void SetBorder(wxUint16 pixels) { m_border = pixels; }
    wxUint16 GetBorder() const { return m_border; }

    // --- corridor
    void SetCorridor(a2dCanvasObject* capture, a2dCanvasObject* end);
    a2dCanvasObject* GetStartCorridorObject() const { return m_capture.Get(); }
    a2dCanvasObject* GetEndCorridorObject() const { return m_endCorridor.Get(); }
    void ClearCorridorPath();
    void ClearCorridor() { ClearCorridorPath(); }
    void SetCorridorPath(const a2dCanvasObjectList& path);
    bool FindAndSetCorridorPath(a2dCanvasObject* target);

    // --- cursors; the top is shown on the display window
    void PushCursor(const wxCursor& cursor);
    // Replaces the top (pushes on an empty stack).
    void SetCursor(const wxCursor& cursor);
    void PopCursor();
    const wxCursor& GetCursor() const;
    void ClearCursorStack();
    size_t GetCursorStackSize() const { return m_cursorStack.size(); }

    // --- freezing and update requests
    void Freeze() { ++m_freezeCount; }
    void Thaw(bool update);
    int GetFreezeCount() const { return m_freezeCount; }
    bool IsFrozen() const { return m_freezeCount != 0; }
    // Sends the part an update event with the flags (a2dDrawingPartUpdate).
    void Update(unsigned int flags);
    void SetMouseEvents(bool on) { m_mouseEvents = on; }
    bool GetMouseEvents() const { return m_mouseEvents; }
    void UpdateViewDependentObjects();
    bool GetViewDependentObjects() const { return m_viewDependentObjects; }
    void SetViewDependentObjects(bool keep) { m_viewDependentObjects = keep; }
    // Moves the children of the drawing's root to the shown object at device (x, y).
    void AddObjectsAt(int x, int y, a2dDrawing* drawing);

    // --- settings (those that refresh end with Update (4))
    void SetFill(const a2dFill& fill);
    const a2dFill& GetFill() const { return m_backgroundFill; }
    void SetGridStroke(const a2dStroke& stroke);
    const a2dStroke& GetGridStroke() const { return m_gridStroke; }
    void SetGridFill(const a2dFill& fill);
    const a2dFill& GetGridFill() const { return m_gridFill; }
    void SetCrossHair(bool on);
    bool GetCrossHair() const { return m_crosshair; }
    void SetCrossHairStroke(const a2dStroke& stroke) { m_crosshairStroke = stroke; }
    const a2dStroke& GetCrossHairStroke() const { return m_crosshairStroke; }
    void SetCrossHairLengths(int x, int y)
    {
        m_crosshairLengthX = x;
        m_crosshairLengthY = y;
    }
    wxPoint GetCrossHairPosition() const { return wxPoint(m_crosshairx, m_crosshairy); }
    void SetReverseLayerOrder(bool reverse);
    bool GetReverseLayerOrder() const { return m_reverseLayerOrder; }
    bool GetReverseOrder() const { return m_reverseLayerOrder; }
    void SetDrawStyle(unsigned int mask)
    {
        m_previousDrawStyle = m_drawStyle;
        m_drawStyle = mask;
    }
    unsigned int GetDrawStyle() const { return m_drawStyle; }
    unsigned int GetPreviousDrawStyle() const { return m_previousDrawStyle; }
    void SetGrid(bool on) { m_grid = on; }
    bool GetGrid() const { return m_grid; }
    void SetGridLines(bool on) { m_gridlines = on; }
    bool GetGridLines() const { return m_gridlines; }
    void SetGridAtFront(bool on) { m_gridatfront = on; }
    bool GetGridAtFront() const { return m_gridatfront; }
    void SetGridX(double x) { m_gridx = x; }
    double GetGridX() const { return m_gridx; }
    void SetGridY(double y) { m_gridy = y; }
    double GetGridY() const { return m_gridy; }
    void SetGridSize(wxUint16 size) { m_gridsize = size; }
    wxUint16 GetGridSize() const { return m_gridsize; }
    void SetGridThreshold(wxUint16 pixels) { m_gridthres = pixels; }
    wxUint16 GetGridThreshold() const { return m_gridthres; }
    void SetShowOrigin(bool on) { m_showorigin = on; }
    bool GetShowOrigin() const { return m_showorigin; }
    void SetHitMarginDevice(wxUint16 pixels) { m_hitmargin = pixels; }
    wxUint16 GetHitMarginDevice() const { return m_hitmargin; }
    const a2dStroke& GetFixStroke() const { return m_fixStroke; }
    const a2dFill& GetFixFill() const { return m_fixFill; }
    const a2dStroke& GetSelectStroke() const { return m_selectStroke; }
    const a2dFill& GetSelectFill() const { return m_selectFill; }
    const a2dStroke& GetSelect2Stroke() const { return m_select2Stroke; }
    const a2dFill& GetSelect2Fill() const { return m_select2Fill; }
    const a2dStroke& GetHighLightStroke() const { return m_highlightStroke; }
    const a2dFill& GetHighLightFill() const { return m_highlightFill; }
    bool GetPrintTitleFromDrawing() const { return m_printTitleFromDrawing; }
    void SetPrintTitleFromDrawing(bool on) { m_printTitleFromDrawing = on; }
    // A new one-page printout of this part, owned by the caller; titled with the
    // shown drawing's description while m_printTitleFromDrawing is set.
    virtual wxPrintout* OnCreatePrintout(wxUint16 printType, wxPageSetupDialogData* pageSetupData);

    // --- layer table
    // The entry of layer, created with the defaults when missing.
    LayerEntry& GetLayerEntry(wxUint16 layer) { return m_layerTable[layer]; }
    const std::map<wxUint16, LayerEntry>& GetLayerTable() const { return m_layerTable; }
    bool GetLayersDirty() const { return m_layersDirty; }
    void SetLayerDirty(wxUint16 layer);
    void UpdateAvailableLayers();

    // --- update areas (device rectangles, kind 0 objects, 1 overlays)
    // Clipped to the buffer; the plain part only logs it.
    virtual void AddPendingUpdateArea(int x, int y, int w, int h, wxUint8 id = 0);
    virtual void AddPendingUpdateArea(a2dCanvasObject* object, const wxRect& rect);
    void AddPendingUpdateArea(a2dCanvasObject* object, const a2dBoundingBox& box);
    void AddPendingUpdateArea(const wxRect& rect) { AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, 0); }
    void AddPendingUpdateArea(a2dCanvasObject* object);
    bool AddObjectPendingUpdates();

    // --- rendering into the buffer (device pixels)
    virtual void UpdateArea(int x, int y, int w, int h, wxUint8 id = 0);
    virtual void ClearArea(int x, int y, int w, int h);
    virtual void PaintBackground(int x, int y, int w, int h);
    virtual void PaintGrid(int x, int y, int w, int h);
    // The grid over the world ranges x in [xmin, xmax] and y in [ymin, ymax], each
    // snapped outwards to the spacing; PaintGrid gives the ranges of its rectangle, a
    // derived part may narrow them. Lines cross the whole buffer, or with boundLines
    // only the ranges.
    void PaintGridRange(double xmin, double xmax, double ymin, double ymax, bool boundLines = false);
    virtual void PaintOrigin();
    virtual void DrawCrossHair(int x, int y);
    virtual void RenderTopObjectStyles(unsigned int mask, wxUint8 id);
    virtual void RenderTopObject(a2dCanvasObjectFlagsMask mask, unsigned int pass, wxUint8 id);

    // --- hit testing and event delivery at a world point
    virtual bool ProcessCanvasObjectEvent(wxEvent& event, bool& isHit, double x, double y, int margin);
    a2dCanvasObject* IsHitWorld(double x, double y, int layer = wxLAYER_ALL, int option = 0);
    a2dCanvasObject* IsHitWorld(a2dHitEvent& hitEvent, int layer = wxLAYER_ALL);

    // The part's event routing: idle to the drawing, then the part, then the tools;
    // other events to the tool controller first.
    bool ProcessEvent(wxEvent& event) override;

    // The property ids of the class, registered at start-up.
    static a2dPropertyIdUint16* PROPID_drawstyle;
    static a2dPropertyIdBool* PROPID_gridlines;
    static a2dPropertyIdBool* PROPID_grid;
    static a2dPropertyIdBool* PROPID_showorigin;
    static a2dPropertyIdBool* PROPID_gridatfront;
    static a2dPropertyIdUint16* PROPID_hitmargin;
    static a2dPropertyIdUint16* PROPID_gridsize;
    static a2dPropertyIdUint16* PROPID_gridthres;
    static a2dPropertyIdDouble* PROPID_gridx;
    static a2dPropertyIdDouble* PROPID_gridy;
    static void InitializePropertyIds();

    void OnPropertyChanged(const a2dPropertyId* id) override;

    // Signals of drawing parts (a2dComEvent ids).
    static const int sig_changedLayers;
    static const int sig_changedLayerAvailability;
    static const int sig_changedShowObject;
    static const int sig_areasRefreshed;

protected:
    // Parts are never cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    void OnEnter(wxMouseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    // a2dComEvent
    void OnComEvent(wxEvent& event);
    // a2dCommandProcessorEvent
    void OnBusyBegin(wxEvent& event);
    void OnBusyEnd(wxEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    // Clips a device rectangle to the buffer; false when nothing is left.
    bool ClipToBuffer(int& x, int& y, int& w, int& h) const;
    // Takes the habitat's settings of a view.
    void TakeHabitatSettings();
    // The shared part of both ways of showing an object (steps 1 to 4b).
    void ShowObject(a2dCanvasObject* object);
    void RenderLayer(wxUint16 layer, a2dCanvasObjectFlagsMask mask, class a2dIterC& ic, wxUint8 clipStatus);
    void BlindPass(a2dIterC& ic, class a2dCanvasObjectFilter* filter, wxUint8 clipStatus);

    int m_freezeCount = 0;
    bool m_updateRequestedWhileFrozen = false;
    a2dCanvasObjectPtr m_capture;
    a2dCanvasObjectPtr m_endCorridor;
    bool m_mouseEvents = true;
    a2dCanvasObjectPtr m_top;
    a2dFill m_backgroundFill;
    wxUint16 m_border = 0;
    // Settings bound to property ids.
    bool m_grid = false;
    bool m_gridlines = false;
    bool m_gridatfront = false;
    double m_gridx = 1.0;
    double m_gridy = 1.0;
    wxUint16 m_gridsize = 1;
    wxUint16 m_gridthres = 5;
    bool m_showorigin = true;
    wxUint16 m_hitmargin = 2;
    a2dStroke m_gridStroke;
    a2dFill m_gridFill;
    bool m_crosshair = false;
    int m_crosshairx = 0;
    int m_crosshairy = 0;
    int m_crosshairLengthX = 300;
    int m_crosshairLengthY = 300;
    a2dStroke m_crosshairStroke;
    a2dStroke m_fixStroke;
    a2dFill m_fixFill;
    a2dStroke m_selectStroke;
    a2dFill m_selectFill;
    a2dStroke m_select2Stroke;
    a2dFill m_select2Fill;
    a2dStroke m_highlightStroke;
    a2dFill m_highlightFill;
    int m_lastMouseX = 0;
    int m_lastMouseY = 0;
    int m_bufferWidth = 0;
    int m_bufferHeight = 0;
    bool m_recur = false;
    a2dSmrtPtr<a2dToolContr> m_toolcontroller;
    a2dDrawer2D* m_drawer = nullptr;
    wxWindow* m_displayWindow = nullptr;
    unsigned int m_drawStyle = 0;
    unsigned int m_previousDrawStyle = 0;
    bool m_printTitleFromDrawing = true;
    std::map<wxUint16, LayerEntry> m_layerTable;
    bool m_layersDirty = true;
    bool m_reverseLayerOrder = false;
    bool m_viewDependentObjects = false;
    std::vector<wxCursor> m_cursorStack;
    std::vector<a2dCanvasObjectPtr> m_showObjectStack;
    bool m_letOwnTableProcess = false;
    double m_minUnitsPerPixel = 0.0;

private:
    void Init();
};
