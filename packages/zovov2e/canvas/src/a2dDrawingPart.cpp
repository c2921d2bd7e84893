#include "canvas/a2dDrawingPart.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "a2dCanvasObjectShared.h"
#include "artbase/a2dStockStyles.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectFilter.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDcDrawer.h"
#include "canvas/a2dDnDCanvasObjectDropTarget.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dToolContr.h"
#include "general/a2dCommandProcessorEvent.h"

using a2dCanvasShared::LayerOrder;

wxIMPLEMENT_DYNAMIC_CLASS(a2dDrawingPart, a2dObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dDrawingPart, a2dObject)

const int a2dDrawingPart::sig_changedLayers = wxNewId();
const int a2dDrawingPart::sig_changedLayerAvailability = wxNewId();
const int a2dDrawingPart::sig_changedShowObject = wxNewId();
const int a2dDrawingPart::sig_areasRefreshed = wxNewId();

a2dPropertyIdUint16* a2dDrawingPart::PROPID_drawstyle = nullptr;
a2dPropertyIdBool* a2dDrawingPart::PROPID_gridlines = nullptr;
a2dPropertyIdBool* a2dDrawingPart::PROPID_grid = nullptr;
a2dPropertyIdBool* a2dDrawingPart::PROPID_showorigin = nullptr;
a2dPropertyIdBool* a2dDrawingPart::PROPID_gridatfront = nullptr;
a2dPropertyIdUint16* a2dDrawingPart::PROPID_hitmargin = nullptr;
a2dPropertyIdUint16* a2dDrawingPart::PROPID_gridsize = nullptr;
a2dPropertyIdUint16* a2dDrawingPart::PROPID_gridthres = nullptr;
a2dPropertyIdDouble* a2dDrawingPart::PROPID_gridx = nullptr;
a2dPropertyIdDouble* a2dDrawingPart::PROPID_gridy = nullptr;

void a2dDrawingPart::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // No change events of their own: OnPropertyChanged refreshes the view.
    PROPID_drawstyle = new a2dPropertyIdUint16("drawstyle", 0, static_cast<uint16_t>(0));
    AddPropertyId(PROPID_drawstyle);
    PROPID_gridlines = new a2dPropertyIdBool("gridlines", 0, &a2dDrawingPart::m_gridlines);
    AddPropertyId(PROPID_gridlines);
    PROPID_grid = new a2dPropertyIdBool("grid", 0, &a2dDrawingPart::m_grid);
    AddPropertyId(PROPID_grid);
    PROPID_showorigin = new a2dPropertyIdBool("showorigin", 0, &a2dDrawingPart::m_showorigin);
    AddPropertyId(PROPID_showorigin);
    PROPID_gridatfront = new a2dPropertyIdBool("gridatfront", 0, &a2dDrawingPart::m_gridatfront);
    AddPropertyId(PROPID_gridatfront);
    PROPID_hitmargin = new a2dPropertyIdUint16("hitmargin", 0, &a2dDrawingPart::m_hitmargin);
    AddPropertyId(PROPID_hitmargin);
    PROPID_gridsize = new a2dPropertyIdUint16("gridsize", 0, &a2dDrawingPart::m_gridsize);
    AddPropertyId(PROPID_gridsize);
    PROPID_gridthres = new a2dPropertyIdUint16("gridthres", 0, &a2dDrawingPart::m_gridthres);
    AddPropertyId(PROPID_gridthres);
    PROPID_gridx = new a2dPropertyIdDouble("gridx", 0, &a2dDrawingPart::m_gridx);
    AddPropertyId(PROPID_gridx);
    PROPID_gridy = new a2dPropertyIdDouble("gridy", 0, &a2dDrawingPart::m_gridy);
    AddPropertyId(PROPID_gridy);
}

namespace
{
struct a2dDrawingPartIdsInit
{
    a2dDrawingPartIdsInit() { a2dDrawingPart::InitializePropertyIds(); }
};
a2dDrawingPartIdsInit s_a2dDrawingPartIdsInit;

a2dHabitat* CurrentHabitat()
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

template <class Style>
Style StockOr(const Style* stock)
{
    return stock ? *stock : Style();
}

// The inverse of the shown object's own matrix: the shown object is drawn without it.
a2dAffineMatrix InverseOf(const a2dCanvasObject* object)
{
    a2dAffineMatrix inverse = object->GetTransformMatrix();
    inverse.Invert();
    return inverse;
}

void SetCorridorFlags(a2dCanvasObject* object, bool value)
{
    if (!object)
        return;
    object->SetIsOnCorridorPath(value);
    if (a2dCanvasObjectList* children = object->GetChildObjectList())
        if (children != wxNullCanvasObjectList)
            for (const a2dCanvasObjectPtr& child : *children)
                SetCorridorFlags(child.Get(), value);
}

// Marks the path from object down to target; true when target lies below object.
bool MarkPathTo(a2dCanvasObject* object, a2dCanvasObject* target)
{
    if (object == target)
    {
        object->SetIsOnCorridorPath(true);
        return true;
    }
    a2dCanvasObjectList* children = object->GetChildObjectList();
    if (!children || children == wxNullCanvasObjectList)
        return false;
    for (const a2dCanvasObjectPtr& child : *children)
        if (child && MarkPathTo(child.Get(), target))
        {
            object->SetIsOnCorridorPath(true);
            return true;
        }
    return false;
}

void MarkAvailable(a2dCanvasObject* object, std::map<wxUint16, a2dDrawingPart::LayerEntry>& table)
{
    if (!object || object->GetRelease())
        return;
    table[object->GetLayer()].available = true;
    a2dCanvasObjectList* children = object->GetChildObjectList();
    if (!children || children == wxNullCanvasObjectList)
        return;
    for (const a2dCanvasObjectPtr& child : *children)
        MarkAvailable(child.Get(), table);
}
} // namespace

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dDrawingPart::a2dDrawingPart(const wxSize& size)
    : m_bufferWidth(size.GetWidth()), m_bufferHeight(size.GetHeight()),
      m_drawer(new a2dMemDcDrawer(size.GetWidth(), size.GetHeight()))
{
    Init();
}

a2dDrawingPart::a2dDrawingPart(int width, int height, a2dDrawer2D* drawer)
    : m_bufferWidth(width), m_bufferHeight(height), m_drawer(drawer ? drawer : new a2dMemDcDrawer(width, height))
{
    if (drawer)
        m_drawer->DestroyClippingRegion();
    Init();
}

a2dDrawingPart::a2dDrawingPart(a2dDrawer2D* drawer)
    : m_bufferWidth(drawer ? drawer->GetWidth() : 0), m_bufferHeight(drawer ? drawer->GetHeight() : 0),
      m_drawer(drawer)
{
    Init();
}

