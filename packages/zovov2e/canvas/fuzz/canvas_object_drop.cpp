// The drag-and-drop data of canvas objects: arbitrary bytes handed to the data object
// in its own format "a2dCanvasObject", as a drop would. Whatever the bytes, nothing
// may assert or crash or read past them, and a refused read leaves the transfer
// drawing empty; what was read is moved into a drawing as a drop does.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDnDCanvasObjectDropTarget.h"
#include "canvas/a2dDrawing.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    // Exactly the bytes given, so that the sanitizer sees any read past them.
    std::vector<uint8_t> bytes(data, data + size);
    a2dDnDCanvasObjectDataCVG object;
    const bool taken = object.SetData(wxDataFormat(wxS("a2dCanvasObject")), bytes.size(), bytes.data());
    a2dCanvasObject* root = object.GetDrawing()->GetRootObject();
    if (!taken && root && root->HasChildren())
        std::abort();
    if (!taken || !root)
        return 0;
    a2dSmrtPtr<a2dDrawing> target = new a2dDrawing;
    std::vector<a2dCanvasObjectPtr> moved(root->GetChildObjectList()->begin(), root->GetChildObjectList()->end());
    root->ReleaseChildObjects();
    for (const a2dCanvasObjectPtr& child : moved)
        if (child)
            target->GetRootObject()->Append(child.Get());
    return 0;
}
