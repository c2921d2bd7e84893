// Speed of exporting a view area as an image: 2,000 objects rendered at 4000 x 3000
// pixels and the bitmap turned into an image, against the toolkit's PNG encoding of
// the same pixels in the same run. Prints each step and the ratio (aim: render and
// conversion at most 1.5 times the encoding). Needs a display (xvfb-run).
#include <wx/image.h>
#include <wx/mstream.h>

#include <cstdio>

#include "QZCanvasDocumentIOHandlerImageOut.h"
#include "a2dBenchDisplay.h"
#include "a2dBenchKit.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dRect.h"
#include "editor/a2dCanvasDocument.h"

namespace
{

const int Width = 4000;
const int Height = 3000;
const int Objects = 2000;
const int Rounds = 3;

a2dSmrtPtr<a2dCanvasDocument> MakeDocument()
{
    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    unsigned x = 12345;
    auto next = [&x](unsigned range)
    {
        x = x * 1664525u + 1013904223u;
        return static_cast<double>((x >> 8) % range);
    };
    for (int i = 0; i < Objects; ++i)
    {
        a2dCanvasObject* object = nullptr;
        if (i % 2)
            object = new a2dRect(next(4000), next(3000), 20 + next(200), 20 + next(150));
        else
            object = new a2dCircle(next(4000), next(3000), 10 + next(100));
        object->SetFill(wxColour(next(256), next(256), next(256)));
        object->SetStroke(wxColour(0, 0, 0), 2);
        document->GetDrawing()->Append(object);
    }
    document->GetDrawing()->GetRootObject()->Update(a2dCanvasObject::updatemask_force);
    return document;
}

} // namespace

int main(int argc, char** argv)
{
    a2dBenchDisplay display(argc, argv, "pelvo2_export_bench");
    if (!display.Started())
        return 1;
    wxInitAllImageHandlers();
    {
        a2dSmrtPtr<a2dCanvasDocument> document = MakeDocument();
        a2dSmrtPtr<QZCanvasDocumentIOHandlerImageOut> handler =
            new QZCanvasDocumentIOHandlerImageOut(wxBITMAP_TYPE_PNG);
        handler->SetBorder(0, true);
        handler->SetRequestedSize(Width, Height);
        handler->SetViewRectangle(0, 0, Width, Height);

        double render = 0, encode = 0, raw = 0;
        size_t bytes = 0;
        for (int round = 0; round < Rounds; ++round)
        {
            a2dBench::Clock::time_point start = a2dBench::Clock::now();
            wxImage image;
            if (!handler->RenderImage(document.Get(), image) || !image.IsOk())
            {
                std::fprintf(stderr, "rendering failed\n");
                break;
            }
            render += a2dBench::Seconds(start);

            // The export's encoding, through the handler's save.
            start = a2dBench::Clock::now();
            wxMemoryOutputStream saved;
            document->DoSaveDocument(saved, handler.Get());
            encode += a2dBench::Seconds(start);
            bytes = saved.GetSize();

            // The baseline: the toolkit's PNG encoder alone on the same pixels.
            start = a2dBench::Clock::now();
            wxMemoryOutputStream plain;
            image.SaveFile(plain, wxBITMAP_TYPE_PNG);
            raw += a2dBench::Seconds(start);
        }
        std::printf("%d objects at %d x %d pixels, mean of %d rounds, PNG of %zu bytes\n", Objects, Width,
                    Height, Rounds, bytes);
        a2dBench::PrintTime("render and convert", render / Rounds, raw / Rounds, "raw PNG encoding");
        a2dBench::PrintTime("whole save (render, PNG)", encode / Rounds, raw / Rounds, "raw PNG encoding");
        a2dBench::PrintTime("raw wxImage PNG encoding", raw / Rounds, 0, "");
        std::printf("goal: render and convert <= 1.5 x raw PNG encoding\n");
    }
    return 0;
}
