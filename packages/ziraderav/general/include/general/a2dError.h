// a2dError: a named kind of error with its default message, and the kinds the kit
// reports.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class a2dError : public wxObject
{
public:
    a2dError(const wxString& name = wxEmptyString, const wxString& message = wxEmptyString,
             bool warning = false);
    // Copying takes the code, the message and the warning flag only.
    a2dError(const a2dError& other);
    a2dError& operator=(const a2dError& other);

    int GetErrorCode() const { return m_id; }
    // The translated message.
    wxString GetErrorMessage() const;
    const wxString& GetIdName() const { return m_name; }
    bool IsWarning() const { return m_warning; }
    void SetMessage(const wxString& message) { m_message = message; }
    const wxString& GetRawMessage() const { return m_message; }

    bool operator==(const a2dError& other) const { return m_id == other.m_id; }
    bool operator!=(const a2dError& other) const { return m_id != other.m_id; }

    // The code the toolkit's resource id table gives name (that of
    // "a2dError_NoError" for an empty name); equal names give equal codes.
    static int CodeOf(const wxString& name);

    wxString m_name;
    wxString m_message;
    wxString m_extra;
    int m_id;
    bool m_warning;
};

extern const a2dError a2dError_NoError;
extern const a2dError a2dError_CommandError;
extern const a2dError a2dError_NotSpecified;
extern const a2dError a2dError_CanceledFileDialog;
extern const a2dError a2dError_FileCouldNotOpen;
extern const a2dError a2dError_CouldNotCreateDocument;
extern const a2dError a2dError_NoDocTemplateRef;
extern const a2dError a2dError_DocumentsOpened;
extern const a2dError a2dError_SetEnv;
extern const a2dError a2dError_GetEnv;
extern const a2dError a2dError_GetVar;
extern const a2dError a2dError_SaveFile;
extern const a2dError a2dError_LoadFile;
extern const a2dError a2dError_ExportFile;
extern const a2dError a2dError_ImportFile;
extern const a2dError a2dError_IOHandler;
extern const a2dError a2dError_SaveObject;
extern const a2dError a2dError_LoadObject;
extern const a2dError a2dError_FileHistory;
extern const a2dError a2dError_ImportObject;
extern const a2dError a2dError_XMLparse;
extern const a2dError a2dError_FileVersion;
extern const a2dError a2dError_LoadLayers;
extern const a2dError a2dError_property;
extern const a2dError a2dError_NoView;
extern const a2dError a2dError_NoDocument;
extern const a2dError a2dError_NoController;
extern const a2dError a2dError_NoTool;
extern const a2dError a2dError_LinkRef;
extern const a2dError a2dError_NoWrapper;
extern const a2dError a2dError_LinkPin;
extern const a2dError a2dError_NoPinClass;
extern const a2dError a2dError_CouldNotEvaluatePath;
extern const a2dError a2dError_Canceled;
extern const a2dError a2dError_CouldNotLoad;
extern const a2dError a2dError_NoSelection;
extern const a2dError a2dError_ToManyOpen;
extern const a2dError a2dError_canvasObjectRelease;
