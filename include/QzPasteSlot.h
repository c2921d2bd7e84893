// QzPasteSlot: one numbered input, output, bus channel, fixed value or user-defined
// designation of a controller as the merge of a paste sees it: its kind code (0 for
// an unused slot) and its designation. The elements' own parameters come with the
// input and output subsystems of both families.
#pragma once

#include <wx/string.h>

#include <vector>

struct QzPasteSlot
{
    int m_Typ = 0;
    wxString m_Bez;

    bool IsUsed() const { return m_Typ != 0; }
    bool operator==(const QzPasteSlot& other) const { return m_Typ == other.m_Typ && m_Bez == other.m_Bez; }
    bool operator!=(const QzPasteSlot& other) const { return !(*this == other); }
};

// The slots of one kind; slot i stands for element number i + 1.
typedef std::vector<QzPasteSlot> QzPasteSlots;
