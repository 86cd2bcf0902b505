// The fixed texts of the core, in one place: what the core's routines put
// in boxes, files and printed pages (the catalogue's problems, the notepad
// and its files, the printed table, the series overview's table and lines,
// the reasons the system gives). Each layer above keeps its own texts beside
// its code: platform/texts.h, chart/texts.h, app/texts.h, cli/texts.h.
#pragma once

#include "core/limits.h"
#include "core/version.h"

#include <QString>

namespace korvena::texts {

// Catalogue
/// The catalogue the program reads at start from its working directory.
inline const QString kCatalogueFileName = QStringLiteral("pipe_wod.dat");
/// A file that is not there; %1 is its name.
inline const QString kNoSuchFile = QStringLiteral("Brak zbioru \"%1\"");
inline const QString kPrefixPE = QStringLiteral("PE   - ");
inline const QString kPrefixPVC = QStringLiteral("PVC - ");
inline const QString kSuffixSPN = QStringLiteral("  (uszcz. trójw.)");
inline const QString kAnyDiameter = QStringLiteral("dowolna");

// Catalogue file problems (our own wording). %1 is the name of the file
// read ("pipe_wod.dat" when it is the working directory's), %2 the 1-based
// line number, %3 the reason; the reasons follow.
inline const QString kCatLineError = QStringLiteral("Błąd w zbiorze \"%1\", wiersz %2: %3.");
inline const QString kCatBadNumber = QStringLiteral("nieprawidłowa liczba „%1”");
inline const QString kCatControlChar = QStringLiteral("niedozwolony znak sterujący (kod %1)");
inline const QString kCatSeriesNoComma = QStringLiteral("w wierszu serii (RURTYP) brak przecinka przed nazwą");
inline const QString kCatSeriesUnquoted = QStringLiteral("nazwa serii nie jest ujęta w cudzysłowy");
inline const QString kCatTooFewFields = QStringLiteral("wiersz danych nie ma czterech pól rozdzielonych przecinkami");
inline const QString kCatNrkatUnquoted = QStringLiteral("numer katalogowy nie jest ujęty w cudzysłowy");
inline const QString kCatLineText = QStringLiteral("Treść wiersza: „%1”");
inline const QString kCatLoadedAbove = QStringLiteral("Wczytano tylko rury z wierszy powyżej (liczba rur: %1).");
inline const QString kCatTooManyPipes =
    QStringLiteral("Zbiór \"%1\" zawiera więcej rur, niż mieści tabela (%2). Liczba pominiętych wierszy danych: %3.");
inline const QString kCatNoEndLine = QStringLiteral(
    "Zbiór \"%1\" nie kończy się wierszem \"END\"; wczytano wszystkie wiersze do ostatniego (wiersz %2).");
inline const QString kCatEmpty = QStringLiteral("Zbiór \"%1\" jest pusty.");
/// Another catalogue opened from the menu and refused: the one in use stays.
inline const QString kCatUnchanged =
    QStringLiteral("Katalog rur nie został zmieniony: w użyciu pozostaje zbiór \"%1\".");
inline const QString kCatBlankLine = QStringLiteral("pusty wiersz");
inline const QString kCatEndLine = QStringLiteral("wiersz z napisem END (pominięty)");

// What the catalogue check finds beyond the loader's own notes: problems,
// then warnings (the file loads, but probably not as meant).
inline const QString kCatAfterEnd = QStringLiteral("wiersz za wierszem \"END\" (nie jest wczytywany)");
inline const QString kCatPipeOutsideSeries =
    QStringLiteral("rura przed pierwszym wierszem serii (RURTYP) nie należy do żadnej serii");
inline const QString kCatSeriesWithoutPipes = QStringLiteral("seria „%1” nie ma żadnej rury");
inline const QString kCatSeriesNameTooLong =
    QStringLiteral("nazwa serii „%1” jest dłuższa niż %2 znaków; program nie znajdzie rur tej serii");
/// The character after the comma is passed over as the opening quote: %1 that
/// character, %2 what is read in its stead.
inline const QString kCatSeriesNoOpeningQuote = QStringLiteral(
    "nazwa serii nie zaczyna się cudzysłowem: znak „%1” po przecinku jest pomijany i wczytywana jest nazwa „%2”");
inline const QString kCatNrkatNoOpeningQuote = QStringLiteral(
    "numer katalogowy nie zaczyna się cudzysłowem: znak „%1” po przecinku jest pomijany i wczytywany jest numer „%2”");
/// %1 the name or number as read, %2 the byte (0x81).
inline const QString kCatSeriesNotCodePage =
    QStringLiteral("nazwa serii „%1” zawiera bajt %2, którego nie ma w stronie kodowej Windows-1250: w zapisach "
                   "będzie w tym miejscu „?”, a korvena-cli nie znajdzie serii o takiej nazwie");
inline const QString kCatNrkatNotCodePage =
    QStringLiteral("numer katalogowy „%1” zawiera bajt %2, którego nie ma w stronie kodowej Windows-1250: w zapisach "
                   "będzie w tym miejscu „?”");
/// %1 what is negative (one of the three names below), %2 its value.
inline const QString kCatNegative = QStringLiteral("%1 %2 mm jest ujemna");
inline const QString kCatOuterDiameter = QStringLiteral("średnica zewnętrzna");
inline const QString kCatWall = QStringLiteral("ścianka");
inline const QString kCatRoughness = QStringLiteral("chropowatość");
inline const QString kCatWarnRoughness =
    QStringLiteral("chropowatość %1 mm jest większa niż %2 mm; czy nie podano jej w innej jednostce niż milimetry?");
inline const QString kCatWarnThickWall = QStringLiteral("ścianka %1 mm jest nie mniejsza niż połowa średnicy %2 mm");
inline const QString kCatWarnSeriesTwice =
    QStringLiteral("seria „%1” występuje już w wierszu %2; rury obu części trafią na jedną listę średnic");
inline const QString kCatWarnDiameterTwice = QStringLiteral("średnica %1 mm występuje już w tej serii (wiersz %2)");
inline const QString kCatWarnUtf8 = QStringLiteral(
    "zbiór wygląda na zapisany w UTF-8 („%1”), a jest czytany w Windows-1250: polskie litery będą zniekształcone");

// Files the user supplies or asks for
inline const QString kCannotRead = QStringLiteral("Nie można odczytać zbioru \"%1\": %2");
inline const QString kCannotSave = QStringLiteral("Nie można zapisać zbioru \"%1\":\r\n%2");
inline const QString kIsDirectory = QStringLiteral("to jest katalog, nie plik.");
inline const QString kReadOnly = QStringLiteral("plik jest tylko do odczytu.");
/// The file on the disk is shorter than what was written into it.
inline const QString kWrittenShort = QStringLiteral("na dysk trafiło tylko %1 z %2 bajtów.");
inline const QString kNotRegularFile = QStringLiteral("to nie jest zwykły plik, lecz np. potok lub urządzenie.");
/// %1 the largest size of such a file, in bytes.
inline const QString kFileTooBig =
    QStringLiteral("zbiór jest większy niż %1 bajtów, a tak duży nie bywa żaden zbiór tego rodzaju.");

}  // namespace korvena::texts

