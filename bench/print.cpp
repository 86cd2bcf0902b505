// The results-table print of 20 stored sections to a PDF file, through the
// notepad window's handler with a high-resolution PDF printer "chosen".
#include "measure.h"

#include "app/appwindows.h"
#include "platform/qtprinterdevice.h"

#include <QFileInfo>
#include <QPrinter>
#include <benchmark/benchmark.h>

namespace korvena::bench {
namespace {

/// Fills the notepad as a user would: 20 searches (5 to 100 l/s, at most 20 m
/// over 1000 m, always met by some pipe of the series) each stored with Zapis.
bool StoreTwenty(test::AppWindows &o)
{
    TForm1 &f = *o.Form1;
    test::ui(f).Combo_Sred->setItemIndex(0);
    test::ui(f).E_Smax->setText(QStringLiteral("20"));
    for (int n = 1; n <= kTcSize; ++n) {
        test::ui(f).E_Q->setText(QString::number(5 * n));
        test::ui(f).Oblicz->click();
        test::ui(f).Zapis->click();
    }
    return o.shared.twind == kTcSize + 1 && o.boxes.shown.empty();
}

void TableToPdf(benchmark::State &state)
{
    test::AppWindows o(SeriesCatalogue(kLongSeries));
    ShowAndWait(*o.Form1);
    if (!StoreTwenty(o)) {
        state.SkipWithError("the notepad could not be filled");
        return;
    }
    const QString pdf = o.path(QStringLiteral("tabela.pdf"));
    // What the print dialog gives: a high-resolution printer, here writing PDF.
    o.printers.device = [&pdf] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return std::make_unique<QtPrinterDevice>(std::move(printer));
    };
    for (auto _ : state)
        test::ui(*o.Form2).TabPrint->click();
    const qint64 size = QFileInfo(pdf).size();
    if (size <= 0 || !o.boxes.shown.empty())
        state.SkipWithError("no PDF was written");
    state.counters["pdf_kib"] = static_cast<double>(size) / 1024;
    state.counters["peak_rss_mib"] = PeakMemoryMiB();
}

}  // namespace

void RegisterPrint()
{
    Median(benchmark::RegisterBenchmark("TablePrint20/Pdf", TableToPdf), benchmark::kMillisecond);
}

}  // namespace korvena::bench
