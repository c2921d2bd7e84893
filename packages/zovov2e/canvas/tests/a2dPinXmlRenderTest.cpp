// Pins: how they look through a recording drawer, where they are hit, their boxes,
// and their XML form with the partners they refer to by id.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasRenderTestObjects.h"
#include "a2dCanvasXmlTestSupport.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPinClass.h"
#include "general/a2dError.h"

#include <string>

using namespace a2dCanvasXmlTest;

namespace
{

typedef a2dSmrtPtr<a2dCanvasObject> ObjectPtr;

// Records circles as circles (the base drawer draws them as rounded squares).
class PinDrawer : public RecordingDrawer
{
public:
    PinDrawer() : RecordingDrawer(200, 200) {}

    // The stroke colour of each line.
    std::vector<wxColour> m_lineColours;

protected:
    void DoDrawLine(double x1, double y1, double x2, double y2) override
    {
        m_lineColours.push_back(m_currentstroke.GetColour());
        RecordingDrawer::DoDrawLine(x1, y1, x2, y2);
    }
    void DoDrawCircle(double x, double y, double r) override
    {
        m_calls.push_back(Call{ "circle", m_tag, x - r, y - r, x + r, y + r, m_currentfill.GetRefData(),
                                m_currentstroke.GetRefData(), m_usertoworld, GetPixelMode() });
    }
};

class a2dPinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a2dPinClass::InitializeStockClasses();
        a2dPin::sm_WorldSizes = false;
        a2dPin::sm_RenderPins = true;
    }
    void TearDown() override
    {
        a2dPin::sm_WorldSizes = false;
        a2dPin::sm_RenderPins = true;
    }

    // A "standard" pin of parent (appended when there is one) with a fixed id.
    static a2dPin* MakePin(a2dCanvasObject* parent, const wxString& name, int64_t id, double x = 0, double y = 0,
                           double width = 8, double height = 8)
    {
        a2dPin* pin = new a2dPin(parent, name, a2dPinClass::Standard, x, y, 0, width, height);
        pin->SetId(id);
        if (parent)
            parent->Append(pin);
        return pin;
    }
};

// A drawing part whose drawer maps world to device with zoom 2 and no offset.
class a2dPinRenderTest : public a2dPinTest
{
protected:
    void SetUp() override
    {
        a2dPinTest::SetUp();
        m_part->SetHitMarginDevice(0);
        m_drawer->SetMappingUpp(0, 0, 0.5, 0.5);
        // A parent at (10, 5) with a pin at (2, 3): world (12, 8), device (24, 16).
        m_parent = new a2dCanvasObject(10, 5);
        m_pin = MakePin(m_parent, "p", 1, 2, 3);
    }

    void Render()
    {
        m_drawer->m_calls.clear();
        m_drawer->m_lineColours.clear();
        a2dIterC ic(m_part.Get(), 0);
        a2dIterCUScope level(ic, m_parent);
        ic.SetMode(m_mode);
        const size_t depth = m_drawer->GetTransformDepth();
        m_parent->RenderChildObjects(ic, m_kinds, 1);
        EXPECT_EQ(m_drawer->GetTransformDepth(), depth);
        EXPECT_FALSE(m_drawer->GetPixelMode());
    }

    a2dCanvasObject* HitAt(double x, double y)
    {
        a2dIterC ic(m_part.Get(), 0);
        a2dIterCUScope level(ic, m_parent);
        a2dHitEvent hit(x, y);
        wxUint8 kinds = 0x2;
        return m_parent->IsHitWorldChildren(ic, kinds, hit);
    }

    PinDrawer* m_drawer = new PinDrawer;
    a2dSmrtPtr<a2dDrawingPart> m_part = new a2dDrawingPart(200, 200, m_drawer);
    ObjectPtr m_parent;
    a2dPin* m_pin = nullptr;
    wxUint32 m_mode = 0;
    wxUint8 m_kinds = 0x2;
};

