#include "canvas/a2dElementDialogRunner.h"

#include "canvas/a2dVirtWireDlg.h"

namespace
{
a2dElementDialogRunner& DefaultRunner()
{
    static a2dElementDialogRunner runner;
    return runner;
}

a2dElementDialogRunner* installed = nullptr;
} // namespace

a2dElementDialogRunner::~a2dElementDialogRunner() = default;

int a2dElementDialogRunner::VirtWireName(a2dVirtWire* wire, const wxArrayString& choices, wxString& name,
                                         wxWindow* parent)
{
    a2dVirtWireDlg dialog(parent, wire, choices);
    const int answer = dialog.ShowModal();
    if (answer == wxID_OK)
        name = dialog.GetVirtName();
    return answer;
}

a2dElementDialogRunner* a2dElementDialogRunner::Set(a2dElementDialogRunner* runner)
{
    a2dElementDialogRunner* previous = Get();
    installed = runner;
    return previous;
}

a2dElementDialogRunner* a2dElementDialogRunner::Get()
{
    return installed ? installed : &DefaultRunner();
}
