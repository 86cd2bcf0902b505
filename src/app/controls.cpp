// Bitmap buttons, drop-down combo boxes, bevelled panels and coloured labels.
#include "controls.h"

#include <QAbstractItemModel>
#include <qdrawutil.h>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace korvena {

// ---------------------------------------------------------------- TBitBtn

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent) {}

TBitBtn::TBitBtn(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void TBitBtn::setGlyph(const QPixmap &twoImages)
{
    m_glyph = twoImages;
    update();
}

QPixmap TBitBtn::obrazek(bool enabled) const
{
    if (m_glyph.isNull())
        return {};
    // Work in device pixels so that a picture made for a high-density screen
    // is cut at the same place as a plain one.
    const qreal dpr = m_glyph.devicePixelRatio();
    const int bok = qRound(GlyphSize * dpr);
    if (m_glyph.width() >= 2 * bok) {
        QPixmap pol = m_glyph.copy(enabled ? 0 : bok, 0, bok, qMin(bok, m_glyph.height()));
        pol.setDevicePixelRatio(dpr);
        return pol;
    }
    if (enabled)
        return m_glyph;
    QStyleOption opt;
    opt.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, m_glyph, &opt);
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    // The style draws the bevel, the pressed state and the focus frame; the
    // glyph and the caption are placed here, at fixed distances.
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    // A pressed button shows its face sunk by one pixel.
    const int wcisniecie = (isDown() || isChecked()) ? 1 : 0;
    const int x = GlyphLeft + wcisniecie;
    const QPixmap img = obrazek(isEnabled());
    if (!img.isNull())
        p.drawPixmap(QRect(x, (height() - GlyphSize) / 2 + wcisniecie, GlyphSize, GlyphSize), img);

    const int tekstX = x + GlyphSize + GlyphSpacing;
    const int miejsce = width() - tekstX - CaptionMargin;
    const int szerokosc = fontMetrics().horizontalAdvance(text());
    // No mnemonic handling: an ampersand in a caption is shown as it is.
    const int flagi = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (szerokosc > miejsce && miejsce > 0) {
        // The substitute font runs a little wider than the one the buttons
        // were sized for: narrow the caption rather than lose its end.
        p.save();
        p.translate(tekstX, 0);
        p.scale(double(miejsce) / szerokosc, 1.0);
        style()->drawItemText(&p, QRect(0, wcisniecie, szerokosc, height()), flagi, palette(), isEnabled(),
                              text(), QPalette::ButtonText);
        p.restore();
    } else {
        style()->drawItemText(&p, QRect(tekstX, wcisniecie, qMax(0, width() - tekstX), height()), flagi,
                              palette(), isEnabled(), text(), QPalette::ButtonText);
    }
}

// ---------------------------------------------------------------- TComboBox

namespace {

/// List entries of a fixed height.
class WpisStalejWysokosci : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), TComboBox::EntryHeight};
    }
};

}  // namespace

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    setMaxVisibleItems(VisibleEntries);
    setItemDelegate(new WpisStalejWysokosci(this));
    // Typed text stays as typed: no inline completion.
    setCompleter(nullptr);
    // QComboBox selects the entry matching the typed text when editing
    // finishes; here typing leaves no entry selected until the user picks one.
    QObject::disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);

    connect(this, &QComboBox::activated, this, [this](int) {
        // The chosen text is selected whole, shown from its start.
        const int n = int(lineEdit()->text().size());
        lineEdit()->setSelection(n, -n);
        zmiana();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &tekst) {
        if (currentIndex() != -1) {
            // Dropping the selection empties the text part; put the typed
            // text back where the user left it.
            const int kursor = lineEdit()->cursorPosition();
            QComboBox::setCurrentIndex(-1);
            lineEdit()->setText(tekst);
            lineEdit()->setCursorPosition(kursor);
        }
        zmiana();
    });

    // QComboBox selects the first entry added to an empty list; adding
    // entries here selects nothing and keeps the text.
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        m_bezWyboru = currentIndex() == -1;
        m_tekstPrzedWstawieniem = currentText();
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_bezWyboru && currentIndex() != -1) {
            QComboBox::setCurrentIndex(-1);
            lineEdit()->setText(m_tekstPrzedWstawieniem);
        }
    });
}

