// The habitat's settings in a configuration, and the layer path-list property id.
#include "testsupport/a2dTestSupport.h"

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "artbase/a2dArcGeometry.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dHabitat.h"
#include "general/a2dComEvent.h"
#include "general/a2dPathList.h"

#include <memory>
#include <vector>

namespace
{
struct TargetEvents : wxEvtHandler
{
    TargetEvents() { a2dCanvasGlobals->Bind(wxEVT_COM_EVENT, &TargetEvents::On, this); }
    ~TargetEvents() override { a2dCanvasGlobals->Unbind(wxEVT_COM_EVENT, &TargetEvents::On, this); }
    void On(a2dComEvent& event)
    {
        if (event.GetId() == a2dHabitat::TargetChangedId)
            ++count;
        event.Skip();
    }
    int count = 0;
};

// Loading sets the kit's aberration globals; they are given back.
struct AberrationGuard
{
    ~AberrationGuard()
    {
        a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
        habitat->SetAberPolyToArc(polyToArc);
        habitat->SetAberArcToPoly(arcToPoly);
        a2dSetGlobalArcAberration(arc);
    }
    double polyToArc = a2dHabitat::GetGlobalAberPolyToArc();
    double arcToPoly = a2dHabitat::GetGlobalAberArcToPoly();
    double arc = a2dGetGlobalArcAberration();
};

std::unique_ptr<wxFileConfig> ConfigOf(const wxString& text)
{
    wxStringInputStream in(text);
    return std::unique_ptr<wxFileConfig>(new wxFileConfig(in));
}

wxString TextOf(wxFileConfig& config)
{
    wxStringOutputStream out;
    config.Save(out);
    return out.GetString();
}

wxString Value(wxFileConfig& config, const wxString& key)
{
    wxString text;
    config.Read(key, &text);
    return text;
}

// A habitat whose every saved setting differs from the defaults.
void SetEverything(a2dHabitat& habitat)
{
    habitat.SetUnitsScale(0.5);
    habitat.SetUnitsAccuracy(0.25);
    habitat.SetUnits("mm");
    habitat.GetGroupA() = a2dLayerGroup{ 2, 5 };
    habitat.GetGroupB() = a2dLayerGroup{ 7 };
    habitat.SetTarget(9);
    habitat.SetSelectedOnlyA(true);
    habitat.SetSelectedOnlyB(true);
    habitat.SetAberPolyToArc(a2dDistance(2.5, "mm"));
    habitat.SetAberArcToPoly(a2dDistance(0.75, "um"));
    habitat.SetRadiusMin(3.5, 0.01);
    habitat.SetRadiusMax(40.0);
    habitat.SetSmall(0.125, 0.0254);
    habitat.SetBooleanEngineMarge(a2dDistance(1.5, "nm"));
    habitat.SetBooleanEngineGrid(7);
    habitat.SetBooleanEngineDGrid(1.5);
    habitat.SetBooleanEngineCorrectionAber(a2dDistance(2.5, "mil"));
    habitat.SetBooleanEngineCorrectionFactor(a2dDistance(0.5));
    habitat.SetBooleanEngineMaxlinemerge(a2dDistance(4.5, "dm"));
    habitat.SetBooleanEngineWindingRule(false);
    habitat.SetBooleanEngineRoundfactor(2.5);
    habitat.SetBooleanEngineSmoothAber(a2dDistance(6.5, "pm"));
    habitat.SetBooleanEngineLinkHoles(true);
}
} // namespace

TEST(a2dHabitatConfigTest, EmptyConfigurationEmptiesOnlyTheGroups)
{
    AberrationGuard guard;
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    SetEverything(*habitat);
    TargetEvents events;
    auto config = ConfigOf("");
    habitat->LoadConfig(*config);

    EXPECT_TRUE(habitat->GetGroupA().empty());
    EXPECT_TRUE(habitat->GetGroupB().empty());
    EXPECT_EQ(events.count, 0);
    EXPECT_EQ(habitat->GetTarget(), 9);
    EXPECT_EQ(habitat->GetUnits(), "mm");
    EXPECT_DOUBLE_EQ(habitat->GetUnitsScale(), 0.5);
    EXPECT_DOUBLE_EQ(habitat->GetAberPolyToArc(), 0.0025);
    EXPECT_DOUBLE_EQ(habitat->GetBooleanEngineRoundfactor(), 2.5);
    EXPECT_DOUBLE_EQ(habitat->GetBooleanEngineDGrid(), 1.5);
    EXPECT_TRUE(habitat->GetBooleanEngineLinkHoles());
    EXPECT_EQ(config->GetPath(), "");
}

TEST(a2dHabitatConfigTest, TargetSendsOneEventAndUnitsLeaveDistances)
{
    a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
    habitat->SetTarget(4);
    TargetEvents events;
    // Also when the value is the current one.
    auto config = ConfigOf("[Habitat]\nTarget=4\nUnits=mm\n");
    habitat->LoadConfig(*config);
    EXPECT_EQ(events.count, 1);
    EXPECT_EQ(habitat->GetTarget(), 4);
    EXPECT_EQ(habitat->GetUnits(), "mm");
    EXPECT_DOUBLE_EQ(habitat->GetAberPolyToArc(), 1.0);
    EXPECT_DOUBLE_EQ(habitat->GetRadiusMax(), 1.0);
    EXPECT_DOUBLE_EQ(habitat->GetBooleanEngineMarge().GetValue(), 1e-7);
}

