#include "CanPw7/CANPW7.h"

#include "QzDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(CANPW7, ReglerZ7);

CANPW7::CANPW7(double x, double y, const wxString& name, bool createDrawing)
    : ReglerZ7(x, y, name)
{
    if (createDrawing)
        CreateProgramDrawing(GetDrawingIdOfDevice());
}

CANPW7::CANPW7(const CANPW7& other, CloneOptions options, a2dRefMap* refs)
    : ReglerZ7(other, options, refs)
{
    CopyProgramDrawing(other, options, refs);
}

a2dObject* CANPW7::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new CANPW7(*this, options, refs);
}

const a2dDrawingId& CANPW7::GetDrawingIdOfDevice() const
{
    return a2dDrawingId_CanPw7();
}
