#pragma once

#include <QByteArray>

// The line ending the transceiver puts after its echo and after every line of a reply.
// Units differ; the program learns which one from the echo of the status poll.
enum class LineEnding
{
    Lf,
    CrLf,
    CrCrLf
};

inline QByteArray LineEndingBytes(LineEnding ending)
{
    switch (ending) {
    case LineEnding::Lf:
        return QByteArrayLiteral("\n");
    case LineEnding::CrLf:
        return QByteArrayLiteral("\r\n");
    case LineEnding::CrCrLf:
        return QByteArrayLiteral("\r\r\n");
    }
    return {};
}