// Why the system refused a file (an errno value), as the reason of the
// messages above.
namespace korvena::texts::fileerrors {

inline const QString kNoEntry = QStringLiteral("nie ma takiego zbioru ani katalogu.");
inline const QString kNoPermission = QStringLiteral("brak uprawnień.");
inline const QString kNoSpace = QStringLiteral("brak miejsca na dysku.");
inline const QString kQuota = QStringLiteral("wyczerpany przydział miejsca na dysku.");
inline const QString kReadOnlyFileSystem = QStringLiteral("system plików jest tylko do odczytu.");
inline const QString kNotDirectory = QStringLiteral("część ścieżki nie jest katalogiem.");
inline const QString kLinkLoop = QStringLiteral("dowiązania symboliczne tworzą pętlę.");
inline const QString kNameTooLong = QStringLiteral("nazwa zbioru jest za długa.");
inline const QString kTooBig = QStringLiteral("zbiór przekroczyłby największy dozwolony rozmiar.");
inline const QString kInputOutput = QStringLiteral("błąd wejścia-wyjścia urządzenia.");
inline const QString kTooManyOpen = QStringLiteral("otwarto zbyt wiele zbiorów.");
inline const QString kBusy = QStringLiteral("zbiór jest w użyciu.");
inline const QString kNoDevice = QStringLiteral("brak urządzenia.");
inline const QString kOther = QStringLiteral("błąd systemu (kod %1).");

}  // namespace korvena::texts::fileerrors

