#include "a2dBoxPins.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"

bool a2dGenerateBoxPins(a2dCanvasObject& object, a2dPinClass* pinClass, a2dConnectTask task, double cx, double cy,
                        const a2dBoxPin (&around)[8])
{
    if (!object.GetGeneratePins() || !pinClass)
        return false;
    a2dConnectionGenerator* generator = pinClass->GetConnectionGenerator();
    a2dPinClass* use = generator ? generator->GetPinClassForTask(pinClass, task, &object) : nullptr;
    if (!use)
        return false;
    object.SetVisiblechilds(true);

    // The flags of every generated pin: temporary and the third mode bit.
    const wxUint32 generated = a2dPin::flag_temporary | a2dPin::flag_value4;
    if (!object.HasPinNamed("pinc*", true))
        if (a2dPin* centre = object.AddPin("pinc", cx, cy, generated, use))
            centre->SetFlags(centre->GetFlags() | a2dPin::flag_internal);
    for (const a2dBoxPin& pin : around)
        if (!object.HasPinNamed(pin.name, true))
            object.AddPin(pin.name, pin.x, pin.y, generated, use);

    wxASSERT_MSG(object.HasPins(true), "HasPins( true )");
    if (object.HasChildren())
        object.GetChildObjectList()->SetSpecificFlags(false, a2dCanvasObjectFlags::PRERENDERASCHILD, "a2dPin");
    return true;
}
