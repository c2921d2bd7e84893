#include "general/a2dUiRunner.h"

#include "general/a2dGeneralGlobal.h"

#include <wx/choicdlg.h>
#include <wx/cmndata.h>
#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/utils.h>
#include <wx/window.h>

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

int a2dUiRunner::FileDialog(const wxString& message, const wxString& defaultDir,
                            const wxString& defaultFile, const wxString& wildcard, int flags,
                            wxWindow* parent, const wxPoint& position, int& filterIndex,
                            wxArrayString& paths)
{
    wxFileDialog dialog(parent, message, defaultDir, defaultFile, wildcard, flags, position,
                        wxDefaultSize, "filedlg");
    if (filterIndex > 0)
        dialog.SetFilterIndex(filterIndex);
    const int answer = dialog.ShowModal();
    if (answer != wxID_OK)
        return answer;
    filterIndex = dialog.GetFilterIndex();
    if (flags & wxFD_MULTIPLE)
        dialog.GetPaths(paths);
    else
        paths.Add(dialog.GetPath());
    return answer;
}

wxString a2dUiRunner::TextFromUser(const wxString& message, const wxString& caption,
                                   const wxString& defaultValue, wxWindow* parent)
{
    return wxGetTextFromUser(message, caption, defaultValue, parent, wxDefaultCoord, wxDefaultCoord, true);
}

int a2dUiRunner::SingleChoiceIndex(const wxString& message, const wxString& caption,
                                   const wxArrayString& choices, wxWindow* parent, int width,
                                   int height, int initialSelection)
{
    return wxGetSingleChoiceIndex(message, caption, choices, parent, wxDefaultCoord,
                                  wxDefaultCoord, true, width, height, initialSelection);
}

bool a2dUiRunner::Print(wxPrintout& printout, wxPrintDialogData& data, wxWindow* parent,
                        bool prompt)
{
    wxPrinter printer(&data);
    if (!printer.Print(parent, &printout, prompt))
        return false;
    data = printer.GetPrintDialogData();
    return true;
}

bool a2dUiRunner::PrintPreview(wxPrintout* preview, wxPrintout* printing, wxPrintDialogData& data,
                               const wxString& title, wxWindow* parent)
{
    // The preview owns both printouts from here on.
    wxPrintPreview* printPreview = new wxPrintPreview(preview, printing, &data);
    if (!printPreview->IsOk())
    {
        delete printPreview;
        return false;
    }
    wxPreviewFrame* frame =
        new wxPreviewFrame(printPreview, parent, title, wxDefaultPosition, wxDefaultSize,
                           wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    frame->Initialize();
    frame->Centre(wxBOTH);
    frame->Show();
    return true;
}

int a2dUiRunner::PageSetup(wxPageSetupDialogData& data, wxWindow* parent)
{
    wxPageSetupDialog dialog(parent, &data);
    const int answer = dialog.ShowModal();
    data = dialog.GetPageSetupDialogData();
    return answer;
}

int a2dUiRunner::ShowModal(wxDialog& dialog)
{
    return dialog.ShowModal();
}

bool a2dUiRunner::PopupMenu(wxWindow* window, wxMenu* menu, const wxPoint& position)
{
    if (!window || !menu)
        return false;
    return window->PopupMenu(menu, position);
}

int a2dUiRunner::DoDragDrop(wxWindow* window, wxDataObject& data, int flags)
{
    if (!window)
        return wxDragNone;
    wxDropSource source(data, window);
    return source.DoDragDrop(flags);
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
