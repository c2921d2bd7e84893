// a2dTransDlg: the transform dialog, kept as one instance shared by all drawing
// processors. Its controls and handlers come with the drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

class a2dTransDlg : public wxDialog
{
public:
    a2dTransDlg() = default;
};
