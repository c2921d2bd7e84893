// Edit handles: sizes and styles from the habitat, drawing by render state, hit test,
// box, mouse states, the id registry and the XML form.
#include "testsupport/a2dTestSupport.h"

#include <cmath>

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectEvent.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dRect.h"

namespace
{
wxMouseEvent Mouse(wxEventType type)
{
    return wxMouseEvent(type);
}

struct HandleScene
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<RecordingPart> part = new RecordingPart(200, 200, drawer);

    void Draw(a2dHandle* handle)
    {
        a2dIterC ic(part.Get(), 0);
        handle->Render(ic, 1);
    }
};
} // namespace

TEST(a2dHandleTest, SizesAndStylesComeFromTheGlobalHabitat)
{
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    EXPECT_DOUBLE_EQ(habitat->GetHandleSize(), 7.0);
    a2dHandle* look = habitat->GetHandle();
    EXPECT_DOUBLE_EQ(look->GetWidth(), 7.0);
    EXPECT_EQ(look->GetFill().GetColour(), wxColour(0, 255, 255));
    EXPECT_EQ(look->GetStroke().GetColour(), wxColour(66, 159, 235));

    a2dCanvasObjectPtr loose = new a2dCanvasObject();
    a2dSmrtPtr<a2dHandle> sized = new a2dHandle(loose.Get(), 3, 4, "h", 0, 0, 90, 2);
    EXPECT_DOUBLE_EQ(sized->GetWidth(), 7.0);
    EXPECT_DOUBLE_EQ(sized->GetHeight(), 7.0);
    EXPECT_DOUBLE_EQ(sized->GetRadius(), 2.0);
    EXPECT_TRUE(sized->GetEditingRender());
    EXPECT_FALSE(sized->GetPrerenderaschild());
    EXPECT_EQ(sized->GetRenderState(), HandleStateNormal);
    EXPECT_NEAR(sized->GetPosX(), 3, 1e-12);
    EXPECT_NEAR(sized->GetTransformMatrix().GetRotation(), 90, 1e-9);

    a2dSmrtPtr<a2dHandle> plain = new a2dHandle();
    EXPECT_DOUBLE_EQ(plain->GetWidth(), 7.0);
    EXPECT_DOUBLE_EQ(plain->GetRadius(), look->GetRadius());

    sized->Set(10, 20, 4, 5, 0, 1);
    EXPECT_EQ(sized->GetTransformMatrix(), a2dAffineMatrix(10, 20));
    EXPECT_DOUBLE_EQ(sized->GetHeight(), 5.0);
    sized->Set(1, 2, wxString());
    EXPECT_EQ(sized->GetName(), "h");
    sized->Set(1, 2, "k");
    EXPECT_EQ(sized->GetName(), "k");

    // Copies keep sizes, state, parent and name.
    sized->SetRenderState(HandleStateHighlight);
    a2dSmrtPtr<a2dHandle> copy(dynamic_cast<a2dHandle*>(sized->Clone(a2dObject::clone_flat)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetRenderState(), HandleStateHighlight);
    EXPECT_EQ(copy->GetParent(), loose.Get());
    EXPECT_EQ(copy->GetName(), "k");
}

TEST(a2dHandleTest, DrawsByRenderState)
{
    HandleScene scene;
    a2dSmrtPtr<a2dHandle> handle = new a2dHandle(nullptr, 20.4, 30.6, "h", 6, 10, 0, 2);

    scene.Draw(handle.Get());
    ASSERT_EQ(scene.drawer->m_calls.size(), 1u);
    const RecordingDrawer::Call& box = scene.drawer->m_calls[0];
    EXPECT_EQ(box.m_what, "rect");
    // Centred on the device pixel of the origin, rounded.
    const double dx = std::floor(scene.drawer->WorldToDeviceX(20.4) + 0.5);
    EXPECT_DOUBLE_EQ(box.m_x1, dx - 3);
    EXPECT_DOUBLE_EQ(box.m_x2, dx + 3);
    EXPECT_TRUE(box.m_pixel || box.m_transform.IsIdentity());
    EXPECT_DOUBLE_EQ(std::fabs(box.m_y2 - box.m_y1), 10);
    EXPECT_DOUBLE_EQ(box.m_radius, 2);
    EXPECT_EQ(box.m_fillColour, wxColour(0, 255, 255));
    EXPECT_EQ(scene.drawer->GetTransformDepth(), 0u);

    // Highlighted: a plus sign 6 wide and 10 high.
    scene.drawer->m_calls.clear();
    handle->SetRenderState(HandleStateHighlight);
    scene.Draw(handle.Get());
    ASSERT_EQ(scene.drawer->Count("line"), 2u);
    const RecordingDrawer::Call& across = scene.drawer->m_calls[0];
    const RecordingDrawer::Call& up = scene.drawer->m_calls[1];
    EXPECT_DOUBLE_EQ(across.m_x2 - across.m_x1, 6);
    EXPECT_DOUBLE_EQ(across.m_y1, across.m_y2);
    EXPECT_DOUBLE_EQ(std::fabs(up.m_y2 - up.m_y1), 10);
    EXPECT_DOUBLE_EQ(up.m_x1, up.m_x2);

    // Any other state: a circle of radius sqrt(w^2 + h^2).
    scene.drawer->m_calls.clear();
    handle->SetRenderState(static_cast<a2dHandleState>(7));
    scene.Draw(handle.Get());
    ASSERT_EQ(scene.drawer->m_calls.size(), 1u);
    EXPECT_NEAR(scene.drawer->m_calls[0].m_radius, std::sqrt(36.0 + 100.0), 1e-9);

    // Selected: the habitat's select styles; a fixed style is overruled and restored.
    scene.drawer->m_calls.clear();
    handle->SetRenderState(HandleStateNormal);
    handle->SetSelected(true);
    scene.drawer->SetDrawStyle(a2dFIX_STYLE);
    scene.Draw(handle.Get());
    ASSERT_EQ(scene.drawer->m_calls.size(), 1u);
    EXPECT_EQ(scene.drawer->m_calls[0].m_strokeColour, a2dCanvasGlobals->GetHabitat()->GetSelectStroke().GetColour());
    EXPECT_EQ(scene.drawer->m_calls[0].m_style, a2dFILLED);
    EXPECT_EQ(scene.drawer->GetDrawStyle(), a2dFIX_STYLE);
}

TEST(a2dHandleTest, HitAndBox)
{
    HandleScene scene;
    a2dSmrtPtr<a2dHandle> handle = new a2dHandle(nullptr, 50, 50, "h", 6, 10);
    a2dIterC ic(scene.part.Get(), 0);
    struct Case
    {
        double x, y;
        bool hit;
    };
    const double sx = std::fabs(scene.drawer->GetScaleX());
    const double sy = std::fabs(scene.drawer->GetScaleY());
    const Case cases[] = {
        { 50, 50, true },
        { 50 + 2.9 / sx, 50 + 4.9 / sy, true },
        { 50 + 3.5 / sx, 50, false },
        { 50, 50 + 5.5 / sy, false },
    };
    for (const Case& c : cases)
    {
        a2dHitEvent hit(c.x, c.y);
        EXPECT_EQ(handle->IsHitWorld(ic, hit) != nullptr, c.hit) << c.x << " " << c.y;
    }
    handle->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(handle->GetBbox(), a2dBoundingBox(50, 50, 50, 50));
    EXPECT_EQ(handle->GetPixelExtend(), 5);
}

TEST(a2dHandleTest, MouseStatesCaptureAndParentEvents)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dCanvasObjectPtr copy = new a2dCanvasObject();
    copy->SetEditingRender(true);
    a2dSmrtPtr<a2dHandle> handle = new a2dHandle(copy.Get(), 0, 0, "handle1");
    copy->Append(handle.Get());
    std::vector<wxString> seen;
    copy->Bind(a2dEVT_HANDLE_MOUSE, [&seen](a2dHandleMouseEvent&) { seen.push_back("mouse"); });
    copy->Bind(a2dEVT_HANDLE_ENTER, [&seen](a2dHandleMouseEvent&) { seen.push_back("enter"); });
    copy->Bind(a2dEVT_HANDLE_LEAVE, [&seen](a2dHandleMouseEvent&) { seen.push_back("leave"); });
    a2dIterC ic(part.Get(), 0);
    a2dIterCUScope level(ic, copy.Get());

    a2dCanvasObjectMouseEvent enter(&ic, handle.Get(), a2dEVT_OBJECT_ENTER, 0, 0, Mouse(wxEVT_MOTION));
    handle->ProcessEvent(enter);
    EXPECT_EQ(handle->GetRenderState(), HandleStateHighlight);
    a2dCanvasObjectMouseEvent leave(&ic, handle.Get(), a2dEVT_OBJECT_LEAVE, 0, 0, Mouse(wxEVT_MOTION));
    handle->ProcessEvent(leave);
    EXPECT_EQ(handle->GetRenderState(), HandleStateNormal);

    // A release while another object (none) holds the corridor is skipped.
    a2dCanvasObjectMouseEvent early(&ic, handle.Get(), a2dHit(a2dHit::hit_fill), 0, 0, Mouse(wxEVT_LEFT_UP));
    EXPECT_FALSE(handle->ProcessEvent(early));

    const size_t depth = part->GetCursorStackSize();
    a2dCanvasObjectMouseEvent press(&ic, handle.Get(), a2dHit(a2dHit::hit_fill), 0, 0, Mouse(wxEVT_LEFT_DOWN));
    EXPECT_TRUE(handle->ProcessEvent(press));
    EXPECT_EQ(handle->GetRenderState(), HandleStateHighlight);
    EXPECT_EQ(part->GetEndCorridorObject(), handle.Get());
    EXPECT_EQ(part->GetCursorStackSize(), depth + 1);

    a2dCanvasObjectMouseEvent release(&ic, handle.Get(), a2dHit(a2dHit::hit_fill), 0, 0, Mouse(wxEVT_LEFT_UP));
    EXPECT_TRUE(handle->ProcessEvent(release));
    EXPECT_EQ(handle->GetRenderState(), HandleStateNormal);
    EXPECT_EQ(part->GetEndCorridorObject(), nullptr);
    EXPECT_EQ(part->GetCursorStackSize(), depth);
    EXPECT_EQ(seen, Strings({ "enter", "leave", "mouse", "mouse" }));

    // Under an object that is no edit copy the clicks stay for others.
    copy->SetEditingRender(false);
    a2dCanvasObjectMouseEvent ignored(&ic, handle.Get(), a2dHit(a2dHit::hit_fill), 0, 0, Mouse(wxEVT_LEFT_DOWN));
    EXPECT_FALSE(handle->ProcessEvent(ignored));
    EXPECT_EQ(handle->GetRenderState(), HandleStateNormal);
    EXPECT_EQ(part->GetEndCorridorObject(), nullptr);
}

