// The sniff test of the DAT pointer files of canvas documents over any bytes: it
// answers exactly whether the bytes start with "# DAT file", with and without a
// document class, and leaves the stream at its start either way.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "a2dIOHandlerDat.h"
#include "editor/a2dCanvasDocument.h"

#include <wx/mstream.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

void Finding(const char* what)
{
    std::fprintf(stderr, "DAT pointer file sniff test: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    const bool expected = size >= a2dIOHandlerDatIn::fileHeadSize &&
                          std::memcmp(data, a2dIOHandlerDatIn::fileHead, a2dIOHandlerDatIn::fileHeadSize) == 0;
    a2dSmrtPtr<a2dIOHandlerDatIn> in(new a2dIOHandlerDatIn);
    const wxClassInfo* const classes[] = { nullptr, wxCLASSINFO(a2dCanvasDocument) };
    for (const wxClassInfo* classInfo : classes)
    {
        wxMemoryInputStream stream(data, size);
        if (in->CanLoad(stream, nullptr, classInfo) != expected)
            Finding(expected ? "a DAT file refused" : "another file taken");
        if (stream.TellI() != 0)
            Finding("stream not back at its start");
    }
    return 0;
}
