// Every fixed text the program shows or writes, in one place.
#pragma once

#include <QString>

namespace korvena::teksty {

// Catalogue
inline const QString BrakZbioru = QStringLiteral("Brak zbioru \"pipe_wod.dat\"");
inline const QString PrefiksPE = QStringLiteral("PE   - ");
inline const QString PrefiksPVC = QStringLiteral("PVC - ");
inline const QString SufiksSPN = QStringLiteral("  (uszcz. trójw.)");
inline const QString Dowolna = QStringLiteral("dowolna");
inline const QString LabelTypStart = QStringLiteral("  Typ rury  (PE)    ");
inline const QString LabelTypPE = QStringLiteral("  Typ rury  (PE)    ");
inline const QString LabelTypPVC = QStringLiteral("  Typ rury  (PVC)  ");

// Catalogue file problems (our own wording). %1 is the
// 1-based line number, %2 the reason; the reasons follow.
inline const QString KatBladWiersza = QStringLiteral("Błąd w zbiorze \"pipe_wod.dat\", wiersz %1: %2.");
inline const QString KatNieprawidlowaLiczba = QStringLiteral("nieprawidłowa liczba „%1”");
inline const QString KatZnakSterujacy = QStringLiteral("niedozwolony znak sterujący (kod %1)");
inline const QString KatSeriaBezPrzecinka = QStringLiteral("w wierszu serii (RURTYP) brak przecinka przed nazwą");
inline const QString KatSeriaBezCudzyslowu = QStringLiteral("nazwa serii nie jest ujęta w cudzysłowy");
inline const QString KatZaMaloPol = QStringLiteral("wiersz danych nie ma czterech pól rozdzielonych przecinkami");
inline const QString KatNrkatBezCudzyslowu = QStringLiteral("numer katalogowy nie jest ujęty w cudzysłowy");
inline const QString KatTrescWiersza = QStringLiteral("Treść wiersza: „%1”");
inline const QString KatWczytanoPowyzej = QStringLiteral("Wczytano tylko rury z wierszy powyżej (liczba rur: %1).");
inline const QString KatZaDuzo = QStringLiteral("Zbiór \"pipe_wod.dat\" zawiera więcej rur, niż mieści tabela (401). Liczba pominiętych wierszy danych: %1.");
inline const QString KatBrakKonca = QStringLiteral("Zbiór \"pipe_wod.dat\" nie kończy się wierszem \"END\"; wczytano wszystkie wiersze do ostatniego (wiersz %1).");
inline const QString KatPusty = QStringLiteral("Zbiór \"pipe_wod.dat\" jest pusty.");
inline const QString KatPustyWiersz = QStringLiteral("pusty wiersz");
inline const QString KatWierszEND = QStringLiteral("wiersz z napisem END (pominięty)");

// Files the user supplies
inline const QString NieMoznaOdczytac = QStringLiteral("Nie można odczytać zbioru \"%1\": %2");
inline const QString ToKatalog = QStringLiteral("to jest katalog, nie plik.");

// Input validation
inline const QString PoleDlugosci = QStringLiteral("Pole długości");
inline const QString PolePrzeplywu = QStringLiteral("Pole przepływu");
inline const QString PoleStratyPuste = QStringLiteral("     Przy dowolnej średnicy rury\r\npole straty max.");
inline const QString PoleStraty = QStringLiteral("Pole straty max.");
inline const QString PoleNazwy = QStringLiteral("Pole nazwy odcinka projektowego\r\n      ");
inline const QString SufiksNieprawidlowo = QStringLiteral(" zostało wypełnione nieprawidłowo !");
inline const QString SufiksPuste = QStringLiteral(" nie może zostać puste !");
inline const QString PrzeplywZaDuzy = QStringLiteral("Przepływ nie może być większy od 2000 [l/s]");
inline const QString PrzeplywZaMaly = QStringLiteral("Przepływ nie może być mniejszy od 1 [l/s]");

// Calculation
inline const QString NieMoznaDobrac = QStringLiteral("     Dla podanych parametrów\r\nnie można dobrać odpowiedniej rury");
inline const QString NieWybranoSrednicy =
    QStringLiteral("Średnica rury nie została wybrana z listy.\r\nWybierz średnicę z listy albo \"dowolna\".");
inline const QString WynikPozaZakresem =
    QStringLiteral("Obliczenia dały wynik poza zakresem liczb.\r\nSprawdź dane wejściowe i katalog rur.");
inline const QString Spadek300 = QStringLiteral("       Spadek przekracza 300 ‰\r\nzalecana zmiana danych wejściowych");

// Notepad
inline const QString PojemnoscWyczerpana = QStringLiteral("Pojemność notatnika została wyczerpana ( 20 wyliczeń )");
inline const QString BrakNowychObliczen = QStringLiteral("Nie przeprowadzono nowych obliczeń");
inline const QString NotatnikPusty = QStringLiteral("Notatnik jest jeszcze pusty");
inline const QString CzySkasowac = QStringLiteral("Czy napewno chcesz skasować cały notatnik i tabelę ?");
inline const QString OdcinekNr = QStringLiteral("Odcinek nr ");
inline const QString TytulZapisNotatnika = QStringLiteral("Zapis notatnika w zbiorze typu *.txt");
inline const QString TytulZapisTabeli = QStringLiteral("Zapis tabeli wynikowej w formacie *.csv");

// Application
inline const QString TytulAplikacji = QStringLiteral("Korvena");

}  // namespace korvena::teksty