namespace korvena::texts {

inline const QString kPrinterError = QStringLiteral("Błąd drukarki.");

// Input validation
inline const QString kLengthField = QStringLiteral("Pole długości");
inline const QString kFlowField = QStringLiteral("Pole przepływu");
inline const QString kLossFieldEmpty = QStringLiteral("     Przy dowolnej średnicy rury\r\npole straty max.");
inline const QString kLossField = QStringLiteral("Pole straty max.");
inline const QString kNameField = QStringLiteral("Pole nazwy odcinka projektowego\r\n      ");
inline const QString kSuffixMalformed = QStringLiteral(" zostało wypełnione nieprawidłowo !");
inline const QString kSuffixEmpty = QStringLiteral(" nie może zostać puste !");
inline const QString kSuffixTooLong =
    QStringLiteral(" zawiera zbyt długi zapis liczby: notatnik przechowuje najwyżej %1 znaków !")
        .arg(kInputTextCapacity);
inline const QString kFlowTooHigh = QStringLiteral("Przepływ nie może być większy od %1 [l/s]").arg(kFlowMax);
inline const QString kFlowTooLow = QStringLiteral("Przepływ nie może być mniejszy od %1 [l/s]").arg(kFlowMin);

// Calculation
inline const QString kNoPipeFits = QStringLiteral("     Dla podanych parametrów\r\nnie można dobrać odpowiedniej rury");
inline const QString kNoDiameterChosen =
    QStringLiteral("Średnica rury nie została wybrana z listy.\r\nWybierz średnicę z listy albo \"dowolna\".");
inline const QString kResultOutOfRange =
    QStringLiteral("Obliczenia dały wynik poza zakresem liczb.\r\nSprawdź dane wejściowe i katalog rur.");
inline const QString kSlopeOver300 =
    QStringLiteral("       Spadek przekracza %1 ‰\r\nzalecana zmiana danych wejściowych").arg(kUnitLossMax);

// A section given as texts (korvena-cli): choices the window offers only
// from its lists
inline const QString kUnknownSeries =
    QStringLiteral("W katalogu rur nie ma serii „%1” (serie katalogu wypisuje: korvena-cli catalogue).");
inline const QString kOutsideCodePage =
    QStringLiteral("Tekst „%1” zawiera znaki, których nie ma w stronie kodowej Windows-1250.");
inline const QString kSectionNo = QStringLiteral("Odcinek nr ");
inline const QString kTableNotHeader = QStringLiteral(
    "to nie jest nagłówek tabeli zapisanej przyciskiem „Zapis tabeli”, więc zbiór nie jest takim zestawieniem");
inline const QString kTableTooManyRows =
    QStringLiteral("zestawienie ma więcej niż %1 odcinków, a notatnik mieści najwyżej %1").arg(kTcSize);
inline const QString kTableTooManyFields =
    QStringLiteral("więcej niż %1 pól rozdzielonych średnikami (czy nazwa odcinka zawiera średnik?)");
inline const QString kTableTooFewFields = QStringLiteral("mniej niż %1 pól rozdzielonych średnikami");
inline const QString kTableFieldTooLong = QStringLiteral("pole „%1” ma %2 znaków, a mieści najwyżej %3: „%4”");
inline const QString kTableNotCodePage = QStringLiteral("bajt %1 nie jest znakiem strony kodowej Windows-1250");
inline const QString kTableNoRows = QStringLiteral("zestawienie nie zawiera żadnego odcinka");
inline const QString kTableCrOnly =
    QStringLiteral("wiersze zbioru kończą się samym znakiem CR (jak w dawnych komputerach Macintosh), "
                   "a zestawienie ma wiersze zakończone znakami CR LF albo LF");

}  // namespace korvena::texts

