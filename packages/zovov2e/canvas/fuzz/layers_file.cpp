// The layers-file reader: the sniff test, the read into a fresh layer table, and a
// save of what was read into memory. Whatever the bytes, nothing may assert or
// crash, and the table must be writable afterwards.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "canvas/a2dIOHandlerCVG.h"
#include "canvas/a2dLayers.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/mstream.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    wxMemoryInputStream stream(data, size);
    a2dSmrtPtr<a2dLayers> table = new a2dLayers;
    a2dSmrtPtr<a2dIOHandlerCVGIn> in = new a2dIOHandlerCVGIn;
    if (!in->CanLoad(stream, table.Get(), nullptr))
        return 0;
    in->LoadLayers(stream, table.Get());
    table->AddDefaultIfMissing();
    table->UpdateIndexes();
    a2dStringOutputStream out;
    a2dSmrtPtr<a2dIOHandlerCVGOut> writer = new a2dIOHandlerCVGOut;
    writer->SaveLayers(out, table.Get());
    return 0;
}
