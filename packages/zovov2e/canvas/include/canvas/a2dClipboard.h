// a2dClipboard: the kit's way to the system clipboard (text) and the bell, installed
// in the canvas globals, so that a test can script it and nothing needs a desktop.
#pragma once

#include <wx/string.h>

class a2dClipboard
{
public:
    a2dClipboard() = default;
    virtual ~a2dClipboard();

    a2dClipboard(const a2dClipboard&) = delete;
    a2dClipboard& operator=(const a2dClipboard&) = delete;

    // The clipboard's text; false when it cannot be opened or holds no text.
    virtual bool GetText(wxString& text);
    // Puts text on the clipboard; false when it cannot be opened.
    virtual bool SetText(const wxString& text);
    // Rings the bell.
    virtual void Bell();
};
