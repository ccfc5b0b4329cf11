#pragma once

#include "EarlierRunLines.h"
#include "PlacementWorlds.h"
#include "UnitReport.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Which sent-items line each report of the transceiver is about, and when a line that waits
// for a report stops waiting. It is told what the program sees of the unit and answers with
// decisions that the sent items carry out; it reads and writes no file and shows nothing.
//
// The unit takes "tx" lines in the order it hears them and names each message it takes by the
// next number of its count ("OUT.001"), from 1 again after a restart on most units, going on
// on some. It makes a report of the take (INFO 82) at the take, or none; later one outcome
// (INFO 80 failed, 81 sent with the LES reference number) while it still holds the message;
// after an 81 a delivery report (INFO 140, 141) may follow. The next status poll prints every report made since the one before, in the
// order they were made. A restart loses the messages held, not the reports made; it goes
// unseen only with output that was not read, which may have held reports. A line is a message
// whose "tx" went out; the lines of an earlier run are known only by what the index holds.
//
// | report | goes to |
// |---|---|
// | INFO 82 naming the message's own file | that line |
// | INFO 82 | the message every possible history says the unit took at that moment: the one "tx" it took between the polls, or the one the numbers leave |
// | INFO 80, 81 | the one message that every possible history gives that number, still held and without an outcome; the LES in the record is not looked at |
// | INFO 140, 141 | a line with its reference number first (the sent items, before this); else as 80/81 among the messages sent to the record's LES, with that reference if known |
// | any, about a line of an earlier run | only when no other line of an earlier run could be meant and no message of this run |
//
// A "possible history" follows the rules above and what was read: which "tx" the unit answered
// (taken) or refused, which went unanswered (taken or not), where output was lost (reports gone,
// perhaps a restart), where a restart was seen, and the reports in the order they came. A report
// that two histories give different lines is held back and placed as soon as later reports rule
// all but one out; one held for more than PlacementWorlds::MostWorlds histories is given up.
//
// | clearing point | lines | status |
// |---|---|---|
// | the unit restarts, seen | every line shown waiting or "Sending" but a "tx" taken after the restart | "MES Cleared" |
// | the run's first whole answer to the status poll | lines of an earlier run still waiting for their take report, and those "Sending" that a restart while no program watched may have lost | "PC Cleared" |
// | every whole answer | a line the histories do not follow that is of this run (they were overwhelmed) or took a report in it, still waiting or "Sending" | "PC Cleared" |
// | every whole answer | a line of this run whose "tx" was never answered and whose take is not reported by then | "PC Cleared" |
// | every whole answer | a line no history lets the unit take | "PC Cleared" |
// | every whole answer | a line a report not placed could be about | "PC Cleared" |
// | every whole answer | a line whose outcome may have been printed where it was lost, or that a restart may have lost | "PC Cleared" |
// | every whole answer | a line every history has taken and lost in a restart | "MES Cleared" |
//
// A line let go as "PC Cleared" keeps taking the reports that can only be about it; one cleared
// as "MES Cleared" takes none, not even one the unit made before its restart and printed after
// it: that is told as about no line. A "Sending" line the histories follow is not let go while
// every history still has the unit hold it: the unit may hold a message long; it ends with its
// outcome, a seen restart, a number that shows the unit restarted since it was named, or lost
// output that may have held its outcome or a restart.
//
// What the crew sees: every report that is not placed, whether held back, given up or about no
// line at all, is told once in the window and written to the error log with the lines it could
// be about. Where the unit's words truly cannot tell, the lines keep their status until a later
// report tells them apart or a clearing point above ends them: a "tx" whose answer was lost beside
// a take whose report the unit left out, with no later number to tell them apart; reports on the
// lines of an earlier run that another of them, or a message of this run whose take was not
// reported, could have; a message lost in a restart no program saw, when nothing later shows it.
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
            LetGo,     // "PC Cleared" before its reports came
            Lost,      // "MES Cleared"
            Other
        };
        Shows shows = Shows::Other;
        int number = -1;            // of the unit's name it holds as "Sending"
        bool txAnswered = false;    // as noted beside the index
        qsizetype order = -1;       // of its "tx" among those noted beside the index; -1 not noted
    };

    struct Decision
    {
        enum class Kind
        {
            Place,   // report goes to the line of key
            Clear,   // the line of key becomes status
            Tell     // report is not placed; couldBe names the lines it could be about, if any
        };
        Kind kind;
        QString key;
        UnitReport report;
        QString status;
        QStringList couldBe;
        bool couldBeMore = false;
    };
    // More lines than this that a report could be about are not named one by one.
    static constexpr qsizetype MostLinesNamed = 9;

    // Whether the line of key takes part: the crew's deletion or a refusal ends nothing here.
    bool Tracks(const QString &key) const { return m_sends.contains(key) || m_earlier.Contains(key); }
    // With this many lines of earlier runs or fewer at the start, every order of what happened
    // to them while nobody watched is followed; with more, they are told apart by what they hold.
    static constexpr qsizetype MostEarlierFollowed = 6;

    void TxWritten(const QString &key, qint64 les);
    void TxAnswered(const QString &key);
    void TxRefused(const QString &key);
    // Output of the unit was not read, or the link was lost.
    void OutputMayBeLost();
    // The unit carried out a status poll whose answer could not be read whole. lines: as for
    // StatusAnswer.
    void StatusAnswerLost(const QList<Line> &lines);
    // The unit restarted; the "tx" of takenAfter, if any, it took after that.
    QList<Decision> UnitRestarted(const QList<Line> &lines, const QString &takenAfter);
    // A whole answer to the status poll with its reports in order. lines: those of the index
    // that take part, as it holds them now.
    QList<Decision> StatusAnswer(const QList<Line> &lines, const QList<UnitReport> &reports);
    bool IsThisRun(const QString &key) const { return m_sends.contains(key) && !m_sends.value(key).earlierRun; }
    // Whether a whole answer to the status poll has been read in this run.
    bool AnswerRead() const { return m_answerRead; }