a2dDrawingPart::a2dDrawingPart(const a2dDrawingPart& other)
    : a2dObject(other)
{
    Init();
    m_backgroundFill = other.m_backgroundFill;
    m_gridatfront = other.m_gridatfront;
    m_gridStroke = other.m_gridStroke;
    m_gridFill = other.m_gridFill;
    m_fixStroke = other.m_fixStroke;
    m_fixFill = other.m_fixFill;
    m_selectStroke = other.m_selectStroke;
    m_selectFill = other.m_selectFill;
    m_select2Stroke = other.m_select2Stroke;
    m_select2Fill = other.m_select2Fill;
    m_gridx = other.m_gridx;
    m_gridy = other.m_gridy;
    m_gridlines = other.m_gridlines;
    m_gridsize = other.m_gridsize;
    m_gridthres = other.m_gridthres;
    m_showorigin = other.m_showorigin;
    m_grid = other.m_grid;
    m_top = other.m_top;
    m_crosshairStroke = other.m_crosshairStroke;
    m_crosshair = other.m_crosshair;
    m_crosshairx = other.m_crosshairx;
    m_crosshairy = other.m_crosshairy;
    m_crosshairLengthX = other.m_crosshairLengthX;
    m_crosshairLengthY = other.m_crosshairLengthY;
    m_printTitleFromDrawing = other.m_printTitleFromDrawing;
    m_drawStyle = other.m_drawStyle;
    m_reverseLayerOrder = other.m_reverseLayerOrder;
}

void a2dDrawingPart::Init()
{
    m_backgroundFill = StockOr(a2dStockWhiteFill);
    m_gridStroke = StockOr(a2dStockBlackStroke);
    m_gridFill = StockOr(a2dStockTransparentFill);
    m_crosshairStroke = a2dStroke(wxColour(200, 30, 30, 255), 0.0, a2dSTROKE_DOT);
    m_fixStroke = StockOr(a2dStockBlackStroke);
    m_fixFill = StockOr(a2dStockBlackFill);
    TakeHabitatSettings();
    m_highlightStroke = a2dStroke(wxColour(0, 255, 255, 255), 2.0, a2dSTROKE_SOLID);
    if (m_drawer && m_drawer->HasAlpha())
        m_highlightFill = a2dFill(wxColour(255, 122, 0, 165), a2dFILL_SOLID);
    else
        m_highlightFill = StockOr(a2dStockTransparentFill);
    if (m_drawer)
        m_drawer->SetDisplayWindow(m_displayWindow);
}

void a2dDrawingPart::TakeHabitatSettings()
{
    a2dHabitat* habitat = CurrentHabitat();
    if (!habitat)
        return;
    m_selectStroke = habitat->GetSelectStroke();
    m_selectFill = habitat->GetSelectFill();
    m_select2Stroke = habitat->GetSelect2Stroke();
    m_select2Fill = habitat->GetSelect2Fill();
    m_hitmargin = habitat->GetHitMarginDevice();
    m_drawStyle = habitat->GetDrawStyle() | habitat->GetSelectDrawStyle();
    m_gridx = habitat->GetGridX();
    m_gridy = habitat->GetGridY();
    m_reverseLayerOrder = habitat->GetReverseOrder();
}

a2dDrawingPart::~a2dDrawingPart()
{
    if (a2dCanvasGlobals && a2dCanvasGlobals->GetActiveDrawingPart() == this)
        a2dCanvasGlobals->SetActiveDrawingPart(nullptr, false);
    // The tools end their work while the shown drawing is still there. What they set
    // off may hold this part for a moment: that must not delete it a second time.
    if (m_toolcontroller)
    {
        if (GetRefCount() == 0)
            SetNonDynamic();
        SetCanvasToolContr(nullptr);
    }
    SetEvtHandlerEnabled(false);
    m_displayWindow = nullptr;
    m_top = nullptr;
    if (m_drawer && m_drawer->GetRefCount() == 0)
        delete m_drawer;
    m_drawer = nullptr;
    m_showObjectStack.clear();
    m_cursorStack.clear();
    m_layerTable.clear();
    m_capture = nullptr;
    m_endCorridor = nullptr;
}

a2dObject* a2dDrawingPart::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

// ----------------------------------------------------------------------------
// shown object
// ----------------------------------------------------------------------------

a2dDrawing* a2dDrawingPart::GetDrawing() const
{
    return m_top ? m_top->GetRoot() : nullptr;
}

void a2dDrawingPart::ShowObject(a2dCanvasObject* object)
{
    ClearCorridorPath();
    if (a2dDrawing* drawing = GetDrawing())
    {
        drawing->DisconnectEventAll(this);
        m_cursorStack.clear();
    }
    m_top = object;
    if (a2dDrawing* drawing = GetDrawing())
    {
        if (a2dCanvasGlobals && drawing->GetHabitat())
            a2dCanvasGlobals->SetHabitat(drawing->GetHabitat());
        TakeHabitatSettings();
    }
}

bool a2dDrawingPart::SetShowObject(a2dCanvasObject* object)
{
    ShowObject(object);
    if (a2dDrawing* drawing = GetDrawing())
    {
        if (a2dCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor())
        {
            if (a2dCanvasGlobals)
                a2dCanvasGlobals->SetActiveDrawingPart(this, true);
            processor->ConnectEvent(a2dEVT_COMMAND_BEGINBUSY, this);
            processor->ConnectEvent(a2dEVT_COMMAND_ENDBUSY, this);
        }
        drawing->ConnectEvent(a2dEVT_COMMAND_MENUSTRINGS, this);
        drawing->ConnectEvent(a2dEVT_COMMAND_DO, this);
        drawing->ConnectEvent(a2dEVT_COMMAND_UNDO, this);
        drawing->ConnectEvent(a2dEVT_COMMAND_REDO, this);
        drawing->ConnectEvent(a2dEVT_COMMAND_CANUNDO, this);
        drawing->ConnectEvent(a2dEVT_COMMAND_CANREDO, this);
        drawing->ConnectEvent(a2dEVT_DRAWING_UPDATE, this);
    }
    Update(a2dUPDATE_PROCESS_PENDING | a2dUPDATE_ALL);
    a2dComEvent changed(this, m_top.Get(), sig_changedShowObject);
    ProcessEvent(changed);
    if (m_toolcontroller)
        m_toolcontroller->SetStatusText(wxEmptyString, 0);
    return m_top;
}

a2dCanvasObject* a2dDrawingPart::SetShowObject(const wxString& name)
{
    a2dDrawing* drawing = GetDrawing();
    wxCHECK_MSG(drawing, nullptr, "invalid a2dCanvasDocument in a2dDrawingPart");
    // The drawing's root object comes with the drawing: the shown object's own
    // top-level ancestor stands for it until then.
    a2dCanvasObject* root = m_top.Get();
    a2dCanvasObject* found = root->Find(name);
    if (!found)
    {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        found = root;
    }
    a2dCanvasObjectPtr hold = found;
    ShowObject(found);
    if (a2dDrawing* shown = GetDrawing())
    {
        if (a2dCanvasCommandProcessor* processor = shown->GetCanvasCommandProcessor())
        {
            if (a2dCanvasGlobals)
                a2dCanvasGlobals->SetActiveDrawingPart(this, true);
            processor->ConnectEvent(a2dEVT_COMMAND_BEGINBUSY, this);
            processor->ConnectEvent(a2dEVT_COMMAND_ENDBUSY, this);
        }
        shown->ConnectEvent(a2dEVT_COMMAND_MENUSTRINGS, this);
        shown->ConnectEvent(a2dEVT_COMMAND_DO, this);
        shown->ConnectEvent(a2dEVT_COMMAND_UNDO, this);
        shown->ConnectEvent(a2dEVT_COMMAND_REDO, this);
        shown->ConnectEvent(a2dEVT_COMMAND_CANUNDO, this);
        shown->ConnectEvent(a2dEVT_COMMAND_CANREDO, this);
        shown->ConnectEvent(a2dEVT_DRAWING_UPDATE, this);
    }
    Update(a2dUPDATE_PROCESS_PENDING | a2dUPDATE_ALL);
    a2dComEvent changed(this, m_top.Get(), sig_changedShowObject);
    if (m_toolcontroller)
    {
        m_toolcontroller->ProcessEvent(changed);
        changed.Skip();
    }
    ProcessEvent(changed);
    return m_top.Get();
}

