// Helpers of the font tests: a guard of the font path, the directory of the Liberation
// fonts, and a writer of small stroke font files in the *.chr format.
#pragma once

#include "artbase/a2dFont.h"
#include "artbase/a2dGlobal.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <string>
#include <vector>

namespace a2dFontTest
{

// Puts back the font path and empties the font cache when it dies; the cache is also
// emptied when it is made, so each test starts without cached fonts.
class FontPathGuard
{
public:
    FontPathGuard() : m_saved(a2dGlobal::GetFontPathList()) { a2dFont::GetFontCache().clear(); }
    ~FontPathGuard()
    {
        a2dGlobal::GetFontPathList() = m_saved;
        a2dFont::GetFontCache().clear();
    }
    // Only these directories from now on.
    void Use(const std::vector<wxString>& dirs)
    {
        a2dPathList& path = a2dGlobal::GetFontPathList();
        path.Clear();
        for (const wxString& dir : dirs)
            path.Add(dir);
    }

private:
    a2dPathList m_saved;
};

// The directory of "LiberationSans-Regular.ttf" as the default font path finds it.
inline wxString LiberationDir()
{
    const wxString found = a2dGlobal::GetFontPathList().FindValidPath("LiberationSans-Regular.ttf", false);
    return found.empty() ? wxString() : wxFileName(found).GetPath();
}

inline bool CopyInto(const wxString& source, const wxString& dir)
{
    return wxCopyFile(source, wxFileName(dir, wxFileName(source).GetFullName()).GetFullPath());
}

// One character of a stroke font: its code, advance width and commands (opcode 2 move,
// 3 draw, 0 end, 1 ignored; coordinates -64 to 63).
struct ChrCommand
{
    int op;
    int x;
    int y;
};

struct ChrGlyph
{
    std::vector<ChrCommand> commands;
    unsigned char width = 0;
};

// A stroke font file as the loader reads it; the fields may be set to damaged values.
struct ChrFont
{
    std::string description = "Test stroke font";
    std::string code = "SIMP";
    unsigned char first = 'A';
    std::vector<ChrGlyph> glyphs;
    signed char top = 10;
    signed char baseline = 0;
    signed char bottom = -3;
    char plus = '+';
    bool endCommands = true;

    static unsigned char Byte(int op, int value, int bit)
    {
        return static_cast<unsigned char>((value & 0x7F) | (((op >> bit) & 1) << 7));
    }

    std::vector<unsigned char> Bytes() const
    {
        std::vector<unsigned char> b = { 0x50, 0x4B, 0x08, 0x08, 'B', 'G', 'I', ' ' };
        b.insert(b.end(), description.begin(), description.end());
        b.push_back(0x1A);
        const size_t sizes = b.size();
        const size_t header = sizes + 12 + 4;
        auto put16 = [&b](size_t at, unsigned value)
        {
            b[at] = static_cast<unsigned char>(value & 0xFF);
            b[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
        };
        b.resize(header + 16, 0);
        put16(sizes, static_cast<unsigned>(header));
        for (size_t i = 0; i < 4; ++i)
            b[sizes + 2 + i] = i < code.size() ? static_cast<unsigned char>(code[i]) : ' ';
        b[sizes + 8] = 1;
        b[sizes + 10] = 1;

        const unsigned count = static_cast<unsigned>(glyphs.size());
        b[header] = static_cast<unsigned char>(plus);
        put16(header + 1, count);
        b[header + 4] = first;
        const unsigned strokeOffset = 16 + 3 * count;
        put16(header + 5, strokeOffset);
        b[header + 8] = static_cast<unsigned char>(top);
        b[header + 9] = static_cast<unsigned char>(baseline);
        b[header + 10] = static_cast<unsigned char>(bottom);

        b.resize(header + strokeOffset, 0);
        std::vector<unsigned char> strokes;
        for (unsigned k = 0; k < count; ++k)
        {
            put16(header + 16 + 2 * k, static_cast<unsigned>(strokes.size()));
            b[header + 16 + 2 * count + k] = glyphs[k].width;
            for (const ChrCommand& command : glyphs[k].commands)
            {
                strokes.push_back(Byte(command.op, command.x, 1));
                strokes.push_back(Byte(command.op, command.y, 0));
            }
            if (endCommands)
            {
                strokes.push_back(0);
                strokes.push_back(0);
            }
        }
        b.insert(b.end(), strokes.begin(), strokes.end());
        return b;
    }

    bool Write(const wxString& path) const { return WriteBytes(path, Bytes()); }

    static bool WriteBytes(const wxString& path, const std::vector<unsigned char>& bytes)
    {
        wxFFile file(path, "wb");
        return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size();
    }
};

} // namespace a2dFontTest
