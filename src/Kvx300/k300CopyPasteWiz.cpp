#include "Kvx300/k300CopyPasteWiz.h"

#include "Kvx300/k300CopyPaste.h"

void k300CopyPasteWiz::SetCopyPaste(k300CopyPaste* copyPaste)
{
    SetAssignment(copyPaste ? &copyPaste->GetZuordnung() : nullptr, k300CopyPaste::GetKindNames());
}