namespace korvena::texts::notepad {

inline const QString kHeader = QStringLiteral("Strelvik Polska S.A. - projektowanie instalacji ciśnieniowych");
inline const QString kSectionName = QStringLiteral("Nazwa odcinka projektowego : ");
inline const QString kPipeType = QStringLiteral("Typ rury : ");
inline const QString kDiameter = QStringLiteral("Zadana średnica rury : ");
inline const QString kLength = QStringLiteral("Zadana długość odcinka : ");
inline const QString kFlow = QStringLiteral("Zadany przepływ : ");
inline const QString kLossLimit = QStringLiteral("Zadana strata maksymalna : ");
inline const QString kResults = QStringLiteral("Wyniki obliczeń :");
inline const QString kDiameters = QStringLiteral("Średnice rury Dz/Dw : ");
inline const QString kCatalogueNumber = QStringLiteral("Nr katalogowy Strelvik : ");
inline const QString kUnitLoss = QStringLiteral("Strata jednostkowa : ");
inline const QString kTotalLoss = QStringLiteral("Strata całkowita : ");
inline const QString kVelocity = QStringLiteral("Prędkość  : ");
inline const QString kRoughness = QStringLiteral("Chropowatość : ");
inline const QString kUnitMm = QStringLiteral(" [mm]");
inline const QString kUnitM = QStringLiteral(" [m]");
inline const QString kUnitLps = QStringLiteral(" [l/s]");
inline const QString kUnitWaterColumn = QStringLiteral(" [m sł.w.]");
inline const QString kUnitMmMm = QStringLiteral(" [mm/mm]");
inline const QString kUnitPerMille = QStringLiteral(" [‰]");
inline const QString kUnitMps = QStringLiteral(" [m/s]");

/// The table file's header line: the twelve column titles.
inline const QString kTableHeader = QStringLiteral("Odcinek;Typ rury;Średnica;DŁugość;Przepływ;Strata max.;"
                                                   "Nr kat.;Średnice;Strata jedn.;Strata całk.;Prędkość;Chropowatość");

}  // namespace korvena::texts::notepad

namespace korvena::texts::print {

inline const QString kInputsGroup = QStringLiteral("Zadane parametry");
inline const QString kResultsGroup = QStringLiteral("Wyniki obliczeń");
inline const QString kTitle = QStringLiteral("Projektowanie instalacji ciśnieniowych Korvena");
inline const QString kCompany = QStringLiteral("Strelvik Polska S.A.");
inline const QString kBadPageNumberFormat = QStringLiteral("Format '%1' jest nieprawidłowy lub niezgodny z argumentem");

/// The two heading lines of each of the table's twelve columns.
inline const char16_t *const kColumnHeadings[12][2] = {
    {u"Odcinek", u"projektowy"},     {u"Typ rury", u""},        {u"Średnica", u"rury"},
    {u"Długość", u"L [m]"},          {u"Przepływ", u"Q [l/s]"}, {u"Strata max.", u"Hm [m sł.w.]"},
    {u"Nr kat.", u"Strelvik"},       {u"Średnice", u"[mm]"},    {u"Strata", u"jedn. [‰]"},
    {u"Strata całk.", u"[m sł.w.]"}, {u"Prędkość", u"[m/s]"},   {u"k", u"[mm]"},
};

}  // namespace korvena::texts::print

namespace korvena::texts::overview {

// The table's columns
inline const char16_t *const kColumns[] = {
    u"Dz/Dw [mm]", u"Nr kat.", u"k [mm]", u"i [‰]", u"h [m]", u"v [m/s]", u"Re", u"Ruch", u"h < hm", u"v w zakresie",
};
inline const QString kLaminar = QStringLiteral("laminarny");
inline const QString kTransitional = QStringLiteral("przejściowy");
inline const QString kTurbulent = QStringLiteral("turbulentny");
inline const QString kYes = QStringLiteral("tak");
inline const QString kNo = QStringLiteral("nie");

// The lines under the table
inline const QString kSmallestFitting = QStringLiteral(
    "Najmniejsza rura spełniająca hm i zakres prędkości: Dz/Dw %1 mm, nr kat. %2 (i = %3 ‰, v = %4 m/s).");
inline const QString kSmallestInBand =
    QStringLiteral("Najmniejsza rura o prędkości w zakresie: Dz/Dw %1 mm, nr kat. %2 (i = %3 ‰, v = %4 m/s).");
inline const QString kNoneFitting =
    QStringLiteral("Żadna rura serii nie spełnia jednocześnie warunku hm i zakresu prędkości.");
inline const QString kNoneInBand = QStringLiteral("Żadna rura serii nie ma prędkości w zakresie.");
inline const QString kWater = QStringLiteral("Woda %1 °C: lepkość kinematyczna ν = %2 mm²/s%3");
inline const QString kWaterReference = QStringLiteral(" (temperatura okna głównego)");
inline const QString kMainWindowLossDiffers =
    QStringLiteral("Okno główne wybiera rurę Dz/Dw %1 mm przy i = %2 ‰; dokładnie (woda %3 °C) i = %4 ‰.");

// Inputs the overview refuses
inline const QString kBadLength = QStringLiteral("Długość L musi być liczbą większą od 0.");
inline const QString kBadFlow = QStringLiteral("Przepływ Q musi być liczbą większą od 0.");
inline const QString kBadLossLimit = QStringLiteral("Strata max. hm musi być liczbą większą od 0 albo pozostać pusta.");
inline const QString kBadTemperature =
    QStringLiteral("Temperatura wody musi leżeć w zakresie od %1 do %2 °C.").arg(kTemperatureMin).arg(kTemperatureMax);
inline const QString kBadBand =
    QStringLiteral("Zakres prędkości: podaj dwie liczby nie mniejsze od 0, najpierw mniejszą (np. 0,5 i 1,5).");

// The nomogram
inline const QString kChartTitle = QStringLiteral("%1 – woda %2 °C");
inline const QString kVelocityLine = QStringLiteral("v = %1 m/s");
inline const QString kAllowedLine = QStringLiteral("i dop. = %1 ‰");

// The printed overview
inline const QString kPrintTitle = QStringLiteral("Przegląd serii rur");
inline const QString kPrintCatalogue = QStringLiteral("Katalog rur: %1");
inline const QString kPrintSeries = QStringLiteral("Seria: %1");
inline const QString kPrintInputs = QStringLiteral("L = %1 m,  Q = %2 l/s,  hm = %3 m,  prędkość od %4 do %5 m/s");
inline const QString kPrintDate = QStringLiteral("Data: %1");
inline const QString kNoLimit = QStringLiteral("–");
inline const QString kPrintLegend =
    QStringLiteral("Pogrubiona: rura, którą wybiera okno główne (pierwsza z h < hm); kursywa: prędkość poza zakresem.");

/// The overview's csv header: machine-readable column names.
inline const QString kCsvHeader = QStringLiteral("Dz;Dw;nr_kat;k_mm;i_permille;h_m;v_ms;Re;regime;fits");

}  // namespace korvena::texts::overview