void a2dDrawingPart::SetShowObjectSilent(a2dCanvasObject* object)
{
    ShowObject(object);
    if (a2dDrawing* drawing = GetDrawing())
        drawing->ConnectEvent(a2dEVT_DRAWING_UPDATE, this);
    Update(a2dUPDATE_PROCESS_PENDING | a2dUPDATE_ALL);
}

void a2dDrawingPart::PushIn(a2dCanvasObject* object)
{
    m_showObjectStack.push_back(m_top);
    SetShowObject(object);
}

a2dCanvasObject* a2dDrawingPart::PopOut()
{
    if (m_showObjectStack.empty())
        return nullptr;
    a2dCanvasObjectPtr top = m_showObjectStack.back();
    SetShowObject(top.Get());
    m_showObjectStack.pop_back();
    // The shown object holds it now.
    return top.Get();
}

void a2dDrawingPart::ClearShowObjectStack()
{
    m_showObjectStack.clear();
}

// ----------------------------------------------------------------------------
// drawer, buffer, display window, tool controller
// ----------------------------------------------------------------------------

void a2dDrawingPart::SetDrawer(a2dDrawer2D* drawer, bool noDelete)
{
    if (m_drawer && m_drawer != drawer && !noDelete && m_drawer->GetRefCount() == 0)
        delete m_drawer;
    m_drawer = drawer;
    if (!m_drawer)
        return;
    m_drawer->SetDisplayWindow(m_displayWindow);
    m_bufferWidth = m_drawer->GetWidth();
    m_bufferHeight = m_drawer->GetHeight();
}

void a2dDrawingPart::SetBufferSize(int width, int height)
{
    m_bufferWidth = width;
    m_bufferHeight = height;
    if (m_drawer)
        m_drawer->SetBufferSize(width, height);
}

void a2dDrawingPart::SetDisplayWindow(wxWindow* window)
{
    m_displayWindow = window;
    if (m_drawer)
        m_drawer->SetDisplayWindow(window);
    // Canvas objects may be dropped on every window that shows a part.
    if (window)
        window->SetDropTarget(new a2dDnDCanvasObjectDropTarget(new a2dDnDCanvasObjectDataCVG, this));
}

bool a2dDrawingPart::HasAlpha() const
{
    return m_drawer && m_drawer->HasAlpha();
}

void a2dDrawingPart::ShiftBuffer(int, bool, bool)
{
}

bool a2dDrawingPart::SetCanvasToolContr(a2dToolContr* controller)
{
    const bool had = m_toolcontroller;
    // The controller already serving this part is not replaced.
    if (controller && controller == m_toolcontroller.Get())
        return had;
    if (m_toolcontroller)
    {
        wxASSERT_MSG(m_toolcontroller->GetDrawingPart() == this, "a2dToolContr has different a2dDrawingPart set for it");
        m_toolcontroller->ReleaseDrawingPart();
    }
    if (controller)
        wxASSERT_MSG(controller->GetDrawingPart() == this, "a2dToolContr has different a2dDrawingPart set for it");
    m_toolcontroller = controller;
    return had;
}

// ----------------------------------------------------------------------------
// mapping
// ----------------------------------------------------------------------------

void a2dDrawingPart::WorldToWindow(double x, double y, int& dx, int& dy) const
{
    if (!m_drawer)
        return;
    // A scrolled display window comes with the simulated canvas window.
    dx = m_drawer->WorldToDeviceX(x);
    dy = m_drawer->WorldToDeviceY(y);
}

void a2dDrawingPart::DeviceToWorld(int x, int y, double* wx, double* wy) const
{
    if (!m_drawer)
        return;
    *wx = m_drawer->DeviceToWorldX(x);
    *wy = m_drawer->DeviceToWorldY(y);
}

void a2dDrawingPart::SetMapping(double vx, double vy, double uppX, double uppY, double cx, double cy)
{
    if (!m_drawer)
        return;
    const wxRect device = m_drawer->GetMappingDeviceRect();
    if (cx == -1)
        cx = vx + uppX * (device.width * 0.5);
    if (cy == -1)
        cy = vy + uppY * (device.height * 0.5);
    if (m_minUnitsPerPixel != 0.0 && (uppX < m_minUnitsPerPixel || uppY < m_minUnitsPerPixel))
    {
        if (m_drawer->GetUppX() == m_minUnitsPerPixel || m_drawer->GetUppY() == m_minUnitsPerPixel)
            return;
        // The zoom centre keeps its pixel.
        if (uppX < m_minUnitsPerPixel)
            vx = vx - (cx - vx) / uppX * (m_minUnitsPerPixel - uppX);
        if (uppY < m_minUnitsPerPixel)
            vy = vy - (cy - vy) / uppY * (m_minUnitsPerPixel - uppY);
        uppX = uppY = m_minUnitsPerPixel;
    }
    m_drawer->SetMappingScale(vx, vy, uppX, uppY);
}

void a2dDrawingPart::SetMappingWidthHeight(double x, double y, double w, double h)
{
    const double e = m_bufferHeight != 0 ? h / m_bufferHeight : 0.0;
    const double f = m_bufferWidth != 0 ? w / m_bufferWidth : 0.0;
    const double upp = (e == 0.0 || f == 0.0) ? 1.0 : std::max(e, f);
    SetMapping(x, y, upp, upp, -1, -1);
}

void a2dDrawingPart::SetMappingShowAll()
{
    if (!GetDrawing() || !m_drawer)
        return;
    a2dBoundingBox box = m_top->GetBbox();
    box.MapBbox(InverseOf(m_top.Get()));
    if (m_border && m_drawer->GetScaleX() != 0.0)
        box.Enlarge(m_border / m_drawer->GetScaleX());
    if (!box.GetValid() || box.GetWidth() == 0.0 || box.GetHeight() == 0.0)
        // The drawing's initial size comes with the drawing.
        box = a2dBoundingBox(0.0, 0.0, 1000.0, 1000.0);
    m_drawer->SetMappingShowBox(box);
}

void a2dDrawingPart::SetMappingShowSelected(double minWidth, double minHeight)
{
    if (!GetDrawing() || !m_drawer)
        return;
    a2dBoundingBox box;
    if (a2dCanvasObjectList* children = m_top->GetChildObjectList())
        if (children != wxNullCanvasObjectList)
            for (const a2dCanvasObjectPtr& child : *children)
                if (child && child->GetSelected())
                    box.Expand(child->GetBbox());
    if (!box.GetValid())
        return;
    if (m_border && m_drawer->GetScaleX() != 0.0)
        box.Enlarge(m_border / m_drawer->GetScaleX());
    const double dw = std::max(0.0, minWidth - box.GetWidth()) / 2.0;
    const double dh = std::max(0.0, minHeight - box.GetHeight()) / 2.0;
    box = a2dBoundingBox(box.GetMinX() - dw, box.GetMinY() - dh, box.GetMaxX() + dw, box.GetMaxY() + dh);
    m_drawer->SetMappingShowBox(box);
}

