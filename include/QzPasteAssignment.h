// QzPasteAssignment: where the used slots of a paste source go in the target, kind by
// kind. A source slot goes to the target slot of the same number when the target's
// is identical or free (a row beyond the target's slots is free); otherwise it stays
// unassigned, a conflict the user decides in the paste wizard. Both families' paste
// assignments keep their kinds here.
#pragma once

#include <wx/arrstr.h>

#include <vector>

#include "QzPasteSlot.h"

class QzPasteAssignment
{
public:
    // One target and one source collection per kind, in kind order; the pointers are
    // read only during the call.
    void Init(const std::vector<const QzPasteSlots*>& target, const std::vector<const QzPasteSlots*>& source);

    int GetKindCount() const { return static_cast<int>(m_kinds.size()); }
    // Source slot q of kind is to be pasted (it is used).
    bool IsEinzufuegen(int kind, int q) const;
    // The target slot of source slot q, -1 when none.
    int GetZiel(int kind, int q) const;
    // Source slots to paste that have no target slot.
    int GetAnzNichtZugewiesen(int kind) const;
    bool HasConflict(int kind) const { return GetAnzNichtZugewiesen(kind) > 0; }
    bool HasConflict() const;
    // "kind: number designation" of every unassigned source slot, kind as named.
    void GetNichtZugewiesen(const wxArrayString& kindNames, wxArrayString& list) const;

    // The wizard's answer for every unassigned source slot: the first free target
    // slot, else the target slot of its own number (overwritten), else the first
    // target slot that no source takes.
    void ZuweisenFrei();

    // Writes the assigned source slots into copies of the target's collections, in
    // kind order; a copy grows to the slot it takes.
    void Apply(const std::vector<QzPasteSlots*>& copies) const;

private:
    struct Kind
    {
        QzPasteSlots m_ziel;
        QzPasteSlots m_quelle;
        std::vector<int> m_quelleZuZiel;
        std::vector<int> m_zielZuQuelle;
    };
    bool IsFree(const Kind& kind, int z) const;
    void Assign(Kind& kind, int q, int z);

    std::vector<Kind> m_kinds;
};
