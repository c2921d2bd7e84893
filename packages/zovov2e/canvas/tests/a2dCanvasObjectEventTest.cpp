// The three canvas object events: their forms, types and clones.
#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dIterC.h"

#include <memory>

namespace
{
wxMouseEvent RightDownWithShift()
{
    wxMouseEvent mouse(wxEVT_RIGHT_DOWN);
    mouse.SetPosition(wxPoint(17, 23));
    mouse.SetShiftDown(true);
    mouse.m_rightDown = true;
    mouse.m_wheelRotation = 120;
    return mouse;
}

void ExpectSameMouse(const wxMouseEvent& a, const wxMouseEvent& b)
{
    EXPECT_EQ(a.GetEventType(), b.GetEventType());
    EXPECT_EQ(a.GetPosition(), b.GetPosition());
    EXPECT_EQ(a.ShiftDown(), b.ShiftDown());
    EXPECT_EQ(a.RightIsDown(), b.RightIsDown());
    EXPECT_EQ(a.GetWheelRotation(), b.GetWheelRotation());
}
} // namespace

TEST(a2dCanvasObjectEventTest, TheEightTypesAndTheirOlderNames)
{
    EXPECT_EQ(a2dEVT_OBJECT_MOUSE, CanvasObjectMouseEventType);
    EXPECT_EQ(a2dEVT_OBJECT_ENTER, CanvasObjectEnterEventType);
    EXPECT_EQ(a2dEVT_OBJECT_LEAVE, CanvasObjectLeaveEventType);
    EXPECT_EQ(a2dEVT_HANDLE_MOUSE, HandleMouseEventType);
    EXPECT_EQ(a2dEVT_HANDLE_ENTER, HandleEnterEventType);
    EXPECT_EQ(a2dEVT_HANDLE_LEAVE, HandleLeaveEventType);
    EXPECT_EQ(a2dEVT_OBJECT_RESIZE, CanvasObjectResizeEventType);
    EXPECT_EQ(a2dEVT_OBJECT_POPUP, CanvasObjectPopupMenuEventType);
    EXPECT_NE(CanvasObjectMouseEventType, wxEVT_NULL);
}

TEST(a2dCanvasObjectEventTest, BoxFormIsAResizeWithoutContextOrPoint)
{
    a2dCanvasObjectPtr object = new a2dCanvasObject;
    const a2dBoundingBox box(1, 2, 30, 40);
    a2dCanvasObjectEvent resize(object.Get(), box, 7);
    EXPECT_EQ(resize.GetEventType(), CanvasObjectResizeEventType);
    EXPECT_EQ(resize.GetId(), 7);
    EXPECT_EQ(resize.GetCanvasObject(), object.Get());
    EXPECT_EQ(resize.GetIterC(), nullptr);
    EXPECT_EQ(resize.GetX(), 0.0);
    EXPECT_EQ(resize.GetY(), 0.0);
    EXPECT_EQ(resize.GetBbox(), box);

    std::unique_ptr<wxEvent> clone(resize.Clone());
    a2dCanvasObjectEvent* copy = dynamic_cast<a2dCanvasObjectEvent*>(clone.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetEventType(), CanvasObjectResizeEventType);
    EXPECT_EQ(copy->GetId(), 7);
    EXPECT_EQ(copy->GetCanvasObject(), object.Get());
    EXPECT_EQ(copy->GetBbox(), box);

    // The point form has an empty box.
    a2dIterC ic;
    a2dIterC* context = &ic;
    a2dCanvasObjectEvent at(context, CanvasObjectResizeEventType, object.Get(), 3, 4);
    EXPECT_FALSE(at.GetBbox().GetValid());
    EXPECT_EQ(at.GetIterC(), context);
    std::unique_ptr<wxEvent> atClone(at.Clone());
    a2dCanvasObjectEvent* atCopy = static_cast<a2dCanvasObjectEvent*>(atClone.get());
    EXPECT_EQ(atCopy->GetIterC(), context);
    EXPECT_EQ(atCopy->GetX(), 3.0);
    EXPECT_EQ(atCopy->GetY(), 4.0);
}