void a2dDrawingPart::ZoomOut()
{
    // Zooming to show all comes with the canvas window.
}

double a2dDrawingPart::GetHitMarginWorld() const
{
    if (!m_drawer || m_drawer->GetScaleX() == 0.0)
        return m_hitmargin;
    return m_hitmargin / m_drawer->GetScaleX();
}

// ----------------------------------------------------------------------------
// corridor
// ----------------------------------------------------------------------------

void a2dDrawingPart::SetCorridor(a2dCanvasObject* capture, a2dCanvasObject* end)
{
    if (m_capture)
        m_capture->SetIsOnCorridorPath(false);
    if (m_endCorridor)
        m_endCorridor->SetIsOnCorridorPath(false);
    m_capture = capture;
    m_endCorridor = end;
    if (m_capture)
        m_capture->SetIsOnCorridorPath(true);
    if (m_endCorridor)
        m_endCorridor->SetIsOnCorridorPath(true);
}

void a2dDrawingPart::ClearCorridorPath()
{
    if (!m_capture)
        return;
    SetCorridor(nullptr, nullptr);
    SetCorridorFlags(m_top.Get(), false);
}

void a2dDrawingPart::SetCorridorPath(const a2dCanvasObjectList& path)
{
    ClearCorridorPath();
    for (const a2dCanvasObjectPtr& object : path)
        if (object)
            object->SetIsOnCorridorPath(true);
    if (!path.empty())
        SetCorridor(path.front(), path.back());
}

bool a2dDrawingPart::FindAndSetCorridorPath(a2dCanvasObject* target)
{
    if (!m_top || !target || !MarkPathTo(m_top.Get(), target))
        return false;
    a2dCanvasObject* capture = nullptr;
    if (a2dCanvasObjectList* children = m_top->GetChildObjectList())
        if (children != wxNullCanvasObjectList)
            for (const a2dCanvasObjectPtr& child : *children)
                if (child && child->GetIsOnCorridorPath())
                {
                    capture = child.Get();
                    break;
                }
    SetCorridor(capture, target);
    return true;
}

// ----------------------------------------------------------------------------
// cursors
// ----------------------------------------------------------------------------

void a2dDrawingPart::PushCursor(const wxCursor& cursor)
{
    m_cursorStack.push_back(cursor);
    if (m_displayWindow)
        m_displayWindow->SetCursor(cursor);
}

void a2dDrawingPart::SetCursor(const wxCursor& cursor)
{
    if (!m_cursorStack.empty())
        m_cursorStack.pop_back();
    PushCursor(cursor);
}

void a2dDrawingPart::PopCursor()
{
    if (m_cursorStack.empty())
        return;
    m_cursorStack.pop_back();
    if (m_displayWindow)
        m_displayWindow->SetCursor(m_cursorStack.empty() ? wxNullCursor : m_cursorStack.back());
}

const wxCursor& a2dDrawingPart::GetCursor() const
{
    return m_cursorStack.empty() ? wxNullCursor : m_cursorStack.back();
}

void a2dDrawingPart::ClearCursorStack()
{
    m_cursorStack.clear();
    if (m_displayWindow)
        m_displayWindow->SetCursor(a2dCanvasCursor(a2dCursorId_Arrow));
}

// ----------------------------------------------------------------------------
// freezing, updates, settings
// ----------------------------------------------------------------------------

void a2dDrawingPart::Thaw(bool update)
{
    if (m_freezeCount == 0)
        wxFAIL_MSG("Thaw() without matching Freeze()");
    --m_freezeCount;
    if (update)
        m_updateRequestedWhileFrozen = true;
    if (m_freezeCount == 0 && m_updateRequestedWhileFrozen)
    {
        m_updateRequestedWhileFrozen = false;
        Update(a2dUPDATE_ALL);
    }
}

void a2dDrawingPart::Update(unsigned int flags)
{
    a2dDrawing* drawing = GetDrawing();
    if (!drawing)
        return;
    a2dDrawingEvent event(flags, a2dEVT_DRAWING_UPDATE, drawing);
    ProcessEvent(event);
}

void a2dDrawingPart::UpdateViewDependentObjects()
{
    if (!m_viewDependentObjects || !GetDrawing())
        return;
    a2dIterC ic(this);
    a2dIterCUScope level(ic, InverseOf(m_top.Get()), a2dBoundingBox::_IN);
    m_top->UpdateViewDependentObjects(ic);
}

void a2dDrawingPart::AddObjectsAt(int x, int y, a2dDrawing* drawing)
{
    a2dCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!m_top || !root || !root->HasChildren())
        return;
    double wx = 0.0, wy = 0.0;
    DeviceToWorld(x, y, &wx, &wy);
    // The objects move: none stays behind in the source, none has two parents.
    std::vector<a2dCanvasObjectPtr> moved(root->GetChildObjectList()->begin(), root->GetChildObjectList()->end());
    root->ReleaseChildObjects();
    for (const a2dCanvasObjectPtr& object : moved)
    {
        if (!object)
            continue;
        a2dAffineMatrix matrix = object->GetTransformMatrix();
        matrix.Translate(wx, wy);
        object->SetTransformMatrix(matrix);
        object->SetPending(true);
        m_top->Append(object.Get());
    }
}

void a2dDrawingPart::SetFill(const a2dFill& fill)
{
    m_backgroundFill = fill;
    Update(a2dUPDATE_ALL);
}

void a2dDrawingPart::SetGridStroke(const a2dStroke& stroke)
{
    m_gridStroke = stroke;
    Update(a2dUPDATE_ALL);
}

void a2dDrawingPart::SetGridFill(const a2dFill& fill)
{
    m_gridFill = fill;
    Update(a2dUPDATE_ALL);
}

void a2dDrawingPart::SetCrossHair(bool on)
{
    m_crosshair = on;
    Update(a2dUPDATE_ALL);
}

void a2dDrawingPart::SetReverseLayerOrder(bool reverse)
{
    m_reverseLayerOrder = reverse;
    Update(a2dUPDATE_ALL);
}

void a2dDrawingPart::OnPropertyChanged(const a2dPropertyId*)
{
    Update(a2dUPDATE_ALL | a2dUPDATE_BLIT);
}

// ----------------------------------------------------------------------------
// layer table
// ----------------------------------------------------------------------------

void a2dDrawingPart::SetLayerDirty(wxUint16 layer)
{
    m_layerTable[layer].dirty = true;
    m_layersDirty = true;
}

void a2dDrawingPart::UpdateAvailableLayers()
{
    m_layerTable.clear();
    if (m_top)
        MarkAvailable(m_top.Get(), m_layerTable);
    m_layerTable[0].available = true;
    m_layersDirty = false;
}

// ----------------------------------------------------------------------------
// update areas
// ----------------------------------------------------------------------------

