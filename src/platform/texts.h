// The fixed texts of the desktop seam: printing and the PDF files.
#pragma once

#include <QString>

namespace korvena::texts {

/// The caption of the program's message boxes.
inline const QString kAppTitle = QStringLiteral("Korvena");

// Printing
inline const QString kCannotPrintToFile = QStringLiteral("Nie można zapisać wydruku do pliku „%1”.");
inline const QString kCannotStartOnPrinter = QStringLiteral("Nie można rozpocząć wydruku na drukarce „%1”.");
inline const QString kNoPrinter = QStringLiteral("Brak drukarki: nie można rozpocząć wydruku.");
inline const QString kPrinterRefused = QStringLiteral("Wydruk nie powiódł się: drukarka nie przyjęła dokumentu.");
inline const QString kCannotStartPage = QStringLiteral("Nie można rozpocząć nowej strony wydruku.");

// The table as a PDF file
inline const QString kCannotMakeTempDir = QStringLiteral("Nie można utworzyć katalogu tymczasowego: %1");
inline const QString kCannotReadPrint = QStringLiteral("Nie można odczytać wydruku: %1");
/// The printer's document in the temporary folder ends short: %1 the file asked for.
inline const QString kPrintIncomplete =
    QStringLiteral("Nie można zapisać wydruku do pliku „%1”: dokument nie zapisał się w całości w katalogu "
                   "tymczasowym (brak miejsca na dysku?). Nic nie zostało zapisane.");

}  // namespace korvena::texts
