#include "general/a2dUiRunner.h"

#include "general/a2dGeneralGlobal.h"

#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

a2dUiRunner::~a2dUiRunner() = default;

int a2dUiRunner::MessageBox(const wxString& message, const wxString& caption, long style,
                            wxWindow* parent)
{
    return wxMessageBox(message, caption, style, parent);
}

wxString a2dUiRunner::FileSelector(const wxString& message, const wxString& defaultDir,
                                   const wxString& defaultFile, const wxString& defaultExtension,
                                   const wxString& wildcard, int flags, wxWindow* parent)
{
    return wxFileSelector(message, defaultDir, defaultFile, defaultExtension, wildcard, flags,
                          parent);
}

int a2dUiRunner::SingleChoiceIndex(const wxString& message, const wxString& caption,
                                   const wxArrayString& choices, wxWindow* parent, int width,
                                   int height, int initialSelection)
{
    return wxGetSingleChoiceIndex(message, caption, choices, parent, wxDefaultCoord,
                                  wxDefaultCoord, true, width, height, initialSelection);
}

void a2dUiRunner::BeginBusyCursor()
{
    wxBeginBusyCursor();
}

void a2dUiRunner::EndBusyCursor()
{
    wxEndBusyCursor();
}

// The runner is fetched once, so that the matching end reaches the same runner even
// when another one is installed meanwhile.
a2dBusyCursor::a2dBusyCursor()
    : m_runner(a2dGeneralGlobal::GetUiRunner())
{
    m_runner->BeginBusyCursor();
}

a2dBusyCursor::~a2dBusyCursor()
{
    m_runner->EndBusyCursor();
}
