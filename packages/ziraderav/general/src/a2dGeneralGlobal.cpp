#include "general/a2dGeneralGlobal.h"
#include "general/a2dCommandProcessorEvent.h"

#include <wx/defs.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(a2dGeneralGlobal, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dGeneralModule, wxModule);

a2dSmrtPtr<a2dGeneralGlobal> a2dTheGeneralGlobal(new a2dGeneralGlobal);

namespace
{

// Writes message at level, when the log (for this thread) accepts that level.
void LogAt(wxLogLevel level, const char* function, const wxString& message)
{
    if (!wxLog::IsLevelEnabled(level, wxLOG_COMPONENT))
        return;
    wxLogger(level, __FILE__, __LINE__, function, wxLOG_COMPONENT).Log("%s", message);
}

a2dUiRunner*& InstalledUiRunner()
{
    static a2dUiRunner* runner = nullptr;
    return runner;
}

} // namespace

// ----------------------------------------------------------------------------
// static stores
// ----------------------------------------------------------------------------

a2dVariablesMap& a2dGeneralGlobal::GetVariablesHash()
{
    static a2dVariablesMap variables;
    return variables;
}

a2dErrorVector& a2dGeneralGlobal::GetErrors()
{
    static a2dErrorVector errors;
    return errors;
}

a2dPathList& a2dGeneralGlobal::GetConfigPath()
{
    static a2dPathList configPath;
    return configPath;
}

bool& a2dGeneralGlobal::DirectLogging()
{
    static bool direct = true;
    return direct;
}

std::vector<int>& a2dGeneralGlobal::IgnoredCodes()
{
    static std::vector<int> codes;
    return codes;
}

