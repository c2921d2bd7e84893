// a2dCanvasCommandProcessor: the undo and redo processor of one drawing: submitting
// commands that know their processor, undo and redo after dropping the selection,
// one command over many objects, the current parent and object for new objects,
// measuring notifications, the page setup and the drawing module's menu bindings.
// The tool and view operations act on the active drawing part. The drawing menu
// handler comes later.
#pragma once

#include <wx/cmndata.h>
#include <wx/weakref.h>

#include <memory>
#include <vector>

#include "general/a2dCommandProcessor.h"

class a2dCanvasObject;
class a2dFont;
class a2dPropertyId;
class a2dVertexList;
class wxImage;
class a2dCanvasObjectList;
class a2dCommandId;
class a2dDrawing;
class a2dIOHandlerStrOut;
class a2dMenuIdItem;
class a2dText;
class wxFileName;
class a2dPropertyEditEvent;
class a2dCommandProcessorEvent;
class wxDialog;
class wxUpdateUIEvent;

class a2dCanvasCommandProcessor : public a2dCommandProcessor
{
    wxDECLARE_CLASS(a2dCanvasCommandProcessor);
    wxDECLARE_EVENT_TABLE();

public:
    // The drawing passes -1: no limit on the history.
    explicit a2dCanvasCommandProcessor(a2dDrawing* drawing = nullptr, int maxCommands = -1);
    ~a2dCanvasCommandProcessor() override;

    // Not owned: the drawing owns its processor.
    a2dDrawing* GetDrawing() const { return m_drawing; }

    // A command run without storing is neither counted nor undoable.
    bool Submit(a2dCommand* command, bool storeIt = true) override;
    // Both drop the selection of the active drawing part first.
    bool Undo() override;
    bool Redo() override;
    // One command per object, made from the template command (which is deleted);
    // asGroup makes them one undo step named "Multiple " and the template's name.
    virtual bool SubmitMultiple(a2dCommand* command, a2dCanvasObjectList* objects, bool asGroup = true);

    // Drops the selection of the objects shown by the active drawing part.
    void DeselectAll();
    // Selects or deselects the children of the current parent lying wholly inside the
    // box spanned by the two corners; false (a2dError_NoView) without an active
    // drawing part.
    bool SelectObjects(double x1, double y1, double x2, double y2);
    bool DeSelectObjects(double x1, double y1, double x2, double y2);

    // --- where new objects go
    // Null stands for the root; anything but a direct child of the root makes the
    // root current. Whether object was a direct child of the root.
    bool SetCurrentParent(a2dCanvasObject* object);
    a2dCanvasObject* GetCurrentParent() const { return m_currentParent; }
    void SetCurrentCanvasObject(a2dCanvasObject* object, bool takeOverProperties = false);
    a2dCanvasObject* GetCurrentCanvasObject() const { return m_currentObject; }
    bool GetAppendObjects() const { return m_appendObjects; }
    void SetAppendObjects(bool append) { m_appendObjects = append; }
    bool GetWithUndo() const { return m_withUndo; }
    void SetWithUndo(bool withUndo) { m_withUndo = withUndo; }
    // A vertex appended to, or the vertex at index of, the current object (a polygon or
    // polyline), in the coordinates of its parent; stored as SetWithUndo says.
    bool AddPointToCurrent(double x, double y);
    bool MoveSegmentOfCurrent(int index, double x, double y);

