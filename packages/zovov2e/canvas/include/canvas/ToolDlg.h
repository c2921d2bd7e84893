// ToolDlg: the tool dialog, kept as one instance shared by all drawing
// processors. Its controls and handlers come with the drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

class ToolDlg : public wxDialog
{
public:
    ToolDlg() = default;
};
