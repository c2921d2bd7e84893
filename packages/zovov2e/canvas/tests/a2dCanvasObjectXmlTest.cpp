// The XML form of canvas objects: layer, flags, hit flags and transform attributes,
// the properties element, child objects and references to shared children.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"

#include <functional>

using namespace a2dCanvasXmlTest;

namespace
{

typedef a2dSmrtPtr<a2dCanvasObject> ObjectPtr;

std::string Plain(const std::string& attributes)
{
    return "\n<o classname=\"a2dCanvasObject\"" + attributes + ">\n</o>";
}

// One object element holding the given content.
std::string WithContent(const std::string& attributes, const std::string& content)
{
    return "<o classname=\"a2dCanvasObject\"" + attributes + ">" + content + "</o>";
}

a2dCanvasObject* ChildAt(a2dCanvasObject* parent, size_t index)
{
    a2dCanvasObjectList* children = parent->GetChildObjectList();
    if (!children || index >= children->size())
        return nullptr;
    auto it = children->begin();
    std::advance(it, index);
    return it->Get();
}

} // namespace

TEST(a2dCanvasObjectXmlTest, NewObjectWritesNoAttributes)
{
    ObjectPtr object = new a2dCanvasObject();
    EXPECT_EQ(SaveXml(*object), Plain(""));
    ObjectPtr moved = new TestRect(0, 0, 5, 5);
    EXPECT_EQ(SaveXml(*moved), "\n<o classname=\"TestRect\">\n</o>");
}

TEST(a2dCanvasObjectXmlTest, FlagsAreWrittenAgainstTheDefaultsAndReadBack)
{
    struct
    {
        const char* label;
        std::function<void(a2dCanvasObject&)> change;
        std::string flags;
        std::function<bool(const a2dCanvasObject&)> readBack;
    } const cases[] = {
        { "selected, hidden",
          [](a2dCanvasObject& o) {
              o.SetSelected(true);
              o.SetVisible(false);
          },
          " flags=\" selected visible(0)\"",
          [](const a2dCanvasObject& o) { return o.GetSelected() && !o.GetVisible() && o.GetSelectable(); } },
        // Written as "shadow"; a reader that knew only "showshadow" lost it.
        { "no shadow", [](a2dCanvasObject& o) { o.SetShowshadow(false); }, " flags=\" shadow(0)\"",
          [](const a2dCanvasObject& o) { return !o.GetShowshadow(); } },
        { "every flag off its default",
          [](a2dCanvasObject& o) {
              o.SetSelected2(true);
              o.SetSelectable(false);
              o.SetSubEdit(true);
              o.SetSubEditAsChild(true);
              o.SetDraggable(false);
              o.SetFilled(false);
              o.SetGroupA(true);
              o.SetGroupB(true);
              o.SetFixedStyle(true);
              o.SetGeneratePins(false);
              o.SetBin(true);
              o.SetSnap(false);
              o.SetPushin(false);
              o.SetChildOnlyTranslate(true);
          },
          " flags=\" selected2 selectable(0) subedit subeditaschild draggable(0) filled(0) a b fixedStyle "
          "generatePins(0) bin snap(0) pushin(0) ChildOnlyTranslate\"",
          [](const a2dCanvasObject& o) {
              return o.GetSelected2() && !o.GetSelectable() && o.GetSubEdit() && o.GetSubEditAsChild() &&
                     !o.GetDraggable() && !o.GetFilled() && o.GetGroupA() && o.GetGroupB() && o.GetFixedStyle() &&
                     !o.GetGeneratePins() && o.GetBin() && !o.GetSnap() && !o.GetPushin() &&
                     o.GetChildOnlyTranslate();
          } },
        // Run-time state and SnapTo are not written.
        { "not written",
          [](a2dCanvasObject& o) {
              o.SetSnapTo(false);
              o.SetHighLight(true);
              o.SetBin2(true);
          },
          "", [](const a2dCanvasObject& o) { return o.GetSnapTo() && !o.GetHighLight() && !o.GetBin2(); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        ObjectPtr object = new a2dCanvasObject();
        c.change(*object);
        const std::string xml = SaveXml(*object);
        EXPECT_EQ(xml, Plain(c.flags));
        ObjectPtr loaded = LoadXml(xml);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
        EXPECT_TRUE(c.readBack(*loaded));
        EXPECT_EQ(SaveXml(*loaded), xml);
    }
}

TEST(a2dCanvasObjectXmlTest, FlagsAsReadFromFiles)
{
    ObjectPtr loaded = LoadXml(WithContent(" flags=\"snap_to(0)\tshowshadow(0)\nvisible(x0) selected()\"", ""));
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->GetSnapTo());
    EXPECT_FALSE(loaded->GetShowshadow());
    EXPECT_FALSE(loaded->GetVisible());
    EXPECT_TRUE(loaded->GetSelected());
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();

    // A blank inside the parentheses splits the token; unknown names pass silently.
    loaded = LoadXml(WithContent(" flags=\"selected( 0) nosuchflag draggable(0\"", ""));
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->GetSelected());
    EXPECT_TRUE(loaded->GetDraggable());
    const wxString reports = Reports();
    EXPECT_TRUE(reports.Contains("could not parse selected(, CVG parsing error: missing, will be skipped line 1"))
        << reports;
    EXPECT_TRUE(reports.Contains("could not parse draggable(0, CVG parsing error: missing")) << reports;
    EXPECT_FALSE(reports.Contains("nosuchflag")) << reports;
}

