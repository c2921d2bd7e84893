// The canvas object itself: copies, pending, position and matrix, layer, property
// ids, edit copies and view-dependent objects.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHandle.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dLayers.h"
#include "general/a2dPropertyEditEvent.h"

#include <cmath>

typedef a2dCanvasObjectFlags F;

namespace
{
::testing::AssertionResult Maps(const a2dAffineMatrix& matrix, double x, double y, double ex,
                                double ey)
{
    double tx, ty;
    matrix.TransformPoint(x, y, tx, ty);
    if (std::fabs(tx - ex) < 1e-9 && std::fabs(ty - ey) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") maps to (" << tx << ", "
                                         << ty << "), expected (" << ex << ", " << ey << ")";
}

// A parent with the children a, b, c; b is flagged for release.
a2dCanvasObjectPtr ParentWithReleasedMiddle()
{
    a2dCanvasObjectPtr parent = new a2dCanvasObject();
    for (const char* name : { "a", "b", "c" })
        parent->Append(new TestRect(0, 0, 1, 1, name));
    parent->ReleaseChild(parent->Find("b"));
    return parent;
}
} // namespace

// ----------------------------------------------------------------------------
// copies
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectCopyTest, ChildrenAreSharedOrClonedByOptionAndReleasedOnesSkipped)
{
    for (a2dObject::CloneOptions options : { a2dObject::clone_flat, a2dObject::clone_childs })
    {
        a2dCanvasObjectPtr source = ParentWithReleasedMiddle();
        a2dCanvasObjectPtr copy = dynamic_cast<a2dCanvasObject*>(source->Clone(options));
        ASSERT_TRUE(copy);
        EXPECT_EQ(Names(copy->GetChildObjectList()), Strings({ "a", "c" }));
        EXPECT_EQ(source->GetChildObjectsCount(), 3u);
        const bool shared = options == a2dObject::clone_flat;
        EXPECT_EQ(copy->Find("a") == source->Find("a"), shared) << options;
        EXPECT_EQ(copy->Find("c") == source->Find("c"), shared) << options;
    }
}

TEST(a2dCanvasObjectCopyTest, CopyTurnsShadowOnAndKeepsTheRest)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasObjectPtr source = new TestRect(5, 6, 2, 2, "s");
    source->SetRoot(drawing);
    source->SetShowshadow(false);
    source->SetLayer(7);
    source->SetHitFlags(a2dCanvasObject::hit_fill);
    source->GetBbox();

    a2dCanvasObjectPtr copy = dynamic_cast<a2dCanvasObject*>(source->Clone(a2dObject::clone_flat));
    EXPECT_TRUE(copy->GetShowshadow());
    EXPECT_EQ(copy->GetLayer(), 7);
    EXPECT_EQ(copy->GetHitFlags(), a2dCanvasObject::hit_fill);
    EXPECT_EQ(copy->GetTransformMatrix(), source->GetTransformMatrix());
    EXPECT_EQ(copy->GetRoot(), drawing.Get());
    EXPECT_EQ(copy->GetName(), "s");
    EXPECT_NE(copy->GetId(), source->GetId());

    a2dCanvasObjectPtr rootless =
        dynamic_cast<a2dCanvasObject*>(source->Clone(a2dCanvasObject::clone_noroot));
    EXPECT_EQ(rootless->GetRoot(), nullptr);
}

