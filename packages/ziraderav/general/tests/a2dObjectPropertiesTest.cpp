// The named property base (typed getters, counting, text forms, class records)
// and the properties that hold objects, pointers, menus and windows.
#include "testsupport/a2dTestSupport.h"

#include "a2dTestObjects.h"

#include <functional>
#include <memory>

namespace
{

typedef TestPropertyObject TPO;

// The base's value text asserts without a message; it is known by its function.
wxString ValueTextExpectingTheBaseAssertion(const a2dNamedProperty& property)
{
    a2dTest::AssertScope scope;
    wxString value = property.StringValueRepresentation();
    EXPECT_EQ(scope.Count(), 1u);
    if (scope.Count() > 0)
    {
        EXPECT_EQ(a2dTest::Asserts().back().func, "StringValueRepresentation");
        EXPECT_EQ(a2dTest::Asserts().back().msg, "");
    }
    return value;
}

struct GetterCase
{
    const char* message;
    std::function<void(const a2dNamedProperty&)> call;
};

} // namespace

// ----------------------------------------------------------------------------
// the base
// ----------------------------------------------------------------------------

TEST(a2dNamedPropertyTest, TypedGettersOfTheBaseAssertAndGiveTheNeutralValue)
{
    // A URI property answers none of the typed getters.
    a2dUriProperty uri(a2dObject::PROPID_URI, wxURI("http://example.org"));
    const GetterCase cases[] = {
        { "Not derived from a2dStringProperty", [](const a2dNamedProperty& p) { EXPECT_EQ(p.GetString(), ""); } },
        { "Not derived from a2dDoubleProperty", [](const a2dNamedProperty& p) { EXPECT_EQ(p.GetDouble(), 0.0); } },
        { "Not derived from a2dFloatProperty", [](const a2dNamedProperty& p) { EXPECT_EQ(p.GetFloat(), 0.0f); } },
        { "Not derived from a2dBoolProperty", [](const a2dNamedProperty& p) { EXPECT_FALSE(p.GetBool()); } },
        { "Not derived from a2dInt16Property", [](const a2dNamedProperty& p) { EXPECT_EQ(p.GetInt16(), 0); } },
        { "Not derived from a2dUint16Property", [](const a2dNamedProperty& p) { EXPECT_EQ(p.GetUint16(), 0); } },
        { "Not derived from a2dInt32Property", [](const a2dNamedProperty& p) { EXPECT_EQ(p.GetInt32(), 0); } },
        { "Not derived from a2dUint32Property", [](const a2dNamedProperty& p) { EXPECT_EQ(p.GetUint32(), 0u); } },
        { "Not derived from a2dVoidPtrProperty",
          [](const a2dNamedProperty& p) { EXPECT_EQ(p.GetVoidPtr(), nullptr); } },
        { "Not derived from a2dProperty", [](const a2dNamedProperty& p) { EXPECT_EQ(p.GetRefObject(), nullptr); } },
    };
    for (const auto& c : cases)
        A2D_EXPECT_ASSERT(c.call(uri), c.message);
}

TEST(a2dNamedPropertyTest, WrongTypedGetterNamesTheExpectedClass)
{
    a2dStringProperty text(TPO::PROPID_Label, "1.5");
    double value = -1;
    A2D_EXPECT_ASSERT(value = text.GetDouble(), "Not derived from a2dDoubleProperty");
    EXPECT_EQ(value, 0.0);

    a2dBoolProperty flag(TPO::PROPID_Notify, true);
    a2dObject* object = reinterpret_cast<a2dObject*>(1);
    A2D_EXPECT_ASSERT(object = flag.GetRefObject(), "Not derived from a2dProperty");
    EXPECT_EQ(object, nullptr);
    object = reinterpret_cast<a2dObject*>(1);
    A2D_EXPECT_NO_ASSERT(object = flag.GetRefObjectOrNull());
    EXPECT_EQ(object, nullptr);
}

TEST(a2dNamedPropertyTest, BaseTextFormsAndVisibility)
{
    a2dUriProperty uri(a2dObject::PROPID_URI, wxURI("http://example.org"));
    EXPECT_EQ(uri.StringRepresentation(), "URI");
    EXPECT_EQ(ValueTextExpectingTheBaseAssertion(uri), "");
    EXPECT_TRUE(uri.IsVisible());
    EXPECT_FALSE(uri.IsRenderable());
    EXPECT_TRUE(uri.NeedsSave());
}