TEST(a2dCanvasObjectXmlTest, ParseFlagToken)
{
    struct
    {
        const char* token;
        bool parsed;
        const char* name;
        bool value;
    } const cases[] = {
        { "visible", true, "visible", true },
        { "visible(0)", true, "visible", false },
        { "visible(x0)", true, "visible", false },
        { "visible( 0 )", true, "visible", false },
        { "visible (0)", true, "visible", false },
        { "  visible", true, "visible", true },
        { "visible()", true, "visible", true },
        { "visible(1)", true, "visible", true },
        { "visible(10)", true, "visible", true },
        { "visible(00)", true, "visible", true },
        { "visible(0)rest", true, "visible", false },
        { "snap_to(0)", true, "snap_to", false },
        { "(0)", true, "", false },
        { "visible(0", false, "visible", false },
        { "visible(", false, "visible", false },
        { "visible-", false, "visible", false },
        { "visible x", false, "visible", false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.token);
        wxString name;
        wxString error;
        bool value = !c.value;
        EXPECT_EQ(a2dCanvasObject::ParseFlagToken(c.token, name, value, error), c.parsed);
        EXPECT_EQ(name, c.name);
        if (c.parsed)
        {
            EXPECT_EQ(value, c.value);
            EXPECT_TRUE(error.empty());
        }
        else
        {
            EXPECT_EQ(error, "CVG parsing error: missing");
        }
    }
    wxString name = "kept";
    wxString error = "kept";
    bool value = true;
    EXPECT_FALSE(a2dCanvasObject::ParseFlagToken("", name, value, error));
    EXPECT_EQ(error, "kept");
}

TEST(a2dCanvasObjectXmlTest, HitFlagsAreWholeWords)
{
    struct
    {
        wxUint8 hitflags;
        std::string attribute;
    } const cases[] = {
        { a2dCanvasObject::hit_visible, "" },
        { a2dCanvasObject::hit_fill, " hitflags=\" fill\"" },
        // Read back by substring search this came back as "non", "fill" and itself,
        // and "non" made the object never hit.
        { a2dCanvasObject::hit_fill_non_transparent, " hitflags=\" fill_non_transparent\"" },
        { a2dCanvasObject::hit_stroke_non_transparent | a2dCanvasObject::hit_visible,
          " hitflags=\" stroke_non_transparent visible\"" },
        { 0, " hitflags=\"\"" },
        { a2dCanvasObject::hit_mask, " hitflags=\" non fill stroke fill_non_transparent stroke_non_transparent visible all\"" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.attribute);
        ObjectPtr object = new a2dCanvasObject();
        object->SetHitFlags(c.hitflags);
        const std::string xml = SaveXml(*object);
        EXPECT_EQ(xml, Plain(c.attribute));
        ObjectPtr loaded = LoadXml(xml);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->GetHitFlags(), c.hitflags);
    }
    // Unknown words are passed over.
    ObjectPtr loaded = LoadXml(WithContent(" hitflags=\"stroke\tnonsense fill\"", ""));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetHitFlags(), a2dCanvasObject::hit_stroke | a2dCanvasObject::hit_fill);
}

