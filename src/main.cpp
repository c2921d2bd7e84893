// The program's entry: no assertion is reported, informational messages and above
// are logged, then the toolkit runs the application.
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/log.h>

#include "AppPelvo.h"

// The toolkit makes the application object through this declaration.
wxIMPLEMENT_APP_NO_MAIN(AppPelvo);

int main(int argc, char** argv)
{
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    return wxEntry(argc, argv);
}