TEST(a2dNamedPropertyTest, CountingCopiesAndMissingId)
{
    a2dInt32Property* property = new a2dInt32Property(TPO::PROPID_Count, 3);
    a2dSmrtPtr<a2dInt32Property> held(property);
    a2dSmrtPtr<a2dNamedProperty> clone(property->Clone(a2dObject::clone_deep));
    EXPECT_EQ(clone->GetRefCount(), 1); // a copy starts at 0
    EXPECT_EQ(clone->GetId(), TPO::PROPID_Count);
    EXPECT_EQ(clone->GetName(), "Count");

    a2dInt32Property* extra = new a2dInt32Property(TPO::PROPID_Count, 1);
    bool deleted = false;
    A2D_EXPECT_ASSERT(deleted = extra->Release(), "a2dNamedProperty Own/Release not matched (extra Release calls)");
    EXPECT_TRUE(deleted);

    a2dBoolProperty empty;
    const a2dPropertyId* id = reinterpret_cast<const a2dPropertyId*>(1);
    A2D_EXPECT_ASSERT(id = empty.GetId(), "id not set in property");
    EXPECT_EQ(id, nullptr);
    EXPECT_EQ(empty.GetName(), "");
}

TEST(a2dNamedPropertyTest, SkippingSeparatorsInTheValueText)
{
    struct Case
    {
        const char* text;
        size_t from;
        size_t afterSpaces;
        size_t afterCommaSpaces;
    };
    const Case cases[] = {
        { " \t\r\n,x", 0, 4, 5 },
        { "a, b", 1, 1, 3 },
        { "a  ", 1, 3, 3 }, // stops at the end
        { "", 0, 0, 0 },
        { "ab", 5, 5, 5 }, // past the end stays
    };
    for (const auto& c : cases)
    {
        a2dStringProperty text(TPO::PROPID_Label, c.text);
        size_t position = c.from;
        text.SkipSpaces(position);
        EXPECT_EQ(position, c.afterSpaces) << c.text;
        position = c.from;
        text.SkipCommaSpaces(position);
        EXPECT_EQ(position, c.afterCommaSpaces) << c.text;
    }
}

TEST(a2dNamedPropertyTest, PropertyClassesAreCreatableByName)
{
    struct Case
    {
        const char* name;
        const char* base;
    };
    const Case cases[] = {
        { "a2dProperty", "a2dNamedProperty" },         { "a2dAutoZeroProperty", "a2dNamedProperty" },
        { "a2dBoolProperty", "a2dNamedProperty" },     { "a2dStringProperty", "a2dNamedProperty" },
        { "a2dVoidPtrProperty", "a2dNamedProperty" },  { "a2dInt16Property", "a2dNamedProperty" },
        { "a2dUint16Property", "a2dNamedProperty" },   { "a2dInt32Property", "a2dNamedProperty" },
        { "a2dUint32Property", "a2dNamedProperty" },   { "a2dDoubleProperty", "a2dNamedProperty" },
        { "a2dFloatProperty", "a2dNamedProperty" },    { "a2dArrayStringProperty", "a2dNamedProperty" },
        { "a2dFileNameProperty", "a2dNamedProperty" }, { "a2dMenuProperty", "a2dNamedProperty" },
        { "a2dUriProperty", "a2dNamedProperty" },      { "a2dWindowProperty", "a2dNamedProperty" },
        { "a2dTipWindowProperty", "a2dWindowProperty" }, { "a2dDateTimeProperty", "a2dNamedProperty" },
        { "a2dColourProperty", "a2dNamedProperty" },   { "a2dObjectProperty", "a2dNamedProperty" },
    };
    for (const auto& c : cases)
    {
        wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str(), c.base) << c.name;
        wxObject* created = wxCreateDynamicObject(c.name);
        ASSERT_NE(created, nullptr) << c.name;
        a2dNamedProperty* property = wxDynamicCast(created, a2dNamedProperty);
        ASSERT_NE(property, nullptr) << c.name;
        EXPECT_EQ(property->GetRefCount(), 0) << c.name;
        A2D_EXPECT_NO_ASSERT(delete property);
    }
    wxClassInfo* named = wxClassInfo::FindClass("a2dNamedProperty");
    ASSERT_NE(named, nullptr);
    EXPECT_FALSE(named->IsDynamic());
    EXPECT_FALSE(wxClassInfo::FindClass("a2dObject")->IsDynamic());
}

