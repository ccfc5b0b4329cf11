/*
 * Formats the unit's two reception logs as text lines. Both functions put the heading first and
 * keep the order of the entries, so an empty log still gives one line. Sizes come from the log
 * entry and not from the message, because the listed size may differ from the true one.
 */
#include "ReceptionLogs.h"

namespace {
QByteArray Les(int les)
{
    // Station 1 becomes "001".
    return QByteArray::number(les).rightJustified(3, '0');
}

QByteArray Stamp(const QDateTime &when, const char *format)
{
    // An invalid date gives an empty text, which would shift the columns behind it; entries need
    // their time set.
    return when.toString(QString::fromLatin1(format)).toLatin1();
}
}

QList<QByteArray> ReceptionLogs::InLog(const QList<SimFileSystem::InLogEntry> &entries)
{
    QList<QByteArray> lines{"LES  Pri Pres Date     Time   Size    Ref no   Routing  File"};
    for (const auto &e : entries) {
        const ReceivedMessage &m = e.message;
        // Padding keeps the columns: size 512 becomes "  512" in columns 28-32. A routing over
        // eight characters is cut, but a size or reference is never cut, so five and eight digits
        // are the most that fit.
        lines.append(Les(m.les) + "    " + QByteArray::number(m.priority) + ' ' + QByteArray::number(m.presentation)
                     + ' ' + Stamp(m.received, "yy-MM-dd") + ' ' + Stamp(m.received, "hh:mm") + "  "
                     + QByteArray::number(e.size).rightJustified(5) + ' '
                     + QByteArray::number(m.reference).rightJustified(8) + "   "
                     + m.routing.leftJustified(8, ' ', true) + ' ' + e.fileName);
    }
    return lines;
}

QList<QByteArray> ReceptionLogs::EgcLog(const QList<SimFileSystem::EgcLogEntry> &entries)
{
    QList<QByteArray> lines{"LES Svc Pri Pres Date Time Size Seq Ch Rep Flags File"};
    for (const auto &e : entries) {
        const EgcBroadcast &g = e.egc;
        // Empty flags become "-", so that a reader splitting at blanks still counts twelve words.
        const QList<QByteArray> words{Les(g.les),
                                      QByteArray::number(g.service),
                                      QByteArray::number(g.priority),
                                      QByteArray::number(g.presentation),
                                      Stamp(g.received, "yy-MM-dd"),
                                      Stamp(g.received, "hh:mm"),
                                      QByteArray::number(e.size),
                                      QByteArray::number(g.sequence),
                                      "0",
                                      "0",
                                      g.flags.isEmpty() ? QByteArray("-") : g.flags,
                                      e.fileName};
        lines.append(words.join(' '));
    }
    return lines;
}
