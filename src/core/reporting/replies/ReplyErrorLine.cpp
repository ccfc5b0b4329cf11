/*
 * Cuts the error message out of a transceiver's reply, from the first "ERROR " found at whatever
 * position up to the next CR, LF or the end.
 */
#include "ReplyErrorLine.h"

QString ReplyErrorLine(const QString &reply)
{
    const qsizetype start = reply.indexOf(QLatin1String("ERROR "), 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    qsizetype end = start;
    while (end < reply.size() && reply.at(end) != QLatin1Char('\r') && reply.at(end) != QLatin1Char('\n'))
        ++end;
    return reply.mid(start, end - start);
}
