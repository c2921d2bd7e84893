// The stroke-font file reader: the input is a font file, read from the process's
// temporary directory; every character's width, strokes and outline are then asked
// for, in both spacing modes.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "artbase/a2dFontStroke.h"
#include "artbase/a2dVpath.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    const wxString path = a2dFuzz::WriteFile("input.chr", data, size);
    for (bool monoSpaced : { false, true })
    {
        a2dFontStrokeData* font = new a2dFontStrokeData(path, 10.0, monoSpaced, monoSpaced ? -1.0 : 10.0);
        const a2dAffineMatrix affine;
        for (int c = 0; c < 256; ++c)
        {
            font->GetWidth(wxChar(c));
            font->GetGlyph(wxChar(c));
            a2dVpath outline;
            font->GetVpath(wxChar(c), outline, affine);
        }
        double width, height, descent, leading;
        font->GetTextExtent("Ag?", width, height, descent, leading);
        font->GetStrokeWidth();
        font->DecRef();
    }
    return 0;
}