TEST(a2dCanvasObjectEventTest, MouseEventClonesEveryField)
{
    a2dCanvasObjectPtr object = new a2dCanvasObject;
    const wxMouseEvent mouse = RightDownWithShift();
    const a2dHitResult hit(a2dHitResult::hit_stroke, a2dHitResult::stroke1_inside, a2dHitResult::stroke2_vertex, 3,
                           0.5f);
    a2dCanvasObjectMouseEvent event(nullptr, object.Get(), hit, 5.5, 6.5, mouse);
    EXPECT_EQ(event.GetEventType(), CanvasObjectMouseEventType);
    EXPECT_EQ(event.GetId(), 0);
    EXPECT_EQ(event.GetHow(), hit);

    std::unique_ptr<wxEvent> clone(event.Clone());
    a2dCanvasObjectMouseEvent* copy = dynamic_cast<a2dCanvasObjectMouseEvent*>(clone.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetClassInfo(), wxCLASSINFO(a2dCanvasObjectMouseEvent));
    EXPECT_EQ(copy->GetEventType(), CanvasObjectMouseEventType);
    EXPECT_EQ(copy->GetCanvasObject(), object.Get());
    EXPECT_EQ(copy->GetIterC(), nullptr);
    EXPECT_EQ(copy->GetX(), 5.5);
    EXPECT_EQ(copy->GetY(), 6.5);
    EXPECT_EQ(copy->GetHow(), hit);
    ExpectSameMouse(copy->GetMouseEvent(), mouse);
}

TEST(a2dCanvasObjectEventTest, TypedMouseEventsCarryZeroHit)
{
    a2dCanvasObjectPtr object = new a2dCanvasObject;
    for (wxEventType type : { wxEventType(CanvasObjectEnterEventType), wxEventType(CanvasObjectLeaveEventType),
                              wxEventType(CanvasObjectPopupMenuEventType) })
    {
        a2dCanvasObjectMouseEvent event(nullptr, object.Get(), type, 1, 2, RightDownWithShift());
        EXPECT_EQ(event.GetEventType(), type);
        EXPECT_EQ(event.GetHow(), a2dHitResult());
        EXPECT_EQ(event.GetHow().m_distance, 0.0f);
        std::unique_ptr<wxEvent> clone(event.Clone());
        EXPECT_EQ(static_cast<a2dCanvasObjectMouseEvent*>(clone.get())->GetHow(), a2dHitResult());
    }
}

TEST(a2dCanvasObjectEventTest, HandleEventConcernsTheHandle)
{
    a2dCanvasObjectPtr parent = new a2dCanvasObject;
    a2dCanvasObjectPtr handle = new a2dCanvasObject;
    parent->Append(handle.Get());
    const wxMouseEvent mouse = RightDownWithShift();
    a2dHandleMouseEvent event(nullptr, handle.Get(), 8, 9, mouse, HandleEnterEventType);
    EXPECT_EQ(event.GetCanvasObject(), handle.Get());
    EXPECT_EQ(event.GetEventType(), HandleEnterEventType);
    EXPECT_EQ(a2dHandleMouseEvent(nullptr, handle.Get(), 0, 0, mouse).GetEventType(), HandleMouseEventType);

    std::unique_ptr<wxEvent> clone(event.Clone());
    a2dHandleMouseEvent* copy = dynamic_cast<a2dHandleMouseEvent*>(clone.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetCanvasObject(), handle.Get());
    EXPECT_EQ(copy->GetEventType(), HandleEnterEventType);
    EXPECT_EQ(copy->GetX(), 8.0);
    EXPECT_EQ(copy->GetY(), 9.0);
    ExpectSameMouse(copy->GetMouseEvent(), mouse);
}