TEST(a2dHandleTest, RegistryRefusesDuplicateNames)
{
    a2dSmrtPtr<a2dPropertyIdDouble> id = new a2dPropertyIdDouble("handleTestSize", a2dPropertyId::flag_none, 0.0);
    EXPECT_TRUE(a2dHandle::AddPropertyId(id.Get()));
    a2dSmrtPtr<a2dPropertyIdDouble> twin = new a2dPropertyIdDouble("handleTestSize", a2dPropertyId::flag_none, 0.0);
    A2D_EXPECT_ASSERT(a2dHandle::AddPropertyId(twin.Get()),
                      "The property id name 'handleTestSize' already exists in #classname");
    a2dSmrtPtr<a2dHandle> handle = new a2dHandle();
    EXPECT_TRUE(handle->HasPropertyId(id.Get()));
    EXPECT_EQ(handle->GetPropertyId("handleTestSize"), id.Get());
    EXPECT_FALSE(a2dRect().HasPropertyId(id.Get()));
    a2dHandle::PropertyIdRegistry().erase("handleTestSize");
}

namespace
{
// A handle that may be written, to see the attributes a copy or a dump gets.
class WrittenHandle : public a2dHandle
{
public:
    using a2dHandle::a2dHandle;
    bool IsTemporary() const override { return false; }
};
} // namespace

