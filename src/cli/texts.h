// The fixed texts of the command-line tool: help, usage errors, the
// catalogue report and the refusals the window cannot meet.
#pragma once

#include <QString>

namespace korvena::texts::cli {

inline const QString kProgram = QStringLiteral("korvena-cli");
inline const QString kVersion = QStringLiteral("2.07");

inline const QString kHelp = QStringLiteral(
    "Użycie:\n"
    "  korvena-cli size --series S [--diameter D] --length L --flow Q [--max-loss HM]\n"
    "                   [--name N] [--catalogue ZBIÓR]\n"
    "  korvena-cli batch WEJŚCIE.csv [-o WYJŚCIE.csv] [--pdf TABELA.pdf] [--catalogue ZBIÓR]\n"
    "  korvena-cli catalogue [ZBIÓR]\n"
    "  korvena-cli --help | --version\n"
    "\n"
    "Dobór rur instalacji ciśnieniowych bez okna programu Korvena, według tych samych\n"
    "reguł i z tymi samymi komunikatami.\n"
    "\n"
    "size       dobiera rurę dla jednego odcinka projektowego i wypisuje blok notatnika.\n"
    "  --series S       seria rur: nazwa z wiersza serii (np. \"PE 100 SDR 17\") albo\n"
    "                   tekst z listy typów rur\n"
    "  --diameter D     średnica zewnętrzna z listy serii (przecinek lub kropka);\n"
    "                   bez tej opcji albo \"dowolna\": wyszukiwanie w całej serii\n"
    "  --length L       długość odcinka L [m]\n"
    "  --flow Q         przepływ Q [l/s], od 1 do 2000\n"
    "  --max-loss HM    strata maksymalna hm [m sł.w.]; wymagana przy wyszukiwaniu\n"
    "  --name N         nazwa odcinka projektowego (domyślnie \"Odcinek nr 1\")\n"
    "\n"
    "batch      oblicza każdy wiersz tabeli w formacie eksportu (Windows-1250, średniki,\n"
    "           wiersz nagłówka; czytane są kolumny 1-6) i zapisuje tabelę wynikową.\n"
    "  -o, --output WYJŚCIE.csv   zbiór wynikowy (domyślnie standardowe wyjście)\n"
    "  --pdf TABELA.pdf           tabela wynikowa do druku, po 20 wierszy na arkuszu\n"
    "\n"
    "catalogue  wypisuje serie katalogu z liczbą rur i zakresem średnic oraz wiersze\n"
    "           odrzucone lub pominięte przy wczytywaniu.\n"
    "\n"
    "  --catalogue ZBIÓR  katalog rur (domyślnie pipe_wod.dat w katalogu bieżącym)\n"
    "\n"
    "Kod wyjścia: 0 - wykonano, 1 - odmowa obliczeń, wiersz odrzucony lub błąd zbioru,\n"
    "2 - błędne wywołanie.\n");

// Usage errors: one line, ended by the hint.
inline const QString kHelpHint = QStringLiteral("; pomoc: korvena-cli --help");
inline const QString kMissingCommand = QStringLiteral("brak polecenia (size, batch albo catalogue)");
inline const QString kUnknownCommand = QStringLiteral("nieznane polecenie „%1”");
inline const QString kUnknownOption = QStringLiteral("nieznana opcja „%1” polecenia %2");
inline const QString kOptionWithoutValue = QStringLiteral("opcja „%1” wymaga wartości");
inline const QString kOptionRepeated = QStringLiteral("opcja „%1” podana więcej niż raz");
inline const QString kMissingOption = QStringLiteral("polecenie %1 wymaga opcji „%2”");
inline const QString kExtraArgument = QStringLiteral("nadmiarowy argument „%1”");
inline const QString kMissingInput = QStringLiteral("polecenie batch wymaga zbioru wejściowego");

// Files
inline const QString kMissingFile = QStringLiteral("Brak zbioru \"%1\"");
inline const QString kCannotWrite = QStringLiteral("Nie można zapisać na standardowe wyjście.");

// Batch
inline const QString kRowPrefix = QStringLiteral("row %1: ");

// Catalogue report
inline const QString kReportFile = QStringLiteral("Zbiór: %1");
inline const QString kReportSeriesCount = QStringLiteral("Serie rur: %1, rur w tabeli: %2");
inline const QString kReportSeries = QStringLiteral("  %1  –  liczba rur: %2, Dz od %3 do %4 mm");
inline const QString kReportSeriesOnePipe = QStringLiteral("  %1  –  liczba rur: 1, Dz %2 mm");
inline const QString kReportSeriesNoPipes = QStringLiteral("  %1  –  brak rur");
inline const QString kReportNotes = QStringLiteral("Uwagi:");
inline const QString kReportNoNotes = QStringLiteral("Zbiór wczytany bez uwag.");
inline const QString kReportLine = QStringLiteral("  wiersz %1: %2");
inline const QString kReportLineText = QStringLiteral(" – „%1”");
inline const QString kReportStopped =
    QStringLiteral("  Wczytywanie zatrzymane na wierszu %1; dalsze wiersze nie zostały sprawdzone.");
inline const QString kReportSkippedLimit =
    QStringLiteral("  Wypisano pierwsze %1 pominiętych wierszy; dalszych może być więcej.");
inline const QString kReportSeriesEmpty = QStringLiteral("  seria „%1” nie ma żadnej rury");
inline const QString kReportOutsideSeries =
    QStringLiteral("  liczba rur, które nie należą do żadnej serii z listy: %1");

}  // namespace korvena::texts::cli
