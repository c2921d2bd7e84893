#include "QzPasteAssignment.h"

#include <wx/debug.h>

#include <algorithm>

void QzPasteAssignment::Init(const std::vector<const QzPasteSlots*>& target,
                             const std::vector<const QzPasteSlots*>& source)
{
    wxCHECK_RET(target.size() == source.size(), "target and source differ in kinds");
    m_kinds.assign(target.size(), Kind());
    for (size_t k = 0; k < m_kinds.size(); ++k)
    {
        Kind& kind = m_kinds[k];
        if (target[k])
            kind.m_ziel = *target[k];
        if (source[k])
            kind.m_quelle = *source[k];
        const size_t rows = std::max(kind.m_ziel.size(), kind.m_quelle.size());
        kind.m_quelleZuZiel.assign(kind.m_quelle.size(), -1);
        kind.m_zielZuQuelle.assign(rows, -1);
        for (size_t q = 0; q < kind.m_quelle.size(); ++q)
        {
            if (!kind.m_quelle[q].IsUsed())
                continue;
            const int z = static_cast<int>(q);
            if (q >= kind.m_ziel.size() || kind.m_ziel[q] == kind.m_quelle[q] || IsFree(kind, z))
                Assign(kind, z, z);
        }
    }
}

bool QzPasteAssignment::IsFree(const Kind& kind, int z) const
{
    if (z < 0 || z >= static_cast<int>(kind.m_zielZuQuelle.size()) || kind.m_zielZuQuelle[z] != -1)
        return false;
    return z >= static_cast<int>(kind.m_ziel.size()) || !kind.m_ziel[z].IsUsed();
}

void QzPasteAssignment::Assign(Kind& kind, int q, int z)
{
    kind.m_quelleZuZiel[q] = z;
    kind.m_zielZuQuelle[z] = q;
}

bool QzPasteAssignment::IsEinzufuegen(int kind, int q) const
{
    if (kind < 0 || kind >= GetKindCount())
        return false;
    const Kind& k = m_kinds[kind];
    return q >= 0 && q < static_cast<int>(k.m_quelle.size()) && k.m_quelle[q].IsUsed();
}

int QzPasteAssignment::GetZiel(int kind, int q) const
{
    if (kind < 0 || kind >= GetKindCount())
        return -1;
    const Kind& k = m_kinds[kind];
    return q >= 0 && q < static_cast<int>(k.m_quelleZuZiel.size()) ? k.m_quelleZuZiel[q] : -1;
}

int QzPasteAssignment::GetAnzNichtZugewiesen(int kind) const
{
    int count = 0;
    const int sources = kind >= 0 && kind < GetKindCount() ? static_cast<int>(m_kinds[kind].m_quelle.size()) : 0;
    for (int q = 0; q < sources; ++q)
        if (IsEinzufuegen(kind, q) && GetZiel(kind, q) == -1)
            ++count;
    return count;
}

bool QzPasteAssignment::HasConflict() const
{
    for (int k = 0; k < GetKindCount(); ++k)
        if (HasConflict(k))
            return true;
    return false;
}

void QzPasteAssignment::GetNichtZugewiesen(const wxArrayString& kindNames, wxArrayString& list) const
{
    for (int k = 0; k < GetKindCount(); ++k)
    {
        const wxString name = k < static_cast<int>(kindNames.size()) ? kindNames[k] : wxString::Format("%d", k);
        const Kind& kind = m_kinds[k];
        for (size_t q = 0; q < kind.m_quelle.size(); ++q)
            if (IsEinzufuegen(k, static_cast<int>(q)) && kind.m_quelleZuZiel[q] == -1)
                list.Add(name + wxS(": ") + wxString::Format("%d", static_cast<int>(q) + 1) + wxS(" ") +
                         kind.m_quelle[q].m_Bez);
    }
}

void QzPasteAssignment::ZuweisenFrei()
{
    for (Kind& kind : m_kinds)
    {
        const int rows = static_cast<int>(kind.m_zielZuQuelle.size());
        for (int q = 0; q < static_cast<int>(kind.m_quelle.size()); ++q)
        {
            if (!kind.m_quelle[q].IsUsed() || kind.m_quelleZuZiel[q] != -1)
                continue;
            int z = -1;
            for (int row = 0; row < rows && z == -1; ++row)
                if (IsFree(kind, row))
                    z = row;
            if (z == -1 && q < rows && kind.m_zielZuQuelle[q] == -1)
                z = q;
            for (int row = 0; row < rows && z == -1; ++row)
                if (kind.m_zielZuQuelle[row] == -1)
                    z = row;
            if (z != -1)
                Assign(kind, q, z);
        }
    }
}

void QzPasteAssignment::Apply(const std::vector<QzPasteSlots*>& copies) const
{
    wxCHECK_RET(copies.size() == m_kinds.size(), "copies and kinds differ");
    for (size_t k = 0; k < m_kinds.size(); ++k)
    {
        QzPasteSlots* copy = copies[k];
        if (!copy)
            continue;
        const Kind& kind = m_kinds[k];
        for (size_t q = 0; q < kind.m_quelle.size(); ++q)
        {
            const int z = kind.m_quelleZuZiel[q];
            if (z < 0)
                continue;
            if (static_cast<size_t>(z) >= copy->size())
                copy->resize(z + 1);
            (*copy)[z] = kind.m_quelle[q];
        }
    }
}
