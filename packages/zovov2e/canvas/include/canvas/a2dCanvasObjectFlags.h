// a2dCanvasObjectFlags: the set of one-bit state and behaviour switches of a canvas
// object, and the 64-bit masks by which callers address them.
#pragma once

#include <wx/defs.h>

#include <cstdint>

// One bit per flag that has a mask value; all ones means all flags, 0 no flag.
typedef uint64_t a2dCanvasObjectFlagsMask;

struct a2dCanvasObjectFlags
{
    enum : a2dCanvasObjectFlagsMask
    {
        NON = 0x0,
        SELECTED = 1ULL << 0,
        SELECTABLE = 1ULL << 1,
        HASSELECTEDOBJECTS = 1ULL << 2,
        SUBEDIT = 1ULL << 3,
        SUBEDITASCHILD = 1ULL << 4,
        VISIBLE = 1ULL << 5,
        DRAGGABLE = 1ULL << 6,
        SHOWSHADOW = 1ULL << 7,
        FILLED = 1ULL << 8,
        GROUPA = 1ULL << 9,
        GROUPB = 1ULL << 10,
        GENERATEPINS = 1ULL << 11,
        BIN = 1ULL << 12,
        BIN2 = 1ULL << 13,
        PENDING = 1ULL << 14,
        SNAP = 1ULL << 15,
        PUSHIN = 1ULL << 16,
        PRERENDERASCHILD = 1ULL << 17,
        VISIBLECHILDS = 1ULL << 18,
        EDITABLE = 1ULL << 19,
        CHILDRENONSAMELAYER = 1ULL << 20,
        DOCONNECT = 1ULL << 21,
        ISONCORRIDORPATH = 1ULL << 22,
        HASPINS = 1ULL << 23,
        EDITING = 1ULL << 24,
        EDITINGRENDER = 1ULL << 25,
        ISPROPERTY = 1ULL << 26,
        MOUSEINOBJECT = 1ULL << 27,
        HIGHLIGHT = 1ULL << 28,
        TOOLOWNED = 1ULL << 29,
        NODRAWINGUPDATE = 1ULL << 30,
        CHILDONLYTRANSLATE = 1ULL << 32,
        IGNORELAYER = 1ULL << 33,
        SNAP_TO = 1ULL << 34,
        SPARE2 = 1ULL << 35,
        EMPTYPLAINOBJECT = 1ULL << 36,
        FIXEDSTYLE = 1ULL << 37,
        SELECTED2 = 1ULL << 38,
        SELECTPENDING = 1ULL << 39,
        ALL = ~0ULL,

        // Every bit that addresses a flag (bits 31 and 40 to 63 address none).
        DEFINED = (1ULL << 40) - 1 - (1ULL << 31),
        // The flags of a new object.
        DEFAULT = SELECTABLE | VISIBLE | DRAGGABLE | SHOWSHADOW | FILLED | GENERATEPINS | SNAP |
                  PUSHIN | VISIBLECHILDS | EDITABLE | DOCONNECT | SNAP_TO,
    };

    // All flags off.
    a2dCanvasObjectFlags();
    // The flags whose bits are set in mask. The all-ones mask turns on every flag but
    // ChildOnlyTranslate, IgnoreLayer, Used and HasToolObjects.
    explicit a2dCanvasObjectFlags(a2dCanvasObjectFlagsMask mask);

    // Gives every flag named by mask the value; see the class's notes for the flags
    // that are left alone.
    void SetSpecificFlags(bool value, a2dCanvasObjectFlagsMask mask);
    // Replaces the flags that have a mask value; Template, External, Used,
    // HasToolObjects and PendingFromChildren keep theirs.
    void SetFlags(a2dCanvasObjectFlagsMask mask);
    // The mask of the flags that are on and have a mask value.
    a2dCanvasObjectFlagsMask GetFlags() const;
    // The one flag named by mask; any other mask asserts and answers false.
    bool GetFlag(a2dCanvasObjectFlagsMask mask) const;
    // True for 0 and all ones; else whether every flag the mask names is on.
    bool CheckMask(a2dCanvasObjectFlagsMask mask) const;

    // Storage follows this order: flags 1 to 18 are bits, Pushin a byte of its own,
    // the rest bits again.
    bool m_selected : 1;
    bool m_selected2 : 1;
    bool m_selectable : 1;
    bool m_selectPending : 1;
    bool m_subEdit : 1;
    bool m_subEditAsChild : 1;
    bool m_visible : 1;
    bool m_draggable : 1;
    bool m_showshadow : 1;
    bool m_filled : 1;
    bool m_a : 1;
    bool m_b : 1;
    bool m_generatePins : 1;
    bool m_bin : 1;
    bool m_bin2 : 1;
    bool m_pending : 1;
    bool m_snap : 1;
    bool m_snap_to : 1;
    bool m_pushin;
    bool m_prerenderaschild : 1;
    bool m_visiblechilds : 1;
    bool m_editable : 1;
    bool m_fixedStyle : 1;
    bool m_editing : 1;
    bool m_editingCopy : 1;
    bool m_noDrawingUpdate : 1;
    bool m_childrenOnSameLayer : 1;
    bool m_doConnect : 1;
    bool m_isOnCorridorPath : 1;
    bool m_hasPins : 1;
    bool m_isProperty : 1;
    bool m_mouseInObject : 1;
    bool m_highLight : 1;
    bool m_toolOwned : 1;
    bool m_childOnlyTranslate : 1;
    bool m_ignoreLayer : 1;
    bool m_template : 1;
    bool m_external : 1;
    bool m_used : 1;
    bool m_hasToolObjects : 1;
    bool m_emptyPlainObject : 1;
    bool m_hasSelectedObjects : 1;
    bool m_pendingFromChildren : 1;
    bool m_spare2 : 1;

private:
    // Sets each flag with a mask value from the bits of mask, skipping the flags of
    // keep.
    void AssignMasked(a2dCanvasObjectFlagsMask mask, bool value, a2dCanvasObjectFlagsMask keep);
};
