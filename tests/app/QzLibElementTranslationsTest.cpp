// The table of the shipped symbol libraries: counts by exact title, the shown title,
// and the element lists.
#include "testsupport/a2dTestSupport.h"

#include "QzLibElementTranslations.h"

#include <set>

TEST(QzLibElementTranslations, CountAndDisplayTitle)
{
    struct Case
    {
        wxString title;
        int count;
        wxString shown;
    };
    const Case cases[] = {
        { L"Hydrauliksymbole", 37, L"Hydrauliksymbole" },
        { L"Lueftungssymbole", 10, L"Lüftungssymbole" },
        { L"hydrauliksymbole", 0, L"hydrauliksymbole" },
        { L"Hydrauliksymbole ", 0, L"Hydrauliksymbole " },
        { L"Lüftungssymbole", 0, L"Lüftungssymbole" },
        { L"Lueftungssymbol", 0, L"Lueftungssymbol" },
        { L"", 0, L"" },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(QzLibElementTranslationsCount(c.title), c.count) << c.title.utf8_string();
        EXPECT_EQ(QzLibDisplayTitle(c.title), c.shown) << c.title.utf8_string();
    }
    // A text that only starts like a title.
    EXPECT_EQ(QzLibElementTranslationsCount(wxString(L"Hydrauliksymbole\0x", 18)), 0);
}

TEST(QzLibElementTranslations, ListsHoldEachNameOnceAndShareOnlyOne)
{
    const size_t sizes[3] = { 37, 10, 6 };
    std::set<wxString> lists[3];
    for (int list = 0; list < 3; ++list)
    {
        ASSERT_EQ(QzLibElementTranslations[list].count, sizes[list]) << list;
        for (size_t i = 0; i < QzLibElementTranslations[list].count; ++i)
            EXPECT_TRUE(lists[list].insert(QzLibElementTranslations[list].names[i]).second)
                << wxString(QzLibElementTranslations[list].names[i]).utf8_string();
    }
    EXPECT_EQ(wxString(QzLibElementTranslations[0].names[0]), L"2 Wege Regelventil");
    EXPECT_EQ(wxString(QzLibElementTranslations[0].names[24]), L"Rückschlagklappe");
    EXPECT_EQ(wxString(QzLibElementTranslations[0].names[36]), L"Wärmetauscher");
    EXPECT_EQ(wxString(QzLibElementTranslations[1].names[4]), L"Lufterwärmer, elektrisch");
    EXPECT_EQ(wxString(QzLibElementTranslations[2].names[5]), L"WW");
    std::set<wxString> shared;
    for (const wxString& name : lists[0])
        if (lists[1].count(name))
            shared.insert(name);
    EXPECT_EQ(shared, std::set<wxString>{ L"Rückschlagklappe" });
}
