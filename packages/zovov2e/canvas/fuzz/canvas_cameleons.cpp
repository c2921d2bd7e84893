// Cameleons, appearances, instances and symbolic references through the object-tree
// reader: the tree and its links are read, updated, drawn through a blind drawer and
// hit at the middle of its box, the dependency check of every instance runs, and
// every cameleon reached is looked for with a2dWalker_FindCameleonInst.
// A crafted file may place an instance inside its own cameleon: the reader refuses
// that link, so nothing read holds itself and the leak check sees every object freed.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "a2dCanvasFuzzShow.h"

#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dWalker_FindCameleonInst.h"
#include "general/a2dObject.h"
#include "general/a2dWalkerIOHandler.h"

#include <vector>

namespace
{
// Every cameleon and instance a walk reaches.
class Collect : public a2dWalkerIOHandler
{
public:
    bool WalkTask(wxObject*, wxObject* object, int event) override
    {
        if (event == a2dWalker_CanvasObjectStart)
        {
            if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(object))
                if (std::none_of(m_cameleons.begin(), m_cameleons.end(),
                                 [cameleon](const a2dSmrtPtr<a2dCameleon>& seen) { return seen.Get() == cameleon; }))
                    m_cameleons.emplace_back(cameleon);
            if (a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(object))
                m_instances.emplace_back(instance);
        }
        return event != a2dWalker_CanvasObjectAfterChildren;
    }
    std::vector<a2dSmrtPtr<a2dCameleon>> m_cameleons;
    std::vector<a2dSmrtPtr<a2dCameleonInst>> m_instances;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    a2dSmrtPtr<a2dObject> tree = a2dFuzz::LoadTree(reinterpret_cast<const char*>(data), size);
    if (!tree)
        return 0;
    Collect collect;
    collect.Start(tree.Get());
    for (const auto& instance : collect.m_instances)
        instance->DependencyPending(collect);
    if (a2dCanvasObject* object = dynamic_cast<a2dCanvasObject*>(tree.Get()))
        a2dFuzzShowAndHit(*object);
    for (const auto& cameleon : collect.m_cameleons)
    {
        a2dWalker_FindCameleonInst find(cameleon.Get());
        find.Start(tree.Get());
    }
    return 0;
}