bool a2dDrawingPart::ClipToBuffer(int& x, int& y, int& w, int& h) const
{
    if (x < 0)
    {
        w += x;
        x = 0;
    }
    if (w <= 0)
        return false;
    if (y < 0)
    {
        h += y;
        y = 0;
    }
    if (h <= 0)
        return false;
    if (x + w > m_bufferWidth)
        w = m_bufferWidth - x;
    if (w <= 0)
        return false;
    if (y + h > m_bufferHeight)
        h = m_bufferHeight - y;
    return h > 0;
}

void a2dDrawingPart::AddPendingUpdateArea(int x, int y, int w, int h, wxUint8 id)
{
    if (!ClipToBuffer(x, y, w, h))
        return;
    wxLogDebug("update x=%d, y=%d w=%d h=%d id=%d", x, y, w, h, static_cast<int>(id));
}

void a2dDrawingPart::AddPendingUpdateArea(a2dCanvasObject* object, const wxRect& rect)
{
    if (!object)
    {
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, 1);
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, 0);
        return;
    }
    if (object->GetSelectPending())
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, 1);
    if (!object->GetPending())
        return;
    // Tool objects and what decorates or edits with them are redrawn with the overlays.
    const bool overlay = object->FindProperty(a2dCanvasObject::PROPID_ToolObject, 0) != nullptr ||
                         object->FindProperty(a2dCanvasObject::PROPID_ToolDecoration, 0) != nullptr ||
                         object->GetEditingRender();
    AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, overlay ? 1 : 0);
}

void a2dDrawingPart::AddPendingUpdateArea(a2dCanvasObject* object, const a2dBoundingBox& box)
{
    if (!box.GetValid() || !m_drawer)
        return;
    const a2dAffineMatrix& m = m_drawer->GetUserToDeviceTransform();
    const double limit = 1.0e9;
    auto toInt = [limit](double v) {
        return static_cast<int>(std::floor(std::max(-limit, std::min(limit, v)) + 0.5));
    };
    int x = toInt(box.GetMinX() * m.GetValue(0, 0) + m.GetValue(2, 0));
    int y = toInt(box.GetMinY() * m.GetValue(1, 1) + m.GetValue(2, 1));
    const int w = toInt(m.GetValue(0, 0) * box.GetWidth());
    int h = toInt(m.GetValue(1, 1) * box.GetHeight());
    if (m_drawer->GetYaxis())
    {
        y += h;
        h = -h;
    }
    AddPendingUpdateArea(object, wxRect(x - 2, y - 2, w + 4, h + 4));
}

void a2dDrawingPart::AddPendingUpdateArea(a2dCanvasObject* object)
{
    if (!object)
        return;
    a2dIterC ic(this);
    a2dIterCUScope level(ic, a2dAffineMatrix(), a2dBoundingBox::_IN);
    AddPendingUpdateArea(object, object->GetAbsoluteArea(ic, 2));
}

bool a2dDrawingPart::AddObjectPendingUpdates()
{
    a2dDrawing* drawing = GetDrawing();
    wxCHECK_MSG(drawing, false, "invalid a2dCanvasDocument in a2dDrawingPart");
    if (!drawing->GetUpdatesPending())
        return false;
    a2dIterC ic(this);
    a2dIterCUScope level(ic, InverseOf(m_top.Get()), a2dBoundingBox::_IN);
    m_top->AddPending(ic);
    return true;
}

// ----------------------------------------------------------------------------
// rendering
// ----------------------------------------------------------------------------

void a2dDrawingPart::UpdateArea(int x, int y, int w, int h, wxUint8 id)
{
    a2dDrawing* drawing = GetDrawing();
    wxCHECK_RET(drawing, "invalid a2dDrawing in a2dDrawingPart");
    if (!m_drawer || !ClipToBuffer(x, y, w, h))
        return;
    m_drawer->SetDrawStyle(a2dFILLED);
    m_drawer->BeginDraw();
    m_drawer->SetClippingRegionDev(x, y, w, h);
    const bool ignoreSet = !drawing->GetIgnorePendingObjects();
    if (ignoreSet)
        drawing->SetIgnorePendingObjects(true);
    PaintBackground(x, y, w, h);
    if (m_grid && !m_gridatfront)
        PaintGrid(x, y, w, h);
    m_drawer->SetDrawerFill(StockOr(a2dStockTransparentFill));
    m_drawer->SetDrawerStroke(StockOr(a2dStockTransparentStroke));
    RenderTopObjectStyles(m_drawStyle, id);
    if (m_toolcontroller)
        m_toolcontroller->RenderTools();
    if (m_grid && m_gridatfront)
        PaintGrid(x, y, w, h);
    m_drawer->DestroyClippingRegion();
    PaintOrigin();
    if (ignoreSet)
        drawing->SetIgnorePendingObjects(false);
    m_drawer->EndDraw();
}

void a2dDrawingPart::ClearArea(int x, int y, int w, int h)
{
    wxCHECK_RET(GetDrawing(), "invalid a2dDrawing in a2dDrawingPart");
    if (!m_drawer || !ClipToBuffer(x, y, w, h))
        return;
    m_drawer->SetDrawStyle(a2dFILLED);
    m_drawer->BeginDraw();
    m_drawer->SetClippingRegionDev(x, y, w, h);
    PaintBackground(x, y, w, h);
    if (m_grid)
        PaintGrid(x, y, w, h);
    m_drawer->DestroyClippingRegion();
    PaintOrigin();
    m_drawer->EndDraw();
}

void a2dDrawingPart::PaintBackground(int x, int y, int w, int h)
{
    if (!m_drawer)
        return;
    m_drawer->SetDrawerStroke(StockOr(a2dStockTransparentStroke));
    m_drawer->SetDrawerFill(m_backgroundFill);
    m_drawer->PushIdentityTransform();
    const a2dFillType type = m_backgroundFill.GetType();
    if (type == a2dFILL_GRADIENT_FILL_LINEAR || type == a2dFILL_GRADIENT_FILL_RADIAL)
    {
        // A gradient belongs to the whole buffer, whatever part is repainted.
        a2dVertexList points;
        points.push_back(new a2dLineSegment(0, -10));
        points.push_back(new a2dLineSegment(0, m_bufferHeight + 10));
        points.push_back(new a2dLineSegment(m_bufferWidth, m_bufferHeight));
        points.push_back(new a2dLineSegment(m_bufferWidth, 0));
        m_drawer->DrawPolygon(&points);
    }
    else
        m_drawer->DrawRoundedRectangle(x, y, w, h, 0);
    m_drawer->PopTransform();
    m_drawer->SetDrawerFill(StockOr(a2dStockTransparentFill));
    m_drawer->SetDrawerStroke(StockOr(a2dStockTransparentStroke));
}

void a2dDrawingPart::PaintGrid(int x, int y, int w, int h)
{
    if (!m_drawer)
        return;
    const a2dAffineMatrix& m = m_drawer->GetUserToDeviceTransform();
    const double ox = m.GetValue(2, 0), oy = m.GetValue(2, 1);
    const double sx = m.GetValue(0, 0), sy = m.GetValue(1, 1);
    if (!(std::isfinite(sx) && sx > 0.0 && std::isfinite(sy) && sy != 0.0))
        return;
    double ymin = (y - oy) / sy;
    double ymax = (y + h - oy) / sy;
    if (m_drawer->GetYaxis())
        std::swap(ymin, ymax);
    PaintGridRange((x - ox) / sx, (x + w - ox) / sx, ymin, ymax);
}

