// A controller is hit on its area of m_Breite × m_Hoehe from its position, found
// through the object's own hit search (box first, then the area itself).
#include "testsupport/a2dTestSupport.h"

#include "Regler.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"

namespace
{

// A controller of a given size, as the families set it.
class SizedRegler : public Regler
{
public:
    SizedRegler(double x, double y, double breite, double hoehe) : Regler(x, y, wxS("R"))
    {
        m_Breite = breite;
        m_Hoehe = hoehe;
        SetVisible(true);
    }
};

} // namespace

TEST(ReglerHit, TheAreaFromThePositionIsHitAndNothingBeyondIt)
{
    struct Case
    {
        double x, y, margin;
        bool hit;
    };
    const Case cases[] = {
        {110, 60, 0, true},   {100.5, 50.5, 0, true}, {139.5, 69.5, 0, true}, {141, 60, 0, false},
        {110, 71, 0, false},  {99, 60, 0, false},     {110, 49, 0, false},    {141, 60, 2, true},
        {110, 48.5, 2, true}, {143, 60, 2, false},
    };
    a2dSmrtPtr<SizedRegler> regler = new SizedRegler(100, 50, 40, 20);
    regler->Update(a2dCanvasObject::updatemask_force);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    for (const Case& c : cases)
    {
        a2dIterC ic(part.Get(), 0);
        ic.SetHitMarginWorld(c.margin);
        a2dHitEvent event(c.x, c.y);
        EXPECT_EQ(regler->IsHitWorld(ic, event) == regler.Get(), c.hit) << c.x << " " << c.y << " " << c.margin;
    }
}

// Without a size (the base controller) there is no area: beside its position
// nothing is hit.
TEST(ReglerHit, AControllerWithoutSizeIsNotHit)
{
    a2dSmrtPtr<SizedRegler> regler = new SizedRegler(100, 50, 0, 0);
    regler->Update(a2dCanvasObject::updatemask_force);
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(0);
    a2dHitEvent event(101, 51);
    EXPECT_EQ(regler->IsHitWorld(ic, event), nullptr);
}
