// The image object's reader of embedded pixels. The first byte picks the format code
// (PNG, JPEG, none, one without a handler); the rest is read three ways: as the
// "filedata" text (strict Base64, size check, decoding), as the image bytes
// themselves, and inside an image element of a document, which gives a blank image
// of the stored size when the data does not read.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "canvas/a2dImage.h"
#include "general/a2dObject.h"

#include <wx/image.h>

#include <cstdio>
#include <cstdlib>

namespace
{
const int types[] = { wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, 0, 99 };

std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (char c : text)
    {
        switch (c)
        {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    if (size == 0)
        return 0;
    const int type = types[data[0] % 4];
    const uint8_t* rest = data + 1;
    const size_t length = size - 1;

    wxImage image;
    if (a2dImage::ReadEmbedded(a2dFuzz::Text(rest, length), type, image) && !image.IsOk())
    {
        fprintf(stderr, "embedded data read as a broken image\n");
        abort();
    }
    wxImage raw;
    a2dImage::ReadImageBytes(rest, length, type, raw);

    const std::string element = "<o classname=\"a2dImage\" filedata=\"" + Escaped(a2dFuzz::Bytes(rest, length)) +
                                "\" width=\"" + std::to_string(1 + data[0] % 50) + "\" height=\"3\" type=\"" +
                                std::to_string(type) + "\"/>";
    a2dSmrtPtr<a2dObject> tree = a2dFuzz::LoadTree(element.data(), element.size());
    if (a2dImage* loaded = dynamic_cast<a2dImage*>(tree.Get()))
    {
        if (!loaded->GetImage().IsOk())
        {
            fprintf(stderr, "an image element loaded without pixels\n");
            abort();
        }
        a2dFuzz::CheckRoundTrip(*loaded);
    }
    return 0;
}
