// Draws the program's pictures: the application and notepad icons in several
// sizes, the logo (511x147) and one 32x16 glyph picture per bitmap button
// (normal image on the left, greyed image on the right).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

// Each icon and glyph starts on this transparent canvas, so unpainted pixels stay clear in the
// PNG.
QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The file name goes to stdout on success and to stderr on failure. main keeps going after a false
// return and turns it into its exit code.
bool savePicture(const QImage &img, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// ------------------------------------------------------------ emblem

/// A water drop whose round bottom has centre (cx, cy) and radius r.
QPainterPath drop(qreal cx, qreal cy, qreal r)
{
    // The tip sits at cy - 2.3r: drop(128, 150, 38) spans y 62.6 to 188.
    QPainterPath p;
    p.moveTo(cx, cy - 2.3 * r);
    p.cubicTo(cx + 0.35 * r, cy - 1.45 * r, cx + r, cy - 0.75 * r, cx + r, cy);
    // A sweep of -180 from 3 o'clock passes through the bottom to 9 o'clock, forming the round
    // base.
    p.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 0, -180);
    p.cubicTo(cx - r, cy - 0.75 * r, cx - 0.35 * r, cy - 1.45 * r, cx, cy - 2.3 * r);
    p.closeSubpath();
    return p;
}

/// The pipe's cross-section with a water drop inside, in a 256x256 box.
void emblem(QPainter &p, bool background)
{
    // Drawn in 256 units; callers scale the painter to their size.
    p.setRenderHint(QPainter::Antialiasing);
    if (background) {
        QLinearGradient g(0, 0, 0, 256);
        g.setColorAt(0, QColor(0x2f, 0x6f, 0xd0));
        g.setColorAt(1, QColor(0x08, 0x1f, 0x66));
        p.setPen(QPen(QColor(0x05, 0x14, 0x40), 6));
        p.setBrush(g);
        // Inset by 8 so the 6-wide pen stays inside the 256 box.
        p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    }
    // Pipe wall: a ring with a metallic shade
    QRadialGradient wall(QPointF(110, 100), 130);
    wall.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
    wall.setColorAt(1, QColor(0x8a, 0x96, 0xa3));
    // Two concentric ellipses in one path: the default odd-even fill leaves the inner circle
    // empty, which makes the ring.
    QPainterPath ring;
    ring.addEllipse(QPointF(128, 128), 100, 100);
    ring.addEllipse(QPointF(128, 128), 72, 72);
    p.setPen(QPen(QColor(0x22, 0x2c, 0x38), 6));
    p.setBrush(wall);
    p.drawPath(ring);
    // Water inside the pipe
    QLinearGradient water(0, 56, 0, 200);
    water.setColorAt(0, QColor(0xe3, 0xf4, 0xff));
    water.setColorAt(1, QColor(0xb5, 0xe0, 0xff));
    p.setPen(Qt::NoPen);
    p.setBrush(water);
    // Radius 69 is the inner radius 72 minus half of the 6 pen, so the water meets the inner edge
    // of the stroke exactly.
    p.drawEllipse(QPointF(128, 128), 69, 69);
    // The drop
    QLinearGradient k(100, 60, 160, 190);
    k.setColorAt(0, QColor(0x6f, 0xd3, 0xff));
    k.setColorAt(1, QColor(0x01, 0x57, 0xb0));
    p.setPen(QPen(QColor(0x01, 0x3a, 0x7a), 5));
    p.setBrush(k);
    // The drop, y 62.6 to 188, lies inside the water disc, which spans y 59 to 197.
    p.drawPath(drop(128, 150, 38));
    // Highlight on the drop
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(108, 136, 14, 24));
}

QImage programIcon(int size)
{
    QImage img = blank(size, size);
    QPainter p(&img);
    // 256 units become size pixels, for example a factor of 1/16 for the 16-pixel icon.
    p.scale(size / 256.0, size / 256.0);
    emblem(p, true);
    return img;
}

