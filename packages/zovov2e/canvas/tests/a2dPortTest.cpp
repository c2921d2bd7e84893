// Objects with parameters, ports and parameter pins: typed parameter tables, the
// port's class-wide ids, its outline, renaming through a command and the naming
// question, the XML form of ports and parameter pins, and their copy rules.
#include "testsupport/a2dTestSupport.h"

#include "a2dCanvasXmlTestSupport.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHasParameters.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dPort.h"
#include "general/a2dCommandId.h"
#include "general/a2dError.h"
#include "general/a2dRefMap.h"
#include "general/a2dValueProperties.h"

#include <string>

using namespace a2dCanvasXmlTest;

namespace
{

// Answers the text query with a fixed text and counts the questions.
class NamingRunner : public a2dUiRunner
{
public:
    wxString TextFromUser(const wxString& message, const wxString& caption, const wxString& defaultValue,
                          wxWindow*) override
    {
        ++m_asked;
        m_message = message;
        m_caption = caption;
        m_default = defaultValue;
        return m_answer;
    }
    wxString m_answer;
    wxString m_message, m_caption, m_default;
    int m_asked = 0;
};

class ScopedRunner
{
public:
    ScopedRunner() : m_previous(a2dGeneralGlobal::SetUiRunner(&m_runner)) {}
    ~ScopedRunner() { a2dGeneralGlobal::SetUiRunner(m_previous); }
    NamingRunner* operator->() { return &m_runner; }

private:
    NamingRunner m_runner;
    a2dUiRunner* m_previous;
};

wxString ValueText(const a2dNamedProperty* property)
{
    return property ? property->StringValueRepresentation() : wxString("<none>");
}

} // namespace

TEST(a2dHasParametersTest, AddersReuseTheIdOfANameAndRefuseAnotherType)
{
    a2dSmrtPtr<a2dHasParameters> object = new a2dHasParameters(1, 2);
    object->AddStringParameter("unit", "K");
    object->AddIntegerParameter("count", 3);
    object->AddBoolParameter("on", true);
    object->AddDoubleParameter("gain", 0.5);
    ASSERT_EQ(object->GetParameters().size(), 4u);

    a2dPropertyId* unit = object->FindParameterId("unit");
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->CheckFlags(a2dPropertyId::runtime));
    EXPECT_EQ(object->FindParameterId("Unit"), nullptr);
    EXPECT_EQ(object->GetParameter(unit), object->GetParameter("unit"));

    // The same type again: same id, new value, the table does not grow.
    object->AddStringParameter("unit", "mK");
    EXPECT_EQ(object->FindParameterId("unit"), unit);
    EXPECT_EQ(object->GetParameters().size(), 4u);
    EXPECT_EQ(ValueText(object->GetParameter("unit")), "mK");
    EXPECT_EQ(dynamic_cast<a2dInt32Property*>(object->GetParameter("count"))->GetValue(), 3);
    EXPECT_TRUE(dynamic_cast<a2dBoolProperty*>(object->GetParameter("on"))->GetValue());
    EXPECT_DOUBLE_EQ(dynamic_cast<a2dDoubleProperty*>(object->GetParameter("gain"))->GetValue(), 0.5);

    // Another type under a taken name: a warning, nothing changes.
    a2dTest::ClearLogs();
    object->AddDoubleParameter("unit", 2.0);
    EXPECT_TRUE(a2dTest::LogContains("property with this name already exists, but with different type, skipped",
                                     wxLOG_Warning));
    EXPECT_EQ(ValueText(object->GetParameter("unit")), "mK");
    EXPECT_EQ(object->GetParameters().size(), 4u);

    // SetParameter keys by identity: a second id of the same name is a new entry.
    a2dSmrtPtr<a2dPropertyIdString> other = new a2dPropertyIdString("unit", a2dPropertyId::runtime, wxString());
    object->SetParameter(other.Get(), new a2dStringProperty(other.Get(), "C"));
    EXPECT_EQ(object->GetParameters().size(), 5u);
    EXPECT_EQ(object->FindParameterId("unit"), unit);
    EXPECT_EQ(ValueText(object->GetParameter(other.Get())), "C");
    EXPECT_EQ(object->GetParameter("missing"), nullptr);
    EXPECT_EQ(object->GetParameter(static_cast<const a2dPropertyId*>(nullptr)), nullptr);
}

