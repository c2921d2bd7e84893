// a2dStyleDialog: the fill and stroke dialog, kept as one instance shared by all drawing
// processors. Its controls and handlers come with the drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

class a2dStyleDialog : public wxDialog
{
public:
    a2dStyleDialog() = default;
};