TEST(a2dCanvasObjectCopyTest, EditCopyLinksOnlyTheTopObject)
{
    a2dCanvasObjectPtr source = ParentWithReleasedMiddle();
    const a2dObject::CloneOptions options =
        a2dObject::clone_deep | a2dCanvasObject::clone_setoriginal | a2dCanvasObject::clone_seteditcopy;
    a2dCanvasObjectPtr copy = dynamic_cast<a2dCanvasObject*>(source->Clone(options));

    EXPECT_EQ(copy->GetOriginal(), source.Get());
    EXPECT_EQ(a2dCanvasObject::PROPID_Editcopy->GetPropertyValue(source).Get(), copy.Get());
    a2dCanvasObject* sourceChild = source->Find("a");
    a2dCanvasObject* copyChild = copy->Find("a");
    EXPECT_NE(sourceChild, copyChild);
    EXPECT_EQ(sourceChild->FindProperty(a2dCanvasObject::PROPID_Editcopy), nullptr);
    EXPECT_EQ(copyChild->GetOriginal(), sourceChild);

    // Ending the edit breaks the links both ways.
    copy->EndEdit();
    for (a2dCanvasObject* child : { copy->Find("a"), copy->Find("c") })
        child->RemoveProperty(a2dCanvasObject::PROPID_Original);
    EXPECT_EQ(copy->GetOriginal(), nullptr);
    EXPECT_EQ(source->FindProperty(a2dCanvasObject::PROPID_Editcopy), nullptr);
}

TEST(a2dCanvasObjectCopyTest, ReferenceMapCopiesASharedChildOnce)
{
    a2dCanvasObjectPtr shared = new TestRect(0, 0, 1, 1, "shared");
    a2dCanvasObjectPtr top = new a2dCanvasObject();
    a2dCanvasObjectPtr left = new a2dCanvasObject();
    a2dCanvasObjectPtr right = new a2dCanvasObject();
    left->Append(shared);
    right->Append(shared);
    top->Append(left);
    top->Append(right);

    a2dSmrtPtr<a2dRefMap> refs = new a2dRefMap;
    a2dCanvasObjectPtr copy = dynamic_cast<a2dCanvasObject*>(top->Clone(a2dObject::clone_deep, refs));
    a2dCanvasObject* first = copy->GetChildObjectList()->front()->Find("shared");
    a2dCanvasObject* second = copy->GetChildObjectList()->back()->Find("shared");
    EXPECT_EQ(first, second);
    EXPECT_NE(first, shared.Get());
}

// ----------------------------------------------------------------------------
// pending and selection
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectPendingTest, PendingTellsTheDrawingUnlessSuppressed)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    object->SetRoot(drawing);

    object->SetPending(false);
    EXPECT_FALSE(drawing->GetUpdatesPending());
    object->SetPending(true);
    EXPECT_TRUE(object->GetPending());
    EXPECT_TRUE(drawing->GetUpdatesPending());

    drawing->SetUpdatesPending(false);
    a2dCanvasObject::SetIgnoreAllPending(true);
    object->SetPending(false);
    object->SetSelectPending(true);
    a2dCanvasObject::SetIgnoreAllPending(false);
    EXPECT_TRUE(object->GetPending());
    EXPECT_FALSE(object->GetSelectPending());
    EXPECT_FALSE(drawing->GetUpdatesPending());

    object->SetNoDrawingUpdate(true);
    object->SetPending(true);
    object->SetSelectPending(true);
    EXPECT_TRUE(object->GetSelectPending());
    EXPECT_FALSE(drawing->GetUpdatesPending());
}

TEST(a2dCanvasObjectPendingTest, SelectionNeedsSelectableAndAChange)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    object->SetRoot(drawing);

    object->SetSelectable(false);
    object->SetSelected(true);
    EXPECT_FALSE(object->GetSelected());
    EXPECT_FALSE(object->GetSelectPending());

    object->SetSelectable(true);
    object->SetSelected(false);
    EXPECT_FALSE(object->GetSelectPending());
    object->SetSelected(true);
    EXPECT_TRUE(object->GetSelected());
    EXPECT_TRUE(object->GetSelectPending());
    EXPECT_TRUE(drawing->GetUpdatesPending());
}

