// Speed of opening a connected drawing (freeing it is not timed): blocks with four pins each, every block joined
// to the next by two wires, saved into memory with a2dIOHandlerXmlSerOut and loaded back
// with a2dIOHandlerXmlSerIn, connections re-made from the pins' ids; compared with raw
// expat parsing of the same bytes with empty handlers, measured in the same run.
//
// Usage: zovov2e_canvas_wirebench [blocks] [runs]
#include "xmlparse/a2dRootObjectReader.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dWirePolylineL.h"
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

namespace
{

using a2dBench::Clock;
using a2dBench::Seconds;


// Blocks in a row, pins "in1", "in2" on the left and "out1", "out2" on the right; the
// outputs of each block are wired to the inputs of the next, and the last block's to
// the first's, so that there are as many wire pairs as blocks.
a2dCanvasObjectPtr BuildDrawing(long blocks)
{
    a2dCanvasObjectPtr root = new a2dCanvasObject();
    std::vector<a2dCanvasObject*> made;
    for (long i = 0; i < blocks; ++i)
    {
        a2dRect* block = new a2dRect(i * 40.0, (i % 7) * 30.0, 20.0, 20.0);
        block->SetName(wxString::Format("block %ld", i));
        root->Append(block);
        block->AddPin("in1", 0, 5, 0, a2dPinClass::Standard);
        block->AddPin("in2", 0, 15, 0, a2dPinClass::Standard);
        block->AddPin("out1", 20, 5, 0, a2dPinClass::Standard);
        block->AddPin("out2", 20, 15, 0, a2dPinClass::Standard);
        made.push_back(block);
    }
    a2dConnectionGenerator* generator = a2dPinClass::Standard->GetConnectionGenerator();
    for (long i = 0; i < blocks; ++i)
    {
        a2dCanvasObject* from = made[i];
        a2dCanvasObject* to = made[(i + 1) % blocks];
        generator->CreateConnectObject(root, from->HasPinNamed("out1"), to->HasPinNamed("in1"));
        generator->CreateConnectObject(root, from->HasPinNamed("out2"), to->HasPinNamed("in2"));
    }
    return root;
}

// The number of pin connections made (each counted on both sides), or -1.
long CountConnections(a2dObject* loaded, long& wires)
{
    a2dCanvasObject* root = dynamic_cast<a2dCanvasObject*>(loaded);
    if (!root || !root->HasChildren())
        return -1;
    long connections = 0;
    wires = 0;
    for (const a2dCanvasObjectPtr& child : *root->GetChildObjectList())
    {
        if (child->IsConnect())
            ++wires;
        if (!child->HasChildren())
            continue;
        for (const a2dCanvasObjectPtr& grandchild : *child->GetChildObjectList())
            if (const a2dPin* pin = dynamic_cast<const a2dPin*>(grandchild.Get()))
                connections += static_cast<long>(pin->GetConnectedPinsNr());
    }
    return connections;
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
    const long blocks = argc > 1 ? std::max(2L, std::atol(argv[1])) : 2000L;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    a2dCanvasObjectPtr drawing = BuildDrawing(blocks);
    double save = 1e300, load = 1e300, raw = 1e300;
    std::string bytes;
    long elements = 0, connections = 0, wires = 0;
    for (int run = 0; run < runs; ++run)
    {
        double seconds = 0;
        bytes = a2dBench::SaveTree(*drawing, seconds);
        save = std::min(save, seconds);

        Clock::time_point start = Clock::now();
        elements = a2dBench::ParseRawExpat(bytes);
        raw = std::min(raw, Seconds(start));

        start = Clock::now();
        a2dSmrtPtr<a2dObject> loaded = a2dBench::LoadTree(bytes);
        load = std::min(load, Seconds(start));
        connections = CountConnections(loaded.Get(), wires);
    }
    // Every block pin and every wire end pin is joined once, seen from both sides.
    const long expected = 2 * 4 * blocks;
    if (connections != expected || wires != 2 * blocks)
    {
        std::fprintf(stderr, "loaded %ld connections in %ld wires, expected %ld in %ld\n", connections, wires,
                     expected, 2 * blocks);
        return 1;
    }
    std::printf("%ld blocks with 4 pins, %ld wires, %ld elements, %.1f MB of XML, best of %d runs\n", blocks,
                wires, elements, bytes.size() / 1e6, runs);
    Print("raw expat, empty handlers", raw, 0);
    Print("save (a2dIOHandlerXmlSerOut)", save, raw);
    Print("load with links", load, raw);
    return 0;
}
