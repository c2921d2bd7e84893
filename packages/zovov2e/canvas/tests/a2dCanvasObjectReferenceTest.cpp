// Object references: drawing, boxes and hits through the reference, shared objects
// written once, references that would contain themselves; the array reference's grid,
// its culling and hierarchy removal; name, external and symbolic references.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dNameReference.h"
#include "canvas/a2dRect.h"
#include "general/a2dGeneralGlobal.h"

#include <string>
#include <vector>

namespace
{
struct Scene
{
    RecordingDrawer* drawer = new RecordingDrawer(200, 200);
    a2dSmrtPtr<RecordingPart> part = new RecordingPart(200, 200, drawer);
    Scene() { drawer->SetUserToDeviceTransform(a2dAffineMatrix(1, 0, 0, 1, 0, 0)); }
};

size_t Occurrences(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// The direct child of top hit at (x, y), or null.
a2dCanvasObject* HitChild(a2dCanvasObject& top, double x, double y)
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(0.0);
    a2dHitEvent hit(x, y);
    wxUint8 kinds = 0x2;
    return top.IsHitWorldChildren(ic, kinds, hit);
}

const char* const xmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
} // namespace

// --- object reference

TEST(a2dCanvasObjectReferenceTest, EmptyReferenceIsACrossInDevicePixelsWithAPointBox)
{
    for (double zoom : { 1.0, 4.0 })
    {
        SCOPED_TRACE(zoom);
        Scene scene;
        scene.drawer->SetUserToDeviceTransform(a2dAffineMatrix(zoom, 0, 0, zoom, 0, 0));
        a2dSmrtPtr<a2dCanvasObjectReference> reference = new a2dCanvasObjectReference(10, 20);
        EXPECT_TRUE(reference->IsRecursive());
        EXPECT_EQ(reference->PushInTest(nullptr), reference.Get());
        const a2dBoundingBox& box = reference->GetBbox();
        EXPECT_DOUBLE_EQ(box.GetMinX(), 10.0);
        EXPECT_DOUBLE_EQ(box.GetMaxX(), 10.0);
        EXPECT_DOUBLE_EQ(box.GetMinY(), 20.0);
        EXPECT_DOUBLE_EQ(box.GetMaxY(), 20.0);

        a2dIterC ic(scene.part.Get(), 0);
        reference->Render(ic, a2dBoundingBox::_IN);
        ASSERT_EQ(scene.drawer->Count("line"), 2u);
        const auto& horizontal = scene.drawer->m_calls[0];
        EXPECT_TRUE(horizontal.m_pixel);
        EXPECT_DOUBLE_EQ(horizontal.m_x1, 10.0 * zoom - 3);
        EXPECT_DOUBLE_EQ(horizontal.m_x2, 10.0 * zoom + 4);
        EXPECT_DOUBLE_EQ(scene.drawer->m_calls[1].m_y1, 20.0 * zoom + 3);
        EXPECT_DOUBLE_EQ(scene.drawer->m_calls[1].m_y2, 20.0 * zoom - 4);

        a2dCanvasObjectPtr top = new a2dCanvasObject();
        top->Append(reference.Get());
        EXPECT_EQ(HitChild(*top, 10, 20), nullptr);
    }
}

TEST(a2dCanvasObjectReferenceTest, ReferencedObjectIsDrawnBoxedAndHitThroughTheReference)
{
    Scene scene;
    a2dCanvasObjectPtr rect = new RenderRect("shared", 0, 0, 5, 5);
    a2dSmrtPtr<a2dCanvasObjectReference> reference = new a2dCanvasObjectReference(10, 20, rect.Get());
    EXPECT_EQ(reference->PushInTest(nullptr), rect.Get());
    const a2dBoundingBox& box = reference->GetBbox();
    EXPECT_DOUBLE_EQ(box.GetMinX(), 10.0);
    EXPECT_DOUBLE_EQ(box.GetMinY(), 20.0);
    EXPECT_DOUBLE_EQ(box.GetMaxX(), 15.0);
    EXPECT_DOUBLE_EQ(box.GetMaxY(), 25.0);

    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->Append(reference.Get());
    EXPECT_EQ(HitChild(*top, 12, 22), reference.Get());
    EXPECT_EQ(HitChild(*top, 2, 2), nullptr);

    a2dIterC ic(scene.part.Get(), 0);
    reference->Render(ic, a2dBoundingBox::_HIT);
    ASSERT_EQ(scene.drawer->Tags(), (std::vector<wxString>{ "shared" }));
    double x = 0, y = 0;
    scene.drawer->m_calls[0].m_transform.TransformPoint(x, y);
    EXPECT_DOUBLE_EQ(x, 10.0);
    EXPECT_DOUBLE_EQ(y, 20.0);

    // Outside the visible area nothing is drawn; walkers that must not draw turn the
    // referenced objects off.
    scene.drawer->m_calls.clear();
    reference->SetPosXY(500, 500);
    reference->Render(ic, a2dBoundingBox::_HIT);
    reference->SetPosXY(10, 20);
    ic.SetRenderChildDerived(false);
    reference->Render(ic, a2dBoundingBox::_HIT);
    EXPECT_TRUE(scene.drawer->m_calls.empty());

    // A change of the referenced object reaches the reference's box.
    static_cast<RenderRect*>(rect.Get())->m_w = 8;
    rect->SetPending(true);
    reference->Update(a2dCanvasObject::updatemask_save);
    EXPECT_DOUBLE_EQ(reference->GetBbox().GetMaxX(), 18.0);
}

