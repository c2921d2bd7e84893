// The start-up registrations: the document and view templates, their translated
// descriptions, the snapping engine and the snap step of the "Gitterraster" setting,
// the offered fonts and the pin class rules with their connection generator.
#include "testsupport/a2dTestSupport.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/translation.h>

#include <utility>
#include <vector>

#include "AppPelvo.h"
#include "ConfigPelvo.h"
#include "ElementConnectionGenerator.h"
#include "QzCommandProcessor.h"
#include "QzDisplaySwitches.h"
#include "QzDocument.h"
#include "QzDocumentTemplate.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "QzPinClasses.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dRestrictionEngine.h"
#include "canvas/a2dText.h"
#include "docview/a2dDocumentTemplate.h"
#include "docview/a2dViewTemplate.h"

namespace
{

class CatalogueLoader : public wxTranslationsLoader
{
public:
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        const wxString file = wxString(PELVO2_BUILD_ROOT) + "share/locale/" + lang + "/LC_MESSAGES/" + domain + ".mo";
        return wxFileName::FileExists(file) ? wxMsgCatalog::CreateFromFile(file, domain) : nullptr;
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        wxArrayString languages;
        languages.Add("en");
        return languages;
    }
};

// What the start-up changes in the two habitats, put back when the test ends.
class HabitatKeeper
{
public:
    HabitatKeeper()
    {
        for (int i = 0; i < 2; ++i)
        {
            a2dHabitat* habitat = Habitat(i);
            m_engine[i] = habitat->GetRestrictionEngine();
            m_generator[i] = habitat->GetConnectionGenerator();
            m_text[i] = habitat->GetTextTemplateObject();
            m_fill[i] = habitat->GetFill();
            m_stroke[i] = habitat->GetStroke();
            m_textFill[i] = habitat->GetTextFill();
            m_textStroke[i] = habitat->GetTextStroke();
            m_pinSize[i] = habitat->GetPinSize();
            m_handleSize[i] = habitat->GetHandleSize();
        }
    }
    ~HabitatKeeper()
    {
        for (int i = 0; i < 2; ++i)
        {
            a2dHabitat* habitat = Habitat(i);
            habitat->SetRestrictionEngine(m_engine[i].Get());
            habitat->SetConnectionGenerator(m_generator[i].Get());
            habitat->SetTextTemplateObject(m_text[i].Get());
            habitat->SetFill(m_fill[i]);
            habitat->SetStroke(m_stroke[i]);
            habitat->SetTextFill(m_textFill[i]);
            habitat->SetTextStroke(m_textStroke[i]);
            habitat->SetPinSize(m_pinSize[i]);
            habitat->SetHandleSize(m_handleSize[i]);
        }
    }
    static a2dHabitat* Habitat(int i)
    {
        return i == 0 ? static_cast<a2dHabitat*>(GetHabitatKvx()) : static_cast<a2dHabitat*>(GetHabitatOutKvx());
    }

private:
    a2dSmrtPtr<a2dRestrictionEngine> m_engine[2];
    a2dSmrtPtr<a2dConnectionGenerator> m_generator[2];
    a2dSmrtPtr<a2dText> m_text[2];
    a2dFill m_fill[2];
    a2dStroke m_stroke[2];
    a2dFill m_textFill[2];
    a2dStroke m_textStroke[2];
    double m_pinSize[2];
    double m_handleSize[2];
};

// The pin classes are made once per process, as the start-up does; other tests of
// the same process may have made them already.
void PinClassRulesOnce()
{
    if (!PinClass_QzWirePin)
        InitPinClassRules();
}

} // namespace

