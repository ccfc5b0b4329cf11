#pragma once

#include "UnitReport.h"
#include "placement/UnitHistories.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Which sent-items line each report of the transceiver is about, and when a line that waits
// for a report stops waiting. It is told what the program reads of the unit and answers with
// decisions that the sent items carry out; it reads and writes no file and shows nothing.
//
// It follows every history of the unit that agrees with all the program read, in all its runs
// (UnitHistories): under each combination of the unit's habits, which messages it heard, when it
// took them and under which number, which reports it made and where a restart nobody saw may
// have come. The habits that count are the narrowest that explain every read; a report goes to
// the message the histories that count all give it, at the first read after which they do. One
// they do not agree on is told at once, naming its lines, and held until they do; it is given up
// at a restart, at the end of the run, when none of its lines is left, or at the cap below. A
// placement is never taken back.
//
// | end | lines | status |
// |---|---|---|
// | a whole answer | waiting ("Initiated"), its message held by the unit in no history that counts | "PC Cleared" |
// | a whole answer | "Sending", its message lost or its outcome made unread in some history that counts | "PC Cleared" |
// | a restart read, or shown by every history that counts | waiting, "Sending" or "PC Cleared" with no outcome, its message accepted before it and lost in every history that counts | "MES Cleared" |
// | the program's start | every waiting line | "PC Cleared" (its own reports still reach it) |
// | the cap: more than 12 lines whose take is open or that a held report may be about | held reports given up, then the line first sent among those whose take is open let go | "PC Cleared" |
//
// A report about no message of the histories (a repeat, one about a line let go at the cap or
// older than the histories) goes to a line that shows it already (a repeat, only logged), or to
// a line outside the histories it names: by its reference and that line's LES, by its file on
// the unit, or by an OUT name the line shows when no restart can have come since; else it is told.
class ReportPlacement
{
public:
    // A sent-items line that a report may be about, as the index holds it now.
    struct Line
    {
        QString key;    // the name its file had on the transceiver ("tx"), lower case
        QString file;   // in the sent items
        qint64 les = 0;
        enum class Shows
        {
            Waiting,   // "Initiated", no Ref.No.
            Sending,
            LetGo,     // "PC Cleared" before its outcome came
            Lost,      // "MES Cleared"
            Other
        };
        Shows shows = Shows::Other;
        QString refNo;
        QString status;
        // Its "tx" went out, as noted beside the index, and was answered; where it stands
        // among the noted ones (-1: not noted).
        bool answered = false;
        qsizetype order = -1;
    };

    struct Decision
    {
        enum class Kind
        {
            Place,   // report goes to the line of key
            Clear,   // the line of key becomes status
            Tell     // report is not placed: told as told says
        };
        enum class Told
        {
            Held,       // it could be about the lines of couldBe: held until later reports tell
            GivenUp,    // it could be about the lines of couldBe, and is no longer held
            AboutNone,  // about no line
            Repeat,     // the line of key shows it already
            Deleted     // about the line of key, which the crew deleted
        };
        Kind kind;
        QString key;
        UnitReport report;
        QString status;
        QStringList couldBe;
        bool couldBeMore = false;
        Told told = Told::AboutNone;
    };
    // More lines than this that a report could be about are not named one by one.
    static constexpr qsizetype MostLinesNamed = 9;
    // More open lines than this are not followed: see the table above; a report more lines
    // than this could be about is given up at once.
    static constexpr qsizetype MostOpenLines = 12;

