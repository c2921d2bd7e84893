// A drawing read on its own as a "cvg" document, as a drawing file or a clipboard
// drawing is: whatever the bytes, nothing may assert or crash, and a drawing that
// loaded is saved again.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "canvas/a2dDrawing.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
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
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dSmrtPtr<a2dIOHandlerXmlSerIn> in = new a2dIOHandlerXmlSerIn;
    if (!in->Load(stream, drawing.Get()))
        return 0;
    a2dStringOutputStream out;
    a2dSmrtPtr<a2dIOHandlerXmlSerOut> writer = new a2dIOHandlerXmlSerOut;
    writer->Save(out, drawing.Get());
    return 0;
}
