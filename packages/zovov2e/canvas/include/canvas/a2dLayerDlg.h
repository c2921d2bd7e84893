// a2dLayerDlg: the layer dialog (visible, selectable and the rest per layer), kept as one instance shared by all drawing
// processors. Its controls and handlers come with the drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

class a2dLayerDlg : public wxDialog
{
public:
    a2dLayerDlg() = default;
};
