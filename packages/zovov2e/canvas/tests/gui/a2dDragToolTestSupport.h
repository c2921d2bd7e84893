// Helpers over the shared tool fixture for the drag, copy, select, pin and wire
// tool tests: snapping off, the commands of the last undo group, the live children
// of a class, and a press-drag-release gesture.
#pragma once

#include "a2dToolTestFixture.h"

#include "canvas/a2dRestrictionEngine.h"

#include <vector>

// No snapping unless a test asks for it.
inline void NoSnap(ToolFixture& f)
{
    if (a2dRestrictionEngine* engine = f.Habitat()->GetRestrictionEngine())
        engine->SetSnap(false);
}

// The commands of the last group in the undo history.
inline std::vector<a2dCommand*> LastGroupCommands(ToolFixture& f)
{
    std::vector<a2dCommand*> commands;
    const auto& top = f.Processor()->GetRootGroup()->GetSubCommands();
    if (top.empty())
        return commands;
    if (a2dCommandGroup* group = top.back()->IsCommandGroup())
        for (const auto& command : group->GetSubCommands())
            commands.push_back(command.Get());
    return commands;
}

template <class T>
int CountOf(const std::vector<a2dCommand*>& commands)
{
    int count = 0;
    for (a2dCommand* command : commands)
        if (dynamic_cast<T*>(command))
            ++count;
    return count;
}

// The live children of the root of class T, in list order.
template <class T>
std::vector<T*> LiveOf(ToolFixture& f)
{
    std::vector<T*> found;
    for (a2dCanvasObject* object : f.Objects())
        if (T* typed = dynamic_cast<T*>(object))
            found.push_back(typed);
    return found;
}

// Press at from, motion in steps with the button held to to, release there.
inline void Gesture(ToolFixture& f, double fromX, double fromY, double toX, double toY, int steps = 4, int mods = 0)
{
    f.Press(fromX, fromY, mods);
    for (int step = 1; step <= steps; ++step)
        f.Drag(fromX + (toX - fromX) * step / steps, fromY + (toY - fromY) * step / steps, mods);
    f.Release(toX, toY, mods);
}

// A third block to the right of block2 whose free left pin lies at (300, 70), where
// block2's right pin arrives when moved 60 to the right; block2 is selected.
inline a2dPin* BlockWaitingRightOfBlock2(ToolFixture& f)
{
    a2dSmrtPtr<a2dRect> block3 = new a2dRect(300, 60, 40, 20);
    f.root->Append(block3.Get());
    a2dPin* target = block3->AddPin(wxS("left"), 0, 10, 0, a2dPinClass::Standard);
    f.root->Update(a2dCanvasObject::updatemask_force);
    f.block2->SetSelected(true);
    return target;
}

inline wxPoint2DDouble PinAt(a2dCanvasObject* object, const wxString& name)
{
    a2dPin* pin = object->HasPinNamed(name);
    return pin ? pin->GetAbsXY() : wxPoint2DDouble(-1, -1);
}
