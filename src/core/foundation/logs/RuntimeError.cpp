/*
 * Turns system error codes and Qt file errors into one set of numbered errors with fixed
 * descriptions. FromFile prefers the system code and falls back on the file object's own error
 * category; FromErrno maps the code to a number, and FromNumber adds the text from the description
 * switch. Nothing here keeps state, but the errno value has to be captured by the caller before
 * another call overwrites it.
 */
#include "RuntimeError.h"

#include <QFileDevice>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

QString RuntimeErrorDescription(int number)
{
    switch (number) {
    case RuntimeError::InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case RuntimeError::Overflow: return QStringLiteral("Overflow");
    case RuntimeError::OutOfMemory: return QStringLiteral("Out of memory");
    case RuntimeError::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case RuntimeError::TypeMismatch: return QStringLiteral("Type mismatch");
    case RuntimeError::BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case RuntimeError::FileNotFound: return QStringLiteral("File not found");
    case RuntimeError::BadFileMode: return QStringLiteral("Bad file mode");
    case RuntimeError::FileAlreadyOpen: return QStringLiteral("File already open");
    case RuntimeError::DeviceIoError: return QStringLiteral("Device I/O error");
    case RuntimeError::FileAlreadyExists: return QStringLiteral("File already exists");
    case RuntimeError::DiskFull: return QStringLiteral("Disk full");
    case RuntimeError::InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case RuntimeError::TooManyFiles: return QStringLiteral("Too many files");
    case RuntimeError::DeviceUnavailable: return QStringLiteral("Device unavailable");
    case RuntimeError::PermissionDenied: return QStringLiteral("Permission denied");
    case RuntimeError::DiskNotReady: return QStringLiteral("Disk not ready");
    case RuntimeError::PathFileAccessError: return QStringLiteral("Path/File access error");
    case RuntimeError::PathNotFound: return QStringLiteral("Path not found");
    case RuntimeError::PrinterError: return QStringLiteral("Printer error");
    case RuntimeError::InvalidPortNumber: return QStringLiteral("Invalid Port Number");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

RuntimeError RuntimeError::FromNumber(int number)
{
    return RuntimeError{number, RuntimeErrorDescription(number)};
}

RuntimeError RuntimeError::FromErrno(int errorCode, const QString &path)
{
    // Several codes share a number because callers act on the number alone: a file-size or quota
    // limit counts as a full disk, so IsDiskFull is true for it as well.
    switch (errorCode) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    // Guarded because not every platform defines this code; the same holds for the other two
    // guarded cases below.
    case EDQUOT:
#endif
        return FromNumber(DiskFull);
    case EACCES:
    case EPERM:
#ifdef EROFS
    case EROFS:
#endif
        return FromNumber(PermissionDenied);
    // ENOENT does not say which part of the path is missing, so the parent folder is looked up
    // now. For "/data/logs/a.txt" the result is 76 when "/data/logs" does not exist and 53 when it
    // does; without a path it is 53.
    case ENOENT:
        if (!path.isEmpty() && !QFileInfo(path).absoluteDir().exists())
            return FromNumber(PathNotFound);
        return FromNumber(FileNotFound);
    case ENOTDIR:
        return FromNumber(PathNotFound);
    case EEXIST:
        return FromNumber(FileAlreadyExists);
    case EMFILE:
    case ENFILE:
        return FromNumber(TooManyFiles);
    case EIO:
        return FromNumber(DeviceIoError);
    case ENXIO:
    case ENODEV:
        return FromNumber(DeviceUnavailable);
    case ENOMEM:
        return FromNumber(OutOfMemory);
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return FromNumber(FileAlreadyOpen);
    // A code without a case, 0 included, still yields an error: this function has no result that
    // means success.
    default:
        return FromNumber(PathFileAccessError);
    }
}

RuntimeError RuntimeError::FromFile(const QFileDevice &file, int errorCode)
{
    // The system code is more precise than Qt's category, so the category is read only when no
    // code was captured (0).
    if (errorCode != 0)
        return FromErrno(errorCode, file.fileName());
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return FromNumber(PermissionDenied);
    case QFileDevice::ResourceError:
        return FromNumber(DiskFull);
    case QFileDevice::OpenError:
        // Passing ENOENT on reuses the folder check, so a failed open without a code is still told
        // apart as 53 or 76.
        return FromErrno(ENOENT, file.fileName());
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
        return FromNumber(DeviceIoError);
    default:
        return FromNumber(PathFileAccessError);
    }
}
