// a2dBaseTool: a tool of a tool controller, working on the objects held by its
// parent object: the menu item that started it, its cursor, styles, one-shot and
// stop state, corridor and property ids. Its busy mode and command group come later.
#pragma once

#include <wx/cursor.h>

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasPropertyIds.h"
#include "canvas/a2dCorridor.h"
#include "canvas/a2dToolContr.h"
#include "general/a2dSmrtPtr.h"

class a2dMenuIdItem;
class a2dComEvent;
class a2dCommandProcessorEvent;

class a2dBaseTool : public a2dObject
{
    wxDECLARE_CLASS(a2dBaseTool);
    wxDECLARE_EVENT_TABLE();
    A2D_DECLARE_PROPERTY_IDS()

public:
    // initiatingMenu: the menu item that started the tool, or none.
    explicit a2dBaseTool(a2dToolContr* controller = nullptr, const a2dMenuIdItem* initiatingMenu = nullptr);
    ~a2dBaseTool() override;

    a2dToolContr* GetToolController() const { return m_controller.Get(); }
    // The controller's drawing part, or null.
    a2dDrawingPart* GetDrawingPart() const;

    const a2dMenuIdItem* GetInitiatingMenu() const { return m_initiatingMenu; }
    void SetInitiatingMenu(const a2dMenuIdItem* menu) { m_initiatingMenu = menu; }

    // The object that holds the edited objects (and the edit copies).
    a2dCanvasObject* GetParentObject() const { return m_parentobject.Get(); }
    void SetParentObject(a2dCanvasObject* parent);

    // Takes an edit copy into the tool: the copy becomes a child of the parent object.
    virtual void AddEditobject(a2dCanvasObject* object);

    // The class name.
    virtual wxString GetToolString() const;
    // Called by the controller when the tool is pushed: clears the stop flag and shows
    // the tool cursor. False refuses the push.
    virtual bool OnPushed();
    // Whether a pop without abort may take the tool off the stack.
    virtual bool CanPop() { return true; }
    // Whether the tool is the active top tool.
    virtual void SetActive(bool active = true);
    bool GetActive() const { return m_active; }
    // Draws the tool's own graphics; the base draws nothing.
    virtual void Render() {}
    // Ends a busy action (abort undoes it); nothing while not busy.
    virtual void FinishOrAbort(bool abort);

    // The first call ends the tool's work, takes its cursor off the drawing part and
    // sets the stop flag; later calls do nothing. The controller pops stopped tools.
    void StopTool(bool abort = false);
    // Stop flag set and not inside StopTool.
    bool GetStopTool() const { return m_stop && m_stoppingDepth == 0; }
    bool GetBusy() const { return m_busy; }

    // A one-shot tool stops after one action.
    void SetOneShot(bool oneShot = true) { m_oneshot = oneShot; }
    bool GetOneShot() const { return m_oneshot; }

    // Styles of new or edited objects; the null styles impose none.
    void SetFill(const a2dFill& fill);
    const a2dFill& GetFill() const { return m_fill; }
    void SetStroke(const a2dStroke& stroke);
    const a2dStroke& GetStroke() const { return m_stroke; }

    const wxCursor& GetToolCursor() const { return m_toolcursor; }
    void SetToolCursor(const wxCursor& cursor) { m_toolcursor = cursor; }
    const wxCursor& GetBusyCursor() const { return m_toolBusyCursor; }
    void SetBusyCursor(const wxCursor& cursor) { m_toolBusyCursor = cursor; }

    // The layer of new objects.
    void SetLayer(wxUint16 layer) { m_layer = layer; }
    wxUint16 GetLayer() const { return m_layer; }

    // The path of objects from the shown object down to the edited level.
    void SetCorridor(const a2dCorridor& corridor) { m_corridor = corridor; }
    const a2dCorridor& GetCorridor() const { return m_corridor; }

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

    const a2dMenuIdItem* m_initiatingMenu;
    wxCursor m_toolcursor;
    wxCursor m_toolBusyCursor;
    // The controller owns its tools.
    a2dAutoZeroPtr<a2dToolContr> m_controller;
    bool m_active = true;
    wxUint8 m_stoppingDepth = 0;
    bool m_busy = false;
    bool m_pending = false;
    bool m_oneshot = false;
    bool m_stop = false;
    a2dFill m_fill;
    a2dStroke m_stroke;
    a2dCanvasObjectPtr m_parentobject;
    wxUint16 m_layer = 0;
    a2dCorridor m_corridor;
};