TEST(AppPelvoTemplates, TemplateTable)
{
    a2dSmrtPtr<QzCommandProcessor> processor = new QzCommandProcessor(0, true, -1);
    AppPelvo::RegisterDocTemplates(*processor, nullptr);

    const a2dDocumentTemplateList& templates = processor->GetDocTemplates();
    ASSERT_EQ(templates.size(), 3u);
    auto it = templates.begin();
    a2dDocumentTemplate* drawings = it->Get();
    a2dDocumentTemplate* libraries = (++it)->Get();
    a2dDocumentTemplate* images = (++it)->Get();

    struct Row
    {
        a2dDocumentTemplate* docTemplate;
        const char* description;
        const char* filter;
        const char* extension;
        unsigned flags;
        bool qzTemplate;
        bool ownPageSetup;
    };
    const Row rows[] = {
        {drawings, "Pelvo2 Zeichnung", "*.pvz", "pvz", 13, true, false},
        {libraries, "Pelvo2 Zeichnung", "*.lib", "lib", 9, true, false},
        {images, "PNG Datei", "*.png", "png", 49, false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.extension);
        EXPECT_EQ(row.docTemplate->GetDescription(), row.description);
        EXPECT_EQ(row.docTemplate->GetFileFilter(), row.filter);
        EXPECT_EQ(row.docTemplate->GetDefaultExtension(), row.extension);
        EXPECT_TRUE(row.docTemplate->GetDirectory().empty());
        EXPECT_EQ(row.docTemplate->GetDocumentTypeName(), "QzDocument");
        EXPECT_EQ(row.docTemplate->GetDocumentClassInfo(), wxCLASSINFO(QzDocument));
        EXPECT_EQ(static_cast<unsigned>(row.docTemplate->GetFlags()), row.flags);
        EXPECT_EQ(dynamic_cast<QzDocumentTemplate*>(row.docTemplate) != nullptr, row.qzTemplate);
        EXPECT_EQ(row.docTemplate->GetPageSetupData() != nullptr, row.ownPageSetup);
    }
    // One reader and writer pair serves drawings and libraries.
    ASSERT_NE(drawings->GetDocumentIOHandlerStrIn(), nullptr);
    EXPECT_EQ(drawings->GetDocumentIOHandlerStrIn(), libraries->GetDocumentIOHandlerStrIn());
    EXPECT_EQ(drawings->GetDocumentIOHandlerStrOut(), libraries->GetDocumentIOHandlerStrOut());
    EXPECT_STREQ(wxString(drawings->GetDocumentIOHandlerStrIn()->GetClassInfo()->GetClassName()).utf8_str(),
                 "a2dIOHandlerPelvoIn");
    EXPECT_STREQ(wxString(images->GetDocumentIOHandlerStrOut()->GetClassInfo()->GetClassName()).utf8_str(),
                 "QZCanvasDocumentIOHandlerImageOut");

    const a2dViewTemplateList& views = processor->GetViewTemplates();
    ASSERT_EQ(views.size(), 1u);
    a2dViewTemplate* view = views.begin()->Get();
    EXPECT_EQ(view->GetDescription(), "Pelvo2 Zeichnung");
    EXPECT_EQ(view->GetViewTypeName(), "Drawing View NoteBook Page");
    EXPECT_EQ(view->GetDocumentTypeName(), "QzDocument");
    EXPECT_EQ(static_cast<unsigned>(view->GetFlags()), 61u);
    EXPECT_EQ(view->GetInitialSize(), wxSize(100, 400));
    EXPECT_EQ(view->GetPageSetupData(), nullptr);
    EXPECT_STREQ(wxString(view->GetViewClassInfo()->GetClassName()).utf8_str(), "QzView");
}

TEST(AppPelvoTemplates, DescriptionsTranslated)
{
    a2dSmrtPtr<QzCommandProcessor> processor = new QzCommandProcessor(0, true, -1);
    // Nothing registered: nothing to do.
    AppPelvo::TranslateDescriptions(*processor);
    AppPelvo::RegisterDocTemplates(*processor, nullptr);

    wxTranslations* translations = new wxTranslations;
    translations->SetLoader(new CatalogueLoader);
    translations->SetLanguage("en");
    ASSERT_TRUE(translations->AddCatalog("pelvo2"));
    wxTranslations::Set(translations);
    AppPelvo::TranslateDescriptions(*processor);
    wxTranslations::Set(nullptr);

    std::vector<wxString> descriptions;
    for (const auto& docTemplate : processor->GetDocTemplates())
        descriptions.push_back(docTemplate->GetDescription());
    EXPECT_EQ(descriptions, (std::vector<wxString>{"Pelvo2 drawing", "Pelvo2 drawing", "PNG file"}));
}

