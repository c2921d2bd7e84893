// IdentifyDialog: the dialog that identifies the objects under the cursor, kept as one instance shared by all drawing
// processors. Its controls and handlers come with the drawing menu's dialogs.
#pragma once

#include <wx/dialog.h>

class IdentifyDialog : public wxDialog
{
public:
    IdentifyDialog() = default;
};
