// LayerPropertiesDialog: the layer properties dialog, kept as one instance shared by all drawing
// processors. Its controls and handlers come with the drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

class LayerPropertiesDialog : public wxDialog
{
public:
    LayerPropertiesDialog() = default;
};