namespace korvena::texts::project {

// The standard's outlet types (draw-off fittings), as the user reads them.
inline const QString kOutletTapDN15 = QStringLiteral("Zawór czerpalny bez perlatora DN15");
inline const QString kOutletTapDN20 = QStringLiteral("Zawór czerpalny bez perlatora DN20");
inline const QString kOutletTapDN25 = QStringLiteral("Zawór czerpalny bez perlatora DN25");
inline const QString kOutletAeratedTapDN10 = QStringLiteral("Zawór czerpalny z perlatorem DN10");
inline const QString kOutletAeratedTapDN15 = QStringLiteral("Zawór czerpalny z perlatorem DN15");
inline const QString kOutletShowerHeadDN15 = QStringLiteral("Głowica natrysku DN15");
inline const QString kOutletFlushValveDN15 = QStringLiteral("Płuczka ciśnieniowa DN15");
inline const QString kOutletFlushValveDN20 = QStringLiteral("Płuczka ciśnieniowa DN20");
inline const QString kOutletFlushValveDN25 = QStringLiteral("Płuczka ciśnieniowa DN25");
inline const QString kOutletUrinalValveDN15 = QStringLiteral("Zawór spłukujący pisuaru DN15");
inline const QString kOutletDishwasherDN15 = QStringLiteral("Zmywarka do naczyń (domowa) DN15");
inline const QString kOutletWashingMachineDN15 = QStringLiteral("Pralka automatyczna DN15");
inline const QString kOutletShowerMixerDN15 = QStringLiteral("Bateria natryskowa DN15");
inline const QString kOutletBathMixerDN15 = QStringLiteral("Bateria wannowa DN15");
inline const QString kOutletSinkMixerDN15 = QStringLiteral("Bateria zlewozmywakowa DN15");
inline const QString kOutletBasinMixerDN15 = QStringLiteral("Bateria umywalkowa DN15");
inline const QString kOutletSitzBathMixerDN15 = QStringLiteral("Bateria do wanny do siedzenia DN15");
inline const QString kOutletMixerDN20 = QStringLiteral("Bateria z mieszalnikiem DN20");
inline const QString kOutletCisternDN15 = QStringLiteral("Płuczka zbiornikowa DN15");
inline const QString kOutletWaterBoilerDN15 = QStringLiteral("Warnik elektryczny DN15");

// The kinds of building of the design-flow table.
inline const QString kBuildingResidential = QStringLiteral("budynek mieszkalny");
inline const QString kBuildingOffice = QStringLiteral("budynek biurowy lub administracyjny");

// The calculation's flags, as the csv and the report show them.
inline const QString kFlagOverVelocity = QStringLiteral("v ponad limit");
inline const QString kFlagNoPipeWithinLimit = QStringLiteral("żadna rura serii w limicie v");
inline const QString kFlagNotSized = QStringLiteral("niezwymiarowany");
inline const QString kFlagUnknownSeries = QStringLiteral("nieznana seria");
inline const QString kFlagUnknownDiameter = QStringLiteral("średnicy nie ma w serii");
inline const QString kFlagUnknownOutlet = QStringLiteral("nieznany punkt czerpalny");
inline const QString kFlagUnknownBuilding = QStringLiteral("nieznany rodzaj budynku");
inline const QString kFlagDetached = QStringLiteral("poza drzewem odcinków");

// The waters.
inline const QString kWaterCold = QStringLiteral("zimna");
inline const QString kWaterHot = QStringLiteral("ciepła");

/// The section csv's header: machine-readable column names with units.
inline const QString kCsvHeader = QStringLiteral(
    "id;parent;name;series;sum_qn_ls;q_ls;Dz_mm;Dw_mm;nr_kat;v_ms;Re;lambda;i_permille;h_lin_m;h_local_m;dh_m;"
    "head_m;flags");

// The text report.
inline const QString kReportTitle = QStringLiteral("Projekt instalacji: %1");
inline const QString kReportAuthor = QStringLiteral("Autor: %1");
inline const QString kReportBuilding = QStringLiteral("Budynek: %1");
inline const QString kReportWater =
    QStringLiteral("Woda: %1, temperatura %2 °C, lepkość kinematyczna ν = %3 mm²/s, g = %4 m/s²");
inline const QString kReportVelocityMax = QStringLiteral("Największa prędkość przy doborze średnicy: %1 m/s");
/// The section table's columns.
inline const char16_t *const kReportColumns[] = {
    u"Odcinek", u"Σqn [l/s]", u"q [l/s]", u"Dz/Dw [mm]", u"v [m/s]", u"i [‰]", u"L [m]", u"Δh [m]", u"H [m]", u"Uwagi",
};
inline const QString kReportCriticalTitle = QStringLiteral("Droga krytyczna: %1 (odcinek %2)");
inline const QString kReportPathLine = QStringLiteral("  %1: wzniesienie %2 m + straty %3 m = %4 m, razem %5 m");
inline const QString kReportPMin = QStringLiteral("  ciśnienie przed punktem czerpalnym %1 MPa = %2 m");
inline const QString kReportMeter = QStringLiteral("  strata na wodomierzu %1 m");
inline const QString kReportRequired = QStringLiteral("Wymagane ciśnienie na przyłączu: %1 m = %2 kPa = %3 MPa");
inline const QString kReportNoCritical = QStringLiteral("Żaden punkt czerpalny nie pobiera wody tej instalacji.");
inline const QString kReportSupplySufficient =
    QStringLiteral("Ciśnienie dyspozycyjne %1 MPa = %2 m: wystarcza, zapas %3 m.");
inline const QString kReportSupplyShort =
    QStringLiteral("Ciśnienie dyspozycyjne %1 MPa = %2 m: nie wystarcza, brakuje %3 m.");
inline const QString kReportNoSupply = QStringLiteral("Ciśnienie dyspozycyjne na przyłączu nie zostało podane.");
// The schematic's boxes: the pipe (%1 its Dz) and the design flow.
inline const QString kSchematicPipe = QStringLiteral("Dz %1 mm");
inline const QString kSchematicNoPipe = QStringLiteral("bez rury");
inline const QString kSchematicFlow = QStringLiteral("q = %1 l/s");
// The printed report.
inline const QString kPrintDate = QStringLiteral("Data: %1");
inline const QString kPrintCatalogue = QStringLiteral("Katalog rur: %1");
inline const QString kPrintNotes = QStringLiteral("Uwagi: %1");
inline const QString kPrintPageNumber = QStringLiteral("Strona %d");
inline const QString kPrintMethodTitle = QStringLiteral("Metoda obliczeń");
inline const QString kPrintTableTitle = QStringLiteral("Odcinki");
inline const QString kPrintBalanceTitle = QStringLiteral("Bilans ciśnienia na drodze krytycznej");
inline const QString kPrintSchematicTitle = QStringLiteral("Schemat instalacji");
inline const QString kPrintSchematicUnlabelled =
    QStringLiteral("Odcinków jest zbyt wiele, by podpisać je na jednej stronie; opisuje je tabela odcinków.");
/// The remarks under a flagged section's row; %1 the flags.
inline const QString kPrintRemarks = QStringLiteral("uwagi: %1");
/// One branch of the design-flow formula: %1 a, %2 b, %3 the sign and c, %4
/// its conditions.
inline const QString kMethodFlowBranch = QStringLiteral("q = %1 · Σqn^%2 %3 [l/s] %4");
inline const QString kMethodFlowSumMax = QStringLiteral("dla Σqn ≤ %1 l/s");
inline const QString kMethodFlowSingleBelow = QStringLiteral("gdy każdy qn < %1 l/s");
inline const QString kMethodFlowOtherwise = QStringLiteral("w pozostałych przypadkach");
inline const QString kMethodFlowRule = QStringLiteral("Przepływ obliczeniowy (PN-92/B-01706, %1):");
inline const QString kMethodFlowClamp = QStringLiteral(
    "q nie mniejszy od największego qn i nie większy od Σqn; potem dodane przepływy stałe; przepływ zadany "
    "zastępuje obliczony.");
inline const QString kMethodFriction = QStringLiteral(
    "Straty liniowe: λ z równania Colebrooka-White'a (λ = 64/Re dla Re < 2300), i = λ · v² / (2 · g · Dw), "
    "h = i · L.");
inline const QString kMethodLocal =
    QStringLiteral("Straty miejscowe: Σζ · v² / (2 · g) albo procent strat liniowych; Δh = h + hm.");
/// %1 the viscosity [mm2/s], %2 the temperature, %3 g, %4 the density,
/// %5 metres of water to an MPa.
inline const QString kMethodConstants =
    QStringLiteral("ν = %1 mm²/s przy %2 °C, g = %3 m/s², ρ = %4 kg/m³, 1 MPa = %5 m słupa wody.");
inline const QString kMethodHead = QStringLiteral(
    "Wysokość ciśnienia na przyłączu: suma (wzniesienie + Δh) od przyłącza do punktu czerpalnego, ciśnienie "
    "przed punktem i strata na wodomierzu.");
// The project file. A refusal is "<where>: <reason>", the place being a
// section, an entry of a list and a key, joined by ", ".
/// A project file that could not be read; %1 the file, %2 the reason.
inline const QString kFileRefused = QStringLiteral("Nie można wczytać projektu \"%1\": %2");
inline const QString kAtSection = QStringLiteral("odcinek „%1”");
/// A section without a usable id: %1 its 1-based place in "sections".
inline const QString kAtSectionNo = QStringLiteral("odcinek nr %1 na liście „sections”");
inline const QString kAtOutlet = QStringLiteral("wylot nr %1");
inline const QString kAtOutletType = QStringLiteral("typ wylotu nr %1 na liście „outlet_types”");
inline const QString kAtKey = QStringLiteral("klucz „%1”");
inline const QString kWhereReason = QStringLiteral("%1: %2");

inline const QString kNotJson = QStringLiteral("to nie jest poprawny zbiór JSON (błąd w wierszu %1, w kolumnie %2).");
inline const QString kNotObject = QStringLiteral("zbiór JSON nie jest obiektem, więc nie jest projektem instalacji.");
inline const QString kOtherFormat = QStringLiteral("to nie jest projekt instalacji: wartością musi być „%1”.");
/// %1 the version in the file, %2 the newest this program reads.
inline const QString kNewerVersion = QStringLiteral(
    "projekt zapisała nowsza wersja programu (wersja formatu %1); ten program czyta wersję %2 i starsze.");
inline const QString kBadVersion = QStringLiteral("wersja formatu %1 nie istnieje.");
/// %1 the most bytes.
inline const QString kTooBig = QStringLiteral("zbiór jest większy niż %1 bajtów.");
/// %1 the most sections.
inline const QString kTooManySections = QStringLiteral("projekt ma więcej niż %1 odcinków.");
inline const QString kMissing = QStringLiteral("brak tego klucza.");
inline const QString kNotText = QStringLiteral("wartość musi być tekstem.");
inline const QString kNotNumber = QStringLiteral("wartość musi być liczbą.");
inline const QString kNotNumberOrNull = QStringLiteral("wartość musi być liczbą albo null.");
inline const QString kNotTextOrNull = QStringLiteral("wartość musi być tekstem (identyfikatorem odcinka) albo null.");
inline const QString kNotList = QStringLiteral("wartość musi być listą [...].");
inline const QString kNotEntryObject = QStringLiteral("pozycja listy musi być obiektem {...}.");
inline const QString kBadDiameter =
    QStringLiteral("wartość musi być liczbą (średnicą zewnętrzną Dz w mm) albo „auto”.");
/// %1 the value as read. The ranges a number must lie in:
inline const QString kNotNonNegative = QStringLiteral("wartość %1 musi być liczbą skończoną nie mniejszą od 0.");
inline const QString kNotPositive = QStringLiteral("wartość %1 musi być liczbą skończoną większą od 0.");
inline const QString kNotFinite = QStringLiteral("wartość %1 musi być liczbą skończoną.");
inline const QString kNotCount = QStringLiteral("liczba %1 musi być liczbą całkowitą od 0 do %2.");
/// %1 the value, %2 and %3 the range (kTemperatureMin, kTemperatureMax).
inline const QString kBadTemperature = QStringLiteral("temperatura %1 °C musi leżeć w zakresie od %2 do %3 °C.");
inline const QString kBadWater = QStringLiteral("woda musi być „cold” (zimna) albo „hot” (ciepła), a jest „%1”.");
/// %1 the kind as read, %2 the kinds known.
inline const QString kBadBuilding = QStringLiteral("nieznany rodzaj budynku „%1” (znane: %2).");
inline const QString kBothLocalLosses =
    QStringLiteral("podano jednocześnie „zeta” i „local_percent”; straty miejscowe podaje się jednym z nich.");
inline const QString kEmptyId = QStringLiteral("identyfikator odcinka nie może być pusty.");
/// %1 the id, %2 the 1-based place of the section that has it first.
inline const QString kDuplicateId = QStringLiteral("identyfikator „%1” ma już odcinek nr %2 na liście „sections”.");
inline const QString kEmptyOutletTypeName = QStringLiteral("nazwa typu wylotu nie może być pusta.");
inline const QString kDuplicateOutletType = QStringLiteral("typ wylotu „%1” jest już zdefiniowany na tej liście.");
inline const QString kUnknownOutletType =
    QStringLiteral("nieznany typ wylotu „%1” (nie ma go w tablicy ani na liście „outlet_types” projektu).");
inline const QString kUnknownParent = QStringLiteral("nie ma odcinka „%1”, który miałby być odcinkiem nadrzędnym.");
inline const QString kNoRoot = QStringLiteral(
    "projekt nie ma odcinka początkowego (przyłącza): dokładnie jeden odcinek musi mieć „parent” równe null.");
/// %1 the first root's id.
inline const QString kSecondRoot =
    QStringLiteral("drugi odcinek początkowy (bez odcinka nadrzędnego); pierwszym jest „%1”, a może być tylko jeden.");
inline const QString kCycle =
    QStringLiteral("odcinki nadrzędne tworzą pętlę, więc odcinek nie jest połączony z przyłączem.");

// The project against the catalogue
inline const QString kNoSeries = QStringLiteral("nie wybrano serii rur.");
inline const QString kSeriesNotInCatalogue = QStringLiteral("w katalogu rur nie ma serii „%1”.");
/// %1 the series, %2 the Dz, %3 the Dz the series has.
inline const QString kDiameterNotInSeries =
    QStringLiteral("seria „%1” nie ma rury o średnicy zewnętrznej %2 mm (są: %3).");

}  // namespace korvena::texts::project

