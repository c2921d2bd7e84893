// Settings files read into the toolkit's file configuration. Its parser asserts on
// two kinds of lines a hand-edited or damaged file may hold: an entry without a key
// ("=value") and the header of a group that had a header before. The text is
// mended first: such entries are left out, and the sections of a repeated group
// are joined under its first header, each reported as a warning (a2dError_LoadFile)
// with its line number. Everything else reaches the parser as written.
#pragma once

#include <wx/fileconf.h>
#include <wx/stream.h>
#include <wx/string.h>

#include <memory>
#include <vector>

// The configuration in the bytes of stream (UTF-8, else Latin-1, as the toolkit
// reads them); name only labels the warnings.
std::unique_ptr<wxFileConfig> a2dReadFileConfig(wxInputStream& stream, const wxString& name = wxEmptyString);

// text mended as above; each mend's description is added to mends when given.
wxString a2dMendFileConfigText(const wxString& text, std::vector<wxString>* mends = nullptr);
