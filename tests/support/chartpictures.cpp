/*
 * Picture helpers for the chart tests. OneTwoFive lists the labels of a logarithmic axis, and
 * RenderSvg has rsvg-convert draw an SVG file into an RGB32 image on white. InkNotIn reports the
 * inked pixels of one image that have no reference ink nearby, and PipeInk bounds the strongly
 * blue pixels. Ink decides what counts as drawn for InkNotIn.
 */
#include "support/chartpictures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace korvena::test {
namespace {

/// Ink: far enough from white that antialiased edges of thin grid lines do
/// not count.
bool Ink(QRgb c)
{
    // White sums to 765 and the limit is 565: a grey of (200, 200, 200) sums to 600 and is not
    // ink, while (180, 180, 180) sums to 540 and is.
    return qRed(c) + qGreen(c) + qBlue(c) < 3 * 255 - 200;
}

}  // namespace

// For 1 to 100, first is 0 and last is 2, which gives 1, 2, 5, 10, 20, 50 and 100; rounding the
// logarithm makes 0.001 give exactly -3.
QStringList OneTwoFive(double from, double to)
{
    QStringList values;
    // The decades as their logarithms, free of a product's rounding.
    const int first = static_cast<int>(std::lround(std::log10(from)));
    const int last = static_cast<int>(std::lround(std::log10(to)));
    for (int decade = first; decade <= last; ++decade) {
        for (const double step : {1.0, 2.0, 5.0}) {
            // The axis ends at the last decade, so that decade adds only its 1.
            if (decade < last || step == 1.0)
                values << QString::number(step * std::pow(10.0, decade), 'g', 6);
        }
    }
    return values;
}

QImage RenderSvg(const QString &path, QSize size)
{
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty()) {
        // A missing tool makes the test fail rather than skip, and the caller gets a null image.
        ADD_FAILURE() << "rsvg-convert is not installed (Debian: librsvg2-bin; scripts/setup.sh installs it)";
        return {};
    }
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("svg.png"));
    QProcess p;
    p.start(rsvg,
            {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"), QString::number(size.height()),
             QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-o"), out, path});
    // The wait has no time limit, and a crash or a nonzero exit is reported together with the
    // tool's error output.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "rsvg-convert failed on " << path.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    // The same format that InkNotIn converts to, so that pixels compare as plain RGB values.
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

std::vector<QPoint> InkNotIn(const QImage &picture, const QImage &reference, int reach,
                             const std::vector<QRectF> &ignored)
{
    const QImage a = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    // Where the reference has ink within `reach`: its ink, spread.
    const int w = b.width(), h = b.height();
    // The mask has the reference's size; each ink pixel marks a square reaching `reach` pixels
    // each way, clipped at the edges, so reach 2 marks up to 5 by 5 pixels.
    std::vector<char> near(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!Ink(b.pixel(x, y)))
                continue;
            for (int dy = std::max(0, y - reach); dy <= std::min(h - 1, y + reach); ++dy)
                for (int dx = std::max(0, x - reach); dx <= std::min(w - 1, x + reach); ++dx)
                    near[static_cast<size_t>(dy) * static_cast<size_t>(w) + static_cast<size_t>(dx)] = 1;
        }
    }
    std::vector<QPoint> apart;
    // Only the area the two images share is checked, so ink beyond the reference's size is never
    // reported.
    for (int y = 0; y < std::min(h, a.height()); ++y) {
        for (int x = 0; x < std::min(w, a.width()); ++x) {
            if (!Ink(a.pixel(x, y)) || near[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)])
                continue;
            // The pixel's centre is tested, so a box edge lying on a pixel boundary decides
            // clearly whether that pixel is ignored.
            const QPointF at(x + 0.5, y + 0.5);
            if (std::none_of(ignored.begin(), ignored.end(), [&at](const QRectF &r) { return r.contains(at); }))
                apart.emplace_back(x, y);
        }
    }
    return apart;
}

QRect PipeInk(const QImage &picture)
{
    // The box starts null and grows by one-pixel rectangles; it stays empty when no pixel is blue
    // enough.
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            // Blue well above red and green: the pipes' (0, 70, 160) and its
            // antialiased shades, not the grey, red or orange of the others.
            if (qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 40)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

}  // namespace korvena::test
