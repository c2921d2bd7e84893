// a2dUiRunner: the one place where the kit's logic opens modal dialogs, so that a
// test can install a scripted runner and answer them without a modal loop.
#pragma once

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
};
