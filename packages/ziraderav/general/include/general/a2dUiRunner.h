// a2dUiRunner: the one place where the kit's logic opens modal dialogs, so that a
// test can install a scripted runner and answer them without a modal loop.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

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

    // A file selector with style flags as those of wxFileSelector (wxFD_SAVE, ...);
    // answers the chosen path, or an empty text when cancelled.
    virtual wxString FileSelector(const wxString& message, const wxString& defaultDir,
                                  const wxString& defaultFile, const wxString& defaultExtension,
                                  const wxString& wildcard, int flags, wxWindow* parent);

    // A choice of one of choices, initialSelection preselected; answers its index,
    // or -1 when cancelled.
    virtual int SingleChoiceIndex(const wxString& message, const wxString& caption,
                                  const wxArrayString& choices, wxWindow* parent, int width,
                                  int height, int initialSelection);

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