TEST(a2dCanvasObjectPendingTest, FlagSettersThatSetPending)
{
    struct Case
    {
        const char* what;
        void (a2dCanvasObject::*set)(bool);
        bool value;
        bool pending;
    };
    const Case cases[] = {
        { "Visible unchanged", &a2dCanvasObject::SetVisible, true, false },
        { "Visible changed", &a2dCanvasObject::SetVisible, false, true },
        { "Filled unchanged", &a2dCanvasObject::SetFilled, true, false },
        { "Filled changed", &a2dCanvasObject::SetFilled, false, true },
        { "GroupA always", &a2dCanvasObject::SetGroupA, false, true },
        { "GroupB always", &a2dCanvasObject::SetGroupB, false, true },
        { "GeneratePins always", &a2dCanvasObject::SetGeneratePins, true, true },
        { "ChildrenOnSameLayer always", &a2dCanvasObject::SetChildrenOnSameLayer, false, true },
        { "IsProperty always", &a2dCanvasObject::SetIsProperty, false, true },
        { "Bin never", &a2dCanvasObject::SetBin, true, false },
    };
    for (const Case& test : cases)
    {
        a2dCanvasObjectPtr object = new a2dCanvasObject();
        object->SetPending(false);
        (object.Get()->*test.set)(test.value);
        EXPECT_EQ(object->GetPending(), test.pending) << test.what;
    }
}

// ----------------------------------------------------------------------------
// position, matrix, layer
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectMatrixTest, SetPosXYAnswersWhetherItMoved)
{
    a2dCanvasObjectPtr object = new a2dCanvasObject(1, 2);
    object->SetPending(false);
    EXPECT_FALSE(object->SetPosXY(1, 2));
    EXPECT_FALSE(object->GetPending());
    EXPECT_TRUE(object->SetPosXY(3, 2));
    EXPECT_TRUE(object->GetPending());
    EXPECT_EQ(object->GetPosX(), 3);
}

TEST(a2dCanvasObjectMatrixTest, SetPosXYSnapsOnlyWithRestrictAndSnap)
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    a2dSmrtPtr<TestGridEngine> engine = new TestGridEngine;
    habitat->SetRestrictionEngine(engine);
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing(wxEmptyString, habitat);
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    object->SetRoot(drawing);

    object->SetPosXY(13, 17, false);
    EXPECT_EQ(object->GetPosX(), 13);
    object->SetPosXY(13, 17, true);
    EXPECT_EQ(object->GetPosX(), 10);
    EXPECT_EQ(object->GetPosY(), 20);
    EXPECT_EQ(engine->m_lastMask, 0xfe3fffffu);
    // Snapping to where it is already: no move.
    EXPECT_FALSE(object->SetPosXY(11, 19, true));

    object->SetSnap(false);
    EXPECT_TRUE(object->SetPosXY(13, 17, true));
    EXPECT_EQ(object->GetPosX(), 13);
    EXPECT_EQ(object->GetPosY(), 17);

    // Outside any drawing the canvas globals' habitat snaps.
    ASSERT_TRUE(a2dCanvasGlobals);
    a2dSmrtPtr<a2dHabitat> previous = a2dCanvasGlobals->GetHabitat();
    a2dCanvasGlobals->SetHabitat(habitat);
    a2dCanvasObjectPtr loose = new a2dCanvasObject();
    EXPECT_EQ(loose->GetHabitat(), habitat.Get());
    loose->SetPosXY(26, 4, true);
    EXPECT_EQ(loose->GetPosX(), 30);
    a2dCanvasGlobals->SetHabitat(previous);
}

