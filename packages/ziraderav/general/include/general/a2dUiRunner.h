// a2dUiRunner: the one place where the kit's logic opens modal dialogs, so that a
// test can install a scripted runner and answer them without a modal loop.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDataObject;
class wxDialog;
class wxMenu;
class wxPageSetupDialogData;
class wxPrintDialogData;
class wxPrintout;
class wxWindow;

class a2dUiRunner
{
public:
    a2dUiRunner() = default;
    virtual ~a2dUiRunner();

    a2dUiRunner(const a2dUiRunner&) = delete;
    a2dUiRunner& operator=(const a2dUiRunner&) = delete;

    // A message box; style and answer as those of wxMessageBox (wxOK, wxYES, ...).
    virtual int MessageBox(const wxString& message, const wxString& caption, long style,
                           wxWindow* parent);

    // A text query centred on the screen; answers the text entered, or an empty
    // text when cancelled.
    virtual wxString TextFromUser(const wxString& message, const wxString& caption,
                                  const wxString& defaultValue, wxWindow* parent);

    // A file selector with style flags as those of wxFileSelector (wxFD_SAVE, ...);
    // answers the chosen path, or an empty text when cancelled.
    virtual wxString FileSelector(const wxString& message, const wxString& defaultDir,
                                  const wxString& defaultFile, const wxString& defaultExtension,
                                  const wxString& wildcard, int flags, wxWindow* parent);

    // A file dialog (flags as those of wxFileDialog, wxFD_MULTIPLE included) at position.
    // A positive filterIndex preselects that filter; on wxID_OK it holds the filter
    // the user chose and paths the chosen files. Answers the dialog's return code.
    virtual int FileDialog(const wxString& message, const wxString& defaultDir,
                           const wxString& defaultFile, const wxString& wildcard, int flags,
                           wxWindow* parent, const wxPoint& position, int& filterIndex,
                           wxArrayString& paths);

    // A choice of one of choices, initialSelection preselected; answers its index,
    // or -1 when cancelled.
    virtual int SingleChoiceIndex(const wxString& message, const wxString& caption,
                                  const wxArrayString& choices, wxWindow* parent, int width,
                                  int height, int initialSelection);

    // Prints printout (owned by the caller) on a printer made from data, asking the
    // user first when prompt is set. On success data holds the printer's settings.
    virtual bool Print(wxPrintout& printout, wxPrintDialogData& data, wxWindow* parent,
                       bool prompt);

    // Shows a print preview of preview, with printing for printing from it, in a
    // non-modal frame titled title. Takes both printouts (printing may be null).
    // False when no preview could be made (no printer).
    virtual bool PrintPreview(wxPrintout* preview, wxPrintout* printing, wxPrintDialogData& data,
                              const wxString& title, wxWindow* parent);

    // The page setup dialog on data; data takes the dialog's settings whatever the
    // user answered. Answers the dialog's return code.
    virtual int PageSetup(wxPageSetupDialogData& data, wxWindow* parent);

    // Shows dialog modally (the caller owns it) and answers its return code. A
    // scripted runner fills the dialog's controls and presses its buttons instead.
    virtual int ShowModal(wxDialog& dialog);

    // A popup menu on window at position (client coordinates); answers whether it
    // was shown.
    virtual bool PopupMenu(wxWindow* window, wxMenu* menu, const wxPoint& position);

    // Runs a drop source over window with data (desktop drag and drop, flags as
    // those of wxDropSource::DoDragDrop); answers its wxDragResult.
    virtual int DoDragDrop(wxWindow* window, wxDataObject& data, int flags);

    // The busy cursor; the calls nest.
    virtual void BeginBusyCursor();
    virtual void EndBusyCursor();
};

// Shows the installed runner's busy cursor for its lifetime.
class a2dBusyCursor
{
public:
    a2dBusyCursor();
    ~a2dBusyCursor();

    a2dBusyCursor(const a2dBusyCursor&) = delete;
    a2dBusyCursor& operator=(const a2dBusyCursor&) = delete;

private:
    a2dUiRunner* m_runner;
};
