// Shared by the framework's sources: where reports go and how the document manager
// is reached.
#pragma once

#include <wx/app.h>
#include <wx/string.h>

#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocviewGlobal.h"

namespace a2dDocviewInternal
{

// The docview globals, or the general ones while the framework has none.
inline a2dGeneralGlobal* Reporter()
{
    if (a2dTheDocviewGlobal)
        return a2dTheDocviewGlobal;
    return a2dTheGeneralGlobal.Get();
}

inline void Report(const a2dError& error, const wxString& message = wxEmptyString)
{
    if (a2dGeneralGlobal* globals = Reporter())
        globals->ReportError(error, message);
}

inline a2dDocumentCommandProcessor* Manager()
{
    return a2dTheDocviewGlobal ? a2dTheDocviewGlobal->GetDocviewCommandProcessor() : nullptr;
}

// The GUI application object; null in a program without windows.
inline wxApp* GuiApp()
{
    return dynamic_cast<wxApp*>(wxAppConsole::GetInstance());
}

} // namespace a2dDocviewInternal