TEST(a2dCanvasObjectMatrixTest, CompositionOrder)
{
    // Placement: scale, then rotate, then translate.
    a2dCanvasObjectPtr placed = new a2dCanvasObject();
    placed->SetTransformMatrix(5, 6, 2, 3, 90);
    EXPECT_TRUE(Maps(placed->GetTransformMatrix(), 1, 0, 5, 8));
    EXPECT_TRUE(Maps(placed->GetTransformMatrix(), 0, 1, 2, 6));

    // Rotate turns about the object's own origin: the position stays.
    a2dCanvasObjectPtr turned = new a2dCanvasObject(10, 0);
    turned->Scale(2, 1);
    turned->Rotate(90);
    EXPECT_TRUE(Maps(turned->GetTransformMatrix(), 0, 0, 10, 0));
    // The turn comes before the earlier scale: local <- local * R.
    EXPECT_TRUE(Maps(turned->GetTransformMatrix(), 1, 0, 10, 1));
    EXPECT_TRUE(Maps(turned->GetTransformMatrix(), 0, 1, 8, 0));

    // Transform applies after the local matrix: about the parent's origin.
    a2dCanvasObjectPtr moved = new a2dCanvasObject(10, 0);
    moved->Transform(a2dAffineMatrix(0, 0, 1, 1, 90));
    EXPECT_TRUE(Maps(moved->GetTransformMatrix(), 0, 0, 0, 10));
    moved->Transform(a2dAffineMatrix(1, 2));
    EXPECT_TRUE(Maps(moved->GetTransformMatrix(), 0, 0, 1, 12));

    // Scale is about the object's position.
    a2dCanvasObjectPtr scaled = new a2dCanvasObject(4, 4);
    scaled->Scale(3, 2);
    EXPECT_TRUE(Maps(scaled->GetTransformMatrix(), 0, 0, 4, 4));
    EXPECT_TRUE(Maps(scaled->GetTransformMatrix(), 1, 1, 7, 6));

    // SetRotation is absolute and keeps the position.
    a2dCanvasObjectPtr set = new a2dCanvasObject(1, 1);
    set->Rotate(30);
    set->SetRotation(90);
    EXPECT_TRUE(Maps(set->GetTransformMatrix(), 1, 0, 1, 2));
}

TEST(a2dCanvasObjectMatrixTest, EliminateMatrixFoldsIntoChildren)
{
    a2dCanvasObjectPtr parent = new a2dCanvasObject(10, 20);
    parent->Rotate(90);
    a2dCanvasObjectPtr child = new a2dCanvasObject(1, 0);
    parent->Append(child);
    child->SetPending(false);
    EXPECT_TRUE(parent->EliminateMatrix());
    EXPECT_TRUE(parent->GetTransformMatrix().IsIdentity());
    EXPECT_TRUE(Maps(child->GetTransformMatrix(), 0, 0, 10, 21));
    EXPECT_TRUE(child->GetPending());
}

TEST(a2dCanvasObjectMatrixTest, SetHandlePosMovesTheNamedHandle)
{
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    object->Append(new a2dCanvasObject());
    a2dHandle* handle = new a2dHandle(object, 0, 0, "handle2");
    object->Append(new a2dHandle(object, 0, 0, "handle1"));
    object->Append(handle);
    EXPECT_EQ(object->SetHandlePos("handle2", 4, 5), handle);
    EXPECT_EQ(handle->GetPosX(), 4);
    EXPECT_EQ(object->SetHandlePos("rotate", 4, 5), nullptr);
}

TEST(a2dCanvasObjectLayerTest, SetLayerMarksTheLayerAvailable)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dSmrtPtr<a2dLayers> layers = new a2dLayers;
    drawing->SetLayerSetup(layers);
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    object->SetRoot(drawing);
    object->SetPending(false);

    object->SetLayer(12);
    EXPECT_EQ(object->GetLayer(), 12);
    EXPECT_TRUE(object->GetPending());
    EXPECT_TRUE(layers->GetAvailable(12));
}

TEST(a2dCanvasObjectLayerTest, OutOfRangeLayerIsRefusedAfterTheAssertion)
{
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    object->SetLayer(3);
    object->SetPending(false);
    for (wxUint16 layer : { wxUint16(0x7ffe), wxUint16(0x7fff), wxUint16(0xffff) })
    {
        A2D_EXPECT_ASSERT(object->SetLayer(layer), " layer > wxMAXLAYER, index to high");
        EXPECT_EQ(object->GetLayer(), 3);
    }
    EXPECT_FALSE(object->GetPending());
    A2D_EXPECT_NO_ASSERT(object->SetLayer(0x7ffd));
    EXPECT_EQ(object->GetLayer(), 0x7ffd);
}

