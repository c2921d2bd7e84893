#include "canvas/a2dWalker_RenderLayers.h"

#include <algorithm>
#include <cmath>

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"

namespace
{
// The object's own drawing without its children, which the walk reaches by itself.
// DoRender is protected; a member pointer named through a derived class reaches it
// with the object's own override.
struct OwnDrawing : a2dCanvasObject
{
    static void Run(a2dCanvasObject* object, a2dIterC& ic, wxUint8 clip)
    {
        (object->*(&OwnDrawing::DoRender))(ic, clip);
    }
};
} // namespace

bool a2dWalker_RenderLayers::WalkTask(a2dIterC& ic, wxObject*, wxObject* object, int event)
{
    // The context walk enters an object with ObjectStart while the context is still at
    // the parent's level: the object's box is in those coordinates.
    if (event == a2dWalker_ObjectStart)
        if (a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object))
            RenderObject(ic, canvasObject);
    return event != a2dWalker_CanvasObjectAfterChildren;
}

void a2dWalker_RenderLayers::RenderObject(a2dIterC& ic, a2dCanvasObject* object)
{
    // Against the parent's status; kept on the object's own level below, so that the
    // parent's siblings are not judged by it.
    const wxUint8 clip = object->GetClipStatus(ic, ic.GetClipStatus());
    if (object->GetRelease())
        return;
    if (!ic.FilterObject(object))
    {
        ic.EndFilterObject(object);
        return;
    }
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
    {
        ic.EndFilterObject(object);
        return;
    }

    bool drawn = false;
    if (!object->GetEmptyPlainObject())
    {
        const a2dBoundingBox box = object->GetBbox();
        // A box of no width or no height (a vertical or horizontal line) is never small.
        if (box.GetWidth() != 0.0 && box.GetHeight() != 0.0)
        {
            a2dBoundingBox mapped = box;
            if (!ic.GetTransform().IsIdentity())
                mapped.MapBbox(ic.GetTransform());
            const double side = std::max(mapped.GetWidth(), mapped.GetHeight());
            const wxUint16 pixels = drawer->GetPrimitiveThreshold();
            if (pixels != 0 && pixels / std::fabs(drawer->GetScaleX()) > side)
            {
                if (!drawer->GetThresholdDrawRectangle())
                {
                    ic.EndFilterObject(object);
                    return;
                }
                drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0.0);
                drawn = true;
            }
        }
    }

    if (!drawn)
    {
        a2dIterCUScope level(ic, object);
        ic.SetClipStatus(clip);
        a2dLayers* layers = object->GetRoot() ? object->GetRoot()->GetLayerSetup() : nullptr;
        if (layers)
        {
            drawer->SetDrawerFill(layers->GetFill(object->GetLayer()));
            drawer->SetDrawerStroke(layers->GetStroke(object->GetLayer()));
        }
        else
        {
            a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
            drawer->SetDrawerFill(habitat ? habitat->GetFourthFill() : a2dFill());
            drawer->SetDrawerStroke(habitat ? habitat->GetFourthStroke() : a2dStroke());
        }
        if (ic.GetLayer() == object->GetLayer() || ic.GetLayer() == wxLAYER_ALL || object->GetIgnoreLayer())
            OwnDrawing::Run(object, ic, clip);
    }
    if (object->GetHighLight())
        object->DrawHighLighted(ic);
    ic.EndFilterObject(object);
}
