#include "core/catalogue/location.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace korvena {
namespace {

/// A path the variable gives when it is absolute, else nothing.
QString absoluteOrNone(const QString &path)
{
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

/// A file of that name is there, though maybe not readable (symbolic links
/// in a loop, no permission): reading it then tells why. Only a name that
/// leads to nothing is passed over.
bool present(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 || errno != ENOENT;
}

}  // namespace

QStringList CatalogueFolders()
{
    const QString subfolder = QStringLiteral("korvena");
    QStringList folders;
    QString home = absoluteOrNone(qEnvironmentVariable("XDG_DATA_HOME"));
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    folders << QDir(home).filePath(subfolder);

    QStringList system;
    for (const QString &dir : qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts)) {
        const QString path = absoluteOrNone(dir);
        if (!path.isEmpty())
            system << path;
    }
    if (system.isEmpty())
        system = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    for (const QString &dir : system)
        folders << QDir(dir).filePath(subfolder);
    return folders;
}

std::optional<QString> FindCatalogue()
{
    if (present(QDir::current().filePath(kCatalogueFileName)))
        return kCatalogueFileName;
    for (const QString &folder : CatalogueFolders()) {
        const QString path = QDir(folder).filePath(kCatalogueFileName);
        if (present(path))
            return path;
    }
    return std::nullopt;
}

}  // namespace korvena