void a2dDrawingPart::PaintGridRange(double xmin, double xmax, double ymin, double ymax, bool boundLines)
{
    if (!m_drawer)
        return;
    const a2dAffineMatrix& m = m_drawer->GetUserToDeviceTransform();
    const double sx = m.GetValue(0, 0);
    // Spacings that cannot double their way past the threshold draw no grid.
    if (!(std::isfinite(m_gridx) && m_gridx > 0.0 && std::isfinite(m_gridy) && m_gridy > 0.0 &&
          std::isfinite(sx) && sx > 0.0))
        return;
    double gx = m_gridx;
    double gy = m_gridy;
    while (m_gridthres / sx > gx)
        gx *= 2.0;
    while (m_gridthres / sx > gy)
        gy *= 2.0;

    const double xstart = std::floor(xmin / gx) * gx, xend = std::ceil(xmax / gx) * gx;
    const double ystart = std::floor(ymin / gy) * gy, yend = std::ceil(ymax / gy) * gy;
    // A narrowed range may be empty: no line may then run backwards across it.
    if (boundLines && !(xstart < xend && ystart < yend))
        return;
    m_drawer->SetDrawerStroke(m_gridStroke);
    m_drawer->SetDrawerFill(m_gridFill);

    m_drawer->PushIdentityTransform();
    if (m_gridlines)
    {
        const int lineY1 = boundLines ? m_drawer->WorldToDeviceY(ystart) : 0;
        const int lineY2 = boundLines ? m_drawer->WorldToDeviceY(yend) : m_bufferHeight;
        const int lineX1 = boundLines ? m_drawer->WorldToDeviceX(xstart) : 0;
        const int lineX2 = boundLines ? m_drawer->WorldToDeviceX(xend) : m_bufferWidth;
        for (double gxw = xstart; gxw < xend; gxw += gx)
        {
            const int dx = m_drawer->WorldToDeviceX(gxw);
            m_drawer->DrawLine(dx, lineY1, dx, lineY2);
        }
        for (double gyw = ystart; gyw < yend; gyw += gy)
        {
            const int dy = m_drawer->WorldToDeviceY(gyw);
            m_drawer->DrawLine(lineX1, dy, lineX2, dy);
        }
    }
    else if (xstart < xend && ystart < yend)
    {
        for (double gxw = xstart; gxw < xend; gxw += gx)
            for (double gyw = ystart; gyw < yend; gyw += gy)
            {
                const int dx = m_drawer->WorldToDeviceX(gxw);
                const int dy = m_drawer->WorldToDeviceY(gyw);
                if (m_gridsize < 2)
                    m_drawer->DrawPoint(dx, dy);
                else
                    m_drawer->DrawCircle(dx, dy, m_gridsize / 2);
            }
    }
    m_drawer->PopTransform();
    m_drawer->SetDrawerFill(StockOr(a2dStockTransparentFill));
    m_drawer->SetDrawerStroke(StockOr(a2dStockTransparentStroke));
}

void a2dDrawingPart::PaintOrigin()
{
    if (!m_showorigin || !m_drawer)
        return;
    const a2dAffineMatrix& m = m_drawer->GetUserToDeviceTransform();
    const double ox = std::floor(m.GetValue(2, 0) + 0.5);
    const double oy = std::floor(m.GetValue(2, 1) + 0.5);
    m_drawer->SetDrawerStroke(StockOr(a2dStockBlackStroke));
    m_drawer->SetDrawerFill(StockOr(a2dStockBlackFill));
    m_drawer->PushIdentityTransform();
    m_drawer->DrawLine(ox - 10, oy, ox + 10, oy);
    m_drawer->DrawLine(ox, oy - 10, ox, oy + 10);
    m_drawer->PopTransform();
}

void a2dDrawingPart::DrawCrossHair(int x, int y)
{
    if (!m_crosshair || !m_drawer)
        return;
    m_drawer->BeginDraw();
    m_drawer->PushIdentityTransform();
    m_drawer->SetDrawStyle(a2dWIREFRAME_INVERT);
    m_drawer->SetDrawerStroke(m_crosshairStroke);
    const int lx = m_crosshairLengthX / 2, ly = m_crosshairLengthY / 2;
    m_drawer->DrawLine(m_crosshairx, m_crosshairy - ly, m_crosshairx, m_crosshairy + ly);
    m_drawer->DrawLine(m_crosshairx - lx, m_crosshairy, m_crosshairx + lx, m_crosshairy);
    m_crosshairx = x;
    m_crosshairy = y;
    m_drawer->DrawLine(m_crosshairx, m_crosshairy - ly, m_crosshairx, m_crosshairy + ly);
    m_drawer->DrawLine(m_crosshairx - lx, m_crosshairy, m_crosshairx + lx, m_crosshairy);
    m_drawer->SetDrawerStroke(StockOr(a2dStockTransparentStroke));
    m_drawer->PopTransform();
    m_drawer->EndDraw();
    m_drawer->SetDrawStyle(a2dFILLED);
}

namespace
{
// The rendering passes in their order: mask bit, drawer style, style pair
// (0 none, 1 fix, 2 highlight, 3 selection, 4 selection 2).
struct Pass
{
    unsigned int m_bit;
    a2dDrawStyle m_style;
    int m_pair;
};
const Pass passes[] = {
    { 0x20000, a2dFILLED, 0 },
    { 0x1, a2dFILLED, 0 },
    { 0x2, a2dWIREFRAME, 0 },
    { 0x4, a2dWIREFRAME_ZERO_WIDTH, 0 },
    { 0x8, a2dWIREFRAME_INVERT, 0 },
    { 0x10, a2dWIREFRAME_INVERT_ZERO_WIDTH, 0 },
    { 0x20, a2dFIX_STYLE, 1 },
    { 0x40, a2dFIX_STYLE, 1 },
    { 0x10000, a2dFIX_STYLE, 2 },
    { 0x1000, a2dFIX_STYLE, 1 },
    { 0x2000, a2dFILLED, 0 },
    { 0x8000, a2dFIX_STYLE, 1 },
    { 0x4000, a2dFILLED, 0 },
    { 0x200, a2dFIX_STYLE, 3 },
    { 0x400, a2dFIX_STYLE_INVERT, 3 },
    { 0x40000, a2dFIX_STYLE, 4 },
};
} // namespace

void a2dDrawingPart::RenderTopObjectStyles(unsigned int mask, wxUint8 id)
{
    if (!m_drawer)
        return;
    for (const Pass& pass : passes)
    {
        if (!(mask & pass.m_bit))
            continue;
        if (pass.m_pair == 0)
        {
            m_drawer->SetDrawStyle(pass.m_style);
            RenderTopObject(a2dCanvasObjectFlags::VISIBLE, pass.m_bit, id);
            continue;
        }
        const a2dStroke* strokes[] = { nullptr, &m_fixStroke, &m_highlightStroke, &m_selectStroke, &m_select2Stroke };
        const a2dFill* fills[] = { nullptr, &m_fixFill, &m_highlightFill, &m_selectFill, &m_select2Fill };
        m_drawer->SetDrawerFill(*fills[pass.m_pair]);
        m_drawer->SetDrawerStroke(*strokes[pass.m_pair]);
        m_drawer->SetDrawStyle(pass.m_style);
        RenderTopObject(a2dCanvasObjectFlags::VISIBLE, pass.m_bit, id);
        m_drawer->ReStoreFixedStyle();
    }
    m_drawer->SetDrawStyle(a2dFILLED);
}

