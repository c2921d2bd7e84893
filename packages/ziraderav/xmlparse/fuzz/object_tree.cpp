// The object-tree reader with the foundation classes only: "o" elements of any
// registered class, ids and refids, and every property class's XML body. The
// serialisation tests' objects stand in for documents (one with an id of every
// property class, one with a name, one with children), as the foundation has no
// document class of its own. A tree that loads is saved and loaded again.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "general/a2dObject.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    a2dSmrtPtr<a2dObject> tree = a2dFuzz::LoadTree(reinterpret_cast<const char*>(data), size);
    if (tree)
        a2dFuzz::CheckRoundTrip(*tree);
    return 0;
}
