// a2dGeneralGlobal: the kit's process-wide services: named variables, the list of
// reported errors and warnings, the configuration search path and the art directory.
#pragma once

#include <wx/module.h>
#include <wx/string.h>
#include <wx/strvararg.h>

#include <utility>
#include <vector>

#include "general/a2dObject.h"
#include "general/a2dError.h"
#include "general/a2dPathList.h"
#include "general/a2dUiRunner.h"
#include "general/a2dVariablesMap.h"

// Queued reports, oldest first.
typedef std::vector<a2dError> a2dErrorVector;

// The stores and lists are static: every globals object, derived ones included,
// shares them.
class a2dGeneralGlobal : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dGeneralGlobal);

public:
    a2dGeneralGlobal();
    // Empties the shared error list.
    ~a2dGeneralGlobal() override;

    // When set, every dispatch of a connected event is logged at debug level.
    bool m_traceConnectedEvents = false;

    // --- errors and warnings
    virtual void ClearErrors();
    // Queues a copy of error (with text as its message when given) and logs it,
    // unless its code is ignored.
    virtual void ReportError(const a2dError& error, const wxString& text = wxEmptyString);
    // Queues a warning record with text, or else error's default message, and logs it.
    virtual void ReportWarning(const a2dError& error, const wxString& text = wxEmptyString);

    // Only format is a format; the arguments are inserted as they are.
    template <typename... Args>
    void ReportErrorFormatted(const a2dError& error, const wxFormatString& format, Args&&... args)
    {
        ReportError(error, wxString::Format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    void ReportWarningFormatted(const a2dError& error, const wxFormatString& format, Args&&... args)
    {
        ReportWarning(error, wxString::Format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    void ReportErrorF(const a2dError& error, const wxFormatString& format, Args&&... args)
    {
        ReportErrorFormatted(error, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void ReportWarningF(const a2dError& error, const wxFormatString& format, Args&&... args)
    {
        ReportWarningFormatted(error, format, std::forward<Args>(args)...);
    }

    // Without direct logging writes every queued record to the log; then empties
    // the list in every case.
    void SendToLogTarget();
    static a2dErrorVector& GetErrors();
    // A copy of the newest record, or of a2dError_NoError.
    a2dError GetLastError() const;
    int GetLastErrorCode() const;
    // Each record's message followed by ".\n".
    wxString GetErrorsAsString() const;
    // Reports of this code are dropped from now on.
    void IgnoreError(int code);
    static bool GetDirectLogging() { return DirectLogging(); }

    // --- the text recorder: a line of text for whoever records the user's actions.
    // Without sender the globals object is the sender.
    template <typename... Args>
    void RecordText(wxObject* sender, const wxFormatString& format, Args&&... args)
    {
        DoRecordText(sender, wxString::Format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    void RecordText(const wxFormatString& format, Args&&... args)
    {
        DoRecordText(this, wxString::Format(format, std::forward<Args>(args)...));
    }

    // --- the variable store
    static a2dVariablesMap& GetVariablesHash();
    bool SetVariable(const wxString& name, a2dNamedProperty* property)
    {
        return GetVariablesHash().SetVariable(name, property);
    }
    bool SetVariableRefObject(const wxString& name, a2dObject* object)
    {
        return GetVariablesHash().SetVariableRefObject(name, object);
    }
    bool SetVariableString(const wxString& name, const wxString& value)
    {
        return GetVariablesHash().SetVariableString(name, value);
    }
    bool SetVariableDouble(const wxString& name, double value)
    {
        return GetVariablesHash().SetVariableDouble(name, value);
    }
    bool SetVariableInt(const wxString& name, int32_t value)
    {
        return GetVariablesHash().SetVariableInt(name, value);
    }
    a2dNamedProperty* GetVariable(const wxString& name) const
    {
        return GetVariablesHash().GetVariable(name);
    }
    a2dNamedProperty* GetVariableClone(const wxString& name) const
    {
        return GetVariablesHash().GetVariableClone(name);
    }
    a2dObject* GetVariableRefObject(const wxString& name) const
    {
        return GetVariablesHash().GetVariableRefObject(name);
    }
    // The text of a string variable; null (and a2dError_GetVar reported) when there is none.
    const wxString* GetVariableString(const wxString& name);

    // --- directories
    // "ZOVOV2E_ART" from the variables or the environment, else "ZOVOV2E" + "/art";
    // empty (with a message box unless silent) when neither is set.
    wxString GetArtDirFromEnvironment(bool withSeparator = true, bool silent = false) const;
    // The environment variable "ZOVOV2E" as a directory; empty (with a message box)
    // when it is not set.
    wxString GetRootDirFromEnvironment(bool withSeparator = true) const;
    // The search path for configuration files; filled by the application.
    static a2dPathList& GetConfigPath();

    // --- modal UI
    // Installs runner for every modal dialog of the kit's logic and answers the one
    // installed before. The runner is not owned; null restores the default runner.
    static a2dUiRunner* SetUiRunner(a2dUiRunner* runner);
    static a2dUiRunner* GetUiRunner();

    // The globals are neither saved nor loaded: both only log "Not implemented".
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    // Sends an a2dEVT_RECORD_TEXT event from sender through this object. The base
    // event has no field for the text; richer globals override this to carry it.
    virtual void DoRecordText(wxObject* sender, const wxString& text);

    static void SetDirectLogging(bool direct) { DirectLogging() = direct; }

    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

private:
    static bool& DirectLogging();
    static std::vector<int>& IgnoredCodes();
    static bool IsIgnored(int code);
};

// The kit-wide globals object: set at program start and by a2dGeneralModule only.
extern a2dSmrtPtr<a2dGeneralGlobal> a2dTheGeneralGlobal;

// Installs a fresh a2dGeneralGlobal when the toolkit starts and releases it at exit.
class a2dGeneralModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(a2dGeneralModule);

public:
    a2dGeneralModule() = default;
    bool OnInit() override;
    void OnExit() override;
};
