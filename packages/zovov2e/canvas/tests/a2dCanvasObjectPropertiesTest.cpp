// The property ids of canvas objects: the class map, the setter side effects of the
// flag ids, the typed read and write roads, and the fill, stroke and font properties.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dBoudingBoxProperty.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dShadowStyleProperty.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dPolylineL.h"
#include "canvas/a2dTagVecProperty.h"
#include "canvas/a2dText.h"

#include <memory>
#include <vector>

typedef a2dCanvasObject C;

namespace
{
// Records the ids its property-changed hook is called with.
class RecordingObject : public a2dCanvasObject
{
public:
    void OnPropertyChanged(const a2dPropertyId* id) override
    {
        m_changed.push_back(id);
        a2dCanvasObject::OnPropertyChanged(id);
    }
    std::vector<const a2dPropertyId*> m_changed;
};

// An object whose class maps know none of the canvas ids.
class PlainObject : public a2dObject
{
protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new PlainObject(); }
};

struct a2dCanvasPropertyIdsTest : ::testing::Test
{
    void SetUp() override { a2dTest::ClearLogs(); }
    a2dSmrtPtr<RecordingObject> object = new RecordingObject();
};
} // namespace

// --- the class map

TEST(a2dCanvasPropertyIdMapTest, HoldsTheSeventyNineIdsInCodePointOrder)
{
    const a2dPropertyIdRegistry& map = a2dCanvasObject::PropertyIdRegistry();
    ASSERT_EQ(map.size(), 79u);
    EXPECT_EQ(map.begin()->first, "AccessDateTime");
    EXPECT_EQ(map.rbegin()->first, "preserveAspectRatio");
    wxString previous;
    for (const auto& entry : map)
    {
        EXPECT_LT(previous, entry.first);
        EXPECT_EQ(entry.second->GetName(), entry.first);
        previous = entry.first;
    }
}

TEST(a2dCanvasPropertyIdMapTest, PointersFlagsAndLookup)
{
    struct Case
    {
        const char* name;
        const a2dPropertyId* id;
        a2dPropertyId::Flags flags;
    };
    const Case cases[] = {
        { "TransformMatrix", C::PROPID_TransformMatrix, 0 }, { "Position", C::PROPID_Position, 0 },
        { "Layer", C::PROPID_Layer, 0 },                     { "Selected", C::PROPID_Selected, 0 },
        { "HighLight", C::PROPID_HighLight, 0x800 },         { "Release", C::PROPID_Release, 0 },
        { "Begin", C::PROPID_Begin, 0xA },                   { "Spline", C::PROPID_Spline, 0xA },
        { "Objecttip", C::PROPID_Objecttip, 0x801 },         { "Shadowstyle", C::PROPID_Shadowstyle, 0x800 },
        { "Fill", C::PROPID_Fill, 0x852 },                   { "Stroke", C::PROPID_Stroke, 0x852 },
        { "BoundingBox", C::PROPID_BoundingBox, 0x21 },      { "ViewSpecific", C::PROPID_ViewSpecific, 0x81 },
        { "DateTime", C::PROPID_DateTime, 0x150 },           { "PopupMenu", C::PROPID_PopupMenu, 0x50 },
        { "TipWindow", C::PROPID_TipWindow, 0x850 },         { "Tags", C::PROPID_Tags, 0x850 },
        { "FillColour", C::PROPID_FillColour, 0 },           { "ContourWidth", C::PROPID_ContourWidth, 0 },
    };
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.id, nullptr);
        EXPECT_EQ(object->GetPropertyId(c.name), c.id);
        EXPECT_EQ(c.id->GetFlags(), c.flags);
        // The map holds the one reference.
        EXPECT_EQ(c.id->GetRefCount(), 1);
    }
    EXPECT_EQ(object->GetPropertyId("Name"), a2dObject::PROPID_Name);
    EXPECT_EQ(object->GetPropertyId("visible"), nullptr);
    EXPECT_EQ(object->GetPropertyId("NoSuchId"), nullptr);
    EXPECT_EQ(a2dCanvasObject::PropertyIdRegistry().count("NoSuchId"), 0u);
}

