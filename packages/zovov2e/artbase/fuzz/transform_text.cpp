// The "transform" attribute syntax, and the "matrix( ... )" form written for what it
// read: the written form must read back.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "artbase/a2dTransformSyntax.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    a2dAffineMatrix matrix;
    wxString error;
    if (!ParseTransformAttribute(matrix, a2dFuzz::Text(data, size), error))
        return 0;
    const wxString written = a2dMatrixToTransformText(matrix);
    a2dAffineMatrix reread;
    if (!ParseTransformAttribute(reread, written, error))
    {
        fprintf(stderr, "written transform \"%s\" does not read back: %s\n",
                static_cast<const char*>(written.utf8_str()), static_cast<const char*>(error.utf8_str()));
        abort();
    }
    return 0;
}