void a2dDrawingPart::RenderLayer(wxUint16 layer, a2dCanvasObjectFlagsMask mask, a2dIterC& ic, wxUint8 clipStatus)
{
    a2dSmrtPtr<a2dCanvasObjectFilter> filter = new a2dCanvasObjectFilterLayerMaskNoToolNoEdit(layer, mask);
    ic.SetObjectFilter(filter.Get());
    ic.SetLayer(layer);
    ic.SetPerLayerMode(true);
    m_top->Render(ic, clipStatus);
    ic.SetObjectFilter(nullptr);
}

void a2dDrawingPart::BlindPass(a2dIterC& ic, a2dCanvasObjectFilter* filter, wxUint8 clipStatus)
{
    a2dSmrtPtr<a2dCanvasObjectFilter> hold = filter;
    m_drawer->SetDisableDrawing(true);
    ic.SetObjectFilter(filter);
    ic.SetLayer(wxLAYER_ALL);
    ic.SetPerLayerMode(false);
    m_top->Render(ic, clipStatus);
    ic.SetObjectFilter(nullptr);
    m_drawer->SetDisableDrawing(false);
}

void a2dDrawingPart::RenderTopObject(a2dCanvasObjectFlagsMask mask, unsigned int pass, wxUint8)
{
    a2dDrawing* drawing = GetDrawing();
    // Without a shown object nothing is drawn.
    if (!drawing || !m_drawer)
        return;
    if (drawing->GetUpdatesPending() && !drawing->GetIgnorePendingObjects())
        drawing->ProcessPendingObjects();

    a2dIterC ic(this);
    const a2dAffineMatrix inverse = InverseOf(m_top.Get());
    a2dBoundingBox box = m_top->GetBbox();
    box.MapBbox(inverse);
    const wxUint8 clipStatus = static_cast<wxUint8>(m_drawer->GetVisibleBbox().Intersect(box));
    if (clipStatus == a2dBoundingBox::_OUT)
        return;
    a2dIterCUScope level(ic, inverse, clipStatus);

    a2dLayers* layers = drawing->GetLayerSetup();
    switch (pass)
    {
    case 0x1:
    case 0x2:
    case 0x4:
        if (layers)
        {
            for (wxUint16 layer : LayerOrder(layers, m_reverseLayerOrder))
            {
                const LayerEntry& entry = m_layerTable[layer];
                if (!entry.Renders() || !layers->GetVisible(layer))
                    continue;
                if (a2dLayerInfo* info = layers->GetLayerInfo(layer))
                {
                    m_drawer->SetDrawerFill(info->GetFill());
                    m_drawer->SetDrawerStroke(info->GetStroke());
                }
                m_drawer->ResetStyle();
                RenderLayer(layer, mask, ic, clipStatus);
            }
        }
        else
        {
            m_drawer->ResetStyle();
            RenderLayer(0, mask, ic, clipStatus);
        }
        break;
    case 0x20000:
    {
        m_drawer->ResetStyle();
        a2dSmrtPtr<a2dCanvasObjectFilter> filter =
            new a2dCanvasObjectFilterLayerMaskNoToolNoEdit(layers ? wxLAYER_ALL : 0, mask);
        ic.SetObjectFilter(filter.Get());
        ic.SetLayer(wxLAYER_ALL);
        ic.SetPerLayerMode(false);
        m_top->Render(ic, clipStatus);
        ic.SetObjectFilter(nullptr);
        break;
    }
    case 0x40:
    case 0x8000:
        if (a2dCanvasObjectList* children = m_top->GetChildObjectList())
            if (children != wxNullCanvasObjectList)
                for (const a2dCanvasObjectPtr& child : *children)
                {
                    if (!child || !child->CheckMask(mask))
                        continue;
                    if (pass == 0x8000 && !child->FindProperty(a2dCanvasObject::PROPID_ToolObject, 0))
                        continue;
                    const a2dBoundingBox& childBox = child->GetBbox();
                    m_drawer->DrawRoundedRectangle(childBox.GetMinX(), childBox.GetMinY(), childBox.GetWidth(),
                                                   childBox.GetHeight(), 0);
                }
        break;
    case 0x10000:
        BlindPass(ic, new a2dCanvasObjectFilterHighLighted(mask), clipStatus);
        break;
    case 0x1000:
    case 0x2000:
        BlindPass(ic, new a2dCanvasObjectFilterToolObjects(a2dCanvasObject::PROPID_ToolObject, mask), clipStatus);
        break;
    case 0x4000:
        BlindPass(ic, new a2dCanvasObjectFilterToolObjects(a2dCanvasObject::PROPID_ToolDecoration, mask),
                  clipStatus);
        break;
    case 0x200:
    case 0x400:
        BlindPass(ic, new a2dCanvasObjectFilterSelected(mask), clipStatus);
        break;
    case 0x40000:
        BlindPass(ic, new a2dCanvasObjectFilterSelected2(mask), clipStatus);
        break;
    default:
        BlindPass(ic, new a2dCanvasObjectFilterOnlyNoMaskBlind(mask), clipStatus);
        break;
    }
    ic.Reset();
}

// ----------------------------------------------------------------------------
// hit testing and events
// ----------------------------------------------------------------------------

bool a2dDrawingPart::ProcessCanvasObjectEvent(wxEvent& event, bool& isHit, double x, double y, int margin)
{
    isHit = false;
    if (!m_top)
        return false;
    a2dIterC ic(this);
    ic.SetHitMarginDevice(margin);
    ic.SetLayer(wxLAYER_ALL);
    ic.SetPerLayerMode(false);
    a2dHitEvent hit(x, y);
    hit.m_event = &event;
    bool result;
    if (m_capture && m_capture != m_top)
        result = m_capture->ProcessCanvasObjectEvent(ic, hit);
    else
    {
        a2dIterCUScope level(ic, InverseOf(m_top.Get()), a2dBoundingBox::_IN);
        result = m_top->ProcessCanvasObjectEvent(ic, hit);
    }
    isHit = hit.m_isHit;
    return result;
}

a2dCanvasObject* a2dDrawingPart::IsHitWorld(double x, double y, int layer, int option)
{
    if (!m_top)
        return nullptr;
    Update(a2dUPDATE_LAYERS);
    a2dIterC ic(this);
    ic.SetLayer(static_cast<wxUint16>(layer));
    ic.SetPerLayerMode(layer != wxLAYER_ALL);
    a2dSmrtPtr<a2dCanvasObjectFilter> filter =
        new a2dCanvasObjectFilterLayerMask(static_cast<wxUint16>(layer), a2dCanvasObjectFlags::VISIBLE |
                                                                              a2dCanvasObjectFlags::SELECTABLE);
    ic.SetObjectFilter(filter.Get());
    a2dHitEvent hit(x, y, false, static_cast<wxUint32>(option));
    return m_top->IsHitWorld(ic, hit);
}

