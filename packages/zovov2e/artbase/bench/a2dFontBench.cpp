// Text layout and outlines with a FreeType font: 10,000 lines measured (extent with
// alignment) and turned into vector paths, first with an empty glyph cache and then
// with a filled one; beside it, in the same run, plain FreeType loading every glyph of
// the same lines. Prints lines per second.
#include "artbase/a2dFont.h"
#include "artbase/a2dFontFreetype.h"
#include "artbase/a2dGlobal.h"
#include "artbase/a2dVpath.h"

#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

const int LineCount = 10000;

// Lines of the kind a diagram shows: names, designations and numbers.
std::vector<wxString> MakeLines()
{
    static const char* const words[] = { "Ventil", "Zylinder", "Pumpe", "Druck", "Rueckschlag", "Filter",
                                         "Motor", "Speicher", "P1", "T", "A2", "B-3", "0,75 kW", "250 bar",
                                         "Ø16", "DN25", "Wegeventil", "4/3", "Hydraulik", "Schaltplan" };
    const size_t wordCount = sizeof(words) / sizeof(words[0]);
    std::vector<wxString> lines;
    lines.reserve(LineCount);
    unsigned state = 12345;
    for (int i = 0; i < LineCount; ++i)
    {
        wxString line;
        const int count = 3 + i % 6;
        for (int w = 0; w < count; ++w)
        {
            state = state * 1103515245u + 12345u;
            if (w)
                line += ' ';
            line += wxString::FromUTF8(words[(state >> 16) % wordCount]);
        }
        lines.push_back(line);
    }
    return lines;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One pass of the kit: extent and outline of every line; answers the segment count.
size_t KitPass(const a2dFont& font, const std::vector<wxString>& lines)
{
    size_t segments = 0;
    double y = 0.0;
    for (const wxString& line : lines)
    {
        double width = 0.0;
        font.GetTextExtent(line, wxMINX | wxBASELINE, &width);
        a2dVpath path;
        font.GetVpath(line, path, 0.0, y, wxMINX | wxBASELINE);
        segments += path.size();
        y += font.GetLineHeight();
    }
    return segments;
}

// Plain FreeType: every glyph of every line loaded and released.
bool RawPass(const wxString& file, const std::vector<wxString>& lines, size_t& glyphs)
{
    FT_Face face = nullptr;
    if (FT_New_Face(a2dGetFreetypeLibrary(), file.mb_str(), 0, &face) != 0)
        return false;
    FT_Set_Pixel_Sizes(face, 0, 1000);
    glyphs = 0;
    for (const wxString& line : lines)
        for (const wxUniChar c : line)
        {
            const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c.GetValue()));
            if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0)
                continue;
            FT_Glyph glyph;
            if (FT_Get_Glyph(face->glyph, &glyph) != 0)
                continue;
            FT_Done_Glyph(glyph);
            ++glyphs;
        }
    FT_Done_Face(face);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init(argc, argv);
    if (!init.IsOk() || !a2dGetFreetypeLibrary())
    {
        std::fprintf(stderr, "the toolkit or FreeType could not be started\n");
        return 1;
    }
    const wxString file = a2dGlobal::GetFontPathList().FindValidPath("LiberationSans-Regular.ttf", false);
    if (file.empty())
    {
        std::fprintf(stderr, "LiberationSans-Regular.ttf is not on the font path\n");
        return 1;
    }
    const std::vector<wxString> lines = MakeLines();
    size_t characters = 0;
    for (const wxString& line : lines)
        characters += line.length();

    auto start = std::chrono::steady_clock::now();
    const a2dFont font(file, 2.5);
    const size_t coldSegments = KitPass(font, lines);
    const double cold = Seconds(start);

    start = std::chrono::steady_clock::now();
    const size_t warmSegments = KitPass(font, lines);
    const double warm = Seconds(start);

    size_t glyphs = 0;
    start = std::chrono::steady_clock::now();
    if (!RawPass(file, lines, glyphs))
    {
        std::fprintf(stderr, "FreeType could not open %s\n", static_cast<const char*>(file.utf8_str()));
        return 1;
    }
    const double raw = Seconds(start);

    std::printf("font %s, %d lines, %zu characters\n", static_cast<const char*>(file.utf8_str()), LineCount,
                characters);
    std::printf("kit layout + outline, empty glyph cache: %10.0f lines/s (%zu path segments)\n", LineCount / cold,
                coldSegments);
    std::printf("kit layout + outline, filled glyph cache: %9.0f lines/s (%zu path segments)\n", LineCount / warm,
                warmSegments);
    std::printf("raw FreeType glyph load of the same characters: %5.0f lines/s (%zu glyphs)\n", LineCount / raw,
                glyphs);
    return 0;
}
