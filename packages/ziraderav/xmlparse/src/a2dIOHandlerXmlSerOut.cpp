#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include "general/a2dGeneralGlobal.h"

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(a2dIOHandlerXmlSerOut, a2dObject);

a2dIOHandlerXmlSerOut::a2dIOHandlerXmlSerOut() = default;

a2dIOHandlerXmlSerOut::~a2dIOHandlerXmlSerOut() = default;

bool a2dIOHandlerXmlSerOut::CanSave(const a2dObject*)
{
    return true;
}

bool a2dIOHandlerXmlSerOut::Save(wxOutputStream& stream, a2dObject* object)
{
    m_doc = object;
    m_streamo = &stream;
    if (!IsOk())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(a2dError_FileCouldNotOpen,
                                             _("Sorry, could not open stream for saving"));
        return false;
    }
    wxCHECK_MSG(object, false, "no object to save");
    InitializeSave();
    // An object that could not write all it holds (an image beside the document)
    // records it here: the save is then no success.
    SetLastError(a2dError_NoError);
    object->Save(nullptr, *this, nullptr);
    ResetSave();
    return GetLastError() == a2dError_NoError;
}