TEST(a2dCanvasPropertyIdMapTest, PresenceIsByNameAndFirstRegistrationWins)
{
    a2dCanvasObjectPtr object = new a2dCanvasObject();
    std::unique_ptr<a2dPropertyIdUint16> unregistered(new a2dPropertyIdUint16("Layer", 0, 0));
    EXPECT_TRUE(object->HasPropertyId(unregistered.get()));
    unregistered.reset();

    a2dPropertyIdUint16* second = new a2dPropertyIdUint16("Layer", 0, 0);
    A2D_EXPECT_ASSERT(EXPECT_TRUE(a2dCanvasObject::AddPropertyId(second)),
                      "The property id name 'Layer' already exists in #a2dCanvasObject");
    EXPECT_EQ(object->GetPropertyId("Layer"), a2dCanvasObject::PROPID_Layer);
    EXPECT_EQ(a2dCanvasObject::PropertyIdRegistry().size(), 79u);
    // A second initialisation creates nothing.
    A2D_EXPECT_NO_ASSERT(a2dCanvasObject::InitializePropertyIds());
    EXPECT_EQ(object->GetPropertyId("Fill"), a2dCanvasObject::PROPID_Fill);
}

// --- flag ids and their setters

TEST_F(a2dCanvasPropertyIdsTest, SelectedIsIgnoredUnlessSelectable)
{
    object->SetSelectable(false);
    object->SetPending(false);
    C::PROPID_Selected->SetPropertyToObject(object.Get(), true);
    EXPECT_FALSE(object->GetSelected());
    EXPECT_FALSE(object->GetSelectPending());

    object->SetSelectable(true);
    object->m_changed.clear();
    C::PROPID_Selected->SetPropertyToObject(object.Get(), true);
    EXPECT_TRUE(object->GetSelected());
    EXPECT_TRUE(object->GetSelectPending());
    EXPECT_TRUE(C::PROPID_Selected->GetPropertyValue(object.Get()));
    // Only the flag changes: no property is stored.
    EXPECT_EQ(object->FindProperty(C::PROPID_Selected, 0), nullptr);
    ASSERT_EQ(object->m_changed.size(), 1u);
    EXPECT_EQ(object->m_changed[0], C::PROPID_Selected);
}

TEST_F(a2dCanvasPropertyIdsTest, FlagWritesSetPendingAsTheirSettersSay)
{
    struct Case
    {
        a2dPropertyIdBool* id;
        bool sameValueMakesPending;
    };
    const Case cases[] = {
        { C::PROPID_Visible, false },   { C::PROPID_Filled, false },
        { C::PROPID_GroupA, true },     { C::PROPID_GroupB, true },
        { C::PROPID_GeneratePins, true }, { C::PROPID_ChildrenOnSameLayer, true },
        { C::PROPID_IsProperty, true }, { C::PROPID_Draggable, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id->GetName().utf8_string());
        const bool current = c.id->GetPropertyValue(object.Get());
        object->SetPending(false);
        c.id->SetPropertyToObject(object.Get(), current);
        EXPECT_EQ(object->GetPending(), c.sameValueMakesPending);
        EXPECT_EQ(c.id->GetPropertyValue(object.Get()), current);

        c.id->SetPropertyToObject(object.Get(), !current);
        EXPECT_EQ(c.id->GetPropertyValue(object.Get()), !current);
    }
    // "Pending" is the setter itself.
    C::PROPID_Pending->SetPropertyToObject(object.Get(), true);
    EXPECT_TRUE(object->GetPending());
    C::PROPID_Pending->SetPropertyToObject(object.Get(), false);
    EXPECT_FALSE(object->GetPending());
}

