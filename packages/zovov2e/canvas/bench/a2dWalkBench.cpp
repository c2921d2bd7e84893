// Cost of visiting one object in the kit's generic walks. The scene of the multi
// drag benchmark (1,000 blocks with a pin each, 500 wires with two pins, half the
// blocks pending with an old box kept, as after a motion) is walked by the walkers
// of an idle pass: the dependency walk, the pending reset and the removal of the old
// boxes. Beside them, in the same run, a plain recursion over the same child lists
// that reads one flag of every object: the least a walk can cost. Printed: nanoseconds
// per object of each and their ratio to the plain recursion, and the whole pass of
// pending objects per motion. Needs a display (xvfb-run will do).
//
// Usage: a2dWalkBench [rounds]
#include "a2dBenchDisplay.h"
#include "a2dBenchKit.h"
#include "a2dWiredBlocks.h"

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dWalker_CallMemberFunc.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"
#include "canvas/a2dWalker_RemoveProperty.h"
#include "canvas/a2dWirePolylineL.h"


#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
const int s_pairs = 500;
const int s_columns = 25;

struct Scene
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("bench", new a2dHabitat);
    std::vector<a2dCanvasObjectPtr> moved;

    Scene()
    {
        a2dCanvasObject* root = drawing->GetRootObject();
        for (a2dRect* block : a2dBench::AppendBlockPairs(root, s_pairs, s_columns))
            moved.emplace_back(block);
        root->SetRoot(drawing.Get());
        root->Update(a2dCanvasObject::updatemask_force);
        drawing->ProcessPendingObjects();
    }

    // As after a motion: the moved blocks pending, their boxes kept by an update.
    void Motion()
    {
        for (const a2dCanvasObjectPtr& block : moved)
        {
            block->SetPosXY(block->GetPosX() + 1, block->GetPosY());
            block->SetPending(true);
        }
        drawing->GetRootObject()->Update(a2dCanvasObject::updatemask_include_boundingbox);
    }
};

long s_visited = 0;

// The least a walk does: every child list, released children left out, one flag read.
void PlainVisit(a2dCanvasObject* object)
{
    if (object->GetPending())
        ++s_visited;
    ++s_visited;
    if (!object->HasChildren())
        return;
    for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
        if (child && !child->GetRelease())
            PlainVisit(child.Get());
}

struct Figures
{
    double plain = 1e300, dependency = 1e300, reset = 1e300, boxes = 1e300, pass = 1e300;
    long objects = 0;
};

void Round(Scene& scene, Figures& figures)
{
    a2dCanvasObject* root = scene.drawing->GetRootObject();
    scene.Motion();

    s_visited = 0;
    a2dBench::Clock::time_point start = a2dBench::Clock::now();
    PlainVisit(root);
    figures.plain = std::min(figures.plain, a2dBench::Seconds(start));
    long objects = 0;
    {
        // Counts every visited object once.
        std::function<void(a2dCanvasObject*)> count = [&](a2dCanvasObject* object) {
            ++objects;
            if (object->HasChildren())
                for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
                    if (child && !child->GetRelease())
                        count(child.Get());
        };
        count(root);
    }
    figures.objects = objects;

    start = a2dBench::Clock::now();
    a2dWalker_CallMemberFuncW dependency;
    dependency.Start(root, &a2dCanvasObject::DependencyPending);
    figures.dependency = std::min(figures.dependency, a2dBench::Seconds(start));

    start = a2dBench::Clock::now();
    a2dWalker_RemovePropertyCandoc boxes(a2dCanvasObject::PROPID_BoundingBox, a2dCanvasObjectFlags::ALL);
    boxes.Start(root);
    figures.boxes = std::min(figures.boxes, a2dBench::Seconds(start));

    start = a2dBench::Clock::now();
    a2dWalker_ResetPendingFlags reset;
    reset.Start(root, false);
    figures.reset = std::min(figures.reset, a2dBench::Seconds(start));

    scene.Motion();
    start = a2dBench::Clock::now();
    scene.drawing->ProcessPendingObjects();
    figures.pass = std::min(figures.pass, a2dBench::Seconds(start));
}

void Print(const char* what, double seconds, const Figures& figures)
{
    std::printf("%-34s %8.1f ns per object   %6.2f x the plain recursion\n", what,
                seconds * 1e9 / figures.objects, seconds / figures.plain);
}
} // namespace

int main(int argc, char** argv)
{
    a2dBenchDisplay display(argc, argv, "a2dWalkBench");
    if (!display.Started())
        return 1;
    a2dPinClass::InitializeStockClasses();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    {
        Scene scene;
        Figures figures;
        for (int round = 0; round < rounds; ++round)
            Round(scene, figures);
        std::printf("%ld objects (%d pending blocks with old boxes), best of %d rounds\n", figures.objects,
                    s_pairs, rounds);
        std::printf("%-34s %8.1f ns per object\n", "plain recursion, one flag read", figures.plain * 1e9 / figures.objects);
        Print("dependency walk", figures.dependency, figures);
        Print("removal of the old boxes", figures.boxes, figures);
        Print("pending reset", figures.reset, figures);
        std::printf("%-34s %8.3f ms\n", "whole pass of pending objects", figures.pass * 1e3);
    }
    return 0;
}
