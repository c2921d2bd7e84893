#include "general/a2dError.h"

#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

int a2dError::CodeOf(const wxString& name)
{
    // Every reference map and walker holds a default error: look its code up once.
    if (name.empty())
    {
        static const int noError = wxXmlResource::GetXRCID(wxString("a2dError_NoError"), wxID_NONE);
        return noError;
    }
    return wxXmlResource::GetXRCID(name, wxID_NONE);
}

a2dError::a2dError(const wxString& name, const wxString& message, bool warning)
    : m_name(name), m_message(message), m_id(CodeOf(name)), m_warning(warning)
{
}

a2dError::a2dError(const a2dError& other)
    : wxObject(), m_message(other.m_message), m_id(other.m_id), m_warning(other.m_warning)
{
}

a2dError& a2dError::operator=(const a2dError& other)
{
    m_name = other.m_name;
    m_message = other.m_message;
    m_extra = other.m_extra;
    m_id = other.m_id;
    m_warning = other.m_warning;
    return *this;
}

wxString a2dError::GetErrorMessage() const
{
    return m_message.empty() ? wxString() : wxGetTranslation(m_message);
}

#define A2D_ERROR(name, message) const a2dError name(#name, message, false)

// Constructed in this order at program start.
A2D_ERROR(a2dError_NoError, "All Oke");
A2D_ERROR(a2dError_CommandError, "");
A2D_ERROR(a2dError_NotSpecified, "");
A2D_ERROR(a2dError_CanceledFileDialog, "");
A2D_ERROR(a2dError_FileCouldNotOpen, "Sorry, could not open file for saving");
A2D_ERROR(a2dError_CouldNotCreateDocument, "");
A2D_ERROR(a2dError_NoDocTemplateRef, "");
A2D_ERROR(a2dError_DocumentsOpened, "No template defined in a2dDocument::OnSaveAsDocument");
A2D_ERROR(a2dError_SetEnv, "");
A2D_ERROR(a2dError_GetEnv, "");
A2D_ERROR(a2dError_GetVar, "");
A2D_ERROR(a2dError_SaveFile, "Sorry, could not save document to file");
A2D_ERROR(a2dError_LoadFile, "Sorry, could not load file into document");
A2D_ERROR(a2dError_ExportFile, "Sorry, could not export document to file");
A2D_ERROR(a2dError_ImportFile, "bad stream");
A2D_ERROR(a2dError_IOHandler, "suitable template I/O handler for loading not available in document templates");
A2D_ERROR(a2dError_SaveObject, "I/O handler cannot save document");
A2D_ERROR(a2dError_LoadObject, "I/O handler cannot load document");
A2D_ERROR(a2dError_FileHistory, "");
A2D_ERROR(a2dError_ImportObject, "");
A2D_ERROR(a2dError_XMLparse, "");
A2D_ERROR(a2dError_FileVersion, "Version of file does not fit document");
A2D_ERROR(a2dError_LoadLayers, "Could not load layers");
A2D_ERROR(a2dError_property, "problems on property");
A2D_ERROR(a2dError_NoView, "Not a a2dCanvasView View");
A2D_ERROR(a2dError_NoDocument, "No document set for a2dCanvasView in a2dCentralCanvasCommandProcessor::SetShowObject()");
A2D_ERROR(a2dError_NoController, "No controller set for current view");
A2D_ERROR(a2dError_NoTool, "No tool available");
A2D_ERROR(a2dError_LinkRef, "");
A2D_ERROR(a2dError_NoWrapper, "");
A2D_ERROR(a2dError_LinkPin, "");
A2D_ERROR(a2dError_NoPinClass, "");
A2D_ERROR(a2dError_CouldNotEvaluatePath, "");
A2D_ERROR(a2dError_Canceled, "");
A2D_ERROR(a2dError_CouldNotLoad, "I/O handler error during loading this format.");
A2D_ERROR(a2dError_NoSelection, "");
A2D_ERROR(a2dError_ToManyOpen, "");
A2D_ERROR(a2dError_canvasObjectRelease, "could not release a2dCanvasObject in a2dCommand_ReleaseObject::Do");
