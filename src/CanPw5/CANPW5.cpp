#include "CanPw5/CANPW5.h"

#include "QzDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(CANPW5, ReglerZ7);

CANPW5::CANPW5(double x, double y, const wxString& name, bool createDrawing)
    : ReglerZ7(x, y, name)
{
    if (createDrawing)
        CreateProgramDrawing(GetDrawingIdOfDevice());
}

CANPW5::CANPW5(const CANPW5& other, CloneOptions options, a2dRefMap* refs)
    : ReglerZ7(other, options, refs)
{
    CopyProgramDrawing(other, options, refs);
}

a2dObject* CANPW5::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new CANPW5(*this, options, refs);
}

const a2dDrawingId& CANPW5::GetDrawingIdOfDevice() const
{
    return a2dDrawingId_CanPw5();
}
