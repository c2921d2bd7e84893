// a2dSettings: the settings dialog of the drawing tools, kept as one instance shared by all drawing
// processors. Its controls and handlers come with the drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

class a2dSettings : public wxDialog
{
public:
    a2dSettings() = default;
};