// ----------------------------------------------------------------------------
// boxes
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectBoxTest, UpdateGivesTheBoxOfVisibleChildrenOrThePosition)
{
    a2dCanvasObjectPtr empty = new a2dCanvasObject(3, 4);
    EXPECT_EQ(empty->GetBbox(), a2dBoundingBox(3, 4));

    a2dCanvasObjectPtr group = new a2dCanvasObject(10, 0);
    group->Append(new TestRect(1, 1, 2, 2, "r"));
    a2dCanvasObjectPtr hidden = new TestRect(-50, -50, 1, 1, "hidden");
    hidden->SetVisible(false);
    group->Append(hidden);
    group->SetPending(false);
    EXPECT_EQ(group->GetBbox(), a2dBoundingBox(11, 1, 13, 3));
    EXPECT_TRUE(group->GetPending());
}

// ----------------------------------------------------------------------------
// property ids
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectPropertyIdTest, LookupByNameFallsBackToTheObjectClass)
{
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    EXPECT_EQ(object->GetPropertyId("Original"), a2dCanvasObject::PROPID_Original);
    EXPECT_EQ(object->GetPropertyId("Name"), a2dObject::PROPID_Name);
    EXPECT_EQ(object->GetPropertyId("original"), nullptr);
    EXPECT_TRUE(object->HasPropertyId(a2dCanvasObject::PROPID_Parent));
    EXPECT_TRUE(object->HasPropertyId(a2dObject::PROPID_Name));

    a2dSmrtPtr<TestRect> tip = new TestRect;
    a2dCanvasObject::PROPID_Objecttip->SetPropertyValue(object, a2dCanvasObjectPtr(tip.Get()));
    a2dSmrtPtr<a2dNamedProperty> found = object->FindPropertyByName("Objecttip");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetRefObject(), tip.Get());
    EXPECT_EQ(object->GetObjectTip(), tip.Get());
}

TEST(a2dCanvasObjectPropertyIdTest, SecondIdOfARegisteredNameIsRefused)
{
    a2dPropertyIdUint16* second = new a2dPropertyIdUint16("Editmode", 0, 0);
    A2D_EXPECT_ASSERT(a2dCanvasObject::AddPropertyId(second),
                      "' already exists in #a2dCanvasObject");
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    EXPECT_EQ(object->GetPropertyId("Editmode"), a2dCanvasObject::PROPID_Editmode);
}

TEST(a2dCanvasObjectPropertyIdTest, TemporaryObjectsAreNotSaved)
{
    a2dCanvasObjectPtr plain = new a2dCanvasObject();
    EXPECT_FALSE(plain->IsTemporary_DontSave());

    a2dCanvasObjectPtr temporary = new a2dCanvasObject();
    a2dCanvasObject::PROPID_TemporaryObject->SetPropertyValue(temporary, true);
    a2dCanvasObjectPtr tool = new a2dCanvasObject();
    a2dCanvasObject::PROPID_ToolObject->SetPropertyValue(tool, nullptr);
    a2dCanvasObjectPtr editCopy = new a2dCanvasObject();
    editCopy->SetEditingRender(true);
    a2dCanvasObjectPtr handle = new a2dHandle();
    for (a2dCanvasObject* object : { temporary.Get(), tool.Get(), editCopy.Get(), handle.Get() })
        EXPECT_TRUE(object->IsTemporary_DontSave());
}

TEST(a2dCanvasObjectPropertyIdTest, EditPropertiesSetsTheEditedListWithOrWithoutUndo)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    object->SetRoot(drawing);
    a2dCanvasObject::PROPID_Editmode->SetPropertyValue(object, 1);

    bool answer = false;
    object->Bind(a2dEVT_PROPERTY_EDIT, [&answer](a2dPropertyEditEvent& event) {
        for (const auto& property : *event.GetPropertyList())
            if (a2dUint16Property* mode = dynamic_cast<a2dUint16Property*>(property.Get()))
                mode->SetValue(5);
        event.SetEdited(answer);
    });

    EXPECT_FALSE(object->EditProperties(a2dCanvasObject::PROPID_Editmode, true));
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(object), 1);

    answer = true;
    EXPECT_TRUE(object->EditProperties(a2dCanvasObject::PROPID_Editmode, true));
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(object), 5);
    ASSERT_TRUE(drawing->GetCanvasCommandProcessor()->CanUndo());
    drawing->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(object), 1);

    EXPECT_TRUE(object->EditProperties(a2dCanvasObject::PROPID_Editmode, false));
    EXPECT_EQ(a2dCanvasObject::PROPID_Editmode->GetPropertyValue(object), 5);
}

