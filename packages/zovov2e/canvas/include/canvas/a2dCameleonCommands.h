// Undoable commands on cameleon instances: a2dCommand_CameleonInst brings an edited
// diagram into the instance's cameleon, a2dCommand_ReplaceCameleonInst moves the wire
// connections of one instance's parameter pins over to another. Do and Undo of both
// exchange the two states they hold.
#pragma once

#include "general/a2dCommand.h"
#include "general/a2dCommandId.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasObject;
class a2dCameleonInst;

class a2dCommand_CameleonInst : public a2dCommand
{
public:
    a2dCommand_CameleonInst(a2dCanvasObject* instance, a2dCameleonInst* other);
    ~a2dCommand_CameleonInst() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    a2dSmrtPtr<a2dCanvasObject> m_instance;
    a2dSmrtPtr<a2dCameleonInst> m_other;
};

class a2dCommand_ReplaceCameleonInst : public a2dCommand
{
public:
    // Every parameter pin of camnew must have a port and no connection yet.
    a2dCommand_ReplaceCameleonInst(a2dCameleonInst* camold, a2dCameleonInst* camnew);
    ~a2dCommand_ReplaceCameleonInst() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    a2dSmrtPtr<a2dCameleonInst> m_camold;
    a2dSmrtPtr<a2dCameleonInst> m_camnew;
};
