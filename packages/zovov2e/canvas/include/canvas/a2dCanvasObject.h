// a2dCanvasObject: the base of everything drawn on a canvas. It carries a local
// matrix, an ordered list of counted child objects, a layer, a flag set, hit flags,
// a cached box and, through a2dObject, named properties and an id.
#pragma once

#include <wx/geometry.h>
#include <wx/string.h>

#include <cstdint>

#include "artbase/a2dAffineMatrix.h"
#include "artbase/a2dBoundingBox.h"
#include "artbase/a2dMatrixProperties.h"
#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dCanvasPropertyIds.h"
#include "general/a2dObject.h"
#include "general/a2dObjectProperties.h"
#include "general/a2dPropertyId.h"
#include "general/a2dValueProperties.h"

class a2dCanvasObject;
class a2dCanvasObjectList;
class a2dCanvasObjectPtrProperty;
class a2dCanvasCommandProcessor;
class a2dDrawing;
class a2dHabitat;
class a2dHandle;
class a2dPin;
class a2dPinClass;
enum a2dConnectTask : int;
class a2dHitEvent;
class a2dVertexList;
class a2dCanvasObjectMouseEvent;
class a2dHandleMouseEvent;
class a2dBaseTool;
class a2dComEvent;
class wxKeyEvent;
class a2dIterC;
class a2dWalkerIOHandlerWithContext;

typedef a2dSmrtPtr<a2dCanvasObject> a2dCanvasObjectPtr;
typedef a2dPropertyIdTyped<a2dSmrtPtr<a2dCanvasObject>, a2dCanvasObjectPtrProperty>
    a2dPropertyIdCanvasObject;

// Layer numbers: 0x7fff stands for all layers in iteration contexts; an object's
// layer stays below 0x7fff - 1.
enum : wxUint16
{
    wxMAXLAYER = 0x7fff,
    wxLAYER_ALL = 0x7fff,
};

// The one shared, never written list of every object without children.
extern a2dCanvasObjectList* const wxNullCanvasObjectList;

class a2dCanvasObject : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasObject);
    wxDECLARE_EVENT_TABLE();

