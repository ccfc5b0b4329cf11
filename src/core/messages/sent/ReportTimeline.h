#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// What this run has seen of the transceiver, in the order it came, as far as it tells which
// sent-items line a report can mean. It lives in memory alone: a program started again knows
// nothing of what the unit did while it was down, and treats everything from before as of
// unknown time.
//
// The unit takes "tx" lines in the order it hears them, names each message it takes by the
// next file of its own ("OUT.001", "OUT.002", ...), reports each take (INFO 82) before any
// other report on that message, and prints its reports in the order it made them. A restart
// of the unit loses what it held and starts its names again, so a name given before a restart
// never means a message taken after it. A restart the program may not have seen (while it was
// down, on a link that was lost, in output it could not read) is a "possible restart".
//
// Moments count the events of this run from 1; BeforeThisRun is every moment of an earlier
// run. The start of this run is itself a possible restart, at moment 0.
class ReportTimeline
{
public:
    using Moment = qint64;
    static constexpr Moment BeforeThisRun = -1;

    // The "tx" of the unit's file name went out in this run; answered: the unit took it.
    void NoteWritten(const QString &unitName);
    void NoteAnswered(const QString &unitName);
    // The line of the sent-items file outFile got the unit's name in this run.
    void NoteNamed(const QString &outFile);
    // The unit's output was not all read, or the link was lost: reports may be gone, and the
    // unit may have restarted without the program seeing it.
    void NoteReportsMayBeLost();
    // The program saw the unit restart: nothing from before it is followed any longer.
    void NoteRestart();
    // A line of an earlier run that no longer waits, left to reports that name a file.
    void NoteReleased(const QString &outFile)
    {
        m_released.insert(outFile);
        ++m_version;
    }

    bool AnyWrittenThisRun() const { return !m_written.isEmpty(); }
    // Changes whenever a line may have come to be, or ceased to be, followed or let go.
    quint64 Version() const { return m_version; }
    Moment WrittenAt(const QString &unitName) const { return m_written.value(unitName, BeforeThisRun); }
    Moment NamedAt(const QString &outFile) const { return m_named.value(outFile, BeforeThisRun); }
    Moment Now() const { return m_now; }
    // Written in this run, and every report of the unit since then read and placed: the
    // report of its take has not come yet, or it found its line.
    bool Followed(const QString &unitName) const { return m_followed.contains(unitName); }
    // Answered in this run, with every report of a take read since then placed: when it is
    // the oldest waiting line, the next report of a take is its own.
    bool InOrder(const QString &unitName) const { return m_inOrder.contains(unitName); }
    bool IsReleased(const QString &outFile) const { return m_released.contains(outFile); }
    // Whether the unit may have restarted after from and before to. Two moments of earlier
    // runs cannot be told apart.
    bool RestartPossibleBetween(Moment from, Moment to) const;

    // A report could not be placed: it may have been any waiting line's, so the order of the
    // reports of takes is no longer known, nor whether a waiting line's take was reported.
    void LoseReportOrder()
    {
        if (m_inOrder.isEmpty() && m_followed.isEmpty())
            return;
        m_inOrder.clear();
        m_followed.clear();
        ++m_version;
    }

private:
    Moment Next() { return ++m_now; }

    Moment m_now = 0;
    quint64 m_version = 0;
    QHash<QString, Moment> m_written;   // by the unit's file name, lower case
    QHash<QString, Moment> m_named;     // by the sent-items file name
    QSet<QString> m_followed;           // the unit's file names, lower case
    QSet<QString> m_inOrder;
    QSet<QString> m_released;           // sent-items file names
    QList<Moment> m_possibleRestarts{0};   // ascending
};
