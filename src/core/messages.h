// Every fixed text the program shows or writes, in one place: the boxes
// and files (korvena::texts), the windows' captions (texts::window), the
// command line (texts::cli), printing and saving.
#pragma once

#include "core/limits.h"
#include "core/version.h"

#include <QString>

namespace korvena::texts {

// Catalogue
/// The catalogue the program reads at start from its working directory.
inline const QString kCatalogueFileName = QStringLiteral("pipe_wod.dat");
// %1 is a path, put in double quotes.
inline const QString kNoSuchFile = QStringLiteral("Brak zbioru \"%1\"");
// Filled while the header's constants are initialized. kNoSuchFile must stay defined above this
// line so that it is ready first; %1 becomes pipe_wod.dat.
inline const QString kMissingFile = kNoSuchFile.arg(kCatalogueFileName);
inline const QString kPrefixPE = QStringLiteral("PE   - ");
inline const QString kPrefixPVC = QStringLiteral("PVC - ");
inline const QString kSuffixSPN = QStringLiteral("  (uszcz. trójw.)");
inline const QString kAnyDiameter = QStringLiteral("dowolna");
// The same text as kTypeCaptionPE. The spaces around it are part of the caption.
inline const QString kTypeCaptionStart = QStringLiteral("  Typ rury  (PE)    ");
inline const QString kTypeCaptionPE = QStringLiteral("  Typ rury  (PE)    ");
inline const QString kTypeCaptionPVC = QStringLiteral("  Typ rury  (PVC)  ");

// Catalogue file problems (our own wording). %1 is the name of the file
// read ("pipe_wod.dat" when it is the working directory's), %2 the 1-based
// line number, %3 the reason; the reasons follow.
inline const QString kCatLineError = QStringLiteral("Błąd w zbiorze \"%1\", wiersz %2: %3.");
// %1 is the text that does not read as a number. Like every reason of kCatLineError, it has no
// final period, because the template adds one after %3.
inline const QString kCatBadNumber = QStringLiteral("nieprawidłowa liczba „%1”");
// %1 is the character's numeric code.
inline const QString kCatControlChar = QStringLiteral("niedozwolony znak sterujący (kod %1)");
inline const QString kCatSeriesNoComma = QStringLiteral("w wierszu serii (RURTYP) brak przecinka przed nazwą");
inline const QString kCatSeriesUnquoted = QStringLiteral("nazwa serii nie jest ujęta w cudzysłowy");
inline const QString kCatTooFewFields = QStringLiteral("wiersz danych nie ma czterech pól rozdzielonych przecinkami");
inline const QString kCatNrkatUnquoted = QStringLiteral("numer katalogowy nie jest ujęty w cudzysłowy");
inline const QString kCatLineText = QStringLiteral("Treść wiersza: „%1”");
inline const QString kCatLoadedAbove = QStringLiteral("Wczytano tylko rury z wierszy powyżej (liczba rur: %1).");
// %1 is the file, %2 the table's capacity in pipes, %3 the count of data lines left out.
inline const QString kCatTooManyPipes =
    QStringLiteral("Zbiór \"%1\" zawiera więcej rur, niż mieści tabela (%2). Liczba pominiętych wierszy danych: %3.");
// %1 is the file, %2 the number of the last line read.
inline const QString kCatNoEndLine = QStringLiteral(
    "Zbiór \"%1\" nie kończy się wierszem \"END\"; wczytano wszystkie wiersze do ostatniego (wiersz %2).");
// %1 is the file.
inline const QString kCatEmpty = QStringLiteral("Zbiór \"%1\" jest pusty.");
/// Another catalogue opened from the menu and refused: the one in use stays.
inline const QString kCatUnchanged =
    QStringLiteral("Katalog rur nie został zmieniony: w użyciu pozostaje zbiór \"%1\".");
inline const QString kCatBlankLine = QStringLiteral("pusty wiersz");
inline const QString kCatEndLine = QStringLiteral("wiersz z napisem END (pominięty)");

// What the catalogue check finds beyond the loader's own notes: problems,
// then warnings (the file loads, but probably not as meant).
inline const QString kCatAfterEnd = QStringLiteral("wiersz za wierszem \"END\" (nie jest wczytywany)");
// Like the other reasons in this group, it ends without a period, so it can sit in the %3 of
// kCatLineError.
inline const QString kCatPipeOutsideSeries =
    QStringLiteral("rura przed pierwszym wierszem serii (RURTYP) nie należy do żadnej serii");
// %1 is the series name.
inline const QString kCatSeriesWithoutPipes = QStringLiteral("seria „%1” nie ma żadnej rury");
// %1 is the name, %2 the longest name allowed, counted in characters.
inline const QString kCatSeriesNameTooLong =
    QStringLiteral("nazwa serii „%1” jest dłuższa niż %2 znaków; program nie znajdzie rur tej serii");
/// The character after the comma is passed over as the opening quote: %1 that
/// character, %2 what is read in its stead.
inline const QString kCatSeriesNoOpeningQuote = QStringLiteral(
    "nazwa serii nie zaczyna się cudzysłowem: znak „%1” po przecinku jest pomijany i wczytywana jest nazwa „%2”");
// Placeholders as in kCatSeriesNoOpeningQuote above: %1 is the character passed over, %2 the
// number read in its place.
inline const QString kCatNrkatNoOpeningQuote = QStringLiteral(
    "numer katalogowy nie zaczyna się cudzysłowem: znak „%1” po przecinku jest pomijany i wczytywany jest numer „%2”");
/// %1 the name or number as read, %2 the byte (0x81).
inline const QString kCatSeriesNotCodePage =
    QStringLiteral("nazwa serii „%1” zawiera bajt %2, którego nie ma w stronie kodowej Windows-1250: w zapisach "
                   "będzie w tym miejscu „?”, a korvena-cli nie znajdzie serii o takiej nazwie");
// As kCatSeriesNotCodePage: %1 is the number as read, %2 the byte.
inline const QString kCatNrkatNotCodePage =
    QStringLiteral("numer katalogowy „%1” zawiera bajt %2, którego nie ma w stronie kodowej Windows-1250: w zapisach "
                   "będzie w tym miejscu „?”");
/// %1 what is negative (one of the three names below), %2 its value.
inline const QString kCatNegative = QStringLiteral("%1 %2 mm jest ujemna");
// Each of the three names put into kCatNegative is a feminine noun, which is what the ending of
// ujemna needs.
inline const QString kCatOuterDiameter = QStringLiteral("średnica zewnętrzna");
inline const QString kCatWall = QStringLiteral("ścianka");
inline const QString kCatRoughness = QStringLiteral("chropowatość");
// %1 is the roughness read, %2 the plausible maximum; both are in millimetres.
inline const QString kCatWarnRoughness =
    QStringLiteral("chropowatość %1 mm jest większa niż %2 mm; czy nie podano jej w innej jednostce niż milimetry?");
// %1 is the wall, %2 the diameter; both are in millimetres.
inline const QString kCatWarnThickWall = QStringLiteral("ścianka %1 mm jest nie mniejsza niż połowa średnicy %2 mm");
// %1 is the series name, %2 the line where it first appeared.
inline const QString kCatWarnSeriesTwice =
    QStringLiteral("seria „%1” występuje już w wierszu %2; rury obu części trafią na jedną listę średnic");
// %1 is the diameter, %2 the line where it first appeared in this series.
inline const QString kCatWarnDiameterTwice = QStringLiteral("średnica %1 mm występuje już w tej serii (wiersz %2)");
// %1 is a sample of the text that looks like UTF-8.
inline const QString kCatWarnUtf8 = QStringLiteral(
    "zbiór wygląda na zapisany w UTF-8 („%1”), a jest czytany w Windows-1250: polskie litery będą zniekształcone");

// Files the user supplies or asks for
inline const QString kCannotRead = QStringLiteral("Nie można odczytać zbioru \"%1\": %2");
// CR LF puts the reason on a line of its own. The reasons given here end with a period, because
// this template adds none.
inline const QString kCannotSave = QStringLiteral("Nie można zapisać zbioru \"%1\":\r\n%2");
// Reasons for kCannotRead and kCannotSave end with their own period; these two templates add none
// after %2.
inline const QString kIsDirectory = QStringLiteral("to jest katalog, nie plik.");
inline const QString kReadOnly = QStringLiteral("plik jest tylko do odczytu.");
/// The file on the disk is shorter than what was written into it.
inline const QString kWrittenShort = QStringLiteral("na dysk trafiło tylko %1 z %2 bajtów.");
// A reason for kCannotRead, used for a handle that is neither a regular file nor a folder.
inline const QString kNotRegularFile = QStringLiteral("to nie jest zwykły plik, lecz np. potok lub urządzenie.");
/// %1 the largest size of such a file, in bytes.
inline const QString kFileTooBig =
    QStringLiteral("zbiór jest większy niż %1 bajtów, a tak duży nie bywa żaden zbiór tego rodzaju.");

// Why the system refused a file (an errno value), as the reason of the two
// messages above.
namespace fileerrors {
// Each of these ends with a period, as the closing reason of kCannotRead or kCannotSave.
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
// %1 is the system's numeric code.
inline const QString kOther = QStringLiteral("błąd systemu (kod %1).");
}  // namespace fileerrors

// Printing
inline const QString kCannotPrintToFile = QStringLiteral("Nie można zapisać wydruku do pliku „%1”.");
// %1 is the printer's name.
inline const QString kCannotStartOnPrinter = QStringLiteral("Nie można rozpocząć wydruku na drukarce „%1”.");
inline const QString kNoPrinter = QStringLiteral("Brak drukarki: nie można rozpocząć wydruku.");
inline const QString kPrinterRefused = QStringLiteral("Wydruk nie powiódł się: drukarka nie przyjęła dokumentu.");
inline const QString kCannotStartPage = QStringLiteral("Nie można rozpocząć nowej strony wydruku.");
inline const QString kPrinterError = QStringLiteral("Błąd drukarki.");

// Input validation
inline const QString kLengthField = QStringLiteral("Pole długości");
// The field names are joined with a suffix from below. For example, kFlowField + kSuffixEmpty
// gives "Pole przepływu nie może zostać puste !". Every suffix starts with a space for this.
inline const QString kFlowField = QStringLiteral("Pole przepływu");
// The leading spaces and the CR LF break this name over two lines before the suffix.
inline const QString kLossFieldEmpty = QStringLiteral("     Przy dowolnej średnicy rury\r\npole straty max.");
inline const QString kLossField = QStringLiteral("Pole straty max.");
// Ends with CR LF and spaces, so the suffix that follows starts on a new, indented line.
inline const QString kNameField = QStringLiteral("Pole nazwy odcinka projektowego\r\n      ");
inline const QString kSuffixMalformed = QStringLiteral(" zostało wypełnione nieprawidłowo !");
inline const QString kSuffixEmpty = QStringLiteral(" nie może zostać puste !");
// Filled when the header's constants are initialized: kInputTextCapacity 6 gives "najwyżej 6
// znaków". %1 is no longer free for callers.
inline const QString kSuffixTooLong =
    QStringLiteral(" zawiera zbyt długi zapis liczby: notatnik przechowuje najwyżej %1 znaków !")
        .arg(kInputTextCapacity);
// The limit is filled from limits.h, so the text reads 2000 and follows kFlowMax if that value
// changes.
inline const QString kFlowTooHigh = QStringLiteral("Przepływ nie może być większy od %1 [l/s]").arg(kFlowMax);
// Filled from kFlowMin, so the text reads 1.
inline const QString kFlowTooLow = QStringLiteral("Przepływ nie może być mniejszy od %1 [l/s]").arg(kFlowMin);

// Calculation
inline const QString kNoPipeFits = QStringLiteral("     Dla podanych parametrów\r\nnie można dobrać odpowiedniej rury");
// The CR LF between the two sentences breaks the message into two lines.
inline const QString kNoDiameterChosen =
    QStringLiteral("Średnica rury nie została wybrana z listy.\r\nWybierz średnicę z listy albo \"dowolna\".");
inline const QString kResultOutOfRange =
    QStringLiteral("Obliczenia dały wynik poza zakresem liczb.\r\nSprawdź dane wejściowe i katalog rur.");
// The number comes from kUnitLossMax, not from the 300 in the constant's name; the text reads "300
// ‰" only while the limit is 300.
inline const QString kSlopeOver300 =
    QStringLiteral("       Spadek przekracza %1 ‰\r\nzalecana zmiana danych wejściowych").arg(kUnitLossMax);

// A section given as texts (korvena-cli): choices the window offers only
// from its lists
inline const QString kUnknownSeries =
    QStringLiteral("W katalogu rur nie ma serii „%1” (serie katalogu wypisuje: korvena-cli catalogue).");
// %1 is the text that holds the characters.
inline const QString kOutsideCodePage =
    QStringLiteral("Tekst „%1” zawiera znaki, których nie ma w stronie kodowej Windows-1250.");

// Notepad
inline const QString kNotepadFull =
    QStringLiteral("Pojemność notatnika została wyczerpana ( %1 wyliczeń )").arg(kTcSize);
// Fixed messages without placeholders.
inline const QString kNoNewCalculation = QStringLiteral("Nie przeprowadzono nowych obliczeń");
inline const QString kNotepadEmpty = QStringLiteral("Notatnik jest jeszcze pusty");
// %1 is set in parentheses. Its lines are broken with LF alone, unlike the CR LF of most messages
// above.
inline const QString kConfirmEnd =
    QStringLiteral("Notatnik zawiera odcinki, które nie zostały zapisane, wyeksportowane ani wydrukowane (%1).\n"
                   "Czy zakończyć program i utracić je?");
// Asks before both the notepad and the table are cleared.
inline const QString kConfirmClear = QStringLiteral("Czy napewno chcesz skasować cały notatnik i tabelę ?");
inline const QString kSectionNo = QStringLiteral("Odcinek nr ");
// Dialog titles, one for each of the two save buttons.
inline const QString kSaveNotepadTitle = QStringLiteral("Zapis notatnika w zbiorze typu *.txt");
inline const QString kSaveTableTitle = QStringLiteral("Zapis tabeli wynikowej w formacie *.csv");

// Application
inline const QString kAppTitle = QStringLiteral("Korvena");

// A table saved by the export, read back into the notepad. %1 is the file,
// %2 the 1-based line, %3 the reason; the reasons follow.
inline const QString kTableRefused =
    QStringLiteral("Zestawienie \"%1\" nie zostało wczytane; notatnik pozostaje bez zmian.\nWiersz %2: %3.");
// Reasons for kTableRefused. None ends with a period, because that template adds one after %3.
inline const QString kTableNotHeader = QStringLiteral(
    "to nie jest nagłówek tabeli zapisanej przyciskiem „Zapis tabeli”, więc zbiór nie jest takim zestawieniem");
// Both %1 are filled with kTcSize at initialization, since arg replaces every occurrence of the
// lowest number. The text therefore reads 20 twice.
inline const QString kTableTooManyRows =
    QStringLiteral("zestawienie ma więcej niż %1 odcinków, a notatnik mieści najwyżej %1").arg(kTcSize);
// %1 is left for the caller: the number of fields a table row has.
inline const QString kTableTooManyFields =
    QStringLiteral("więcej niż %1 pól rozdzielonych średnikami (czy nazwa odcinka zawiera średnik?)");
inline const QString kTableTooFewFields = QStringLiteral("mniej niż %1 pól rozdzielonych średnikami");
// %1 is the field's name, %2 its length, %3 the most it holds, %4 its text.
inline const QString kTableFieldTooLong = QStringLiteral("pole „%1” ma %2 znaków, a mieści najwyżej %3: „%4”");
// %1 is the byte.
inline const QString kTableNotCodePage = QStringLiteral("bajt %1 nie jest znakiem strony kodowej Windows-1250");
inline const QString kTableNoRows = QStringLiteral("zestawienie nie zawiera żadnego odcinka");
inline const QString kTableCrOnly =
    QStringLiteral("wiersze zbioru kończą się samym znakiem CR (jak w dawnych komputerach Macintosh), "
                   "a zestawienie ma wiersze zakończone znakami CR LF albo LF");
// %1 is set in parentheses, %2 is the table's file.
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

// The windows' captions: titles, headings, group boxes, labels and buttons,
// named after their controls where those have names of their own.
namespace korvena::texts::window {

// Built at startup from the literal and the version string from core/version.h, joined as Latin-1.
inline const QString kMainTitle =
    QStringLiteral("   Strelvik Polska  S.A.                Projektowanie instalacji ciśnieniowych"
                   "   Korvena  V") +
    QLatin1String(kVersion);
inline const QString kNotepadTitle = QStringLiteral("Notatnik");

// Main window: the input side
inline const QString kInputsHeading = QStringLiteral("                Parametry  wejściowe               ");
// The group, label and heading captions carry leading and trailing spaces, and trimming them
// changes how they are shown.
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
// The result-side labels are padded with spaces, as the input side is.
inline const QString kDiametersLabel = QStringLiteral(" Średnice rury  Dz/Dw [mm/mm]   ");
inline const QString kCatalogueNumberLabel = QStringLiteral("  Nr katalogowy Strelvik     ");
inline const QString kUnitLossLabel = QStringLiteral(" Strata jednostkowa  i [‰]               ");
inline const QString kTotalLossLabel = QStringLiteral(" Strata całkowita  h=L* i  [m sł.w.]  ");
inline const QString kVelocityLabel = QStringLiteral("  Prędkość  v [m/s]                         ");
inline const QString kRoughnessLabel = QStringLiteral(" Chropowatość  k [mm]                   ");
inline const QString kSectionNameLabel = QStringLiteral(" Nazwa odcinka projektowego       ");

// Main window: the buttons
inline const QString kKoniec = QStringLiteral("   Koniec programu");
// Button captions, padded with leading spaces like the labels.
inline const QString kOblicz = QStringLiteral("            Obliczenia");
inline const QString kZapis = QStringLiteral(" Zapis do notatnika");
inline const QString kPodglad = QStringLiteral(" Podgląd notatnika");

// Notepad window: the buttons
inline const QString kPowrot = QStringLiteral("  Powrót do obliczeń");
// The notepad window's buttons, with the same kind of padding.
inline const QString kTabPrint = QStringLiteral("         Wydruk tabeli");
inline const QString kTabSave = QStringLiteral("            Zapis tabeli");
inline const QString kWydruk = QStringLiteral("   Wydruk notatnika");
inline const QString kZapisz = QStringLiteral("      Zapis notatnika");
inline const QString kMemzer = QStringLiteral("Kasowanie notatnika");

}  // namespace korvena::texts::window

// The main window's menus ('&' marks the accelerator letter), the dialogs
// they open and the manual's window.
namespace korvena::texts::menu {

// The '&' marks the letter that serves as the keyboard accelerator and is shown underlined.
// "&Plik" is reached with P; '&&' would be needed for a literal ampersand.
inline const QString kFile = QStringLiteral("&Plik");
inline const QString kOpenCatalogue = QStringLiteral("&Otwórz katalog rur…");
inline const QString kOpenTable = QStringLiteral("Otwórz &zestawienie…");
inline const QString kQuit = QStringLiteral("Za&kończ");
inline const QString kTools = QStringLiteral("&Narzędzia");
inline const QString kSeriesOverview = QStringLiteral("&Przegląd serii…");
inline const QString kHelp = QStringLiteral("Po&moc");
inline const QString kManual = QStringLiteral("&Instrukcja");
// Distinct from texts::kAbout, the about box's text. Inside texts::menu, an unqualified kAbout
// names this menu entry.
inline const QString kAbout = QStringLiteral("&O programie");

inline const QString kOpenCatalogueTitle = QStringLiteral("Otwórz katalog rur");
// ";;" separates the two filters the file dialog offers. The first, *.dat, is selected first.
inline const QString kOpenCatalogueFilter = QStringLiteral("Katalog rur (*.dat);;Wszystkie zbiory (*)");
inline const QString kOpenTableTitle = QStringLiteral("Otwórz zestawienie zapisane jako tabela *.csv");
// Two filters as well, *.csv first, then every file.
inline const QString kOpenTableFilter = QStringLiteral("Zestawienie (*.csv);;Wszystkie zbiory (*)");
inline const QString kManualTitle = QStringLiteral("Instrukcja programu Korvena");

}  // namespace korvena::texts::menu

// ---------------------------------------------------------------- notepad and table files

namespace korvena::texts::notepad {

// The first line of the notepad's text.
inline const QString kHeader = QStringLiteral("Strelvik Polska S.A. - projektowanie instalacji ciśnieniowych");
// The labels end with " : " or ": ", so the value follows after a space.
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
// The units begin with a space, so they can follow a value directly.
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

// ---------------------------------------------------------------- printed table

namespace korvena::texts::print {

// Group captions of the printed table.
inline const QString kInputsGroup = QStringLiteral("Zadane parametry");
inline const QString kResultsGroup = QStringLiteral("Wyniki obliczeń");
inline const QString kTitle = QStringLiteral("Projektowanie instalacji ciśnieniowych Korvena");
inline const QString kCompany = QStringLiteral("Strelvik Polska S.A.");
// %1 is the format text that was refused.
inline const QString kBadPageNumberFormat = QStringLiteral("Format '%1' jest nieprawidłowy lub niezgodny z argumentem");

/// The two heading lines of each of the table's twelve columns.
inline const char16_t *const kColumnHeadings[12][2] = {
    {u"Odcinek", u"projektowy"},     {u"Typ rury", u""},        {u"Średnica", u"rury"},
    {u"Długość", u"L [m]"},          {u"Przepływ", u"Q [l/s]"}, {u"Strata max.", u"Hm [m sł.w.]"},
    {u"Nr kat.", u"Strelvik"},       {u"Średnice", u"[mm]"},    {u"Strata", u"jedn. [‰]"},
    {u"Strata całk.", u"[m sł.w.]"}, {u"Prędkość", u"[m/s]"},   {u"k", u"[mm]"},
};

}  // namespace korvena::texts::print

// ---------------------------------------------------------------- series overview and nomogram

namespace korvena::texts::overview {

// The overview window's title.
inline const QString kTitle = QStringLiteral("Przegląd serii");

// The fields
inline const QString kSeriesLabel = QStringLiteral("Seria rur");
// The overview's field labels carry their units in square brackets.
inline const QString kLengthLabel = QStringLiteral("Długość L [m]");
inline const QString kFlowLabel = QStringLiteral("Przepływ Q [l/s]");
inline const QString kLossLimitLabel = QStringLiteral("Strata max. hm [m]");
inline const QString kTemperatureLabel = QStringLiteral("Temperatura wody [°C]");
inline const QString kBandLabel = QStringLiteral("Prędkość od / do [m/s]");

// The table's columns
inline const char16_t *const kColumns[] = {
    u"Dz/Dw [mm]", u"Nr kat.", u"k [mm]", u"i [‰]", u"h [m]", u"v [m/s]", u"Re", u"Ruch", u"h < hm", u"v w zakresie",
};
// The three flow regimes, split at kLaminarLimit and kTurbulentFrom.
inline const QString kLaminar = QStringLiteral("laminarny");
inline const QString kTransitional = QStringLiteral("przejściowy");
inline const QString kTurbulent = QStringLiteral("turbulentny");
// The yes and no of the yes/no columns.
inline const QString kYes = QStringLiteral("tak");
inline const QString kNo = QStringLiteral("nie");

// The lines under the table
inline const QString kSmallestFitting = QStringLiteral(
    "Najmniejsza rura spełniająca hm i zakres prędkości: Dz/Dw %1 mm, nr kat. %2 (i = %3 ‰, v = %4 m/s).");
// Placeholders as in kSmallestFitting: %1 the diameters, %2 the catalogue number, %3 the unit
// loss, %4 the velocity.
inline const QString kSmallestInBand =
    QStringLiteral("Najmniejsza rura o prędkości w zakresie: Dz/Dw %1 mm, nr kat. %2 (i = %3 ‰, v = %4 m/s).");
// Shown when no pipe of the series meets both conditions.
inline const QString kNoneFitting =
    QStringLiteral("Żadna rura serii nie spełnia jednocześnie warunku hm i zakresu prędkości.");
inline const QString kNoneInBand = QStringLiteral("Żadna rura serii nie ma prędkości w zakresie.");
// The text explains the bold and grey marks in the overview's table.
inline const QString kLegend =
    QStringLiteral("Wyróżniona (pogrubiona) jest rura, którą wybiera okno główne: pierwsza w serii z h < hm. "
                   "Wiersze z prędkością poza zakresem są zaznaczone na szaro.");
// %1 is the temperature and %2 the kinematic viscosity. %3 is either empty or kWaterReference,
// whose leading space separates it from the unit before it.
inline const QString kWater = QStringLiteral("Woda %1 °C: lepkość kinematyczna ν = %2 mm²/s%3");
inline const QString kWaterReference = QStringLiteral(" (jak w oknie głównym)");

// Inputs the overview refuses
inline const QString kBadLength = QStringLiteral("Długość L musi być liczbą większą od 0.");
// Each refusal is one sentence, ended with its own period.
inline const QString kBadFlow = QStringLiteral("Przepływ Q musi być liczbą większą od 0.");
inline const QString kBadLossLimit = QStringLiteral("Strata max. hm musi być liczbą większą od 0 albo pozostać pusta.");
// Filled with kTemperatureMin and kTemperatureMax at initialization, so it reads 1 and 90.
inline const QString kBadTemperature =
    QStringLiteral("Temperatura wody musi leżeć w zakresie od %1 do %2 °C.").arg(kTemperatureMin).arg(kTemperatureMax);
inline const QString kBadBand =
    QStringLiteral("Zakres prędkości: podaj dwie liczby nie mniejsze od 0, najpierw mniejszą (np. 0,5 i 1,5).");
// Shown when the catalogue has no series at all.
inline const QString kNoSeries = QStringLiteral("Katalog rur nie zawiera żadnej serii.");

// The buttons and their dialogs
inline const QString kExportCsv = QStringLiteral("Eksport CSV…");
// Button captions. The ellipsis shows that a dialog follows.
inline const QString kPrint = QStringLiteral("Drukuj…");
inline const QString kSavePdf = QStringLiteral("Zapisz PDF…");
inline const QString kChartPng = QStringLiteral("Nomogram PNG…");
inline const QString kChartSvg = QStringLiteral("Nomogram SVG…");
inline const QString kChartPdf = QStringLiteral("Nomogram PDF…");
// Titles of the save dialogs.
inline const QString kSaveCsvTitle = QStringLiteral("Eksport przeglądu serii w formacie *.csv");
inline const QString kSavePdfTitle = QStringLiteral("Zapis przeglądu serii w formacie *.pdf");
// %1 is the extension without its dot, for example svg.
inline const QString kSaveChartTitle = QStringLiteral("Zapis nomogramu w formacie *.%1");
// %1 is the file.
inline const QString kCannotRenderChart = QStringLiteral("Nie można zapisać nomogramu do pliku „%1”.");
// %1 is the name given. Only the three extensions listed are named.
inline const QString kUnknownChartFormat =
    QStringLiteral("Nieznany format nomogramu „%1”: nazwa pliku musi kończyć się na .svg, .png albo .pdf.");

// The nomogram
inline const QString kChartTitle = QStringLiteral("%1 – woda %2 °C");
// The nomogram's axis titles.
inline const QString kAxisFlow = QStringLiteral("Przepływ Q [l/s]");
inline const QString kAxisLoss = QStringLiteral("Strata jednostkowa i [‰]");
// %1 is a velocity in m/s.
inline const QString kVelocityLine = QStringLiteral("v = %1 m/s");
// %1 is the allowed unit loss in per mille.
inline const QString kAllowedLine = QStringLiteral("i dop. = %1 ‰");
// Legend entries of the nomogram.
inline const QString kOperatingPoint = QStringLiteral("Punkt pracy");
inline const QString kVelocityLines = QStringLiteral("Linie stałej prędkości");
// %1 is the diameters, %2 the catalogue number.
inline const QString kPipeHover = QStringLiteral("Rura Dz/Dw %1 mm, nr kat. %2");

// The printed overview
inline const QString kPrintTitle = QStringLiteral("Przegląd serii rur");
// %1 is the catalogue file.
inline const QString kPrintCatalogue = QStringLiteral("Katalog rur: %1");
// %1 is the series.
inline const QString kPrintSeries = QStringLiteral("Seria: %1");
// %1 to %5 are the length, the flow, the loss limit and the two ends of the velocity band, in that
// order.
inline const QString kPrintInputs = QStringLiteral("L = %1 m,  Q = %2 l/s,  hm = %3 m,  prędkość od %4 do %5 m/s");
// %1 is a date.
inline const QString kPrintDate = QStringLiteral("Data: %1");
// A single en dash.
inline const QString kNoLimit = QStringLiteral("–");
// The printed legend. Italic type takes the place of the window's grey.
inline const QString kPrintLegend =
    QStringLiteral("Pogrubiona: rura, którą wybiera okno główne (pierwsza z h < hm); kursywa: prędkość poza zakresem.");

/// The overview's csv header: machine-readable column names.
inline const QString kCsvHeader = QStringLiteral("Dz;Dw;nr_kat;k_mm;i_permille;h_m;v_ms;Re;regime;fits");

/// The water at other temperatures, for the manual.
inline const QString kViscosityHelp =
    QStringLiteral(
        "Przy %1 °C przegląd serii liczy dokładnie tak jak okno główne, poza ruchem laminarnym (lepkość kinematyczna "
        "wody "
        "ν = 1,31·10⁻⁶ m²/s, te same stałe i ten sam sposób zaokrąglania). Dla innej temperatury od %2 do "
        "%3 °C lepkość dynamiczną wody dają równania z CRC Handbook of Chemistry and Physics "
        "(Hardy i Cottington poniżej 20 °C, powyżej Swindells, Coe i Godfrey względem 1,002 mPa·s "
        "w 20 °C), a gęstość wielomian Kella (1975); ν = μ/ρ różni się od "
        "wartości IAPWS o mniej niż 0,5 %. Współczynnik oporu λ wynika wtedy z dokładnego rozwiązania "
        "równania Colebrooka–White'a dla tej lepkości. Przy każdej temperaturze, gdy liczba Reynoldsa jest mniejsza "
        "od %4, ruch jest laminarny i λ = 64/Re; od %4 do %5 wiersz jest oznaczony jako ruch przejściowy.")
        .arg(kReferenceTemperature)
        .arg(kTemperatureMin)
        .arg(kTemperatureMax)
        .arg(kLaminarLimit)
        .arg(kTurbulentFrom);

}  // namespace korvena::texts::overview

// The command-line tool: help, usage errors, the catalogue report and the
// refusals the window cannot meet.
namespace korvena::texts::cli {

// Also serves as the prefix of kMissingFile below.
inline const QString kProgram = QStringLiteral("korvena-cli");
// Qualified with korvena:: because an unqualified kVersion in its own initializer would name this
// constant itself.
inline const QString kVersion = QLatin1String(korvena::kVersion);

// Each arg fills the lowest number still present: %1 1, %2 2000, %3 20, %4 1, %5 90, %6 10, then
// %7 and %8 the doubles as 0.5 and 1.5, so the default band reads 0.5:1.5. A placeholder added to
// the text must keep this numbering.
inline const QString kHelp =
    QStringLiteral("Użycie:\n"
                   "  korvena-cli size --series S [--diameter D] --length L --flow Q [--max-loss HM]\n"
                   "                   [--name N] [--catalogue ZBIÓR]\n"
                   "  korvena-cli batch WEJŚCIE.csv [-o WYJŚCIE.csv] [--pdf TABELA.pdf] [--catalogue ZBIÓR]\n"
                   "  korvena-cli catalogue [--check] [ZBIÓR]\n"
                   "  korvena-cli series --series S --flow Q --length L [--max-loss HM] [--temperature T]\n"
                   "                     [--velocity MIN:MAX] [--format text|csv|json] [-o WYJŚCIE]\n"
                   "                     [--catalogue ZBIÓR]\n"
                   "  korvena-cli chart --series S --flow Q --length L [--max-loss HM] [--temperature T]\n"
                   "                    [--velocity MIN:MAX] -o NOMOGRAM.svg|png|pdf [--catalogue ZBIÓR]\n"
                   "  korvena-cli --help | --version\n"
                   "\n"
                   "Dobór rur instalacji ciśnieniowych bez okna programu Korvena, według tych samych\n"
                   "reguł; komunikaty mówią o opcjach polecenia zamiast o polach okna.\n"
                   "\n"
                   "size       dobiera rurę dla jednego odcinka projektowego i wypisuje blok notatnika.\n"
                   "  --series S       seria rur: nazwa z wiersza serii (np. \"PE 100 SDR 17 PN 10\") albo\n"
                   "                   tekst z listy typów rur\n"
                   "  --diameter D     średnica zewnętrzna z listy serii (przecinek lub kropka);\n"
                   "                   bez tej opcji albo \"dowolna\": wyszukiwanie w całej serii\n"
                   "  --length L       długość odcinka L [m]\n"
                   "  --flow Q         przepływ Q [l/s], od %1 do %2\n"
                   "  --max-loss HM    strata maksymalna hm [m sł.w.]; wymagana przy wyszukiwaniu\n"
                   "  --name N         nazwa odcinka projektowego (domyślnie \"Odcinek nr 1\")\n"
                   "\n"
                   "batch      oblicza każdy wiersz tabeli w formacie eksportu (Windows-1250, średniki,\n"
                   "           wiersz nagłówka; czytane są kolumny 1-6) i zapisuje tabelę wynikową.\n"
                   "  -o, --output WYJŚCIE.csv   zbiór wynikowy (domyślnie standardowe wyjście, na które\n"
                   "                             trafiają te same bajty Windows-1250 co do zbioru)\n"
                   "  --pdf TABELA.pdf           tabela wynikowa do druku, po %3 wierszy na arkuszu\n"
                   "\n"
                   "catalogue  wypisuje serie katalogu z liczbą rur i zakresem średnic oraz wiersze\n"
                   "           odrzucone lub pominięte przy wczytywaniu.\n"
                   "  --check          sprawdza cały zbiór: każdy błąd i ostrzeżenie z numerem wiersza,\n"
                   "                   na końcu podsumowanie; same ostrzeżenia nie zmieniają kodu wyjścia\n"
                   "\n"
                   "series     przegląd serii: każda rura serii przy danym przepływie (dowolny powyżej 0)\n"
                   "           ze stratą i, h, prędkością v, liczbą Reynoldsa i rodzajem ruchu.\n"
                   "  --temperature T  temperatura wody [°C], od %4 do %5 (domyślnie %6: wyniki jak w oknie)\n"
                   "  --velocity MIN:MAX  zakres prędkości [m/s] (domyślnie %7:%8)\n"
                   "  --format F       text (domyślnie), csv (kolumny Dz;Dw;nr_kat;k_mm;i_permille;h_m;\n"
                   "                   v_ms;Re;regime;fits, Windows-1250) albo json\n"
                   "\n"
                   "chart      nomogram serii (strata jednostkowa i od przepływu Q, skale logarytmiczne)\n"
                   "           do zbioru .svg, .png albo .pdf; nie wymaga ekranu.\n"
                   "\n"
                   "  --catalogue ZBIÓR  katalog rur (domyślnie pipe_wod.dat z katalogu bieżącego, a gdy\n"
                   "                     go tam nie ma, z $XDG_DATA_HOME/korvena, potem z każdego\n"
                   "                     katalogu $XDG_DATA_DIRS/korvena)\n"
                   "\n"
                   "Teksty są wypisywane w kodowaniu terminala (według ustawień regionalnych),\n"
                   "zbiory tabel i katalogów są w Windows-1250.\n"
                   "\n"
                   "Przykłady (z przykładowym katalogiem pipe_wod.dat; odcinki.csv to tabela zapisana\n"
                   "w oknie przyciskiem \"Zapis tabeli\"):\n"
                   "  korvena-cli size --series \"PE 100 SDR 17 PN 10\" --length 120 --flow 3 --max-loss 5\n"
                   "  korvena-cli size --series \"PVC-U SPN 16\" --diameter 110 --length 80 --flow 4\n"
                   "  korvena-cli batch odcinki.csv -o wyniki.csv --pdf tabela.pdf\n"
                   "  korvena-cli catalogue --check\n"
                   "  korvena-cli series --series \"PE 100 SDR 17 PN 10\" --length 20 --flow 0.5 --max-loss 1\n"
                   "  korvena-cli chart --series \"PE 100 SDR 17 PN 10\" --length 20 --flow 0.5 -o nomogram.svg\n"
                   "\n"
                   "Kod wyjścia: 0 - wykonano, 1 - odmowa obliczeń, wiersz odrzucony lub błąd zbioru,\n"
                   "2 - błędne wywołanie.\n")
        .arg(kFlowMin)
        .arg(kFlowMax)
        .arg(kTcSize)
        .arg(kTemperatureMin)
        .arg(kTemperatureMax)
        .arg(kReferenceTemperature)
        .arg(kVelocityBandMin)
        .arg(kVelocityBandMax);

// Usage errors: one line, ended by the hint.
inline const QString kHelpHint = QStringLiteral("; pomoc: korvena-cli --help");
// Each usage error is one line; kHelpHint, which begins with "; ", is appended after it.
inline const QString kMissingCommand = QStringLiteral("brak polecenia (size, batch, catalogue, series albo chart)");
// %1 is the word given as the command.
inline const QString kUnknownCommand = QStringLiteral("nieznane polecenie „%1”");
// %1 is the option, %2 the command.
inline const QString kUnknownOption = QStringLiteral("nieznana opcja „%1” polecenia %2");
inline const QString kOptionWithoutValue = QStringLiteral("opcja „%1” wymaga wartości");
inline const QString kOptionRepeated = QStringLiteral("opcja „%1” podana więcej niż raz");
inline const QString kOptionTakesNoValue = QStringLiteral("opcja „%1” nie przyjmuje wartości");
// %1 is the command, %2 the option it requires.
inline const QString kMissingOption = QStringLiteral("polecenie %1 wymaga opcji „%2”");
inline const QString kExtraArgument = QStringLiteral("nadmiarowy argument „%1”");
inline const QString kMissingInput = QStringLiteral("polecenie batch wymaga zbioru wejściowego");
inline const QString kBadFormat = QStringLiteral("nieznany format „%1” (text, csv albo json)");
inline const QString kBadVelocity = QStringLiteral("zakres prędkości „%1” nie ma postaci MIN:MAX (np. 0.5:1.5)");
// %2 stands before %1 in the text, but arg fills the lowest number first. The caller's first
// value, the option, lands in %1 after the word opcji.
inline const QString kBadNumber = QStringLiteral("wartość „%2” opcji %1 nie jest liczbą");
/// An output that would be written over an input or over the other output.
inline const QString kSameFile = QStringLiteral("%1 i %2 to ten sam zbiór; nic nie zostało zapisane");
// %1 in each role is a file name, set in typographic quotes.
inline const QString kRoleOutput = QStringLiteral("zbiór wyjściowy „%1”");
inline const QString kRolePdf = QStringLiteral("zbiór PDF „%1”");
inline const QString kRoleInput = QStringLiteral("zbiór wejściowy „%1”");
inline const QString kRoleCatalogue = QStringLiteral("katalog rur „%1”");
inline const QString kRoleStdout = QStringLiteral("standardowe wyjście");
inline const QString kRoleStdin = QStringLiteral("standardowe wejście");
// %1 is the option.
inline const QString kEmptyValue = QStringLiteral("wartość opcji %1 jest pusta");
inline const QString kSearchNeedsMaxLoss =
    QStringLiteral("wyszukiwanie w całej serii (bez --diameter albo z --diameter dowolna) wymaga opcji --max-loss");
// Explains the asterisk that marks a row.
inline const QString kChosenMark = QStringLiteral("* rura, którą wybiera okno główne (pierwsza z h < hm)");

// Files
inline const QString kMissingFile = kProgram + QStringLiteral(": Brak zbioru \"%1\"");
inline const QString kCannotWrite = QStringLiteral("Nie można zapisać na standardowe wyjście.");

// The table as a PDF file
inline const QString kCannotMakeTempDir = QStringLiteral("Nie można utworzyć katalogu tymczasowego: %1");
// %1 is the reason.
inline const QString kCannotReadPrint = QStringLiteral("Nie można odczytać wydruku: %1");

// Batch
inline const QString kRowPrefix = QStringLiteral("wiersz %1: ");
/// The table does not begin with the export's header line: %1 the file, %2
/// its first line as read, %3 the header.
inline const QString kTableNoHeader =
    QStringLiteral("Wiersz 1 zbioru \"%1\" nie jest wierszem nagłówka tabeli: „%2”.\n"
                   "Tabela musi zaczynać się od wiersza nagłówka, takiego jak zapisuje eksport tabeli:\n%3");
/// The table is UTF-8 text: %1 the file.
inline const QString kTableUtf8 =
    QStringLiteral("Zbiór \"%1\" jest zapisany w kodowaniu UTF-8 (wiersz 1 zawiera znaki UTF-8 spoza ASCII).\n"
                   "Tabela musi być zapisana w stronie kodowej Windows-1250, jak zapisuje ją eksport tabeli\n"
                   "(np. iconv -f UTF-8 -t WINDOWS-1250).");
/// The table's lines end with CR alone: %1 the file.
inline const QString kTableCrOnly =
    QStringLiteral("Wiersze zbioru \"%1\" kończą się samym znakiem CR (jak w dawnych komputerach Macintosh).\n"
                   "Tabela musi mieć wiersze zakończone znakami CR LF albo LF, jak zapisuje je eksport tabeli.");
/// The table's fields are separated by commas: %1 the file.
inline const QString kTableCommas =
    QStringLiteral("Pola wiersza 1 zbioru \"%1\" są rozdzielone przecinkami.\n"
                   "Tabela musi mieć pola rozdzielone średnikami (;), jak zapisuje ją eksport tabeli.");
/// A row with more fields than the export writes: %1 the count, %2 the export's.
inline const QString kRowTooManyFields =
    QStringLiteral("Wiersz ma %1 pól, a tabela eksportu ma ich %2; nazwa odcinka zawiera zapewne znak „;”. "
                   "Wiersz nie został obliczony.");
/// A row longer than any row of the table can be: %1 that length.
inline const QString kRowTooLong =
    QStringLiteral("Wiersz ma więcej niż %1 znaków, a tak długi nie jest żaden wiersz tabeli eksportu. "
                   "Wiersz nie został obliczony.");

// Catalogue report
inline const QString kReportFile = QStringLiteral("Zbiór: %1");
// %1 is the count of series, %2 the count of pipes in the table.
inline const QString kReportSeriesCount = QStringLiteral("Serie rur: %1, rur w tabeli: %2");
// %1 is the series, %2 its count of pipes, %3 and %4 the smallest and largest outer diameters.
inline const QString kReportSeries = QStringLiteral("  %1  –  liczba rur: %2, Dz od %3 do %4 mm");
// The form used for a series with one pipe: %2 is its diameter.
inline const QString kReportSeriesOnePipe = QStringLiteral("  %1  –  liczba rur: 1, Dz %2 mm");
// The form used for a series with no pipes.
inline const QString kReportSeriesNoPipes = QStringLiteral("  %1  –  brak rur");
inline const QString kReportNotes = QStringLiteral("Uwagi:");
inline const QString kReportNoNotes = QStringLiteral("Zbiór wczytany bez uwag.");
// %1 is the line number, %2 the note. kReportLineText can follow it with the line's own text.
inline const QString kReportLine = QStringLiteral("  wiersz %1: %2");
inline const QString kReportLineText = QStringLiteral(" – „%1”");
// %1 is the line where reading stopped.
inline const QString kReportStopped =
    QStringLiteral("  Wczytywanie zatrzymane na wierszu %1; dalsze wiersze nie zostały sprawdzone.");
// %1 is the count of skipped lines that were listed.
inline const QString kReportSkippedLimit =
    QStringLiteral("  Wypisano pierwsze %1 pominiętych wierszy; dalszych może być więcej.");
inline const QString kReportSeriesEmpty = QStringLiteral("  seria „%1” nie ma żadnej rury");
// %1 is the count of pipes outside any listed series.
inline const QString kReportOutsideSeries =
    QStringLiteral("  liczba rur, które nie należą do żadnej serii z listy: %1");

// Catalogue check
inline const QString kCheckWarning = QStringLiteral("ostrzeżenie: ");
/// %1 the findings not listed.
inline const QString kCheckMoreFindings = QStringLiteral("  …oraz dalsze uwagi, których nie wypisano: %1.");
// %1 the errors, %2 the warnings; then the counts of lines, series and pipes.
inline const QString kCheckSummary = QStringLiteral("Błędy: %1, ostrzeżenia: %2 (wierszy: %3, serii: %4, rur: %5).");

}  // namespace korvena::texts::cli
