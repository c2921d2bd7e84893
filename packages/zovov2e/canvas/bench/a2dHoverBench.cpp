// Speed of the hover decision of the wiring master tool a2dMasterTagGroups3: 2,000
// blocks with two pins each, 500 of their pairs joined by wires, and 10,000 pointer
// motions without a button sent through the drawing part, each deciding what a press
// or drag would do there (hint, cursor, offered pins). Beside it, in the same run and
// at the same points, the drawing part's plain hit test (IsHitWorld) alone. The
// points visit block middles, pins, wires and empty space in turn. Printed:
// decisions per second, milliseconds per motion of both and their ratio (target: at
// most 4), then the two largest parts of a decision measured alone at the same
// points: the master's hit test layer by layer with extended results, and the reset
// of every pin's state by the connection generator. Needs a display (xvfb-run will
// do).
//
// Usage: a2dHoverBench [motions]
#include "a2dBenchDisplay.h"
#include "a2dBenchKit.h"
#include "a2dWiredBlocks.h"

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dCanvasObjectFilter.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dMasterTagGroups3.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dWirePolylineL.h"


#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
const int s_blocks = 2000;
const int s_wires = 500;
const int s_columns = 50;
const int s_width = 3100;
const int s_height = 1700;

struct Scene
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("hover", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(s_width, s_height);
    a2dSmrtPtr<a2dStToolContr> controller;
    a2dSmrtPtr<a2dMasterTagGroups3> master;
    std::vector<wxPoint> points;

    Scene()
    {
        a2dCanvasObject* root = drawing->GetRootObject();
        std::vector<a2dRect*> blocks;
        for (int i = 0; i < s_blocks; ++i)
        {
            const double x = 20 + (i % s_columns) * 60;
            const double y = 20 + (i / s_columns) * 40;
            a2dRect* block = new a2dRect(x, y, 20, 10);
            root->Append(block);
            block->AddPin("left", 0, 5, 0, a2dPinClass::Standard);
            block->AddPin("right", 20, 5, 0, a2dPinClass::Standard);
            blocks.push_back(block);
        }
        // Each wire joins a block's right pin to the left pin of the block beside it.
        for (int i = 0; i < s_wires; ++i)
        {
            a2dPin* from = blocks[2 * i]->HasPinNamed("right");
            a2dPin* to = blocks[2 * i + 1]->HasPinNamed("left");
            a2dBench::AppendWire(root, from, to);
        }
        root->SetRoot(drawing.Get());
        root->Update(a2dCanvasObject::updatemask_force);
        part->GetDrawer2D()->SetYaxis(false);
        part->SetMapping(0, 0, 1, 1);
        part->SetShowObject(root);
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        controller = new a2dStToolContr(part.Get());
        master = new a2dMasterTagGroups3(controller.Get());
        controller->PushTool(master.Get());

        // In turn: a block's middle, its right pin, the middle of its wire (or of
        // the gap beside it), empty space below it.
        for (int i = 0; i < s_blocks; ++i)
        {
            const int x = 20 + (i % s_columns) * 60;
            const int y = 20 + (i / s_columns) * 40;
            points.emplace_back(x + 10, y + 5);
            points.emplace_back(x + 20, y + 5);
            points.emplace_back(x + 40, y + 5);
            points.emplace_back(x + 10, y + 25);
        }
    }
    ~Scene()
    {
        controller->PopAllTools(true);
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
        a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    }
    const wxPoint& Point(int step) const { return points[(step * 37) % points.size()]; }
    void Idle()
    {
        wxIdleEvent idle;
        part->ProcessEvent(idle);
    }
};

double ThroughTheMaster(int motions, bool idle)
{
    Scene scene;
    scene.Idle();
    const a2dBench::Clock::time_point start = a2dBench::Clock::now();
    for (int step = 0; step < motions; ++step)
    {
        const wxPoint& point = scene.Point(step);
        wxMouseEvent event(wxEVT_MOTION);
        event.m_x = point.x;
        event.m_y = point.y;
        scene.part->ProcessEvent(event);
        if (idle)
            scene.Idle();
    }
    return a2dBench::Seconds(start);
}

