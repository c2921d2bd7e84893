// A picture imported into a canvas document: the sniff test, then the load that adds
// it under the drawing's root; undone and done again. Whatever the bytes, nothing may
// assert or crash.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dDrawing.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasDocumentIOHandlerImage.h"

#include <wx/image.h>
#include <wx/mstream.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    wxInitAllImageHandlers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    a2dFuzz::BeginInput();
    // The first byte picks a reader of one type or of any.
    const wxBitmapType types[] = { wxBITMAP_TYPE_ANY, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_JPEG };
    const wxBitmapType type = types[data[0] % 4];
    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    a2dSmrtPtr<a2dCanvasDocumentIOHandlerImageIn> in = new a2dCanvasDocumentIOHandlerImageIn(type);
    wxMemoryInputStream stream(data + 1, size - 1);
    in->CanLoad(stream, document.Get(), nullptr);
    wxMemoryInputStream again(data + 1, size - 1);
    if (in->Load(again, document.Get()))
    {
        a2dCanvasCommandProcessor* processor = document->GetDrawing()->GetCanvasCommandProcessor();
        if (processor)
        {
            processor->Undo();
            processor->Redo();
        }
    }
    document->Modify(false);
    return 0;
}
