/*
 * Builds both windows in a temporary working directory. The catalogue file and the prepare step
 * come first, then the directory becomes current so the windows read it there. The destructor
 * tears down in reverse and restores the previous directory.
 */
#include "appwindows.h"

#include <QAbstractButton>
#include <QFile>
#include <gtest/gtest.h>

namespace korvena::test {

AppWindows::AppWindows(std::optional<QByteArray> catalogue) : AppWindows(std::move(catalogue), {}) {}

AppWindows::AppWindows(std::optional<QByteArray> catalogue, const std::function<void(const QDir &)> &prepare)
    : m_previousDirectory(QDir::currentPath())
{
    if (catalogue) {
        QFile f(m_dir.filePath(QStringLiteral("pipe_wod.dat")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*catalogue);
    }
    if (prepare)
        prepare(QDir(m_dir.path()));
    QDir::setCurrent(m_dir.path());
    Form1 = std::make_unique<TForm1>(shared, platform);
    Form2 = std::make_unique<TForm2>(shared, platform, *Form1);
    Form1->setForm2(Form2.get());
}

AppWindows::~AppWindows()
{
    // Form2 holds a reference to Form1, so it is destroyed first.
    Form2.reset();
    Form1.reset();
    QDir::setCurrent(m_previousDirectory);
}

void AppWindows::show()
{
    Form1->show();
}

void AppWindows::choose(TComboBox *combo, int i)
{
    combo->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, so the signal is sent by hand as a user's
    // pick would.
    emit combo->activated(i);
}

void AppWindows::click(QAbstractButton *button)
{
    button->click();
}

QStringList AppWindows::entries(const TComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

}  // namespace korvena::test
