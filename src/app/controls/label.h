// A label sized to its caption on a coloured band.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>

namespace korvena {

/// A label that sizes itself to its caption, on a coloured band; the
/// caption's leading and trailing spaces widen the band. When it labels a
/// field (its buddy), the field is named after the caption for screen
/// readers, without the padding blanks.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget *parent = nullptr);

    /// Sets the caption and sizes the label to it.
    void setCaption(const QString &caption);
    /// Makes this label the one that names `field`.
    void setBuddy(QWidget *field);

protected:
    void changeEvent(QEvent *event) override;  // a new font: sized again

private:
    void nameBuddy();
};

/// A label at a fixed position on a coloured band, sized to its caption.
/// Without a colour the band has the system tooltip colour.
TLabel *NewLabel(QWidget *parent, const QString &name, const QString &caption, const QPoint &position,
                 const QColor &background = QColor());

}  // namespace korvena