TEST(a2dHandleTest, XmlOfAHandleAndNoHandlesInSavedObjects)
{
    a2dSmrtPtr<WrittenHandle> handle = new WrittenHandle(nullptr, 1, 2, "corner", 6, 10, 0, 2);
    const std::string xml = a2dCanvasXmlTest::SaveXml(*handle);
    EXPECT_NE(xml.find("classname=\"a2dHandle\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("width=\"6\" height=\"10\" radius=\"2\""), std::string::npos) << xml;
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml);
    a2dHandle* back = dynamic_cast<a2dHandle*>(loaded.Get());
    ASSERT_TRUE(back) << xml;
    EXPECT_EQ(back->GetName(), "corner");
    EXPECT_DOUBLE_EQ(back->GetWidth(), 6);
    EXPECT_DOUBLE_EQ(back->GetHeight(), 10);
    EXPECT_DOUBLE_EQ(back->GetRadius(), 2);

    // A plain handle is never written, alone or as a child.
    a2dSmrtPtr<a2dHandle> plain = new a2dHandle(nullptr, 0, 0, "h");
    EXPECT_EQ(a2dCanvasXmlTest::SaveXml(*plain).find("a2dHandle"), std::string::npos);
    a2dSmrtPtr<a2dRect> rect = new a2dRect(0, 0, 10, 10);
    rect->Append(new a2dHandle(rect.Get(), 0, 0, "handle1"));
    const std::string saved = a2dCanvasXmlTest::SaveXml(*rect);
    EXPECT_NE(saved.find("a2dRect"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("a2dHandle"), std::string::npos) << saved;
}