TEST_F(a2dCanvasPropertyIdsTest, MemberIdsReachTheirMembers)
{
    C::PROPID_Position->SetPropertyToObject(object.Get(), wxPoint2DDouble(3, 4));
    EXPECT_EQ(object->GetPosX(), 3);
    EXPECT_EQ(object->GetPosY(), 4);
    EXPECT_EQ(C::PROPID_Position->GetPropertyValue(object.Get()), wxPoint2DDouble(3, 4));
    EXPECT_EQ(C::PROPID_TransformMatrix->GetPropertyValue(object.Get()).GetValue(2, 0), 3);

    C::PROPID_Layer->SetPropertyToObject(object.Get(), wxUint16(5));
    EXPECT_EQ(object->GetLayer(), 5);
    EXPECT_EQ(C::PROPID_Layer->GetPropertyValue(object.Get()), 5);

    object->SetRelease(false);
    C::PROPID_Release->SetPropertyToObject(object.Get(), true);
    EXPECT_TRUE(object->GetRelease());
    object->SetRelease(false);

    C::PROPID_HasPins->SetPropertyToObject(object.Get(), true);
    EXPECT_TRUE(object->GetFlagSet().m_hasPins);
    EXPECT_EQ(C::PROPID_ContourWidth->GetPropertyValue(object.Get()), 0.0);
    EXPECT_TRUE(object->GetPropertyList().empty());
}

// --- the typed roads

TEST_F(a2dCanvasPropertyIdsTest, StoredIdsKeepOneCopyAndReadTheirDefaults)
{
    EXPECT_FALSE(C::PROPID_DateTime->GetPropertyValue(object.Get()).IsValid());
    EXPECT_TRUE(C::PROPID_IntViewDependTransform->GetPropertyValue(object.Get()).IsIdentity());
    EXPECT_EQ(C::PROPID_Editmode->GetPropertyValue(object.Get()), 0);

    a2dUint16Property first(C::PROPID_Editmode, 1);
    a2dUint16Property second(C::PROPID_Editmode, 2);
    C::PROPID_Editmode->SetPropertyToObject(object.Get(), &first);
    C::PROPID_Editmode->SetPropertyToObject(object.Get(), &second);
    a2dPropertyList found;
    int count = 0;
    for (const auto& property : object->GetPropertyList())
        if (property->GetId() == C::PROPID_Editmode)
        {
            ++count;
            EXPECT_NE(property.Get(), &first);
            EXPECT_NE(property.Get(), &second);
        }
    EXPECT_EQ(count, 1);
    EXPECT_EQ(C::PROPID_Editmode->GetPropertyValue(object.Get()), 2);
    EXPECT_EQ(first.GetRefCount(), 0);

    // Multiple: each write adds one.
    C::PROPID_BoundingBox->SetPropertyToObject(object.Get(), a2dBoundingBox(0, 0, 1, 1));
    C::PROPID_BoundingBox->SetPropertyToObject(object.Get(), a2dBoundingBox(0, 0, 2, 2));
    count = 0;
    for (const auto& property : object->GetPropertyList())
        count += property->GetId() == C::PROPID_BoundingBox;
    EXPECT_EQ(count, 2);
}

TEST_F(a2dCanvasPropertyIdsTest, SetOptionsOnlyMemberAndRemoveProperties)
{
    object->m_changed.clear();
    C::PROPID_Index->SetPropertyToObject(object.Get(), wxUint16(4), a2dPropertyId::set_onlymember);
    EXPECT_EQ(object->FindProperty(C::PROPID_Index, 0), nullptr);
    EXPECT_TRUE(object->m_changed.empty());
    // A member road is taken whatever the option.
    C::PROPID_Layer->SetPropertyToObject(object.Get(), wxUint16(2), a2dPropertyId::set_onlymember);
    EXPECT_EQ(object->GetLayer(), 2);

    C::PROPID_BoundingBox->SetPropertyToObject(object.Get(), a2dBoundingBox(0, 0, 1, 1));
    C::PROPID_BoundingBox->SetPropertyToObject(object.Get(), a2dBoundingBox(0, 0, 2, 2));
    C::PROPID_BoundingBox->SetPropertyToObject(object.Get(), a2dBoundingBox(0, 0, 3, 3),
                                               a2dPropertyId::set_removeproperties);
    int count = 0;
    for (const auto& property : object->GetPropertyList())
        count += property->GetId() == C::PROPID_BoundingBox;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(C::PROPID_BoundingBox->GetPropertyValue(object.Get()).GetMaxX(), 3);
}

