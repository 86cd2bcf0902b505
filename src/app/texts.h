// The fixed texts of the windows: captions, menus, buttons and the boxes
// the windows show.
#pragma once

#include "core/texts.h"

#include <QString>

namespace korvena::texts {

// Filled once, while the program's statics are set up: arg puts kCatalogueFileName in place of the
// lowest-numbered placeholder of kNoSuchFile. The include above defines both before this line in
// every translation unit that sees it, so C++ builds them first. Being const, the text names that
// one file for the whole run; to name another file, call kNoSuchFile.arg with it instead.
inline const QString kMissingFile = kNoSuchFile.arg(kCatalogueFileName);
// The spaces inside the quotes are part of the caption and appear on screen. This caption and the
// PVC one below carry different trailing padding, so compare both when editing either.
inline const QString kTypeCaptionPE = QStringLiteral("  Typ rury  (PE)    ");
inline const QString kTypeCaptionPVC = QStringLiteral("  Typ rury  (PVC)  ");

// Notepad
inline const QString kNotepadFull =
    QStringLiteral("Pojemność notatnika została wyczerpana ( %1 wyliczeń )").arg(kTcSize);
// A plain message with no placeholder, shown as it stands; calling arg on it would only draw Qt's
// warning about a missing argument place.
inline const QString kNoNewCalculation = QStringLiteral("Nie przeprowadzono nowych obliczeń");
inline const QString kNotepadEmpty = QStringLiteral("Notatnik jest jeszcze pusty");
// Keeps %1 for the caller to fill with arg, inside the parentheses. The \n between the two
// sentences makes it a two-line question.
inline const QString kConfirmEnd =
    QStringLiteral("Notatnik zawiera odcinki, które nie zostały zapisane, wyeksportowane ani wydrukowane (%1).\n"
                   "Czy zakończyć program i utracić je?");
inline const QString kConfirmClear = QStringLiteral("Czy napewno chcesz skasować cały notatnik i tabelę ?");
// Titles of the save dialogs; the extensions named in them are only text and set no filter in the
// dialog.
inline const QString kSaveNotepadTitle = QStringLiteral("Zapis notatnika w zbiorze typu *.txt");
inline const QString kSaveTableTitle = QStringLiteral("Zapis tabeli wynikowej w formacie *.csv");

// A table saved by the export, read back into the notepad. %1 is the file,
// %2 the 1-based line, %3 the reason; the reasons follow.
inline const QString kTableRefused =
    QStringLiteral("Zestawienie \"%1\" nie zostało wczytane; notatnik pozostaje bez zmian.\nWiersz %2: %3.");
// Takes two placeholders: %1 in parentheses and %2 as the table's file in quotes. Chained arg
// calls fill the lowest number first, so kConfirmReplaceNotepad.arg(a).arg(b) puts a at %1 and b
// at %2; swapping the calls swaps the places.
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

// Built by joining a literal with QLatin1String(kVersion), so kVersion is read as Latin-1 bytes
// and must be a char string. The version follows the V directly with no space, and the runs of
// spaces earlier in the literal are kept in the caption.
inline const QString kMainTitle =
    QStringLiteral("   Strelvik Polska  S.A.                Projektowanie instalacji ciśnieniowych"
                   "   Korvena  V") +
    QLatin1String(kVersion);
inline const QString kNotepadTitle = QStringLiteral("Notatnik");

// Main window: the input side
inline const QString kInputsHeading = QStringLiteral("                Parametry  wejściowe               ");
// Group box captions of the input side; none has an '&', so none gives an Alt key.
inline const QString kPipeChoiceGroup = QStringLiteral("Wybór parametrów rury");
inline const QString kInputDataGroup = QStringLiteral("Dane obliczeniowe");
inline const QString kParametricGroup = QStringLiteral("Dobór parametryczny");
// In this block, as in the result labels below, the spaces before and after the words belong to
// each label and widen it on screen; trimming them changes the labels' widths.
inline const QString kLabelTyp = QStringLiteral("  Typ rury            ");
inline const QString kDiameterLabel = QStringLiteral("  Średnica rury   Dz [mm]  ");
inline const QString kLengthLabel = QStringLiteral(" Długość  L [m]                ");
inline const QString kFlowLabel = QStringLiteral(" Przepływ   Q [l/s]            ");
// hm is the greatest loss allowed, in metres; the overview's kLegend text ties the main window's
// choice to h < hm.
inline const QString kLossLimitLabel = QStringLiteral(" Strata max.  hm [m]         ");
// Captions of the groups that change Q and hm, with the same [l/s] and [m] units as kFlowLabel and
// kLossLimitLabel.
inline const QString kFlowBarGroup = QStringLiteral("Zmiana przepływu Q [l/s]");
inline const QString kLossBarGroup = QStringLiteral("Zmiana straty max. hm [m]");

// Main window: the result side
inline const QString kResultsHeading = QStringLiteral("                   Wyniki  obliczeń                  ");
// One label for two diameters, given in the order the label names them, Dz then Dw.
inline const QString kDiametersLabel = QStringLiteral(" Średnice rury  Dz/Dw [mm/mm]   ");
inline const QString kCatalogueNumberLabel = QStringLiteral("  Nr katalogowy Strelvik     ");
// The unit loss is in per mille (‰): i = 5 ‰ means 5 parts in a thousand.
inline const QString kUnitLossLabel = QStringLiteral(" Strata jednostkowa  i [‰]               ");
// The label gives the total as length times unit loss, in metres of water column. With i in ‰, the
// product in metres is L·i/1000; for example, L = 200 m and i = 5 ‰ give 1 m.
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
// As with the main window's buttons, the leading spaces here are text, and none of the notepad
// buttons carries an '&'.
inline const QString kTabPrint = QStringLiteral("         Wydruk tabeli");
inline const QString kTabSave = QStringLiteral("            Zapis tabeli");
inline const QString kWydruk = QStringLiteral("   Wydruk notatnika");
inline const QString kZapisz = QStringLiteral("      Zapis notatnika");
inline const QString kMemzer = QStringLiteral("Kasowanie notatnika");

}  // namespace korvena::texts::window

