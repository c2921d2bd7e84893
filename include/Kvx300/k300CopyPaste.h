// k300CopyPaste: the assignment of a paste between two older-family controllers:
// where the source's inputs, outputs and user-defined designations go in the
// target, whether the user must decide some of them (the wizard), and the merged
// state written into copies of the target's collections. The sections by output
// kind, mixers and network channels come with the copy and paste subsystem.
#pragma once

#include <wx/arrstr.h>

#include "QzPasteAssignment.h"
#include "k300IOs.h"

class KVX300;

class k300CopyPaste
{
public:
    k300CopyPaste() = default;
    virtual ~k300CopyPaste() = default;

    // Builds the assignment of source's slots to target's. Both not owned.
    void Init(KVX300* target, KVX300* source);
    // The same from the collections themselves.
    void InitIOs(const k300IOs& target, const k300IOs& source);

    // Some kind has a slot that found no place.
    bool IsWizardNoetig() const { return m_Zuordnung.HasConflict(); }
    bool HasConflict(int kind) const { return m_Zuordnung.HasConflict(kind); }

    // Writes the merged state into copies of the target's collections.
    void Anwenden(k300IOs& copies) const;

    KVX300* GetZiel() const { return m_Ziel; }
    KVX300* GetQuelle() const { return m_Quelle; }
    QzPasteAssignment& GetZuordnung() { return m_Zuordnung; }
    // The kinds' names, as the wizard lists them.
    static wxArrayString GetKindNames();

private:
    KVX300* m_Ziel = nullptr;
    KVX300* m_Quelle = nullptr;
    QzPasteAssignment m_Zuordnung;
};
