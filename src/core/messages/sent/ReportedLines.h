#pragma once

#include "ReportTimeline.h"
#include "TransmitNotes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class OutboxIndex;

// Which sent-items line a report of the transceiver is about. The unit names each message it
// takes by a file name of its own ("OUT.001"), given in the report of the message taken
// (INFO 82) and repeated by the later ones (INFO 80, 81, 140, 141). A report may have been
// lost with a program that was ended or in output that could not be read; a "tx" whose answer
// was not seen may or may not have been taken; and a unit gives its names again once it has
// restarted. So a report goes to the one line it can only mean; where two or more lines could
// be meant, it goes to none: a message is never shown taken, sent or failed on a guess.
//
// The lines a report may be about:
// - a waiting line ("Initiated", Ref.No. "<None>") whose "tx" went out: of this run, or of an
//   earlier run until this run writes its first "tx" (the unit gives what it held for the
//   earlier run in the answers to the first commands, and a line whose take was not reported
//   by then is let go);
// - a line that holds the unit's name as "Sending": the unit has not restarted since, as far
//   as the program saw (a restart it sees clears "Sending");
// - a line of an earlier run let go in this run: only a report that names a file, as its take
//   was not reported.
// Only the lines of the report's LES, when it names one.
//
// One object reads one copy of the index while the timeline stands still but for the names
// it gives: what it learns of the lines is kept, and a line that no longer waits is never
// looked at again, so a flood of reports costs little more than reading them.
class ReportedLines
{
public:
    // More lines than this that a report could mean are not listed one by one.
    static constexpr qsizetype MostLinesListed = 8;

    struct Match
    {
        std::optional<int> line;   // the line of the index the report can only mean
        QList<int> couldBe;        // the lines it could mean, in file order, when more than one
        bool couldBeMore = false;  // couldBe lists only the first MostLinesListed + 1 of them
    };

    ReportedLines(OutboxIndex &index, TransmitNotes &notes, const ReportTimeline &timeline)
        : m_index(index), m_notes(notes), m_timeline(timeline)
    {
    }

    // A report of a message taken: the waiting line whose name on the transceiver it holds as
    // a word (a record that names another "tx" is about no waiting line); else the one waiting
    // line; else the oldest waiting line when it is in order (the unit reports its takes in
    // the order it took them). Otherwise it could be any waiting line.
    Match OfTakenReport(const QString &les, const QString &record);
    // A report that names the unit's file unitFile. The newest line that holds the name as
    // "Sending" has it, unless a waiting line whose own report of a take may have been lost
    // could have been given the same name after a restart the program did not see. Without
    // such a line: the one waiting line whose report of a take may have been lost, or the one
    // let go.
    Match OfUnitFile(const QString &les, const QString &unitFile);
    // The same for a report held back because it could mean more than one line: only those
    // lines may still be meant.
    Match OfTakenReportAmong(const QString &les, const QString &record, const QList<int> &lines);
    Match OfUnitFileAmong(const QString &les, const QString &unitFile, const QList<int> &lines);

    // The waiting lines whose "tx" went out in an earlier run, in file order.
    QList<int> EarlierRunLines();
    // The lines other than line that hold unitFile as "Sending".
    QList<int> OtherHolders(int line, const QString &unitFile);
    // The waiting lines whose "tx" went out, of any run, in file order.
    QList<int> UnderWay();
    // The lines of those files, in file order.
    QList<int> LinesOf(const QStringList &files);
    // Whether a report may still give the line its name: it waits, or was let go.
    bool StillOpen(int line) const { return Waiting(line) || Released(line); }
    // When the line's "tx" went out.
    ReportTimeline::Moment WrittenAt(int line);
    // Whether the unit may have restarted between the "tx" of the first line and that of the
    // second.
    bool RestartPossibleBetween(int first, int second) { return m_timeline.RestartPossibleBetween(WrittenAt(first), WrittenAt(second)); }

private:
    // A line whose "tx" went out, as noted beside the index, and what is known of it.
    struct Sent
    {
        int line;
        QString unitName;
        ReportTimeline::Moment written;
        qint64 les;
    };
    void ReadSentLines();
    const Sent *SentOf(int line);
    bool OnLes(const Sent &sent, const QString &les) const;
    bool Waiting(int line) const;
    bool Released(int line) const;
    // Its take may have been reported, and lost, without the program knowing its name.
    bool Contends(const Sent &sent) const;
    Match TakenReport(const QString &les, const QString &record, const QList<int> *within);
    Match FileReport(const QString &les, const QString &unitFile, const QList<int> *within);
    // The lines of those that the report may mean, until the first MostLinesListed + 1.
    QList<int> Meant(std::vector<qsizetype> &sent, qsizetype from, const QString &les, const std::function<bool(const Sent &)> &keep,
                     const std::function<bool(const Sent &)> &meant, bool &more);

    OutboxIndex &m_index;
    TransmitNotes &m_notes;
    const ReportTimeline &m_timeline;
    bool m_read = false;
    QList<Sent> m_sent;                    // file order
    QHash<QString, qsizetype> m_byUnitName;
    QHash<int, qsizetype> m_byLine;
    std::vector<qsizetype> m_waiting;      // of m_sent, while they wait
    std::vector<qsizetype> m_contenders;   // of m_sent, by when their "tx" went out
    std::optional<quint64> m_contendersOf;   // the timeline's version they were found in
    std::optional<QHash<QString, int>> m_lineByFile;
};
