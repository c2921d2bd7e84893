#include "Kvx500/a2dCommand_k500CopyPasteIOs.h"

#include <wx/debug.h>

#include <utility>

#include "Kvx500/KVXReglerZ7.h"

a2dCommand_k500CopyPasteIOs::a2dCommand_k500CopyPasteIOs(ReglerZ7* target, const k500IOs& merged)
    : a2dCommand(true), m_Ziel(target), m_IOs(merged)
{
}

bool a2dCommand_k500CopyPasteIOs::Do()
{
    wxCHECK_MSG(m_Ziel, false, "no target controller");
    std::swap(m_Ziel->GetIOs(), m_IOs);
    m_Ziel->SetModified(true);
    return true;
}

bool a2dCommand_k500CopyPasteIOs::Undo()
{
    return Do();
}
