// a2dMasterDrawBase: the base of the master tools, the bottom tools of a stack tool
// controller. It keeps one pending action (the mode) with the object it applies to,
// and on a left press pushes the one-shot sub-tool that carries it out; the keys give
// zooming, wire-edit modifiers, routing switches, Delete, Escape and arrow moves.
// Which mode a press means is decided by the derived master tools.
#pragma once

#include "canvas/a2dArtProvider.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dStTool.h"

class a2dConnectionGenerator;
class a2dPin;
class wxKeyEvent;
class wxMouseEvent;

// The cursor ids the master tools show, as the kit's art provider maps them.
inline const long& cursorMaster = a2dCursorId_CrossA;
inline const long& cursorSelect = a2dCursorId_Arrow;
inline const long& cursorZoom = a2dCursorId_Zoom;
inline const long& cursorDrag = a2dCursorId_Drag;
inline const long& cursorCopy = a2dCursorId_Copy;
inline const long& cursorDrawWire = a2dCursorId_WireStart;
inline const long& cursorEditVertexHover = a2dCursorId_DragVertex;
inline const long& cursorDeleteVertexHover = a2dCursorId_DeleteVertex;
inline const long& cursorEditSegment = a2dCursorId_DragSegment;
inline const long& cursorEditHorizontal = a2dCursorId_DragSegmentHorizontal;
inline const long& cursorEditVertical = a2dCursorId_DragSegmentVertical;
inline const long& cursorEditInsert = a2dCursorId_InsertSegment;
inline const long& cursorEditVertex = a2dCursorId_HandA;
inline const long& cursorEditObject = a2dCursorId_SizeNSB;
inline const long& cursorEdit = a2dCursorId_EditA;
inline const long& cursorToggleSelect = a2dCursorId_CrossB;

class a2dMasterDrawBase : public a2dStTool
{
    wxDECLARE_ABSTRACT_CLASS(a2dMasterDrawBase);
    wxDECLARE_EVENT_TABLE();

public:
    // The pending action; the numbers are shared by all master tools.
    enum MasterMode : int
    {
        mode_none = 0,
        mode_edit = 1,
        mode_multiedit = 2,
        mode_zoom = 3,
        mode_select = 4,
        mode_selectnew = 5,
        mode_reserved6 = 6,
        mode_drag = 7,
        mode_dragmulti = 8,
        mode_copy = 9,
        mode_copymulti = 10,
        mode_reserved11 = 11,
        mode_drawwire = 12,
        mode_editwire_segment = 13,
        mode_editwire_horizontal = 14,
        mode_editwire_vertical = 15,
        mode_editwire_insert = 16,
        mode_editwire_vertex = 17,
        mode_movepin = 18,
        // Used by the hover-deciding master tools.
        mode_rewirepin = 19,
        mode_editincontext = 20,
    };

    explicit a2dMasterDrawBase(a2dStToolContr* controller);
    ~a2dMasterDrawBase() override;
    bool IsInterruptible() const override { return true; }
    // A press that waited for its drag or click is forgotten with the gesture.
    void FinishOrAbort(bool abort) override;

    // Rotates the selection of the shown object by 90 degrees, undoably; false with
    // nothing selected.
    bool RotateNinety(bool clockwise) override;