TEST(a2dHasParametersTest, CopiesStartWithAnEmptyTableAndNothingIsSaved)
{
    a2dSmrtPtr<a2dHasParameters> object = new a2dHasParameters;
    object->AddStringParameter("unit", "K");
    for (a2dObject::CloneOptions options : { a2dObject::clone_flat, a2dObject::clone_deep })
    {
        a2dSmrtPtr<a2dHasParameters> copy(dynamic_cast<a2dHasParameters*>(object->Clone(options)));
        ASSERT_NE(copy.Get(), nullptr);
        EXPECT_TRUE(copy->GetParameters().empty());
    }
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    cameleon->AddIntegerParameter("n", 1);
    a2dSmrtPtr<a2dCameleon> cameleonCopy(dynamic_cast<a2dCameleon*>(cameleon->Clone(a2dObject::clone_deep)));
    EXPECT_TRUE(cameleonCopy->GetParameters().empty());

    const std::string xml = SaveXml(*object);
    EXPECT_EQ(xml.find("unit"), std::string::npos) << xml;
}

TEST(a2dPortTest, ClassTableHoldsWasConnectedToWhichIsNeverSaved)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dPort> port = new a2dPort(nullptr, 0, 0, "in", a2dPinClass::Standard, a2dPinClass::Standard);
    ASSERT_NE(a2dPort::PROPID_wasConnectedTo, nullptr);
    EXPECT_TRUE(port->HasPropertyId(a2dPort::PROPID_wasConnectedTo));
    EXPECT_EQ(port->GetPropertyId("wasConnectedTo"), a2dPort::PROPID_wasConnectedTo);
    EXPECT_TRUE(a2dPort::PROPID_wasConnectedTo->IsTransient());
    // Base ids are still found.
    EXPECT_EQ(port->GetPropertyId("Original"), a2dCanvasObject::PROPID_Original);

    A2D_EXPECT_ASSERT(a2dPort::AddPropertyId(a2dPort::PROPID_wasConnectedTo),
                      "The property id name 'wasConnectedTo' already exists in #classname");
    EXPECT_EQ(port->GetPropertyId("wasConnectedTo"), a2dPort::PROPID_wasConnectedTo);

    a2dSmrtPtr<a2dCanvasObject> first = new a2dCanvasObject;
    a2dSmrtPtr<a2dCanvasObject> second = new a2dCanvasObject;
    a2dPort::PROPID_wasConnectedTo->SetPropertyValue(port.Get(), first);
    a2dPort::PROPID_wasConnectedTo->SetPropertyValue(port.Get(), second);
    EXPECT_EQ(a2dPort::PROPID_wasConnectedTo->GetPropertyValue(port.Get()).Get(), second.Get());
    EXPECT_EQ(first->GetOwnedBy(), 1);

    // 0x040 removes every property with the id first.
    a2dCanvasObjectPtrProperty extra(a2dPort::PROPID_wasConnectedTo, first.Get());
    port->AddProperty(extra.Clone(a2dObject::clone_flat));
    a2dPort::PROPID_wasConnectedTo->SetPropertyValue(port.Get(), first, a2dPropertyId::setRemoveExisting);
    a2dPropertyList collected;
    port->CollectProperties(collected, a2dPort::PROPID_wasConnectedTo);
    EXPECT_EQ(collected.size(), 1u);
    EXPECT_EQ(a2dPort::PROPID_wasConnectedTo->GetPropertyValue(port.Get()).Get(), first.Get());

    const std::string xml = SaveXml(*port);
    EXPECT_EQ(xml.find("wasConnectedTo"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<properties"), std::string::npos) << xml;

    // An object of another class does not know the id.
    a2dTest::ClearLogs();
    a2dPort::PROPID_wasConnectedTo->SetPropertyValue(first.Get(), second);
    EXPECT_TRUE(a2dTest::LogContains("does not have propertyId with name: wasConnectedTo", wxLOG_Warning));
    EXPECT_EQ(a2dPort::PROPID_wasConnectedTo->GetPropertyValue(first.Get()).Get(), nullptr);
}

TEST(a2dPortTest, OutlineBoxAndNotch)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dPort> port = new a2dPort(nullptr, 0, 0, "", a2dPinClass::Standard, a2dPinClass::Standard);
    EXPECT_EQ(port->GetName(), wxString::Format("%lld", static_cast<long long>(port->GetId())));
    ASSERT_NE(port->GetPin(), nullptr);
    EXPECT_EQ(port->GetPin()->GetName(), "1");
    port->Update(a2dCanvasObject::updatemask_force);
    const a2dBoundingBox box = port->GetUnTransformedBbox();
    EXPECT_DOUBLE_EQ(box.GetMinX(), 0);
    EXPECT_DOUBLE_EQ(box.GetMinY(), -1);
    EXPECT_DOUBLE_EQ(box.GetMaxX(), 3);
    EXPECT_DOUBLE_EQ(box.GetMaxY(), 1);

    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    a2dIterC ic(part.Get(), 0);
    ic.SetHitMarginWorld(0.0);
    a2dHitEvent body(1.5, 0);
    EXPECT_TRUE(port->IsHitWorld(ic, body) != nullptr);
    a2dHitEvent notch(2.5, 0);
    EXPECT_EQ(port->IsHitWorld(ic, notch), nullptr);
    // The notch edge lies 0.5 * cos(atan(1/1)) ~ 0.35 away.
    ic.SetHitMarginWorld(0.4);
    a2dHitEvent nearNotch(2.5, 0);
    EXPECT_TRUE(port->IsHitWorld(ic, nearNotch) != nullptr);

    // The switch leaves hits alone.
    a2dPort::sm_RenderPorts = false;
    a2dHitEvent again(1.5, 0);
    EXPECT_TRUE(port->IsHitWorld(ic, again) != nullptr);
    a2dPort::sm_RenderPorts = true;
}