TEST_F(a2dCanvasPropertyIdsTest, MismatchedIdAndUnknownIdAreWarnedAndChangeNothing)
{
    object->SetSelectable(true);
    object->SetVisible(true);
    object->m_changed.clear();
    a2dBoolProperty visible(C::PROPID_Visible, false);
    C::PROPID_Selected->SetPropertyToObject(object.Get(), &visible);
    EXPECT_TRUE(a2dTest::LogContains(
        "a2dNamedProperty Id with name Visible does not fit propertyId to set with name: Selected",
        wxLOG_Warning));
    EXPECT_TRUE(object->GetVisible());
    EXPECT_FALSE(object->GetSelected());
    EXPECT_TRUE(object->m_changed.empty());

    a2dSmrtPtr<PlainObject> plain = new PlainObject();
    plain->SetName("plain");
    C::PROPID_Fill->SetPropertyToObject(plain.Get(), a2dFill(*wxRED));
    EXPECT_TRUE(a2dTest::LogContains("object with name plain does not have propertyId with name: Fill",
                                     wxLOG_Warning));
    EXPECT_EQ(plain->FindProperty(C::PROPID_Fill, 0), nullptr);

    a2dBoolProperty withoutId;
    A2D_EXPECT_ASSERT(C::PROPID_Selected->SetPropertyToObject(object.Get(), &withoutId),
                      "id not set in property");
    EXPECT_TRUE(object->m_changed.empty());

    // A property of the right id but the wrong class.
    a2dDoubleProperty wrongClass(C::PROPID_Editmode, 1.0);
    A2D_EXPECT_ASSERT(C::PROPID_Editmode->SetNamedPropertyToObject(object.Get(), &wrongClass),
                      "wxStaticCast() used incorrectly");
    EXPECT_EQ(object->FindProperty(C::PROPID_Editmode, 0), nullptr);
}

TEST_F(a2dCanvasPropertyIdsTest, PropertyAsNamedPropertyNeverTurnsTheDefaultIntoAProperty)
{
    EXPECT_EQ(C::PROPID_Fill->GetPropertyAsNamedProperty(object.Get()), nullptr);
    EXPECT_EQ(C::PROPID_Editmode->GetPropertyAsNamedProperty(object.Get()), nullptr);
    EXPECT_EQ(C::PROPID_Shadowstyle->GetPropertyAsNamedProperty(object.Get()), nullptr);

    object->SetFill(a2dFill(*wxBLUE));
    std::unique_ptr<a2dNamedProperty> fill(C::PROPID_Fill->GetPropertyAsNamedProperty(object.Get()));
    ASSERT_NE(fill, nullptr);
    EXPECT_NE(fill.get(), object->FindProperty(C::PROPID_Fill, 0));
    EXPECT_EQ(static_cast<a2dFillProperty*>(fill.get())->GetValue().GetColour(), *wxBLUE);

    // A flag id has a by-value getter: it always gives a property.
    std::unique_ptr<a2dNamedProperty> visible(C::PROPID_Visible->GetPropertyAsNamedProperty(object.Get()));
    ASSERT_NE(visible, nullptr);
    EXPECT_EQ(visible->GetBool(), object->GetVisible());

    std::unique_ptr<a2dNamedProperty> tags(C::PROPID_Tags->CreatePropertyFromString("1 2 3"));
    ASSERT_NE(tags, nullptr);
    EXPECT_TRUE(static_cast<a2dTagVecProperty*>(tags.get())->GetValue().empty());
    EXPECT_EQ(C::PROPID_Parent->CreatePropertyFromString("x"), nullptr);
    EXPECT_EQ(C::PROPID_Fill->CreatePropertyFromString("x"), nullptr);
}

