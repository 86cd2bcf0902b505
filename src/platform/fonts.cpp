// Font substitutions for the Windows font names of the windows and prints.
#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace korvena {

void InstallFontSubstitutions()
{
    const QStringList liberation{QStringLiteral("Liberation Sans")};
    for (const char *name : {"MS Sans Serif", "Arial", "ARIAL CE", "Arial CE"})
        QFont::insertSubstitutions(QString::fromLatin1(name), liberation);
}

}  // namespace korvena