TEST(a2dCanvasObjectReferenceTest, SharedObjectIsWrittenOnceAndReloadedAsOne)
{
    a2dCanvasObjectPtr group = new a2dCanvasObject();
    a2dCanvasObjectPtr rect = new a2dRect(0, 0, 5, 5);
    rect->SetName("shared");
    group->Append(new a2dCanvasObjectReference(10, 20, rect.Get()));
    group->Append(new a2dCanvasObjectReference(30, 20, rect.Get()));
    const std::string xml = a2dCanvasXmlTest::SaveXml(*group);
    EXPECT_EQ(Occurrences(xml, "<derived"), 1u) << xml;
    EXPECT_EQ(Occurrences(xml, "classname=\"a2dRect\""), 1u) << xml;
    EXPECT_EQ(Occurrences(xml, "object=\""), 2u) << xml;
    EXPECT_LT(xml.find("<derived"), xml.find("a2dCanvasObjectReference", xml.find("a2dCanvasObjectReference") + 1));

    a2dTest::ClearLogs();
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml);
    ASSERT_TRUE(loaded && loaded->GetChildObjectList()->size() == 2);
    auto* first = dynamic_cast<a2dCanvasObjectReference*>(loaded->GetChildObjectList()->front());
    auto* second = dynamic_cast<a2dCanvasObjectReference*>(loaded->GetChildObjectList()->back());
    ASSERT_TRUE(first && second && first->GetCanvasObject());
    EXPECT_EQ(first->GetCanvasObject(), second->GetCanvasObject());
    EXPECT_EQ(first->GetCanvasObject()->GetName(), "shared");
    EXPECT_EQ(dynamic_cast<a2dRect*>(first->GetCanvasObject())->GetWidth(), 5.0);
    EXPECT_FALSE(a2dTest::LogContains("Reference not resolved"));
    EXPECT_EQ(a2dCanvasXmlTest::Reports(), "");

    // An object written as a child before the references is referred to by id only.
    a2dCanvasObjectPtr withChild = new a2dCanvasObject();
    withChild->Append(rect.Get());
    withChild->Append(new a2dCanvasObjectReference(10, 20, rect.Get()));
    rect->SetCheck(false);
    const std::string childFirst = a2dCanvasXmlTest::SaveXml(*withChild);
    EXPECT_EQ(Occurrences(childFirst, "<derived"), 0u) << childFirst;
    loaded = a2dCanvasXmlTest::LoadXml(childFirst);
    ASSERT_TRUE(loaded && loaded->GetChildObjectList()->size() == 2);
    auto* reference = dynamic_cast<a2dCanvasObjectReference*>(loaded->GetChildObjectList()->back());
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->GetCanvasObject(), loaded->GetChildObjectList()->front());
}

