#include "canvas/a2dCanvasObjectFlags.h"

#include <wx/debug.h>

// Every flag that has a mask value, with its member.
#define A2D_CANVAS_FLAGS(X)                                \
    X(SELECTED, m_selected)                                \
    X(SELECTED2, m_selected2)                              \
    X(SELECTABLE, m_selectable)                            \
    X(SELECTPENDING, m_selectPending)                      \
    X(SUBEDIT, m_subEdit)                                  \
    X(SUBEDITASCHILD, m_subEditAsChild)                    \
    X(VISIBLE, m_visible)                                  \
    X(DRAGGABLE, m_draggable)                              \
    X(SHOWSHADOW, m_showshadow)                            \
    X(FILLED, m_filled)                                    \
    X(GROUPA, m_a)                                         \
    X(GROUPB, m_b)                                         \
    X(GENERATEPINS, m_generatePins)                        \
    X(BIN, m_bin)                                          \
    X(BIN2, m_bin2)                                        \
    X(PENDING, m_pending)                                  \
    X(SNAP, m_snap)                                        \
    X(SNAP_TO, m_snap_to)                                  \
    X(PUSHIN, m_pushin)                                    \
    X(PRERENDERASCHILD, m_prerenderaschild)                \
    X(VISIBLECHILDS, m_visiblechilds)                      \
    X(EDITABLE, m_editable)                                \
    X(FIXEDSTYLE, m_fixedStyle)                            \
    X(EDITING, m_editing)                                  \
    X(EDITINGRENDER, m_editingCopy)                        \
    X(NODRAWINGUPDATE, m_noDrawingUpdate)                  \
    X(CHILDRENONSAMELAYER, m_childrenOnSameLayer)          \
    X(DOCONNECT, m_doConnect)                              \
    X(ISONCORRIDORPATH, m_isOnCorridorPath)                \
    X(HASPINS, m_hasPins)                                  \
    X(ISPROPERTY, m_isProperty)                            \
    X(MOUSEINOBJECT, m_mouseInObject)                      \
    X(HIGHLIGHT, m_highLight)                              \
    X(TOOLOWNED, m_toolOwned)                              \
    X(CHILDONLYTRANSLATE, m_childOnlyTranslate)            \
    X(IGNORELAYER, m_ignoreLayer)                          \
    X(EMPTYPLAINOBJECT, m_emptyPlainObject)                \
    X(HASSELECTEDOBJECTS, m_hasSelectedObjects)            \
    X(SPARE2, m_spare2)

a2dCanvasObjectFlags::a2dCanvasObjectFlags()
{
    AssignMasked(ALL, false, NON);
    m_template = false;
    m_external = false;
    m_used = false;
    m_hasToolObjects = false;
    m_pendingFromChildren = false;
}

a2dCanvasObjectFlags::a2dCanvasObjectFlags(a2dCanvasObjectFlagsMask mask)
    : a2dCanvasObjectFlags()
{
    if (mask == ALL)
    {
        AssignMasked(ALL, true, CHILDONLYTRANSLATE | IGNORELAYER);
        m_template = true;
        m_external = true;
        m_pendingFromChildren = true;
        return;
    }
    AssignMasked(mask, true, NON);
}

void a2dCanvasObjectFlags::AssignMasked(a2dCanvasObjectFlagsMask mask, bool value,
                                        a2dCanvasObjectFlagsMask keep)
{
    mask &= ~keep;
#define A2D_ASSIGN(bit, member) \
    if (mask & bit)             \
        member = value;
    A2D_CANVAS_FLAGS(A2D_ASSIGN)
#undef A2D_ASSIGN
}

void a2dCanvasObjectFlags::SetSpecificFlags(bool value, a2dCanvasObjectFlagsMask mask)
{
    if (mask == ALL)
    {
        AssignMasked(ALL, value, FIXEDSTYLE | CHILDONLYTRANSLATE | IGNORELAYER | EMPTYPLAINOBJECT);
        m_template = value;
        m_external = value;
        m_pendingFromChildren = value;
        return;
    }
    if (mask == PENDING)
    {
        m_pending = value;
        return;
    }
    AssignMasked(mask, value, CHILDONLYTRANSLATE | IGNORELAYER | EMPTYPLAINOBJECT);
}

void a2dCanvasObjectFlags::SetFlags(a2dCanvasObjectFlagsMask mask)
{
#define A2D_REPLACE(bit, member) member = (mask & bit) != 0;
    A2D_CANVAS_FLAGS(A2D_REPLACE)
#undef A2D_REPLACE
}

a2dCanvasObjectFlagsMask a2dCanvasObjectFlags::GetFlags() const
{
    a2dCanvasObjectFlagsMask mask = NON;
#define A2D_COLLECT(bit, member) \
    if (member)                  \
        mask |= bit;
    A2D_CANVAS_FLAGS(A2D_COLLECT)
#undef A2D_COLLECT
    return mask;
}

bool a2dCanvasObjectFlags::GetFlag(a2dCanvasObjectFlagsMask mask) const
{
    // The two layout flags are reached through their own accessors only.
    if (mask == CHILDONLYTRANSLATE || mask == IGNORELAYER)
        mask = NON;
    switch (mask)
    {
#define A2D_SINGLE(bit, member) \
    case bit:                   \
        return member;
        A2D_CANVAS_FLAGS(A2D_SINGLE)
#undef A2D_SINGLE
    default:
        break;
    }
    wxFAIL_MSG("This Flag not implemented");
    return false;
}

bool a2dCanvasObjectFlags::CheckMask(a2dCanvasObjectFlagsMask mask) const
{
    if (mask == NON || mask == ALL)
        return true;
    if (mask == VISIBLE)
        return m_visible;
    // Bits that name no flag, and the two layout flags, ask for nothing.
    mask &= DEFINED & ~(CHILDONLYTRANSLATE | IGNORELAYER);
    // Bit by bit: a hit test asks this of every object, mostly with two or three bits.
    while (mask != NON)
    {
        const a2dCanvasObjectFlagsMask bit = mask & (~mask + 1);
        mask &= mask - 1;
        switch (bit)
        {
#define A2D_TEST(flag, member) \
    case flag:                \
        if (!(member))        \
            return false;     \
        break;
            A2D_CANVAS_FLAGS(A2D_TEST)
#undef A2D_TEST
            default:
                // A defined bit without a flag is never set.
                return false;
        }
    }
    return true;
}
