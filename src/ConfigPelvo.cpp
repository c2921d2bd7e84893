#include "ConfigPelvo.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/stdpaths.h>
#include <wx/wfstream.h>

#include "artbase/a2dStockStyles.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dDocviewGlobal.h"
#include "general/a2dFileConfigText.h"
#include "general/a2dSafeFileWriter.h"

namespace
{

std::unique_ptr<ConfigPelvo> g_config;

wxString UserConfigRoot()
{
    return wxFileName::DirName(wxStandardPaths::Get().GetUserConfigDir()).GetPath(
        wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}

} // namespace

void InitStandardPathsFileLayout()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_Classic);
    if (wxFileName::DirExists(UserConfigRoot() + ".Vandrel/Pelvo2"))
        return;
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    if (!wxFileName::DirExists(paths.GetUserConfigDir()))
        paths.SetFileLayout(wxStandardPaths::FileLayout_Classic);
}

ConfigPelvo::ConfigPelvo()
    : m_globalStroke(*wxBLACK, 20.0, a2dSTROKE_SOLID),
      m_config(new wxFileConfig(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0))
{
    m_lastOpenDir = wxStandardPaths::Get().GetDocumentsDir();
    m_lastImportDir = m_lastOpenDir;
    m_globalStroke.SetCap(wxCAP_ROUND);
    m_globalStroke.SetJoin(wxJOIN_ROUND);
    if (a2dStockTransparentFill)
    {
        m_globalFill = *a2dStockTransparentFill;
        m_textFill = *a2dStockTransparentFill;
    }
}

void ConfigPelvo::Create()
{
    g_config.reset(new ConfigPelvo);
}

void ConfigPelvo::Destroy()
{
    g_config.reset();
}

ConfigPelvo* ConfigPelvo::Get()
{
    return g_config.get();
}

wxString ConfigPelvo::GetConfigDir()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    const wxString programDir =
        wxFileName(paths.GetExecutablePath()).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    if (wxFileName::FileExists(programDir + "UseLocalCfg.ini"))
        return programDir;
    const wxString vendor = paths.GetFileLayout() == wxStandardPaths::FileLayout_XDG ? "Vandrel" : ".Vandrel";
    return UserConfigRoot() + vendor + "/Pelvo2/";
}

void ConfigPelvo::Read()
{
    const wxString file = GetConfigFile();
    if (!wxFileName::FileExists(file))
        return;
    wxFileInputStream input(file);
    if (!input.IsOk())
        return;
    // A hand-edited file may hold lines the toolkit's parser asserts on.
    m_config = a2dReadFileConfig(input, file);
}

bool ConfigPelvo::Write()
{
    const wxString dir = GetConfigDir();
    if (!wxFileName::DirExists(dir) && !wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
    {
        wxLogError(_("Cannot create the settings directory %s."), dir);
        return false;
    }
    a2dSafeFileWriter writer(GetConfigFile());
    if (writer.IsOk() && m_config->Save(writer.GetStream()) && writer.Commit())
        return true;
    wxLogError(_("Cannot write the settings file %s."), GetConfigFile());
    return false;
}

void ConfigPelvo::UpdatePreferredDocTemplates(bool store)
{
    // Without a document manager there is nothing to exchange.
    if (a2dDocumentCommandProcessor* processor =
            a2dTheDocviewGlobal ? a2dTheDocviewGlobal->GetDocviewCommandProcessor() : nullptr)
        UpdatePreferredDocTemplates(*processor, store);
}

void ConfigPelvo::UpdatePreferredDocTemplates(a2dDocumentCommandProcessor& processor, bool store)
{
    const a2dDocumentTemplateList& templates = processor.GetDocTemplates();
    wxASSERT_MSG(!templates.empty(), "document templates don't exist");
    if (store)
    {
        if (const a2dDocumentTemplate* open = processor.GetLastOpenTemplate())
        {
            m_lastOpenDoc = open->GetDefaultExtension();
            m_lastOpenDir = open->GetDirectory();
        }
        const a2dDocumentTemplate* import = processor.GetLastImportTemplate();
        if (!import)
            import = processor.GetLastExportTemplate();
        if (import)
        {
            m_lastImportDoc = import->GetDefaultExtension();
            m_lastImportDir = import->GetDirectory();
        }
        return;
    }
    for (const a2dSmrtPtr<a2dDocumentTemplate>& docTemplate : templates)
    {
        if (!docTemplate || docTemplate->GetDocumentTypeName() != wxS("QzDocument"))
            continue;
        if (docTemplate->GetDefaultExtension() == m_lastOpenDoc)
        {
            processor.SetLastOpenTemplate(docTemplate.Get());
            docTemplate->SetDirectory(m_lastOpenDir);
        }
        if (docTemplate->GetDefaultExtension() == m_lastImportDoc)
        {
            processor.SetLastImportTemplate(docTemplate.Get());
            processor.SetLastExportTemplate(docTemplate.Get());
            docTemplate->SetDirectory(m_lastImportDir);
        }
    }
}