namespace korvena::texts::menu {

// An '&' marks the letter that, with Alt, opens the menu or picks the item. kFile has the same
// text as projectwindow::kFileMenu.
inline const QString kFile = QStringLiteral("&Plik");
// The ellipsis is a single character (…), not three dots, and marks an item that opens a dialog.
inline const QString kOpenCatalogue = QStringLiteral("&Otwórz katalog rur…");
inline const QString kOpenTable = QStringLiteral("Otwórz &zestawienie…");
inline const QString kQuit = QStringLiteral("Za&kończ");
inline const QString kTools = QStringLiteral("&Narzędzia");
inline const QString kSeriesOverview = QStringLiteral("&Przegląd serii…");
inline const QString kHelp = QStringLiteral("Po&moc");
inline const QString kManual = QStringLiteral("&Instrukcja");
// Shares its name with korvena::texts::kAbout, the box's text. Inside namespace menu this one
// hides the outer one, so code there must write texts::kAbout to reach the box's text.
inline const QString kAbout = QStringLiteral("&O programie");

inline const QString kOpenCatalogueTitle = QStringLiteral("Otwórz katalog rur");
// A Qt file dialog filter list: entries are split at ';;', and each is a description followed by
// its patterns in parentheses. The second entry, (*), lets any file be picked, so the chosen file
// need not end in .dat.
inline const QString kOpenCatalogueFilter = QStringLiteral("Katalog rur (*.dat);;Wszystkie zbiory (*)");
inline const QString kOpenTableTitle = QStringLiteral("Otwórz zestawienie zapisane jako tabela *.csv");
// Same form as kOpenCatalogueFilter, with *.csv as the first choice and any file as the second.
inline const QString kOpenTableFilter = QStringLiteral("Zestawienie (*.csv);;Wszystkie zbiory (*)");
inline const QString kManualTitle = QStringLiteral("Instrukcja programu Korvena");

// The installation project's commands of the main window
inline const QString kNewProject = QStringLiteral("&Nowy projekt…");
// The Alt letters of kNewProject, kOpenProject, kRecentProjects and kProjectWindow are N, p, t and
// i. kOpenCatalogue and kOpenTable use O and z, so none of these clash with them wherever they
// share a menu.
inline const QString kOpenProject = QStringLiteral("Otwórz &projekt…");
inline const QString kRecentProjects = QStringLiteral("Os&tatnie projekty");
inline const QString kProjectWindow = QStringLiteral("Projekt &instalacji…");

}  // namespace korvena::texts::menu

