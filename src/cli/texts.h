// The fixed texts of korvena-cli: help, usage errors, the catalogue report and
// the refusals the window cannot meet.
#pragma once

#include "core/texts.h"

#include <QString>

namespace korvena::texts::cli {

// The program's name; kMissingFile puts it before the shared missing-file text.
inline const QString kProgram = QStringLiteral("korvena-cli");
// The version from the core constant, read as Latin-1.
inline const QString kVersion = QLatin1String(korvena::kVersion);

// The help text has eight placeholders. Each .arg in the chain below fills the lowest-numbered one
// still left, so the chain must follow %1 to %8: the flow range, the rows per PDF sheet, the
// temperature range and its default, then the velocity band. Reordering the chain or renumbering a
// placeholder puts a number in the wrong sentence. The exit codes listed at the end must match the
// ones the commands return.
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
                   "  korvena-cli project PROJEKT.kvproj [--format text|csv|json] [-o WYJŚCIE]\n"
                   "                      [--pdf RAPORT.pdf] [--catalogue ZBIÓR]\n"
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
                   "  --temperature T  temperatura wody [°C], od %4 do %5 (domyślnie %6, jak w oknie głównym)\n"
                   "  --velocity MIN:MAX  zakres prędkości [m/s] (domyślnie %7:%8)\n"
                   "  --format F       text (domyślnie), csv (kolumny Dz;Dw;nr_kat;k_mm;i_permille;h_m;\n"
                   "                   v_ms;Re;regime;fits, Windows-1250) albo json\n"
                   "\n"
                   "chart      nomogram serii (strata jednostkowa i od przepływu Q, skale logarytmiczne)\n"
                   "           do zbioru .svg, .png albo .pdf; nie wymaga ekranu.\n"
                   "\n"
                   "project    oblicza projekt instalacji (zbiór .kvproj: drzewo odcinków od przyłącza\n"
                   "           do punktów czerpalnych): przepływy obliczeniowe, średnice, straty, wysokość\n"
                   "           ciśnienia potrzebną na przyłączu i rezerwę wobec ciśnienia dyspozycyjnego.\n"
                   "           Katalog rur: z opcji --catalogue, inaczej ten, który wskazuje projekt\n"
                   "           (względem folderu projektu), inaczej jak niżej.\n"
                   "  --format F       text (domyślnie), csv (tabela odcinków, Windows-1250)\n"
                   "                   albo json (UTF-8, liczby bez zaokrągleń)\n"
                   "  --pdf RAPORT.pdf raport projektu do druku\n"
                   "\n"
                   "  --catalogue ZBIÓR  katalog rur (domyślnie pipe_wod.dat z katalogu bieżącego, a gdy\n"
                   "                     go tam nie ma, z $XDG_DATA_HOME/korvena, potem z każdego\n"
                   "                     katalogu $XDG_DATA_DIRS/korvena)\n"
                   "\n"
                   "Teksty są wypisywane w kodowaniu terminala (według ustawień regionalnych),\n"
                   "zbiory tabel i katalogów są w Windows-1250.\n"
                   "\n"
                   "Przykłady (z przykładowym katalogiem pipe_wod.dat; odcinki.csv to tabela zapisana\n"
                   "w oknie przyciskiem \"Zapis tabeli\"; sample-project.kvproj to przykładowy projekt\n"
                   "budynku mieszkalnego, zainstalowany obok przykładowego katalogu):\n"
                   "  korvena-cli size --series \"PE 100 SDR 17 PN 10\" --length 120 --flow 3 --max-loss 5\n"
                   "  korvena-cli size --series \"PVC-U SPN 16\" --diameter 110 --length 80 --flow 4\n"
                   "  korvena-cli batch odcinki.csv -o wyniki.csv --pdf tabela.pdf\n"
                   "  korvena-cli catalogue --check\n"
                   "  korvena-cli series --series \"PE 100 SDR 17 PN 10\" --length 20 --flow 0.5 --max-loss 1\n"
                   "  korvena-cli chart --series \"PE 100 SDR 17 PN 10\" --length 20 --flow 0.5 -o nomogram.svg\n"
                   "  korvena-cli project sample-project.kvproj --format json -o wynik.json\n"
                   "\n"
                   "Kod wyjścia: 0 - wykonano, 1 - odmowa obliczeń, wiersz odrzucony lub błąd zbioru,\n"
                   "2 - błędne wywołanie, 3 - ciśnienie dyspozycyjne projektu nie wystarcza (wynik\n"
                   "jest mimo to zapisany).\n")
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
// The commands listed must match those in the help; no placeholder.
inline const QString kMissingCommand =
    QStringLiteral("brak polecenia (size, batch, catalogue, series, chart albo project)");