double HitTestOnly(int motions, int& hits)
{
    Scene scene;
    scene.Idle();
    a2dDrawer2D* drawer = scene.part->GetDrawer2D();
    hits = 0;
    const a2dBench::Clock::time_point start = a2dBench::Clock::now();
    for (int step = 0; step < motions; ++step)
    {
        const wxPoint& point = scene.Point(step);
        if (scene.part->IsHitWorld(drawer->DeviceToWorldX(point.x), drawer->DeviceToWorldY(point.y), wxLAYER_ALL))
            ++hits;
    }
    return a2dBench::Seconds(start);
}
// The hit test of the master's decision alone: all layers one by one, children
// only, extended results, visible and selectable objects.
double MasterHitTestOnly(int motions)
{
    Scene scene;
    scene.Idle();
    a2dDrawer2D* drawer = scene.part->GetDrawer2D();
    a2dCanvasObject* shown = scene.part->GetShowObject();
    const a2dBench::Clock::time_point start = a2dBench::Clock::now();
    for (int step = 0; step < motions; ++step)
    {
        const wxPoint& point = scene.Point(step);
        a2dIterC ic(scene.part.Get());
        ic.SetLayer(wxLAYER_ALL);
        a2dSmrtPtr<a2dCanvasObjectFilter> filter = new a2dCanvasObjectFilterLayerMask(
            wxLAYER_ALL, a2dCanvasObjectFlags::VISIBLE | a2dCanvasObjectFlags::SELECTABLE, 0);
        ic.SetObjectFilter(filter.Get());
        a2dHitEvent hit(drawer->DeviceToWorldX(point.x), drawer->DeviceToWorldY(point.y), true, 0x3, true);
        shown->IsHitWorld(ic, hit);
    }
    return a2dBench::Seconds(start);
}

// The reset of the pins of the shown object's children, done at each decision.
double PinResetOnly(int motions)
{
    Scene scene;
    scene.Idle();
    a2dCanvasObject* shown = scene.part->GetShowObject();
    a2dConnectionGenerator* generator = scene.drawing->GetHabitat()->GetConnectionGenerator();
    const a2dBench::Clock::time_point start = a2dBench::Clock::now();
    for (int step = 0; step < motions && generator; ++step)
        generator->SetPinsToBeginState(shown, a2dCanvasObjectFlags::VISIBLE);
    return a2dBench::Seconds(start);
}
} // namespace

int main(int argc, char** argv)
{
    a2dBenchDisplay display(argc, argv, "a2dHoverBench");
    if (!display.Started())
        return 1;
    a2dPinClass::InitializeStockClasses();
    const int motions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    {
        int hits = 0;
        size_t layers = 0;
        {
            Scene scene;
            if (a2dLayers* setup = scene.drawing->GetLayerSetup())
                layers = setup->GetLayerIndex().size();
        }
        const double master = ThroughTheMaster(motions, false);
        const double plain = HitTestOnly(motions, hits);
        const double masterIdle = ThroughTheMaster(std::max(1, motions / 10), true);
        std::printf("%d blocks with 2 pins, %d wires, %d motions (%d of them over an object)\n", s_blocks, s_wires,
                    motions, hits);
        std::printf("hover decisions through the drawing part: %8.4f ms per motion, %.0f per second\n",
                    master * 1000.0 / motions, master > 0 ? motions / master : 0.0);
        std::printf("IsHitWorld alone at the same points:      %8.4f ms per motion\n", plain * 1000.0 / motions);
        std::printf("ratio:                                    %8.2f (target <= 4)\n",
                    plain > 0 ? master / plain : 0.0);
        std::printf("with an idle pass after each of %d motions: %8.4f ms per motion\n", std::max(1, motions / 10),
                    masterIdle * 1000.0 / std::max(1, motions / 10));
        const int parts = std::max(1, motions / 10);
        const double layered = MasterHitTestOnly(parts);
        const double reset = PinResetOnly(parts);
        std::printf("parts of a decision, alone over %d motions:\n", parts);
        std::printf("  hit test layer by layer, %zu layers:  %8.4f ms per motion\n", layers,
                    layered * 1000.0 / parts);
        std::printf("  pin states reset:                   %8.4f ms per motion\n", reset * 1000.0 / parts);
    }
    return 0;
}