TEST(AppPelvoTemplates, DrawingGridSettingSelectsTheSnapStep)
{
    HabitatKeeper keep;
    QzDisplaySwitchesKeeper switches;
    AppPelvo::InstallRestrictionEngine();
    a2dRestrictionEngine* engine = GetHabitatKvx()->GetRestrictionEngine();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(GetHabitatOutKvx()->GetRestrictionEngine(), engine);
    EXPECT_EQ(engine->GetSnapThresHold(), 3);
    EXPECT_EQ(engine->GetSnapTargetFeatures(), 0x10830803u);
    EXPECT_EQ(engine->GetSnapSourceFeatures(), 0x2002803u);
    EXPECT_TRUE(engine->GetSnap());
    EXPECT_DOUBLE_EQ(engine->GetRotationAngle(), 1.0);

    ConfigPelvo::Create();
    ConfigPelvo& config = *ConfigPelvo::Get();
    for (bool coarse : {false, true})
    {
        config.m_showDrawingGrid = coarse;
        config.m_showPageGrid = !coarse;
        {
            // The document manager here has no templates to take back.
            a2dTest::AssertScope noTemplates;
            AppPelvo::ApplySettings(config);
            EXPECT_TRUE(noTemplates.Saw("document templates don't exist"));
        }
        EXPECT_EQ(QzShowDrawingGrid, coarse);
        EXPECT_EQ(QzShowPageGrid, !coarse);
        const double step = coarse ? 1.0 : 0.1;
        EXPECT_DOUBLE_EQ(engine->GetSnapGridX().GetNumber(), step);
        EXPECT_DOUBLE_EQ(engine->GetSnapGridY().GetNumber(), step);
    }
    // One text template for both habitats, with the settings' alignment and flags.
    a2dText* text = GetHabitatKvx()->GetTextTemplateObject();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(GetHabitatOutKvx()->GetTextTemplateObject(), text);
    EXPECT_EQ(text->GetAlignment(), 41);
    EXPECT_EQ(text->GetTextFlags(), 90u | 0x10u);
}

TEST(AppPelvoTemplates, LastChosenTemplatesAreExchangedWithTheSettings)
{
    a2dSmrtPtr<QzCommandProcessor> processor = new QzCommandProcessor(0, true, -1);
    AppPelvo::RegisterDocTemplates(*processor, nullptr);
    const a2dDocumentTemplateList& templates = processor->GetDocTemplates();
    ASSERT_EQ(templates.size(), 3u);
    a2dDocumentTemplate* drawings = templates[0].Get();
    a2dDocumentTemplate* libraries = templates[1].Get();
    a2dDocumentTemplate* images = templates[2].Get();

    ConfigPelvo::Create();
    ConfigPelvo& config = *ConfigPelvo::Get();
    // A new settings object names the drawings for opening and PNG for import/export.
    EXPECT_EQ(config.m_lastOpenDoc, "pvz");
    EXPECT_EQ(config.m_lastImportDoc, "png");

    // Back from the settings: the extension is compared exactly.
    config.m_lastOpenDoc = "lib";
    config.m_lastOpenDir = "/plans";
    config.m_lastImportDoc = "PNG";
    config.m_lastImportDir = "/pictures";
    config.UpdatePreferredDocTemplates(*processor, false);
    EXPECT_EQ(processor->GetLastOpenTemplate(), libraries);
    EXPECT_EQ(libraries->GetDirectory(), "/plans");
    EXPECT_EQ(processor->GetLastImportTemplate(), nullptr);
    EXPECT_TRUE(images->GetDirectory().empty());
    EXPECT_TRUE(drawings->GetDirectory().empty());

    config.m_lastImportDoc = "png";
    config.UpdatePreferredDocTemplates(*processor, false);
    EXPECT_EQ(processor->GetLastImportTemplate(), images);
    EXPECT_EQ(processor->GetLastExportTemplate(), images);
    EXPECT_EQ(images->GetDirectory(), "/pictures");

    // Into the settings: what the user chose last, with its directory.
    processor->SetLastOpenTemplate(drawings);
    drawings->SetDirectory("/work");
    processor->SetLastImportTemplate(nullptr);
    processor->SetLastExportTemplate(libraries);
    config.UpdatePreferredDocTemplates(*processor, true);
    EXPECT_EQ(config.m_lastOpenDoc, "pvz");
    EXPECT_EQ(config.m_lastOpenDir, "/work");
    EXPECT_EQ(config.m_lastImportDoc, "lib");
    EXPECT_EQ(config.m_lastImportDir, "/plans");
    ConfigPelvo::Destroy();
}

