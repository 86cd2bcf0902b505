// The nomogram's pictures as a person sees them: an SVG file drawn by
// another program (librsvg's rsvg-convert) to compare with the PNG Qt draws
// of the same chart, and the values its axes carry.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace korvena::test {

/// The values a logarithmic axis from `from` to `to` (whole decades) is
/// labelled at: 1, 2 and 5 of every decade, as the axes write them (%g).
QStringList OneTwoFive(double from, double to);

/// The SVG file at `path` drawn by rsvg-convert at `size` on white; a null
/// image (and a test failure naming the reason) when it cannot be drawn.
QImage RenderSvg(const QString &path, QSize size);

/// The pixels where `picture` has ink (a dark or strongly coloured pixel)
/// while `reference` has none within `reach` pixels, outside the `ignored`
/// boxes: what one picture shows and the other does not. Two renderers set
/// the same text a little wider or narrower, so texts are compared apart.
std::vector<QPoint> InkNotIn(const QImage &picture, const QImage &reference, int reach,
                             const std::vector<QRectF> &ignored = {});

/// The smallest rectangle holding every pixel of the pipes' blue (the only
/// colour of the nomogram's pipe lines and their labels); empty when none.
QRect PipeInk(const QImage &picture);

}  // namespace korvena::test
