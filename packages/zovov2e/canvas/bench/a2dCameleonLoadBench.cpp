// Speed of loading a cameleon library (freeing it is not timed): cameleons with a
// symbol and a diagram of ten objects and four ports each, and instances on the
// symbols, saved into memory with a2dIOHandlerXmlSerOut and loaded back with
// a2dIOHandlerXmlSerIn, appearances, drawings and instances linked again by id;
// compared with raw expat parsing of the same bytes with empty handlers, measured in
// the same run.
//
// Usage: zovov2e_canvas_cameleonbench [cameleons] [instances] [runs]
#include "xmlparse/a2dRootObjectReader.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "canvas/a2dRect.h"
#include "general/a2dWalker_SetProperty.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/init.h>
#include <wx/mstream.h>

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

// Ten rectangles and four ports in a drawing.
void Fill(a2dDrawing* drawing)
{
    for (int i = 0; i < 10; ++i)
        drawing->Append(new a2dRect(i * 3.0, (i % 3) * 2.0, 2.0, 1.0));
    for (int i = 0; i < 4; ++i)
        drawing->Append(new a2dPort(drawing->GetRootObject(), i < 2 ? 0.0 : 30.0, (i % 2) * 5.0,
                                    wxString::Format("p%d", i), a2dPinClass::Standard, a2dPinClass::Standard));
}

a2dCanvasObjectPtr BuildLibrary(long cameleons, long instances)
{
    a2dCanvasObjectPtr root = new a2dCanvasObject();
    std::vector<a2dSymbol*> symbols;
    for (long i = 0; i < cameleons; ++i)
    {
        a2dCameleon* cameleon = new a2dCameleon(wxString::Format("cameleon %ld", i), i * 40.0, 0.0);
        root->Append(cameleon);
        Fill(cameleon->GetDiagram(true)->GetDrawing());
        a2dSymbol* symbol = cameleon->GetSymbol(true);
        Fill(symbol->GetDrawing());
        symbols.push_back(symbol);
    }
    for (long i = 0; i < instances; ++i)
        root->Append(new a2dCameleonInst(i * 50.0, 500.0, symbols[i % symbols.size()]));
    return root;
}

// Instances that found their symbol, and cameleons whose diagram holds four ports.
void Count(a2dObject* loaded, long& cameleons, long& instances)
{
    cameleons = instances = 0;
    a2dCanvasObject* root = dynamic_cast<a2dCanvasObject*>(loaded);
    if (!root || !root->HasChildren())
        return;
    for (const a2dCanvasObjectPtr& child : *root->GetChildObjectList())
    {
        if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(child.Get()))
        {
            a2dDiagram* diagram = cameleon->GetDiagram(false);
            long ports = 0;
            if (diagram && diagram->GetDrawing())
                for (const a2dCanvasObjectPtr& object : *diagram->GetDrawing()->GetRootObject()->GetChildObjectList())
                    ports += dynamic_cast<a2dPort*>(object.Get()) ? 1 : 0;
            cameleons += ports == 4 ? 1 : 0;
        }
        if (a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(child.Get()))
            instances += dynamic_cast<a2dSymbol*>(instance->GetAppearance()) ? 1 : 0;
    }
}

void Print(const char* what, double seconds, double baseline)
{
    a2dBench::PrintTime(what, seconds, baseline, "the raw expat time");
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
    a2dPinClass::InitializeStockClasses();
    const long cameleons = argc > 1 ? std::max(1L, std::atol(argv[1])) : 500L;
    const long instances = argc > 2 ? std::max(0L, std::atol(argv[2])) : 2000L;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;

    a2dCanvasObjectPtr library = BuildLibrary(cameleons, instances);
    double save = 1e300, load = 1e300, raw = 1e300;
    std::string bytes;
    long elements = 0, loadedCameleons = 0, loadedInstances = 0;
    for (int run = 0; run < runs; ++run)
    {
        double seconds = 0;
        bytes = a2dBench::SaveTree(*library, seconds);
        save = std::min(save, seconds);

        Clock::time_point start = Clock::now();
        elements = a2dBench::ParseRawExpat(bytes);
        raw = std::min(raw, Seconds(start));

        start = Clock::now();
        a2dSmrtPtr<a2dObject> loaded = a2dBench::LoadTree(bytes);
        load = std::min(load, Seconds(start));
        Count(loaded.Get(), loadedCameleons, loadedInstances);
    }
    if (loadedCameleons != cameleons || loadedInstances != instances)
    {
        std::fprintf(stderr, "loaded %ld cameleons and %ld instances, expected %ld and %ld\n", loadedCameleons,
                     loadedInstances, cameleons, instances);
        return 1;
    }
    std::printf("%ld cameleons (symbol and diagram of 10 objects and 4 ports), %ld instances, %ld elements, "
                "%.1f MB of XML, best of %d runs\n",
                cameleons, instances, elements, bytes.size() / 1e6, runs);
    Print("raw expat, empty handlers", raw, 0);
    Print("save (a2dIOHandlerXmlSerOut)", save, raw);
    Print("load with links", load, raw);
    return 0;
}
