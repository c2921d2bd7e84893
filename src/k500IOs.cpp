#include "k500IOs.h"

#include <wx/debug.h>

QzPasteSlots& k500IOs::Get(int kind)
{
    wxCHECK_MSG(kind >= 0 && kind < kindCount, m_Kind[kindAusgangspaare], "kind out of range");
    return m_Kind[kind];
}

const QzPasteSlots& k500IOs::Get(int kind) const
{
    return const_cast<k500IOs*>(this)->Get(kind);
}