TEST_F(a2dCanvasPropertyIdsTest, ShadowStyleIsStoredAsItsOwnValue)
{
    a2dShadowStyleProperty shadow(C::PROPID_Shadowstyle);
    C::PROPID_Shadowstyle->SetPropertyToObject(object.Get(), &shadow);
    C::PROPID_Shadowstyle->SetPropertyToObject(object.Get(), &shadow);
    int count = 0;
    for (const auto& property : object->GetPropertyList())
        count += property->GetId() == C::PROPID_Shadowstyle;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(shadow.GetRefCount(), 0);
}

// --- fill, stroke and font properties

TEST_F(a2dCanvasPropertyIdsTest, FillAndStrokeLiveInTheirProperties)
{
    EXPECT_EQ(object->GetFill().GetRefData(), nullptr);
    if (a2dStockNullFill)
    {
        EXPECT_EQ(&object->GetFill(), a2dStockNullFill);
    }

    object->m_changed.clear();
    object->SetFill(*wxRED);
    EXPECT_EQ(object->GetFill().GetColour(), *wxRED);
    ASSERT_EQ(object->m_changed.size(), 1u);
    EXPECT_EQ(object->m_changed[0], C::PROPID_Fill);
    object->SetFillColour(*wxGREEN);
    EXPECT_EQ(object->GetFillColour(), *wxGREEN);
    int count = 0;
    for (const auto& property : object->GetPropertyList())
        count += property->GetId() == C::PROPID_Fill;
    EXPECT_EQ(count, 1);

    object->SetFill(a2dFill());
    EXPECT_EQ(object->FindProperty(C::PROPID_Fill, 0), nullptr);

    object->SetStrokeColour(*wxBLUE);
    ASSERT_NE(object->FindProperty(C::PROPID_Stroke, 0), nullptr);
    EXPECT_EQ(object->GetStroke().GetColour(), *wxBLUE);
    C::PROPID_StrokeColour->SetPropertyToObject(object.Get(), *wxRED);
    EXPECT_EQ(C::PROPID_StrokeColour->GetPropertyValue(object.Get()), *wxRED);
    object->SetStroke(a2dStroke());
    EXPECT_EQ(object->FindProperty(C::PROPID_Stroke, 0), nullptr);
}

TEST_F(a2dCanvasPropertyIdsTest, ColourReadsWithoutOwnStyle)
{
    object->SetFilled(true);
    EXPECT_EQ(object->GetFillColour(), wxColour(0, 0, 0, 255));
    EXPECT_EQ(object->GetStrokeColour(), wxColour(0, 0, 0, 255));
    object->SetFilled(false);
    if (a2dStockTransparentFill)
    {
        EXPECT_EQ(object->GetFillColour(), a2dStockTransparentFill->GetColour());
    }
}

TEST(a2dStylePropertyTest, NullStylesAreNotSavedAndTextIsVoid)
{
    a2dFillProperty nullFill(C::PROPID_Fill, a2dFill());
    a2dStrokeProperty nullStroke(C::PROPID_Stroke, a2dStroke());
    a2dFontProperty nullFont;
    EXPECT_FALSE(nullFill.NeedsSave());
    EXPECT_FALSE(nullStroke.NeedsSave());
    EXPECT_TRUE(nullFont.NeedsSave());
    EXPECT_TRUE(a2dFillProperty(C::PROPID_Fill, a2dFill(*wxRED)).NeedsSave());
    EXPECT_TRUE(a2dStrokeProperty(C::PROPID_Stroke, a2dStroke(*wxRED)).NeedsSave());
    for (const a2dNamedProperty* property : { static_cast<const a2dNamedProperty*>(&nullFill),
                                              static_cast<const a2dNamedProperty*>(&nullStroke),
                                              static_cast<const a2dNamedProperty*>(&nullFont) })
    {
        EXPECT_EQ(property->StringRepresentation(), "VOID");
        EXPECT_EQ(property->StringValueRepresentation(), "VOID");
    }
    EXPECT_EQ(wxClassInfo::FindClass("a2dFillProperty")->GetBaseClassName1(), wxString("a2dNamedProperty"));
    std::unique_ptr<wxObject> created(wxCreateDynamicObject("a2dFontProperty"));
    EXPECT_NE(dynamic_cast<a2dFontProperty*>(created.get()), nullptr);
}