TEST(a2dPortTest, OutlineScalesWithTheHabitatsCameleonScale)
{
    a2dPinClass::InitializeStockClasses();
    a2dHabitat* habitat = new a2dHabitat;
    EXPECT_DOUBLE_EQ(habitat->GetCameleonScale(), 1.0);
    EXPECT_DOUBLE_EQ(habitat->GetCameleonRowSpacing(), 3.0);
    EXPECT_DOUBLE_EQ(habitat->GetCameleonColumnSpacing(), 30.0);
    // The application's diagram habitats.
    habitat->SetCameleonScale(100.0);
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing("ports", habitat);
    a2dPort* port = new a2dPort(nullptr, 0, 0, "p", a2dPinClass::Standard, a2dPinClass::Standard);
    drawing->GetRootObject()->Append(port);
    port->Update(a2dCanvasObject::updatemask_force);
    const a2dBoundingBox box = port->GetUnTransformedBbox();
    EXPECT_DOUBLE_EQ(box.GetWidth(), 300);
    EXPECT_DOUBLE_EQ(box.GetHeight(), 200);
}

TEST(a2dPortTest, RenameDoUndoRedoAndTheNameRoundTrip)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dPort* port = new a2dPort(nullptr, 0, 0, "old", a2dPinClass::Standard, a2dPinClass::Standard);
    drawing->GetRootObject()->Append(port);
    a2dCanvasCommandProcessor* commands = drawing->GetCanvasCommandProcessor();
    ASSERT_NE(commands, nullptr);

    EXPECT_TRUE(commands->Submit(new a2dCommand_Port(port, "new")));
    EXPECT_EQ(port->GetName(), "new");
    const std::string xml = SaveXml(*port);
    EXPECT_NE(xml.find("name=\"new\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("pinclass=\"standard\""), std::string::npos) << xml;
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml(xml);
    ASSERT_NE(dynamic_cast<a2dPort*>(loaded.Get()), nullptr);
    EXPECT_EQ(loaded->GetName(), "new");
    EXPECT_EQ(static_cast<a2dPort*>(loaded.Get())->GetPin()->GetName(), "1");

    EXPECT_TRUE(commands->Undo());
    EXPECT_EQ(port->GetName(), "old");
    EXPECT_TRUE(commands->Redo());
    EXPECT_EQ(port->GetName(), "new");
    EXPECT_TRUE(commands->Undo());
    EXPECT_EQ(port->GetName(), "old");
}