// ----------------------------------------------------------------------------
// edit copies
// ----------------------------------------------------------------------------

TEST(a2dCanvasObjectEditTest, EndEditDissolvesTheEditCopy)
{
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dCanvasObjectPtr parent = new a2dCanvasObject();
    parent->SetRoot(drawing);
    a2dCanvasObjectPtr original = new TestRect(0, 0, 4, 4, "original");
    parent->Append(original);
    original->SetEditing(true);

    const a2dObject::CloneOptions options = a2dObject::clone_deep |
                                            a2dCanvasObject::clone_setoriginal |
                                            a2dCanvasObject::clone_seteditcopy;
    a2dCanvasObjectPtr copy = dynamic_cast<a2dCanvasObject*>(original->Clone(options));
    copy->SetEditingRender(true);
    copy->SetSnapTo(false);
    copy->SetProperty(a2dCanvasObjectPtrProperty(a2dCanvasObject::PROPID_Parent, parent));
    a2dCanvasObject::PROPID_Allowrotation->SetPropertyValue(copy, true);
    a2dCanvasObject::PROPID_Editmode->SetPropertyValue(copy, 2);
    parent->Append(copy);
    a2dCanvasObjectPtr handle = new a2dHandle(copy, 0, 0, "handle1");
    handle->SetBin2(true);
    copy->Append(handle);
    copy->Append(new TestRect(0, 0, 1, 1, "kept"));

    copy->EndEdit();

    EXPECT_TRUE(copy->GetSnapTo());
    EXPECT_FALSE(copy->GetEditingRender());
    EXPECT_EQ(Names(copy->GetChildObjectList()), Strings({ "kept" }));
    for (const a2dPropertyId* id : { (const a2dPropertyId*)a2dCanvasObject::PROPID_Original,
                                     (const a2dPropertyId*)a2dCanvasObject::PROPID_Parent,
                                     (const a2dPropertyId*)a2dCanvasObject::PROPID_Allowrotation,
                                     (const a2dPropertyId*)a2dCanvasObject::PROPID_Editmode })
        EXPECT_EQ(copy->FindProperty(id), nullptr) << id->GetName();
    EXPECT_FALSE(original->GetEditing());
    EXPECT_EQ(original->FindProperty(a2dCanvasObject::PROPID_Editcopy), nullptr);
    EXPECT_FALSE(copy->GetVisible());
    EXPECT_TRUE(copy->GetPending());
    EXPECT_TRUE(copy->GetNoDrawingUpdate());
    EXPECT_TRUE(copy->GetRelease());
    EXPECT_EQ(parent->IndexOf(copy), 1);

    // The copy no longer reaches the drawing; the parent's update takes it out.
    drawing->SetUpdatesPending(false);
    copy->SetPending(true);
    EXPECT_TRUE(copy->GetPending());
    EXPECT_FALSE(drawing->GetUpdatesPending());
    parent->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(Names(parent->GetChildObjectList()), Strings({ "original" }));
}

TEST(a2dCanvasObjectEditTest, EndEditWithoutOriginalSkipsItsSteps)
{
    a2dCanvasObjectPtr parent = new a2dCanvasObject();
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    parent->Append(object);
    object->SetProperty(a2dCanvasObjectPtrProperty(a2dCanvasObject::PROPID_Parent, parent));
    A2D_EXPECT_NO_ASSERT(object->EndEdit());
    EXPECT_FALSE(object->GetVisible());
    EXPECT_TRUE(object->GetNoDrawingUpdate());
    EXPECT_TRUE(object->GetRelease());
}