TEST(a2dCanvasObjectReferenceTest, UniqueCopiesLinkingAndHierarchyRemoval)
{
    a2dCanvasObjectPtr rect = new a2dRect(0, 0, 5, 5);
    a2dSmrtPtr<a2dCanvasObjectReference> first = new a2dCanvasObjectReference(0, 0, rect.Get());
    a2dSmrtPtr<a2dCanvasObjectReference> second = new a2dCanvasObjectReference(10, 0, rect.Get());
    first->MakeReferencesUnique();
    EXPECT_NE(first->GetCanvasObject(), rect.Get());
    EXPECT_TRUE(dynamic_cast<a2dRect*>(first->GetCanvasObject()));
    EXPECT_EQ(second->GetCanvasObject(), rect.Get());

    // A linked reference keeps its object.
    a2dCanvasObjectPtr other = new a2dRect(0, 0, 1, 1);
    EXPECT_FALSE(second->LinkReference(other.Get()));
    EXPECT_EQ(second->GetCanvasObject(), rect.Get());
    a2dSmrtPtr<a2dCanvasObjectReference> empty = new a2dCanvasObjectReference();
    other->SetCheck(false);
    EXPECT_TRUE(empty->LinkReference(other.Get()));
    EXPECT_EQ(empty->GetCanvasObject(), other.Get());
    EXPECT_TRUE(other->GetCheck());

    // The reference becomes a plain group holding the object.
    second->RemoveHierarchy();
    EXPECT_EQ(second->GetCanvasObject(), nullptr);
    ASSERT_EQ(second->GetChildObjectsCount(), 1u);
    EXPECT_EQ(second->GetChildObjectList()->front(), rect.Get());
}

TEST(a2dCanvasObjectReferenceTest, ReferencesThatWouldContainThemselvesAreRefused)
{
    a2dTheGeneralGlobal->ClearErrors();
    a2dCanvasObjectPtr group = new a2dCanvasObject();
    a2dSmrtPtr<a2dCanvasObjectReference> reference = new a2dCanvasObjectReference();
    a2dCanvasObjectPtr inner = new a2dCanvasObject();
    group->Append(inner.Get());
    inner->Append(reference.Get());
    for (a2dCanvasObject* target : { static_cast<a2dCanvasObject*>(reference.Get()), group.Get(), inner.Get() })
    {
        reference->SetCanvasObject(target);
        EXPECT_EQ(reference->GetCanvasObject(), nullptr);
    }
    // Through other references as well.
    a2dSmrtPtr<a2dCanvasObjectReference> outer = new a2dCanvasObjectReference(0, 0, group.Get());
    a2dSmrtPtr<a2dNameReference> named = new a2dNameReference(0, 0, group.Get());
    reference->SetCanvasObject(named.Get());
    EXPECT_EQ(reference->GetCanvasObject(), nullptr);
    EXPECT_FALSE(reference->LinkReference(outer.Get()));
    EXPECT_TRUE(a2dCanvasXmlTest::Reports().Contains("would contain itself"));

    // From a file: the enclosing object, the reference itself, and a cycle closed by
    // two references resolved after the load.
    const std::string files[] = {
        std::string(xmlHead) + "<o classname=\"a2dCanvasObject\" id=\"5\">"
                               "<o classname=\"a2dCanvasObjectReference\" id=\"6\" object=\"5\"/></o>\n",
        std::string(xmlHead) + "<o classname=\"a2dCanvasObject\">"
                               "<o classname=\"a2dCanvasObjectReference\" id=\"6\" object=\"6\"/></o>\n",
        std::string(xmlHead) + "<o classname=\"a2dCanvasObject\">"
                               "<o classname=\"a2dCanvasObject\" id=\"1\">"
                               "<o classname=\"a2dCanvasObjectReference\" object=\"2\"/></o>"
                               "<o classname=\"a2dCanvasObject\" id=\"2\">"
                               "<o classname=\"a2dCanvasObjectReference\" object=\"1\"/></o></o>\n",
    };
    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(file);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(a2dCanvasXmlTest::Reports().Contains("would contain itself"));
        // Boxes and drawing end.
        loaded->Update(a2dCanvasObject::updatemask_force);
        Scene scene;
        a2dIterC ic(scene.part.Get(), 0);
        loaded->Render(ic, a2dBoundingBox::_HIT);
    }
}

// --- array reference