TEST(a2dPortTest, NamingQuestionSubmitsOneCommandOrNone)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dDrawing> drawing = new a2dDrawing;
    a2dPort* port = new a2dPort(nullptr, 0, 0, "old", a2dPinClass::Standard, a2dPinClass::Standard);
    drawing->GetRootObject()->Append(port);
    a2dSmrtPtr<a2dPort> copy(dynamic_cast<a2dPort*>(
        port->Clone(a2dObject::clone_deep | a2dCanvasObject::clone_setoriginal | a2dPort::clone_keepName)));
    ASSERT_NE(copy.Get(), nullptr);
    a2dCanvasCommandProcessor* commands = drawing->GetCanvasCommandProcessor();

    ScopedRunner runner;
    runner->m_answer = "";
    port->SetEditing(true);
    EXPECT_TRUE(copy->DoStartEdit(0, 0));
    EXPECT_EQ(runner->m_asked, 1);
    EXPECT_EQ(runner->m_message, "give name for the port:");
    EXPECT_EQ(runner->m_caption, "Port Naming");
    EXPECT_EQ(runner->m_default, "old");
    EXPECT_EQ(port->GetName(), "old");
    EXPECT_FALSE(commands->CanUndo());
    EXPECT_FALSE(port->GetEditing());
    EXPECT_TRUE(port->GetSelected());

    runner->m_answer = "flow";
    EXPECT_TRUE(copy->DoStartEdit(0, 0));
    EXPECT_EQ(port->GetName(), "flow");
    EXPECT_TRUE(commands->Undo());
    EXPECT_EQ(port->GetName(), "old");

    // Not editable: no question. An original that is no port: reported, no question.
    copy->SetEditable(false);
    EXPECT_FALSE(copy->DoStartEdit(0, 0));
    copy->SetEditable(true);
    a2dSmrtPtr<a2dCanvasObject> stranger = new a2dCanvasObject;
    a2dCanvasObject::PROPID_Original->SetPropertyValue(copy.Get(), stranger);
    A2D_EXPECT_ASSERT(EXPECT_TRUE(copy->DoStartEdit(0, 0)), "wxStaticCast() used incorrectly");
    EXPECT_EQ(runner->m_asked, 2);
}

TEST(a2dPortTest, CopiesTakeTheirOwnIdAsNameUnlessAskedToKeepIt)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dPort> port = new a2dPort(nullptr, 4, 5, "in", a2dPinClass::Standard, a2dPinClass::Any);
    a2dSmrtPtr<a2dPort> plain(dynamic_cast<a2dPort*>(port->Clone(a2dObject::clone_deep)));
    EXPECT_EQ(plain->GetName(), wxString::Format("%lld", static_cast<long long>(plain->GetId())));
    EXPECT_EQ(plain->GetParPinClass(), a2dPinClass::Any);
    ASSERT_NE(plain->GetPin(), nullptr);
    EXPECT_NE(plain->GetPin(), port->GetPin());
    a2dSmrtPtr<a2dPort> named(dynamic_cast<a2dPort*>(port->Clone(a2dObject::clone_deep | a2dPort::clone_keepName)));
    EXPECT_EQ(named->GetName(), "in");
}

