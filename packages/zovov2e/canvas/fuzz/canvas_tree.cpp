// The object-tree reader with the canvas kit registered: canvas objects, children,
// layers, styles (fills, strokes, fonts and their pattern references), pins and
// their connections, canvas properties. A canvas object that loads is updated, drawn
// through a blind drawer and hit at the middle of its box, as a view would; every
// tree that loads is saved and loaded again.
// Pattern images are looked up on the image path, which holds nothing here: every
// pattern reference reads as a missing image.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "a2dCanvasFuzzShow.h"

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
    if (!tree)
        return 0;
    if (a2dCanvasObject* object = dynamic_cast<a2dCanvasObject*>(tree.Get()))
        a2dFuzzShowAndHit(*object);
    a2dFuzz::CheckRoundTrip(*tree);
    return 0;
}
