// k300IOs: the collections of an older-family controller that a paste merges and its
// paste command exchanges: inputs, outputs and the user-defined designation list.
#pragma once

#include "QzPasteSlot.h"

struct k300IOs
{
    // The kinds of the paste assignment, in this order.
    enum Kind
    {
        kindInputs = 0,
        kindOutputs,
        kindDesignations,
        kindCount
    };

    QzPasteSlots m_Eingaenge;
    QzPasteSlots m_Ausgaenge;
    QzPasteSlots m_BenDefBez;

    QzPasteSlots& Get(int kind);
    const QzPasteSlots& Get(int kind) const;
    bool operator==(const k300IOs& other) const;
    bool operator!=(const k300IOs& other) const { return !(*this == other); }
};