TEST(a2dCanvasObjectArrayReferenceTest, GridBoxCopiesAndHitsBetweenCopies)
{
    Scene scene;
    a2dCanvasObjectPtr rect = new RenderRect("cell", 0, 0, 4, 4);
    a2dSmrtPtr<a2dCanvasObjectArrayReference> array =
        new a2dCanvasObjectArrayReference(0, 0, 2, 3, 10, 5, rect.Get());
    const a2dBoundingBox& box = array->GetBbox();
    EXPECT_DOUBLE_EQ(box.GetMinX(), 0.0);
    EXPECT_DOUBLE_EQ(box.GetMinY(), 0.0);
    EXPECT_DOUBLE_EQ(box.GetMaxX(), 24.0);
    EXPECT_DOUBLE_EQ(box.GetMaxY(), 9.0);

    a2dIterC ic(scene.part.Get(), 0);
    array->Render(ic, a2dBoundingBox::_HIT);
    std::vector<std::pair<double, double>> places;
    for (const auto& call : scene.drawer->m_calls)
    {
        double x = 0, y = 0;
        call.m_transform.TransformPoint(x, y);
        places.emplace_back(x, y);
    }
    EXPECT_EQ(places, (std::vector<std::pair<double, double>>{ { 0, 0 }, { 10, 0 }, { 20, 0 }, { 0, 5 }, { 10, 5 }, { 20, 5 } }));

    a2dCanvasObjectPtr top = new a2dCanvasObject();
    top->Append(array.Get());
    EXPECT_EQ(HitChild(*top, 22, 2), array.Get());
    EXPECT_EQ(HitChild(*top, 6, 2), array.Get());
    EXPECT_EQ(HitChild(*top, 30, 2), nullptr);

    // No rows: nothing drawn, the box still of the four corner copies.
    array->SetRows(0);
    scene.drawer->m_calls.clear();
    array->Render(ic, a2dBoundingBox::_HIT);
    EXPECT_TRUE(scene.drawer->m_calls.empty());
    EXPECT_DOUBLE_EQ(array->GetBbox().GetMinY(), -5.0);

    a2dSmrtPtr<a2dCanvasObjectArrayReference> empty = new a2dCanvasObjectArrayReference();
    EXPECT_EQ(empty->GetRows(), 1);
    EXPECT_EQ(empty->GetColumns(), 1);
    top->Append(empty.Get());
    empty->Render(ic, a2dBoundingBox::_HIT);
    EXPECT_TRUE(scene.drawer->m_calls.empty());
    EXPECT_EQ(HitChild(*top, 0, 0), nullptr);
}

TEST(a2dCanvasObjectArrayReferenceTest, HugeGridDrawsOnlyWhatCanBeSeen)
{
    Scene scene;
    a2dCanvasObjectPtr rect = new RenderRect("cell", 0, 0, 4, 4);
    // 200 by 200 pixels visible: 20 by 20 cells of spacing 10 meet the area.
    a2dSmrtPtr<a2dCanvasObjectArrayReference> array =
        new a2dCanvasObjectArrayReference(-1000, -1000, 1000000, 1000000, 10, 10, rect.Get());
    a2dIterC ic(scene.part.Get(), 0);
    array->Render(ic, a2dBoundingBox::_IN);
    EXPECT_EQ(scene.drawer->m_calls.size(), 21u * 21u);
    for (const auto& call : scene.drawer->m_calls)
    {
        double x = 0, y = 0;
        call.m_transform.TransformPoint(x, y);
        EXPECT_TRUE(x >= -4 && x <= 200 && y >= -4 && y <= 200) << x << ", " << y;
    }

    // Cells a tenth of a pixel apart: one in ten along each axis.
    scene.drawer->m_calls.clear();
    array->SetPosXY(0, 0);
    array->SetHorzSpace(0.1);
    array->SetVertSpace(0.1);
    array->Render(ic, a2dBoundingBox::_IN);
    EXPECT_LE(scene.drawer->m_calls.size(), 201u * 201u);
    EXPECT_GT(scene.drawer->m_calls.size(), 190u * 190u);

    // Split into objects: refused above a million cells.
    a2dTheGeneralGlobal->ClearErrors();
    EXPECT_FALSE(array->RemoveHierarchy());
    EXPECT_EQ(array->GetCanvasObject(), rect.Get());
    EXPECT_EQ(array->GetChildObjectsCount(), 0u);
    EXPECT_TRUE(a2dCanvasXmlTest::Reports().Contains("too large"));
}

TEST(a2dCanvasObjectArrayReferenceTest, RemoveHierarchyPlacesEachCopyAfterItsOwnMatrix)
{
    a2dCanvasObjectPtr rect = new a2dRect(1, 2, 4, 4);
    a2dSmrtPtr<a2dCanvasObjectArrayReference> array =
        new a2dCanvasObjectArrayReference(100, 0, 2, 2, 10, 5, rect.Get());
    array->RemoveHierarchy();
    EXPECT_EQ(array->GetCanvasObject(), nullptr);
    ASSERT_EQ(array->GetChildObjectsCount(), 4u);
    std::vector<std::pair<double, double>> places;
    for (const a2dCanvasObjectPtr& child : *array->GetChildObjectList())
    {
        EXPECT_NE(child.Get(), rect.Get());
        EXPECT_TRUE(child->GetPending());
        places.emplace_back(child->GetPosX(), child->GetPosY());
    }
    EXPECT_EQ(places, (std::vector<std::pair<double, double>>{ { 1, 2 }, { 11, 2 }, { 1, 7 }, { 11, 7 } }));
}