a2dCanvasObject* a2dDrawingPart::IsHitWorld(a2dHitEvent& hitEvent, int layer)
{
    if (!m_top)
        return nullptr;
    Update(a2dUPDATE_LAYERS);
    a2dIterC ic(this);
    ic.SetLayer(static_cast<wxUint16>(layer));
    return m_top->IsHitWorld(ic, hitEvent);
}

bool a2dDrawingPart::ProcessEvent(wxEvent& event)
{
    if (!GetEvtHandlerEnabled())
        return false;
    a2dSmrtPtr<a2dDrawingPart> hold;
    if (GetRefCount() > 0)
        hold = this;
    const wxEventType type = event.GetEventType();

    if (type == wxEVT_IDLE)
    {
        if (a2dDrawing* drawing = GetDrawing())
            drawing->ProcessEvent(event);
        event.Skip();
        bool processed = a2dObject::ProcessEvent(event);
        if (m_toolcontroller)
        {
            event.Skip();
            processed = m_toolcontroller->ProcessEvent(event);
        }
        return processed;
    }
    if (!m_toolcontroller)
        return a2dObject::ProcessEvent(event);

    if (type == wxEVT_PAINT)
    {
        if (m_displayWindow)
        {
            SetEvtHandlerEnabled(false);
            event.StopPropagation();
            event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
            m_displayWindow->GetEventHandler()->ProcessEvent(event);
            event.StopPropagation();
            SetEvtHandlerEnabled(true);
        }
        bool processed = a2dObject::ProcessEvent(event);
        if (!processed || m_letOwnTableProcess)
        {
            event.Skip();
            processed = m_toolcontroller && m_toolcontroller->ProcessEvent(event);
            m_letOwnTableProcess = false;
        }
        return processed;
    }
    if (type == wxEVT_COM_EVENT)
    {
        m_toolcontroller->ProcessEvent(event);
        event.Skip();
        return a2dObject::ProcessEvent(event);
    }
    bool processed = m_toolcontroller->ProcessEvent(event);
    if (!processed || m_letOwnTableProcess)
    {
        event.Skip();
        processed = a2dObject::ProcessEvent(event);
        m_letOwnTableProcess = false;
    }
    return processed;
}

wxBEGIN_EVENT_TABLE(a2dDrawingPart, a2dObject)
    EVT_ENTER_WINDOW(a2dDrawingPart::OnEnter)
    EVT_IDLE(a2dDrawingPart::OnIdle)
    EVT_MOUSE_EVENTS(a2dDrawingPart::OnMouseEvent)
    EVT_CHAR(a2dDrawingPart::OnChar)
    EVT_CUSTOM(wxEVT_COM_EVENT, wxID_ANY, a2dDrawingPart::OnComEvent)
    EVT_CUSTOM(a2dEVT_COMMAND_BEGINBUSY, wxID_ANY, a2dDrawingPart::OnBusyBegin)
    EVT_CUSTOM(a2dEVT_COMMAND_ENDBUSY, wxID_ANY, a2dDrawingPart::OnBusyEnd)
    EVT_SET_FOCUS(a2dDrawingPart::OnSetFocus)
    EVT_KILL_FOCUS(a2dDrawingPart::OnKillFocus)
wxEND_EVENT_TABLE()

void a2dDrawingPart::OnEnter(wxMouseEvent& event)
{
    event.Skip();
}

void a2dDrawingPart::OnIdle(wxIdleEvent& event)
{
    event.Skip();
}

void a2dDrawingPart::OnMouseEvent(wxMouseEvent& event)
{
    m_lastMouseX = event.GetX();
    m_lastMouseY = event.GetY();
    DrawCrossHair(m_lastMouseX, m_lastMouseY);
    if (!GetDrawing() || !m_mouseEvents || !m_drawer)
    {
        event.Skip();
        return;
    }
    const double wx = m_drawer->DeviceToWorldX(m_lastMouseX);
    const double wy = m_drawer->DeviceToWorldY(m_lastMouseY);
    a2dIterC ic(this);
    ic.SetLayer(wxLAYER_ALL);
    a2dHitEvent hit(wx, wy);
    hit.m_event = &event;
    bool processed;
    if (m_capture && m_capture != m_top)
        processed = m_capture->ProcessCanvasObjectEvent(ic, hit);
    else
    {
        a2dIterCUScope level(ic, InverseOf(m_top.Get()), a2dBoundingBox::_IN);
        processed = m_top->ProcessCanvasObjectEvent(ic, hit);
    }
    if (!processed)
        event.Skip();
}

void a2dDrawingPart::OnChar(wxKeyEvent& event)
{
    if (m_endCorridor)
    {
        m_endCorridor->ProcessEvent(event);
        return;
    }
    event.Skip();
}

void a2dDrawingPart::OnComEvent(wxEvent& base)
{
    a2dComEvent& event = static_cast<a2dComEvent&>(base);
    if (!GetEvtHandlerEnabled())
    {
        event.Skip();
        return;
    }
    const int id = event.GetId();
    a2dDrawing* drawing = GetDrawing();
    if (id == sig_changedLayers)
        m_layersDirty = true;
    else if (id == a2dDrawing::sm_changedLayerAvailability)
    {
        if (drawing && event.GetEventObject() == drawing)
        {
            // The layer number travels as the event's value.
            const a2dUint16Property* value = wxDynamicCast(event.GetProperty(), a2dUint16Property);
            const wxUint16 layer = value ? value->GetValue() : static_cast<wxUint16>(wxLAYER_ALL);
            if (layer == wxLAYER_ALL)
                m_layersDirty = true;
            else
                m_layerTable[layer].dirty = true;
        }
    }
    else if (id == a2dDrawing::sm_changedLayerSetup)
    {
        if (drawing && event.GetEventObject() == drawing)
            Update(a2dUPDATE_ALL);
    }
    else if (id == a2dLayerInfo::sm_changedLayerInfo)
    {
        a2dLayerInfo* info = wxDynamicCast(event.GetEventObject(), a2dLayerInfo);
        // The drawing's root object comes with the drawing: its top object stands for it.
        if (info && info->GetRoot() && info->GetRoot() == drawing)
            Update(a2dUPDATE_ALL);
    }
    else
        event.Skip();
}

// The cursor-handled flag tells the processor's own busy handlers that the cursor is
// taken care of.
void a2dDrawingPart::OnBusyBegin(wxEvent& event)
{
    if (a2dCommandProcessorEvent* busy = dynamic_cast<a2dCommandProcessorEvent*>(&event))
        busy->SetCursorHandled();
    PushCursor(a2dCanvasCursor(a2dCursorId_Wait));
}

void a2dDrawingPart::OnBusyEnd(wxEvent& event)
{
    if (a2dCommandProcessorEvent* busy = dynamic_cast<a2dCommandProcessorEvent*>(&event))
        busy->SetCursorHandled();
    PopCursor();
}

void a2dDrawingPart::OnSetFocus(wxFocusEvent& event)
{
    if (GetDrawing() && a2dCanvasGlobals)
        a2dCanvasGlobals->SetActiveDrawingPart(this, false);
    event.Skip();
}

void a2dDrawingPart::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
}