QImage notepadIcon(int size)
{
    QImage img = blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    // The page
    p.setPen(QPen(QColor(0x50, 0x44, 0x10), 8));
    p.setBrush(QColor(0xff, 0xf5, 0xb8));
    p.drawRoundedRect(QRectF(36, 24, 184, 216), 16, 16);
    // Ruled lines and the margin
    p.setPen(QPen(QColor(0x5b, 0x8d, 0xd6), 8));
    // Five ruled lines, at y 84, 114, 144, 174 and 204.
    for (int y = 84; y <= 204; y += 30)
        p.drawLine(QPointF(58, y), QPointF(198, y));
    p.setPen(QPen(QColor(0xd0, 0x30, 0x30), 6));
    p.drawLine(QPointF(78, 36), QPointF(78, 228));
    // Binding rings
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 10));
    p.setBrush(Qt::NoBrush);
    // Three rings, at x 76, 128 and 180; drawArc takes sixteenths of a degree, so 180*16 is the
    // upper half.
    for (int x = 76; x <= 180; x += 52)
        p.drawArc(QRectF(x - 14, 6, 28, 40), 0, 180 * 16);
    // A small drop in the corner
    p.setPen(QPen(QColor(0x01, 0x3a, 0x7a), 6));
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawPath(drop(190, 200, 30));
    return img;
}

// ------------------------------------------------------------ logo

QImage logo()
{
    // Unlike the icons, the logo is opaque: it starts white and gets a gradient over all of it.
    QImage img(511, 147, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Light water band behind the text
    QLinearGradient pas(0, 0, 0, 147);
    pas.setColorAt(0, QColor(0xff, 0xff, 0xff));
    pas.setColorAt(1, QColor(0xdd, 0xee, 0xfb));
    p.fillRect(QRect(0, 0, 511, 147), pas);

    // Emblem on the left
    p.save();
    p.translate(10, 10);
    // At 127/256 the emblem fills 127x127 from (10,10), ending at 137 and leaving 10 pixels below.
    p.scale(127 / 256.0, 127 / 256.0);
    emblem(p, false);
    p.restore();

    // The pipe run under the names, with two flanges
    QLinearGradient pipe(0, 112, 0, 130);
    pipe.setColorAt(0, QColor(0x9c, 0xc8, 0xee));
    pipe.setColorAt(0.45, QColor(0x2c, 0x7b, 0xc4));
    pipe.setColorAt(1, QColor(0x0b, 0x3d, 0x7a));
    p.setPen(Qt::NoPen);
    p.setBrush(pipe);
    // The pipe runs from x 150 to 496; the two collars sit at 262 and 404.
    p.drawRect(QRectF(150, 113, 346, 16));
    QLinearGradient collar(0, 106, 0, 136);
    collar.setColorAt(0, QColor(0xc8, 0xd0, 0xd8));
    collar.setColorAt(1, QColor(0x55, 0x60, 0x6c));
    p.setBrush(collar);
    p.setPen(QPen(QColor(0x2a, 0x33, 0x3d), 1.5));
    for (qreal x : {262.0, 404.0})
        p.drawRoundedRect(QRectF(x, 106, 10, 30), 2, 2);

    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(58);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(name);
    p.setPen(QColor(0, 0, 128));
    // drawText at a point uses it as the baseline, so 66 marks the bottom of the capitals.
    p.drawText(QPointF(156, 66), QStringLiteral("STRELVIK"));

    QFont program(QStringLiteral("Liberation Sans"));
    program.setPixelSize(30);
    program.setItalic(true);
    program.setBold(true);
    p.setFont(program);
    p.setPen(QColor(0x00, 0x66, 0xcc));
    p.drawText(QPointF(158, 101), QStringLiteral("Korvena"));

    QFont description(QStringLiteral("Liberation Sans"));
    description.setPixelSize(15);
    p.setFont(description);
    p.setPen(QColor(0x33, 0x44, 0x55));
    p.drawText(QPointF(290, 100), QStringLiteral("dobór rur ciśnieniowych"));

    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on a rectangle 1 pixel in, so the border covers the outermost
    // pixels.
    p.drawRect(QRectF(1, 1, 509, 145));
    return img;
}

// ------------------------------------------------------------ glyphs

/// The greyed image of a glyph: its dark parts in the shadow colour over a
/// white copy one pixel down and right; its light parts vanish.
QImage greyedOut(const QImage &source)
{
    // Straight (non-premultiplied) ARGB, so qGray sees the real colour of semi-transparent pixels.
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    QImage shadow = blank(src.width(), src.height()).convertToFormat(QImage::Format_ARGB32);
    auto dark = [&](int x, int y) {
        const QRgb c = src.pixel(x, y);
        // A pixel counts as dark when it is at least half opaque and its grey level is below 160.
        return qAlpha(c) >= 128 && qGray(c) < 160;
    };
    // The white pass runs first and the grey pass overwrites it, so white shows only where no dark
    // pixel lies. Dark pixels on the last row or column get no white copy.
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (dark(x, y) && x + 1 < src.width() && y + 1 < src.height())
                shadow.setPixel(x + 1, y + 1, qRgba(255, 255, 255, 255));
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (dark(x, y))
                shadow.setPixel(x, y, qRgba(128, 128, 128, 255));
    return shadow;
}

QImage glyph(const std::function<void(QPainter &)> &paint)
{
    // The inner scope ends this painter before the image is drawn onto the 32x16 picture.
    QImage normal = blank(16, 16);
    {
        QPainter p(&normal);
        paint(p);
    }
    QImage both = blank(32, 16);
    QPainter p(&both);
    p.drawImage(0, 0, normal);
    // The greyed copy fills the right half, from x 16.
    p.drawImage(16, 0, greyedOut(normal));
    return both;
}

const QColor kBlack(0, 0, 0);

void sheet(QPainter &p, const QRectF &r)
{
    // No antialiasing, so edges land on whole pixels at 16x16.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kBlack);
    p.setBrush(QColor(0xff, 0xff, 0xf0));
    p.drawRect(r);
    p.setPen(QColor(0x50, 0x80, 0xc8));
    // A rule every 2 pixels: for QRectF(1,0,10,14) these are y 3, 5, 7, 9 and 11, from x 3 to 9.
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

/// On a white patch whose inside is `r`: a small ruled table, or two lines
/// of text.
void tableOrText(QPainter &p, const QRect &r, bool table)
{
    if (table) {
        p.setPen(QColor(0x20, 0x60, 0xc0));
        // Column lines at one and two thirds of the width: for QRect(5,1,7,6), at x 7 and 9; rows
        // at y 3 and 5.
        for (int x : {r.left() + r.width() / 3, r.left() + 2 * r.width() / 3})
            p.drawLine(x, r.top(), x, r.bottom());
        for (int y : {r.top() + 2, r.top() + 4})
            p.drawLine(r.left(), y, r.right(), y);
    } else {
        p.setPen(QColor(0x40, 0x40, 0x40));
        for (int y : {r.top() + 1, r.top() + 3})
            p.drawLine(r.left(), y, r.right() - 1, y);
    }
}

void printer(QPainter &p, bool table)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    // Paper sticking out at the top
    p.setPen(kBlack);
    p.setBrush(Qt::white);
    p.drawRect(4, 0, 8, 7);
    tableOrText(p, QRect(5, 1, 7, 6), table);
    // Body
    p.setPen(kBlack);
    p.setBrush(QColor(0xb8, 0xb8, 0xc0));
    p.drawRect(0, 7, 15, 6);
    p.setBrush(QColor(0x78, 0x78, 0x80));
    p.drawRect(2, 13, 11, 2);
    p.setPen(QColor(0x10, 0xc0, 0x10));
    p.drawPoint(12, 9);
    p.setPen(kBlack);
    p.drawLine(3, 10, 9, 10);
}

void floppy(QPainter &p, bool table)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kBlack);
    p.setBrush(QColor(0x20, 0x48, 0xa8));
    p.drawRect(1, 1, 14, 14);
    // Shutter
    p.setBrush(QColor(0xc8, 0xc8, 0xd0));
    p.drawRect(4, 1, 8, 5);
    // fillRect ignores the pen, so this cuts a slot in the body colour into the shutter.
    p.fillRect(9, 2, 2, 3, QColor(0x20, 0x48, 0xa8));
    // Label
    p.setBrush(Qt::white);
    p.drawRect(3, 8, 10, 7);
    tableOrText(p, QRect(4, 9, 9, 6), table);
}