    // Whether the line of key takes part in the histories.
    bool Tracks(const QString &key) const { return m_ids.contains(key); }
    // Each read gives what the sent items are to do: the lines it let go at the cap, what it
    // tells.
    QList<Decision> TxWritten(const QString &key, qint64 les);
    QList<Decision> TxAnswered(const QString &key);
    QList<Decision> TxRefused(const QString &key);
    // Output of the unit was not read, or the link was lost.
    QList<Decision> OutputMayBeLost();
    // A status poll whose answer was not read whole; echoRead: its echo was, so the unit
    // carried it out.
    QList<Decision> StatusAnswerLost(bool echoRead);
    // The unit restarted; the "tx" of takenAfter, if any, it heard after that.
    QList<Decision> UnitRestarted(const QString &takenAfter);
    // A whole answer to the status poll with its reports in order. lines: the index's, where a
    // report on no message of the histories may find its line.
    QList<Decision> StatusAnswer(const QList<Line> &lines, const QList<UnitReport> &reports);
    // The crew deleted the line of key: a held report none of whose lines is left is given up.
    QList<Decision> LineDeleted(const QString &key);
    // The program starts: what it knew at its last end (Restore) goes on after a time nobody
    // watched; every waiting line becomes "PC Cleared". lines: the index's. A line whose "tx"
    // went out that the histories do not know (left by a program that kept no histories) joins
    // them as the notes beside the index tell. answerUnwritten: the last run read an answer to
    // the status poll whose placements never reached the disk (see ReadCount).
    QList<Decision> RunStarted(const QList<Line> &lines, bool answerUnwritten = false);
    // The program ends: reports still held are given up.
    QList<Decision> RunEnding();
    bool IsThisRun(const QString &key) const { return m_thisRun.contains(key); }
    // Whether a whole answer to the status poll has been read in this run.
    bool AnswerRead() const { return m_answerRead; }
    // How many reads the placement has taken. An answer begun at this count that the saved
    // placement does not count yet never reached the disk.
    qint32 ReadCount() const { return m_reads; }
    // What the program knows, for the file beside the index, and back; Restore gives false for
    // bytes it cannot read, and then knows nothing of the unit.
    QByteArray Saved() const;
    bool Restore(const QByteArray &saved);
    // The unit's habits that explain all the program read, in words, for the logs.
    QString AdmittedHabits() const { return UnitHabits::Describe(m_histories.Admitted()); }

private:
    struct Message
    {
        QString key;
        QString file;
        bool letGo = false;      // at the cap: it left the histories
        bool deleted = false;
        Line::Shows shows = Line::Shows::Waiting;
        bool named = false;      // its line holds an OUT name
        QString outName;         // that name, when it took it in this knowledge
        qint32 namedAt = -1;     // the read at which it took it; -1 not in this knowledge
    };
    struct Held
    {
        UnitReport report;
        bool told = false;
    };

    // The "tx" in flight got no answer that was read.
    void Settle(QList<Decision> &decisions);
    void Answer(qint32 id, UnitWorld::Hear::Answer answer, QList<Decision> &decisions);
    void AnswerLost(bool echoRead, QList<Decision> &decisions);
    HistorySteps::Report ForHistories(const UnitReport &report, qint32 id);
    qint32 MessageNamedIn(const QString &record) const;
    void Decide(QList<Decision> &decisions);
    void Place(qint32 id, const UnitReport &report, QList<Decision> &decisions);
    void GiveUp(qint32 reportId, QList<Decision> &decisions);
    void GiveUpAll(QList<Decision> &decisions);
    void AboutNoMessage(const QList<Line> &lines, const UnitReport &report, QList<Decision> &decisions);
    void Cap(QList<Decision> &decisions);
    void Clear(qint32 id, const QString &status, QList<Decision> &decisions);
    void AfterRead(QList<Decision> &decisions);
    void Ends(QList<Decision> &decisions);
    // Lines whose "tx" went out that the histories do not know join them.
    void Adopt(QList<Line> lines);
    void Tell(const UnitReport &report, Decision::Told told, const QSet<qint32> &couldBe, QList<Decision> &decisions, const QString &key = {});

    UnitHistories m_histories;
    QHash<QString, qint32> m_ids;   // by key
    std::vector<Message> m_messages;
    QSet<QString> m_thisRun;
    std::optional<qint32> m_inFlight;
    bool m_answerRead = false;
    QMap<qint32, Held> m_held;   // by report id, in the order read
    // Lines outside the histories that took an OUT name in this run: the name, and at which read.
    QHash<QString, QPair<QString, qint32>> m_outsideNamed;
    // The lines of the answer being read by what a report about no message may name, each list
    // in the order of the lines; made at the first such report, as a flood of them would
    // otherwise go through the whole index for each.
    struct LinesByName
    {
        QHash<QString, QList<qsizetype>> outName;   // lower case
        QHash<QString, QList<qsizetype>> refNo;
        QHash<QString, qsizetype> key;
    };
    std::optional<LinesByName> m_linesByName;
    QString OutNameOf(const Line &line) const;
    // Reports held when the program last ended, with the messages each could be about, to be
    // told as given up.
    QList<QPair<UnitReport, QSet<qint32>>> m_heldAtEnd;
    qint32 m_reads = 0;
    qint32 m_lastWindow = 0;   // the last read after which a restart nobody saw may have come
    qint32 m_unseenMark = -1;  // of the histories' marks of unread output, as far as looked at
    UnitHabits::Combinations m_admittedLooked = 0;
};
