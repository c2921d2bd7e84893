#include "CanGx8/CANGX8.h"

#include "QzDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(CANGX8, ReglerZ7);

CANGX8::CANGX8(double x, double y, const wxString& name, bool createDrawing)
    : ReglerZ7(x, y, name)
{
    if (createDrawing)
        CreateProgramDrawing(GetDrawingIdOfDevice());
}

CANGX8::CANGX8(const CANGX8& other, CloneOptions options, a2dRefMap* refs)
    : ReglerZ7(other, options, refs)
{
    CopyProgramDrawing(other, options, refs);
}

a2dObject* CANGX8::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new CANGX8(*this, options, refs);
}

const a2dDrawingId& CANGX8::GetDrawingIdOfDevice() const
{
    return a2dDrawingId_CanGx8();
}
