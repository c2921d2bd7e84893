// The header checks of a2dImage::HeaderAllows: the picture size each format's header
// gives, read the way the toolkit's decoder reads it, so that a crafted header never
// reaches a decoder that would make (or fail to make) a picture of that size.
#include "canvas/a2dImage.h"
#include "canvas/a2dXpmText.h"

#include <wx/image.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace
{
typedef unsigned long long Count;

unsigned int Le16(const unsigned char* p)
{
    return p[0] | (unsigned int)p[1] << 8;
}

std::uint32_t Le32(const unsigned char* p)
{
    return p[0] | (std::uint32_t)p[1] << 8 | (std::uint32_t)p[2] << 16 | (std::uint32_t)p[3] << 24;
}

unsigned int Be16(const unsigned char* p)
{
    return (unsigned int)p[0] << 8 | p[1];
}

std::uint32_t Be32(const unsigned char* p)
{
    return (std::uint32_t)p[0] << 24 | (std::uint32_t)p[1] << 16 | (std::uint32_t)p[2] << 8 | p[3];
}

// A picture of width by height pixels is made by the decoders before they read it.
bool SizeAllowed(Count width, Count height)
{
    return width > 0 && height > 0 && width <= a2dImage::maxEmbeddedPixels &&
           height <= a2dImage::maxEmbeddedPixels && width * height <= a2dImage::maxEmbeddedPixels;
}

bool PngAllows(const unsigned char* data, size_t size)
{
    static const unsigned char signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    if (size < 24 || std::memcmp(data, signature, sizeof signature) != 0)
        return true;
    return SizeAllowed(Be32(data + 16), Be32(data + 20));
}

bool JpegAllows(const unsigned char* data, size_t size)
{
    if (size < 4 || data[0] != 0xff || data[1] != 0xd8)
        return true;
    // Markers up to the first start of frame, which holds the size.
    size_t at = 2;
    while (at + 4 <= size)
    {
        if (data[at] != 0xff)
            return true;
        const unsigned char marker = data[at + 1];
        if (marker == 0xff)
        {
            ++at;
            continue;
        }
        const size_t length = static_cast<size_t>(data[at + 2]) << 8 | data[at + 3];
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame)
            return at + 9 > size || SizeAllowed(Be16(data + at + 7), Be16(data + at + 5));
        if (length < 2)
            return true;
        at += 2 + length;
    }
    return true;
}

// A device-independent bitmap: its header at dib (avail bytes from there), its pixels
// in pixelBytes bytes. In an icon the height counts the mask rows too.
bool DibAllows(const unsigned char* dib, size_t avail, Count pixelBytes, bool inIcon)
{
    if (avail < 12)
        return false;
    const std::uint32_t header = Le32(dib);
    long long width = 0, height = 0;
    unsigned int bits = 0;
    std::uint32_t compression = 0;
    if (header == 12)
    {
        width = Le16(dib + 4);
        height = Le16(dib + 6);
        bits = Le16(dib + 10);
    }
    else
    {
        if (header < 16 || avail < 16)
            return false;
        width = static_cast<std::int32_t>(Le32(dib + 4));
        height = static_cast<std::int32_t>(Le32(dib + 8));
        bits = Le16(dib + 14);
        if (header >= 20 && avail >= 20)
            compression = Le32(dib + 16);
    }
    // A negative height is a top-down picture; a negative width is none.
    if (height < 0)
        height = -height;
    if (inIcon)
        height /= 2;
    if (width <= 0 || !SizeAllowed(Count(width), Count(height)))
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    // Uncompressed rows (plain or with bit fields) must all be there; run-length
    // pixels are bounded by the size above.
    if (compression == 0 || compression == 3 || compression == 6)
    {
        const Count row = (Count(width) * bits + 31) / 32 * 4;
        const Count last = (Count(width) * bits + 7) / 8;
        if (row * Count(height - 1) + last > pixelBytes)
            return false;
    }
    return true;
}

// The toolkit's bitmap reader takes any two bytes for the signature.
bool BmpAllows(const unsigned char* data, size_t size)
{
    if (size < 14)
        return true;
    const std::uint32_t offset = Le32(data + 10);
    const Count pixelBytes = offset < size ? size - offset : 0;
    return DibAllows(data + 14, size - 14, pixelBytes, false);
}