// ----------------------------------------------------------------------------
// view-dependent objects
// ----------------------------------------------------------------------------

namespace
{
// A view with 2 device pixels per world unit and the y axis up.
a2dSmrtPtr<a2dDrawingPart> ZoomedPart()
{
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(100, 100);
    a2dAffineMatrix mapping;
    mapping.Scale(2, -2);
    mapping.Translate(50, 50);
    part->GetDrawer2D()->SetUserToDeviceTransform(mapping);
    return part;
}
} // namespace

TEST(a2dCanvasObjectViewTest, ViewDependentMatrixKeepsTheDeviceSize)
{
    a2dSmrtPtr<a2dDrawingPart> part = ZoomedPart();
    a2dIterC ic(part);
    a2dCanvasObjectPtr parent = new a2dCanvasObject(1, 1);
    parent->Scale(3, 3);
    a2dIterCUScope level(ic, parent);

    a2dCanvasObjectPtr object = new a2dCanvasObject(2, 0);
    object->Scale(5, 5);
    object->Rotate(90);
    object->SetViewDependentTransform(ic);

    const a2dAffineMatrix device =
        ic.GetUserToDeviceTransform() * ic.GetTransform() * object->GetTransformMatrix();
    EXPECT_NEAR(device.GetScaleX(), 1.0, 1e-9);
    EXPECT_NEAR(device.GetScaleY(), 1.0, 1e-9);
    // Position and direction on the screen stay.
    double x, y;
    device.TransformPoint(0, 0, x, y);
    EXPECT_NEAR(x, 50 + 2 * (1 + 3 * 2), 1e-9);
    EXPECT_NEAR(y, 50 - 2 * 1, 1e-9);

    // With the internal property the matrix goes there instead.
    a2dCanvasObjectPtr internal = new a2dCanvasObject(2, 0);
    internal->Scale(5, 5);
    a2dCanvasObject::PROPID_IntViewDependTransform->SetPropertyValue(internal, a2dAffineMatrix());
    const a2dAffineMatrix before = internal->GetTransformMatrix();
    internal->SetViewDependentTransform(ic);
    EXPECT_EQ(internal->GetTransformMatrix(), before);
    internal->UpdateViewDependentTransform(ic);
    EXPECT_EQ(internal->GetTransformMatrix(), before);
    const a2dAffineMatrix stored =
        a2dCanvasObject::PROPID_IntViewDependTransform->GetPropertyValue(internal);
    EXPECT_NEAR((ic.GetUserToDeviceTransform() * ic.GetTransform() * stored).GetScaleX(), 1.0, 1e-9);
}

TEST(a2dCanvasObjectViewTest, UpdateViewDependentObjectsOnlyForItsView)
{
    a2dSmrtPtr<a2dDrawingPart> part = ZoomedPart();
    a2dSmrtPtr<a2dDrawingPart> other = ZoomedPart();
    a2dIterC ic(part);

    a2dCanvasObjectPtr object = new a2dCanvasObject(1, 1);
    object->Scale(4, 4);
    a2dCanvasObject::PROPID_ViewSpecific->SetPropertyValue(object, a2dSmrtPtr<a2dObject>(other.Get()));
    a2dCanvasObject::PROPID_ViewDependent->SetPropertyValue(object, a2dSmrtPtr<a2dObject>(part.Get()));
    const a2dAffineMatrix before = object->GetTransformMatrix();
    object->UpdateViewDependentObjects(ic);
    EXPECT_EQ(object->GetTransformMatrix(), before);

    a2dCanvasObject::PROPID_ViewSpecific->SetPropertyValue(object, a2dSmrtPtr<a2dObject>(part.Get()));
    object->UpdateViewDependentObjects(ic);
    EXPECT_NEAR((ic.GetUserToDeviceTransform() * object->GetTransformMatrix()).GetScaleX(), 1.0, 1e-9);
    EXPECT_EQ(ic.GetLevelCount(), 0u);
}
