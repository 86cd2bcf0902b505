// Shared pieces of the print tests: recording devices of chosen geometry and
// sheet positions of recorded operations.
#pragma once

#include "core/notepad/notepad.h"
#include "support/recordingprinterdevice.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <vector>

namespace korvena::test {

/// A4 portrait at `dpi` with unequal unprintable strips of the given
/// fractions of an inch, so that no position can pass by accident.
inline RecordingSetup a4(int dpi, double left = 0.1, double top = 0.15, double right = 0.2, double bottom = 0.25)
{
    RecordingSetup s;
    s.dpiX = dpi;
    s.dpiY = dpi;
    s.sheetWidth = static_cast<int>(8.27 * dpi);
    s.sheetHeight = static_cast<int>(11.69 * dpi);
    s.gutterLeft = static_cast<int>(left * dpi);
    s.gutterTop = static_cast<int>(top * dpi);
    s.gutterRight = static_cast<int>(right * dpi);
    s.gutterBottom = static_cast<int>(bottom * dpi);
    return s;
}

/// A stored section with every field set, named `name`.
inline Fcis entry(const QString &name)
{
    Fcis w;
    w.odcinek = name;
    w.typ_rury = QStringLiteral("PE 100 SDR 11");
    w.srednica = QStringLiteral("110");
    w.dlugosc = QStringLiteral("125");
    w.przeplyw = QStringLiteral("4,5");
    w.strata_max = QStringLiteral("2");
    w.nr_kat = QStringLiteral("PE-110x10,0");
    w.srednice = QStringLiteral("110/90,0");
    w.strata_jedn = QStringLiteral("3,41");
    w.strata_calk = QStringLiteral("0,426");
    w.predkosc = QStringLiteral("0,71");
    w.chropowatosc = QStringLiteral("0,01");
    return w;
}

/// Default-named sections "Odcinek nr 1" to "Odcinek nr n".
inline std::vector<Fcis> sampleEntries(int n)
{
    std::vector<Fcis> all;
    for (int i = 1; i <= n; ++i)
        all.push_back(entry(QStringLiteral("Odcinek nr %1").arg(i)));
    return all;
}

/// The notepad text of the given sections, as the notepad builds it.
inline QStringList notepadLines(const std::vector<Fcis> &sections)
{
    QStringList lines = NotepadHeader();
    for (std::size_t i = 0; i < sections.size(); ++i)
        lines << EntryBlock(sections[i], false, i % 2 == 0);
    return lines;
}

/// Standard output of a poppler tool (pdfinfo, pdftotext) run on its
/// arguments; empty if it failed. Bounded, so a hung tool fails the test.
inline QString poppler(const QString &tool, const QStringList &args)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
        !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

/// The page count pdfinfo reports, or -1.
inline int pdfPages(const QString &file)
{
    const auto m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(poppler(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace korvena::test