TEST(a2dCanvasObjectArrayReferenceTest, GridRoundTripsAndRowsAreRequired)
{
    a2dCanvasObjectPtr rect = new a2dRect(0, 0, 4, 4);
    a2dSmrtPtr<a2dCanvasObjectArrayReference> array =
        new a2dCanvasObjectArrayReference(3, 4, 2, 3, 10.5, 5.25, rect.Get());
    const std::string xml = a2dCanvasXmlTest::SaveXml(*array);
    EXPECT_NE(xml.find("columns=\"3\" rows=\"2\" horzspace=\"10.5\" vertspace=\"5.25\""), std::string::npos) << xml;
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml);
    auto* back = dynamic_cast<a2dCanvasObjectArrayReference*>(loaded.Get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetRows(), 2);
    EXPECT_EQ(back->GetColumns(), 3);
    EXPECT_EQ(back->GetHorzSpace(), 10.5);
    EXPECT_EQ(back->GetVertSpace(), 5.25);
    ASSERT_TRUE(dynamic_cast<a2dRect*>(back->GetCanvasObject()));
    EXPECT_DOUBLE_EQ(back->GetBbox().GetMaxX(), 3 + 21 + 4);

    std::string withoutRows = xml;
    withoutRows.erase(withoutRows.find(" rows=\"2\""), 9);
    EXPECT_FALSE(a2dCanvasXmlTest::LoadXml(withoutRows));
}

// --- name, external and symbolic references

TEST(a2dNameReferenceTest, TextsNameTheObjectAndOnlyTheNameReferenceKeepsIt)
{
    a2dCanvasObjectPtr group = new a2dCanvasObject();
    group->SetName("G1");
    a2dSmrtPtr<a2dNameReference> named = new a2dNameReference(0, 0, group.Get());
    EXPECT_EQ(named->GetText(), "G1");
    named = new a2dNameReference(0, 0, group.Get(), "Pump");
    EXPECT_EQ(named->GetText(), "Pump");
    a2dSmrtPtr<a2dNameReference> plain = new a2dNameReference();
    EXPECT_EQ(plain->GetText(), "nameref");
    EXPECT_EQ(plain->GetAlignment(), 9);
    EXPECT_FALSE(plain->GetNextLineUp());
    EXPECT_EQ(plain->GetCanvasObject(), nullptr);

    a2dCanvasObjectPtr root = new a2dCanvasObject();
    root->Append(new a2dNameReference(0, 0, group.Get()));
    root->Append(new a2dExternalReference(0, 0, group.Get()));
    root->Append(new a2dSymbolicReference(5, 5, group.Get()));
    const std::string xml = a2dCanvasXmlTest::SaveXml(*root);
    EXPECT_EQ(Occurrences(xml, "object=\""), 1u) << xml;
    a2dSmrtPtr<a2dCanvasObject> loaded = a2dCanvasXmlTest::LoadXml(xml);
    ASSERT_TRUE(loaded && loaded->GetChildObjectsCount() == 3);
    const auto& children = *loaded->GetChildObjectList();
    auto* back = dynamic_cast<a2dNameReference*>(children.front());
    ASSERT_TRUE(back && back->GetCanvasObject());
    EXPECT_EQ(back->GetCanvasObject()->GetName(), "G1");
    EXPECT_EQ(back->GetText(), "G1");
    auto it = std::next(children.begin());
    auto* external = dynamic_cast<a2dExternalReference*>(it->Get());
    ASSERT_TRUE(external);
    EXPECT_EQ(external->GetText(), "G1");
    EXPECT_EQ(external->GetCanvasObject(), nullptr);
    auto* symbolic = dynamic_cast<a2dSymbolicReference*>(children.back());
    ASSERT_TRUE(symbolic);
    EXPECT_EQ(symbolic->GetCanvasObject(), nullptr);
    EXPECT_EQ(symbolic->GetPosX(), 5.0);
}
