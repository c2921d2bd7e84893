// a2dCommand_k500CopyPasteIOs: takes merged collections (inputs, outputs, fixed
// values, bus channels, user-defined designations) over into a newer-family
// controller; done and undone by exchanging them with the controller's own.
#pragma once

#include "general/a2dCommand.h"
#include "k500IOs.h"

class ReglerZ7;

class a2dCommand_k500CopyPasteIOs : public a2dCommand
{
public:
    a2dCommand_k500CopyPasteIOs(ReglerZ7* target, const k500IOs& merged);

    bool Do() override;
    bool Undo() override;

    // What the command holds now: the merged collections before Do, the target's
    // previous ones after it.
    const k500IOs& GetIOs() const { return m_IOs; }

private:
    // Not held: the command lives in the processor of the target's own drawing.
    ReglerZ7* m_Ziel;
    k500IOs m_IOs;
};
