// Speed of writing and opening a drawing: the cameleon "outsideKVX" whose diagram holds
// rectangles with pins joined by wires, texts, circles with their own fill and stroke,
// about 20,000 objects in all. The document is saved to a file through its Save As
// (a2dIOHandlerPelvoOut into the temporary file beside the target), and opened again by
// a QzDocument that the program's drawing template makes, through its open event
// (QzDocument::OnOpenDocument: the template's choice of a2dIOHandlerPelvoIn with the
// check of the head, then the load), views aside; compared with raw expat parsing of the same bytes with empty handlers,
// measured in the same run.
//
// Usage: pelvo2_open_bench [objects] [runs]
#include "AppPelvo.h"
#include "Kvx500/KVX500.h"
#include "QzCommandProcessor.h"
#include "QzDocument.h"
#include "QzDocumentTemplate.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "a2dIOHandlerPelvo.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawingId.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dText.h"
#include "docview/a2dDocumentEvent.h"
#include "docview/a2dDocumentTemplate.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/filename.h>
#include <wx/app.h>
#include <wx/init.h>

#include <fstream>
#include <sstream>

#include "a2dBenchKit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using a2dBench::Clock;
using a2dBench::Seconds;

// Objects made per unit: a rectangle with two pins, a text, a circle with its own
// styles, and a wire with its two pins.
const long objectsPerUnit = 8;

// The top object of a drawing with units of content in its diagram.
void BuildDocument(QzDocument& document, long units)
{
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon(wxS("outsideKVX"), 10, 30, GetHabitatOutKvx());
    document.GetDrawing()->GetRootObject()->Append(cameleon.Get());
    a2dSmrtPtr<a2dDiagram> diagram = new a2dDiagram(cameleon.Get(), 0, 0);
    diagram->SetName(wxS("The outside world"));
    diagram->SetPosXY(0, 50);
    cameleon->AddAppearance(diagram.Get());
    a2dDrawing* drawing = diagram->GetDrawing();
    drawing->SetName(wxS("outsideKVX"));
    drawing->SetDrawingId(a2dDrawingId_physical());
    document.SetMainObject(cameleon.Get());
    // The controller, whose program drawing holds the content.
    a2dSmrtPtr<KVX500> controller = new KVX500(0, 0, wxS("KVX500"), true);
    drawing->GetRootObject()->Append(controller.Get());

    a2dCanvasObject* root = controller->GetDrawing()->GetRootObject();
    std::vector<a2dCanvasObject*> blocks;
    for (long i = 0; i < units; ++i)
    {
        const double x = (i % 100) * 5000.0;
        const double y = (i / 100) * 5000.0;
        a2dRect* block = new a2dRect(x, y, 2000.0, 1000.0);
        block->SetName(wxString::Format("block %ld", i));
        root->Append(block);
        block->AddPin("in", 0, 500, 0, a2dPinClass::Standard);
        block->AddPin("out", 2000, 500, 0, a2dPinClass::Standard);
        blocks.push_back(block);

        a2dText* text = new a2dText(wxString::Format("Kreis <%ld> & Pumpe", i));
        text->SetPosXY(x, y + 1200.0, false);
        root->Append(text);

        a2dCircle* circle = new a2dCircle(x + 3000.0, y + 500.0, 400.0);
        circle->SetFill(wxColour(200, 220, 255));
        circle->SetStroke(wxColour(0, 0, 128), 20.0);
        root->Append(circle);
    }
    a2dConnectionGenerator* generator = a2dPinClass::Standard->GetConnectionGenerator();
    for (long i = 0; i + 1 < units; ++i)
        generator->CreateConnectObject(root, blocks[i]->HasPinNamed("out"), blocks[i + 1]->HasPinNamed("in"));
    document.SetShowObject(root);
}

long CountObjects(a2dCanvasObject* object)
{
    long count = 0;
    if (object->HasChildren())
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
            count += 1 + CountObjects(child.Get());
    return count;
}

