/*
 * Builds both windows offscreen in a temporary working directory. The optional catalogue is
 * written and the preparation step run first. The previous directory is restored only after both
 * windows are destroyed.
 */
#include "okna.h"

#include <QAbstractButton>
#include <QFile>
#include <gtest/gtest.h>

namespace korvena::test {

Okna::Okna(std::optional<QByteArray> katalog) : Okna(std::move(katalog), {}) {}

Okna::Okna(std::optional<QByteArray> katalog, const std::function<void(const QDir &)> &przygotuj)
    : m_poprzedniKatalog(QDir::currentPath())
{
    if (katalog) {
        QFile f(m_dir.filePath(QStringLiteral("pipe_wod.dat")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*katalog);
    }
    if (przygotuj)
        przygotuj(QDir(m_dir.path()));
    QDir::setCurrent(m_dir.path());
    Form1 = std::make_unique<TForm1>(stan, platforma);
    Form2 = std::make_unique<TForm2>(stan, platforma, *Form1);
    Form1->setForm2(Form2.get());
}

Okna::~Okna()
{
    Form2.reset();
    Form1.reset();
    QDir::setCurrent(m_poprzedniKatalog);
}

void Okna::pokaz()
{
    Form1->show();
}

void Okna::wybierz(TComboBox *combo, int i)
{
    combo->setCurrentIndex(i);
    // setCurrentIndex raises no activated, so emitting it makes the window react as to the user's
    // own choice.
    emit combo->activated(i);
}

void Okna::kliknij(QAbstractButton *button)
{
    button->click();
}

}  // namespace korvena::test