// ----------------------------------------------------------------------------
// a2dProperty and a2dAutoZeroProperty
// ----------------------------------------------------------------------------

TEST(a2dPropertyTest, KeepsItsObjectAliveAndShowsIt)
{
    const int before = TestObject::Destroyed();
    TestObject* object = new TestObject;
    a2dSmrtPtr<a2dProperty> property(new a2dProperty(TPO::PROPID_Shared, object));
    EXPECT_EQ(object->GetRefCount(), 1);
    EXPECT_EQ(property->GetRefObject(), object);
    EXPECT_EQ(property->GetRefObjectOrNull(), object);
    EXPECT_EQ(property->StringValueRepresentation(), "RefObject");
    EXPECT_EQ(property->StringRepresentation(), "SharedRefObject");
    EXPECT_EQ(TestObject::Destroyed(), before);

    TestObject* next = new TestObject;
    property->SetObject(next);
    EXPECT_EQ(TestObject::Destroyed(), before + 1); // the old one was dropped
    EXPECT_EQ(next->GetRefCount(), 1);

    property->SetObject(nullptr);
    EXPECT_EQ(TestObject::Destroyed(), before + 2);
    EXPECT_EQ(property->StringValueRepresentation(), "NULL");
    EXPECT_EQ(property->StringRepresentation(), "SharedNULL");
    EXPECT_EQ(a2dProperty().StringValueRepresentation(), "NULL");
}

TEST(a2dPropertyTest, SettingTheHeldObjectAgainKeepsIt)
{
    a2dSmrtPtr<TestObject> object(new TestObject);
    a2dProperty property(TPO::PROPID_Shared, object);
    object = nullptr; // the property is the only owner now
    a2dObject* held = property.GetRefObject();
    property.SetObject(held);
    EXPECT_EQ(property.GetRefObject(), held);
    EXPECT_EQ(held->GetRefCount(), 1);
}

TEST(a2dPropertyTest, AutoZeroPropertyReadsNullOnceItsObjectDies)
{
    TestObject* object = new TestObject;
    a2dAutoZeroProperty property(TPO::PROPID_Shared, object);
    EXPECT_EQ(object->GetRefCount(), 0); // no reference taken
    EXPECT_EQ(property.GetRefObject(), object);
    EXPECT_EQ(property.StringValueRepresentation(), "RefObject");

    a2dAutoZeroProperty copy(property);
    EXPECT_EQ(copy.GetRefObject(), object);

    object->DeleteIfUnowned();
    EXPECT_EQ(property.GetRefObject(), nullptr);
    EXPECT_EQ(property.GetRefObjectOrNull(), nullptr);
    EXPECT_EQ(copy.GetRefObject(), nullptr);
    EXPECT_EQ(property.StringValueRepresentation(), "NULL");
    EXPECT_EQ(property.StringRepresentation(), "SharedNULL");
}

TEST(a2dPropertyTest, AutoZeroPropertyDestroyedFirstUnlinks)
{
    a2dSmrtPtr<TestObject> object(new TestObject);
    {
        a2dAutoZeroProperty gone(TPO::PROPID_Shared, object);
        a2dAutoZeroProperty moved;
        moved.SetObject(object);
        moved.SetObject(nullptr);
    }
    a2dAutoZeroProperty stays(TPO::PROPID_Shared, object);
    object = nullptr; // destroys the object: only the remaining link is cleared
    EXPECT_EQ(stays.GetRefObject(), nullptr);
}

struct HeldCopyCase
{
    const char* what;
    const a2dPropertyId* id;
    a2dObject::CloneOptions options;
    bool cloned;
};

class HeldObjectCopy : public ::testing::TestWithParam<HeldCopyCase>
{
};

