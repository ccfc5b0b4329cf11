#pragma once

#include <QByteArray>

// One command line as it came over the link: its bytes and the exact bytes that ended it
// (CR, LF or CR LF).
struct ReceivedLine
{
    QByteArray text;
    QByteArray lineEnd;

    bool operator==(const ReceivedLine &) const = default;
};