// Reads xml as LoadXml does, but holds the root object before it is loaded, so that
// a load that stops half-way leaves nothing behind. Whether the reader succeeded.
class HeldRootReader : public a2dObject
{
public:
    void Load(wxObject*, a2dIOHandlerXmlSerIn& parser) override
    {
        parser.Next();
        m_loaded = dynamic_cast<a2dObject*>(parser.CreateObject(parser.GetAttributeValue(L"classname", wxEmptyString)));
        if (m_loaded)
            m_loaded->Load(nullptr, parser);
    }
    a2dSmrtPtr<a2dObject> m_loaded;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
};

bool ReadsWithHeldRoot(const std::string& xml)
{
    wxMemoryInputStream stream(xml.data(), xml.size());
    a2dIOHandlerXmlSerIn reader;
    HeldRootReader root;
    return reader.Load(stream, &root);
}

} // namespace

// --- drawing and hitting

TEST_F(a2dPinRenderTest, UnconnectedPinIsACrossOfItsPixelSize)
{
    Render();
    const auto& calls = m_drawer->m_calls;
    ASSERT_EQ(calls.size(), 2u);
    // 8 pixels wide at zoom 2, centred on the device point (24, 16).
    EXPECT_EQ(calls[0].m_what, "line");
    EXPECT_DOUBLE_EQ(calls[0].m_x1, 20);
    EXPECT_DOUBLE_EQ(calls[0].m_y1, 12);
    EXPECT_DOUBLE_EQ(calls[0].m_x2, 28);
    EXPECT_DOUBLE_EQ(calls[0].m_y2, 20);
    EXPECT_DOUBLE_EQ(calls[1].m_x1, 20);
    EXPECT_DOUBLE_EQ(calls[1].m_y1, 20);
    EXPECT_DOUBLE_EQ(calls[1].m_x2, 28);
    EXPECT_DOUBLE_EQ(calls[1].m_y2, 12);
    for (const auto& call : calls)
    {
        EXPECT_TRUE(call.m_pixel);
        EXPECT_TRUE(call.m_transform.IsIdentity());
    }
    EXPECT_EQ(m_drawer->m_lineColours, std::vector<wxColour>(2, wxColour(0, 0, 255)));

    // World sizes: 8 world units are 16 pixels.
    a2dPin::sm_WorldSizes = true;
    Render();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_DOUBLE_EQ(calls[0].m_x2 - calls[0].m_x1, 16);

    // The class's direction adds a line along the pin of three template widths.
    a2dPin::sm_WorldSizes = false;
    a2dPinClass* direction = new a2dPinClass("directed");
    a2dPinClass::AllPinClasses().push_back(direction);
    direction->SetShowDirection(true);
    m_pin->SetPinClass(direction);
    Render();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_DOUBLE_EQ(calls[2].m_x1, 24);
    EXPECT_DOUBLE_EQ(calls[2].m_y1, 16);
    EXPECT_DOUBLE_EQ(calls[2].m_x2, 24 + 3 * direction->GetPinTemplate()->GetWidth());
    EXPECT_DOUBLE_EQ(calls[2].m_y2, 16);
}

TEST_F(a2dPinRenderTest, SwitchesThatSuppressPins)
{
    a2dPin::sm_RenderPins = false;
    Render();
    EXPECT_TRUE(m_drawer->m_calls.empty());
    a2dPin::sm_RenderPins = true;
    m_mode = 1024;
    Render();
    EXPECT_TRUE(m_drawer->m_calls.empty());
    m_mode = 0;
    Render();
    EXPECT_EQ(m_drawer->m_calls.size(), 2u);
}

