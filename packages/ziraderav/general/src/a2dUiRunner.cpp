#include "general/a2dUiRunner.h"

#include <wx/msgdlg.h>

a2dUiRunner::~a2dUiRunner() = default;

int a2dUiRunner::MessageBox(const wxString& message, const wxString& caption, long style,
                            wxWindow* parent)
{
    return wxMessageBox(message, caption, style, parent);
}
