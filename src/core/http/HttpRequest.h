#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// One whole request as a browser sent it: the request line's parts, the header lines and
// the bytes of the request itself (head and body) as received.
struct HttpRequest
{
    QByteArray method;
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;   // names as sent, values trimmed
    QByteArray bytes;

    // The value of the first header of that name, letter case ignored; empty when absent.
    QByteArray Header(const QByteArray &name) const;
    bool HasHeader(const QByteArray &name) const;
    // How many header lines of that name the request holds, letter case ignored.
    qsizetype HeaderCount(const QByteArray &name) const;
};
