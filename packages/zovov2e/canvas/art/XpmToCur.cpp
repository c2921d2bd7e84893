// Build tool: writes a Windows cursor file (one 32-bit image with its AND mask) from an
// XPM text, so that the kit's cursors live in the repository as readable text. The
// hot spot comes from the XPM values line ("w h colours chars x y"). Colours: "None"
// (transparent), "#RRGGBB", "black" and "white".
//   XpmToCur input.xpm output.cur
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

struct Pixel
{
    uint8_t r = 0, g = 0, b = 0;
    bool transparent = true;
};

bool Fail(const std::string& message)
{
    std::fprintf(stderr, "XpmToCur: %s\n", message.c_str());
    return false;
}

// The quoted strings of the file, in order.
std::vector<std::string> QuotedStrings(const std::string& text)
{
    std::vector<std::string> strings;
    size_t at = 0;
    while ((at = text.find('"', at)) != std::string::npos)
    {
        const size_t end = text.find('"', at + 1);
        if (end == std::string::npos)
            break;
        strings.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return strings;
}

bool ParseColour(const std::string& spec, Pixel& pixel)
{
    if (spec == "None" || spec == "none")
        return true;
    pixel.transparent = false;
    if (spec == "black")
        return true;
    if (spec == "white")
    {
        pixel.r = pixel.g = pixel.b = 255;
        return true;
    }
    if (spec.size() != 7 || spec[0] != '#' || spec.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return false;
    const unsigned long value = std::stoul(spec.substr(1), nullptr, 16);
    pixel.r = uint8_t(value >> 16);
    pixel.g = uint8_t(value >> 8);
    pixel.b = uint8_t(value);
    return true;
}

bool ReadXpm(const std::string& path, int& width, int& height, int& hotX, int& hotY,
             std::vector<Pixel>& pixels)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Fail("cannot read " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::vector<std::string> strings = QuotedStrings(buffer.str());
    if (strings.empty())
        return Fail(path + ": no XPM values line");

    std::istringstream values(strings[0]);
    int colours = 0, chars = 0;
    hotX = hotY = 0;
    if (!(values >> width >> height >> colours >> chars) || width <= 0 || height <= 0 || width > 256 ||
        height > 256 || chars != 1 || colours <= 0)
        return Fail(path + ": unsupported values line (one character per pixel, at most 256 x 256)");
    values >> hotX >> hotY;
    if (strings.size() != size_t(1 + colours + height))
        return Fail(path + ": wrong number of lines");

    std::map<char, Pixel> palette;
    for (int i = 1; i <= colours; ++i)
    {
        const std::string& line = strings[i];
        const size_t key = line.find(" c ");
        if (line.empty() || key != 1)
            return Fail(path + ": bad colour line \"" + line + "\"");
        Pixel pixel;
        if (!ParseColour(line.substr(4), pixel))
            return Fail(path + ": unknown colour \"" + line.substr(4) + "\"");
        palette[line[0]] = pixel;
    }
    pixels.clear();
    for (int y = 0; y < height; ++y)
    {
        const std::string& row = strings[1 + colours + y];
        if (int(row.size()) != width)
            return Fail(path + ": row " + std::to_string(y) + " is not " + std::to_string(width) + " wide");
        for (char c : row)
        {
            const auto found = palette.find(c);
            if (found == palette.end())
                return Fail(path + ": pixel without colour");
            pixels.push_back(found->second);
        }
    }
    return true;
}

void Put16(std::vector<uint8_t>& out, unsigned value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The file: directory (type 2, one entry with the hot spot), then a bottom-up DIB of
// double height: 32-bit colour rows, then the 1-bit AND mask (set = transparent), each
// mask row padded to 4 bytes.
std::vector<uint8_t> CurBytes(int width, int height, int hotX, int hotY, const std::vector<Pixel>& pixels)
{
    const uint32_t maskRow = uint32_t(((width + 31) / 32) * 4);
    const uint32_t dibSize = 40 + uint32_t(width * height * 4) + maskRow * uint32_t(height);
    std::vector<uint8_t> out;
    Put16(out, 0);
    Put16(out, 2);
    Put16(out, 1);
    out.push_back(uint8_t(width == 256 ? 0 : width));
    out.push_back(uint8_t(height == 256 ? 0 : height));
    out.push_back(0);
    out.push_back(0);
    Put16(out, unsigned(hotX));
    Put16(out, unsigned(hotY));
    Put32(out, dibSize);
    Put32(out, 6 + 16);

    Put32(out, 40);
    Put32(out, uint32_t(width));
    Put32(out, uint32_t(height * 2));
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, uint32_t(width * height * 4) + maskRow * uint32_t(height));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);

    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
        {
            const Pixel& p = pixels[size_t(y * width + x)];
            out.push_back(p.transparent ? 0 : p.b);
            out.push_back(p.transparent ? 0 : p.g);
            out.push_back(p.transparent ? 0 : p.r);
            out.push_back(p.transparent ? 0 : 255);
        }
    for (int y = height - 1; y >= 0; --y)
    {
        std::vector<uint8_t> row(maskRow, 0);
        for (int x = 0; x < width; ++x)
            if (pixels[size_t(y * width + x)].transparent)
                row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: XpmToCur input.xpm output.cur\n");
        return 2;
    }
    int width = 0, height = 0, hotX = 0, hotY = 0;
    std::vector<Pixel> pixels;
    if (!ReadXpm(argv[1], width, height, hotX, hotY, pixels))
        return 1;
    if (hotX < 0 || hotY < 0 || hotX >= width || hotY >= height)
    {
        Fail(std::string(argv[1]) + ": hot spot outside the image");
        return 1;
    }
    const std::vector<uint8_t> bytes = CurBytes(width, height, hotX, hotY, pixels);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
    {
        Fail(std::string("cannot write ") + argv[2]);
        return 1;
    }
    return 0;
}