TEST_F(a2dPinRenderTest, ConnectedAndOfferedLooks)
{
    // A partner at the same place: a circle in the class's connected look.
    ObjectPtr other = new a2dCanvasObject(12, 8);
    a2dPin* partner = MakePin(other, "q", 2);
    m_pin->ConnectTo(partner);
    EXPECT_EQ(m_pin->GetRenderState(), a2dPinStateConnected);
    Render();
    const auto& calls = m_drawer->m_calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].m_what, "circle");
    EXPECT_DOUBLE_EQ(calls[0].m_x1, 22); // radius a quarter of the width
    EXPECT_DOUBLE_EQ(calls[0].m_x2, 26);
    EXPECT_EQ(calls[0].m_fill, a2dPinClass::Standard->GetPinTemplate()->GetFill().GetRefData());

    // Out of place, or drawn as connected on purpose: a larger transparent circle.
    for (int variant = 0; variant < 2; ++variant)
    {
        SCOPED_TRACE(variant);
        other->SetPosXY(variant == 0 ? 20 : 12, 8);
        m_pin->SetRenderConnected(variant == 1);
        Render();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_DOUBLE_EQ(calls[0].m_x1, 20);
        EXPECT_DOUBLE_EQ(calls[0].m_x2, 28);
        if (a2dStockTransparentFill)
        {
            EXPECT_EQ(calls[0].m_fill, a2dStockTransparentFill->GetRefData());
        }
    }

    // Offered states: a rectangle of the accept template's full size.
    m_pin->SetRenderConnected(false);
    m_pin->Disconnect(partner);
    EXPECT_EQ(m_pin->GetRenderState(), a2dPinStateUnconnected);
    struct
    {
        a2dPinState state;
        a2dPin* look;
    } const offered[] = {
        { a2dPinStateCanConnect, a2dPinClass::Standard->GetAcceptPinTemplate() },
        { a2dPinStateConnectable, a2dPinClass::Standard->GetAcceptPinTemplate() },
        { a2dPinStateCannotConnect, a2dPinClass::Standard->GetRefusePinTemplate() },
    };
    const double size = a2dPinClass::Standard->GetAcceptPinTemplate()->GetWidth();
    for (const auto& c : offered)
    {
        SCOPED_TRACE(int(c.state));
        m_pin->SetRenderState(c.state);
        Render();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].m_what, "rect");
        EXPECT_DOUBLE_EQ(calls[0].m_x1, 24 - size / 2);
        EXPECT_DOUBLE_EQ(calls[0].m_x2, 24 + size / 2);
        EXPECT_EQ(calls[0].m_fill, c.look->GetFill().GetRefData());
        EXPECT_EQ(calls[0].m_stroke, c.look->GetStroke().GetRefData());
    }
}

TEST_F(a2dPinTest, TemplatesGetTheirDefaultLooksOnce)
{
    a2dPinClass fresh("fresh");
    struct
    {
        a2dPin* pin;
        wxColour fill;
        wxColour stroke;
    } const looks[] = {
        { fresh.GetPinTemplate(), wxColour(0, 255, 0), wxColour(66, 159, 235) },
        { fresh.GetAcceptPinTemplate(), wxColour(128, 255, 128), wxColour(0, 255, 0) },
        { fresh.GetRefusePinTemplate(), wxColour(255, 128, 128), wxColour(255, 0, 0) },
    };
    for (const auto& look : looks)
    {
        EXPECT_EQ(look.pin->GetName(), "templatePin");
        EXPECT_EQ(look.pin->GetPinClass(), &fresh);
        EXPECT_EQ(look.pin->GetFill().GetColour(), look.fill);
        EXPECT_EQ(look.pin->GetStroke().GetColour(), look.stroke);
    }
    looks[1].pin->SetFill(*wxBLACK);
    EXPECT_EQ(fresh.GetAcceptPinTemplate(), looks[1].pin);
    EXPECT_EQ(fresh.GetAcceptPinTemplate()->GetFill().GetColour(), *wxBLACK);

    EXPECT_EQ(a2dPinClass::FindPinClass("standard"), a2dPinClass::Standard);
    EXPECT_EQ(a2dPinClass::FindPinClass("Standard"), nullptr);
    EXPECT_EQ(a2dPinClass::FindPinClass("anyPinClass"), a2dPinClass::Any);
    EXPECT_EQ(a2dPinClass::FindPinClass("fresh"), nullptr);
}

TEST_F(a2dPinRenderTest, HighlightIsTheRawSizeEnlarged)
{
    a2dIterC ic(m_part.Get(), 0);
    a2dIterCUScope parentLevel(ic, m_parent);
    a2dIterCUScope pinLevel(ic, m_pin);
    const size_t depth = m_drawer->GetTransformDepth();
    m_pin->DrawHighLighted(ic);
    const auto& calls = m_drawer->m_calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].m_x2 - calls[0].m_x1, 8.8);
    EXPECT_DOUBLE_EQ((calls[0].m_x1 + calls[0].m_x2) / 2, 24);
    EXPECT_DOUBLE_EQ((calls[0].m_y1 + calls[0].m_y2) / 2, 16);
    EXPECT_TRUE(calls[0].m_pixel);
    EXPECT_EQ(m_drawer->GetTransformDepth(), depth);
}

