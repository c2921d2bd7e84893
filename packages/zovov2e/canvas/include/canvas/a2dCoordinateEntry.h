// a2dCoordinateEntry: the coordinate entry dialog, kept as one instance shared by all drawing
// processors. Its controls and handlers come with the drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

class a2dCoordinateEntry : public wxDialog
{
public:
    a2dCoordinateEntry() = default;
};
