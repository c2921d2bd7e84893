// a2dBaseTool: a tool of a tool controller, working on the objects held by its
// parent object: the menu item that started it, its cursors, styles, layer and
// corridor, its busy (editing) state with the undo command group that collects one
// action, the one-shot and stop state, and its property ids.
#pragma once

#include <wx/cursor.h>
#include <wx/font.h>

#include <memory>

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasPropertyIds.h"
#include "canvas/a2dCorridor.h"
#include "canvas/a2dToolContr.h"
#include "general/a2dSmrtPtr.h"

class a2dMenuIdItem;
class a2dComEvent;
class a2dCommandGroup;
class a2dCommandProcessorEvent;
class a2dCanvasCommandProcessor;
class a2dDrawer2D;
class a2dDrawing;
class wxWindow;

class a2dBaseTool : public a2dObject
{
    wxDECLARE_CLASS(a2dBaseTool);
    wxDECLARE_EVENT_TABLE();
    A2D_DECLARE_PROPERTY_IDS()

public:
    // initiatingMenu: the menu item that started the tool, or none. The corridor and
    // the parent object come from the controller's drawing part.
    explicit a2dBaseTool(a2dToolContr* controller = nullptr, const a2dMenuIdItem* initiatingMenu = nullptr);
    a2dBaseTool(const a2dBaseTool& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dBaseTool() override;

    a2dToolContr* GetToolController() const { return m_controller.Get(); }
    // The controller's drawing part, or null.
    a2dDrawingPart* GetDrawingPart() const;
    // The drawing of the drawing part, or null.
    a2dDrawing* GetDrawing() const;
    // The drawing's command processor; null without a part or when it shows nothing.
    a2dCanvasCommandProcessor* GetCanvasCommandProcessor() const;
    a2dDrawer2D* GetDrawer() const;
    wxWindow* GetDisplayWindow() const;

    const a2dMenuIdItem* GetInitiatingMenu() const { return m_initiatingMenu; }
    void SetInitiatingMenu(const a2dMenuIdItem* menu) { m_initiatingMenu = menu; }

    // The object that holds the edited objects (and the edit copies).
    a2dCanvasObject* GetParentObject() const { return m_parentobject.Get(); }
    void SetParentObject(a2dCanvasObject* parent);

    // The tool's edit copies and decorations are children of the parent object,
    // marked as tool objects so that they are neither saved nor snapped to.
    virtual void AddEditobject(a2dCanvasObject* object);
    void AddDecorationObject(a2dCanvasObject* object);
    void RemoveEditobject(a2dCanvasObject* object);
    void RemoveAllDecorObjects();
    void RemoveAllDecorObjectsNoUpdate();

    // The class name.
    virtual wxString GetToolString() const;
    // Called by the controller when the tool is pushed: clears the stop flag and shows
    // the tool cursor. False refuses the push.
    virtual bool OnPushed();
    // Whether zooming and panning may happen while the tool works.
    virtual bool IsZoomSafe() { return true; }
    // Whether a pop without abort may take the tool off the stack.
    virtual bool CanPop() { return true; }
    // Whether the tool is the active top tool; the active tool's corridor and pending
    // hold are the ones the drawing part and the drawing keep.
    virtual void SetActive(bool active = true);
    bool GetActive() const { return m_active; }

    // --- busy mode: one editing action inside one command group
    virtual bool EnterBusyMode();
    virtual bool EnterBusyModeNoGroup();
    virtual void FinishBusyMode(bool closeCommandGroup = true);
    virtual void AbortBusyMode();
    virtual void SetMode(int mode) { m_mode = mode; }
    int GetMode() const { return m_mode; }
    // Draws the tool's own graphics; the base draws nothing.
    virtual void Render() {}
    // Opens the tool's group when none is open; continued adds " (continued)".
    virtual void OpenCommandGroup(bool continued);
    virtual a2dCommandGroup* OpenCommandGroupNamed(const wxString& name);
    // Closes the open group; a tool that is not on top keeps it open.
    virtual void CloseCommandGroup();
    virtual wxString GetCommandGroupName() const { return GetToolString(); }
    a2dCommandGroup* GetCommandGroup() const { return m_commandgroup.Get(); }
    // Turns what the tool works on; the base does not handle it.
    virtual bool Rotate(double /*degrees*/) { return false; }
    // Ends a busy action (abort undoes it); nothing while not busy.
    virtual void FinishOrAbort(bool abort);

    // The first call ends the tool's work, takes its cursor off the drawing part and
    // sets the stop flag; later calls do nothing. The controller pops stopped tools.
    void StopTool(bool abort = false);
    // Stop flag set and not inside StopTool.
    bool GetStopTool() const { return m_stop && m_stoppingDepth == 0; }
    bool GetBusy() const { return m_busy; }
    bool GetPending() const { return m_pending; }
    void SetPending(bool pending) { m_pending = pending; }
    // A busy tool that another tool works over; it stays busy and is not stopped by
    // finishing as a one-shot tool. SetActive clears it.
    bool GetHalted() const { return m_halted; }
    void SetHalted(bool halted) { m_halted = halted; }

    // A one-shot tool stops after one action.
    void SetOneShot(bool oneShot = true) { m_oneshot = oneShot; }
    bool GetOneShot() const { return m_oneshot; }
    // Busy mode is refused on drawings that may not be edited.
    void SetCheckEditable(bool check) { m_checkEditable = check; }
    bool GetCheckEditable() const { return m_checkEditable; }
    // Consulted by the stack tools' event handlers: deselect before the tool starts.
    void SetDeselectAtStart(bool deselect) { m_deselectAtStart = deselect; }
    bool GetDeselectAtStart() const { return m_deselectAtStart; }
    // An option byte that the sub-tools a master tool pushes take over from it; the
    // kit itself does not read it, the program's master tools do.
    void SetSubToolOption(wxUint8 option) { m_subToolOption = option; }
    wxUint8 GetSubToolOption() const { return m_subToolOption; }

    // Styles of new or edited objects; the null styles impose none.
    void SetFill(const a2dFill& fill);
    const a2dFill& GetFill() const { return m_fill; }
    void SetStroke(const a2dStroke& stroke);
    const a2dStroke& GetStroke() const { return m_stroke; }
    void SetContourWidth(double width) { m_contourwidth = width; }
    double GetContourWidth() const { return m_contourwidth; }

    const wxCursor& GetToolCursor() const { return m_toolcursor; }
    void SetToolCursor(const wxCursor& cursor) { m_toolcursor = cursor; }
    const wxCursor& GetBusyCursor() const { return m_toolBusyCursor; }
    void SetBusyCursor(const wxCursor& cursor) { m_toolBusyCursor = cursor; }

    // The layer of new objects.
    void SetLayer(wxUint16 layer) { m_layer = layer; }
    wxUint16 GetLayer() const { return m_layer; }

    // Copied into the drawing's ignore-pending switch.
    void SetHoldPendingUpdates(bool hold);
    bool GetHoldPendingUpdates() const { return m_holdPendingUpdates; }

    // The annotation text beside what the tool draws.
    void SetAnnotate(bool annotate) { m_annotate = annotate; }
    bool GetAnnotate() const { return m_annotate; }
    const wxFont& GetAnnotateFont() const { return m_annotateFont; }
    void SetAnnotateFont(const wxFont& font) { m_annotateFont = font; }

    // Sees every event of the tool before the tool does.
    void SetEventHandler(a2dObject* handler) { m_eventHandler = handler; }
    a2dObject* GetEventHandler() const { return m_eventHandler.Get(); }

    // An object the tool owns for its own use; the previous one is deleted.
    void SetOwnedObject(wxObject* object) { m_ownedObject.reset(object); }
    wxObject* GetOwnedObject() const { return m_ownedObject.get(); }

    // The path of objects from the shown object down to the edited level; an empty
    // corridor means the drawing part's shown object. The drawing part follows it.
    void SetCorridor(const a2dCorridor& corridor);
    const a2dCorridor& GetCorridor() const { return m_corridor; }
    // Takes the drawing part's current corridor.
    void SetCorridorFromDrawingPart();

    // Half the habitat's pin size in world units: the distance within which tools
    // hit pins. 0 without a drawing part.
    double GetHitMarginWorld() const;

    // A disabled tool handles nothing; the attached handler goes first.
    bool ProcessEvent(wxEvent& event) override;
    a2dSmrtPtr<a2dNamedProperty> FindPropertyByName(const wxString& name) override;

    static a2dPropertyIdBool* PROPID_Oneshot;
    static a2dPropertyIdBool* PROPID_Stop;
    static a2dPropertyIdUint16* PROPID_Layer;
    static a2dPropertyIdFill* PROPID_Fill;
    static a2dPropertyIdStroke* PROPID_Stroke;
    static void InitializePropertyIds();

protected:
    // The base skips what it gets, so the event goes on along the chain; derived
    // tools bind their own handlers.
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    // Follows the shown object of the controller's own drawing part: a new object
    // becomes the corridor, none stops the tool. Always skipped.
    void OnComEvent(a2dComEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);

    // Tools are not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // Shared by EnterBusyMode and EnterBusyModeNoGroup.
    bool DoEnterBusyMode(bool withGroup);
    // The parent object becomes the corridor's last object, or the shown object.
    void TakeParentFromCorridor(const char* function);
    // Marks object as the tool's and appends it to the parent object.
    void AddToolObject(a2dCanvasObject* object, bool decoration, const char* function);

    const a2dMenuIdItem* m_initiatingMenu;
    wxCursor m_toolcursor;
    wxCursor m_toolBusyCursor;
    // The controller owns its tools.
    a2dAutoZeroPtr<a2dToolContr> m_controller;
    bool m_active = true;
    wxUint8 m_stoppingDepth = 0;
    a2dSmrtPtr<a2dObject> m_eventHandler;
    bool m_holdPendingUpdates = false;
    a2dCorridor m_corridor;
    bool m_checkEditable = true;
    bool m_deselectAtStart = true;
    wxUint8 m_subToolOption = 1;
    bool m_busy = false;
    bool m_halted = false;
    bool m_pending = false;
    bool m_oneshot = false;
    bool m_stop = false;
    a2dFill m_fill;
    a2dStroke m_stroke;
    double m_contourwidth = 0.0;
    wxUint16 m_layer = 0;
    bool m_annotate = true;
    wxFont m_annotateFont;
    int m_mode = 0;
    // Held counted: the history may drop it while the tool still has it open.
    a2dSmrtPtr<a2dCommandGroup> m_commandgroup;
    std::unique_ptr<wxObject> m_ownedObject;
    a2dCanvasObjectPtr m_parentobject;
};