// An icon or cursor directory: every picture in it is checked, whichever the decoder
// picks.
bool IcoAllows(const unsigned char* data, size_t size)
{
    if (size < 6)
        return false;
    const unsigned int count = Le16(data + 4);
    if (count == 0 || size < 6 + 16 * Count(count))
        return false;
    for (unsigned int i = 0; i < count; ++i)
    {
        const unsigned char* entry = data + 6 + 16 * i;
        const std::uint32_t offset = Le32(entry + 12);
        if (offset >= size)
            return false;
        const unsigned char* picture = data + offset;
        const size_t avail = size - offset;
        if (avail >= 8 && picture[0] == 0x89 && picture[1] == 'P')
        {
            if (!PngAllows(picture, avail))
                return false;
            continue;
        }
        if (avail < 4)
            return false;
        const std::uint32_t header = Le32(picture);
        if (!DibAllows(picture, avail, header < avail ? avail - header : 0, true))
            return false;
    }
    return true;
}

// An animated cursor: a RIFF file whose "icon" chunks are icon files.
bool AniAllows(const unsigned char* data, size_t size)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0)
        return true;
    size_t at = 12;
    while (at + 8 <= size)
    {
        const std::uint32_t length = Le32(data + at + 4);
        const size_t start = at + 8;
        const size_t end = length <= size - start ? start + length : size;
        if (std::memcmp(data + at, "icon", 4) == 0 && !IcoAllows(data + start, end - start))
            return false;
        // A list holds chunks of its own after its four-letter kind.
        if (std::memcmp(data + at, "LIST", 4) == 0 && length >= 4)
            at = start + 4;
        else
            at = end + (length & 1);
    }
    return true;
}

// Portable any-map as the toolkit's reader takes it: comment lines only where it
// skips them, the rest of the magic line ignored, then width, height and maximum as
// words; a word that is not a plain number is refused.
bool PnmAllows(const unsigned char* data, size_t size)
{
    size_t at = 0;
    auto skipLine = [&]() {
        while (at < size && data[at] != '\n' && data[at] != '\r')
            ++at;
        if (at < size && data[at] == '\r')
            ++at;
        if (at < size && data[at] == '\n')
            ++at;
    };
    auto skipComments = [&]() {
        while (at < size && data[at] == '#')
            skipLine();
    };
    auto separator = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    auto word = [&](Count& value) {
        while (at < size && separator(data[at]))
            ++at;
        if (at >= size)
            return false;
        value = 0;
        size_t digits = 0;
        for (; at < size && !separator(data[at]); ++at, ++digits)
        {
            if (data[at] < '0' || data[at] > '9' || digits >= 10)
                return false;
            value = value * 10 + (data[at] - '0');
        }
        // The separator that ends the word is read with it.
        if (at < size)
            ++at;
        return true;
    };
    skipComments();
    // Anything else the toolkit's reader does not read as an any-map either, but its
    // text reader can find a magic further on and then take stray words as sizes.
    if (at + 2 > size || data[at] != 'P')
        return false;
    const unsigned char kind = data[at + 1];
    if (kind != '2' && kind != '3' && kind != '5' && kind != '6')
        return false;
    at += 2;
    // Its text reader starts right after the magic and takes a UTF-16 byte order mark
    // there for the encoding of the rest, so it reads other words as the sizes.
    if (at + 2 <= size && ((data[at] == 0xff && data[at + 1] == 0xfe) || (data[at] == 0xfe && data[at + 1] == 0xff)))
        return false;
    skipLine();
    skipComments();
    Count width = 0, height = 0, maximum = 0;
    if (!word(width) || !word(height))
        return false;
    skipComments();
    if (!word(maximum) || maximum == 0 || maximum > 65535 || !SizeAllowed(width, height))
        return false;
    // The toolkit's text reader ends a line at a NUL and then reads other words as
    // the sizes than the ones above.
    if (std::memchr(data, 0, at) != nullptr)
        return false;
    // Nor does it end a line at a lone carriage return as the reader above does.
    for (size_t i = 0; i + 1 < at; ++i)
        if (data[i] == '\r' && data[i + 1] != '\n')
            return false;
    const Count samples = width * height * (kind == '3' || kind == '6' ? 3 : 1);
    const Count left = size - at;
    // Raw samples take a byte each at least, written ones a digit and a separator.
    return kind == '5' || kind == '6' ? samples <= left : samples * 2 - 1 <= left;
}

bool PcxAllows(const unsigned char* data, size_t size)
{
    if (size < 128)
        return false;
    const long long width = (long long)Le16(data + 8) - Le16(data + 4) + 1;
    const long long height = (long long)Le16(data + 10) - Le16(data + 6) + 1;
    return width > 0 && height > 0 && SizeAllowed(Count(width), Count(height));
}

bool TgaAllows(const unsigned char* data, size_t size)
{
    return size >= 18 && SizeAllowed(Le16(data + 12), Le16(data + 14));
}

