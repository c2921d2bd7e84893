#include "canvas/a2dWalker_FindCameleonInst.h"

#include "canvas/a2dCameleon.h"

a2dWalker_FindCameleonInst::a2dWalker_FindCameleonInst(a2dCameleon* cameleon)
    : m_cameleon(cameleon)
{
}

a2dWalker_FindCameleonInst::~a2dWalker_FindCameleonInst()
{
    m_cameleon = nullptr;
}

void a2dWalker_FindCameleonInst::Initialize()
{
    m_found = false;
}

bool a2dWalker_FindCameleonInst::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_CanvasObjectStart)
    {
        a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(object);
        if (instance && instance->GetCameleon() == m_cameleon.Get())
            m_found = true;
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}

bool a2dWalker_FindCameleonInst::Start(a2dObject* object)
{
    if (!object)
        return false;
    return object->Walker(nullptr, *this);
}
