// Speed of images embedded in a document: image objects of 256 by 256 pixels saved
// as "filedata" into memory with a2dIOHandlerXmlSerOut and loaded back with
// a2dIOHandlerXmlSerIn, compared with the toolkit alone on the same pixels in the
// same run (PNG into memory and wxBase64Encode; wxBase64Decode and reading the PNG).
// The goal is at most 1.3 times the toolkit's time each way.
//
// Usage: a2dImageBench [images] [runs]
#include "xmlparse/a2dRootObjectReader.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dImage.h"
#include "general/a2dWalker_SetProperty.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/base64.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include "a2dBenchKit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using a2dBench::Clock;
using a2dBench::Seconds;

// Smooth colour fields with some noise, as photographs and drawings of plants give.
wxImage Pixels(long index)
{
    const int side = 256;
    wxImage image(side, side);
    unsigned int seed = static_cast<unsigned int>(index) * 2654435761u + 1u;
    unsigned char* p = image.GetData();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            seed = seed * 1103515245u + 12345u;
            const int noise = static_cast<int>(seed >> 28);
            *p++ = static_cast<unsigned char>((x + index * 7 + noise) & 0xff);
            *p++ = static_cast<unsigned char>((y * 2 + noise) & 0xff);
            *p++ = static_cast<unsigned char>(((x ^ y) + index) & 0xff);
        }
    return image;
}

std::vector<std::string> RawSave(const std::vector<wxImage>& images)
{
    std::vector<std::string> texts;
    for (const wxImage& image : images)
    {
        wxMemoryOutputStream stream;
        image.SaveFile(stream, wxBITMAP_TYPE_PNG);
        const wxStreamBuffer* buffer = stream.GetOutputStreamBuffer();
        texts.push_back(std::string(wxBase64Encode(buffer->GetBufferStart(), stream.GetSize()).utf8_str()));
    }
    return texts;
}

long RawLoad(const std::vector<std::string>& texts)
{
    long pixels = 0;
    for (const std::string& text : texts)
    {
        const wxMemoryBuffer bytes = wxBase64Decode(text.data(), text.size(), wxBase64DecodeMode_Strict);
        wxMemoryInputStream stream(bytes.GetData(), bytes.GetDataLen());
        wxImage image;
        if (image.LoadFile(stream, wxBITMAP_TYPE_PNG))
            pixels += static_cast<long>(image.GetWidth()) * image.GetHeight();
    }
    return pixels;
}

std::string Save(a2dCanvasObject& root)
{
    a2dWalker_SetCheck(false).Start(&root);
    a2dStringOutputStream stream;
    a2dIOHandlerXmlSerOut out;
    out.Save(stream, &root);
    return stream.GetBytes();
}

long Load(const std::string& bytes)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    a2dIOHandlerXmlSerIn in;
    a2dRootObjectReader reader;
    if (!in.Load(stream, &reader))
        return -1;
    a2dCanvasObject* root = dynamic_cast<a2dCanvasObject*>(reader.m_loaded.Get());
    if (!root || !root->HasChildren())
        return -1;
    long pixels = 0;
    for (const a2dCanvasObjectPtr& child : *root->GetChildObjectList())
        if (const a2dImage* image = dynamic_cast<const a2dImage*>(child.Get()))
            pixels += static_cast<long>(image->GetImage().GetWidth()) * image->GetImage().GetHeight();
    return pixels;
}

void Print(const char* what, double seconds, double baseline)
{
    a2dBench::PrintTime(what, seconds, baseline, "the toolkit alone", 36);
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    if (!init.IsOk())
    {
        std::fprintf(stderr, "could not start the toolkit\n");
        return 1;
    }
    wxImage::AddHandler(new wxPNGHandler);
    const long count = argc > 1 ? std::max(1L, std::atol(argv[1])) : 200L;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    std::vector<wxImage> images;
    a2dCanvasObjectPtr root = new a2dCanvasObject();
    for (long i = 0; i < count; ++i)
    {
        images.push_back(Pixels(i));
        root->Append(new a2dImage(images.back(), (i % 20) * 300.0, (i / 20) * 300.0));
    }

    double rawSave = 1e300, rawLoad = 1e300, save = 1e300, load = 1e300, expat = 1e300;
    std::string bytes;
    long rawPixels = 0, pixels = 0;
    for (int run = 0; run < runs; ++run)
    {
        Clock::time_point start = Clock::now();
        const std::vector<std::string> texts = RawSave(images);
        rawSave = std::min(rawSave, Seconds(start));

        start = Clock::now();
        rawPixels = RawLoad(texts);
        rawLoad = std::min(rawLoad, Seconds(start));

        start = Clock::now();
        bytes = Save(*root);
        save = std::min(save, Seconds(start));

        start = Clock::now();
        a2dBench::ParseRawExpat(bytes);
        expat = std::min(expat, Seconds(start));

        start = Clock::now();
        pixels = Load(bytes);
        load = std::min(load, Seconds(start));
    }
    if (pixels != rawPixels || pixels != count * 256L * 256L)
    {
        std::fprintf(stderr, "read %ld pixels, the toolkit %ld, expected %ld\n", pixels, rawPixels, count * 65536L);
        return 1;
    }
    std::printf("%ld images of 256 x 256, %.1f MB of XML, best of %d runs\n", count, bytes.size() / 1e6, runs);
    Print("toolkit: PNG to memory, Base64", rawSave, 0);
    Print("save as \"filedata\"", save, rawSave);
    Print("toolkit: Base64 decode, read PNG", rawLoad, 0);
    Print("load from \"filedata\"", load, rawLoad);
    // The part of the load no reader built on expat can avoid: the parse of the same
    // bytes with empty handlers comes on top of decoding the pixels.
    Print("expat alone, empty handlers", expat, rawLoad);
    return 0;
}