// Every picture of a GIF file: the decoder keeps them all.
bool GifAllows(const unsigned char* data, size_t size)
{
    if (size < 13 || std::memcmp(data, "GIF", 3) != 0)
        return true;
    size_t at = 13;
    if (data[10] & 0x80)
        at += 3u << ((data[10] & 7) + 1);
    Count total = 0;
    auto skipBlocks = [&]() {
        while (at < size && data[at] != 0)
            at += 1 + data[at];
        ++at;
    };
    while (at < size)
    {
        const unsigned char block = data[at];
        if (block == 0x3b)
            break;
        if (block == 0x21)
        {
            at += 2;
            skipBlocks();
            continue;
        }
        if (block != 0x2c || at + 10 > size)
            break;
        const Count width = Le16(data + at + 5);
        const Count height = Le16(data + at + 7);
        if (!SizeAllowed(width, height))
            return false;
        total += width * height;
        if (total > a2dImage::maxEmbeddedPixels)
            return false;
        const unsigned char flags = data[at + 9];
        at += 10;
        if (flags & 0x80)
            at += 3u << ((flags & 7) + 1);
        // The code size, then the pixel blocks.
        ++at;
        skipBlocks();
    }
    return true;
}

// An IFF picture: the size in its bitmap header chunk.
bool IffAllows(const unsigned char* data, size_t size)
{
    if (size < 12 || std::memcmp(data, "FORM", 4) != 0)
        return true;
    size_t at = 12;
    while (at + 8 <= size)
    {
        const std::uint32_t length = Be32(data + at + 4);
        if (std::memcmp(data + at, "BMHD", 4) == 0)
            return at + 12 <= size && SizeAllowed(Be16(data + at + 8), Be16(data + at + 10));
        if (length > size - at - 8)
            break;
        at += 8 + length + (length & 1);
    }
    return true;
}

// The first picture of a TIFF file, which the decoder reads.
bool TiffAllows(const unsigned char* data, size_t size)
{
    if (size < 8)
        return false;
    const bool little = data[0] == 'I' && data[1] == 'I';
    if (!little && !(data[0] == 'M' && data[1] == 'M'))
        return true;
    auto u16 = [&](size_t at) { return little ? Le16(data + at) : Be16(data + at); };
    auto u32 = [&](size_t at) { return little ? Le32(data + at) : Be32(data + at); };
    if (u16(2) != 42)
        return true;
    const std::uint32_t directory = u32(4);
    if (directory > size || size - directory < 2)
        return false;
    const unsigned int entries = u16(directory);
    Count width = 0, height = 0;
    for (unsigned int i = 0; i < entries; ++i)
    {
        const size_t entry = directory + 2 + 12 * size_t(i);
        if (entry + 12 > size)
            return false;
        const unsigned int tag = u16(entry);
        const unsigned int type = u16(entry + 2);
        if (tag != 256 && tag != 257)
            continue;
        // A short sits in the first half of the value field.
        const Count value = type == 3 ? u16(entry + 8) : u32(entry + 8);
        (tag == 256 ? width : height) = value;
    }
    return SizeAllowed(width, height);
}

// X pixmap: the values line of the text as the toolkit's reader takes it apart; texts
// it would read beyond their end are refused, and so are pixel rows not all there.
bool XpmAllows(const unsigned char* data, size_t size)
{
    a2dXpmText text;
    return text.Read(data, size) && text.Allows();
}
} // namespace

bool a2dImage::HeaderAllows(int type, const void* bytes, size_t size)
{
    const unsigned char* data = static_cast<const unsigned char*>(bytes);
    if (!data || size == 0)
        return false;
    switch (type)
    {
        case wxBITMAP_TYPE_PNG:
            return PngAllows(data, size);
        case wxBITMAP_TYPE_JPEG:
            return JpegAllows(data, size);
        case wxBITMAP_TYPE_BMP:
            return BmpAllows(data, size);
        case wxBITMAP_TYPE_ICO:
        case wxBITMAP_TYPE_CUR:
            return IcoAllows(data, size);
        case wxBITMAP_TYPE_ANI:
            return AniAllows(data, size);
        case wxBITMAP_TYPE_PNM:
            return PnmAllows(data, size);
        case wxBITMAP_TYPE_PCX:
            return PcxAllows(data, size);
        case wxBITMAP_TYPE_TGA:
            return TgaAllows(data, size);
        case wxBITMAP_TYPE_GIF:
            return GifAllows(data, size);
        case wxBITMAP_TYPE_IFF:
            return IffAllows(data, size);
        case wxBITMAP_TYPE_TIFF:
            return TiffAllows(data, size);
        case wxBITMAP_TYPE_XPM:
            return XpmAllows(data, size);
        default:
            return true;
    }
}
