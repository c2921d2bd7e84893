#include "Kvx300/a2dCommand_k300CopyPasteIOs.h"

#include <wx/debug.h>

#include <utility>

#include "Kvx300/KVX300.h"

a2dCommand_k300CopyPasteIOs::a2dCommand_k300CopyPasteIOs(KVX300* target, const k300IOs& merged)
    : a2dCommand(true), m_Ziel(target), m_IOs(merged)
{
}

bool a2dCommand_k300CopyPasteIOs::Do()
{
    wxCHECK_MSG(m_Ziel, false, "no target controller");
    std::swap(m_Ziel->GetIOs(), m_IOs);
    m_Ziel->SetModified(true);
    return true;
}

bool a2dCommand_k300CopyPasteIOs::Undo()
{
    return Do();
}