void TComboBox::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        QComboBox::setCurrentIndex(-1);
        clearEditText();
        return;
    }
    QComboBox::setCurrentIndex(index);
    // The text part may hold something else set from code; the selected
    // entry's text is what it shows, from its start (a series name is wider
    // than the field).
    setEditText(itemText(index));
    lineEdit()->setCursorPosition(0);
}

QString TComboBox::selectedText() const
{
    const int i = currentIndex();
    return i >= 0 ? itemText(i) : QString();
}

void TComboBox::clear()
{
    QComboBox::clear();
    clearEditText();
}

void TComboBox::zmiana()
{
    if (onChange)
        onChange();
}

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    qDrawShadePanel(&p, rect(), palette(), false, BevelWidth);
    qDrawShadePanel(&p, rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth), palette(), true,
                    BevelWidth);
}

// ---------------------------------------------------------------- labels

QLabel *NowaEtykieta(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                     const QColor &tlo)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text: the leading and trailing spaces widen the coloured band.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setMargin(0);
    label->setIndent(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(geometry);
    QPalette pal = label->palette();
    if (tlo.isValid()) {
        pal.setColor(QPalette::Window, tlo);
        pal.setColor(QPalette::WindowText, Qt::black);
    } else {
        pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
        pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    }
    label->setPalette(pal);
    label->setAutoFillBackground(true);
    return label;
}

TBitBtn *NowyPrzycisk(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                      const QString &glyph)
{
    auto *btn = new TBitBtn(caption, parent);
    btn->setObjectName(name);
    btn->setGeometry(geometry);
    btn->setGlyph(QPixmap(glyph));
    return btn;
}

// ---------------------------------------------------------------- windows

void UstawOkno(QWidget &okno, const QString &tytul, const QIcon &ikona, Qt::WindowFlags przyciski,
               QSize rozmiar, const QColor &tlo)
{
    okno.setWindowTitle(tytul);
    okno.setWindowIcon(ikona);
    // Only the buttons asked for; a fixed size also keeps window managers
    // from offering to maximise.
    okno.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        przyciski);
    okno.setFixedSize(rozmiar);
    okno.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette pal = okno.palette();
    pal.setColor(QPalette::Window, tlo);
    okno.setPalette(pal);
    okno.setAutoFillBackground(true);
    WysrodkujNaEkranie(okno);
}

void UstawKolejnoscTab(std::initializer_list<QWidget *> kolejnosc)
{
    QWidget *poprzedni = nullptr;
    for (QWidget *w : kolejnosc) {
        if (poprzedni)
            QWidget::setTabOrder(poprzedni, w);
        poprzedni = w;
    }
}

void WysrodkujNaEkranie(QWidget &window)
{
    QScreen *ekran = window.screen();
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect obszar = ekran->availableGeometry();
    // Before the first showing the frame is not known yet; the client size
    // stands for it then.
    const QSize rozmiar = window.frameGeometry().size();
    window.move(obszar.x() + (obszar.width() - rozmiar.width()) / 2,
                obszar.y() + (obszar.height() - rozmiar.height()) / 2);
}

namespace {

QIcon ikona(const QString &nazwa, std::initializer_list<int> rozmiary)
{
    QIcon icon;
    for (int r : rozmiary)
        icon.addFile(QStringLiteral(":/%1_%2.png").arg(nazwa).arg(r), QSize(r, r));
    return icon;
}

}  // namespace

QIcon IkonaProgramu()
{
    return ikona(QStringLiteral("korvena"), {16, 32, 48, 64, 128, 256});
}

QIcon IkonaNotatnika()
{
    return ikona(QStringLiteral("notatnik"), {16, 32, 48});
}

}  // namespace korvena
