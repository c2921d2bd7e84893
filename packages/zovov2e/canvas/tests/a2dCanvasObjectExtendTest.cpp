// The stroke extents an object takes from its own stroke when its box is updated.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"

// A pixel stroke of negative width (read from a file, say) widens nothing; it must not
// turn into a huge margin.
TEST(a2dCanvasObjectExtendTest, ANegativeStrokeWidthWidensNothing)
{
    a2dCanvasObjectPtr rect = new RenderRect("r", 10, 20, 30, 40);
    rect->SetStroke(*wxBLACK, -3);
    rect->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(rect->GetPixelExtend(), 0);
    EXPECT_FLOAT_EQ(rect->GetWorldExtend(), 0.0f);

    rect->SetStroke(*wxBLACK, -4.0);
    rect->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(rect->GetPixelExtend(), 0);
    EXPECT_FLOAT_EQ(rect->GetWorldExtend(), 0.0f);
    EXPECT_EQ(rect->GetBbox(), a2dBoundingBox(10, 20, 40, 60));
}