TEST(a2dPortTest, UnknownPinClassLoadsAsStandardWithOneError)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dCanvasObject> loaded = LoadXml("<o classname=\"a2dPort\" name=\"p7\" pinclass=\"nosuch\"/>");
    a2dPort* port = dynamic_cast<a2dPort*>(loaded.Get());
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetParPinClass(), a2dPinClass::Standard);
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().front().GetErrorMessage(),
              "a2dPin with name p7 \n Pin class nosuch not found (replaced with Standard)");

    // No "pinclass" counts as an empty name; no "name" is the id.
    loaded = LoadXml("<o classname=\"a2dPort\" id=\"42\"/>");
    port = dynamic_cast<a2dPort*>(loaded.Get());
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetName(), "42");
    EXPECT_EQ(port->GetParPinClass(), a2dPinClass::Standard);
}

TEST(a2dParPinTest, MadeForAPortItTakesNamePlaceTurnAndTemplateSize)
{
    a2dPinClass::InitializeStockClasses();
    a2dSmrtPtr<a2dPort> port = new a2dPort(nullptr, 10, 20, "flow", a2dPinClass::Standard, a2dPinClass::Standard);
    port->Rotate(90);
    a2dSmrtPtr<a2dCanvasObject> instance = new a2dCanvasObject;
    a2dSmrtPtr<a2dParPin> pin = new a2dParPin(instance.Get(), port.Get(), a2dPinClass::Standard);
    EXPECT_EQ(pin->GetName(), "flow");
    EXPECT_EQ(pin->GetPort(), port.Get());
    EXPECT_DOUBLE_EQ(pin->GetPosX(), 10);
    EXPECT_DOUBLE_EQ(pin->GetPosY(), 20);
    EXPECT_NEAR(pin->GetAbsAngle(), 90, 1e-9);
    a2dParPin* look = a2dPinClass::Standard->GetParPinTemplate();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look, a2dPinClass::Standard->GetParPinTemplate());
    EXPECT_EQ(look->GetName(), "unDefined");
    EXPECT_EQ(look->GetPort(), nullptr);
    EXPECT_DOUBLE_EQ(pin->GetWidth(), look->GetWidth());
    EXPECT_TRUE(pin->GetVisible());
}

TEST(a2dParPinTest, CopyTable)
{
    a2dPinClass::InitializeStockClasses();
    struct Case
    {
        a2dObject::CloneOptions options;
        bool withMap;
        bool portCopied;
        // 0: the source's port, 1: the port's copy, 2: none
        int expect;
    };
    const Case cases[] = {
        { a2dObject::clone_flat, false, false, 0 },
        { a2dObject::clone_flat, true, true, 0 },
        { a2dObject::clone_members | a2dParPin::clone_memberDrawing, true, true, 0 },
        { a2dObject::clone_members, true, true, 1 },
        { a2dObject::clone_members, false, false, 2 },
        // Pending in the map until the port is copied as well.
        { a2dObject::clone_members, true, false, 2 },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dPort> port = new a2dPort(nullptr, 0, 0, "p", a2dPinClass::Standard, a2dPinClass::Standard);
        a2dSmrtPtr<a2dParPin> pin = new a2dParPin(nullptr, port.Get(), a2dPinClass::Standard);
        a2dRefMap refs;
        a2dSmrtPtr<a2dObject> portCopy;
        if (c.portCopied)
            portCopy = port->Clone(a2dObject::clone_deep, &refs);
        a2dSmrtPtr<a2dParPin> copy(
            dynamic_cast<a2dParPin*>(pin->Clone(c.options, c.withMap ? &refs : nullptr)));
        ASSERT_NE(copy.Get(), nullptr);
        refs.LinkReferences(true);
        const a2dPort* expected = c.expect == 0 ? port.Get() : (c.expect == 1 ? static_cast<a2dPort*>(portCopy.Get()) : nullptr);
        EXPECT_EQ(copy->GetPort(), expected) << c.options << " " << c.withMap << " " << c.portCopied;
    }
}

