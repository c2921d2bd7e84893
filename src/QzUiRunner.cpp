#include "QzUiRunner.h"

#include "Components/QZMessageDlg.h"

#include <wx/numdlg.h>

#include "general/a2dGeneralGlobal.h"

void QzUiRunner::MessageWithDetails(const wxString& message, const wxString& caption,
                                    const wxString& details, long style, wxWindow* parent)
{
    QZMessageDlg dialog(parent, caption, message, details, style, 500);
    dialog.ShowModal();
}

void QzShowDetails(const wxString& message, const wxString& caption, const wxString& details,
                   long style, wxWindow* parent)
{
    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();
    if (QzUiRunner* own = dynamic_cast<QzUiRunner*>(runner))
        own->MessageWithDetails(message, caption, details, style, parent);
    else
        runner->MessageBox(details.empty() ? message : message + "\n\n" + details, caption, style,
                           parent);
}

long QzUiRunner::NumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption,
                                long value, long min, long max, wxWindow* parent)
{
    return wxGetNumberFromUser(message, prompt, caption, value, min, max, parent);
}

long QzNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption, long value,
                      long min, long max, wxWindow* parent)
{
    if (QzUiRunner* own = dynamic_cast<QzUiRunner*>(a2dGeneralGlobal::GetUiRunner()))
        return own->NumberFromUser(message, prompt, caption, value, min, max, parent);
    return wxGetNumberFromUser(message, prompt, caption, value, min, max, parent);
}
