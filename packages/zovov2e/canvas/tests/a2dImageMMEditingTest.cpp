// Editing the corner-placed images in mode 1: their own corner, side and rounding
// handles; a drag changes the edit copy, the release the edited object, directly
// and without an undo step.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dBaseTool.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dImageMM.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dToolContr.h"

#include <vector>

namespace
{
// An RGBA image (0, 0)-(20, 10) with radius 2 at (5, 0) in a drawing, edited through a tool.
struct ImageEdit
{
    // The kit's own habitat: a new one would take over the stock pin classes.
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("edit", a2dCanvasGlobals->GetHabitat());
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dSmrtPtr<a2dRgbaImage> image = new a2dRgbaImage();
    a2dSmrtPtr<a2dToolContr> controller = new a2dToolContr(part.Get());
    a2dSmrtPtr<a2dBaseTool> tool = new a2dBaseTool(controller.Get());
    a2dCanvasObjectPtr copy;

    ImageEdit()
    {
        image->SetCorners(0, 0, 20, 10);
        image->SetRadius(2);
        image->SetEditable(true);
        image->SetPosXY(5, 0, false);
        top->Append(image.Get());
        top->SetRoot(drawing.Get());
        part->SetShowObject(top.Get());
        tool->SetParentObject(top.Get());
    }
    ~ImageEdit()
    {
        if (copy && copy->GetEditingRender())
            copy->EndEdit();
        part->ClearCorridor();
        part->SetShowObject(nullptr);
    }
    std::vector<wxString> HandleNames() const
    {
        std::vector<wxString> names;
        for (const a2dCanvasObjectPtr& child : *copy->GetChildObjectList())
            if (child && !child->GetRelease() && dynamic_cast<a2dHandle*>(child.Get()))
                names.push_back(child->GetName());
        return names;
    }
    void HandleEvent(const wxString& name, wxEventType type, bool leftHeld, double x, double y)
    {
        a2dIterC ic(part.Get(), 0);
        a2dIterCUScope level(ic, copy.Get());
        wxMouseEvent mouse(type);
        mouse.SetLeftDown(leftHeld);
        a2dCanvasObjectPtr handle = copy->Find(name);
        ASSERT_TRUE(handle) << name;
        a2dHandleMouseEvent event(&ic, handle.Get(), x, y, mouse);
        copy->ProcessEvent(event);
    }
    a2dRgbaImage* Copy() const { return dynamic_cast<a2dRgbaImage*>(copy.Get()); }
};
} // namespace

TEST(a2dImageMMEditingTest, HandlesAtCornersSidesAndRounding)
{
    ImageEdit edit;
    edit.copy = edit.image->StartEdit(edit.tool.Get(), 1, 0);
    ASSERT_NE(edit.copy.Get(), nullptr);
    EXPECT_EQ(edit.HandleNames(), (std::vector<wxString>{ "__rounding__", "handle1", "handle2", "handle3", "handle4",
                                                          "handle12", "handle23", "handle34", "handle41" }));
    const struct
    {
        const char* name;
        double x, y;
    } places[] = { { "__rounding__", -2, 0 }, { "handle3", 20, 10 }, { "handle12", 0, 5 }, { "handle41", 10, 0 } };
    for (const auto& place : places)
    {
        a2dCanvasObject* handle = edit.copy->Find(place.name);
        ASSERT_NE(handle, nullptr) << place.name;
        EXPECT_DOUBLE_EQ(handle->GetPosX(), place.x) << place.name;
        EXPECT_DOUBLE_EQ(handle->GetPosY(), place.y) << place.name;
        EXPECT_TRUE(handle->GetBin2()) << place.name;
    }
    EXPECT_FALSE(a2dCanvasObject::PROPID_Allowrotation->GetPropertyValue(edit.copy.Get()));
}

TEST(a2dImageMMEditingTest, DragChangesTheCopyAndTheReleaseTheObjectWithoutUndo)
{
    ImageEdit edit;
    edit.copy = edit.image->StartEdit(edit.tool.Get(), 1, 0);
    ASSERT_NE(edit.copy.Get(), nullptr);
    a2dCanvasCommandProcessor* processor = edit.drawing->GetCanvasCommandProcessor();
    const bool couldUndo = processor->CanUndo();

    // World (35, 14) is (30, 14) in the image's frame.
    edit.HandleEvent("handle3", wxEVT_MOTION, true, 35, 14);
    ASSERT_TRUE(edit.Copy());
    EXPECT_DOUBLE_EQ(edit.Copy()->GetMaxX(), 30.0);
    EXPECT_DOUBLE_EQ(edit.Copy()->GetMaxY(), 14.0);
    EXPECT_DOUBLE_EQ(edit.copy->Find("handle3")->GetPosX(), 30.0);
    EXPECT_DOUBLE_EQ(edit.image->GetMaxX(), 20.0);
    edit.HandleEvent("handle3", wxEVT_LEFT_UP, false, 35, 14);
    EXPECT_DOUBLE_EQ(edit.image->GetMaxX(), 30.0);
    EXPECT_DOUBLE_EQ(edit.image->GetMaxY(), 14.0);
    EXPECT_DOUBLE_EQ(edit.image->GetMinX(), 0.0);
    EXPECT_EQ(processor->CanUndo(), couldUndo);

    // Rounding: inside the width's sign and within half of each side cuts inward.
    edit.HandleEvent("__rounding__", wxEVT_MOTION, true, 8, 0);
    EXPECT_DOUBLE_EQ(edit.Copy()->GetRadius(), -3.0);
    // Too far along: nothing changes; the other side rounds outward.
    edit.HandleEvent("__rounding__", wxEVT_MOTION, true, 13, 0);
    EXPECT_DOUBLE_EQ(edit.Copy()->GetRadius(), -3.0);
    edit.HandleEvent("__rounding__", wxEVT_MOTION, true, 1, 0);
    EXPECT_DOUBLE_EQ(edit.Copy()->GetRadius(), 4.0);
    edit.HandleEvent("__rounding__", wxEVT_LEFT_UP, false, 1, 0);
    EXPECT_DOUBLE_EQ(edit.image->GetRadius(), 4.0);
    EXPECT_EQ(processor->CanUndo(), couldUndo);
}
