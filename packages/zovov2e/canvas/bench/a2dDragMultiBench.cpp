// Speed of dragging a selection with a2dDragMultiTool: 500 selected blocks, each
// joined by a wire to one of 500 blocks that stay, are dragged by 200 pointer
// motions sent through the drawing part, each followed by an idle pass (pending
// objects and redraw areas). Beside it, in the same run and on a scene prepared the
// same way by the tool, the same work is called directly: the 500 edit copies
// translated by the step, the lead copy snapped by the restriction engine and the
// wires rerouted (RerouteWires(false, true)). Printed: milliseconds per motion of
// both and their ratio (target: at most 2), and the two again with the idle pass
// left out of both or done in both. Needs a display (xvfb-run will do).
//
// Usage: a2dDragMultiBench [motions]
#include "a2dBenchDisplay.h"
#include "a2dBenchKit.h"
#include "a2dWiredBlocks.h"

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDragMultiTool.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dWirePolylineL.h"


#include <cstdio>
#include <cstdlib>

namespace
{
const int s_pairs = 500;
const int s_columns = 25;
const int s_width = 2400;
const int s_height = 1800;

struct Scene
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("bench", new a2dHabitat);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(s_width, s_height);
    a2dSmrtPtr<a2dStToolContr> controller;
    a2dSmrtPtr<a2dDragMultiTool> tool;
    a2dSmrtPtr<a2dRestrictionEngine> engine = new a2dRestrictionEngine;

    Scene()
    {
        a2dCanvasObject* root = drawing->GetRootObject();
        for (a2dRect* block : a2dBench::AppendBlockPairs(root, s_pairs, s_columns))
            block->SetSelected(true);
        root->SetRoot(drawing.Get());
        root->Update(a2dCanvasObject::updatemask_force);
        part->GetDrawer2D()->SetYaxis(false);
        part->SetMapping(0, 0, 1, 1);
        part->SetShowObject(root);
        a2dCanvasGlobals->SetActiveDrawingPart(part.Get());
        engine->SetSnap(true);
        drawing->GetHabitat()->SetRestrictionEngine(engine.Get());
        if (a2dConnectionGenerator* generator = drawing->GetHabitat()->GetConnectionGenerator())
            generator->SetRouteMethod(StraightEndSegment);
        controller = new a2dStToolContr(part.Get());
        tool = new a2dDragMultiTool(controller.Get());
        controller->PushTool(tool.Get());
    }
    ~Scene()
    {
        controller->PopAllTools(true);
        part->SetCanvasToolContr(nullptr);
        part->SetShowObject(nullptr);
        drawing->GetHabitat()->SetRestrictionEngine(nullptr);
        a2dCanvasGlobals->SetActiveDrawingPart(nullptr);
    }
    void Mouse(wxEventType type, int x, int y)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.SetLeftDown(type != wxEVT_LEFT_UP);
        part->ProcessEvent(event);
    }
    void Idle()
    {
        wxIdleEvent idle;
        part->ProcessEvent(idle);
    }
};

// Press on the first block (its centre is (30, 25)).
const int s_pressX = 30;
const int s_pressY = 25;

double ThroughTheTool(int motions, bool idle)
{
    Scene scene;
    scene.Mouse(wxEVT_LEFT_DOWN, s_pressX, s_pressY);
    scene.Idle();
    if (!scene.tool->GetBusy())
    {
        std::fprintf(stderr, "the drag did not start\n");
        return 0.0;
    }
    const a2dBench::Clock::time_point start = a2dBench::Clock::now();
    for (int step = 1; step <= motions; ++step)
    {
        scene.Mouse(wxEVT_MOTION, s_pressX + step % 40, s_pressY + step / 4);
        if (idle)
            scene.Idle();
    }
    const double seconds = a2dBench::Seconds(start);
    scene.Mouse(wxEVT_LEFT_UP, s_pressX + motions % 40, s_pressY + motions / 4);
    return seconds;
}

double Direct(int motions, bool idle)
{
    Scene scene;
    scene.Mouse(wxEVT_LEFT_DOWN, s_pressX, s_pressY);
    if (!scene.tool->GetBusy())
        return 0.0;
    a2dConnectionGenerator* generator = scene.drawing->GetHabitat()->GetConnectionGenerator();
    const a2dCanvasObjectList& copies = scene.tool->GetCopies();
    a2dCanvasObject* lead = scene.tool->GetEditCopy();
    const double startX = lead->GetPosX();
    const double startY = lead->GetPosY();
    const a2dBench::Clock::time_point start = a2dBench::Clock::now();
    for (int step = 1; step <= motions; ++step)
    {
        const double oldX = lead->GetPosX();
        const double oldY = lead->GetPosY();
        double x = startX + step % 40;
        double y = startY + step / 4;
        lead->SetPosXY(x, y);
        wxPoint2DDouble point;
        double dx = 0.0;
        double dy = 0.0;
        if (scene.engine->RestrictCanvasObject(lead, point, dx, dy, 0x16032403))
        {
            x += dx;
            y += dy;
        }
        lead->SetPosXY(x, y);
        for (const a2dCanvasObjectPtr& copy : copies)
        {
            if (copy.Get() == lead)
                continue;
            a2dAffineMatrix matrix = copy->GetTransformMatrix();
            matrix.Translate(x - oldX, y - oldY);
            copy->SetTransformMatrix(matrix);
            copy->SetPending(true);
        }
        if (generator)
            generator->RerouteWires(false, true);
        if (idle)
            scene.Idle();
    }
    const double seconds = a2dBench::Seconds(start);
    scene.tool->FinishOrAbort(true);
    return seconds;
}
} // namespace

int main(int argc, char** argv)
{
    a2dBenchDisplay display(argc, argv, "a2dDragMultiBench");
    if (!display.Started())
        return 1;
    a2dPinClass::InitializeStockClasses();
    const int motions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    {
        const double tool = ThroughTheTool(motions, true);
        const double direct = Direct(motions, false);
        const double toolNoIdle = ThroughTheTool(motions, false);
        const double directIdle = Direct(motions, true);
        std::printf("%d selected blocks, %d wires rerouted, %d motions (route method StraightEndSegment)\n", s_pairs,
                    s_pairs, motions);
        std::printf("through the drawing part, idle pass: %8.3f ms per motion\n", tool * 1000.0 / motions);
        std::printf("translate, snap, reroute directly:   %8.3f ms per motion\n", direct * 1000.0 / motions);
        std::printf("ratio:                               %8.2f (target <= 2)\n", direct > 0 ? tool / direct : 0.0);
        std::printf("the same two without the idle pass:  %8.3f and %8.3f ms, ratio %.2f\n",
                    toolNoIdle * 1000.0 / motions, direct * 1000.0 / motions, direct > 0 ? toolNoIdle / direct : 0.0);
        std::printf("the same two both with the idle pass: %8.3f and %8.3f ms, ratio %.2f\n", tool * 1000.0 / motions,
                    directIdle * 1000.0 / motions, directIdle > 0 ? tool / directIdle : 0.0);
    }
    return 0;
}
