// k500IOs: the collections of a newer-family controller that a paste merges and its
// paste command exchanges, one per kind of numbered element. A bus the controller
// lacks has an empty collection.
#pragma once

#include <array>

#include "QzPasteSlot.h"

struct k500IOs
{
    // The kinds, by their codes in the paste assignment. Output pairs (code 2) are
    // outputs and have no collection of their own: that slot stays empty.
    enum Kind
    {
        kindEingaenge = 0,
        kindAusgaenge = 1,
        kindAusgangspaare = 2,
        kindFixwerte = 3,
        kindCANAnaEin = 4,
        kindCANDigEin = 5,
        kindCANAnaAus = 6,
        kindCANDigAus = 7,
        kindSXEin = 8,
        kindSXAus = 9,
        kindMBusEin = 10,
        kindModbusEin = 11,
        kindModbusAus = 12,
        kindKnxEin = 13,
        kindKnxAus = 14,
        kindBenDefBez = 15,
        kindCount = 16
    };

    std::array<QzPasteSlots, kindCount> m_Kind;

    QzPasteSlots& Get(int kind);
    const QzPasteSlots& Get(int kind) const;
    bool operator==(const k500IOs& other) const { return m_Kind == other.m_Kind; }
    bool operator!=(const k500IOs& other) const { return !(*this == other); }
};
