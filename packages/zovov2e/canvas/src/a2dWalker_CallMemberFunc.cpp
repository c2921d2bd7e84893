#include "canvas/a2dWalker_CallMemberFunc.h"

#include "canvas/a2dCanvasObject.h"

// Both walkers act only when a canvas object starts: the walks leave out the calls for
// the other signals.
a2dWalker_CallMemberFunc::a2dWalker_CallMemberFunc()
{
    m_recursiveChildrenFirst = true;
    LimitSignals(typeid(a2dWalker_CallMemberFunc), { a2dWalker_CanvasObjectStart });
}

bool a2dWalker_CallMemberFunc::Start(a2dObject* object, Function func)
{
    m_func = func;
    ApplySignalLimit();
    if (object)
        object->Walker(nullptr, *this);
    return true;
}

bool a2dWalker_CallMemberFunc::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_CanvasObjectStart && m_func && object &&
        object->IsKindOf(wxCLASSINFO(a2dCanvasObject)))
        (static_cast<a2dCanvasObject*>(object)->*m_func)();
    return event != a2dWalker_CanvasObjectAfterChildren;
}

a2dWalker_CallMemberFuncW::a2dWalker_CallMemberFuncW()
{
    LimitSignals(typeid(a2dWalker_CallMemberFuncW), { a2dWalker_CanvasObjectStart });
}

bool a2dWalker_CallMemberFuncW::Start(a2dObject* object, Function func)
{
    m_func = func;
    ApplySignalLimit();
    if (object)
        object->Walker(nullptr, *this);
    return true;
}

bool a2dWalker_CallMemberFuncW::WalkTask(wxObject* parent, wxObject* object, int event)
{
    // Only the start of a canvas object calls, so only there is the parent needed;
    // the toolkit's class test is much cheaper than the language's cast, which
    // compares type names across libraries.
    if (event == a2dWalker_CanvasObjectStart && m_func)
    {
        m_currentParent = parent && parent->IsKindOf(wxCLASSINFO(a2dObject)) ? static_cast<a2dObject*>(parent)
                                                                              : nullptr;
        if (object && object->IsKindOf(wxCLASSINFO(a2dCanvasObject)))
            (static_cast<a2dCanvasObject*>(object)->*m_func)(*this);
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}