TEST(a2dCanvasObjectXmlTest, Transform)
{
    ObjectPtr moved = new a2dCanvasObject(10, 20);
    const std::string translation = SaveXml(*moved);
    EXPECT_EQ(translation, "\n<o classname=\"a2dCanvasObject\"\n     transform=\"translate( 10 20 )\"\n    >\n</o>");
    ObjectPtr loaded = LoadXml(translation);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPosX(), 10);
    EXPECT_EQ(loaded->GetPosY(), 20);

    a2dAffineMatrix matrix;
    matrix.SetValue(0, 0, 2);
    matrix.SetValue(0, 1, 0.5);
    matrix.SetValue(1, 1, 3);
    matrix.SetValue(2, 0, -1.25);
    matrix.SetValue(2, 1, 6);
    ObjectPtr skewed = new a2dCanvasObject();
    skewed->SetTransformMatrix(matrix);
    const std::string full = SaveXml(*skewed);
    EXPECT_EQ(full, "\n<o classname=\"a2dCanvasObject\"\n     transform=\"matrix( 2 0.5 0 3 -1.25 6 )\"\n    >\n</o>");
    loaded = LoadXml(full);
    ASSERT_TRUE(loaded);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(loaded->GetTransformMatrix().GetValue(col, row), matrix.GetValue(col, row));

    // The scale factors of writer and reader apply to the translation only. (A save
    // marks what it wrote; the mark is taken off for the next.)
    skewed->SetCheck(false);
    EXPECT_EQ(SaveXml(*skewed, 2.0),
              "\n<o classname=\"a2dCanvasObject\"\n     transform=\"matrix( 2 0.5 0 3 -2.5 12 )\"\n    >\n</o>");
    loaded = LoadXml(translation, 0.5);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPosX(), 5);
    EXPECT_EQ(loaded->GetPosY(), 10);
    EXPECT_EQ(loaded->GetTransformMatrix().GetValue(0, 0), 1);

    a2dTest::CommaLocale comma;
    ObjectPtr fractional = new a2dCanvasObject(0.5, -1.5);
    EXPECT_EQ(SaveXml(*fractional),
              "\n<o classname=\"a2dCanvasObject\"\n     transform=\"translate( 0.5 -1.5 )\"\n    >\n</o>");
}

TEST(a2dCanvasObjectXmlTest, InvalidTransformIsReportedAndLeavesTheMatrix)
{
    ObjectPtr loaded = LoadXml(WithContent(" transform=\"translate(10, 20) bogus(1)\"", ""));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(Reports().Contains("CVG : invalid transform translate(10, 20) bogus(1) at line 1")) << Reports();
    EXPECT_TRUE(loaded->GetTransformMatrix().IsIdentity());
}

TEST(a2dCanvasObjectXmlTest, Layer)
{
    ObjectPtr object = new a2dCanvasObject();
    object->SetLayer(3);
    const std::string xml = SaveXml(*object);
    EXPECT_EQ(xml, Plain(" layer=\"3\""));
    ObjectPtr loaded = LoadXml(xml);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetLayer(), 3);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();

    // Beyond the layers of objects, or no number: reported, and layer 0.
    for (const char* text : { "32766", "40000", "-1", "4x", "", "99999999999999999999" })
    {
        SCOPED_TRACE(text);
        loaded = LoadXml(WithContent(std::string(" layer=\"") + text + "\"", ""));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->GetLayer(), 0);
        ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
        EXPECT_EQ(a2dGeneralGlobal::GetErrors().front().GetErrorCode(), a2dError_XMLparse.GetErrorCode());
    }
    loaded = LoadXml(WithContent(" layer=\"32765\"", ""));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetLayer(), 32765);
}