    // --- push operations: each pushes a one-shot sub-tool and answers whether it is
    // on top now
    virtual bool PushZoomTool();
    virtual bool PushSelectTool();
    virtual bool PushDragTool(a2dCanvasObject* object);
    virtual bool PushDragMultiTool(a2dCanvasObject* object, bool keysOnly);
    virtual bool PushCopyTool(a2dCanvasObject* object);
    virtual bool PushCopyMultiTool(a2dCanvasObject* object);
    virtual bool PushEditTool(a2dCanvasObject* object);
    virtual bool PushEditToolInContext(a2dCanvasObject* object);
    // Called before a press is armed; empty here.
    virtual void HookAfterEdit(a2dCanvasObject* /*object*/) {}
    virtual bool PushMultiEditTool(a2dCanvasObject* object);
    virtual bool PushEditWireSegmentTool(a2dCanvasObject* object, int index);
    virtual bool PushEditWireVertexTool(a2dCanvasObject* object, int index);
    virtual bool PushEditWireHorizontalTool(a2dCanvasObject* object, int index);
    virtual bool PushEditWireVerticalTool(a2dCanvasObject* object, int index);
    virtual bool PushEditWireInsertTool(a2dCanvasObject* object, int index);
    virtual bool PushWireTool(a2dCanvasObject* pin);
    virtual bool PushMovePinTool(a2dCanvasObject* pin);
    // With a pin of an ordinary object the pin of a (preferably selected) wire joined
    // to it is moved; false, and mode none, when there is no such wire pin.
    virtual bool PushRewirePinTool(a2dCanvasObject* pin);
    // A double click: edit the object, or with style editing change its style through
    // a dialog (see the source).
    virtual void EditStyle(a2dCanvasObject* object, bool forceEdit, bool onlySelectedWires);

    // --- selection helpers shared by the master tools
    void SelectOnly(a2dCanvasObject* object);
    void SelectOnlyInGroup(a2dCanvasObject* object);
    void MarkSecondSelection(a2dCanvasObject* object, bool on);
    a2dCanvasObject* FindLeftmostSelected() const;
    void ShowSelectionInStatus();
    void MouseDump(const wxMouseEvent& event, wxString text) const;
    // A synthetic copy of original at (x, y), sent as from source.
    static void InitMouseEvent(wxObject* source, wxMouseEvent& event, int x, int y, const wxMouseEvent& original);

    // Refines a hover over a wire into a vertex or segment action by the nearest wire
    // stroke among the request's extended results (the first of equal ones); the mode
    // object, hint and cursor follow the part and alt. Always true.
    bool ChooseWireHit(a2dCanvasObject* wire, const a2dHitEvent& hitRequest, bool alt);

    // --- settings
    void SetPolylineMode(int mode) { m_polylineMode = mode; }
    int GetPolylineMode() const { return m_polylineMode; }
    void SetPinClassMode(int mode) { m_pinClassMode = mode; }
    int GetPinClassMode() const { return m_pinClassMode; }
    // A double click edits the object's style instead of the object.
    void SetStyleEditOnDClick(bool on) { m_styleEditOnDClick = on; }
    bool GetStyleEditOnDClick() const { return m_styleEditOnDClick; }
    // The class name, marked " Wires" in wire mode, else " Dlg" when a double click
    // opens the style dialog: the tool string of the hover-deciding masters.
    wxString MasterToolString(bool wireMode) const;
    // Style editing uses a modal dialog of its own instead of the shared one.
    void SetModalStyleDialog(bool on) { m_modalStyleDialog = on; }
    bool GetModalStyleDialog() const { return m_modalStyleDialog; }
    // The modal style editing tells texts from other objects.
    void SetTextStyleDialog(bool on) { m_textStyleDialog = on; }
    bool GetTextStyleDialog() const { return m_textStyleDialog; }
    // Drag tools pushed by the master connect pins only when the drag ends.
    void SetConnectAfterDrag(bool on) { m_connectAfterDrag = on; }
    bool GetConnectAfterDrag() const { return m_connectAfterDrag; }
    void SetLateConnect(bool on) { SetConnectAfterDrag(on); }
    bool GetLateConnect() const { return GetConnectAfterDrag(); }
    void SetEscapeStopsTool(bool on) { m_escapeStopsTool = on; }
    bool GetEscapeStopsTool() const { return m_escapeStopsTool; }
    // Pin and wire actions are offered.
    void SetWiring(bool on) { m_wiring = on; }
    bool GetWiring() const { return m_wiring; }
    // The hover-deciding masters' wire mode: a click on a pin or wire starts a wire.
    void SetWireMode(bool on) { m_wireMode = on; }
    bool GetWireMode() const { return m_wireMode; }
    void SetMultiEditOnDClick(bool on) { m_multiEditOnDClick = on; }
    bool GetMultiEditOnDClick() const { return m_multiEditOnDClick; }
    void SetUndoableSelect(bool on) { m_undoableSelect = on; }
    bool GetUndoableSelect() const { return m_undoableSelect; }
    const a2dFill& GetSelectFill() const { return m_selectFill; }
    const a2dStroke& GetSelectStroke() const { return m_selectStroke; }

