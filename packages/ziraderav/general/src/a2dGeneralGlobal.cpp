#include "general/a2dGeneralGlobal.h"

#include <wx/intl.h>
#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dGeneralGlobal, a2dObject);

a2dSmrtPtr<a2dGeneralGlobal> a2dTheGeneralGlobal(new a2dGeneralGlobal);

a2dGeneralGlobal::a2dGeneralGlobal() = default;

a2dGeneralGlobal::~a2dGeneralGlobal() = default;

a2dObject* a2dGeneralGlobal::DoClone(CloneOptions, a2dRefMap*) const
{
    wxLogMessage(_("Not implemented"));
    return nullptr;
}
