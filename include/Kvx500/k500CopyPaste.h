// k500CopyPaste: the assignment of a paste between two newer-family controllers,
// kind by kind (inputs, outputs, fixed values, CAN, SX, M-Bus, Modbus and KNX
// channels, user-defined designations): where the source's items go in the target,
// whether the user must decide some of them (the wizard), and the merged state
// written into copies of the target's collections. Output pairs and the rows the
// wizard rearranges come with the copy and paste subsystem.
#pragma once

#include <wx/arrstr.h>

#include "QzPasteAssignment.h"
#include "k500IOs.h"

class ReglerZ7;

class k500CopyPaste
{
public:
    k500CopyPaste() = default;
    virtual ~k500CopyPaste() = default;

    // Builds the assignment of source's items to target's. Both not owned.
    void Init(ReglerZ7* target, ReglerZ7* source);
    // The same from the collections themselves.
    void InitIOs(const k500IOs& target, const k500IOs& source);

    // Some kind has an item that found no place.
    bool IsZuordnungOffen() const { return m_Zuordnung.HasConflict(); }
    bool HasConflict(int kind) const { return m_Zuordnung.HasConflict(kind); }

    // Writes the merged state into copies of the target's collections.
    void Uebernehmen(k500IOs& copies) const;

    ReglerZ7* GetZiel() const { return m_Ziel; }
    ReglerZ7* GetQuelle() const { return m_Quelle; }
    QzPasteAssignment& GetZuordnung() { return m_Zuordnung; }
    // The kinds' names, as the wizard lists them.
    static wxArrayString GetKindNames();

private:
    ReglerZ7* m_Ziel = nullptr;
    ReglerZ7* m_Quelle = nullptr;
    QzPasteAssignment m_Zuordnung;
};