TEST(a2dHabitatConfigTest, EverySettingRoundTrips)
{
    AberrationGuard guard;
    a2dSmrtPtr<a2dHabitat> saved = new a2dHabitat;
    SetEverything(*saved);
    auto config = ConfigOf("");
    config->SetPath("/Elsewhere");
    saved->SaveConfig(*config);
    EXPECT_EQ(config->GetPath(), "/Elsewhere");

    EXPECT_EQ(Value(*config, "Habitat/GroupA"), "2 5 ");
    EXPECT_EQ(Value(*config, "Habitat/AberPolyToArc"), "2.5 mm");
    EXPECT_EQ(Value(*config, "Habitat/RadiusMin"), "3.5 cm");
    EXPECT_EQ(Value(*config, "Habitat/Small"), "0.125 inch");
    EXPECT_EQ(Value(*config, "Habitat/RadiusMax"), "40");
    EXPECT_EQ(Value(*config, "Habitat/BooleanEngineRoundfactor"), "2.5");
    EXPECT_EQ(Value(*config, "Habitat/Target"), "9");

    // The keys lie below the current group.
    a2dSmrtPtr<a2dHabitat> loaded = new a2dHabitat;
    config->SetPath("/");
    EXPECT_FALSE(config->Exists("Habitat/GroupA"));
    config->SetPath("/Elsewhere");
    loaded->LoadConfig(*config);

    EXPECT_DOUBLE_EQ(loaded->GetUnitsScale(), 0.5);
    EXPECT_DOUBLE_EQ(loaded->GetUnitsAccuracy(), 0.25);
    EXPECT_EQ(loaded->GetUnits(), "mm");
    EXPECT_EQ(loaded->GetGroupA(), (a2dLayerGroup{ 2, 5 }));
    EXPECT_EQ(loaded->GetGroupB(), (a2dLayerGroup{ 7 }));
    EXPECT_EQ(loaded->GetTarget(), 9);
    EXPECT_TRUE(loaded->GetSelectedOnlyA());
    EXPECT_TRUE(loaded->GetSelectedOnlyB());
    EXPECT_DOUBLE_EQ(loaded->GetAberPolyToArc(), 0.0025);
    EXPECT_DOUBLE_EQ(a2dHabitat::GetGlobalAberPolyToArc(), 0.0025);
    EXPECT_DOUBLE_EQ(loaded->GetAberArcToPoly(), 0.75e-6);
    EXPECT_DOUBLE_EQ(a2dHabitat::GetGlobalAberArcToPoly(), 0.75e-6);
    EXPECT_DOUBLE_EQ(loaded->GetRadiusMin(), 0.035);
    EXPECT_DOUBLE_EQ(loaded->GetRadiusMax(), 40.0);
    EXPECT_DOUBLE_EQ(loaded->GetSmall(), 0.125 * 0.0254);
    EXPECT_EQ(loaded->GetBooleanEngineMarge(), a2dDistance(1.5, "nm"));
    EXPECT_EQ(loaded->GetBooleanEngineGrid(), 7);
    // Fractions come back, where a long read lost them.
    EXPECT_DOUBLE_EQ(loaded->GetBooleanEngineDGrid(), 1.5);
    EXPECT_DOUBLE_EQ(loaded->GetBooleanEngineRoundfactor(), 2.5);
    EXPECT_EQ(loaded->GetBooleanEngineCorrectionAber(), a2dDistance(2.5, "mil"));
    EXPECT_EQ(loaded->GetBooleanEngineCorrectionFactor(), a2dDistance(0.5));
    EXPECT_EQ(loaded->GetBooleanEngineMaxlinemerge(), a2dDistance(4.5, "dm"));
    EXPECT_FALSE(loaded->GetBooleanEngineWindingRule());
    EXPECT_EQ(loaded->GetBooleanEngineSmoothAber(), a2dDistance(6.5, "pm"));
    EXPECT_TRUE(loaded->GetBooleanEngineLinkHoles());

}

TEST(a2dHabitatConfigTest, NumbersUnderADecimalCommaLocale)
{
    AberrationGuard guard;
    a2dSmrtPtr<a2dHabitat> saved = new a2dHabitat;
    SetEverything(*saved);
    auto config = ConfigOf("");
    {
        a2dTest::CommaLocale comma;
        saved->SaveConfig(*config);
        const wxString text = TextOf(*config);
        EXPECT_NE(text.Find("DefaultUnitsScale=0.5\n"), wxNOT_FOUND) << text;
        EXPECT_NE(text.Find("AberPolyToArc=2.5 mm\n"), wxNOT_FOUND) << text;
        EXPECT_NE(text.Find("BooleanEngineDGrid=1.5\n"), wxNOT_FOUND) << text;
        EXPECT_EQ(text.Find(','), wxNOT_FOUND) << text;

        a2dSmrtPtr<a2dHabitat> loaded = new a2dHabitat;
        loaded->LoadConfig(*config);
        EXPECT_DOUBLE_EQ(loaded->GetUnitsScale(), 0.5);
        EXPECT_DOUBLE_EQ(loaded->GetAberPolyToArc(), 0.0025);
        EXPECT_DOUBLE_EQ(loaded->GetBooleanEngineDGrid(), 1.5);
    }
}

