// Shared pieces of the paste tests.
#pragma once

#include "QzPasteSlot.h"

namespace QzTest
{
// A slot of the given type and designation.
inline QzPasteSlot Slot(int typ, const char* bez)
{
    QzPasteSlot slot;
    slot.m_Typ = typ;
    slot.m_Bez = bez;
    return slot;
}
} // namespace QzTest