private:
    struct Send
    {
        QString file;
        qint16 index = -1;            // in the histories
        bool unanswered = false;      // its "tx" got no answer
        bool settled = false;         // its take or refusal is in the histories
        Line::Shows shows = Line::Shows::Waiting;
        bool inIndex = true;
        bool lost = false;            // shown "MES Cleared": it takes no report any more
        bool earlierRun = false;      // its "tx" went out before this run
        // What the reports placed on it told.
        qint64 les = 0;
        int number = -1;
        bool outcome = false;
        QString reference;
    };

    void Settle();
    void Sync(const QList<Line> &lines);
    // The lines earlier runs left at this run's start join the histories, when few enough.
    bool FollowEarlierRuns(QList<Line> earlier);
    PlacementWorlds::Report ForWorlds(const UnitReport &report, qint32 id);
    QString KeyNamedIn(const QString &record) const;
    void Decide(QList<Decision> &decisions);
    // Every history gives the report of id that meaning.
    void PlaceDecided(qint32 id, qint16 meaning, QList<Decision> &decisions);
    struct HeldReport
    {
        UnitReport report;
        bool told = false;
        qsizetype answer = 0;     // the one it came in, counted from 0 in this run
        qint32 at = 0;            // among all reports, in the order printed
    };
    void PlaceOnThisRun(qint16 index, const HeldReport &held, QList<Decision> &decisions);
    void PlaceOnEarlierRun(const HeldReport &held, QList<Decision> &decisions);
    // stillHeld: the report waits for later ones to tell where it goes.
    void Tell(const UnitReport &report, QStringList couldBe, bool more, QList<Decision> &decisions, bool stillHeld = false);
    QStringList FilesOf(const QList<qint16> &meanings, const HeldReport &held, bool &more) const;
    void Clear(const QString &key, const QString &status, QList<Decision> &decisions);
    void ClearSettled(QList<Decision> &decisions);
    // The histories were overwhelmed: this run's messages join the lines of earlier runs.
    void LoseTrack(QList<Decision> &decisions);
    // The messages no report can be about any more leave the histories (the lines stay).
    void Compact();

    PlacementWorlds m_worlds;
    EarlierRunLines m_earlier;
    QHash<QString, Send> m_sends;   // the messages the histories follow
    bool m_synced = false;
    QHash<qint16, QString> m_keys;   // of the histories' messages
    std::optional<QString> m_inFlight;
    bool m_answerRead = false;
    qint32 m_nextId = 0;
    QHash<qint32, HeldReport> m_held;
    QSet<QString> m_unplacedReferences;   // of INFO 81 reports told as not placed
    QSet<QString> m_letGo;   // lines of earlier runs a report told of could be about
};
