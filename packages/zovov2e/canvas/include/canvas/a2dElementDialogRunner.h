// a2dElementDialogRunner: runs the modal dialogs of element editing (DoStartEdit), so
// that the whole OK and cancel flow is tested with a scripted runner and no modal loop.
// The default runner builds and shows the real dialog.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxWindow;
class a2dVirtWire;

class a2dElementDialogRunner
{
public:
    a2dElementDialogRunner() = default;
    virtual ~a2dElementDialogRunner();

    a2dElementDialogRunner(const a2dElementDialogRunner&) = delete;
    a2dElementDialogRunner& operator=(const a2dElementDialogRunner&) = delete;

    // The name dialog of a virtual wire (a2dVirtWireDlg) for wire, with the names of
    // choices; answers the dialog's return code, and on wxID_OK the chosen name in name.
    virtual int VirtWireName(a2dVirtWire* wire, const wxArrayString& choices, wxString& name, wxWindow* parent);

    // Installs runner and answers the one installed before; not owned; null restores
    // the default runner.
    static a2dElementDialogRunner* Set(a2dElementDialogRunner* runner);
    static a2dElementDialogRunner* Get();
};