std::string ReadFile(const wxString& path)
{
    std::ifstream file(path.fn_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The objects of the outside diagram and of the controller's program.
long CountDiagramObjects(QzDocument& document)
{
    a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(document.GetMainObject());
    a2dDiagram* diagram = cameleon ? cameleon->GetDiagram() : nullptr;
    if (!diagram)
        return -1;
    a2dCanvasObject* outside = diagram->GetDrawing()->GetRootObject();
    long count = CountObjects(outside);
    for (const a2dCanvasObjectPtr& child : *outside->GetChildObjectList())
        if (Regler* controller = dynamic_cast<Regler*>(child.Get()))
            if (controller->GetDrawing())
                count += CountObjects(controller->GetDrawing()->GetRootObject());
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    // A GUI application object: opening shows the busy cursor, which needs the display.
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !GetHabitatOutKvx())
    {
        std::fprintf(stderr, "pelvo2_open_bench needs a display (run it under xvfb-run) and the start-up module\n");
        return 1;
    }
    const long wanted = argc > 1 ? std::max(objectsPerUnit * 2, std::atol(argv[1])) : 20000L;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const long units = wanted / objectsPerUnit;

    const wxString dir = wxFileName::GetTempDir();
    // The program's templates, without a view connector: no views.
    a2dSmrtPtr<QzCommandProcessor> processor = new QzCommandProcessor(0, true, -1);
    AppPelvo::RegisterDocTemplates(*processor, nullptr);
    a2dSmrtPtr<a2dDocumentTemplate> drawings = processor->GetDocTemplates().begin()->Get();
    const wxString path = wxFileName(dir, wxString::Format("pelvo2_open_bench_%lu.pvz", wxGetProcessId())).GetFullPath();

    a2dSmrtPtr<QzDocument> document = new QzDocument;
    document->SetDocumentTemplate(drawings.Get());
    BuildDocument(*document, units);

    double save = 1e300, load = 1e300, raw = 1e300;
    std::string bytes;
    long elements = 0, loadedObjects = 0;
    for (int run = 0; run < runs; ++run)
    {
        document->Modify(true);
        Clock::time_point start = Clock::now();
        if (!document->SaveAsDocument(wxFileName(path), 2))
        {
            std::fprintf(stderr, "save failed: %s\n", a2dTheGeneralGlobal->GetErrorsAsString().utf8_str().data());
            return 1;
        }
        save = std::min(save, Seconds(start));
        bytes = ReadFile(path);

        start = Clock::now();
        elements = a2dBench::ParseRawExpat(bytes);
        raw = std::min(raw, Seconds(start));

        start = Clock::now();
        a2dSmrtPtr<QzDocument> loaded = dynamic_cast<QzDocument*>(drawings->CreateDocument(wxFileName(path), 0));
        if (!loaded)
        {
            std::fprintf(stderr, "the drawing template made no QzDocument\n");
            return 1;
        }
        a2dDocumentEvent open(wxEVT_OPEN_DOCUMENT, wxFileName(path), 0, 0);
        open.SetEventObject(loaded.Get());
        loaded->ProcessEvent(open);
        if (!open.GetResult())
        {
            std::fprintf(stderr, "open failed: %s\n", a2dTheGeneralGlobal->GetErrorsAsString().utf8_str().data());
            return 1;
        }
        load = std::min(load, Seconds(start));
        loadedObjects = CountDiagramObjects(*loaded);
    }
    wxRemoveFile(path);
    const long savedObjects = CountDiagramObjects(*document);
    if (loadedObjects != savedObjects)
    {
        std::fprintf(stderr, "loaded %ld objects, saved %ld\n", loadedObjects, savedObjects);
        return 1;
    }
    const double megabytes = bytes.size() / 1e6;
    std::printf("%ld objects, %ld elements, %.1f MB of drawing, best of %d runs\n", savedObjects, elements, megabytes,
                runs);
    a2dBench::PrintTime("raw expat, empty handlers", raw, 0, "");
    a2dBench::PrintTime("save as (pelvo writer)", save, raw, "the raw expat time");
    a2dBench::PrintTime("open (template, pelvo reader)", load, raw, "the raw expat time (target 5 x)");
    std::printf("save %.1f MB/s, open %.1f MB/s, raw expat %.1f MB/s\n", megabytes / save, megabytes / load,
                megabytes / raw);
    document->Modify(false);
    // The modules end before the process does: the habitats go while the kit's
    // statics still exist.
    document = nullptr;
    drawings = nullptr;
    processor = nullptr;
    wxEntryCleanup();
    return 0;
}
