// Speed of saving and opening a canvas document: rectangles with pins joined by wires,
// texts, groups of circles and rectangles, a shared object placed in every group and
// references to it, about 50,000 objects in all. The document goes through
// SaveToFile and LoadFromFile with the CVG writer and reader (the layers' and objects'
// update after the load is timed on its own), compared with raw expat parsing of the
// same bytes with empty handlers, measured in the same run.
//
// Usage: a2dCanvasDocumentBench [objects] [runs]
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dCircle.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dIOHandlerCVG.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dText.h"
#include "editor/a2dCanvasDocument.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/filename.h>
#include <wx/init.h>

#include "a2dBenchKit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using a2dBench::Clock;
using a2dBench::Seconds;

// Objects made per unit: a rectangle with two pins, a text, a group of a circle, a
// rectangle, the shared object and a reference to it, and a wire with its two pins.
const long objectsPerUnit = 12;

void BuildDocument(a2dCanvasDocument& document, long units)
{
    a2dCanvasObject* root = document.GetDrawing()->GetRootObject();
    a2dSmrtPtr<a2dCanvasObject> shared = new a2dRect(0.0, 0.0, 3.0, 3.0);
    shared->SetName("shared");
    std::vector<a2dCanvasObject*> blocks;
    for (long i = 0; i < units; ++i)
    {
        const double x = (i % 100) * 50.0;
        const double y = (i / 100) * 50.0;
        a2dRect* block = new a2dRect(x, y, 20.0, 10.0);
        block->SetName(wxString::Format("block %ld", i));
        root->Append(block);
        block->AddPin("in", 0, 5, 0, a2dPinClass::Standard);
        block->AddPin("out", 20, 5, 0, a2dPinClass::Standard);
        blocks.push_back(block);

        a2dText* text = new a2dText(wxString::Format("text <%ld> & more", i));
        text->SetPosXY(x, y + 12.0, false);
        root->Append(text);

        a2dCanvasObject* group = new a2dCanvasObject(x, y + 25.0);
        group->Append(new a2dCircle(2.0, 2.0, 2.0));
        group->Append(new a2dRect(5.0, 0.0, 4.0, 4.0));
        group->Append(shared.Get());
        group->Append(new a2dCanvasObjectReference(10.0, 0.0, shared.Get()));
        root->Append(group);
    }
    a2dConnectionGenerator* generator = a2dPinClass::Standard->GetConnectionGenerator();
    for (long i = 0; i + 1 < units; ++i)
    {
        generator->CreateConnectObject(root, blocks[i]->HasPinNamed("out"), blocks[i + 1]->HasPinNamed("in"));
}
}

// Every object below the root, counted once however often it is placed.
long CountObjects(a2dCanvasObject* object, std::vector<const a2dCanvasObject*>& seen)
{
    if (std::find(seen.begin(), seen.end(), object) != seen.end())
        return 0;
    long count = 0;
    if (object->GetName() == "shared")
        seen.push_back(object);
    if (!object->HasChildren())
        return count;
    for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
        count += 1 + CountObjects(child.Get(), seen);
    return count;
}

std::string ReadFile(const wxString& path)
{
    std::ifstream file(path.fn_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    if (!init.IsOk())
    {
        std::fprintf(stderr, "could not start the toolkit\n");
        return 1;
    }
    const long wanted = argc > 1 ? std::max(objectsPerUnit * 2, std::atol(argv[1])) : 50000L;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const long units = wanted / objectsPerUnit;
    const wxString path = wxFileName::CreateTempFileName("a2dCanvasDocumentBench");

    a2dSmrtPtr<a2dCanvasDocument> document = new a2dCanvasDocument;
    BuildDocument(*document, units);
    a2dSmrtPtr<a2dIOHandlerCVGOut> writer = new a2dIOHandlerCVGOut;
    a2dSmrtPtr<a2dIOHandlerCVGIn> reader = new a2dIOHandlerCVGIn;

    double save = 1e300, load = 1e300, update = 1e300, raw = 1e300;
    std::string bytes;
    long elements = 0, loadedObjects = 0;
    for (int run = 0; run < runs; ++run)
    {
        Clock::time_point start = Clock::now();
        if (!document->SaveToFile(path, writer.Get()))
        {
            std::fprintf(stderr, "save failed: %s\n", a2dTheGeneralGlobal->GetErrorsAsString().utf8_str().data());
            return 1;
        }
        save = std::min(save, Seconds(start));
        bytes = ReadFile(path);

        start = Clock::now();
        elements = a2dBench::ParseRawExpat(bytes);
        raw = std::min(raw, Seconds(start));

        a2dSmrtPtr<a2dCanvasDocument> loaded = new a2dCanvasDocument;
        start = Clock::now();
        if (!loaded->LoadFromFile(path, reader.Get()))
        {
            std::fprintf(stderr, "load failed: %s\n", a2dTheGeneralGlobal->GetErrorsAsString().utf8_str().data());
            return 1;
        }
        load = std::min(load, Seconds(start));
        start = Clock::now();
        loaded->UpdateAfterLoad(7);
        update = std::min(update, Seconds(start));
        std::vector<const a2dCanvasObject*> seen;
        loadedObjects = CountObjects(loaded->GetDrawing()->GetRootObject(), seen);
        loaded->Modify(false);
    }
    wxRemoveFile(path);
    std::vector<const a2dCanvasObject*> seen;
    const long savedObjects = CountObjects(document->GetDrawing()->GetRootObject(), seen);
    if (loadedObjects != savedObjects)
    {
        std::fprintf(stderr, "loaded %ld objects, saved %ld\n", loadedObjects, savedObjects);
        return 1;
    }
    const double megabytes = bytes.size() / 1e6;
    // The shared object counts once, however often it is placed.
    std::printf("%ld objects, %ld elements, %.1f MB of CVG, best of %d runs\n", savedObjects, elements, megabytes,
                runs);
    a2dBench::PrintTime("raw expat, empty handlers", raw, 0, "");
    a2dBench::PrintTime("SaveToFile", save, raw, "the raw expat time");
    a2dBench::PrintTime("LoadFromFile", load, raw, "the raw expat time");
    a2dBench::PrintTime("UpdateAfterLoad", update, raw, "the raw expat time");
    std::printf("save %.1f MB/s, load %.1f MB/s, raw expat %.1f MB/s\n", megabytes / save, megabytes / load,
                megabytes / raw);
    document->Modify(false);
    return 0;
}