// %1 is the unrecognised command word as given.
inline const QString kUnknownCommand = QStringLiteral("nieznane polecenie „%1”");
// %1 is the option and %2 the command it was given to.
inline const QString kUnknownOption = QStringLiteral("nieznana opcja „%1” polecenia %2");
// %1 is the option that needs a value.
inline const QString kOptionWithoutValue = QStringLiteral("opcja „%1” wymaga wartości");
// %1 is the option given more than once.
inline const QString kOptionRepeated = QStringLiteral("opcja „%1” podana więcej niż raz");
// %1 is a flag option that was given a value.
inline const QString kOptionTakesNoValue = QStringLiteral("opcja „%1” nie przyjmuje wartości");
// %1 is the command and %2 the required option.
inline const QString kMissingOption = QStringLiteral("polecenie %1 wymaga opcji „%2”");
// %1 is the argument left over after the command's own.
inline const QString kExtraArgument = QStringLiteral("nadmiarowy argument „%1”");
// Used when the batch command gets no input file; no placeholder.
inline const QString kMissingInput = QStringLiteral("polecenie batch wymaga zbioru wejściowego");
// Used when the project command gets no project file; no placeholder.
inline const QString kMissingProject = QStringLiteral("polecenie project wymaga zbioru projektu (.kvproj)");
// %1 is the --format value that was not text, csv or json.
inline const QString kBadFormat = QStringLiteral("nieznany format „%1” (text, csv albo json)");
// %1 is the raw --velocity text. readInputs uses it both when the text does not split into two
// ends and when the ends do not parse.
inline const QString kBadVelocity = QStringLiteral("zakres prędkości „%1” nie ma postaci MIN:MAX (np. 0.5:1.5)");
// readInputs passes the option first and its value second, while the sentence shows the value
// first; the numbered placeholders allow that order.
inline const QString kBadNumber = QStringLiteral("wartość „%2” opcji %1 nie jest liczbą");
/// An output that would be written over an input or over the other output.
inline const QString kSameFile = QStringLiteral("%1 i %2 to ten sam zbiór; nic nie zostało zapisane");
// The role texts name the two files in kSameFile. Those with %1 get the path through file() in
// samefile.cpp; the stream roles take no argument.
inline const QString kRoleOutput = QStringLiteral("zbiór wyjściowy „%1”");
inline const QString kRolePdf = QStringLiteral("zbiór PDF „%1”");
inline const QString kRoleInput = QStringLiteral("zbiór wejściowy „%1”");
// Used instead of kRoleInput when the command is project.
inline const QString kRoleProject = QStringLiteral("projekt „%1”");
// Names the catalogue whether it was given by --catalogue or found.
inline const QString kRoleCatalogue = QStringLiteral("katalog rur „%1”");
// Used only when standard output is a regular file, since only then can it overwrite one.
inline const QString kRoleStdout = QStringLiteral("standardowe wyjście");
// Used only when the input is "-" and standard input is a regular file.
inline const QString kRoleStdin = QStringLiteral("standardowe wejście");
// %1 is the option whose value is empty.
inline const QString kEmptyValue = QStringLiteral("wartość opcji %1 jest pusta");
// Used when a search over the whole series has no --max-loss; no placeholder.
inline const QString kSearchNeedsMaxLoss =
    QStringLiteral("wyszukiwanie w całej serii (bez --diameter albo z --diameter dowolna) wymaga opcji --max-loss");
// The legend for the "*" that Text puts on the chosen row; it is printed only when chosen is 0 or
// more.
inline const QString kChosenMark = QStringLiteral("* rura, którą wybiera okno główne (pierwsza z h < hm)");

// Files
inline const QString kMissingFile = kProgram + QStringLiteral(": ") + kNoSuchFile;
// A fixed text with no placeholder.
inline const QString kCannotWrite = QStringLiteral("Nie można zapisać na standardowe wyjście.");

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

// Project
/// The project does not fit the catalogue: %1 the project file, %2 the
/// catalogue file, %3 the section, key and value at fault.
inline const QString kProjectNotInCatalogue =
    QStringLiteral("Projektu \"%1\" nie można obliczyć z katalogiem rur \"%2\": %3");

// Catalogue report
inline const QString kReportFile = QStringLiteral("Zbiór: %1");
// %1 is the number of series and %2 the number of pipes in the table.
inline const QString kReportSeriesCount = QStringLiteral("Serie rur: %1, rur w tabeli: %2");
// %1 is the series, %2 its pipe count, %3 and %4 its smallest and largest Dz.
inline const QString kReportSeries = QStringLiteral("  %1  –  liczba rur: %2, Dz od %3 do %4 mm");
// For a series with one pipe, so no range is shown; %2 is that pipe's Dz.
inline const QString kReportSeriesOnePipe = QStringLiteral("  %1  –  liczba rur: 1, Dz %2 mm");
// %1 is a series that has no pipes.
inline const QString kReportSeriesNoPipes = QStringLiteral("  %1  –  brak rur");
// The heading above the list of noted lines.
inline const QString kReportNotes = QStringLiteral("Uwagi:");
// Printed when the load noted nothing.
inline const QString kReportNoNotes = QStringLiteral("Zbiór wczytany bez uwag.");
// %1 is the line number and %2 the reason; kReportLineText can follow with the line's text.
inline const QString kReportLine = QStringLiteral("  wiersz %1: %2");
inline const QString kReportLineText = QStringLiteral(" – „%1”");
// Loading stops at the first line it cannot read, so %1 is the last line checked.
inline const QString kReportStopped =
    QStringLiteral("  Wczytywanie zatrzymane na wierszu %1; dalsze wiersze nie zostały sprawdzone.");
// ParseCatalogue keeps only the first kSkippedNotesMax skipped lines; this tells the user the list
// may be cut short.
inline const QString kReportSkippedLimit =
    QStringLiteral("  Wypisano pierwsze %1 pominiętych wierszy; dalszych może być więcej.");
// %1 is a series with no pipe.
inline const QString kReportSeriesEmpty = QStringLiteral("  seria „%1” nie ma żadnej rury");
// %1 is the count of pipes outside every listed series.
inline const QString kReportOutsideSeries =
    QStringLiteral("  liczba rur, które nie należą do żadnej serii z listy: %1");

// Catalogue check
inline const QString kCheckWarning = QStringLiteral("ostrzeżenie: ");
/// %1 the findings not listed.
inline const QString kCheckMoreFindings = QStringLiteral("  …oraz dalsze uwagi, których nie wypisano: %1.");
// The five counts in order: errors, warnings, lines, series, pipes.
inline const QString kCheckSummary = QStringLiteral("Błędy: %1, ostrzeżenia: %2 (wierszy: %3, serii: %4, rur: %5).");

}  // namespace korvena::texts::cli
