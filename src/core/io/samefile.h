// Whether two paths name one file, so that an output never lands on an
// input: files that exist are compared by device and inode, so links and
// other spellings of a path count; a file not yet there by the place it
// would be made in.
#pragma once

#include <QString>
#include <sys/types.h>

namespace korvena {

/// A file as the comparison knows it.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    QString place;                 ///< where a file not yet there would be made
    bool characterDevice = false;  ///< such as /dev/null: takes any number of writers
};

/// The identity of the file at `path` (following links).
FileIdentity IdentifyFile(const QString &path);
/// The identity of an open descriptor's file.
FileIdentity IdentifyOpenFile(dev_t device, ino_t inode);

/// Whether writing one would write the other. A character device is no
/// file to lose; two files that exist are one when device and inode agree;
/// two that do not exist yet when they would be made in one place.
bool SameFile(const FileIdentity &x, const FileIdentity &y);

/// Whether writing `output` would write over the existing file `input`.
bool WritesOver(const QString &output, const QString &input);

}  // namespace korvena