TEST(a2dParPinTest, PortIdBindsBeforeAndAfterThePort)
{
    a2dPinClass::InitializeStockClasses();
    const std::string port = "<o classname=\"a2dPort\" id=\"500\" name=\"p\" pinclass=\"standard\"/>";
    const std::string pin =
        "<o classname=\"a2dParPin\" id=\"501\" name=\"p\" width=\"9\" height=\"9\" pinclass=\"standard\" portid=\"500\"/>";
    for (bool portFirst : { true, false })
    {
        const std::string xml = "<o classname=\"a2dCanvasObject\" id=\"499\"><o classname=\"a2dCanvasObject\" id=\"498\">" +
                                (portFirst ? port + pin : pin + port) + "</o></o>";
        a2dSmrtPtr<a2dCanvasObject> root = LoadXml(xml);
        ASSERT_NE(root.Get(), nullptr) << xml;
        a2dCanvasObject* holder = root->GetChildObjectList()->front();
        a2dPort* loadedPort = nullptr;
        a2dParPin* loadedPin = nullptr;
        for (const a2dCanvasObjectPtr& child : *holder->GetChildObjectList())
        {
            if (!loadedPort)
                loadedPort = dynamic_cast<a2dPort*>(child.Get());
            if (!loadedPin)
                loadedPin = dynamic_cast<a2dParPin*>(child.Get());
        }
        ASSERT_NE(loadedPort, nullptr);
        ASSERT_NE(loadedPin, nullptr);
        EXPECT_EQ(loadedPin->GetPort(), loadedPort) << (portFirst ? "port first" : "pin first");

        // And written back with the port's id.
        const std::string saved = SaveXml(*loadedPin);
        EXPECT_NE(saved.find("portid=\"500\""), std::string::npos) << saved;
    }
}

TEST(a2dCameleonModuleTest, ClassesCommandIdsAndTheCameleonsIdTable)
{
    for (const char* name : { "a2dHasParameters", "a2dPort", "a2dParPin", "a2dCameleon", "a2dCameleonInst" })
    {
        wxObject* made = wxCreateDynamicObject(name);
        EXPECT_NE(dynamic_cast<a2dCanvasObject*>(made), nullptr) << name;
        delete made;
    }
    EXPECT_TRUE(wxClassInfo::FindClass("a2dCameleon")->IsKindOf(wxCLASSINFO(a2dHasParameters)));
    for (const char* name : { "a2dPort", "SplitAtPin", "JoinAtPin", "EliminateMatrix", "RemoveZeroWire" })
        EXPECT_EQ(a2dCommandId::GetCommandByName(name).GetName(), name);

    // A class-wide id of cameleons that appends on every set (0x020); 0x040 clears first.
    static a2dSmrtPtr<a2dPropertyIdString> tag = new a2dPropertyIdString("cameleonTag", a2dPropertyId::multiple, wxString());
    if (!a2dCameleon::PropertyIdRegistry().count("cameleonTag"))
        a2dCameleon::AddPropertyId(tag.Get());
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("c");
    EXPECT_TRUE(cameleon->HasPropertyId(tag.Get()));
    tag->SetPropertyValue(cameleon.Get(), "a");
    tag->SetPropertyValue(cameleon.Get(), "b");
    a2dPropertyList all;
    cameleon->CollectProperties(all, tag.Get());
    EXPECT_EQ(all.size(), 1u);
    size_t stored = 0;
    for (const auto& property : cameleon->GetPropertyList())
        stored += property->GetId() == tag.Get() ? 1 : 0;
    EXPECT_EQ(stored, 2u);
    tag->SetPropertyValue(cameleon.Get(), "c", a2dPropertyId::setRemoveExisting);
    stored = 0;
    for (const auto& property : cameleon->GetPropertyList())
        stored += property->GetId() == tag.Get() ? 1 : 0;
    EXPECT_EQ(stored, 1u);
    EXPECT_EQ(tag->GetPropertyValue(cameleon.Get()), "c");
    // Ports do not know the cameleon's ids.
    a2dSmrtPtr<a2dPort> port = new a2dPort;
    EXPECT_FALSE(port->HasPropertyId(tag.Get()));
}
