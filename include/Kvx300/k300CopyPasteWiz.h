// k300CopyPasteWiz: the paste wizard of the older family, for the slots of a
// k300CopyPaste that found no place in the target.
#pragma once

#include "QzPasteWizard.h"

class k300CopyPaste;

class k300CopyPasteWiz : public QzPasteWizard
{
public:
    k300CopyPasteWiz(wxWindow* parent, int id, const wxBitmap& bitmap) : QzPasteWizard(parent, id, bitmap) {}

    // The assignment the wizard completes; not owned.
    void SetCopyPaste(k300CopyPaste* copyPaste);
};
