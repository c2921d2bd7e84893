// a2dStTool: the base of every tool on the stack of an a2dStToolContr: the object it
// works on (m_original) and the edit copy shown while the tool is busy, the render
// options of the edit copy, the pointer in pixels and world units, arrow-key moves,
// the annotation beside the pointer, and the finishing and aborting steps that give
// the original back and drop the edit copy.
#pragma once

#include "canvas/a2dBaseTool.h"

class a2dConnectionGenerator;
class a2dHabitat;
class a2dMenuIdItem;
class a2dRefMap;
class a2dStToolContr;
class wxIdleEvent;
class wxMenu;
class wxPaintEvent;

// The item that stack tools record when no menu item started them.
const a2dMenuIdItem& CmdMenu_NoMenu();
// "Drag the new object": offered by paste.
const a2dMenuIdItem& CmdMenu_NoDragMenu();

class a2dStTool : public a2dBaseTool
{
    wxDECLARE_ABSTRACT_CLASS(a2dStTool);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dStTool(a2dStToolContr* controller);
    // Takes the other tool's handler, edit-copy style and opacity, edit-new-objects
    // and annotate flags, controller, generator, annotation position and open group;
    // no edit copy, no original.
    a2dStTool(const a2dStTool& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dStTool() override;

    a2dStToolContr* GetStToolContr() const;

    // Whether another tool may be pushed over this one now.
    virtual bool IsInterruptible() const = 0;
    // The undo label of what the tool does in one busy period: the name of the
    // tool class's row (translated), else the class name.
    wxString GetCommandGroupName() const override;
    // Asked before the controller pops the tool on "end tool" and Escape.
    virtual bool AllowPop() { return true; }

    // Activated: the restriction engine snaps to the children of the parent object,
    // the part shows the tool's (busy) cursor, a halted tool goes on in a continued
    // group. Deactivated: the drawing's processor forgets its current object.
    void SetActive(bool active = true) override;

    // The base's busy mode, then CreateToolObjects; aborted when that fails.
    bool EnterBusyMode() override;
    // Only while busy: tool objects go, the original comes back, then the base.
    void FinishBusyMode(bool closeCommandGroup = true) override;
    // Tool objects go, the original comes back, then the base (undoes the group).
    void AbortBusyMode() override;
    // Draws the edit copy as the render options say (only while busy).
    void Render() override;
    // Turns the tool's object by 90 degrees; not handled here.
    virtual bool RotateNinety(bool /*clockwise*/) { return false; }
    // Busy and not yet halted: halted. Always pending; answers false.
    virtual bool Halt();
    // With edit new objects: pushes an object edit tool on object and answers it;
    // otherwise finishes and answers null.
    virtual a2dBaseTool* EditNewObject(a2dCanvasObject* object);
    // The object being drawn is complete (second press, Space, double click, right
    // release): with edit new objects an object edit tool takes it over in the open
    // group, else the tool finishes.
    void CompleteNewObject();
    // Clears the annotation text and moves it to the pointer; refreshes its area.
    virtual void UpdateAnnotation();
    // The render options from the controller's render mode.
    virtual void AdjustRenderOptions();
    // Makes the edit copy and other tool objects; the base makes none.
    virtual bool CreateToolObjects() { return true; }
    // Takes the tool objects out of the parent object and shows the original again.
    virtual void RemoveToolObjects();
    void CleanupToolObjects() { RemoveToolObjects(); }

    // Forwards to the controller's status text field.
    void SetStatusText(const wxString& text, int field);
    // World point of a device point, in the coordinates of the parent object.
    void MouseToToolWorld(int x, int y, double& xWorld, double& yWorld) const;
    // The world distance of one arrow-key step: the snap grid in drawing units, else
    // one device pixel; dy negated when the y axis points down.
    void GetKeyboardStep(double& dx, double& dy) const;
    // Prepares the wires joined to objects (children of the parent object) for
    // rerouting through the habitat's connection generator, this tool showing the
    // copies when createCopies.
    void PrepareWires(const a2dCanvasObjectList& objects, bool walkWires, bool selectedEnds,
                      bool stopAtSelectedWire, bool createCopies, a2dRefMap* refs);

    // The object being edited or created, and its edit copy.
    a2dCanvasObject* GetOriginal() const { return m_original.Get(); }
    a2dCanvasObject* GetEditCopy() const { return m_canvasobject.Get(); }

    // After an object is created, edit it at once with an object edit tool.
    void SetEditAtEnd(bool editAtEnd) { m_editatend = editAtEnd; }
    bool GetEditAtEnd() const { return m_editatend; }

    // Edit-copy opacity (0..255) and style: 1 semi-transparent, 2 fixed style
    // semi-transparent, 3 fixed style, 4 the controller's opacity when it enables it.
    void SetEditOpacity(wxUint8 opacity) { m_editOpacity = opacity; }
    wxUint8 GetEditOpacity() const { return m_editOpacity; }
    void SetUseOpaqueEditcopy(int style) { m_useEditOpaque = style; }
    int GetUseOpaqueEditcopy() const { return m_useEditOpaque; }

    bool GetRenderOriginal() const { return m_renderOriginal; }
    bool GetRenderEditcopy() const { return m_renderEditcopy; }
    bool GetRenderEditcopyOnTop() const { return m_renderEditcopyOnTop; }
    bool GetRenderEditcopyRectangle() const { return m_renderEditcopyRectangle; }

    // Shown on right-button release; owned.
    void SetMousePopupMenu(wxMenu* menu);
    wxMenu* GetMousePopupMenu() const { return m_mousemenu; }

    const wxString& GetAnnotation() const { return m_annotation; }
    int GetMouseX() const { return m_x; }
    int GetMouseY() const { return m_y; }
    double GetWorldX() const { return m_xwprev; }
    double GetWorldY() const { return m_ywprev; }
    // The features of the dragged object that snap (a master tool sets pins, 0x400).
    void SetSnapSourceFeatures(wxUint32 features) { m_snapSourceFeatures = features; }
    wxUint32 GetSnapSourceFeatures() const { return m_snapSourceFeatures; }

    // The drawing part's passes over the tool objects: in their own style, in the
    // fixed style, their boxes, and the overlay (decoration) objects.
    enum : unsigned int
    {
        renderPassToolObjectsFixed = 0x1000,
        renderPassToolObjects = 0x2000,
        renderPassToolDecorations = 0x4000,
        renderPassToolObjectBoxes = 0x8000,
    };

    // a2dComEvent ids, sent through the tool's own event processing: a new object is
    // about to be added (value: the object), and the object under edit changed
    // (value: the object, none when editing stops).
    static const int addObjectSignal;
    static const int editObjectSignal;
    static inline const int& ObjectAddedId = addObjectSignal;

protected:
    // Shift while busy: orthogonal snapping until it is released.
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    // Arrow keys move a draggable edit copy while busy.
    void OnChar(wxKeyEvent& event);
    // Right-button release shows the popup menu.
    void OnMouseEvent(wxMouseEvent& event);
    // The tool above was popped: a tool that edits its new objects closes its group.
    void OnComEvent(a2dComEvent& event);
    void OnPaint(wxPaintEvent& event);
    // Redraws a pending edit copy while busy.
    void OnIdle(wxIdleEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);

    // The habitat of the drawing shown, else the canvas globals' habitat; may be none.
    a2dHabitat* GetToolHabitat() const;
    // Sends addObjectSignal, then adds object to the parent object through the
    // drawing's processor, undoably.
    bool AddCurrent(a2dCanvasObject* object);
    // The finishing and aborting steps before the base's own.
    void ReleaseToolObjects();
    // The annotation's device rectangle, grown by 2 pixels; empty without text.
    wxRect GetAnnotationRect() const;
    void AddAnnotationArea();
    void RenderAnnotation();
    // The controller's finish options for a new object: select only it, and submit
    // the masked selection command into the tool's group.
    void ApplyFinishOptions(a2dCanvasObject* original);
    // Clears Selected and Selected2 on the children of the active part's shown object.
    void DeselectAll();
    // The steps of the tools that act on one click: Space ends a busy one, and a
    // mouse event sets the cursor and the tool point and, for a left press, gives
    // the object hit there (kept as the tool's object); else null, event skipped.
    void FinishOnSpace(wxKeyEvent& event);
    a2dCanvasObject* HitOnLeftPress(wxMouseEvent& event);
    // The pointer of a mouse event as the tool point (m_x, m_y) and its world point
    // (m_xwprev, m_ywprev); Shift held keeps the habitat's snapping orthogonal.
    void TakeMousePoint(const wxMouseEvent& event);
    // A left press at device point (x, y), as the window sends it; at world point
    // (x, y) false without a drawer.
    static wxMouseEvent LeftPressAt(int x, int y);
    bool LeftPressAtWorld(double x, double y, wxMouseEvent& press) const;

    wxUint32 m_snapSourceFeatures = 0;
    wxUint32 m_snapTargetFeatures = 0;
    wxString m_annotation;
    int m_xanno = 0;
    int m_yanno = 0;
    int m_x = 0;
    int m_y = 0;
    int m_dragstartx = 0;
    int m_dragstarty = 0;
    double m_xwprev = 0.0;
    double m_ywprev = 0.0;
    int m_xprev2 = 0;
    int m_yprev2 = 0;
    bool m_dragStarted = false;
    // The edit copy.
    a2dCanvasObjectPtr m_canvasobject;
    a2dCanvasObjectPtr m_original;
    a2dStToolContr* m_stcontroller;
    a2dConnectionGenerator* m_connectionGenerator = nullptr;
    bool m_renderOriginal = true;
    bool m_renderEditcopy = true;
    bool m_renderEditcopyOnTop = false;
    bool m_renderEditcopyRectangle = false;
    bool m_editatend = false;
    wxUint8 m_editOpacity = 125;
    int m_useEditOpaque = 4;
    wxMenu* m_mousemenu = nullptr;
};
