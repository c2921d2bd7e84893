// a2dCommand_GroupAB: one operation on every object of a hierarchy that lies on a
// layer of the habitat's group A (delete, move, copy, derived shapes onto the target
// layer, small objects with a report, thinning, points at a distance). It runs the
// layer walkers and cannot be undone.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "general/a2dCommand.h"

class a2dCommand_GroupAB : public a2dCommand
{
public:
    // What the creator passes; the menu gives the operation only.
    struct Args
    {
        int operation = 0;
        wxUint16 target = 0;
        bool targetGiven = false;
        bool detectCircle = false;
        wxString fileNameOut;
        bool reportFile = false;
    };

    a2dCommand_GroupAB(a2dObject* topObject, const Args& args);
    static const a2dCommandId& Id();

    // Operations 0 to 23 (13 to 22 do nothing); false for other codes and for a report
    // file that cannot be opened.
    bool Do() override;
    bool Undo() override { return false; }

    const Args& GetArgs() const { return m_args; }
    a2dObject* GetTopObject() const { return m_top.Get(); }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    Args m_args;
    a2dSmrtPtr<a2dObject> m_top;
};