    // --- adding objects
    // The object becomes the current object (a given parent the current parent) and
    // takes over the processor's own properties of the ids. With undo it is added to
    // the current parent by an undoable command, else directly to the root (at the
    // end or the front, as the append switch says). Answers the current object.
    a2dCanvasObject* AddCurrent(a2dCanvasObject* object, bool withUndo,
                                const std::vector<const a2dPropertyId*>* ids, a2dCanvasObject* parent = nullptr);
    a2dCanvasObject* AddCurrent(a2dCanvasObject* object, bool withUndo);
    // One new primitive each, added through AddCurrent with the processor's undo setting.
    a2dCanvasObject* AddCanvasObject(double x, double y);
    a2dCanvasObject* AddReference(double x, double y, a2dCanvasObject* object);
    a2dCanvasObject* AddOrigin(double x, double y);
    a2dCanvasObject* AddHandle(double x, double y, int w, int h, double angle = 0.0, int radius = 0);
    a2dCanvasObject* AddRectC(double x, double y, double w, double h, double angle = 0.0, double radius = 0.0);
    a2dCanvasObject* AddArrow(double x, double y, double l1, double l2, double b, int spline = 0);
    a2dCanvasObject* AddRect(double x, double y, double w, double h, double radius = 0.0);
    a2dCanvasObject* AddCircle(double x, double y, double radius);
    a2dCanvasObject* AddEllipse(double xc, double yc, double w, double h);
    a2dCanvasObject* AddEllipticArc(double xc, double yc, double w, double h, double start, double end);
    a2dCanvasObject* AddArc(double xc, double yc, double radius, double start, double end);
    a2dCanvasObject* AddLine(double x1, double y1, double x2, double y2);
    a2dCanvasObject* AddEndsLine(double x1, double y1, double x2, double y2);
    a2dCanvasObject* AddImage(const wxImage& image, double xc, double yc, double w, double h);
    a2dCanvasObject* AddImage(const wxString& filename, int type, double xc, double yc, double w, double h);
    a2dCanvasObject* AddText(const wxString& text, double x, double y, double angle, const a2dFont& font);
    a2dCanvasObject* AddPolygon(a2dVertexList* points, int spline = 0);
    a2dCanvasObject* AddPolyline(a2dVertexList* points, int spline = 0);

    // A file chosen through the UI runner, the default directory expanded first; empty
    // when cancelled or when the directory cannot be expanded (reported).
    wxString AskFile(const wxString& message, const wxString& defaultDir = wxEmptyString,
                     const wxString& defaultFile = wxEmptyString, const wxString& extension = wxEmptyString,
                     const wxString& wildcard = wxS("*.*"), int style = 0, int x = -1, int y = -1);

    // --- tools and views of the active drawing part; failures are reported
    // Pushes the tool toolId names (the select tool: variant 1 leaves its shift-adds
    // setting off); an unknown id pushes nothing (a2dError_NoTool) and still answers
    // true. With the globals' pop-before-push on, the top tool is popped first.
    virtual bool PushToolById(const a2dCommandId& toolId, int variant = 0, bool oneShot = false);
    // Pushes an a2dDragNewTool that places object, in place of a drag-new tool on top.
    // centre: place the box centre at the pointer; last: connect pins after the drop.
    virtual bool PushDragNewTool(a2dCanvasObject* object, const a2dMenuIdItem& menuItem, bool centre = true,
                                 bool oneShot = false, bool last = true);
    // Pops the top tool unless it refuses.
    bool PopTool();
    // The text an object edit tool on top edits, or null.
    a2dText* GetEditedTextObject();
    // Shows or hides the shared style dialog; whether its visibility changed.
    bool ShowStyleDialog(bool show = true);
    // asUnitsPerPixel: origin (x, y) with w and h units per pixel; else the world
    // rectangle (x, y, w, h) fitted into the window.
    bool SetMapping(double x, double y, double w, double h, bool asUnitsPerPixel = false);
    // The drawing at its real size times scale, about the selected objects or the
    // middle of the view.
    bool ZoomRealSize(double scale, bool selectedOnly);
    bool ZoomAll();
    void RefreshViews();
    // Through the UI runner, with the printout the active drawing part makes.
    bool Print(int printType);
    bool PrintPreview(int printType);
    // Writes object with handler; the old file stays when writing fails.
    bool SaveToFile(a2dObject* object, const wxString& fileName, a2dIOHandlerStrOut* handler);
    // Reads a layers file as the drawing's layer setup; the old setup stays when
    // reading fails.
    bool ImportLayers(const wxFileName& file);

    // --- measuring: the processor keeps the start, the drawing's habitat the last
    // measured point; each change is told to the processor's listeners.
    void ClearMeasurements();
    // The measure start point.
    void SetMeasurePoint(double x, double y);
    // Stored in the habitat as its last measured point.
    void AddMeasurePoint(double x, double y);
    double GetMeasureX() const { return m_measureX; }
    double GetMeasureY() const { return m_measureY; }
    // The start point without telling anyone (a typed start, a move while idle).
    void StoreMeasureStart(double x, double y)
    {
        m_measureX = x;
        m_measureY = y;
    }
    // The names the measuring tool and dialog use.
    void ClearMeasurePoints() { ClearMeasurements(); }
    void SetMeasureStart(double x, double y) { SetMeasurePoint(x, y); }