// A tree with styles, properties and a child held twice reads back into the same
// tree, which writes the same bytes.
TEST(a2dCanvasObjectXmlTest, TreeRoundTrip)
{
    // Only the tree holds the objects: an extra owner would have an "id" written.
    ObjectPtr root = new a2dCanvasObject();
    a2dCanvasObject* first = new TestRect(1, 2, 3, 4);
    root->Append(first);
    first->SetFill(wxColour(255, 0, 0));
    first->SetStroke(wxColour(0, 0, 255), 2.5);
    first->SetName("first");
    first->SetLayer(2);
    a2dCanvasObject* shared = new TestRect(5, 6, 1, 1);
    first->Append(shared);
    root->Append(shared);
    shared->SetSelected(true);
    shared->SetHitFlags(a2dCanvasObject::hit_stroke);
    first->Append(new a2dCanvasObject(7, 8));

    const std::string xml = SaveXml(*root);
    EXPECT_NE(xml.find("refid=\""), std::string::npos);

    ObjectPtr loaded = LoadXml(xml);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    ASSERT_EQ(loaded->GetChildObjectsCount(), 2u);
    a2dCanvasObject* loadedFirst = ChildAt(loaded, 0);
    ASSERT_NE(dynamic_cast<TestRect*>(loadedFirst), nullptr);
    EXPECT_EQ(loadedFirst->GetName(), "first");
    EXPECT_EQ(loadedFirst->GetLayer(), 2);
    EXPECT_EQ(loadedFirst->GetFill().GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(loadedFirst->GetStroke().GetColour(), wxColour(0, 0, 255));
    EXPECT_EQ(loadedFirst->GetStroke().GetWidth(), 2.5f);
    ASSERT_EQ(loadedFirst->GetChildObjectsCount(), 2u);
    a2dCanvasObject* loadedShared = ChildAt(loadedFirst, 0);
    ASSERT_NE(dynamic_cast<TestRect*>(loadedShared), nullptr);
    EXPECT_EQ(ChildAt(loaded, 1), loadedShared);
    EXPECT_TRUE(loadedShared->GetSelected());
    EXPECT_EQ(loadedShared->GetHitFlags(), a2dCanvasObject::hit_stroke);
    EXPECT_EQ(ChildAt(loadedFirst, 1)->GetPosX(), 7);

    EXPECT_EQ(SaveXml(*loaded), xml);
}

// Pins joined across the tree (one with two partners, the others with one) are
// joined again after loading, each pair once, and the tree writes the same bytes.
TEST(a2dCanvasObjectXmlTest, TreeWithConnectedPinsRoundTrip)
{
    a2dPinClass::InitializeStockClasses();
    ObjectPtr root = new a2dCanvasObject();
    a2dCanvasObject* objects[3];
    for (int i = 0; i < 3; ++i)
    {
        objects[i] = new TestRect(10.0 * i, 0, 5, 5);
        objects[i]->SetName(wxString::Format("o%d", i));
        root->Append(objects[i]);
    }
    auto addPin = [](a2dCanvasObject* parent, const char* name, double x) {
        a2dPin* pin = new a2dPin(parent, name, a2dPinClass::Standard, x, 2.5, 0, 8, 8);
        parent->Append(pin);
        return pin;
    };
    a2dPin* hub = addPin(objects[0], "hub", 5);
    a2dPin* left = addPin(objects[1], "left", 0);
    a2dPin* right = addPin(objects[2], "right", 0);
    a2dPin* out = addPin(objects[1], "out", 5);
    a2dPin* in = addPin(objects[2], "in", 5);
    hub->ConnectTo(left);
    hub->ConnectTo(right);
    out->ConnectTo(in);

    const std::string xml = SaveXml(*root);
    EXPECT_NE(xml.find("<connect resolveid=\""), std::string::npos);
    EXPECT_NE(xml.find(" resolveid=\""), std::string::npos);

    ObjectPtr loaded = LoadXml(xml);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    auto pinNamed = [&](int object, const char* name) -> a2dPin* {
        a2dCanvasObject* parent = ChildAt(loaded, object);
        if (!parent)
            return nullptr;
        for (const a2dCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (a2dPin* pin = dynamic_cast<a2dPin*>(child.Get()))
                if (pin->GetName() == name)
                    return pin;
        return nullptr;
    };
    a2dPin* loadedHub = pinNamed(0, "hub");
    a2dPin* loadedLeft = pinNamed(1, "left");
    a2dPin* loadedRight = pinNamed(2, "right");
    a2dPin* loadedOut = pinNamed(1, "out");
    a2dPin* loadedIn = pinNamed(2, "in");
    ASSERT_TRUE(loadedHub && loadedLeft && loadedRight && loadedOut && loadedIn);
    // The same partners in the same order, each connection once.
    EXPECT_EQ(loadedHub->GetConnectedPins(), (std::vector<a2dPin*>{ loadedRight, loadedLeft }));
    EXPECT_EQ(loadedLeft->GetConnectedPins(), std::vector<a2dPin*>{ loadedHub });
    EXPECT_EQ(loadedRight->GetConnectedPins(), std::vector<a2dPin*>{ loadedHub });
    EXPECT_EQ(loadedOut->GetConnectedPins(), std::vector<a2dPin*>{ loadedIn });
    EXPECT_EQ(loadedIn->GetConnectedPins(), std::vector<a2dPin*>{ loadedOut });
    EXPECT_EQ(loadedHub->GetParent(), ChildAt(loaded, 0));
    EXPECT_TRUE(ChildAt(loaded, 2)->HasPins());

    EXPECT_EQ(SaveXml(*loaded), xml);
    // Saved again (marks taken off first), the original writes the same bytes too.
    root->SetCheck(false);
    for (a2dCanvasObject* object : objects)
    {
        object->SetCheck(false);
        for (const a2dCanvasObjectPtr& child : *object->GetChildObjectList())
            child->SetCheck(false);
    }
    EXPECT_EQ(SaveXml(*root), xml);
}

TEST(a2dCanvasObjectXmlTest, ReferenceAheadOfItsObject)
{
    const std::string xml = WithContent("", "<o classname=\"TestRect\" refid=\"42\"></o>"
                                            "<o classname=\"a2dCanvasObject\">"
                                            "<o classname=\"TestRect\" id=\"42\" flags=\" selected\"></o></o>");
    ObjectPtr loaded = LoadXml(xml);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    ASSERT_EQ(loaded->GetChildObjectsCount(), 2u);
    a2dCanvasObject* target = ChildAt(ChildAt(loaded, 1), 0);
    ASSERT_NE(dynamic_cast<TestRect*>(target), nullptr);
    EXPECT_EQ(ChildAt(loaded, 0), target);
    EXPECT_TRUE(target->GetSelected());
}

TEST(a2dCanvasObjectXmlTest, ReferenceToAnAncestorIsNotLinked)
{
    // Linked, the object would contain itself and every walk would run without end.
    const std::string xml = "<o classname=\"a2dCanvasObject\" id=\"7\">"
                            "<o classname=\"a2dCanvasObject\"><o classname=\"a2dCanvasObject\" refid=\"7\"></o></o>"
                            "</o>";
    ObjectPtr loaded = LoadXml(xml);
    ASSERT_TRUE(loaded);
    a2dCanvasObject* child = ChildAt(loaded, 0);
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->GetChildObjectsCount(), 1u);
    EXPECT_NE(ChildAt(child, 0), loaded.Get());
    EXPECT_TRUE(Reports().Contains("would contain its own parent")) << Reports();
}

TEST(a2dCanvasObjectXmlTest, UnknownClassesAreSkipped)
{
    const std::string xml = WithContent("", "<properties>"
                                            "<o classname=\"NoSuchProperty\" name=\"x\"><o classname=\"y\"></o></o>"
                                            "<o classname=\"a2dStringProperty\" name=\"Name\" value=\"kept\"></o>"
                                            "</properties>"
                                            "<o classname=\"NoSuchObject\"><o classname=\"TestRect\"></o></o>"
                                            "<o classname=\"TestRect\"></o>");
    ObjectPtr loaded = LoadXml(xml);
    ASSERT_TRUE(loaded);
    const wxString reports = Reports();
    EXPECT_TRUE(reports.Contains("could not create a2dNamedProperty NoSuchProperty, will be skipped line 1")) << reports;
    EXPECT_TRUE(reports.Contains("could not create a2dCanvasObject NoSuchObject, will be skipped line 1")) << reports;
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 2u);
    EXPECT_EQ(loaded->GetName(), "kept");
    ASSERT_EQ(loaded->GetChildObjectsCount(), 1u);
    EXPECT_NE(dynamic_cast<TestRect*>(ChildAt(loaded, 0)), nullptr);
}

