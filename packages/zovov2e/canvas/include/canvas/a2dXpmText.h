// a2dXpmText: an X pixmap text taken apart into its lines the way the toolkit's XPM
// reader takes it apart, in a buffer of its own, and decoded from those lines. The
// toolkit's reader copies each string over the text it comes from with strncpy, the
// ranges overlapping whenever a string is longer than the text dropped before it
// (long rows of legitimate pictures too); its line decoder gets the same lines here.
#pragma once

#include <wx/image.h>

#include <cstddef>
#include <string>
#include <vector>

class a2dXpmText
{
public:
    // Takes data apart: the text up to its first NUL, comments out (strings of either
    // quote stepped over), then the text of each double-quoted string, each ending a
    // line; lines also end where a string holds a line end. The last line keeps its
    // line end, as in the toolkit's reader. False, with no lines, for a text without
    // a string and for one the toolkit's reader would read beyond its end (an open
    // comment or string, a comment or string closing at the very end).
    bool Read(const void* data, size_t size);
    const std::vector<std::string>& GetLines() const { return m_lines; }

    // Whether the decoder may make the picture the values line gives: width, height,
    // colours and characters per pixel as plain numbers, a size a2dImage allows,
    // fewer than 64 characters per pixel, every colour line and every pixel row
    // there (so the picture made is bounded by the text's size), no colour key twice.
    bool Allows() const;

    // The picture the toolkit's line decoder makes of the lines; not ok when it
    // refuses them. Call only after Allows.
    wxImage Decode() const;

private:
    std::vector<std::string> m_lines;
};