TEST(AppPelvoTemplates, OfferedFontsAreInstalledFamiliesOfTheList)
{
    const std::vector<a2dFontInfo>& fonts = AppPelvo::OfferedFonts();
    bool liberation = false;
    for (const a2dFontInfo& font : fonts)
    {
        EXPECT_EQ(font.GetType(), "Freetype font");
        EXPECT_NE(AppPelvo::OfferedFontFamilies().Index(font.GetName()), wxNOT_FOUND) << font.GetName();
        liberation = liberation || font.GetName() == "Liberation Sans";
    }
    // The program's own fonts are always installed.
    EXPECT_TRUE(liberation);
    EXPECT_EQ(AppPelvo::OfferedFontFamilies().size(), 16u);
    // Found once: the same list again.
    EXPECT_EQ(&AppPelvo::OfferedFonts(), &fonts);
}

TEST(AppPelvoTemplates, PinClassRulesAndOneGenerator)
{
    HabitatKeeper keep;
    PinClassRulesOnce();
    for (a2dPinClass* pinClass : {PinClass_FunctionPinIn, PinClass_WaterPin, PinClass_ElectricPin})
    {
        ASSERT_NE(pinClass, nullptr);
        EXPECT_EQ(a2dPinClass::FindPinClass(pinClass->GetName()), pinClass);
    }
    EXPECT_EQ(PinClass_FunctionPinIn->CanConnectTo(PinClass_FunctionPinIn), nullptr);
    EXPECT_EQ(PinClass_FunctionPinIn->CanConnectTo(PinClass_FunctionPinOut), PinClass_FunctionPinOut);
    EXPECT_EQ(PinClass_FunctionPinIn->CanConnectTo(nullptr), PinClass_QzWirePin);
    EXPECT_EQ(PinClass_WaterPin->CanConnectTo(PinClass_ElectricPin), nullptr);
    EXPECT_EQ(PinClass_WaterPin->CanConnectTo(PinClass_WaterPin), PinClass_WaterPin);
    EXPECT_EQ(PinClass_AnyPin->CanConnectTo(nullptr), nullptr);

    // The program's rules are symmetric.
    for (a2dPinClass* a : {PinClass_SensorPinOut, PinClass_OutputPinIn, PinClass_OutputPinOut, PinClass_FunctionPinIn,
                           PinClass_FunctionPinOut, PinClass_NetworkPinIn, PinClass_NetworkPinOut, PinClass_QzWirePin,
                           PinClass_AnyPin, PinClass_WaterPin, PinClass_ElectricPin})
        for (a2dPinClass* b : a->GetConnectables())
            EXPECT_EQ(b->CanConnectTo(a), a) << a->GetName() << " " << b->GetName();
    // In this order: a class without a wish answers the first it joins.
    using Classes = std::vector<a2dPinClass*>;
    a2dPinClass* const wire = PinClass_QzWirePin;
    a2dPinClass* const sensorOut = PinClass_SensorPinOut;
    a2dPinClass* const outputIn = PinClass_OutputPinIn;
    a2dPinClass* const outputOut = PinClass_OutputPinOut;
    a2dPinClass* const functionIn = PinClass_FunctionPinIn;
    a2dPinClass* const functionOut = PinClass_FunctionPinOut;
    a2dPinClass* const networkIn = PinClass_NetworkPinIn;
    a2dPinClass* const networkOut = PinClass_NetworkPinOut;
    const std::pair<a2dPinClass*, Classes> rules[] = {
        {sensorOut, {wire, outputIn, outputOut, functionIn, functionOut, networkIn, networkOut}},
        {outputOut, {wire, sensorOut, outputIn, functionIn, functionOut, networkIn, networkOut}},
        {outputIn, {wire, sensorOut, outputOut, functionIn, functionOut, networkIn, networkOut}},
        {functionOut, {wire, sensorOut, outputIn, outputOut, functionIn, networkIn, networkOut}},
        {functionIn, {wire, sensorOut, outputIn, outputOut, functionOut, networkIn, networkOut}},
        {networkIn, {wire, sensorOut, outputIn, outputOut, functionIn, functionOut, networkOut}},
        {networkOut, {wire, sensorOut, outputIn, outputOut, functionIn, functionOut, networkIn}},
        {wire, {wire, sensorOut, outputIn, outputOut, functionIn, functionOut, networkIn, networkOut}},
        {PinClass_WaterPin, {PinClass_WaterPin}},
        {PinClass_ElectricPin, {PinClass_ElectricPin}},
        {PinClass_AnyPin, {}},
    };
    for (const auto& rule : rules)
        EXPECT_EQ(rule.first->GetConnectables(), rule.second) << rule.first->GetName();

    a2dConnectionGenerator* generator = PinClass_FunctionPinIn->GetConnectionGenerator();
    ASSERT_NE(dynamic_cast<ElementConnectionGenerator*>(generator), nullptr);
    for (a2dPinClass* pinClass : {PinClass_QzWirePin, PinClass_SensorPinOut, PinClass_OutputPinOut,
                                  PinClass_OutputPinIn, PinClass_FunctionPinOut, PinClass_NetworkPinOut,
                                  PinClass_NetworkPinIn, PinClass_WaterPin, PinClass_ElectricPin, PinClass_AnyPin,
                                  a2dPinClass::Any})
        EXPECT_EQ(pinClass->GetConnectionGenerator(), generator) << pinClass->GetName();
    EXPECT_NE(a2dPinClass::Standard->GetConnectionGenerator(), generator);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(HabitatKeeper::Habitat(i)->GetConnectionGenerator(), generator);
        EXPECT_DOUBLE_EQ(HabitatKeeper::Habitat(i)->GetPinSize(), 185.0);
        EXPECT_DOUBLE_EQ(HabitatKeeper::Habitat(i)->GetHandleSize(), 8.0);
    }

    // The answers of the connect tasks that matter.
    EXPECT_EQ(generator->GetPinClassForTask(PinClass_NetworkPinIn, a2dConnectTask_StartWire), nullptr);
    EXPECT_EQ(generator->GetPinClassForTask(PinClass_NetworkPinIn, a2dConnectTask_WireEndAtPoint), PinClass_QzWirePin);
    EXPECT_EQ(generator->GetPinClassForTask(PinClass_WaterPin, a2dConnectTask_StartWire), PinClass_WaterPin);
    for (a2dPinClass* other : a2dPinClass::AllPinClasses())
        EXPECT_EQ(generator->GetPinClassForTask(PinClass_AnyPin, a2dConnectTask_MayConnect, nullptr, other), nullptr);
}
