// a2dPathSettings: the dialog of path types and contour widths, kept as one instance shared by all drawing
// processors. Its controls and handlers come with the drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

class a2dPathSettings : public wxDialog
{
public:
    a2dPathSettings() = default;
};
