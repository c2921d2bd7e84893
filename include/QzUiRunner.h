// The application's runner of modal dialogs: the kit's runner with the program's
// own dialogs. The start-up installs it; tests install a scripted one.
#pragma once

#include "general/a2dUiRunner.h"

class QzUiRunner : public a2dUiRunner
{
public:
    // An error report with a longer details text (the collected messages of a
    // failed load); style as that of wxMessageBox. Shows QZMessageDlg, details 500
    // pixels wide.
    virtual void MessageWithDetails(const wxString& message, const wxString& caption,
                                    const wxString& details, long style, wxWindow* parent);
    // The toolkit's number prompt; answers the number, or -1 when cancelled.
    virtual long NumberFromUser(const wxString& message, const wxString& prompt,
                                const wxString& caption, long value, long min, long max,
                                wxWindow* parent);
};

// Shows an error report through the installed runner: the application's report
// dialog, or the kit's message box with the details appended where the installed
// runner is the kit's own.
void QzShowDetails(const wxString& message, const wxString& caption, const wxString& details,
                   long style, wxWindow* parent);

// The number prompt through the installed runner (the toolkit's own prompt where the
// installed runner is the kit's).
long QzNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption,
                      long value, long min, long max, wxWindow* parent);
