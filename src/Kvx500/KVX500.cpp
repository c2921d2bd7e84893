#include "Kvx500/KVX500.h"

#include "QzDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(KVX500, ReglerZ7);

KVX500::KVX500(double x, double y, const wxString& name, bool createDrawing)
    : ReglerZ7(x, y, name)
{
    if (createDrawing)
        CreateProgramDrawing(GetDrawingIdOfDevice());
}

KVX500::KVX500(const KVX500& other, CloneOptions options, a2dRefMap* refs)
    : ReglerZ7(other, options, refs)
{
    CopyProgramDrawing(other, options, refs);
}

a2dObject* KVX500::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new KVX500(*this, options, refs);
}

const a2dDrawingId& KVX500::GetDrawingIdOfDevice() const
{
    return a2dDrawingId_Kvx500();
}
