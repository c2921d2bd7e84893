#include "canvas/a2dXpmText.h"

#include "canvas/a2dImage.h"

#include <wx/xpmdecod.h>

#include <algorithm>
#include <cstring>
#include <set>

bool a2dXpmText::Read(const void* data, size_t size)
{
    m_lines.clear();
    if (!data)
        return false;
    const char* bytes = static_cast<const char*>(data);
    std::string text(bytes, std::find(bytes, bytes + size, '\0'));

    // Comments out. After a comment the toolkit's reader steps over the character
    // that moves into its place, so a string starting there is not seen as one.
    size_t at = 0;
    while (at < text.size())
    {
        const char c = text[at];
        if (c == '"' || c == '\'')
        {
            size_t end = at + 1;
            while (end < text.size() && !(text[end] == c && text[end - 1] != '\\'))
                ++end;
            if (end >= text.size())
                break;
            at = end + 1;
            continue;
        }
        if (c == '/' && at + 1 < text.size() && text[at + 1] == '*')
        {
            size_t end = at + 2;
            while (end + 1 < text.size() && !(text[end] == '*' && text[end + 1] == '/'))
                ++end;
            if (end + 1 >= text.size())
                return false;
            text.erase(at, end + 2 - at);
            if (at >= text.size())
                return false;
            at += 1;
            continue;
        }
        ++at;
    }

    // The strings, each ending a line; the reader steps over the character after a
    // string's closing quote.
    std::string joined;
    joined.reserve(text.size());
    for (at = 0; at < text.size();)
    {
        if (text[at] != '"')
        {
            ++at;
            continue;
        }
        const size_t end = text.find('"', at + 1);
        if (end == std::string::npos || end + 1 >= text.size())
            return false;
        joined.append(text, at + 1, end - at - 1);
        joined += '\n';
        at = end + 2;
    }
    if (joined.empty())
        return false;

    // Every line end but the last ends a line; the last stays in the last line.
    size_t start = 0;
    for (size_t end = joined.find('\n'); end + 1 < joined.size(); end = joined.find('\n', start))
    {
        m_lines.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
    m_lines.push_back(joined.substr(start));
    return true;
}

bool a2dXpmText::Allows() const
{
    if (m_lines.empty())
        return false;
    typedef unsigned long long Count;
    const std::string& first = m_lines[0];
    Count values[4] = { 0, 0, 0, 0 };
    size_t at = 0;
    for (Count& value : values)
    {
        while (at < first.size() && (first[at] == ' ' || first[at] == '\t'))
            ++at;
        size_t digits = 0;
        for (; at < first.size() && first[at] >= '0' && first[at] <= '9'; ++at, ++digits)
        {
            if (digits >= 10)
                return false;
            value = value * 10 + Count(first[at] - '0');
        }
        if (digits == 0)
            return false;
    }
    const Count width = values[0], height = values[1], colours = values[2], perPixel = values[3];
    if (width == 0 || height == 0 || width > a2dImage::maxEmbeddedPixels || height > a2dImage::maxEmbeddedPixels ||
        width * height > a2dImage::maxEmbeddedPixels)
        return false;
    // The decoder asserts from 64 characters per pixel on.
    if (colours == 0 || perPixel == 0 || perPixel >= 64)
        return false;
    // The decoder makes the picture before it reads a colour or a row.
    if (Count(m_lines.size()) < 1 + colours + height)
        return false;
    // Two colours of one key: the decoder's table holds fewer colours than the
    // values line gives, which it asserts.
    std::set<std::string> keys;
    for (size_t line = 1; line < size_t(1 + colours); ++line)
        if (m_lines[line].size() >= perPixel && !keys.insert(m_lines[line].substr(0, size_t(perPixel))).second)
            return false;
    const Count row = width * perPixel;
    for (size_t line = size_t(1 + colours); line < size_t(1 + colours + height); ++line)
        if (Count(m_lines[line].size()) < row)
            return false;
    return true;
}

wxImage a2dXpmText::Decode() const
{
    std::vector<const char*> lines;
    lines.reserve(m_lines.size() + 1);
    for (const std::string& line : m_lines)
        lines.push_back(line.c_str());
    lines.push_back(nullptr);
    wxXPMDecoder decoder;
    return decoder.ReadData(lines.data());
}
