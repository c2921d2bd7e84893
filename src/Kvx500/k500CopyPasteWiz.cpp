#include "Kvx500/k500CopyPasteWiz.h"

#include "Kvx500/k500CopyPaste.h"

void k500CopyPasteWiz::SetCopyPaste(k500CopyPaste* copyPaste)
{
    SetAssignment(copyPaste ? &copyPaste->GetZuordnung() : nullptr, k500CopyPaste::GetKindNames());
}
