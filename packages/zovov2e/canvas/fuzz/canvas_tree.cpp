// The object-tree reader with the canvas kit registered: canvas objects, children,
// layers, styles (fills, strokes, fonts and their pattern references), pins and
// their connections, canvas properties. A canvas object that loads is updated, drawn
// through a blind drawer and hit at the middle of its box, as a view would; every
// tree that loads is saved and loaded again.
// Pattern images are looked up on the image path, which holds nothing here: every
// pattern reference reads as a missing image.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "general/a2dObject.h"

#include <algorithm>
#include <cmath>

namespace
{
void ShowAndHit(a2dCanvasObject& object)
{
    object.Update(a2dCanvasObject::updatemask_force);
    a2dBlindDrawer2D* drawer = new a2dBlindDrawer2D(100, 100);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100, drawer);
    const a2dBoundingBox box = object.GetBbox();
    const bool shown = box.GetValid() && std::isfinite(box.GetWidth()) && std::isfinite(box.GetHeight());
    // The whole box in view, as zooming to it does.
    const double upp = shown ? std::max(box.GetWidth(), box.GetHeight()) / 100.0 : 0.0;
    if (shown && upp > 0.0 && std::isfinite(upp))
        drawer->SetMappingUpp(box.GetMinX(), box.GetMinY(), upp, upp);
    a2dIterC ic(part.Get(), 0);
    object.Render(ic, 1);
    if (!shown)
        return;
    ic.SetHitMarginWorld(upp);
    a2dHitEvent hit(box.GetMinX() + box.GetWidth() / 2.0, box.GetMinY() + box.GetHeight() / 2.0);
    object.IsHitWorld(ic, hit);
}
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
    if (a2dCanvasObject* object = dynamic_cast<a2dCanvasObject*>(tree.Get()))
        ShowAndHit(*object);
    a2dFuzz::CheckRoundTrip(*tree);
    return 0;
}
