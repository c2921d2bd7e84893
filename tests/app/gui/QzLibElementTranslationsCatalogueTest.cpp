// Every name of the shipped symbol libraries, and the shown titles, have an English
// text in the program's catalogue.
#include "testsupport/a2dTestSupport.h"

#include "QzLibElementTranslations.h"

#include <wx/filename.h>
#include <wx/translation.h>

namespace
{

// The build's English catalogue of the program, and nothing else.
class EnglishLoader : public wxTranslationsLoader
{
public:
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
    {
        const wxString file = wxString(PELVO2_BUILD_ROOT) + "share/locale/en/LC_MESSAGES/pelvo2.mo";
        if (domain != "pelvo2" || !lang.StartsWith("en") || !wxFileName::FileExists(file))
            return nullptr;
        return wxMsgCatalog::CreateFromFile(file, domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        wxArrayString languages;
        languages.Add("en");
        return languages;
    }
};

} // namespace

TEST(QzLibElementTranslations, EveryNameHasAnEnglishText)
{
    wxTranslations translations;
    translations.SetLoader(new EnglishLoader);
    translations.SetLanguage("en");
    ASSERT_TRUE(translations.AddCatalog("pelvo2"));
    for (const QzLibNameList& list : QzLibElementTranslations)
        for (size_t i = 0; i < list.count; ++i)
        {
            const wxString* text = translations.GetTranslatedString(list.names[i], "pelvo2");
            EXPECT_TRUE(text && !text->empty()) << wxString(list.names[i]).utf8_string();
        }
    for (const wxString& title : { QzLibDisplayTitle(QzLibTitleHydraulics), QzLibDisplayTitle(QzLibTitleVentilation) })
    {
        const wxString* text = translations.GetTranslatedString(title, "pelvo2");
        EXPECT_TRUE(text && !text->empty()) << title.utf8_string();
    }
    const wxString* ventilation = translations.GetTranslatedString(L"Lüftungssymbole", "pelvo2");
    ASSERT_NE(ventilation, nullptr);
    EXPECT_EQ(*ventilation, "Ventilation symbols");
}
