/*
 * Finds headers by walking the list in the order received, so the first of several equal names
 * wins.
 */
#include "HttpRequest.h"

QByteArray HttpRequest::Header(const QByteArray &name) const
{
    for (const auto &[headerName, value] : headers)
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// Tells a header sent with an empty value from an absent one, which Header() cannot do.
bool HttpRequest::HasHeader(const QByteArray &name) const
{
    for (const auto &header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

qsizetype HttpRequest::HeaderCount(const QByteArray &name) const
{
    qsizetype count = 0;
    for (const auto &header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            ++count;
    return count;
}