TEST(a2dStylePropertyTest, AssignAcrossClassesIsRefused)
{
    a2dFillProperty fill(C::PROPID_Fill, a2dFill(*wxRED));
    a2dStrokeProperty stroke(C::PROPID_Stroke, a2dStroke(*wxBLUE));
    A2D_EXPECT_ASSERT(fill.Assign(stroke), "wxStaticCast() used incorrectly");
    EXPECT_EQ(fill.GetValue().GetColour(), *wxRED);

    a2dFillProperty other(C::PROPID_Fill, a2dFill(*wxGREEN));
    A2D_EXPECT_NO_ASSERT(fill.Assign(other));
    EXPECT_EQ(fill.GetValue().GetColour(), *wxGREEN);
}

TEST(a2dStylePropertyTest, CopiesShareTheStyleUntilOneChanges)
{
    a2dStrokeProperty source(C::PROPID_Stroke, a2dStroke(*wxRED));
    std::unique_ptr<a2dNamedProperty> clone(source.Clone(a2dObject::clone_deep));
    a2dStrokeProperty* copy = dynamic_cast<a2dStrokeProperty*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetId(), C::PROPID_Stroke);
    EXPECT_EQ(copy->GetValue().GetRefData(), source.GetValue().GetRefData());
    copy->SetValue(a2dStroke(*wxBLUE));
    EXPECT_EQ(source.GetValue().GetColour(), *wxRED);

    std::unique_ptr<a2dFillProperty> fillCopy(
        a2dFillProperty(C::PROPID_Fill, a2dFill(*wxRED)).CopyProperty());
    EXPECT_EQ(fillCopy->GetValue().GetColour(), *wxRED);
}

TEST(a2dTextFontTest, FontIsReadAndWrittenThroughItsId)
{
    a2dSmrtPtr<a2dText> text = new a2dText("abc", 1, 2, a2dFont(), 0.0, false, 9);
    EXPECT_EQ(text->GetPropertyId("Font"), a2dText::PROPID_Font);
    EXPECT_EQ(text->GetPropertyId("Fill"), a2dCanvasObject::PROPID_Fill);
    EXPECT_EQ(text->GetPosX(), 1);
    a2dFontProperty font(a2dText::PROPID_Font, a2dFont());
    A2D_EXPECT_NO_ASSERT(a2dText::PROPID_Font->SetPropertyToObject(text.Get(), &font));
    EXPECT_EQ(text->FindProperty(a2dText::PROPID_Font, 0), nullptr);
    EXPECT_FALSE(text->GetFont().Ok());
}

TEST(a2dPolygonLTest, CopiesOwnTheirPoints)
{
    a2dSmrtPtr<a2dPolygonL> polygon = new a2dPolygonL(new a2dVertexList(), true);
    a2dSmrtPtr<a2dPolylineL> line = new a2dPolylineL(polygon->GetSegments());
    EXPECT_EQ(line->GetSegments(), polygon->GetSegments());
    a2dSmrtPtr<a2dObject> copy = polygon->Clone(a2dObject::clone_flat);
    a2dPolygonL* copied = dynamic_cast<a2dPolygonL*>(copy.Get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied->GetSegments(), polygon->GetSegments());
    EXPECT_TRUE(copied->GetSpline());
}