TEST_F(a2dPinRenderTest, HitWithinHalfThePixelSizeInWorldUnits)
{
    // 8 pixels at zoom 2 are 4 world units: 2 on either side of (12, 8).
    const struct
    {
        double x, y;
        bool hit;
    } cases[] = {
        { 12, 8, true }, { 13.9, 8, true }, { 10.1, 8, true }, { 14.1, 8, false },
        { 9.9, 8, false }, { 12, 9.9, true }, { 12, 10.1, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(HitAt(c.x, c.y), c.hit ? m_pin : nullptr);
    }
    // World sizes: 8 world units, 4 on either side.
    a2dPin::sm_WorldSizes = true;
    m_pin->SetPending(true);
    m_parent->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(HitAt(15.9, 8), m_pin);
    EXPECT_EQ(HitAt(16.1, 8), nullptr);
}

TEST_F(a2dPinTest, BoxIsTheOriginAndTheSizeAnExtension)
{
    ObjectPtr parent = new a2dCanvasObject();
    a2dPin* pin = MakePin(parent, "p", 1, 2, 3, 9, 6);
    pin->Rotate(30);
    EXPECT_EQ(pin->GetUnTransformedBbox(0), a2dBoundingBox(0, 0));
    ObjectPtr other = new a2dCanvasObject();
    a2dPin* partner = MakePin(other, "q", 2, 5, 5);
    pin->ConnectTo(partner);
    EXPECT_EQ(pin->GetUnTransformedBbox(0), a2dBoundingBox(0, 0));

    pin->Update(a2dCanvasObject::updatemask_force);
    EXPECT_EQ(pin->GetBbox(), a2dBoundingBox(2, 3));
    // Half the larger size, in whole pixels.
    EXPECT_EQ(pin->GetPixelExtend(), 4);
    EXPECT_FLOAT_EQ(pin->GetWorldExtend(), 0.0f);

    a2dPin::sm_WorldSizes = true;
    pin->Update(a2dCanvasObject::updatemask_force);
    EXPECT_FLOAT_EQ(pin->GetWorldExtend(), 4.5f);
    EXPECT_EQ(pin->GetPixelExtend(), 0);
}

// --- XML form

TEST_F(a2dPinTest, PartnersAreWrittenByIdOneAsAttributeMoreAsElements)
{
    a2dSmrtPtr<a2dPin> pin = MakePin(nullptr, "a", 11);
    a2dSmrtPtr<a2dPin> b = MakePin(nullptr, "b", 12);
    a2dSmrtPtr<a2dPin> c = MakePin(nullptr, "c", 13);
    const std::string head = "\n<o classname=\"a2dPin\" id=\"11\" name=\"a\" width=\"8\" height=\"8\" pinclass=\"standard\"";

    EXPECT_EQ(SaveXml(*pin), head + ">\n</o>");
    pin->SetCheck(false);
    pin->ConnectTo(b);
    EXPECT_EQ(SaveXml(*pin), head + " resolveid=\"12\">\n</o>");
    pin->SetCheck(false);
    pin->ConnectTo(c);
    // Newest first.
    EXPECT_EQ(SaveXml(*pin), head + ">\n    <connect resolveid=\"13\"/>\n    <connect resolveid=\"12\"/>\n</o>");

    // The optional attributes, each only when set.
    a2dSmrtPtr<a2dPin> flagged = MakePin(nullptr, "f", 14, 0, 0, 7.5, 9.25);
    flagged->SetRadius(2);
    flagged->SetRenderConnected(true);
    flagged->SetDynamicPin(true);
    flagged->SetInternal(true);
    EXPECT_EQ(SaveXml(*flagged), "\n<o classname=\"a2dPin\" id=\"14\" name=\"f\" width=\"7.5\" height=\"9.25\" "
                                 "radius=\"2\" pinclass=\"standard\" RenderConnected=\"true\" "
                                 "dynamicPin=\"true\" internal=\"true\">\n</o>");
}

TEST_F(a2dPinTest, LoadedSizesAreWholeNumbersAndFlagsComeBack)
{
    a2dSmrtPtr<a2dPin> pin = MakePin(nullptr, "f", 14, 0, 0, 7.5, 9.9);
    pin->SetRadius(2.5);
    pin->SetDynamicPin(true);
    pin->SetInternal(true);
    pin->SetRenderConnected(true);
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(SaveXml(*pin));
    a2dPin* read = dynamic_cast<a2dPin*>(loaded.Get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    EXPECT_EQ(read->GetWidth(), 7);
    EXPECT_EQ(read->GetHeight(), 9);
    EXPECT_EQ(read->GetRadius(), 2);
    EXPECT_EQ(read->GetName(), "f");
    EXPECT_EQ(read->GetId(), 14);
    EXPECT_EQ(read->GetPinClass(), a2dPinClass::Standard);
    EXPECT_TRUE(read->GetDynamicPin());
    EXPECT_TRUE(read->GetInternal());
    EXPECT_TRUE(read->GetRenderConnected());
    EXPECT_EQ(read->GetParent(), nullptr);

    // Defaults when absent.
    loaded = LoadXml("<o classname=\"a2dPin\" width=\"3\" height=\"4\" pinclass=\"anyPinClass\"></o>");
    read = dynamic_cast<a2dPin*>(loaded.Get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetPinClass(), a2dPinClass::Any);
    EXPECT_EQ(read->GetRadius(), 0);
    EXPECT_FALSE(read->GetDynamicPin() || read->GetInternal() || read->GetRenderConnected());
}

TEST_F(a2dPinTest, ReferencesConnectEachPairOnce)
{
    // a names its two partners in "connect" elements; each partner names a back.
    const std::string xml =
        "<o classname=\"a2dCanvasObject\">"
        "<o classname=\"a2dPin\" id=\"21\" name=\"a\" width=\"8\" height=\"8\" pinclass=\"standard\">"
        "<connect resolveid=\"23\"/><connect resolveid=\"22\"/></o>"
        "<o classname=\"a2dPin\" id=\"22\" name=\"b\" width=\"8\" height=\"8\" pinclass=\"standard\" resolveid=\"21\"></o>"
        "<o classname=\"a2dPin\" id=\"23\" name=\"c\" width=\"8\" height=\"8\" pinclass=\"standard\" resolveid=\"21\"></o>"
        "<o classname=\"a2dPin\" id=\"24\" name=\"d\" width=\"8\" height=\"8\" pinclass=\"standard\" resolveid=\"25\"></o>"
        "<o classname=\"a2dPin\" id=\"25\" name=\"e\" width=\"8\" height=\"8\" pinclass=\"standard\" resolveid=\"24\"></o>"
        "</o>";
    ObjectPtr loaded = LoadXml(xml);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reports();
    EXPECT_TRUE(loaded->HasPins());
    a2dPin* pins[5] = {};
    size_t n = 0;
    for (const a2dCanvasObjectPtr& child : *loaded->GetChildObjectList())
        if (n < 5)
            pins[n++] = dynamic_cast<a2dPin*>(child.Get());
    ASSERT_EQ(n, 5u);
    for (a2dPin* pin : pins)
    {
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->GetParent(), loaded.Get());
        EXPECT_EQ(pin->GetRenderState(), a2dPinStateConnected);
    }
    ASSERT_EQ(pins[0]->GetConnectedPins().size(), 2u);
    EXPECT_TRUE(pins[0]->IsConnectedTo(pins[1]));
    EXPECT_TRUE(pins[0]->IsConnectedTo(pins[2]));
    EXPECT_EQ(pins[1]->GetConnectedPins(), std::vector<a2dPin*>{ pins[0] });
    EXPECT_EQ(pins[2]->GetConnectedPins(), std::vector<a2dPin*>{ pins[0] });
    EXPECT_EQ(pins[3]->GetConnectedPins(), std::vector<a2dPin*>{ pins[4] });
    EXPECT_EQ(pins[4]->GetConnectedPins(), std::vector<a2dPin*>{ pins[3] });
}

TEST_F(a2dPinTest, BadClassesAndReferencesAreReportedAndLoadingGoesOn)
{
    ObjectPtr loaded = LoadXml("<o classname=\"a2dPin\" name=\"a\" width=\"8\" height=\"8\" pinclass=\"nosuch\"></o>");
    a2dPin* pin = dynamic_cast<a2dPin*>(loaded.Get());
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->GetPinClass(), a2dPinClass::Standard);
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().front().GetErrorCode(), a2dError_NoPinClass.GetErrorCode());
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().front().GetErrorMessage(),
              "a2dPin with name a \n Pin class nosuch not found (replaced with Standard)");

    // A reference to an object that is no pin, and one to the pin itself.
    loaded = LoadXml("<o classname=\"a2dCanvasObject\"><o classname=\"a2dCanvasObject\" id=\"5\"></o>"
                     "<o classname=\"a2dPin\" id=\"6\" name=\"b\" width=\"8\" height=\"8\" pinclass=\"standard\" "
                     "resolveid=\"5\"></o>"
                     "<o classname=\"a2dPin\" id=\"7\" name=\"c\" width=\"8\" height=\"8\" pinclass=\"standard\" "
                     "resolveid=\"7\"></o></o>");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u) << Reports();
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().front().GetErrorCode(), a2dError_LinkPin.GetErrorCode());
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().front().GetErrorMessage(), "a2dPin with name b \n Linked to wrong object type");
    for (const a2dCanvasObjectPtr& child : *loaded->GetChildObjectList())
        if (a2dPin* read = dynamic_cast<a2dPin*>(child.Get()))
        {
            EXPECT_EQ(read->IsConnectedTo(), nullptr) << read->GetName();
        }

    // Without a required attribute the document is not read.
    for (const char* attributes : { "height=\"8\" pinclass=\"standard\"", "width=\"8\" pinclass=\"standard\"",
                                    "width=\"8\" height=\"8\"" })
    {
        SCOPED_TRACE(attributes);
        EXPECT_FALSE(ReadsWithHeldRoot(std::string("<o classname=\"a2dCanvasObject\"><o classname=\"a2dPin\" ") +
                                       attributes + "></o></o>"));
    }
}

