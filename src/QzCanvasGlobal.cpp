#include "QzCanvasGlobal.h"

#include "QzDrawing.h"
#include "QzHabitat.h"
#include "QzModule.h"

QzCanvasGlobal::~QzCanvasGlobal() = default;

a2dHabitat* QzCanvasGlobal::GetHabitat(const a2dDrawingId& drawingId) const
{
    if (drawingId == a2dDrawingId_physical())
        return GetHabitatOutKvx();
    static const a2dDrawingId* const diagramIds[] = {
        &a2dDrawingId_programming(), &a2dDrawingId_Kvx300(),     &a2dDrawingId_Kvx500(),
        &a2dDrawingId_Mdk200(),      &a2dDrawingId_Mdk200MBus(), &a2dDrawingId_CanPw5(),
        &a2dDrawingId_CanGx8(),      &a2dDrawingId_CanHv4(),     &a2dDrawingId_CanHv4Modb(),
        &a2dDrawingId_CanHv4Knx(),   &a2dDrawingId_Kvx200(),     &a2dDrawingId_Kvx200Modb(),
        &a2dDrawingId_CanPw7(),      &a2dDrawingId_CanDv6()};
    for (const a2dDrawingId* id : diagramIds)
        if (drawingId == *id)
            return GetHabitatKvx();
    return a2dCanvasGlobal::GetHabitat();
}