    // --- the pending decision
    // The object of the pending action; none once it left the drawing.
    a2dCanvasObject* GetModeObject() const;
    void SetModeObject(a2dCanvasObject* object) { m_modeObject = object; }
    bool GetWirePartFound() const { return m_wirePartFound; }
    int GetWirePartKind() const { return m_wirePartKind; }
    int GetWirePartIndex() const { return m_wirePartIndex; }
    float GetWirePartDistance() const { return m_wirePartDistance; }
    bool GetPressPending() const { return m_pressPending; }
    bool GetSpaceDown() const { return m_spaceDown; }
    bool GetEditWireKeyDown() const { return m_editWireKeyDown; }
    bool GetMovePinKeyDown() const { return m_movePinKeyDown; }

protected:
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    // While a selecting or zooming drag runs with nothing selected, characters are
    // swallowed, so that no key action acts on a half-made selection.
    bool SwallowsCharWhileSelecting() const;

    // Pushes tool one-shot with the master's sub-tool option; the stack keeps it.
    bool PushSubTool(a2dStTool* tool);
    // The cursor of a cursor id, on the drawing part.
    void ShowCursor(long id);
    // The view keys: space and number-pad Enter show all, number-pad + and - zoom by
    // 2 about the view centre, or about the mouse with atMouse.
    void ZoomKey(int code, bool atMouse);
    // m_mode, the mode object, the translated hint (status field 3) and the cursor.
    void SetAction(int mode, a2dCanvasObject* object, const wxString& hint, long cursor);
    void ShowHint(const wxString& hint);
    // The nearest wire stroke among the request's extended results as pending wire
    // part, with the mode and cursor of its kind; false when none is picked.
    bool PickWirePart(const a2dHitEvent& request);
    // Pins offered at the world pointer by hit (or the shown object), then the first
    // pin there within the hit margin; null when none.
    a2dPin* PinSearch(a2dCanvasObject* hit);
    // Pins offered at the world pointer by object (none when null), then the first
    // pin there within the hit margin; null when none.
    a2dPin* GeneratedPinAt(a2dCanvasObject* object);
    // The nearest wire stroke among the request's extended results (the first of
    // equal ones) with its hit in hit; wire, and hit untouched, when there is none.
    static a2dCanvasObject* NearestWireStroke(a2dCanvasObject* wire, const a2dHitEvent& request, a2dHit& hit);
    // object becomes the mode object, hit its pending wire part.
    void SetWirePart(a2dCanvasObject* object, const a2dHit& hit);
    // The decision for a pin q found on or at a wire (gen: pins were generated).
    void DecideWirePin(a2dPin* q, bool gen, bool dragging);
    // The decision of a drag from pin q (g: wire mode XOR Control); when no case fits,
    // dragParent drags q's object, else a wire starts from q.
    void DecidePinDrag(a2dPin* q, bool g, bool dragParent);
    // A hit test at the world pointer over the shown object's children (visible and
    // selectable ones on all layers) into m_hitRequest; the topmost hit or null.
    a2dCanvasObject* HitTestPointer(wxUint32 options);
    // What a hover decision is about: while dragging the mode object; else, with the
    // decision emptied, the hit at the pointer (HitTestPointer with options), held
    // while generator puts the shown object's pins back in their begin state.
    a2dCanvasObjectPtr HoverHit(bool dragging, wxUint32 options, a2dConnectionGenerator* generator);
    // The pointer is at device (x, y): m_x, m_y, and m_xwprev, m_ywprev in the world.
    void TakePointer(int x, int y);
    // A press starts at the pointer: it is the press point, and no drag has started.
    void NotePressPoint();
    // A press with no mode object: select mode, no press waits, the event passes on.
    void PressOnNothing(wxMouseEvent& event);
    // A press at the press point, sent as from this tool to the tool now on top.
    void ResendPress(const wxMouseEvent& event);
    // A press and a release with Control at (x, y), sent as from this tool to each
    // tool then on top: a wire tool just pushed starts its wire there.
    void ResendWireClick(int x, int y);
    // Whether the pointer (m_x, m_y) is more than the drag threshold away from the
    // press point in x or y: the press becomes a drag.
    bool PressMovedBeyondThreshold() const;
    // The sub-tool of a wire-edit mode (at m_wirePartIndex), of mode_movepin or of
    // mode_rewirepin for object; false for any other mode or when none was pushed.
    bool PushModeTool(int mode, a2dCanvasObject* object);
    // Empties the pending decision.
    void ClearModeObject();
    // The shared body of the five wire-edit pushes.
    bool PushWireEditTool(a2dCanvasObject* object, int index, int editMode, long cursor);
    // The style edit through the text property or stroke-and-fill dialog.
    void EditStyleTextAware(a2dCanvasObject* object);
    // The modal stroke-and-fill dialog for object; on OK one undoable command, for the
    // whole selection with toSelection when object is selected, else for object.
    void EditStyleByDialog(a2dCanvasObject* object, a2dCanvasCommandProcessor* processor, bool toSelection);
    // A fill, stroke or layer change of habitat (id) as one masked command on shown
    // for the selected children of the parent object; false, with nothing submitted,
    // when none is selected.
    bool SubmitStyleToSelection(int id, a2dHabitat* habitat, a2dCanvasObject* shown,
                                a2dCanvasCommandProcessor* processor);
    // Deselects, then ends a busy state when there is one: the abort of the
    // hover-deciding masters, which callers also use on the idle master.
    void DeselectAndEndBusy();
    // Sets Selected2 of object, marking it select-pending when it changes.
    static void SetSecondSelected(a2dCanvasObject* object, bool on);
    static void SetSelectedFlag(a2dCanvasObject* object, bool on);
    // Whether a child of the parent object is selected.
    bool HasSelection() const;
    // The number of selected children of the parent object.
    int CountSelected() const;

    int m_pinClassMode = 4;
    bool m_ignoreLeftUp = false;
    bool m_styleEditOnDClick = false;
    bool m_modalStyleDialog = false;
    bool m_textStyleDialog = false;
    bool m_connectAfterDrag = true;
    bool m_escapeStopsTool = true;
    bool m_wiring = true;
    int m_pinPointX = 0;
    int m_pinPointY = 0;
    int m_polylineMode = 0;
    // m_mode of the tool base holds the pending MasterMode. The object is held
    // counted: key handlers and double clicks read it after the drawing changed.
    a2dCanvasObjectPtr m_modeObject;
    bool m_wirePartFound = false;
    int m_wirePartStroke1 = 0;
    int m_wirePartKind = 0;
    int m_wirePartIndex = 0;
    float m_wirePartDistance = 0.0f;
    a2dHitEvent m_hitRequest;
    bool m_spaceDown = false;
    bool m_editWireKeyDown = false;
    bool m_movePinKeyDown = false;
    bool m_pressPending = false;
    bool m_savedSelected = false;
    bool m_multiEditOnDClick = true;
    bool m_wireMode = false;
    bool m_undoableSelect = false;
    a2dFill m_selectFill;
    a2dStroke m_selectStroke;
};