namespace korvena::texts::overview {

// Caption of the series overview window.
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
// Together with kBandMinName, this splits the shared kBandLabel ('od / do') into one screen-reader
// name per field, each with the [m/s] unit.
inline const QString kBandMaxName = QStringLiteral("Prędkość do [m/s]");
inline const QString kTableName = QStringLiteral("Rury serii");
inline const QString kChartName = QStringLiteral("Nomogram");
/// The nomogram in words: series, flow, chosen pipe.
inline const QString kChartDescription = QStringLiteral("Nomogram serii %1 przy przepływie %2 l/s; %3.");
// Fills %3 of kChartDescription when a pipe is chosen: %1 takes the Dz/Dw pair and %2 the
// catalogue number. For example, 32/26 and 123 give 'wybrana rura Dz/Dw 32/26 mm, nr kat. 123'.
inline const QString kChartPipe = QStringLiteral("wybrana rura Dz/Dw %1 mm, nr kat. %2");
// The other value for %3 of kChartDescription, when no pipe is chosen; it has no placeholder.
inline const QString kChartNoPipe = QStringLiteral("żadna rura nie jest wybrana");
// Two literals joined into one text; the space that ends the first piece is all that separates the
// two sentences.
inline const QString kLegend =
    QStringLiteral("Wyróżniona (pogrubiona) jest rura, którą wybiera okno główne: pierwsza w serii z h < hm. "
                   "Wiersze z prędkością poza zakresem są zaznaczone na szaro.");
// A fixed message with no placeholder; the text says the catalogue holds no series.
inline const QString kNoSeries = QStringLiteral("Katalog rur nie zawiera żadnej serii.");

// The buttons and their dialogs
inline const QString kExportCsv = QStringLiteral("Eksport CSV…");
inline const QString kPrint = QStringLiteral("Drukuj…");
inline const QString kSavePdf = QStringLiteral("Zapisz PDF…");
// Three buttons for the nomogram alone, one per picture format (PNG, SVG, PDF); kSaveChartTitle
// below names the format through its %1.
inline const QString kChartPng = QStringLiteral("Nomogram PNG…");
inline const QString kChartSvg = QStringLiteral("Nomogram SVG…");
inline const QString kChartPdf = QStringLiteral("Nomogram PDF…");
inline const QString kSaveCsvTitle = QStringLiteral("Eksport przeglądu serii w formacie *.csv");
inline const QString kSavePdfTitle = QStringLiteral("Zapis przeglądu serii w formacie *.pdf");
// %1 takes the extension without its dot: kSaveChartTitle.arg("svg") gives 'Zapis nomogramu w
// formacie *.svg'.
inline const QString kSaveChartTitle = QStringLiteral("Zapis nomogramu w formacie *.%1");
// Takes the same two values as kChartPipe (%1 the Dz/Dw pair, %2 the catalogue number), but as a
// full sentence of its own.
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

namespace korvena::texts::projectwindow {

// The bare caption; kTitleWithFile below adds the file and the mark of unsaved changes.
inline const QString kTitle = QStringLiteral("Projekt instalacji");
/// The title with the file: %1 the file's name (or kUntitled), %2 the mark
/// of unsaved changes (kUnsavedMark or nothing).
inline const QString kTitleWithFile = QStringLiteral("Projekt instalacji – %1%2");
inline const QString kUntitled = QStringLiteral("nowy projekt");
// Starts with a space so that it does not touch the name.
// kTitleWithFile.arg(kUntitled).arg(kUnsavedMark) gives 'Projekt instalacji – nowy projekt *'; an
// empty second argument leaves no trailing space.
inline const QString kUnsavedMark = QStringLiteral(" *");
inline const QString kRootName = QStringLiteral("Przyłącze");
/// A new section's name: %1 its id.
inline const QString kNewSectionName = QStringLiteral("Odcinek %1");

// The menus and their commands
inline const QString kFileMenu = QStringLiteral("&Plik");
// The Alt letters of the texts from kNew to kClose are N, O, t, Z, a, I, h, D, R, C, J and m, all
// different; a new command among them needs a letter not yet used.
inline const QString kNew = QStringLiteral("&Nowy projekt");
inline const QString kOpen = QStringLiteral("&Otwórz…");
inline const QString kRecent = QStringLiteral("Os&tatnie projekty");
// Has no '&', unlike the commands around it, and is written in parentheses.
inline const QString kNoRecent = QStringLiteral("(brak)");
inline const QString kSave = QStringLiteral("&Zapisz");
inline const QString kSaveAs = QStringLiteral("Zapisz j&ako…");
inline const QString kImport = QStringLiteral("&Importuj zestawienie notatnika…");
inline const QString kExportSchematic = QStringLiteral("Eksport sc&hematu…");
inline const QString kPrintReport = QStringLiteral("&Drukuj raport…");
inline const QString kReportPdf = QStringLiteral("&Raport PDF…");
inline const QString kExportCsv = QStringLiteral("Eksport &CSV…");
inline const QString kExportJson = QStringLiteral("Eksport &JSON…");
inline const QString kClose = QStringLiteral("Za&mknij okno");
inline const QString kEditMenu = QStringLiteral("&Edycja");
inline const QString kUndo = QStringLiteral("&Cofnij");
inline const QString kRedo = QStringLiteral("&Ponów");
// kAddBelow and kAddBeside differ only in their last word and take the Alt letters p and o.
inline const QString kAddBelow = QStringLiteral("Dodaj odcinek &poniżej");
inline const QString kAddBeside = QStringLiteral("Dodaj odcinek &obok");
inline const QString kDelete = QStringLiteral("&Usuń odcinek");
// By their texts, kCut marks a section to move and kPaste moves it under the selected one; the
// move takes two commands, cut first.
inline const QString kCut = QStringLiteral("&Wytnij odcinek do przeniesienia");
inline const QString kPaste = QStringLiteral("Przenieś wycięty odcinek po&d zaznaczony");
inline const QString kViewMenu = QStringLiteral("&Widok");
// The Alt letters from kShowOverview to kZoomFit are p, D, o, r, S, w, m and c, all different.
inline const QString kShowOverview = QStringLiteral("Pokaż w &przeglądzie serii");
inline const QString kGoTree = QStringLiteral("&Drzewo odcinków");
inline const QString kGoSection = QStringLiteral("Dane &odcinka");
inline const QString kGoSettings = QStringLiteral("Dane p&rojektu");
inline const QString kGoSchematic = QStringLiteral("&Schemat");
inline const QString kZoomIn = QStringLiteral("Po&większ schemat");
inline const QString kZoomOut = QStringLiteral("Po&mniejsz schemat");
inline const QString kZoomFit = QStringLiteral("Schemat w &całości");

// Undo steps, as the Edit menu names them
inline const QString kStepAddBelow = QStringLiteral("dodanie odcinka poniżej");
inline const QString kStepAddBeside = QStringLiteral("dodanie odcinka obok");
inline const QString kStepDelete = QStringLiteral("usunięcie odcinka");
inline const QString kStepMove = QStringLiteral("przeniesienie odcinka");
inline const QString kStepSection = QStringLiteral("zmiana danych odcinka");
inline const QString kStepSettings = QStringLiteral("zmiana danych projektu");
inline const QString kStepImport = QStringLiteral("import zestawienia");
inline const QString kStepOwnTypes = QStringLiteral("zmiana własnych typów punktów czerpalnych");

// The tree's columns
inline const char16_t *const kColumns[] = {
    u"Odcinek", u"Σqn [l/s]", u"q [l/s]", u"Dz/Dw [mm]", u"v [m/s]", u"i [‰]", u"Δh [m]", u"H od przyłącza [m]",
};
/// A section's remarks: %1 the flags' texts.
inline const QString kFlagsTip = QStringLiteral("Uwagi: %1");
// A whole sentence with its own full stop and no placeholder, unlike kFlagsTip above.
inline const QString kCriticalTip = QStringLiteral("Odcinek na drodze krytycznej.");

// The section's editor ('&' marks the key that, with Alt, moves into the field)
inline const QString kSectionTab = QStringLiteral("Dane odcinka");
// The two tab captions match kGoSection and kGoSettings in the View menu, without the '&'.
inline const QString kSettingsTab = QStringLiteral("Dane projektu");
inline const QString kNameLabel = QStringLiteral("&Nazwa");
inline const QString kSeriesLabel = QStringLiteral("&Seria rur");
inline const QString kDiameterLabel = QStringLiteral("Ś&rednica Dz [mm]");
inline const QString kAutomatic = QStringLiteral("automatycznie");
inline const QString kLengthLabel = QStringLiteral("Długość &L [m]");
inline const QString kRiseLabel = QStringLiteral("W&zniesienie [m]");
inline const QString kLocalLabel = QStringLiteral("Straty &miejscowe");
// The two ways of giving local losses: as a sum of coefficients Σζ, or as a percentage of the
// linear losses. kLocalValueName names the one number field used for either.
inline const QString kLocalZeta = QStringLiteral("Σζ");
inline const QString kLocalPercent = QStringLiteral("% strat liniowych");
inline const QString kLocalValueName = QStringLiteral("Wartość strat miejscowych");
inline const QString kExtraFlowLabel = QStringLiteral("Przepływ &dodatkowy [l/s]");
inline const QString kFixedFlowLabel = QStringLiteral("Przepływ st&ały [l/s]");
// Screen-reader name of the fixed flow's number field, with the same [l/s] unit as
// kFixedFlowLabel.
inline const QString kFixedFlowValueName = QStringLiteral("Wartość przepływu stałego [l/s]");
inline const QString kOutletsLabel = QStringLiteral("Punkty czerpalne na końcu odcinka");
// Two column headers, point type then count. Unlike kColumns, which holds char16_t pointers, these
// are QString objects built at start-up.
inline const QString kOutletColumns[] = {QStringLiteral("Punkt czerpalny"), QStringLiteral("Liczba")};
inline const QString kOutletTypeLabel = QStringLiteral("&Typ punktu");
inline const QString kOutletCountLabel = QStringLiteral("Licz&ba");
// The Alt letters of the section editor's labels (N, S, r, L, z, m, d, a, T, b, c, u) are all
// different.
inline const QString kOutletSet = QStringLiteral("Dodaj / zmień li&czbę");
inline const QString kOutletRemove = QStringLiteral("Usuń p&unkt");

// The project's settings
inline const QString kProjectNameLabel = QStringLiteral("&Nazwa projektu");
// The Alt letters of the project settings (N, A, U, b, d, T, m, C, o, l, y, s) are all different;
// N repeats the section editor's kNameLabel, which sits on the other tab.
inline const QString kAuthorLabel = QStringLiteral("&Autor");
inline const QString kNotesLabel = QStringLiteral("&Uwagi");
inline const QString kBuildingLabel = QStringLiteral("Rodzaj &budynku");
inline const QString kWaterLabel = QStringLiteral("Wo&da");
inline const QString kTemperatureLabel = QStringLiteral("&Temperatura wody [°C]");
inline const QString kVelocityLabel = QStringLiteral("Prędkość &max. [m/s]");
// Pressure is given in MPa, while kMeterLabel gives a loss in metres; kRequired shows the same
// head in m, kPa and MPa.
inline const QString kSupplyLabel = QStringLiteral("&Ciśnienie dyspozycyjne [MPa]");
inline const QString kSupplyValueName = QStringLiteral("Wartość ciśnienia dyspozycyjnego [MPa]");
inline const QString kMeterLabel = QStringLiteral("Strata na w&odomierzu [m]");
inline const QString kCatalogueLabel = QStringLiteral("Katalog rur: %1");
inline const QString kOwnTypesLabel = QStringLiteral("Własne typy punktów czerpa&lnych");
// Four headers in array order: the name, qn for cold and for warm water in l/s, and pmin in MPa.
inline const QString kOwnTypeColumns[] = {QStringLiteral("Nazwa"), QStringLiteral("qn, woda zimna [l/s]"),
                                          QStringLiteral("qn, woda ciepła [l/s]"), QStringLiteral("pmin [MPa]")};
inline const QString kOwnTypeAdd = QStringLiteral("Dodaj t&yp");
inline const QString kOwnTypeRemove = QStringLiteral("U&suń typ");
/// %1 a number that makes the name new.
inline const QString kNewOwnTypeName = QStringLiteral("Nowy typ punktu %1");

// What screen readers call the parts without a label of their own
inline const QString kTreeName = QStringLiteral("Drzewo odcinków");
inline const QString kOutletTableName = QStringLiteral("Punkty czerpalne odcinka");
inline const QString kStatusName = QStringLiteral("Wymagane ciśnienie");
inline const QString kSupplyStatusName = QStringLiteral("Bilans ciśnienia");
inline const QString kMessageName = QStringLiteral("Komunikat");
inline const QString kSchematicName = QStringLiteral("Schemat instalacji");
/// The schematic in words: %1 how many sections, %2 the critical path (or
/// kSchematicNoCritical), %3 the selected section.
inline const QString kSchematicDescription =
    QStringLiteral("Schemat instalacji, liczba odcinków: %1; droga krytyczna: %2; zaznaczony odcinek: %3.");
/// %1 the sections' names from the connection, %2 the critical outlet.
inline const QString kSchematicCritical = QStringLiteral("%1 (punkt krytyczny: %2)");
// The value for %2 of kSchematicDescription when there is no critical path.
inline const QString kSchematicNoCritical = QStringLiteral("brak");
// Placed between section names to write a path, with a space on each side. Joining 'Przyłącze' and
// 'Odcinek 1' gives 'Przyłącze → Odcinek 1', which can then fill %1 of kSchematicCritical.
inline const QString kSchematicPathJoint = QStringLiteral(" → ");

// The status line
/// %1 m, %2 kPa, %3 MPa, %4 the outlet, %5 its section.
inline const QString kRequired =
    QStringLiteral("Wymagane ciśnienie na przyłączu: %1 m = %2 kPa = %3 MPa; punkt krytyczny: %4 (odcinek „%5”)");
// The status line's other text beside kRequired, used when no outlet draws water; it has no
// placeholder.
inline const QString kNoCritical =
    QStringLiteral("Wymagane ciśnienie na przyłączu: brak punktów czerpalnych pobierających wodę tej instalacji");
/// %1 the available pressure [MPa], %2 the reserve or the shortfall [m].
inline const QString kReserve = QStringLiteral("Ciśnienie dyspozycyjne %1 MPa: zapas %2 m");
// Same placeholders as kReserve: %1 the available pressure in MPa, %2 the missing head in metres.
inline const QString kShortfall = QStringLiteral("Ciśnienie dyspozycyjne %1 MPa: brakuje %2 m");
inline const QString kNoSupply = QStringLiteral("Ciśnienie dyspozycyjne nie zostało podane");

// Faults of the fields: %1 the field as typed
inline const QString kNotANumber = QStringLiteral("„%1” nie jest liczbą; pole wraca do poprzedniej wartości.");

// The boxes
/// %1 the project's name or file.
inline const QString kAskSave = QStringLiteral("Projekt „%1” ma niezapisane zmiany. Czy zapisać je przed zamknięciem?");
/// %1 the section's name, %2 how many sections go with it.
inline const QString kAskDelete = QStringLiteral("Czy usunąć odcinek „%1” razem z odcinkami poniżej niego (razem %2)?");
/// %1 the autosave's time, %2 the project's file (or kUntitled).
inline const QString kAskRestore = QStringLiteral(
    "Po poprzednim uruchomieniu pozostała automatycznie zapisana kopia niezapisanego projektu (%1, %2).\n"
    "Czy ją przywrócić?");
/// %1 the project file, %2 why its catalogue could not be read.
inline const QString kCatalogueRefused =
    QStringLiteral("Projekt \"%1\" nie został otwarty, bo nie można wczytać jego katalogu rur:\n%2\n"
                   "Otwarty projekt pozostaje bez zmian.");
/// %1 the project file, %2 the reason.
inline const QString kProjectDoesNotFit =
    QStringLiteral("Projekt \"%1\" nie pasuje do katalogu rur \"%2\": %3\nOtwarty projekt pozostaje bez zmian.");
// %1 takes the table's file and is the only placeholder.
inline const QString kNothingToImport = QStringLiteral("Zestawienie \"%1\" nie zawiera żadnego wiersza.");
/// %1 the row, %2 the field.
inline const QString kImportBadNumber =
    QStringLiteral("Zestawienie \"%1\", wiersz %2: pole „%3” nie jest liczbą; projekt pozostaje bez zmian.");
inline const QString kOpenTitle = QStringLiteral("Otwórz projekt instalacji");
// Qt's ';;' form again: *.kvproj first, any file second.
inline const QString kOpenFilter = QStringLiteral("Projekt instalacji (*.kvproj);;Wszystkie zbiory (*)");
inline const QString kSaveTitle = QStringLiteral("Zapis projektu instalacji w formacie *.kvproj");

// The exports and the report
inline const QString kSchematicTitle = QStringLiteral("Eksport schematu instalacji (PNG, SVG lub PDF)");
// Three filters, one per format. A name can still be typed with another ending, which is the case
// kSchematicUnknownFormat below reports.
inline const QString kSchematicFilters = QStringLiteral("Obraz PNG (*.png);;Rysunek SVG (*.svg);;Dokument PDF (*.pdf)");
/// %1 the file.
inline const QString kSchematicUnknownFormat =
    QStringLiteral("Schemat nie został zapisany do \"%1\": nazwa zbioru musi kończyć się na .png, .svg albo .pdf.");
inline const QString kReportPdfTitle = QStringLiteral("Zapis raportu projektu w formacie *.pdf");
inline const QString kCsvTitle = QStringLiteral("Eksport tabeli odcinków w formacie *.csv");
inline const QString kJsonTitle = QStringLiteral("Eksport wyników projektu w formacie *.json");
/// An output that would land on an input: %1 the file, %2 what it is.
inline const QString kOverInput = QStringLiteral("Zbiór \"%1\" jest %2; nic nie zostało zapisane.");
// Fills %2 of kOverInput and is worded to follow 'jest'. kOverInput.arg(file).arg(kInputProject)
// reads 'Zbiór "file" jest plikiem tego projektu; nic nie zostało zapisane.'; kInputCatalogue is
// the other value.
inline const QString kInputProject = QStringLiteral("plikiem tego projektu");
inline const QString kInputCatalogue = QStringLiteral("katalogiem rur, z którego korzysta projekt");

}  // namespace korvena::texts::projectwindow
