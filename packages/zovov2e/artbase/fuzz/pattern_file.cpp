// The pattern-file reader of fills and strokes: the input is the image file, found
// on the image search path (the process's temporary directory), loaded and masked.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "artbase/a2dGlobal.h"
#include "artbase/a2dPatternFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    a2dGlobal::GetImagePathList().Add(a2dFuzz::WorkDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    a2dFuzz::WriteFile("input.bmp", data, size);
    wxString filename;
    bool missing = true;
    wxBitmap pattern = a2dLoadPatternFile("input.bmp", "a2dPatternFill", filename, missing);
    a2dMaskPattern(pattern, *wxWHITE);
    return 0;
}
