#include "k300IOs.h"

#include <wx/debug.h>

QzPasteSlots& k300IOs::Get(int kind)
{
    switch (kind)
    {
    case kindInputs:
        return m_Eingaenge;
    case kindOutputs:
        return m_Ausgaenge;
    default:
        wxASSERT_MSG(kind == kindDesignations, "kind out of range");
        return m_BenDefBez;
    }
}

const QzPasteSlots& k300IOs::Get(int kind) const
{
    return const_cast<k300IOs*>(this)->Get(kind);
}

bool k300IOs::operator==(const k300IOs& other) const
{
    return m_Eingaenge == other.m_Eingaenge && m_Ausgaenge == other.m_Ausgaenge && m_BenDefBez == other.m_BenDefBez;
}