void arrow(QPainter &p, const QPolygonF &shape, const QColor &colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is the fill colour darkened to 170 %.
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    p.drawPolygon(shape);
}

struct Glyph {
    const char *name;
    std::function<void(QPainter &)> paint;
};

// Each entry becomes glyph_<name>.png; every painter draws on a 16x16 canvas.
const Glyph kGlyphs[] = {
    {"koniec",
     [](QPainter &p) {
         // An open door and an arrow leaving through it
         p.setRenderHint(QPainter::Antialiasing, false);
         p.setPen(kBlack);
         p.setBrush(QColor(0x30, 0x30, 0x30));
         p.drawRect(1, 1, 8, 14);
         p.setBrush(QColor(0xa0, 0x60, 0x20));
         p.drawPolygon(QPolygon({{1, 1}, {6, 3}, {6, 15}, {1, 15}}));
         p.setPen(QColor(0xff, 0xe0, 0x40));
         p.drawPoint(5, 9);
         arrow(p, QPolygonF({{8, 6.5}, {11.5, 6.5}, {11.5, 3.5}, {15.5, 8}, {11.5, 12.5}, {11.5, 9.5}, {8, 9.5}}),
               QColor(0xd0, 0x20, 0x20));
     }},
    {"oblicz",
     [](QPainter &p) {
         // A pocket calculator
         p.setRenderHint(QPainter::Antialiasing, false);
         p.setPen(kBlack);
         p.setBrush(QColor(0x60, 0x68, 0x78));
         p.drawRect(2, 0, 12, 15);
         p.setBrush(QColor(0x98, 0xe0, 0x98));
         p.drawRect(4, 2, 8, 3);
         // A 3x3 grid of 2x2 keys 3 pixels apart; only the one at (10,13) differs in colour.
         for (int r = 0; r < 3; ++r)
             for (int c = 0; c < 3; ++c)
                 p.fillRect(4 + 3 * c, 7 + 3 * r, 2, 2, c == 2 && r == 2 ? QColor(0xe0, 0x40, 0x20) : Qt::white);
     }},
    {"zapis",
     [](QPainter &p) {
         // A page and a green plus: one more section into the notepad
         sheet(p, QRectF(1, 0, 10, 14));
         p.setRenderHint(QPainter::Antialiasing, false);
         p.setPen(QColor(0x00, 0x60, 0x00));
         p.setBrush(QColor(0x20, 0xb0, 0x20));
         // Two overlapping rectangles form the plus.
         p.drawRect(10, 7, 2, 8);
         p.drawRect(7, 10, 8, 2);
     }},
    {"podglad",
     [](QPainter &p) {
         // A page under a magnifying glass
         sheet(p, QRectF(1, 0, 10, 14));
         p.setRenderHint(QPainter::Antialiasing);
         p.setPen(QPen(QColor(0x60, 0x30, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(11.5, 11.5), QPointF(14.8, 14.8));
         p.setPen(QPen(kBlack, 1.3));
         p.setBrush(QColor(0xc0, 0xe8, 0xff, 220));
         p.drawEllipse(QPointF(8.5, 8.5), 4, 4);
     }},
    {"powrot",
     [](QPainter &p) {
         // A bent arrow pointing back
         p.setRenderHint(QPainter::Antialiasing);
         QPainterPath arc;
         arc.moveTo(5, 6);
         arc.lineTo(10, 6);
         arc.cubicTo(15, 6, 15, 14, 10, 14);
         arc.lineTo(7, 14);
         // The path is stroked twice, wide and dark then narrow and light, which leaves a dark
         // outline around a light band.
         p.setPen(QPen(QColor(0x10, 0x60, 0x10), 4.2, Qt::SolidLine, Qt::FlatCap));
         p.setBrush(Qt::NoBrush);
         p.drawPath(arc);
         p.setPen(QPen(QColor(0x30, 0xc0, 0x30), 2.2, Qt::SolidLine, Qt::FlatCap));
         p.drawPath(arc);
         arrow(p, QPolygonF({{0.5, 6}, {6.5, 0.5}, {6.5, 11.5}}), QColor(0x30, 0xc0, 0x30));
     }},
    {"tabprint", [](QPainter &p) { printer(p, true); }},
    {"tabsave", [](QPainter &p) { floppy(p, true); }},
    {"wydruk", [](QPainter &p) { printer(p, false); }},
    {"zapisz", [](QPainter &p) { floppy(p, false); }},
    {"memzer",
     [](QPainter &p) {
         // A page crossed out in red
         sheet(p, QRectF(2, 0, 11, 15));
         p.setRenderHint(QPainter::Antialiasing);
         p.setPen(QPen(QColor(0xd0, 0x10, 0x10), 2.4, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(2.5, 3), QPointF(13.5, 14));
         p.drawLine(QPointF(13.5, 3), QPointF(2.5, 14));
     }},
};

}  // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication must exist before fonts and text painting are used in logo().
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvena-pictures OUTPUT_DIR\n");
        // Exit code 2 means wrong usage; 1 means a folder or file could not be written.
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates any missing parent folders.
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // `&=` still runs every save after a failure, so one bad file does not stop the rest.
    for (int r : {16, 32, 48, 64, 128, 256})
        ok &= savePicture(programIcon(r), dir, QStringLiteral("korvena_%1.png").arg(r));
    for (int r : {16, 32, 48})
        ok &= savePicture(notepadIcon(r), dir, QStringLiteral("notepad_%1.png").arg(r));
    ok &= savePicture(logo(), dir, QStringLiteral("logo.png"));
    for (const Glyph &g : kGlyphs)
        ok &= savePicture(glyph(g.paint), dir, QStringLiteral("glyph_%1.png").arg(QLatin1String(g.name)));
    return ok ? 0 : 1;
}