TEST(a2dHabitatConfigTest, ValuesThatDoNotConvertCountAsMissing)
{
    struct Case
    {
        const char* text;
        double dgrid;
        double roundfactor;
        double scale;
    };
    const Case cases[] = {
        { "BooleanEngineDGrid=3\nBooleanEngineRoundfactor=2\n", 3.0, 2.0, 1.0 },
        // Older files may hold a decimal comma.
        { "BooleanEngineDGrid=2,5\nDefaultUnitsScale=0,25\n", 2.5, 1.5, 0.25 },
        { "BooleanEngineDGrid=abc\nBooleanEngineRoundfactor=0\nDefaultUnitsScale=1.5x\n", 100.0, 1.5, 1.0 },
        { "BooleanEngineDGrid=\nBooleanEngineRoundfactor=1.2.3\n", 100.0, 1.5, 1.0 },
    };
    for (const Case& c : cases)
    {
        a2dSmrtPtr<a2dHabitat> habitat = new a2dHabitat;
        auto config = ConfigOf(wxString("[Habitat]\n") + c.text + "RadiusMin=\nSmall=mm\n");
        habitat->LoadConfig(*config);
        EXPECT_DOUBLE_EQ(habitat->GetBooleanEngineDGrid(), c.dgrid) << c.text;
        EXPECT_DOUBLE_EQ(habitat->GetBooleanEngineRoundfactor(), c.roundfactor) << c.text;
        EXPECT_DOUBLE_EQ(habitat->GetUnitsScale(), c.scale) << c.text;
        // An empty distance is missing; one without a number is 0.
        EXPECT_DOUBLE_EQ(habitat->GetRadiusMin(), 1.0);
        EXPECT_DOUBLE_EQ(habitat->GetSmall(), 0.0);
    }
}

namespace
{
// An object that knows the layer path-list id.
class PathListHolder : public a2dCanvasObject
{
public:
    bool HasPropertyId(const a2dPropertyId* id) const override
    {
        return id == a2dCanvasGlobal::PROPID_layerPathList || a2dCanvasObject::HasPropertyId(id);
    }
};
} // namespace

TEST(a2dLayerPathListIdTest, TextObjectAndSetOperations)
{
    const a2dPropertyIdPathList* id = a2dCanvasGlobal::PROPID_layerPathList;
    a2dSmrtPtr<a2dNamedProperty> made(id->CreatePropertyFromString("./config"));
    const a2dPathListProperty* property = dynamic_cast<const a2dPathListProperty*>(made.Get());
    ASSERT_NE(property, nullptr);
    ASSERT_EQ(property->GetValue().size(), 1u);
    EXPECT_EQ(property->GetValue()[0], "./config");

    // Set and read back through the object's property list.
    a2dSmrtPtr<PathListHolder> holder = new PathListHolder;
    EXPECT_EQ(id->GetPropertyAsNamedProperty(holder.Get()), nullptr);
    id->SetNamedPropertyToObject(holder.Get(), property);
    a2dSmrtPtr<a2dNamedProperty> back(id->GetPropertyAsNamedProperty(holder.Get()));
    ASSERT_NE(dynamic_cast<a2dPathListProperty*>(back.Get()), nullptr);
    EXPECT_EQ(static_cast<a2dPathListProperty*>(back.Get())->GetValue().GetAsString(), ":./config");

    // A property of another id, and an object without the id: warnings, nothing set.
    a2dPropertyIdPathList other("otherPathList", 0, a2dPathList());
    a2dSmrtPtr<a2dNamedProperty> foreign(other.CreatePropertyFromString("/tmp"));
    a2dTest::ClearLogs();
    id->SetNamedPropertyToObject(holder.Get(), foreign.Get());
    EXPECT_TRUE(a2dTest::LogContains("does not fit propertyId to set with name: layerPathList"));
    a2dSmrtPtr<a2dNamedProperty> still(id->GetPropertyAsNamedProperty(holder.Get()));
    EXPECT_EQ(static_cast<a2dPathListProperty*>(still.Get())->GetValue().GetAsString(), ":./config");

    a2dSmrtPtr<a2dCanvasObject> plain = new a2dCanvasObject;
    id->SetNamedPropertyToObject(plain.Get(), property);
    EXPECT_TRUE(a2dTest::LogContains("does not have propertyId with name: layerPathList"));
    EXPECT_EQ(id->GetPropertyAsNamedProperty(plain.Get()), nullptr);
}
