#include "a2dEditingHelpers.h"

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dToolContr.h"

#include <algorithm>
#include <cmath>

namespace a2dEditing
{

a2dCanvasObject* StartEditCopy(a2dCanvasObject* original, a2dCanvasObject* copy, a2dBaseTool* tool,
                               wxUint16 editmode, wxUint16 editstyle)
{
    copy->SetProperty(a2dCanvasObjectPtrProperty(a2dCanvasObject::PROPID_Parent, tool->GetParentObject(), false, false));
    copy->SetEditingRender(true);
    copy->Update(a2dCanvasObject::updatemask_force);
    original->SetEditing(true);

    a2dToolContr* controller = tool->GetToolController();
    a2dCanvasObject::PROPID_Editmode->SetPropertyToObject(copy, editmode);
    a2dCanvasObject::PROPID_Editstyle->SetPropertyToObject(copy, editstyle);
    a2dCanvasObject::PROPID_IncludeChildren->SetPropertyToObject(copy, true);
    a2dCanvasObject::PROPID_Controller->SetPropertyToObject(copy, a2dAutoZeroPtr<a2dObject>(controller));
    if (controller && controller->GetDrawingPart())
        a2dCanvasObject::PROPID_ViewSpecific->SetPropertyToObject(copy,
                                                                   a2dSmrtPtr<a2dObject>(controller->GetDrawingPart()));
    a2dCanvasObject::PROPID_FirstEventInObject->SetPropertyToObject(copy, true);

    if (copy->DoStartEdit(editmode, editstyle))
    {
        tool->AddEditobject(copy);
        return copy;
    }
    copy->EndEdit();
    return nullptr;
}

void StartRestriction(a2dRestrictionEngine* engine, double x, double y)
{
    if (engine)
    {
        engine->SetRestrictPoint(x, y);
        engine->SignalChange();
    }
}

bool OfferPopup(a2dCanvasObject* object, a2dCanvasObjectMouseEvent& event)
{
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (!mouse.RightDown())
        return false;
    a2dCanvasObjectMouseEvent popup(event.GetIterC(), object, a2dEVT_OBJECT_POPUP, event.GetX(), event.GetY(), mouse);
    if (!object->ProcessEvent(popup))
        event.Skip();
    return true;
}

void DragTo(a2dCanvasObject* object, a2dRestrictionEngine* engine, double x, double y)
{
    if (engine)
    {
        object->SetPosXY(x, y);
        double dx = 0.0, dy = 0.0;
        wxPoint2DDouble snapped;
        if (engine->RestrictCanvasObject(object, snapped, dx, dy, a2dRestrictionEngine::snapToAllButRotation, false))
        {
            x += dx;
            y += dy;
        }
    }
    object->SetPosXY(x, y);
}

HandleOutcome SizeByHandle(const wxString& name, const a2dBoundingBox& box, const a2dAffineMatrix& before,
                           double ox, double oy, const a2dCanvasObject* aspectOwner, a2dAffineMatrix& matrix)
{
    struct Sizing
    {
        const char* name;
        int sx; // 0: 1, -1: from the min side, 1: from the max side
        int sy;
        bool fixedMaxX;
        bool fixedMaxY;
        bool corner;
    };
    static const Sizing sizings[] = {
        { "handle1", -1, -1, true, true, true },   { "handle2", -1, 1, true, false, true },
        { "handle3", 1, 1, false, false, true },   { "handle4", 1, -1, false, true, true },
        { "handle12", -1, 0, true, true, false },  { "handle23", 0, 1, true, false, false },
        { "handle34", 1, 0, false, false, false }, { "handle41", 0, -1, false, true, false },
    };
    const double minx = box.GetMinX();
    const double miny = box.GetMinY();
    const double maxx = box.GetMaxX();
    const double maxy = box.GetMaxY();
    const double w = box.GetWidth();
    const double h = box.GetHeight();
    for (const Sizing& sizing : sizings)
    {
        if (name != sizing.name)
            continue;
        double sx = 1.0;
        double sy = 1.0;
        // The pointer counts with half its displacement.
        if (sizing.sx < 0)
            sx = Factor(w - (ox - minx) / 2.0, w);
        else if (sizing.sx > 0)
            sx = Factor((ox - maxx) / 2.0 + w, w);
        if (sizing.sy < 0)
            sy = Factor(h - (oy - miny) / 2.0, h);
        else if (sizing.sy > 0)
            sy = Factor((oy - maxy) / 2.0 + h, h);
        if (sizing.corner && aspectOwner && a2dCanvasObject::PROPID_preserveAspectRatio->GetPropertyValue(aspectOwner))
            sx = sy = std::max(sx, sy);
        // A factor of 0 would make the matrix singular: that motion is left out.
        if (sx == 0.0 || sy == 0.0)
            return HandleOutcome::leftOut;
        matrix = a2dAffineMatrix();
        matrix.Scale(sx, sy);
        matrix = before * matrix;
        KeepInPlace(matrix, before, sizing.fixedMaxX ? maxx : minx, sizing.fixedMaxY ? maxy : miny);
        return HandleOutcome::moved;
    }
    return HandleOutcome::other;
}

HandleOutcome SkewByHandle(const wxString& name, const a2dBoundingBox& box, const a2dAffineMatrix& before,
                           double ox, double oy, a2dAffineMatrix& matrix)
{
    if (name != "skewx" && name != "skewy")
        return HandleOutcome::other;
    const double minx = box.GetMinX();
    const double miny = box.GetMinY();
    const double w = box.GetWidth();
    const double h = box.GetHeight();
    const double cx = minx + w / 2.0;
    const double cy = miny + h / 2.0;
    matrix = a2dAffineMatrix();
    if (name == "skewx")
        matrix.SkewX(std::atan2(ox - (minx + 3.0 * w / 4.0), oy - cy) * degreesPerRadian);
    else
        matrix.SkewY(std::atan2(oy - (miny + 3.0 * h / 4.0), ox - cx) * degreesPerRadian);
    matrix = before * matrix;
    KeepInPlace(matrix, before, cx, cy);
    return HandleOutcome::moved;
}

} // namespace a2dEditing
