// The master tool's hit test goes layer by layer and leaves out the layers that no
// object uses: what it finds must stay what a pass over every layer finds.
#include "a2dMasterToolTestSupport.h"

#include "canvas/a2dCanvasObjectFilter.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"
#include "canvas/a2dMasterTagGroups3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace
{
class LayerMaster : public a2dMasterTagGroups3
{
public:
    using a2dMasterTagGroups3::a2dMasterTagGroups3;
    using a2dMasterDrawBase::HitTestPointer;
    using a2dMasterDrawBase::m_hitRequest;
};

struct LayerFixture : MasterFixture<LayerMaster>
{
    a2dLayers* layers = nullptr;
    // The layers in the order the hit test visits them.
    std::vector<wxUint16> order;
    LayerFixture()
    {
        master->SetGeneratePins(false);
        layers = drawing->GetLayerSetup();
        if (layers)
            for (const auto& layer : layers->GetReverseOrderSort())
                if (layer->GetVisible() && layer->GetSelectable() && part->GetLayerEntry(layer->GetLayer()).Renders())
                    order.push_back(layer->GetLayer());
    }
    // An object of the scene's free corner.
    a2dRect* Add(a2dCanvasObject* parent, double x, double y, double size, wxUint16 layer)
    {
        a2dRect* object = new a2dRect(x, y, size, size);
        object->SetLayer(layer);
        parent->Append(object);
        return object;
    }
    a2dCanvasObject* HitAt(double x, double y)
    {
        root->Update(a2dCanvasObject::updatemask_force);
        Move(x, y);
        return master->HitTestPointer(a2dHitEvent::option_layerbylayer | a2dHitEvent::option_childrenonly);
    }
};

TEST(a2dMasterHitLayersTest, AChildOnALayerOnlyItUsesIsFound)
{
    LayerFixture f;
    ASSERT_GE(f.order.size(), 2u);
    const wxUint16 own = f.order.back() == 0 ? f.order.front() : f.order.back();
    a2dRect* holder = f.Add(f.root, 320, 200, 10, 0);
    a2dRect* child = f.Add(holder, 30, 30, 20, own);
    EXPECT_EQ(f.HitAt(360, 240), holder);
    bool childListed = false;
    for (const auto& item : f.master->m_hitRequest.m_extended)
        childListed |= item.m_object.Get() == child;
    EXPECT_TRUE(childListed);
    EXPECT_EQ(f.HitAt(390, 280), nullptr);
}

TEST(a2dMasterHitLayersTest, AnObjectOnALayerAboveAllOthersIsFound)
{
    LayerFixture f;
    ASSERT_NE(f.layers, nullptr);
    wxUint16 top = 0;
    for (const auto& entry : f.layers->GetLayerIndex())
        top = std::max(top, entry.first);
    const wxUint16 above = static_cast<wxUint16>(top + 1);
    f.layers->AddIfMissing(above);
    a2dRect* object = f.Add(f.root, 340, 220, 20, above);
    EXPECT_EQ(f.HitAt(350, 230), object);
}

// A group that ignores layers hits itself on the first layer visited, even when no
// object uses that layer: an object of a later layer above it stays unhit.
TEST(a2dMasterHitLayersTest, AGroupThatIgnoresLayersIsFoundOnTheFirstLayer)
{
    for (const bool withChild : { true, false })
    {
        SCOPED_TRACE(withChild ? "group with a child" : "group without children");
        LayerFixture f;
        ASSERT_GE(f.order.size(), 3u);
        a2dRect* group = f.Add(f.root, 320, 200, 40, f.order[2]);
        group->SetIgnoreLayer(true);
        if (withChild)
            f.Add(group, 50, 50, 5, f.order[2]);
        a2dRect* above = f.Add(f.root, 330, 210, 20, f.order[1]);
        // Without children it hits on its own layer only, after the other object.
        EXPECT_EQ(f.HitAt(340, 220), withChild ? static_cast<a2dCanvasObject*>(group) : above);
    }
}
// Objects far from the point are left out of the passes only under the kit's own
// layer-and-mask filter: any other filter still sees every object, as it may count or
// collect what it is shown. Both give the same hit.
TEST(a2dMasterHitLayersTest, AFilterOfItsOwnStillSeesEveryObject)
{
    struct Counting : a2dCanvasObjectFilter
    {
        std::map<const a2dCanvasObject*, int> seen;
        bool Filter(a2dIterC&, a2dCanvasObject* object) override
        {
            ++seen[object];
            return true;
        }
    };
    LayerFixture f;
    ASSERT_GE(f.order.size(), 1u);
    // The target lies below the others, so that every one of them is asked first.
    a2dRect* target = f.Add(f.root, 340, 220, 20, f.order[0]);
    std::vector<a2dRect*> far;
    for (int i = 0; i < 4; ++i)
    {
        a2dRect* object = f.Add(f.root, 100 + 30 * i, 100, 10, f.order[0]);
        f.Add(object, 2, 2, 3, f.order[0]);
        far.push_back(object);
    }
    EXPECT_EQ(f.HitAt(350, 230), target);

    a2dSmrtPtr<Counting> counting = new Counting;
    a2dIterC ic(f.part.Get());
    ic.SetLayer(wxLAYER_ALL);
    ic.SetObjectFilter(counting.Get());
    a2dHitEvent hit(350, 230, true, a2dHitEvent::option_layerbylayer | a2dHitEvent::option_childrenonly, true);
    EXPECT_EQ(f.root->IsHitWorld(ic, hit), target);
    for (a2dRect* object : far)
        EXPECT_GE(counting->seen[object], 1);
}
} // namespace