TEST_F(a2dPinTest, TemporaryPinIsSavedWithAnAssertion)
{
    a2dSmrtPtr<a2dPin> pin = MakePin(nullptr, "t", 31);
    a2dSmrtPtr<a2dPin> partner = MakePin(nullptr, "u", 32);
    pin->ConnectTo(partner);
    pin->SetTemporaryPin(true);
    std::string xml;
    A2D_EXPECT_ASSERT(xml = SaveXml(*pin), "temporary pins should have bin deleted");
    EXPECT_NE(xml.find("resolveid=\"32\""), std::string::npos);
}

TEST(a2dPinDrawerTest, OverruledFixedStyleIsRestoredOnce)
{
    PinDrawer drawer;
    const a2dFill fixedFill(*wxRED);
    drawer.SetDrawerFill(fixedFill);
    drawer.SetDrawStyle(a2dFIX_STYLE);
    // Without an overrule the fixed style ends.
    drawer.ReStoreFixedStyle();
    EXPECT_EQ(drawer.GetDrawStyle(), a2dFILLED);
    drawer.SetDrawStyle(a2dFIX_STYLE);

    drawer.OverRuleFixedStyle();
    EXPECT_EQ(drawer.GetDrawStyle(), a2dFILLED);
    drawer.SetDrawerFill(a2dFill(*wxBLUE));
    drawer.ReStoreFixedStyle();
    EXPECT_EQ(drawer.GetDrawStyle(), a2dFIX_STYLE);
    EXPECT_EQ(drawer.GetDrawerFill().GetRefData(), fixedFill.GetRefData());
    // A fixed style stays until it is ended; a style that is not fixed stays as it is.
    drawer.SetDrawStyle(a2dWIREFRAME);
    EXPECT_EQ(drawer.GetDrawStyle(), a2dFIX_STYLE);
    drawer.ReStoreFixedStyle();
    drawer.SetDrawStyle(a2dWIREFRAME);
    drawer.ReStoreFixedStyle();
    EXPECT_EQ(drawer.GetDrawStyle(), a2dWIREFRAME);
}
