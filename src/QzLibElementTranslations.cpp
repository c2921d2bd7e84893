#include "QzLibElementTranslations.h"

// The texts are German message ids of the "pelvo2" catalogue.

const wchar_t* const QzLibTitleHydraulics = L"Hydrauliksymbole";
const wchar_t* const QzLibTitleVentilation = L"Lueftungssymbole";

namespace
{

const wchar_t* const hydraulicNames[] = {
    L"2 Wege Regelventil",
    L"2 Wege Zonenventil",
    L"2/3 Wegeventil",
    L"3 Wege Motormischer",
    L"4 Wege Mischer",
    L"4 Wege Motormischer",
    L"Absperrventil",
    L"Ausdehnungsgefäß",
    L"Ausgang",
    L"Ausgangspaar",
    L"Automatikkessel",
    L"Duschkopf",
    L"E-Heizstab",
    L"Eingang",
    L"Fernwärme",
    L"Festbrennstoffkessel",
    L"Kelmar (links)",
    L"Kelmar (rechts)",
    L"Heizkreis",
    L"Kollektor",
    L"Positionssymbol",
    L"Pumpe",
    L"Pumpengruppe RQM",
    L"Radiator",
    L"Rückschlagklappe",
    L"Schwimmbecken",
    L"HVM-3",
    L"HVM-9",
    L"Speicher (1 Register)",
    L"Speicher (2 Register)",
    L"Speicher",
    L"Speicherkessel",
    L"Strömungsschalter",
    L"Thermischer Mischer",
    L"Umformer",
    L"Volumenstromsensor",
    L"Wärmetauscher",
};

const wchar_t* const ventilationNames[] = {
    L"Filter",
    L"Klappe",
    L"Luftbefeuchter",
    L"Lufterwärmer",
    L"Lufterwärmer, elektrisch",
    L"Luftkühler",
    L"Rückschlagklappe",
    L"Schalldämpfer",
    L"Ventilator",
    L"Wärmerückgewinner",
};

const wchar_t* const furtherLabels[] = {
    L"S 1", L"A 1", L"A 3", L"A 4", L"KW", L"WW",
};

template <size_t N>
constexpr QzLibNameList List(const wchar_t* const (&names)[N])
{
    return QzLibNameList{ names, N };
}

} // namespace

const QzLibNameList QzLibElementTranslations[3] = {
    List(hydraulicNames),
    List(ventilationNames),
    List(furtherLabels),
};

int QzLibElementTranslationsCount(const wxString& title)
{
    if (title == QzLibTitleHydraulics)
        return static_cast<int>(QzLibElementTranslations[0].count);
    if (title == QzLibTitleVentilation)
        return static_cast<int>(QzLibElementTranslations[1].count);
    return 0;
}

wxString QzLibDisplayTitle(const wxString& fileName)
{
    if (fileName == QzLibTitleVentilation)
        return wxString(L"Lüftungssymbole");
    return fileName;
}