TEST(a2dCanvasObjectXmlTest, StylesOfOlderFiles)
{
    // Bare styles inside "properties", and the "fill" and "stroke" elements.
    ObjectPtr bare = LoadXml(WithContent("", "<properties>"
                                             "<o classname=\"a2dFill\" type=\"a2dFILL_ONE_COLOUR\" colour=\"RED\"></o>"
                                             "<o classname=\"a2dStroke\" type=\"a2dSTROKE_ONE_COLOUR\" width=\"2\"></o>"
                                             "</properties>"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetFill().GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(bare->GetStroke().GetWidth(), 2.0f);

    ObjectPtr old = LoadXml(WithContent("", "<properties>"
                                            "<o classname=\"a2dFillProperty\" name=\"Fill\">"
                                            "<fill classname=\"a2dOneColourFill\" colour=\"BLUE\"></fill></o>"
                                            "<o classname=\"a2dStrokeProperty\" name=\"Stroke\">"
                                            "<stroke classname=\"a2dOneColourStroke\" colour=\"GREEN\"></stroke></o>"
                                            "</properties>"));
    ASSERT_TRUE(old);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    EXPECT_EQ(old->GetFill().GetColour(), wxColour(0, 0, 255));
    EXPECT_EQ(old->GetStroke().GetColour(), wxColour(0, 255, 0));
}

TEST(a2dCanvasObjectXmlTest, StylePropertiesWriteTheirStyleElement)
{
    ObjectPtr object = new a2dCanvasObject();
    object->SetFill(wxColour(0, 0, 255));
    EXPECT_EQ(SaveXml(*object), "\n<o classname=\"a2dCanvasObject\">\n    \n    <properties>"
                                "\n        <o classname=\"a2dFillProperty\" name=\"Fill\">"
                                "\n            <o classname=\"a2dFill\" type=\"a2dFILL_ONE_COLOUR\" colour=\"BLUE\">"
                                "\n            </o>\n        </o>\n    </properties>\n    \n</o>");
}

TEST(a2dCanvasObjectXmlTest, DroppedPropertyWaitingForAForwardReferenceLeavesTheDrawingIntact)
{
    // Written by a newer version: a property name this one does not know, whose
    // object refers to one read later. The property is dropped before the
    // references are linked; its pointer must not be written then.
    for (const char* propertyClass : { "a2dProperty", "a2dAutoZeroProperty", "a2dCanvasObjectPtrProperty" })
    {
        SCOPED_TRACE(propertyClass);
        const std::string xml =
            WithContent("", std::string("<properties>"
                                        "<o classname=\"") +
                                propertyClass +
                                "\" name=\"NewerThanThis\"><o classname=\"TestRect\" refid=\"7\"></o></o>"
                                "<o classname=\"a2dStringProperty\" name=\"Name\" value=\"kept\"></o>"
                                "</properties>"
                                "<o classname=\"TestRect\" id=\"7\"></o>");
        ObjectPtr loaded;
        A2D_EXPECT_NO_ASSERT(loaded = LoadXml(xml));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->GetName(), "kept");
        ASSERT_EQ(loaded->GetChildObjectsCount(), 1u);
        a2dCanvasObject* child = ChildAt(loaded, 0);
        ASSERT_NE(dynamic_cast<TestRect*>(child), nullptr);
        EXPECT_EQ(child->GetRefCount(), 1);
    }
}

TEST(a2dCanvasObjectXmlTest, ClassOfTheWrongKindIsAReportedLoadError)
{
    // A registered class that is no canvas object, where a child, a property or a
    // bare style is expected.
    const std::string xml = WithContent("", "<properties>"
                                            "<o classname=\"a2dIOHandlerXmlSerIn\"></o>"
                                            "<o classname=\"TestRect\"></o>"
                                            "</properties>"
                                            "<o classname=\"a2dStringProperty\" name=\"Name\" value=\"x\"></o>"
                                            "<o classname=\"a2dFill\"></o>"
                                            "<o classname=\"TestRect\"></o>");
    ObjectPtr loaded;
    A2D_EXPECT_NO_ASSERT(loaded = LoadXml(xml));
    ASSERT_TRUE(loaded);
    const wxString reports = Reports();
    for (const char* text : { "could not create a2dNamedProperty a2dIOHandlerXmlSerIn",
                              "could not create a2dNamedProperty TestRect",
                              "could not create a2dCanvasObject a2dStringProperty",
                              "could not create a2dCanvasObject a2dFill" })
        EXPECT_TRUE(reports.Contains(text)) << text << "\n" << reports;
    // The refused string property never named the object (an unnamed one answers its id).
    EXPECT_NE(loaded->GetName(), "x");
    ASSERT_EQ(loaded->GetChildObjectsCount(), 1u);
    EXPECT_NE(dynamic_cast<TestRect*>(ChildAt(loaded, 0)), nullptr);
}

TEST(a2dCanvasObjectXmlTest, FileMistakesAreReportedNotAsserted)
{
    struct
    {
        const char* what;
        std::string xml;
        const char* report;
    } const cases[] = {
        // A known name with a property class of another value type.
        { "class not fitting its id",
          WithContent("", "<properties><o classname=\"a2dInt32Property\" name=\"Name\" value=\"3\"></o></properties>"),
          "property Name of class a2dInt32Property does not fit its id" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        a2dGeneralGlobal::GetErrors().clear();
        ObjectPtr loaded;
        A2D_EXPECT_NO_ASSERT(loaded = LoadXml(c.xml));
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(Reports().Contains(c.report)) << Reports();
        EXPECT_EQ(loaded->GetRefCount(), 1);
    }
}
