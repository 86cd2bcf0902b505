/*
 * Maps an errno value to a Polish reason text; related numbers share one text, and any other
 * number is named in a catch-all text.
 */
#include "core/io/fileerrors.h"

#include "core/texts.h"

#include <cerrno>

namespace korvena {

QString FileErrorReason(int err)
{
    namespace f = texts::fileerrors;
    switch (err) {
    case ENOENT:
        return f::kNoEntry;
    case EACCES:
    case EPERM:
        return f::kNoPermission;
    case ENOSPC:
        return f::kNoSpace;
    case EDQUOT:
        return f::kQuota;
    case EROFS:
        return f::kReadOnlyFileSystem;
    case EISDIR:
        return texts::kIsDirectory;
    case ENOTDIR:
        return f::kNotDirectory;
    case ELOOP:
        return f::kLinkLoop;
    case ENAMETOOLONG:
        return f::kNameTooLong;
    case EFBIG:
        return f::kTooBig;
    case EIO:
        return f::kInputOutput;
    case EMFILE:
    case ENFILE:
        return f::kTooManyOpen;
    case EBUSY:
    case ETXTBSY:
        return f::kBusy;
    case ENXIO:
    case ENODEV:
        return f::kNoDevice;
    default:
        // Any unlisted number is passed to kOther's arg, so the message names it.
        return f::kOther.arg(err);
    }
}

}  // namespace korvena
