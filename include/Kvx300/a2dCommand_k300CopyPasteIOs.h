// a2dCommand_k300CopyPasteIOs: takes merged inputs, outputs and user-defined
// designations over into an older-family controller; done and undone by exchanging
// them with the controller's own.
#pragma once

#include "general/a2dCommand.h"
#include "k300IOs.h"

class KVX300;

class a2dCommand_k300CopyPasteIOs : public a2dCommand
{
public:
    a2dCommand_k300CopyPasteIOs(KVX300* target, const k300IOs& merged);

    bool Do() override;
    bool Undo() override;

    // What the command holds now: the merged collections before Do, the target's
    // previous ones after it.
    const k300IOs& GetIOs() const { return m_IOs; }

private:
    // Not held: the command lives in the processor of the target's own drawing.
    KVX300* m_Ziel;
    k300IOs m_IOs;
};
