// Shows one error box dressed as the program's boxes are (title "Korvena",
// error icon, a single OK button, the program's fonts) with its text taken as
// plain text. Its picture is what a box that shows that text verbatim looks
// like, so the end-to-end tests compare the program's boxes with it.
//
// Usage: korvena_reference_box TEXT_FILE [LEFT TOP]
// TEXT_FILE holds the text in UTF-8, lines broken by LF. Without a position
// the box stands where Qt places a box of its own, centred on the screen.
#include "platform/fonts.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvena"));
    korvena::InstallFontSubstitutions();

    const QStringList args = QApplication::arguments();
    QFile file(args.value(1));
    if (!file.open(QIODevice::ReadOnly))
        return 2;

    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QStringLiteral("Korvena"));
    box.setStandardButtons(QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromUtf8(file.readAll()));
    if (args.size() >= 4) {
        box.ensurePolished();
        box.adjustSize();
        box.move(args.at(2).toInt(), args.at(3).toInt());
    }
    box.exec();
    return 0;
}
