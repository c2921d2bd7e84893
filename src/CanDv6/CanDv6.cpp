#include "CanDv6/CanDv6.h"

#include "QzDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(CanDv6, ReglerZ7);

CanDv6::CanDv6(double x, double y, const wxString& name, bool createDrawing)
    : ReglerZ7(x, y, name)
{
    if (createDrawing)
        CreateProgramDrawing(GetDrawingIdOfDevice());
}

CanDv6::CanDv6(const CanDv6& other, CloneOptions options, a2dRefMap* refs)
    : ReglerZ7(other, options, refs)
{
    CopyProgramDrawing(other, options, refs);
}

a2dObject* CanDv6::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new CanDv6(*this, options, refs);
}

const a2dDrawingId& CanDv6::GetDrawingIdOfDevice() const
{
    return a2dDrawingId_CanDv6();
}