    double GetZoomFactor() const { return m_zoomFactor; }
    void SetZoomFactor(double factor) { m_zoomFactor = factor; }

    // The processor takes ownership of data.
    void SetPageSetupData(wxPageSetupDialogData* data);
    wxPageSetupDialogData* GetPageSetupData() const;

    // --- conversions; the caller owns the lists
    // The object's vector paths for the kinds that have them, else the shared
    // empty list.
    a2dCanvasObjectList* ConvertToVpaths(a2dCanvasObject* object, bool flag);
    // The object's polygons and polylines, or null when it has none.
    a2dCanvasObjectList* ConvertToPolygons(a2dCanvasObject* object);

    // --- the class-wide dialogs, shared by every processor
    enum Dialog
    {
        dlg_layers,
        dlg_canvasObjects,
        dlg_trans,
        dlg_settings,
        dlg_pathSettings,
        dlg_measure,
        dlg_coordinateEntry,
        dlg_snapSettings,
        dlg_identify,
        dlg_layerOrder,
        dlg_layerProperties,
        dlg_tools,
        dlg_style,
        dlg_count
    };
    // Held weakly: a dialog that was closed and destroyed is never reached.
    static wxDialog* GetDialog(Dialog which);
    static void SetDialog(Dialog which, wxDialog* dialog);
    // Whether the dialog exists and is shown.
    static bool IsShownDialog(Dialog which);
    bool IsShowningCanvasObjectsDialog() const { return IsShownDialog(dlg_canvasObjects); }
    bool IsShowningTransDlg() const { return IsShownDialog(dlg_trans); }
    bool IsShowningSettings() const { return IsShownDialog(dlg_settings); }
    bool IsShowningPathSettings() const { return IsShownDialog(dlg_pathSettings); }
    bool IsShowningMeasureDlg() const { return IsShownDialog(dlg_measure); }
    bool IsShowningCoordinateEntry() const { return IsShownDialog(dlg_coordinateEntry); }
    bool IsShowningSnapSettings() const { return IsShownDialog(dlg_snapSettings); }
    bool IsShowningIdentifyDialog() const { return IsShownDialog(dlg_identify); }
    bool IsShowningLayerOrderDlg() const { return IsShownDialog(dlg_layerOrder); }
    bool IsShowningLayerPropertiesDialog() const { return IsShownDialog(dlg_layerProperties); }
    bool IsShowningToolDlg() const { return IsShownDialog(dlg_tools); }
    bool IsShowningStyleDialog() const { return IsShownDialog(dlg_style); }

    // Com event ids of the measuring notifications.
    static const int sm_clearMeasurements;
    static const int sm_moveMeasurePoint;
    static const int sm_addMeasurePoint;
    static inline const int& MeasureClearId = sm_clearMeasurements;
    static inline const int& MeasureStartId = sm_moveMeasurePoint;
    static inline const int& MeasurePointId = sm_addMeasurePoint;

protected:
    // --- event table
    void OnMenuEntry(wxCommandEvent& event);
    void OnUpdateMenuEntry(wxUpdateUIEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnUpdateMenu(wxUpdateUIEvent& event);
    void OnPushToolMenu(wxCommandEvent& event);
    // The cameleon items of the tool menu; whether the event was one of them.
    bool OnPushCameleonToolMenu(wxCommandEvent& event);
    void OnUpdatePushToolMenu(wxUpdateUIEvent& event);
    void OnBusyBegin(a2dCommandProcessorEvent& event);
    void OnBusyEnd(a2dCommandProcessorEvent& event);
    void OnEditProperties(a2dPropertyEditEvent& event);

    void SendMeasureEvent(int signal);

    a2dCanvasObject* m_currentParent = nullptr;
    a2dCanvasObject* m_currentObject = nullptr;
    bool m_appendObjects = true;
    a2dDrawing* m_drawing;
    bool m_withUndo = true;
    double m_measureX = 0.0;
    double m_measureY = 0.0;
    double m_zoomFactor = 1.5;
    // Made on first use: every drawing has a processor, and drawings are loaded by
    // the thousand, while few are ever printed.
    mutable std::unique_ptr<wxPageSetupDialogData> m_pageSetupData;
};