bool a2dGeneralGlobal::IsIgnored(int code)
{
    const std::vector<int>& codes = IgnoredCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

a2dUiRunner* a2dGeneralGlobal::SetUiRunner(a2dUiRunner* runner)
{
    a2dUiRunner* previous = InstalledUiRunner();
    InstalledUiRunner() = runner;
    return previous;
}

a2dUiRunner* a2dGeneralGlobal::GetUiRunner()
{
    static a2dUiRunner defaultRunner;
    a2dUiRunner* runner = InstalledUiRunner();
    return runner ? runner : &defaultRunner;
}

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dGeneralGlobal::a2dGeneralGlobal()
{
    // Touching the stores here makes them outlive every globals object made at
    // program start, whose destructor still empties the error list at exit.
    GetVariablesHash();
    GetErrors();
    GetConfigPath();
    IgnoredCodes();
    SetDirectLogging(true);
}

a2dGeneralGlobal::~a2dGeneralGlobal()
{
    GetErrors().clear();
}

a2dObject* a2dGeneralGlobal::DoClone(CloneOptions, a2dRefMap*) const
{
    wxLogMessage(_("Not implemented"));
    return nullptr;
}

void a2dGeneralGlobal::DoSave(wxObject*, a2dIOHandlerXmlSerOut&, a2dXmlSer_flag, a2dObjectList*)
{
    wxLogMessage(_("Not implemented"));
}

void a2dGeneralGlobal::DoLoad(wxObject*, a2dIOHandlerXmlSerIn&, a2dXmlSer_flag)
{
    wxLogMessage(_("Not implemented"));
}

// ----------------------------------------------------------------------------
// errors and warnings
// ----------------------------------------------------------------------------

void a2dGeneralGlobal::ClearErrors()
{
    GetErrors().clear();
}

void a2dGeneralGlobal::ReportError(const a2dError& error, const wxString& text)
{
    if (IsIgnored(error.GetErrorCode()))
        return;
    a2dError record(error);
    if (!text.empty())
        record.SetMessage(text);
    GetErrors().push_back(record);
    if (DirectLogging())
        LogAt(wxLOG_Error, "ReportError", record.GetErrorMessage());
}

void a2dGeneralGlobal::ReportWarning(const a2dError& error, const wxString& text)
{
    if (IsIgnored(error.GetErrorCode()))
        return;
    // The code is taken from error itself, so that a record without a name (every
    // queued copy) keeps its kind.
    a2dError record(error);
    record.m_warning = true;
    const wxString message = text.empty() ? error.GetErrorMessage() : text;
    record.SetMessage(message);
    GetErrors().push_back(record);
    if (DirectLogging())
        LogAt(wxLOG_Warning, "ReportWarning", message);
}

void a2dGeneralGlobal::SendToLogTarget()
{
    if (!DirectLogging())
    {
        // By index: a log target may report again while we write.
        for (size_t i = 0; i < GetErrors().size(); ++i)
        {
            const wxString message = GetErrors()[i].GetErrorMessage();
            LogAt(wxLOG_Error, "SendToLogTarget", message);
        }
    }
    ClearErrors();
}

a2dError a2dGeneralGlobal::GetLastError() const
{
    const a2dErrorVector& errors = GetErrors();
    return errors.empty() ? a2dError(a2dError_NoError) : a2dError(errors.back());
}

int a2dGeneralGlobal::GetLastErrorCode() const
{
    const a2dErrorVector& errors = GetErrors();
    return errors.empty() ? a2dError_NoError.GetErrorCode() : errors.back().GetErrorCode();
}

wxString a2dGeneralGlobal::GetErrorsAsString() const
{
    wxString all;
    for (const a2dError& error : GetErrors())
        all << error.GetErrorMessage() << ".\n";
    return all;
}

void a2dGeneralGlobal::IgnoreError(int code)
{
    if (!IsIgnored(code))
        IgnoredCodes().push_back(code);
}

// ----------------------------------------------------------------------------
// text recorder
// ----------------------------------------------------------------------------

void a2dGeneralGlobal::DoRecordText(wxObject* sender, const wxString&)
{
    a2dCommandProcessorEvent event(a2dEVT_RECORD_TEXT, nullptr);
    event.SetEventObject(sender);
    ProcessEvent(event);
}

// ----------------------------------------------------------------------------
// variables and directories
// ----------------------------------------------------------------------------

const wxString* a2dGeneralGlobal::GetVariableString(const wxString& name)
{
    const wxString* text = GetVariablesHash().GetVariableString(name);
    if (!text)
        ReportError(a2dError_GetVar, _("wrong variable name, variable does not exist"));
    return text;
}

wxString a2dGeneralGlobal::GetArtDirFromEnvironment(bool withSeparator, bool silent) const
{
    wxString artdir;
    if (const wxString* stored = GetVariablesHash().GetVariableString("ZOVOV2E_ART"))
        artdir = *stored;
    if (artdir.empty())
    {
        wxGetEnv("ZOVOV2E_ART", &artdir);
        if (artdir.empty())
        {
            wxString root;
            if (wxGetEnv("ZOVOV2E", &root) && !root.empty())
                artdir = root + "/" + "art";
        }
    }
    if (artdir.empty())
    {
        if (!silent)
            GetUiRunner()->MessageBox(
                _("ZOVOV2E_ART or ZOVOV2E variable not set\nPlease set the ZOVOV2E environment "
                  "string to the correct dir.\n\nExample : ZOVOV2E=c:\\zoVov2E\n\n"),
                _("environment error"), wxOK, nullptr);
        return wxString();
    }
    if (withSeparator)
        artdir += "/";
    return artdir;
}

wxString a2dGeneralGlobal::GetRootDirFromEnvironment(bool withSeparator) const
{
    wxString value;
    wxGetEnv("ZOVOV2E", &value);
    const wxFileName dir = wxFileName::DirName(value);
    wxString root = dir.GetVolume();
    if (!root.empty())
        root += wxFileName::GetVolumeSeparator();
    root += dir.GetPath(0);
    if (root.empty())
    {
        GetUiRunner()->MessageBox(
            _(" ZOVOV2E variable not set\nPlease set the ZOVOV2E environment string to the "
              "correct dir.\n\nExample : ZOVOV2E=c:\\zoVov2E\n\n"),
            _("environment error"), wxOK, nullptr);
        return root;
    }
    if (withSeparator)
        root += "/";
    return root;
}

// ----------------------------------------------------------------------------
// a2dGeneralModule
// ----------------------------------------------------------------------------

bool a2dGeneralModule::OnInit()
{
    a2dTheGeneralGlobal = new a2dGeneralGlobal;
    return true;
}

void a2dGeneralModule::OnExit()
{
    a2dTheGeneralGlobal = nullptr;
}
