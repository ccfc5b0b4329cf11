#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The mode bits of a file as the system keeps them; 0 when it cannot be read.
inline mode_t ModeOf(const QString &path)
{
    struct stat info{};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// The session's file-creation mask for the time of a test, put back whatever the test does.
struct SessionMask
{
    explicit SessionMask(mode_t mask) : old(umask(mask)) {}
    ~SessionMask() { umask(old); }
    SessionMask(const SessionMask &) = delete;
    SessionMask &operator=(const SessionMask &) = delete;
    mode_t old;
};