public:
    // Clone option bits this class interprets itself (the others: a2dObject).
    enum : CloneOptions
    {
        clone_setoriginal = 0x10, // the copy gets PROPID_Original pointing to the source
        clone_seteditcopy = 0x20, // the source gets PROPID_Editcopy pointing to the copy
        clone_noroot = 0x200,     // the copy belongs to no drawing
    };

    // Hit flags: what a hit test looks at.
    enum : wxUint8
    {
        hit_non = 0x1,
        hit_fill = 0x2,
        hit_stroke = 0x4,
        hit_fill_non_transparent = 0x8,
        hit_stroke_non_transparent = 0x10,
        hit_visible = 0x20,
        hit_all = 0x40,
        hit_mask = 0x7f,
    };

    // Update modes (bits).
    enum : int
    {
        updatemask_save = 0x1,                  // keep a changed box as a BoundingBox property
        updatemask_include_boundingbox = 0x2,   // BoundingBox properties count in the box
        updatemask_force = 0x3,                 // exactly 3: recompute even when nothing changed
        updatemask_count_layers = 0x4,          // count the object on its layer
    };

    a2dCanvasObject(double x = 0.0, double y = 0.0);
    a2dCanvasObject(const a2dCanvasObject& other, CloneOptions options = clone_flat,
                    a2dRefMap* refs = nullptr);
    ~a2dCanvasObject() override;

    // --- class-wide values
    // The flag set of new objects, built once.
    static const a2dCanvasObjectFlags& GetDefaultFlags();
    // While on, SetPending and SetSelectPending do nothing and new objects start
    // without Pending.
    static void SetIgnoreAllPending(bool ignore) { sm_ignoreAllPending = ignore; }
    static bool GetIgnoreAllPending() { return sm_ignoreAllPending; }

    // --- flags
    void SetSpecificFlags(bool value, a2dCanvasObjectFlagsMask mask) { m_flags.SetSpecificFlags(value, mask); }
    void SetFlags(a2dCanvasObjectFlagsMask mask) { m_flags.SetFlags(mask); }
    a2dCanvasObjectFlagsMask GetFlags() const { return m_flags.GetFlags(); }
    bool GetFlag(a2dCanvasObjectFlagsMask mask) const { return m_flags.GetFlag(mask); }
    bool CheckMask(a2dCanvasObjectFlagsMask mask) const { return m_flags.CheckMask(mask); }
    const a2dCanvasObjectFlags& GetFlagSet() const { return m_flags; }

    // The seven hit-flag bits; the eighth bit of their byte is kept.
    void SetHitFlags(wxUint8 mask) { m_hitflags = (m_hitflags & ~hit_mask) | (mask & hit_mask); }
    wxUint8 GetHitFlags() const { return m_hitflags & hit_mask; }

    // Flags with side effects.
    void SetSelected(bool selected);
    bool GetSelected() const { return m_flags.m_selected; }
    void SetVisible(bool visible);
    bool GetVisible() const { return m_flags.m_visible; }
    inline bool IsVisible() const { return GetVisible(); }
    void SetFilled(bool filled);
    bool GetFilled() const { return m_flags.m_filled; }
    void SetGroupA(bool value);
    bool GetGroupA() const { return m_flags.m_a; }
    void SetGroupB(bool value);
    bool GetGroupB() const { return m_flags.m_b; }
    void SetGeneratePins(bool value);
    bool GetGeneratePins() const { return m_flags.m_generatePins; }
    void SetChildrenOnSameLayer(bool value);
    bool GetChildrenOnSameLayer() const { return m_flags.m_childrenOnSameLayer; }
    void SetIsProperty(bool value);
    bool GetIsProperty() const { return m_flags.m_isProperty; }

    // Plain flags.
    void SetSelected2(bool value) { m_flags.m_selected2 = value; }
    bool GetSelected2() const { return m_flags.m_selected2; }
    void SetSelectable(bool value) { m_flags.m_selectable = value; }
    bool GetSelectable() const { return m_flags.m_selectable; }
    void SetSubEdit(bool value) { m_flags.m_subEdit = value; }
    bool GetSubEdit() const { return m_flags.m_subEdit; }
    void SetSubEditAsChild(bool value) { m_flags.m_subEditAsChild = value; }
    bool GetSubEditAsChild() const { return m_flags.m_subEditAsChild; }
    void SetDraggable(bool value) { m_flags.m_draggable = value; }
    bool GetDraggable() const { return m_flags.m_draggable; }
    void SetShowshadow(bool value) { m_flags.m_showshadow = value; }
    bool GetShowshadow() const { return m_flags.m_showshadow; }
    void SetBin(bool value) { m_flags.m_bin = value; }
    bool GetBin() const { return m_flags.m_bin; }
    void SetBin2(bool value) { m_flags.m_bin2 = value; }
    bool GetBin2() const { return m_flags.m_bin2; }
    void SetSnap(bool value) { m_flags.m_snap = value; }
    bool GetSnap() const { return m_flags.m_snap; }
    void SetSnapTo(bool value) { m_flags.m_snap_to = value; }
    bool GetSnapTo() const { return m_flags.m_snap_to; }
    void SetPushin(bool value) { m_flags.m_pushin = value; }
    bool GetPushin() const { return m_flags.m_pushin; }
    void SetPrerenderaschild(bool value) { m_flags.m_prerenderaschild = value; }
    bool GetPrerenderaschild() const { return m_flags.m_prerenderaschild; }
    void SetVisiblechilds(bool value) { m_flags.m_visiblechilds = value; }
    bool GetVisiblechilds() const { return m_flags.m_visiblechilds; }
    void SetEditable(bool value) { m_flags.m_editable = value; }
    bool GetEditable() const { return m_flags.m_editable; }
    void SetFixedStyle(bool value) { m_flags.m_fixedStyle = value; }
    bool GetFixedStyle() const { return m_flags.m_fixedStyle; }
    void SetEditing(bool value) { m_flags.m_editing = value; }
    bool GetEditing() const { return m_flags.m_editing; }
    void SetEditingRender(bool value) { m_flags.m_editingCopy = value; }
    bool GetEditingRender() const { return m_flags.m_editingCopy; }
    void SetNoDrawingUpdate(bool value) { m_flags.m_noDrawingUpdate = value; }
    bool GetNoDrawingUpdate() const { return m_flags.m_noDrawingUpdate; }
    void SetDoConnect(bool value) { m_flags.m_doConnect = value; }
    bool GetDoConnect() const { return m_flags.m_doConnect; }
    void SetIsOnCorridorPath(bool value) { m_flags.m_isOnCorridorPath = value; }
    bool GetIsOnCorridorPath() const { return m_flags.m_isOnCorridorPath; }
    void SetMouseInObject(bool value) { m_flags.m_mouseInObject = value; }
    bool GetMouseInObject() const { return m_flags.m_mouseInObject; }
    void SetHighLight(bool value) { m_flags.m_highLight = value; }
    bool GetHighLight() const { return m_flags.m_highLight; }
    void SetToolOwned(bool value) { m_flags.m_toolOwned = value; }
    bool GetToolOwned() const { return m_flags.m_toolOwned; }
    void SetChildOnlyTranslate(bool value) { m_flags.m_childOnlyTranslate = value; }
    bool GetChildOnlyTranslate() const { return m_flags.m_childOnlyTranslate; }
    void SetIgnoreLayer(bool value) { m_flags.m_ignoreLayer = value; }
    bool GetIgnoreLayer() const { return m_flags.m_ignoreLayer; }
    void SetTemplate(bool value) { m_flags.m_template = value; }
    bool GetTemplate() const { return m_flags.m_template; }
    void SetExternal(bool value) { m_flags.m_external = value; }
    bool GetExternal() const { return m_flags.m_external; }
    void SetUsed(bool value) { m_flags.m_used = value; }
    bool GetUsed() const { return m_flags.m_used; }
    bool GetHasToolObjects() const { return m_flags.m_hasToolObjects; }
    bool GetHasSelectedObjects() const { return m_flags.m_hasSelectedObjects; }
    bool GetEmptyPlainObject() const { return m_flags.m_emptyPlainObject; }
    bool GetPendingFromChildren() const { return m_flags.m_pendingFromChildren; }

    // --- pending: tells the drawing that the object must be redrawn
    virtual void SetPending(bool pending);
    bool GetPending() const { return m_flags.m_pending; }
    void SetSelectPending(bool pending);
    bool GetSelectPending() const { return m_flags.m_selectPending; }

    // --- layer
    virtual void SetLayer(wxUint16 layer);
    wxUint16 GetLayer() const { return m_layer; }

    // --- drawing and habitat
    a2dDrawing* GetRoot() const { return m_root; }
    // Sets the drawing; recursive: of the whole subtree (released children excepted).
    void SetRoot(a2dDrawing* root, bool recursive = true);
    // The drawing's habitat, or the canvas globals' habitat outside any drawing.
    a2dHabitat* GetHabitat() const;
    // The drawing's undo processor, or null outside any drawing.
    a2dCanvasCommandProcessor* GetCanvasCommandProcessor() const;
    // The drawing's units scale; 1 outside any drawing.
    double GetUnitsScale() const;
    // The habitat's accuracies divided by the units scale: world tolerances of arc
    // flattening and spline approximation, and of arc fitting (0 without a habitat).
    double GetAberArcToPolyWorld() const;
    double GetAberPolyToArcWorld() const;

    // --- position and matrix (each change sets the object pending)
    double GetPosX() const { return m_lworld.GetValue(2, 0); }
    double GetPosY() const { return m_lworld.GetValue(2, 1); }
    // False, and nothing changed, when the (snapped) point is the current position.
    bool SetPosXY(double x, double y, bool restrict = false);
    const a2dAffineMatrix& GetTransformMatrix() const { return m_lworld; }
    void SetTransformMatrix(const a2dAffineMatrix& matrix);
    // translate(xt, yt) after rotate(degrees) after scale(scalex, scaley).
    void SetTransformMatrix(double xt, double yt, double scalex = 1.0, double scaley = 1.0,
                            double degrees = 0.0);
    // matrix applied after the local matrix: local <- matrix * local.
    void Transform(const a2dAffineMatrix& matrix);
    // Turns about the object's own origin, keeping the position: local <- local * R.
    void Rotate(double degrees);
    void SetRotation(double degrees);
    // About the object's current position.
    void Scale(double sx, double sy);
    void SkewX(double degrees);
    void SkewY(double degrees);
    void Mirror(bool x = true, bool y = false);
    // Moves the first child handle of that name; null when there is none.
    a2dHandle* SetHandlePos(const wxString& name, double x, double y);
    // Folds the local matrix into the children, then resets it.
    virtual bool EliminateMatrix();

    // --- boxes
    // The cached box in the parent's coordinates, updated first when invalid.
    a2dBoundingBox& GetBbox();
    a2dBoundingBox GetMappedBbox(const a2dAffineMatrix& matrix);
    virtual a2dBoundingBox GetUnTransformedBbox(int flags = 0);
    // Recomputes the box and the flags derived from the children; true when the box
    // may have changed.
    virtual bool Update(int mode);
    float GetWorldExtend() const { return m_worldExtend; }
    wxUint16 GetPixelExtend() const { return m_pixelExtend; }

    // --- properties
    A2D_DECLARE_PROPERTY_IDS()
    a2dSmrtPtr<a2dNamedProperty> FindPropertyByName(const wxString& name) override;
    // Collected properties edited through an a2dPropertyEditEvent sent to the object;
    // with undo each is set back through a command of the drawing.
    bool EditProperties(const a2dPropertyId* id) override { return EditProperties(id, true); }
    virtual bool EditProperties(const a2dPropertyId* id, bool withUndo);
    // Creates and registers the ids of the class; runs once before any object exists.
    static void InitializePropertyIds();
    a2dCanvasObject* GetOriginal() const;
    a2dCanvasObject* GetObjectTip() const;
    // Edit copies, tool objects and temporary objects are not saved.
    bool IsTemporary() const override;
    inline bool IsTemporary_DontSave() const { return IsTemporary(); }

    // The ids of the class, in creation order (a2dCanvasObjectProperties.cpp).
    static a2dPropertyIdMatrix* PROPID_TransformMatrix;
    static a2dPropertyIdPoint2D* PROPID_Position;
    static a2dPropertyIdUint16* PROPID_Layer;
    static a2dPropertyIdBool* PROPID_Selected;
    static a2dPropertyIdBool* PROPID_Selectable;
    static a2dPropertyIdBool* PROPID_SubEdit;
    static a2dPropertyIdBool* PROPID_SubEditAsChild;
    static a2dPropertyIdBool* PROPID_Visible;
    static a2dPropertyIdBool* PROPID_Draggable;
    static a2dPropertyIdBool* PROPID_Showshadow;
    static a2dPropertyIdBool* PROPID_Filled;
    static a2dPropertyIdBool* PROPID_GroupA;
    static a2dPropertyIdBool* PROPID_GroupB;
    static a2dPropertyIdBool* PROPID_GeneratePins;
    static a2dPropertyIdBool* PROPID_Bin;
    static a2dPropertyIdBool* PROPID_Bin2;
    static a2dPropertyIdBool* PROPID_Pending;
    static a2dPropertyIdBool* PROPID_Snap;
    static a2dPropertyIdBool* PROPID_SnapTo;
    static a2dPropertyIdBool* PROPID_Pushin;
    static a2dPropertyIdBool* PROPID_Prerenderaschild;
    static a2dPropertyIdBool* PROPID_Visiblechilds;
    static a2dPropertyIdBool* PROPID_Editable;
    static a2dPropertyIdBool* PROPID_Editing;
    static a2dPropertyIdBool* PROPID_EditingRender;
    static a2dPropertyIdBool* PROPID_ChildrenOnSameLayer;
    static a2dPropertyIdBool* PROPID_DoConnect;
    static a2dPropertyIdBool* PROPID_IsOnCorridorPath;
    static a2dPropertyIdBool* PROPID_HasPins;
    static a2dPropertyIdBool* PROPID_IsProperty;
    static a2dPropertyIdBool* PROPID_MouseInObject;
    static a2dPropertyIdBool* PROPID_HighLight;
    static a2dPropertyIdBool* PROPID_Template;
    static a2dPropertyIdBool* PROPID_External;
    static a2dPropertyIdBool* PROPID_Used;
    static a2dPropertyIdBool* PROPID_Release;
    static a2dPropertyIdBool* PROPID_DisableFeedback;
    static a2dPropertyIdBool* PROPID_Allowrotation;
    static a2dPropertyIdBool* PROPID_preserveAspectRatio;
    static a2dPropertyIdBool* PROPID_Allowsizing;
    static a2dPropertyIdBool* PROPID_Allowskew;
    static a2dPropertyIdBool* PROPID_SkipBase;
    static a2dPropertyIdBool* PROPID_IncludeChildren;
    static a2dPropertyIdBool* PROPID_ToolDecoration;
    static a2dPropertyIdBool* PROPID_TemporaryObject;
    static a2dPropertyIdBool* PROPID_FirstEventInObject;
    static a2dPropertyIdCanvasObject* PROPID_Begin;
    static a2dPropertyIdCanvasObject* PROPID_End;
    static a2dPropertyIdDouble* PROPID_EndScaleX;
    static a2dPropertyIdDouble* PROPID_EndScaleY;
    static a2dPropertyIdBool* PROPID_Spline;
    static a2dPropertyIdDouble* PROPID_ContourWidth;
    static a2dPropertyIdCanvasObject* PROPID_Original;
    static a2dPropertyIdCanvasObject* PROPID_Editcopy;
    static a2dPropertyIdCanvasObject* PROPID_Parent;
    static a2dPropertyIdCanvasObject* PROPID_Objecttip;
    static a2dPropertyIdRefObjectAutoZero* PROPID_Controller;
    static a2dPropertyIdUint16* PROPID_Editmode;
    static a2dPropertyIdUint16* PROPID_Editstyle;
    static a2dPropertyIdUint16* PROPID_Index;
    static a2dPropertyIdUint32* PROPID_RefDesCount;
    static a2dPropertyIdUint32* PROPID_RefDesNr;
    static a2dPropertyIdShadowStyle* PROPID_Shadowstyle;
    static a2dPropertyIdFill* PROPID_Fill;
    static a2dPropertyIdStroke* PROPID_Stroke;
    static a2dPropertyIdVoidPtr* PROPID_ToolObject;
    static a2dPropertyIdBoundingBox* PROPID_BoundingBox;
    static a2dPropertyIdColour* PROPID_FillColour;
    static a2dPropertyIdColour* PROPID_StrokeColour;
    static a2dPropertyIdRefObject* PROPID_ViewSpecific;
    static a2dPropertyIdRefObject* PROPID_ViewDependent;
    static a2dPropertyIdMatrix* PROPID_IntViewDependTransform;
    static a2dPropertyIdUint16* PROPID_Datatype;
    static a2dPropertyIdDateTime* PROPID_DateTime;
    static a2dPropertyIdDateTime* PROPID_ModificationDateTime;
    static a2dPropertyIdDateTime* PROPID_AccessDateTime;
    static a2dPropertyIdMenu* PROPID_PopupMenu;
    static a2dPropertyIdWindow* PROPID_TipWindow;
    static a2dPropertyIdTagVec* PROPID_Tags;

    // --- styles: held in the Fill and Stroke properties (a2dCanvasObjectProperties.cpp)
    // The stored fill, or the null fill when there is none.
    const a2dFill& GetFill() const;
    const a2dStroke& GetStroke() const;
    // Through the Fill id; a null fill removes the Fill property.
    void SetFill(const a2dFill& fill);
    void SetFill(const wxColour& colour, a2dFillStyle style = a2dFILL_SOLID);
    void SetFill(const wxColour& colour, const wxColour& colour2, a2dFillStyle style);
    void SetStroke(const a2dStroke& stroke);
    // Width in pixels.
    void SetStroke(const wxColour& colour, int width = 0, a2dStrokeStyle style = a2dSTROKE_SOLID);
    // Width in world units.
    void SetStroke(const wxColour& colour, double width, a2dStrokeStyle style = a2dSTROKE_SOLID);
    void SetFillColour(const wxColour& colour);
    wxColour GetFillColour() const;
    void SetStrokeColour(const wxColour& colour);
    wxColour GetStrokeColour() const;
    virtual void SetContourWidth(double) {}
    virtual double GetContourWidth() const { return 0.0; }

    // --- edit copies
    // This object when it may be entered for editing its children, else null.
    virtual a2dCanvasObject* PushInTest(a2dCanvasObject* parent);
    // Ends the life of an edit copy: see the source for the steps.
    virtual void EndEdit();

    // --- view-dependent objects (keep their size on the screen)
    virtual void SetViewDependentTransform(a2dIterC& ic);
    virtual void UpdateViewDependentTransform(a2dIterC& ic);
    void UpdateViewDependentObjects(a2dIterC& ic);

    // --- parent link: kept only by pins, ports and handles
    virtual void SetParent(a2dCanvasObject*) {}
    virtual a2dCanvasObject* GetParent() const { return nullptr; }

    // --- children
    a2dCanvasObjectList* GetChildObjectList() { return m_childobjects; }
    const a2dCanvasObjectList* GetChildObjectList() const { return m_childobjects; }
    // The list, after creating an own one when there is none.
    a2dCanvasObjectList* CreateChildObjectList();
    // Entries, released ones included.
    size_t GetChildObjectsCount() const;
    virtual bool IsRecursive();
    int IndexOf(a2dCanvasObject* object) const;
    bool HasChildren() const;

    void Append(a2dCanvasObject* object);
    void Prepend(a2dCanvasObject* object);
    void Insert(size_t before, a2dCanvasObject* object, bool ignoreReleased = true);

    // Removes at once (now) or flags for release; answers the entries released.
    int ReleaseChild(a2dCanvasObject* object, bool backwards = false, bool all = false,
                     bool now = false, bool undoCommands = false);
    bool ReleaseChildObjects(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    // Takes out the children flagged for release (called by Update).
    bool RemoveReleasedChilds();

    a2dCanvasObject* Find(const wxString& objectname, const wxString& classname = wxEmptyString,
                          a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL,
                          const a2dPropertyId* propid = nullptr,
                          const wxString& valueAsString = wxEmptyString, int64_t id = 0) const;
    a2dCanvasObject* FindChild(a2dCanvasObject* object) const;
    int CollectObjects(a2dCanvasObjectList* total, const wxString& classname = wxEmptyString,
                       a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL,
                       const a2dPropertyId* propid = nullptr,
                       const a2dBoundingBox& box = InvalidBoundingBox) const;
    bool SwitchChildNamed(const wxString& objectname, a2dCanvasObject* newobject);
    // Computed afresh, in the parent's coordinates; the cached box is left alone.
    a2dBoundingBox GetCalculatedBoundingBox(int nrOfLevels);

    virtual bool RemoveHierarchy();
    // Gathers the matching children into a new group; null when none matched.
    a2dCanvasObject* CreateHierarchy(a2dCanvasObjectFlagsMask mask, bool asReference = false);
    // Replaces shared children by copies (see a2dCanvasObjectList).
    virtual void MakeReferencesUnique();

    // --- walks
    void DoWalker(wxObject* parent, a2dWalkerIOHandler& handler) override;
    // One iteration level per object; signals through the context form of WalkTask.
    void WalkerWithContext(a2dIterC& ic, wxObject* parent, a2dWalkerIOHandlerWithContext& handler);
    virtual void DoWalkerWithContext(a2dIterC& ic, wxObject* parent,
                                     a2dWalkerIOHandlerWithContext& handler);
    // Run by a dependency walk (a2dWalker_CallMemberFuncW): a pending object sets its
    // highlighted, not yet pending parent (the walker's current parent) pending.
    virtual void DependencyPending(a2dWalkerIOHandler& handler);
    // Calls function on this object, then on each direct child.
    void ForEach(void (*function)(a2dCanvasObject* object));
    void ForEach(void (a2dCanvasObject::*function)());

    // --- events and hit tests (a2dCanvasObjectEvents.cpp)
    virtual bool ProcessCanvasObjectEvent(a2dIterC& ic, a2dHitEvent& hitEvent);
    bool ProcessCanvasEventChild(a2dIterC& ic, wxUint8& childKinds, a2dHitEvent& hitEvent);
    // This object (also for a hit on a property object) or a direct child, or null.
    a2dCanvasObject* IsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent);
    // The own geometric test with the hit flags applied.
    bool IsHitSelf(a2dIterC& ic, a2dHitEvent& hitEvent);
    // Half the width of the object's stroke (else its layer's) in world units, as hit
    // tests and snapping widen the outline by it.
    double StrokeHalfWidth(a2dIterC& ic) const;
    a2dCanvasObject* IsHitWorldChildren(a2dIterC& ic, wxUint8& childKinds, a2dHitEvent& hitEvent);
    // The geometric test in own coordinates; false in the base.
    virtual bool DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent);
    void OnEnterObject(a2dCanvasObjectMouseEvent& event);
    void OnLeaveObject(a2dCanvasObjectMouseEvent& event);
    // Table entries of the two above.
    void OnEnterObjectEvent(wxEvent& event);
    void OnLeaveObjectEvent(wxEvent& event);

    // --- rendering (a2dCanvasObjectRender.cpp)
    virtual void Render(a2dIterC& ic, wxUint8 clipparent);
    virtual void DrawHighLighted(a2dIterC& ic);
    // The kinds of children, as bits of the childKinds below.
    enum ChildKind : wxUint8
    {
        childKind_prerender = 0x1, // drawn before the object itself
        childKind_ordinary = 0x2,  // drawn after it
        childKind_property = 0x4,  // children that show a property, drawn last
        childKind_all = 0x7,
    };
    // childKinds: the ChildKind bits to draw; on return the kinds met.
    virtual void RenderChildObjects(a2dIterC& ic, wxUint8& childKinds, wxUint8 clipparent);
    virtual void RenderChildObjectsLayer(a2dIterC& ic, wxUint8& childKinds, wxUint8 clipparent);
    // Files the redraw areas of this object and its subtree with the drawing part.
    void AddPending(a2dIterC& ic);

    // --- box access and snapping (a2dCanvasObjectRender.cpp)
    // Mapped through the context's transform; withExtend enlarges by the extents.
    a2dBoundingBox GetMappedBbox(a2dIterC& ic, bool withExtend = false);
    // World extent plus pixel extent in world units.
    double GetExtendWorld(a2dIterC& ic) const;
    wxRect GetAbsoluteArea(a2dIterC& ic, int inflate = 2);
    wxUint8 GetClipStatus(a2dIterC& ic, wxUint8 parentStatus);
    a2dBoundingBox GetAlignmentBbox();
    // Nine points: the corners and the side midpoints of the box; owned by the caller.
    virtual a2dVertexList* GetSnapVertexes();
    virtual bool RestrictToObject(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo,
                                  wxPoint2DDouble& bestPointSofar, wxUint32 snapToWhat,
                                  double thresHoldWorld);
    static bool RestrictPointToPoint(const wxPoint2DDouble& pointToSnapTo,
                                     const wxPoint2DDouble& candidate,
                                     wxPoint2DDouble& bestPointSofar, double thresHoldWorld);
    // Hands the event to the children, last to first; state: see the source.
    bool ProcessChildEvents(a2dIterC& ic, wxUint8& state, a2dHitEvent& hitEvent);
    // Sends leave events to the children (recursively) that still hold the mouse.
    void LeaveInObjects(a2dIterC& ic, a2dHitEvent& hitEvent);

    // --- pins
    // Without realcheck the cached flag; with it, whether a child pin not flagged for
    // release exists (the flag follows).
    bool HasPins(bool realcheck = false);
    // Undoes the connections between this object's pins and other's (all of them
    // without other); with undo through commands of the drawing.
    // Called when a command is about to release this object from parent: commands that
    // must go with the release are submitted here. The base has none.
    virtual void DependentCommands(a2dCanvasObject* parent, class a2dCommand* command);
    virtual bool DisConnectWith(a2dCanvasObject* other = nullptr,
                                const wxString& pinname = wxEmptyString, bool undo = false);

    // ---- render extras: shadows, clip paths, canvas properties
    // (a2dCanvasObjectRender.cpp)
    // Sets the drawer's fill and stroke for drawing the shadow of shadow (none: the
    // layer's styles).
    void SetShadowStyle(a2dIterC& ic, const a2dShadowStyleProperty* shadow);

    // ---- shape conversion: vector paths, polygons, polylines
    // Snap geometry as vector paths, in the parent's coordinates: first one path of
    // plain points (pins 0x400/0x800, position 0x1/0x2, box corners 0x2000000), then
    // with 0x2000 the object's own paths (ConvertToVpaths(true)). Owned by the caller.
    virtual a2dCanvasObjectList* GetSnapVpath(wxUint32 snapToWhat);
    // The object as a2dVectorPath objects; transform: in the parent's coordinates.
    // wxNullCanvasObjectList (never to be deleted) when the object has no paths, else a
    // new list owned by the caller.
    virtual a2dCanvasObjectList* ConvertToVpaths(bool transform = true);
    // The object as one vertex list (owned by the caller) and whether it is closed;
    // null when the object has no such form. transform: in the parent's coordinates
    // (the local matrix applied), else in the object's own.
    virtual a2dVertexList* GetAsVertexList(bool& returnIsPolygon, bool transform = true) const;
    a2dVertexList* ConvertToVertexList(bool& returnIsPolygon, bool transform = true) const
    {
        return GetAsVertexList(returnIsPolygon, transform);
    }
    // A closed vertex list as one a2dPolygonL with the object's layer and styles; else
    // the shapes of every path of ConvertToVpaths (closed sub-paths as a2dPolygonL, open
    // ones as a2dPolylineL). transform: the points in the parent's coordinates and the
    // identity matrix; else in the object's own coordinates with the object's matrix.
    // A new list owned by the caller, or wxNullCanvasObjectList when there is nothing.
    virtual a2dCanvasObjectList* GetAsPolygons(bool transform = true);
    a2dCanvasObjectList* ConvertToPolygons(bool transform = true) { return GetAsPolygons(transform); }
    // Any vertex list as one a2dPolylineL; else as GetAsPolygons, with every polygon of
    // more than two points replaced by a polyline through its points.
    virtual a2dCanvasObjectList* GetAsPolylines(bool transform = true);
    a2dCanvasObjectList* ConvertToPolylines(bool transform = true) { return GetAsPolylines(transform); }
    // Union of the boxes of the clip-path polygons, in the parent's coordinates;
    // invalid when the object has none.
    a2dBoundingBox GetClipBbox();

    // ---- pins and wire connections
    // Pins are the children of class a2dPin; pins flagged for release are passed over.
    // The first pin not flagged for release whose name matches the wildcard pattern;
    // with onlyNotConnected connected matches are passed over.
    a2dPin* HasPinNamed(const wxString& name, bool onlyNotConnected = false);
    int GetPinCount();
    // A copy of the class's template pin, at (x, y) in this object's coordinates.
    // pinFlags: 1 dynamic, 2 temporary, 4 the further mode bit.
    a2dPin* AddPin(const wxString& name, double x, double y, wxUint32 pinFlags,
                   a2dPinClass* pinClass, bool undo = false);
    // Removed pins lose their connections as well.
    void RemovePins(bool onlyNotConnected = false, bool onlyTemporary = false, bool now = false);
    void ShowPins(bool show = true);
    void SetPinsTransparent(bool on = true);

    // Connects two pins at the same position; parent is not used.
    void ConnectPins(a2dCanvasObject* parent, a2dPin* pinc, a2dPin* pinother, bool undo = false);
    virtual bool ConnectWith(a2dCanvasObject* parent, a2dCanvasObject* toConnect,
                             const wxString& pinname = wxEmptyString, double margin = 1.0,
                             bool undo = false);
    // pin belongs to another object; a pin of this object at its place is looked for.
    virtual bool ConnectWith(a2dCanvasObject* parent, a2dPin* pin, double margin = 1.0,
                             bool undo = false);
    // Direct connection at the same position, else a new connecting object.
    virtual bool ConnectOrCreateWire(a2dCanvasObject* parent, a2dPin* pinc, a2dPin* pinother,
                                     bool undo = false);
    void ConnectWithAll(a2dCanvasObject* parent, bool undo = false);
    a2dPin* CanConnectWith(a2dIterC& ic, a2dPin* pin, double margin, bool autocreate);
    inline a2dPin* FindConnectablePin(a2dIterC& ic, a2dPin* pin, double margin, bool generate)
    {
        return CanConnectWith(ic, pin, margin, generate);
    }
    bool SetBinOnConnectablePins(a2dIterC& ic, a2dCanvasObject* other, bool autocreate);
    inline bool FindConnectablePinsOn(a2dIterC& ic, a2dCanvasObject* other, bool generate)
    {
        return SetBinOnConnectablePins(ic, other, generate);
    }
    // Through the connection generator of pinClass.
    virtual bool GeneratePinsPossibleConnections(a2dPinClass* pinClass, a2dConnectTask task,
                                                 double x, double y, double margin = 0.0);
    // The object's own pin generation; the base generates none.
    virtual bool GeneratePins(a2dPinClass* pinClass, a2dConnectTask task, double x, double y,
                              double margin = 0.0);
    virtual a2dCanvasObject* GetConnectTemplate(a2dPinClass* pinClassThis, a2dCanvasObject* other,
                                                a2dPinClass* pinClassOther);
    virtual a2dCanvasObject* CreateConnectObject(a2dCanvasObject* parent, a2dPin* pinThis,
                                                 a2dPin* pinOther, bool undo = false);
    // Replaces direct pin-to-pin connections by wires.
    bool CreateWiresOnPins(a2dCanvasObject* parent, bool undo, bool onlyNonSelected = false);
    // Every connection of pin (of every pin without one).
    virtual bool DisConnectAt(a2dPin* pin, bool undo = false);
    virtual bool DisConnectAll(bool undo = false);

    // Wires answer IsConnect, virtual wires IsVirtConnect.
    virtual bool IsConnect() const { return false; }
    virtual bool IsVirtConnect() const { return false; }
    virtual bool IsWireFollowingPins() const { return false; }
    inline bool NeedsUpdateWithConnected() const { return IsWireFollowingPins(); }
    bool IsConnected(bool onlyWires, a2dCanvasObject* toObject = nullptr);
    // The parents of the connected pins, one entry per connection.
    bool GetConnected(a2dCanvasObjectList* list, bool onlyWires);
    bool SetPendingConnected(bool onlyWires);
    // The searches below use Bin as visited flag and leave it set.
    virtual bool FindConnectedPins(a2dCanvasObjectList* result, a2dPin* pin = nullptr,
                                   bool walkWires = true, a2dPinClass* pinClass = nullptr,
                                   a2dCanvasObject* isConnectedTo = nullptr);
    bool FindConnectedWires(a2dCanvasObjectList* result, a2dPin* pin = nullptr,
                            bool walkWires = true, bool selectedEnds = false,
                            bool stopAtSelectedWire = false, bool addThis = false);
    virtual bool FindWiresToPins(a2dPin* pinTo, a2dCanvasObjectList* wires,
                                 a2dSmrtPtr<a2dPin>& pinFrom);
    // Whether wire children are connected to other wires; changes nothing.
    bool CleanWires(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    // With search, lets the object generate temporary pins where pin could connect.
    virtual bool FindPinToConnect(a2dIterC& ic, a2dPin* pin, double margin, bool search);

    // ---- XML form
    // The attribute pass writes layer, flags, hit flags, transform and the "inherit"
    // styles, the content pass the properties and the children (a2dCanvasObjectXml.cpp).
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    // One token of the "flags" attribute: a name, optionally followed by "(digits)";
    // the value is false exactly for "(0)". False, with error set, when unreadable.
    static bool ParseFlagToken(const wxString& token, wxString& name, bool& value, wxString& error);

    // ---- styles, tips, view dependence and edit handles
    // (a2dCanvasObjectStyleEdit.cpp)
    // A tool-tip window text, shown when the mouse enters the object.
    void SetTipWindow(const wxString& tip);
    // A text drawn with the object while the mouse is in it; the Objecttip property
    // owns it. font is copied and given the size.
    class a2dText* SetObjectTip(const wxString& tip, double x, double y, double size, double angle,
                                const class a2dFont& font);
    // Keeps the object's size on the screen of aView (viewdependent) and/or shows it in
    // aView only (viewspecific); without aView both are undone. deep: the whole tree.
    void SetViewDependent(class a2dDrawingPart* aView, bool viewdependent, bool viewspecific = false,
                          bool onlyinternalarea = false, bool deep = false);
    // Places the frame "around" and the handles allowed by Allowsizing, Allowrotation
    // and Allowskew on an edit copy; false, and nothing done, when not Editable.
    virtual bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle);
    // Rebuilds the frame and handles of an edit copy whose content changed.
    void RestartEditing(wxUint16 editmode);
    void ClearEditState(wxUint16 editmode) { RestartEditing(editmode); }

    // ---- interactive editing and event handlers
    // Makes the edit copy of this object and hands it to tool; none when the object
    // cannot be edited (a2dCanvasObjectEditing.cpp).
    virtual a2dCanvasObject* StartEdit(a2dBaseTool* tool, wxUint16 editmode, wxUint16 editstyle = 0,
                                       a2dRefMap* refs = nullptr);
    // Handlers of the event table; each skips what it leaves to others.
    void OnCanvasObjectMouseEvent(a2dCanvasObjectMouseEvent& event);
    void OnHandleEvent(a2dHandleMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnPopupMenuEvent(a2dCanvasObjectMouseEvent& event);
    void OnPropertyChangeEvent(a2dComEvent& event);
    // Table entries of the handlers above.
    void OnCanvasObjectMouseEventEntry(wxEvent& event);
    void OnHandleEventEntry(wxEvent& event);
    void OnCharEntry(wxEvent& event);
    void OnPopupMenuEventEntry(wxEvent& event);
    void OnPropertyChangeEventEntry(wxEvent& event);

protected:
    friend class a2dCanvasObjectList;

    // ---- render extras
    // Step of Update after a rebuild: the box of the last shadow property, the object's
    // box moved by the shadow offset, is added to propbox.
    void AddShadowBox(a2dBoundingBox& propbox) const;

    // ---- shape conversion
    // The snap-path step of RestrictToObject: the points of every path of
    // GetSnapVpath(0x2000).
    bool RestrictToSnapVpaths(a2dIterC& ic, const wxPoint2DDouble& pointToSnapTo,
                              wxPoint2DDouble& bestPointSofar, double thresHoldWorld);

    // ---- pins and wire connections

    // ---- XML form
    // Steps of DoLoad's content pass.
    void LoadProperties(a2dIOHandlerXmlSerIn& parser);
    void LoadChildren(a2dIOHandlerXmlSerIn& parser);
    // Set by the attribute pass when "fill" or "stroke" said "inherit" (bits 1 and 2),
    // so that the content pass keeps the sentinel over the element's own Fill and
    // Stroke properties; cleared at the end of the content pass.
    wxUint8 m_inheritLoaded = 0;

    // ---- styles, tips, view dependence and edit handles
    // A gradient without geometry (start equal to stop, focal point equal to centre)
    // laid over the object's box; any other fill unchanged.
    a2dFill FitGradientToBox(const a2dFill& fill);

    // ---- interactive editing and event handlers
    // Between the pointer and the position of the object being dragged, set at each
    // drag start; one pair for all objects.
    static double sm_dragOffsetX;
    static double sm_dragOffsetY;
    // One undoable command giving the edited object this copy's matrix, when it
    // differs; recordFormat is the recorded text with the six matrix elements.
    void SubmitEditMatrix(const char* recordFormat);


    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // Hook called first by EndEdit.
    virtual void DoEndEdit() {}
    // Own box without children, in own coordinates; invalid in the base.
    virtual a2dBoundingBox DoGetUnTransformedBbox(int flags = 0) const;
    // A small cross at the origin of an object without children.
    virtual void DoRender(a2dIterC& ic, wxUint8 clipparent);
    // Hook of AddPending for what a reference refers to.
    virtual void DoAddPending(a2dIterC&) {}
    // Steps of Update (a2dCanvasObjectRender.cpp): the stroke extents; whether a
    // property object changed; the boxes of the properties; the property box and the
    // kept old box.
    void UpdateOwnExtend();
    bool UpdatePropertyObjects(int mode);
    void CollectPropertyBoxes(int mode, a2dBoundingBox& propbox, a2dBoundingBox& clipbox);
    void FinishUpdate(int mode, const a2dBoundingBox& oldbox, const a2dBoundingBox& propbox,
                      const a2dBoundingBox& clipbox);
    // Own part of Update: the box from DoGetUnTransformedBbox when it is invalid.
    // The setters of the Fill and Stroke ids: store, replace or (null style) remove.
    void StoreFill(const a2dFill& fill);
    void StoreStroke(const a2dStroke& stroke);
    virtual bool DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                          const a2dBoundingBox& propbox);

    // Frees an own list that is empty and points to wxNullCanvasObjectList again.
    void FreeEmptyChildList();

    a2dDrawing* m_root = nullptr;
    a2dCanvasObjectFlags m_flags;
    wxUint8 m_hitflags;
    a2dBoundingBox m_bbox;
    float m_worldExtend = 0.0f;
    wxUint16 m_pixelExtend = 0;
    wxUint16 m_layer = 0;
    a2dAffineMatrix m_lworld;
    a2dCanvasObjectList* m_childobjects;

private:
    static bool sm_ignoreAllPending;
};
