// Undoable commands on cameleon instances: a2dCommand_CameleonInst brings an edited
// diagram into the instance's cameleon, a2dCommand_ReplaceCameleonInst moves the wire
// connections of one instance's parameter pins over to another. Do and Undo of both
// exchange the two states they hold. The mask commands act on the children of a parent
// that pass a flag mask (the selection): a2dCommand_CreateCameleonMask turns them into
// a new cameleon, a2dCommand_CloneCameleonFromInstMask places instances on private
// copies of their cameleons, a2dCommand_FlattenCameleonMask replaces instances by the
// objects of their diagrams.
#pragma once

#include <utility>
#include <vector>

#include "artbase/a2dAffineMatrix.h"
#include "canvas/a2dCanvasObjectFlags.h"
#include "general/a2dCommand.h"
#include "general/a2dCommandId.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasObject;
class a2dCanvasObjectList;
class a2dCameleon;
class a2dCameleonInst;
class a2dDiagram;
class a2dPin;
class a2dPort;

class a2dCommand_CameleonInst : public a2dCommand
{
public:
    a2dCommand_CameleonInst(a2dCanvasObject* instance, a2dCameleonInst* other);
    ~a2dCommand_CameleonInst() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    a2dSmrtPtr<a2dCanvasObject> m_instance;
    a2dSmrtPtr<a2dCameleonInst> m_other;
};

class a2dCommand_ReplaceCameleonInst : public a2dCommand
{
public:
    // Every parameter pin of camnew must have a port and no connection yet.
    a2dCommand_ReplaceCameleonInst(a2dCameleonInst* camold, a2dCameleonInst* camnew);
    ~a2dCommand_ReplaceCameleonInst() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    a2dSmrtPtr<a2dCameleonInst> m_camold;
    a2dSmrtPtr<a2dCameleonInst> m_camnew;
};

// Moves the children of parent that pass mask into a new cameleon. Wires crossing the
// border are cut and get a port inside; the mode says what holds the objects and what
// takes their place:
//   0: a symbol, and an instance of it; 1: a diagram, and an instance of it;
//   2: a diagram, the cameleon becomes a template, and selected clones of its
//      contents take the place of the objects (the cut wires stay cut);
//   3: a diagram with a symbol built from its ports, and an instance of the symbol;
//   others: the cameleon alone.
// The name is asked through the UI runner; a given name replaces the answer. Undo
// gives the parent back exactly as it was; redo makes a new cameleon.
class a2dCommand_CreateCameleonMask : public a2dCommand
{
public:
    a2dCommand_CreateCameleonMask(a2dCanvasObject* parent, const wxString& name, a2dCanvasObjectFlagsMask mask,
                                  int mode);
    ~a2dCommand_CreateCameleonMask() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;
    // The objects of the undone Do get their mask flags back (undo and redo through the
    // processor drop the selection first), then Do runs again.
    bool Redo() override;

    int GetMode() const { return m_mode; }
    a2dCameleon* GetCameleon() const { return m_cameleon.Get(); }
    a2dCanvasObject* GetInstance() const { return m_instance.Get(); }
    // The objects taken, in child order, and their places among the children not
    // released.
    const a2dCanvasObjectList* GetObjects() const { return m_objects; }
    const std::vector<long>& GetPositions() const { return m_positions; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // A wire cut at the border: the pin inside, the pin it was joined to, the port.
    struct Cut
    {
        a2dSmrtPtr<a2dPin> inner;
        a2dSmrtPtr<a2dPin> outer;
        a2dSmrtPtr<a2dPort> port;
    };
    void CutBorder();
    void Place(a2dDiagram* holding, a2dDiagram* shown, double px, double py);
    void ClearRecords();

    wxString m_name;
    int m_mode;
    a2dCanvasObjectFlagsMask m_mask;
    a2dSmrtPtr<a2dCanvasObject> m_parent;
    a2dCanvasObjectList* m_objects;
    a2dSmrtPtr<a2dCameleon> m_cameleon;
    a2dSmrtPtr<a2dCanvasObject> m_instance;
    std::vector<long> m_positions;

    // --- what Undo needs to give the parent back
    // The holding appearance, its drawing's root and the objects' matrices before Do.
    a2dSmrtPtr<a2dDiagram> m_holding;
    std::vector<a2dAffineMatrix> m_matrices;
    std::vector<Cut> m_cuts;
    // Mode 2: the clones placed in the parent.
    std::vector<a2dSmrtPtr<a2dCanvasObject>> m_clones;
    // The objects whose mask flags Do cleared, with the flags cleared.
    std::vector<std::pair<a2dSmrtPtr<a2dCanvasObject>, a2dCanvasObjectFlagsMask>> m_cleared;
    // After Undo: the objects put back with their mask flags, for Redo.
    std::vector<std::pair<a2dSmrtPtr<a2dCanvasObject>, a2dCanvasObjectFlagsMask>> m_redo;
};

// Places next to each instance among the children of parent that pass mask a copy on
// its own clone of the cameleon, offset by a tenth of the instance's width; all copies
// of one run share the name "ref_<n>". Undo flags the copies for release.
class a2dCommand_CloneCameleonFromInstMask : public a2dCommand
{
public:
    a2dCommand_CloneCameleonFromInstMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask);
    ~a2dCommand_CloneCameleonFromInstMask() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

    // The instances copied and the copies placed by the last Do.
    const a2dCanvasObjectList* GetObjects() const { return m_objects; }
    const a2dCanvasObjectList* GetClones() const { return m_clones; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dCanvasObjectFlagsMask m_mask;
    a2dSmrtPtr<a2dCanvasObject> m_parent;
    a2dCanvasObjectList* m_objects;
    a2dCanvasObjectList* m_clones;
};

// Replaces each instance among the children of parent that pass mask by copies of the
// objects of its diagram (a2dCameleonInst::Flatten) and flags it for release. Undo
// takes the copies out and brings the instances back, with their pin connections
// where the drawing had removed them meanwhile.
class a2dCommand_FlattenCameleonMask : public a2dCommand
{
public:
    a2dCommand_FlattenCameleonMask(a2dCanvasObject* parent, a2dCanvasObjectFlagsMask mask);
    ~a2dCommand_FlattenCameleonMask() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

    const a2dCanvasObjectList* GetObjects() const { return m_objects; }
    const std::vector<long>& GetPositions() const { return m_positions; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // An instance flattened by Do, its place among the children not released, and the
    // connections of its pins.
    struct Flattened
    {
        a2dSmrtPtr<a2dCanvasObject> instance;
        long position;
        std::vector<std::pair<a2dSmrtPtr<a2dPin>, a2dSmrtPtr<a2dPin>>> connections;
    };

    a2dCanvasObjectFlagsMask m_mask;
    a2dSmrtPtr<a2dCanvasObject> m_parent;
    a2dCanvasObjectList* m_objects;
    std::vector<long> m_positions;
    std::vector<Flattened> m_flattened;
    // The copies Do appended to the parent.
    std::vector<a2dSmrtPtr<a2dCanvasObject>> m_copies;
};
