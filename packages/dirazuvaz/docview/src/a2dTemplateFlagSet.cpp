#include "docview/a2dTemplateFlagSet.h"

#include <wx/debug.h>

namespace
{
bool IsSingleFlag(a2dTemplateFlagMask flag)
{
    switch (flag)
    {
    case a2dTemplateFlagSet::VISIBLE:
    case a2dTemplateFlagSet::TAGGED:
    case a2dTemplateFlagSet::LOAD:
    case a2dTemplateFlagSet::SAVE:
    case a2dTemplateFlagSet::IMPORT:
    case a2dTemplateFlagSet::EXPORT:
        return true;
    default:
        return false;
    }
}
} // namespace

void a2dTemplateFlagSet::SetFlags(a2dTemplateFlagMask mask)
{
    const unsigned int bits = FlagBits;
    const uint8_t flags = static_cast<uint8_t>(mask == ALL ? bits : (mask & bits));
    m_bits = static_cast<uint8_t>((m_bits & ~FlagBits) | flags);
}

bool a2dTemplateFlagSet::GetFlag(a2dTemplateFlagMask flag) const
{
    if (!IsSingleFlag(flag))
    {
        wxFAIL_MSG("This Flag not implemented");
        return false;
    }
    return (m_bits & flag) != 0;
}

bool a2dTemplateFlagSet::CheckMask(a2dTemplateFlagMask mask) const
{
    if ((mask & ~static_cast<a2dTemplateFlagMask>(ALL)) == 0)
        return true;
    const a2dTemplateFlagMask wanted = mask & FlagBits;
    return (GetFlags() & wanted) == wanted;
}