namespace korvena::texts::projectedit {

// The edits of a project's tree. %1 a section's id or name.
inline const QString kNoSuchSection = QStringLiteral("W projekcie nie ma odcinka „%1”.");
inline const QString kNothingBesideRoot =
    QStringLiteral("Obok przyłącza nie można dodać odcinka: przyłącze jest jedynym odcinkiem początkowym.");
inline const QString kRootStays =
    QStringLiteral("Przyłącze jest początkiem projektu: nie można go usunąć ani przenieść.");
/// %1 the section moved, %2 the chosen parent below it.
inline const QString kIntoOwnSubtree =
    QStringLiteral("Odcinka „%1” nie można przenieść pod odcinek „%2”, który leży poniżej niego.");

// The project's own outlet types. %1 a type's name, %2 a section's name.
inline const QString kOutletTypeInUse = QStringLiteral(
    "Typ punktu czerpalnego „%1” jest użyty w odcinku „%2”: najpierw usuń go z punktów czerpalnych odcinka.");
inline const QString kNoSuchOwnOutletType = QStringLiteral("Projekt nie ma własnego typu punktu czerpalnego „%1”.");
inline const QString kOwnOutletTypeTaken = QStringLiteral("Projekt ma już własny typ punktu czerpalnego „%1”.");

}  // namespace korvena::texts::projectedit
