// The fixed texts of the windows: captions, menus, buttons and the boxes
// the windows show.
#pragma once

#include "core/texts.h"

#include <QString>

namespace korvena::texts {

inline const QString kMissingFile = kNoSuchFile.arg(kCatalogueFileName);
inline const QString kTypeCaptionPE = QStringLiteral("  Typ rury  (PE)    ");
inline const QString kTypeCaptionPVC = QStringLiteral("  Typ rury  (PVC)  ");

// Notepad
inline const QString kNotepadFull =
    QStringLiteral("Pojemność notatnika została wyczerpana ( %1 wyliczeń )").arg(kTcSize);
inline const QString kNoNewCalculation = QStringLiteral("Nie przeprowadzono nowych obliczeń");
inline const QString kNotepadEmpty = QStringLiteral("Notatnik jest jeszcze pusty");
inline const QString kConfirmEnd =
    QStringLiteral("Notatnik zawiera odcinki, które nie zostały zapisane, wyeksportowane ani wydrukowane (%1).\n"
                   "Czy zakończyć program i utracić je?");
inline const QString kConfirmClear = QStringLiteral("Czy napewno chcesz skasować cały notatnik i tabelę ?");
inline const QString kSaveNotepadTitle = QStringLiteral("Zapis notatnika w zbiorze typu *.txt");
inline const QString kSaveTableTitle = QStringLiteral("Zapis tabeli wynikowej w formacie *.csv");

// A table saved by the export, read back into the notepad. %1 is the file,
// %2 the 1-based line, %3 the reason; the reasons follow.
inline const QString kTableRefused =
    QStringLiteral("Zestawienie \"%1\" nie zostało wczytane; notatnik pozostaje bez zmian.\nWiersz %2: %3.");
inline const QString kConfirmReplaceNotepad =
    QStringLiteral("Notatnik zawiera zapisane odcinki (%1).\nCzy zastąpić je odcinkami z zestawienia \"%2\"?");

// About the program: %1 the version, %2 the catalogue file in use
inline const QString kAbout =
    QStringLiteral("Korvena V%1\n"
                   "Projektowanie instalacji ciśnieniowych\n"
                   "\n"
                   "Licencja: GNU General Public License w wersji 3 albo (według uznania) dowolnej "
                   "późniejszej (GPL-3.0-or-later). Program jest rozpowszechniany bez jakiejkolwiek gwarancji.\n"
                   "Copyright 2026 The Korvena developers\n"
                   "\n"
                   "Katalog rur w użyciu:\n"
                   "%2");

}  // namespace korvena::texts

namespace korvena::texts::window {

inline const QString kMainTitle =
    QStringLiteral("   Strelvik Polska  S.A.                Projektowanie instalacji ciśnieniowych"
                   "   Korvena  V") +
    QLatin1String(kVersion);
inline const QString kNotepadTitle = QStringLiteral("Notatnik");

// Main window: the input side
inline const QString kInputsHeading = QStringLiteral("                Parametry  wejściowe               ");
inline const QString kPipeChoiceGroup = QStringLiteral("Wybór parametrów rury");
inline const QString kInputDataGroup = QStringLiteral("Dane obliczeniowe");
inline const QString kParametricGroup = QStringLiteral("Dobór parametryczny");
inline const QString kLabelTyp = QStringLiteral("  Typ rury            ");
inline const QString kDiameterLabel = QStringLiteral("  Średnica rury   Dz [mm]  ");
inline const QString kLengthLabel = QStringLiteral(" Długość  L [m]                ");
inline const QString kFlowLabel = QStringLiteral(" Przepływ   Q [l/s]            ");
inline const QString kLossLimitLabel = QStringLiteral(" Strata max.  hm [m]         ");
inline const QString kFlowBarGroup = QStringLiteral("Zmiana przepływu Q [l/s]");
inline const QString kLossBarGroup = QStringLiteral("Zmiana straty max. hm [m]");

// Main window: the result side
inline const QString kResultsHeading = QStringLiteral("                   Wyniki  obliczeń                  ");
inline const QString kDiametersLabel = QStringLiteral(" Średnice rury  Dz/Dw [mm/mm]   ");
inline const QString kCatalogueNumberLabel = QStringLiteral("  Nr katalogowy Strelvik     ");
inline const QString kUnitLossLabel = QStringLiteral(" Strata jednostkowa  i [‰]               ");
inline const QString kTotalLossLabel = QStringLiteral(" Strata całkowita  h=L* i  [m sł.w.]  ");
inline const QString kVelocityLabel = QStringLiteral("  Prędkość  v [m/s]                         ");
inline const QString kRoughnessLabel = QStringLiteral(" Chropowatość  k [mm]                   ");
inline const QString kSectionNameLabel = QStringLiteral(" Nazwa odcinka projektowego       ");

// Main window: the buttons
inline const QString kKoniec = QStringLiteral("   Koniec programu");
inline const QString kOblicz = QStringLiteral("            Obliczenia");
inline const QString kZapis = QStringLiteral(" Zapis do notatnika");
inline const QString kPodglad = QStringLiteral(" Podgląd notatnika");

// Notepad window: the buttons
inline const QString kPowrot = QStringLiteral("  Powrót do obliczeń");
inline const QString kTabPrint = QStringLiteral("         Wydruk tabeli");
inline const QString kTabSave = QStringLiteral("            Zapis tabeli");
inline const QString kWydruk = QStringLiteral("   Wydruk notatnika");
inline const QString kZapisz = QStringLiteral("      Zapis notatnika");
inline const QString kMemzer = QStringLiteral("Kasowanie notatnika");

}  // namespace korvena::texts::window

