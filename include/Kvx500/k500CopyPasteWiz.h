// k500CopyPasteWiz: the paste wizard of the newer family, for the items of a
// k500CopyPaste that found no place in the target.
#pragma once

#include "QzPasteWizard.h"

class k500CopyPaste;

class k500CopyPasteWiz : public QzPasteWizard
{
public:
    k500CopyPasteWiz(wxWindow* parent, int id, const wxBitmap& bitmap) : QzPasteWizard(parent, id, bitmap) {}

    // The assignment the wizard completes; not owned.
    void SetCopyPaste(k500CopyPaste* copyPaste);
};