TEST_P(HeldObjectCopy, a2dProperty)
{
    const HeldCopyCase& c = GetParam();
    a2dSmrtPtr<TestObject> object(new TestObject);
    object->m_value = 17;
    a2dProperty property(c.id, object);
    a2dSmrtPtr<a2dNamedProperty> copy(property.Clone(c.options));
    a2dObject* held = copy->GetRefObject();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held != object.Get(), c.cloned);
    EXPECT_EQ(static_cast<TestObject*>(held)->m_value, 17);
    EXPECT_EQ(held->GetRefCount(), c.cloned ? 1 : 3); // the copy took a reference
    EXPECT_EQ(copy->GetId(), c.id);
}

TEST_P(HeldObjectCopy, a2dAutoZeroProperty)
{
    const HeldCopyCase& c = GetParam();
    a2dSmrtPtr<TestObject> object(new TestObject);
    object->m_value = 17;
    a2dAutoZeroProperty property(c.id, object);
    a2dSmrtPtr<a2dNamedProperty> copy(property.Clone(c.options));
    a2dObject* held = copy->GetRefObject();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held != object.Get(), c.cloned);
    EXPECT_EQ(static_cast<TestObject*>(held)->m_value, 17);
    EXPECT_EQ(held->GetRefCount(), c.cloned ? 0 : 1);
    if (c.cloned)
    {
        // Owned by nothing: whoever takes it over disposes of it; the link clears.
        a2dSmrtPtr<a2dObject> takeOver(held);
        takeOver = nullptr;
        EXPECT_EQ(copy->GetRefObject(), nullptr);
    }
}

void PrintTo(const HeldCopyCase& c, std::ostream* out)
{
    *out << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    CloneOptions, HeldObjectCopy,
    ::testing::Values(HeldCopyCase{ "deepClone id, option 2", TPO::PROPID_Ref, a2dObject::clone_properties, true },
                      HeldCopyCase{ "deepClone id, all options", TPO::PROPID_Ref, a2dObject::clone_deep, true },
                      HeldCopyCase{ "deepClone id, flat", TPO::PROPID_Ref, a2dObject::clone_flat, false },
                      HeldCopyCase{ "deepClone id, members only", TPO::PROPID_Ref, a2dObject::clone_members, false },
                      HeldCopyCase{ "shared id, option 2", TPO::PROPID_Shared, a2dObject::clone_properties, false }));

TEST(a2dPropertyTest, CloningTheOwnerDeepClonesOnlyDeepCloneIds)
{
    a2dSmrtPtr<TestObject> held(new TestObject);
    a2dSmrtPtr<TPO> owner(new TPO);
    TPO::PROPID_Ref->SetPropertyValue(owner, held.Get());
    TPO::PROPID_Shared->SetPropertyValue(owner, held.Get());
    a2dSmrtPtr<a2dObject> copy(owner->Clone(a2dObject::clone_properties));
    EXPECT_NE(TPO::PROPID_Ref->GetPropertyValue(copy).Get(), held.Get());
    EXPECT_EQ(TPO::PROPID_Shared->GetPropertyValue(copy).Get(), held.Get());
}

TEST(a2dPropertyTest, AssignSharesTheObjectAndRefusesOtherClasses)
{
    a2dSmrtPtr<TestObject> object(new TestObject);
    a2dProperty source(TPO::PROPID_Shared, object);
    a2dProperty target(TPO::PROPID_Shared, nullptr);
    target.Assign(source);
    EXPECT_EQ(target.GetRefObject(), object.Get());
    EXPECT_EQ(object->GetRefCount(), 3);

    a2dAutoZeroProperty link(TPO::PROPID_Shared, nullptr);
    link.Assign(a2dAutoZeroProperty(TPO::PROPID_Shared, object));
    EXPECT_EQ(link.GetRefObject(), object.Get());

    A2D_EXPECT_ASSERT(target.Assign(a2dBoolProperty(TPO::PROPID_Notify, true)), "wxStaticCast() used incorrectly");
    EXPECT_EQ(target.GetRefObject(), object.Get());
    A2D_EXPECT_ASSERT(link.Assign(source), "wxStaticCast() used incorrectly");
    EXPECT_EQ(link.GetRefObject(), object.Get());
}

// ----------------------------------------------------------------------------
// pointers, menus, windows, wxObjects
// ----------------------------------------------------------------------------