namespace korvena::texts::menu {

inline const QString kFile = QStringLiteral("&Plik");
inline const QString kOpenCatalogue = QStringLiteral("&Otwórz katalog rur…");
inline const QString kOpenTable = QStringLiteral("Otwórz &zestawienie…");
inline const QString kQuit = QStringLiteral("Za&kończ");
inline const QString kTools = QStringLiteral("&Narzędzia");
inline const QString kSeriesOverview = QStringLiteral("&Przegląd serii…");
inline const QString kHelp = QStringLiteral("Po&moc");
inline const QString kManual = QStringLiteral("&Instrukcja");
inline const QString kAbout = QStringLiteral("&O programie");

inline const QString kOpenCatalogueTitle = QStringLiteral("Otwórz katalog rur");
inline const QString kOpenCatalogueFilter = QStringLiteral("Katalog rur (*.dat);;Wszystkie zbiory (*)");
inline const QString kOpenTableTitle = QStringLiteral("Otwórz zestawienie zapisane jako tabela *.csv");
inline const QString kOpenTableFilter = QStringLiteral("Zestawienie (*.csv);;Wszystkie zbiory (*)");
inline const QString kManualTitle = QStringLiteral("Instrukcja programu Korvena");

}  // namespace korvena::texts::menu

namespace korvena::texts::overview {

inline const QString kTitle = QStringLiteral("Przegląd serii");

// The fields
// The labels ('&' marks the key that, with Alt, moves into the field)
inline const QString kSeriesLabel = QStringLiteral("&Seria rur");
inline const QString kLengthLabel = QStringLiteral("Długość &L [m]");
inline const QString kFlowLabel = QStringLiteral("Przepływ &Q [l/s]");
inline const QString kLossLimitLabel = QStringLiteral("Strata max. &hm [m]");
inline const QString kTemperatureLabel = QStringLiteral("&Temperatura wody [°C]");
inline const QString kBandLabel = QStringLiteral("Prędkość &od / do [m/s]");
// What screen readers call the controls that have no label of their own
inline const QString kBandMinName = QStringLiteral("Prędkość od [m/s]");
inline const QString kBandMaxName = QStringLiteral("Prędkość do [m/s]");
inline const QString kTableName = QStringLiteral("Rury serii");
inline const QString kChartName = QStringLiteral("Nomogram");
/// The nomogram in words: series, flow, chosen pipe.
inline const QString kChartDescription = QStringLiteral("Nomogram serii %1 przy przepływie %2 l/s; %3.");
inline const QString kChartPipe = QStringLiteral("wybrana rura Dz/Dw %1 mm, nr kat. %2");
inline const QString kChartNoPipe = QStringLiteral("żadna rura nie jest wybrana");
inline const QString kLegend =
    QStringLiteral("Wyróżniona (pogrubiona) jest rura, którą wybiera okno główne: pierwsza w serii z h < hm. "
                   "Wiersze z prędkością poza zakresem są zaznaczone na szaro.");
inline const QString kNoSeries = QStringLiteral("Katalog rur nie zawiera żadnej serii.");

// The buttons and their dialogs
inline const QString kExportCsv = QStringLiteral("Eksport CSV…");
inline const QString kPrint = QStringLiteral("Drukuj…");
inline const QString kSavePdf = QStringLiteral("Zapisz PDF…");
inline const QString kChartPng = QStringLiteral("Nomogram PNG…");
inline const QString kChartSvg = QStringLiteral("Nomogram SVG…");
inline const QString kChartPdf = QStringLiteral("Nomogram PDF…");
inline const QString kSaveCsvTitle = QStringLiteral("Eksport przeglądu serii w formacie *.csv");
inline const QString kSavePdfTitle = QStringLiteral("Zapis przeglądu serii w formacie *.pdf");
inline const QString kSaveChartTitle = QStringLiteral("Zapis nomogramu w formacie *.%1");
inline const QString kPipeHover = QStringLiteral("Rura Dz/Dw %1 mm, nr kat. %2");

/// The water of the series overview, for the manual.
inline const QString kViscosityHelp =
    QStringLiteral("Przegląd serii liczy tak samo przy każdej temperaturze od %1 do %2 °C: lepkość dynamiczną wody "
                   "daje formuła IAPWS z 2008 roku, a gęstość wielomian Kella (1975); ν = μ/ρ różni się od wartości "
                   "IAPWS o mniej niż 0,01 %. Współczynnik oporu λ wynika z dokładnego rozwiązania równania "
                   "Colebrooka–White'a dla tej lepkości. Gdy liczba Reynoldsa jest mniejsza od %3, ruch jest laminarny "
                   "i λ = 64/Re; od %3 do %4 wiersz jest oznaczony jako ruch przejściowy. Pogrubiona jest rura, którą "
                   "wybrałoby okno główne (jego własnym sposobem liczenia, dla wody %5 °C, ν = 1,31·10⁻⁶ m²/s); gdy "
                   "spadek i tej rury w oknie głównym różni się od dokładnego o więcej niż 2 %, pod tabelą podane są "
                   "obie wartości.")
        .arg(kTemperatureMin)
        .arg(kTemperatureMax)
        .arg(kLaminarLimit)
        .arg(kTurbulentFrom)
        .arg(kReferenceTemperature);

}  // namespace korvena::texts::overview
