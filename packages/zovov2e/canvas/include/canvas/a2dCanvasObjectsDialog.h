// a2dCanvasObjectsDialog: the dialog that lists the canvas objects of a drawing, kept as one instance shared by all drawing
// processors. Its controls and handlers come with the drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

class a2dCanvasObjectsDialog : public wxDialog
{
public:
    a2dCanvasObjectsDialog() = default;
};
