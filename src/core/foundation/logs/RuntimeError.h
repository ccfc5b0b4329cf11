#pragma once

#include <QString>

class QFileDevice;

// An error as the stored texts and reports number and describe it: "Error '76': Path not
// found". Every Qt or system error is turned into one of these in one place.
struct RuntimeError
{
    int number = 0;
    QString description;

    bool IsDiskFull() const { return number == DiskFull; }

    enum Number : int
    {
        InvalidProcedureCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        BadFileNameOrNumber = 52,
        FileNotFound = 53,
        BadFileMode = 54,
        FileAlreadyOpen = 55,
        DeviceIoError = 57,
        FileAlreadyExists = 58,
        DiskFull = 61,
        InputPastEndOfFile = 62,
        TooManyFiles = 67,
        DeviceUnavailable = 68,
        PermissionDenied = 70,
        DiskNotReady = 71,
        PathFileAccessError = 75,
        PathNotFound = 76,
        PrinterError = 482,
        InvalidPortNumber = 8002
    };

    static RuntimeError FromNumber(int number);
    // From a system error code (errno); path tells "file not found" from "path not found".
    static RuntimeError FromErrno(int errorCode, const QString &path = QString());
    // From a file that failed; errorCode is errno taken right after the failing call.
    static RuntimeError FromFile(const QFileDevice &file, int errorCode);
};

// The classic description of an error number ("Path not found"); "Application-defined or
// object-defined error" for a number it does not know.
QString RuntimeErrorDescription(int number);
