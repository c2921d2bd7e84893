// The undoable commands that change the selection and other flags of canvas objects:
// select or deselect children (all or inside a rectangle, keeping one primary
// selection), the selected and selected2 flag of one object, masked flags of one
// object or of filtered children, and the mode bits of a pin.
#pragma once

#include <vector>

#include "artbase/a2dBoundingBox.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectFlags.h"
#include "general/a2dCommand.h"

class a2dDrawing;
class a2dPin;

class a2dCommand_Select : public a2dCommand
{
public:
    enum Mode
    {
        SelectAll = 0,
        DeSelectAll = 1,
        SelectRect = 2,
        DeSelectRect = 3,
    };
    struct Args
    {
        int mode = SelectAll;
        wxUint16 layer = 0;
        // Two opposite corners, in the parent's coordinates, in either order.
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        bool checkLayerVisible = true;
        bool checkLayerSelectable = true;
        bool onlyOnLayer = false;
    };

    a2dCommand_Select(a2dCanvasObject* parent, const Args& args);
    // The parameters and the parent; the lists start empty.
    a2dCommand_Select(const a2dCommand_Select& other);
    ~a2dCommand_Select() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    // The objects Do recorded, with their selected flags before it.
    const std::vector<a2dCanvasObjectPtr>& GetObjects() const { return m_objects; }
    const std::vector<bool>& GetOldSelected() const { return m_oldSelected; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // The drawing of the processor that runs the command; null (asserted) when that is
    // no canvas command processor.
    a2dDrawing* ProcessorDrawing() const;
    // The layer filter, and the rectangle filter of the modes 2 and 3.
    bool PassesLayer(a2dCanvasObject* object) const;
    bool Inside(a2dCanvasObject* object) const;
    void Record(a2dCanvasObject* object);

    int m_mode;
    wxUint16 m_layer;
    double m_x1, m_y1, m_x2, m_y2;
    bool m_checkLayerVisible;
    bool m_checkLayerSelectable;
    bool m_onlyOnLayer;
    // Whether Do walked a child list; Undo has nothing to restore otherwise.
    bool m_recorded = false;
    std::vector<a2dCanvasObjectPtr> m_objects;
    std::vector<bool> m_oldSelected;
    a2dCanvasObjectPtr m_parent;
};

// Sets the selected flag of one object. With keepOnUndo the change stays through undo
// and redo; otherwise undo and redo swap the flag back and forth.
class a2dCommand_SetSelectFlag : public a2dCommand
{
public:
    a2dCommand_SetSelectFlag(a2dCanvasObject* object = nullptr, bool value = true, bool keepOnUndo = false);
    ~a2dCommand_SetSelectFlag() override;

    static const a2dCommandId& Id();

    // A template without an object gives a command bound to object.
    a2dCommand* CloneAndBind(a2dObject* object) override;

    bool Do() override;
    bool Undo() override;
    bool Redo() override;

    a2dCanvasObject* GetObject() const { return m_canvasobject.Get(); }

protected:
    a2dCommand_SetSelectFlag(const a2dCommandId& id, a2dCanvasObject* object, bool value, bool keepOnUndo);
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // What the command changes, and whom it tells afterwards.
    virtual a2dCanvasObjectFlagsMask Flag() const { return a2dCanvasObjectFlags::SELECTED; }
    virtual void Notify();
    virtual a2dCommand_SetSelectFlag* MakeBound(a2dCanvasObject* object) const;
    void Apply(bool value);

    a2dCanvasObjectPtr m_canvasobject;
    bool m_value;
    bool m_keepOnUndo;
    bool m_oldValue = false;
};

// As a2dCommand_SetSelectFlag for the selected2 flag (the primary selection); the
// object itself becomes pending.
class a2dCommand_SetSelect2Flag : public a2dCommand_SetSelectFlag
{
public:
    a2dCommand_SetSelect2Flag(a2dCanvasObject* object = nullptr, bool value = true, bool keepOnUndo = false);
    ~a2dCommand_SetSelect2Flag() override;

    static const a2dCommandId& Id();

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    a2dCanvasObjectFlagsMask Flag() const override { return a2dCanvasObjectFlags::SELECTED2; }
    void Notify() override;
    a2dCommand_SetSelectFlag* MakeBound(a2dCanvasObject* object) const override;
};

// Sets or clears masked flags of one object. Do, Undo and Redo are the same step: it
// keeps the selected flag it found as the value of the next step.
class a2dCommand_SetFlag : public a2dCommand
{
public:
    a2dCommand_SetFlag(a2dCanvasObject* object = nullptr, a2dCanvasObjectFlagsMask which = a2dCanvasObjectFlags::SELECTED,
                       bool value = true);
    ~a2dCommand_SetFlag() override;

    static const a2dCommandId& Id();

    a2dCommand* CloneAndBind(a2dObject* object) override;

    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dCanvasObjectPtr m_canvasobject;
    a2dCanvasObjectFlagsMask m_which;
    bool m_value;
};

// Sets or clears masked flags of the children of parent that pass filter and lie
// inside box (an invalid box: anywhere). exclusive: undo and redo first clear those
// flags of every child, then set them again on the objects of Do.
class a2dCommand_SetFlags : public a2dCommand
{
public:
    a2dCommand_SetFlags(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask which, bool value, bool exclusive = false,
                        a2dCanvasObjectFlagsMask filter = a2dCanvasObjectFlags::ALL,
                        const a2dBoundingBox& box = a2dBoundingBox());
    ~a2dCommand_SetFlags() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;
    bool Redo() override { return Undo(); }

    const std::vector<a2dCanvasObjectPtr>& GetObjects() const { return m_objects; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dBoundingBox m_box;
    a2dCanvasObjectFlagsMask m_which;
    a2dCanvasObjectFlagsMask m_filter;
    bool m_recorded = false;
    std::vector<a2dCanvasObjectPtr> m_objects;
    std::vector<a2dCanvasObjectFlagsMask> m_oldFlags;
    a2dCanvasObjectPtr m_parent;
    bool m_exclusive;
    bool m_value;
};

// Sets the mode bits of a pin to which (value true) or clears them all (false).
class a2dCommand_SetPinFlags : public a2dCommand
{
public:
    a2dCommand_SetPinFlags(a2dPin* pin = nullptr, wxUint16 which = 0, bool value = true);
    ~a2dCommand_SetPinFlags() override;

    // "SetFlag", as a2dCommand_SetFlag.
    static const a2dCommandId& Id();

    a2dCommand* CloneAndBind(a2dObject* object) override;

    bool Do() override;
    bool Undo() override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dPin> m_pin;
    wxUint16 m_which;
    wxUint16 m_oldFlags = 0;
    bool m_value;
};
