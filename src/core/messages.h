// Every fixed text the program shows or writes, in one place.
#pragma once

#include <QString>

namespace korvena::texts {

// Catalogue
inline const QString kMissingFile = QStringLiteral("Brak zbioru \"pipe_wod.dat\"");
inline const QString kPrefixPE = QStringLiteral("PE   - ");
inline const QString kPrefixPVC = QStringLiteral("PVC - ");
inline const QString kSuffixSPN = QStringLiteral("  (uszcz. trójw.)");
inline const QString kAnyDiameter = QStringLiteral("dowolna");
inline const QString kTypeCaptionStart = QStringLiteral("  Typ rury  (PE)    ");
inline const QString kTypeCaptionPE = QStringLiteral("  Typ rury  (PE)    ");
inline const QString kTypeCaptionPVC = QStringLiteral("  Typ rury  (PVC)  ");

// Catalogue file problems (our own wording). %1 is the
// 1-based line number, %2 the reason; the reasons follow.
inline const QString kCatLineError = QStringLiteral("Błąd w zbiorze \"pipe_wod.dat\", wiersz %1: %2.");
inline const QString kCatBadNumber = QStringLiteral("nieprawidłowa liczba „%1”");
inline const QString kCatControlChar = QStringLiteral("niedozwolony znak sterujący (kod %1)");
inline const QString kCatSeriesNoComma = QStringLiteral("w wierszu serii (RURTYP) brak przecinka przed nazwą");
inline const QString kCatSeriesUnquoted = QStringLiteral("nazwa serii nie jest ujęta w cudzysłowy");
inline const QString kCatTooFewFields = QStringLiteral("wiersz danych nie ma czterech pól rozdzielonych przecinkami");
inline const QString kCatNrkatUnquoted = QStringLiteral("numer katalogowy nie jest ujęty w cudzysłowy");
inline const QString kCatLineText = QStringLiteral("Treść wiersza: „%1”");
inline const QString kCatLoadedAbove = QStringLiteral("Wczytano tylko rury z wierszy powyżej (liczba rur: %1).");
inline const QString kCatTooManyPipes = QStringLiteral("Zbiór \"pipe_wod.dat\" zawiera więcej rur, niż mieści tabela (401). Liczba pominiętych wierszy danych: %1.");
inline const QString kCatNoEndLine = QStringLiteral("Zbiór \"pipe_wod.dat\" nie kończy się wierszem \"END\"; wczytano wszystkie wiersze do ostatniego (wiersz %1).");
inline const QString kCatEmpty = QStringLiteral("Zbiór \"pipe_wod.dat\" jest pusty.");
inline const QString kCatBlankLine = QStringLiteral("pusty wiersz");
inline const QString kCatEndLine = QStringLiteral("wiersz z napisem END (pominięty)");

// Files the user supplies
inline const QString kCannotRead = QStringLiteral("Nie można odczytać zbioru \"%1\": %2");
inline const QString kIsDirectory = QStringLiteral("to jest katalog, nie plik.");

// Input validation
inline const QString kLengthField = QStringLiteral("Pole długości");
inline const QString kFlowField = QStringLiteral("Pole przepływu");
inline const QString kLossFieldEmpty = QStringLiteral("     Przy dowolnej średnicy rury\r\npole straty max.");
inline const QString kLossField = QStringLiteral("Pole straty max.");
inline const QString kNameField = QStringLiteral("Pole nazwy odcinka projektowego\r\n      ");
inline const QString kSuffixMalformed = QStringLiteral(" zostało wypełnione nieprawidłowo !");
inline const QString kSuffixEmpty = QStringLiteral(" nie może zostać puste !");
inline const QString kFlowTooHigh = QStringLiteral("Przepływ nie może być większy od 2000 [l/s]");
inline const QString kFlowTooLow = QStringLiteral("Przepływ nie może być mniejszy od 1 [l/s]");

// Calculation
inline const QString kNoPipeFits = QStringLiteral("     Dla podanych parametrów\r\nnie można dobrać odpowiedniej rury");
inline const QString kNoDiameterChosen =
    QStringLiteral("Średnica rury nie została wybrana z listy.\r\nWybierz średnicę z listy albo \"dowolna\".");
inline const QString kResultOutOfRange =
    QStringLiteral("Obliczenia dały wynik poza zakresem liczb.\r\nSprawdź dane wejściowe i katalog rur.");
inline const QString kSlopeOver300 = QStringLiteral("       Spadek przekracza 300 ‰\r\nzalecana zmiana danych wejściowych");

// A section given as texts (korvena-cli): choices the window offers only
// from its lists
inline const QString kUnknownSeries =
    QStringLiteral("W katalogu rur nie ma serii „%1” (serie katalogu wypisuje: korvena-cli catalogue).");
inline const QString kOutsideCodePage =
    QStringLiteral("Tekst „%1” zawiera znaki, których nie ma w stronie kodowej Windows-1250.");

// Notepad
inline const QString kNotepadFull = QStringLiteral("Pojemność notatnika została wyczerpana ( 20 wyliczeń )");
inline const QString kNoNewCalculation = QStringLiteral("Nie przeprowadzono nowych obliczeń");
inline const QString kNotepadEmpty = QStringLiteral("Notatnik jest jeszcze pusty");
inline const QString kConfirmClear = QStringLiteral("Czy napewno chcesz skasować cały notatnik i tabelę ?");
inline const QString kSectionNo = QStringLiteral("Odcinek nr ");
inline const QString kSaveNotepadTitle = QStringLiteral("Zapis notatnika w zbiorze typu *.txt");
inline const QString kSaveTableTitle = QStringLiteral("Zapis tabeli wynikowej w formacie *.csv");

// Application
inline const QString kAppTitle = QStringLiteral("Korvena");

}  // namespace korvena::texts
