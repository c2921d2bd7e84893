#include "a2dShapeEditing.h"

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasCommands.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"

namespace a2dShapeEditing
{
a2dHandle* AddHandle(a2dCanvasObject& copy, double x, double y, const wxString& name)
{
    a2dHandle* handle = new a2dHandle(&copy, x, y, name);
    handle->SetLayer(copy.GetLayer());
    copy.Append(handle);
    return handle;
}

a2dRect* AddAround(a2dCanvasObject& copy, double x, double y, double w, double h)
{
    a2dRect* around = new a2dRect(x, y, w, h);
    around->SetName("around");
    around->SetStroke(a2dStroke(wxColour(255, 0, 0), 0.0, a2dSTROKE_DOT_DASH));
    around->SetFill(a2dStockTransparentFill ? *a2dStockTransparentFill
                                            : a2dFill(wxColour(255, 255, 255), a2dFILL_TRANSPARENT));
    around->SetSpecificFlags(false, a2dCanvasObjectFlags::PRERENDERASCHILD);
    around->SetBin2(true);
    around->SetHitFlags(a2dCanvasObject::hit_non);
    around->SetLayer(copy.GetLayer());
    around->SetPending(true);
    copy.Append(around);
    return around;
}

void FitAround(a2dCanvasObject& copy, double x, double y, double w, double h)
{
    a2dRect* around = dynamic_cast<a2dRect*>(copy.Find("around"));
    if (!around)
        return;
    around->SetPosXY(x, y, false);
    around->SetPending(true);
    around->SetWidth(w);
    around->SetHeight(h);
}

void MoveChild(a2dCanvasObject& copy, const wxString& name, double x, double y)
{
    if (a2dCanvasObject* child = copy.Find(name))
        child->SetPosXY(x, y, false);
}

void FinishHandles(a2dCanvasObject& copy)
{
    if (!copy.HasChildren())
        return;
    copy.GetChildObjectList()->SetSpecificFlags(false, a2dCanvasObjectFlags::PRERENDERASCHILD, "a2dHandle");
    copy.GetChildObjectList()->SetSpecificFlags(true, a2dCanvasObjectFlags::BIN2, "a2dHandle");
}

void RestrictPoint(const a2dCanvasObject& copy, double& x, double& y, wxUint32 mask)
{
    if (a2dHabitat* habitat = copy.GetHabitat())
        if (a2dRestrictionEngine* engine = habitat->GetRestrictionEngine())
            engine->RestrictPoint(x, y, mask);
}

void RestrictAngle(const a2dCanvasObject& copy, double& angle)
{
    if (a2dHabitat* habitat = copy.GetHabitat())
        if (a2dRestrictionEngine* engine = habitat->GetRestrictionEngine())
            engine->RestrictAngle(angle, a2dRestrictionEngine::snapToRotation);
}

void Commit(a2dCanvasObject& copy, const wxString& group, std::initializer_list<a2dNamedProperty*> properties)
{
    // Every property is ours until submitted.
    std::vector<a2dSmrtPtr<a2dNamedProperty>> held(properties.begin(), properties.end());
    a2dCanvasObjectPtr original = copy.GetOriginal();
    if (!original)
        return;
    a2dCanvasCommandProcessor* processor = original->GetCanvasCommandProcessor();
    if (!processor)
        processor = copy.GetCanvasCommandProcessor();
    if (!processor)
    {
        for (const auto& property : held)
            original->SetProperty(property.Get());
        original->SetPending(true);
        return;
    }
    a2dCommandGroup* commands = group.empty() ? nullptr : processor->CommandGroupBegin(group);
    for (const auto& property : held)
        processor->Submit(new a2dCommand_SetCanvasProperty(original.Get(), property.Get()), true);
    if (commands)
        processor->CommandGroupEnd(commands);
}

void TabEditMode(a2dCanvasObject& copy)
{
    if (!copy.GetProperty(a2dCanvasObject::PROPID_Editmode, 0))
        return;
    const wxUint16 mode = a2dCanvasObject::PROPID_Editmode->GetPropertyValue(&copy);
    const wxUint16 next = (mode == 0 || mode == 0xffff) ? static_cast<wxUint16>(mode + 1) : 0;
    a2dCanvasObject::PROPID_Editmode->SetPropertyToObject(&copy, next);
    copy.ClearEditState(next);
}
} // namespace a2dShapeEditing
