// The icons, in every size the resources hold.
#include "app/controls/icons.h"

#include <initializer_list>

namespace korvena {

namespace {

QIcon loadIcon(const QString &name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int r : sizes)
        icon.addFile(QStringLiteral(":/%1_%2.png").arg(name).arg(r), QSize(r, r));
    return icon;
}

}  // namespace

QIcon ProgramIcon()
{
    return loadIcon(QStringLiteral("korvena"), {16, 32, 48, 64, 128, 256});
}

QIcon NotepadIcon()
{
    return loadIcon(QStringLiteral("notepad"), {16, 32, 48});
}

}  // namespace korvena
