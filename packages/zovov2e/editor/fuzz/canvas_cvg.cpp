// The CVG reader on every road outside bytes take: the first byte picks a canvas
// document load (the default reader), an object list as the clipboard and drops
// carry it, a layers file or a drawing stream; the rest is the stream. Whatever the
// bytes, nothing may assert or crash, and what was read is saved again.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "canvas/a2dLayers.h"
#include "editor/a2dCanvasDocument.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/mstream.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    a2dFuzz::BeginInput();
    const uint8_t road = data[0] % 4;
    wxMemoryInputStream stream(data + 1, size - 1);
    a2dStringOutputStream out;
    a2dSmrtPtr<a2dIOHandlerCVGIn> in = new a2dIOHandlerCVGIn;
    a2dSmrtPtr<a2dIOHandlerCVGOut> writer = new a2dIOHandlerCVGOut;
    switch (road)
    {
    case 0:
    {
        a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
        document->DoLoadDocument(stream, nullptr);
        document->DoSaveDocument(out, writer.Get());
        // Nothing to ask about when the document goes.
        document->Modify(false);
        break;
    }
    case 1:
    {
        a2dSmrtPtr<a2dCanvasObject> object;
        if (in->LoadObject(stream, object) && object && writer->WriteCvgStartDocument(out))
        {
            a2dIOHandlerCVGOut::SaveObjectTree(*writer, object.Get());
            writer->WriteCvgEndDocument();
        }
        break;
    }
    case 2:
    {
        a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
        if (in->LoadLayers(stream, layers.Get()))
            writer->SaveLayers(out, layers.Get());
        break;
    }
    default:
    {
        a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
        if (in->LoadDrawing(stream, drawing.Get()))
            writer->SaveDrawing(out, drawing.Get());
        break;
    }
    }
    return 0;
}
