/*
 * Decides whether two paths name one file. IdentifyFile stats the path, following links, and keeps
 * its device and inode; a path that stat cannot resolve gets a place instead, which is its folder
 * made canonical where that folder exists, joined to the file's name. SameFile compares two
 * identities, and WritesOver reports a match only when the input exists.
 */
#include "core/io/samefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace korvena {

FileIdentity IdentifyFile(const QString &path)
{
    FileIdentity n;
    struct stat s {};
    if (stat(QFile::encodeName(path).constData(), &s) == 0) {
        n.characterDevice = S_ISCHR(s.st_mode);
        n.exists = true;
        n.device = s.st_dev;
        n.inode = s.st_ino;
        return n;
    }
    // Not there yet: the place it would be made in, a dangling link's target.
    QFileInfo info(path);
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    // canonicalFilePath is empty for a folder that does not exist, so the plain absolute path is
    // used instead, with its links left unresolved.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    n.place = QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName());
    return n;
}

FileIdentity IdentifyOpenFile(dev_t device, ino_t inode)
{
    FileIdentity n;
    n.exists = true;
    n.device = device;
    n.inode = inode;
    return n;
}

bool SameFile(const FileIdentity &x, const FileIdentity &y)
{
    if (x.characterDevice || y.characterDevice)
        return false;
    if (x.exists && y.exists)
        return x.device == y.device && x.inode == y.inode;
    return !x.exists && !y.exists && x.place == y.place;
}

bool WritesOver(const QString &output, const QString &input)
{
    if (output.isEmpty() || input.isEmpty())
        return false;
    const FileIdentity in = IdentifyFile(input);
    return in.exists && SameFile(IdentifyFile(output), in);
}

}  // namespace korvena
