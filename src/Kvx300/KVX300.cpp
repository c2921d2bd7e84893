#include "Kvx300/KVX300.h"

#include "QzDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(KVX300, Regler);

KVX300::KVX300(double x, double y, const wxString& name, bool createDrawing)
    : Regler(x, y, name)
{
    if (createDrawing)
        CreateProgramDrawing(GetDrawingIdOfDevice());
}

KVX300::KVX300(const KVX300& other, CloneOptions options, a2dRefMap* refs)
    : Regler(other, options, refs), m_IOs(other.m_IOs), m_Funktionen(this, other.m_Funktionen)
{
    CopyProgramDrawing(other, options, refs);
}

a2dObject* KVX300::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new KVX300(*this, options, refs);
}

const a2dDrawingId& KVX300::GetDrawingIdOfDevice() const
{
    return a2dDrawingId_Kvx300();
}