TEST(a2dPointerPropertyTest, VoidPointerTexts)
{
    int target = 0;
    a2dVoidPtrProperty set(a2dObject::PROPID_autozeroptrlist, &target);
    a2dVoidPtrProperty unset(a2dObject::PROPID_autozeroptrlist, nullptr);
    EXPECT_EQ(set.GetVoidPtr(), &target);
    EXPECT_EQ(set.StringValueRepresentation(), "VOID");
    EXPECT_EQ(set.StringRepresentation(), "autozeroptrlistVOID");
    EXPECT_EQ(unset.StringValueRepresentation(), "NULL");
    EXPECT_EQ(unset.StringRepresentation(), "autozeroptrlistNULL");
    unset.Assign(set);
    EXPECT_EQ(unset.GetValue(), &target);
    a2dSmrtPtr<a2dNamedProperty> copy(set.Clone(a2dObject::clone_flat));
    EXPECT_EQ(copy->GetVoidPtr(), &target);
}

TEST(a2dPointerPropertyTest, ClassesWithoutValueTextUseTheBase)
{
    a2dPropertyIdMenu menuId("menu", 0);
    a2dPropertyIdObject objectId("object", 0);
    a2dPropertyIdWindow windowId("window", 0);
    a2dMenuProperty menu(&menuId, nullptr);
    a2dObjectProperty object(&objectId, wxObject());
    a2dWindowProperty window(&windowId, nullptr);
    a2dTipWindowProperty tip(&windowId, nullptr, "tip", true);
    const a2dNamedProperty* all[] = { &menu, &object, &window, &tip };
    const char* names[] = { "menu", "object", "window", "window" };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(all[i]->StringRepresentation(), names[i]);
        EXPECT_EQ(ValueTextExpectingTheBaseAssertion(*all[i]), "") << names[i];
    }
    // None of them is made from a text.
    EXPECT_EQ(menuId.MakePropertyFromString("x"), nullptr);
    EXPECT_EQ(objectId.MakePropertyFromString("x"), nullptr);
    EXPECT_EQ(windowId.MakePropertyFromString("x"), nullptr);
    EXPECT_EQ(TPO::PROPID_Shared->MakePropertyFromString("RefObject"), nullptr);
    a2dPropertyIdRefObjectAutoZero autoId("auto", 0);
    EXPECT_EQ(autoId.MakePropertyFromString("RefObject"), nullptr);
}

TEST(a2dPointerPropertyTest, ObjectPropertySharesTheReferenceData)
{
    a2dPropertyIdObject id("object", 0);
    wxObject value;
    value.SetRefData(new wxObjectRefData);
    a2dObjectProperty property(&id, value);
    EXPECT_EQ(property.GetValue().GetRefData(), value.GetRefData());
    a2dObjectProperty copy(property);
    EXPECT_EQ(copy.GetValue().GetRefData(), value.GetRefData());
    a2dObjectProperty other(&id, wxObject());
    other.Assign(property);
    EXPECT_EQ(other.GetValue().GetRefData(), value.GetRefData());
}

TEST(a2dPointerPropertyTest, TipWindowPropertyFields)
{
    a2dPropertyIdWindow id("tip", 0);
    a2dTipWindowProperty empty;
    EXPECT_EQ(empty.GetRect(), wxRect(-20, -20, 40, 40));
    EXPECT_FALSE(empty.GetFlag());
    EXPECT_EQ(empty.GetTipString(), "");
    EXPECT_EQ(empty.GetValue(), nullptr);

    a2dTipWindowProperty flagged(&id, nullptr, "hint", true);
    EXPECT_EQ(flagged.GetRect(), wxRect(0, 0, 0, 0));
    EXPECT_TRUE(flagged.GetFlag());

    a2dTipWindowProperty bounded(&id, nullptr, "hint", wxRect(1, 2, 3, 4));
    EXPECT_FALSE(bounded.GetFlag());
    bounded.SetString("other");
    a2dSmrtPtr<a2dNamedProperty> copy(bounded.Clone(a2dObject::clone_flat));
    a2dTipWindowProperty* typed = wxDynamicCast(copy.Get(), a2dTipWindowProperty);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetTipString(), "other");
    EXPECT_EQ(typed->GetRect(), wxRect(1, 2, 3, 4));
    EXPECT_EQ(typed->GetId(), &id);
    flagged.Assign(bounded);
    EXPECT_EQ(flagged.GetRect(), wxRect(1, 2, 3, 4));
    EXPECT_FALSE(flagged.GetFlag());
}
