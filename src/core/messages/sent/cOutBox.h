#pragma once

#include "OutboxIndex.h"
#include "OutboxIndexLine.h"
#include "ReportTimeline.h"
#include "ReportedLines.h"
#include "TransmitNotes.h"

#include "logs/RuntimeError.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class CConfiguration;
class IClock;
class IUserPrompt;
class Localisation;
class StoredOutboxLine;
class WorkingFiles;
class cErrorQueue;
struct DataFolders;

// The sent-items folder: the message files and the index "OUT.IDX" with one line per
// transmission. The index is read afresh by every operation and rewritten whole: a rewrite
// lands at once or not at all, so there is never a moment without an index, and a failed
// one (a full disk) leaves the old index as it was. While a batch is open (the reports of
// one status reply) the index is read once, changed in memory and written once at its end.
class cOutBox : public QObject
{
    Q_OBJECT

public:
    // What GetIndexValue answers when no line or field matches.
    static inline const QString NotFound = QStringLiteral("not found");

    // The sent-items folder (which a missing folder's fallback may replace), the check that
    // makes it again, the distress generator's LES, the texts, the user's messages, the
    // prompt for errors shown at once, and the clock.
    struct Services
    {
        DataFolders &folders;
        WorkingFiles &files;
        const CConfiguration &configuration;
        const Localisation &texts;
        cErrorQueue &messages;
        IUserPrompt *prompt;
        const IClock &clock;
    };

    // Holds the index in memory from its making to its end: every operation in between
    // reads and changes that copy, and the end writes it once, when it changed. Batches
    // nest; the outermost one writes.
    class Batch
    {
    public:
        explicit Batch(cOutBox &outbox);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        cOutBox &m_outbox;
    };

    explicit cOutBox(Services services, QObject *parent = nullptr);
    ~cOutBox();

    // Lines shorter than 10 fields are never changed; a line matches when its Ref.No. equals
    // refNo exactly, its LES has the number of les unless les is empty ("1" is "001"), and
    // its status is oldStatus unless that is empty. Empty lines go at the next rewrite.
    int UpdateOutBox(const QString &les, const QString &refNo, const QString &oldStatus, const QString &newRefNo,
                     const QString &newStatus, bool all);
    // Every line whose file name is fileName, whatever all says: the name is the key.
    int UpdateOutBoxFile(const QString &fileName, const QString &newRefNo, const QString &newStatus, bool all);
    // Every line of at least 10 fields that match accepts gets newStatus, and newRefNo
    // unless that is empty. Gives the number of lines changed.
    int UpdateOutBoxWhere(const std::function<bool(const StoredOutboxLine &line)> &match, const QString &newStatus,
                          const QString &newRefNo = {});

    // The "tx" of the file the transceiver names modemFileName goes to it now: the message's
    // line waits for its reports from now on, also across a restart of the program. The first
    // of this run lets go the waiting lines of earlier runs: the unit gave what it held for
    // them in the answers to this run's first commands, and a report that comes later could
    // no longer be told from one of this run's messages. They become "PC Cleared", as a line
    // left by an earlier run does, and only a report that names their file may still move them.
    std::optional<RuntimeError> MarkTransmitWritten(const QString &modemFileName);
    // The transceiver answered that "tx" without an error: it took the file.
    std::optional<RuntimeError> MarkTransmitAccepted(const QString &modemFileName);
    // How far the "tx" of that file got, as noted on disk.
    TransmitNotes::Stage TransmitStage(const QString &modemFileName);
    // Output of the transceiver was not read as its own (a reply cut or skipped), or the link
    // was lost: a report in it is lost, and the unit may have restarted unseen.
    void ReportsMayBeLost() { m_timeline.NoteReportsMayBeLost(); }
    // A report of a message taken could not be read: any waiting line's take may be the one.
    void TakeReportUnread() { m_timeline.LoseReportOrder(); }
    // The transceiver restarted: what it held in transmission is gone, and the names it gave
    // before mean nothing any longer. "Sending" lines and the waiting lines whose "tx" went out
    // become "MES Cleared", but the line of the file takenAfter, whose "tx" the unit took
    // after it restarted. Gives the number of lines cleared.
    int ClearAfterRestart(const QString &takenAfter);
    // Where a report of the transceiver went (ReportedLines): the number of lines it changed,
    // and the file names of the lines it could have meant when it could mean more than one.
    // Such a report is held back and placed once later reports tell the lines apart, until
    // the transceiver restarts or this run lets its lines go.
    struct ReportPlacement
    {
        int changed = 0;
        QStringList couldBe;
        bool couldBeMore = false;   // couldBe names only the first of them
    };
    // A report of a message taken: its line becomes "Sending" with the unit's name for it.
    ReportPlacement UpdateTakenLine(const QString &les, const QString &unitFile, const QString &record);
    // A report that names the unit's file unitFile: change makes the line it can only mean
    // (or declines a line that keeps its outcome).
    ReportPlacement UpdateLineOfUnitFile(const QString &les, const QString &unitFile, const OutboxIndex::Change &change);
    // The waiting lines whose "tx" never went out become newStatus (unless it is their own,
    // which only counts them); the transceiver's names of the waiting lines it took are kept
    // and any other is let go. Gives the number of such lines.
    int UpdateUntransmitted(const QString &newStatus);

    // Field valueField, blanks around it removed, of the first line of at least 8 fields
    // whose field keyField is key; "not found" when there is none or it has no such field.
    QString GetIndexValue(int keyField, const QString &key, int valueField);

    // The entry of a distress alert: 1 "Sending", 2 "Conf.Ok", 3 "Failed", any other
    // "Unknown", through the distress generator's LES of the last ocean region.
    void AddDistressAlert(quint8 alertStatus);
    // The outcome of the distress alerts under way ("Sending"): 2 acknowledged, 3 failed;
    // only the first such entry unless all. Gives the number of entries changed.
    int UpdateDistressAlerts(quint8 alertStatus, bool all);
    // Writes text, without a line end, to the file fileName in the sent-items folder; a
    // failure is told to the user.
    bool SaveMessage(const QString &text, const QString &fileName);
    // Appends a line to the index; a folder that went missing is made again first.
    std::optional<RuntimeError> AppendIndexLine(const OutboxIndexLine &line);
    // The same, written at once also inside a batch: a message's line is on disk before its
    // upload is queued, and a failure is known before it is.
    std::optional<RuntimeError> AppendIndexLineNow(const OutboxIndexLine &line);

    // Deletes a sent message the user removes from the list: its index line (the first whose
    // file name is fileName exactly) first, then its file, so the index never names a file
    // that is gone. A file or line already missing is no error. The list is not told: it
    // takes away its own row.
    std::optional<RuntimeError> DeleteMessage(const QString &fileName);

    // The text of the index, whole: a long list reads its lines as views into it. A missing
    // index is created empty, and a missing folder again, or its fallback with a notice.
    QString ReadSentItems();

    // The index under whatever letter case it has on disk; empty while no folder is known.
    QString IndexPath() const;

signals:
    // The index changed: the sent-items list reads it again.
    void SentItemsChanged();

private:
    // The index to read or change: the batch's copy, or one read now. Empty after a read
    // error, which is shown as errorTextId.
    OutboxIndex *Open(int errorTextId);
    // Done with the index: what changed is written now, or at the batch's end, when a
    // failure is told by reportLater (the first one given). The failure of a write now is
    // given back.
    std::optional<RuntimeError> Close(const std::function<void(const RuntimeError &error)> &reportLater);
    void EndBatch();

    // Applies update to the index and gives the number of lines it took; 0 after a failure,
    // which is shown as errorTextId.
    int Rewrite(const std::function<int(OutboxIndex &index)> &update, int errorTextId);

    // A report that names the unit's file unitFile: of a take, or with what it makes of its line.
    struct Report
    {
        bool taken = false;
        QString les;
        QString unitFile;
        QString record;
        OutboxIndex::Change change;
        // Held back: the files of the lines it could mean, when it came, and whether the crew
        // was told.
        QStringList lines;
        ReportTimeline::Moment at = 0;
        bool told = false;
    };
    ReportPlacement Place(Report report);
    // What is known of the lines of the index in hand, kept while it is.
    ReportedLines &Reported(OutboxIndex &index);
    // The report goes to its line; gives the number of lines changed.
    int Apply(OutboxIndex &index, const Report &report, int line);
    int Name(OutboxIndex &index, int line, const QString &unitFile);
    // The line is about to change: a held report may now find its line.
    void Changing(OutboxIndex &index, int line);
    void NoteHeldFiles();
    // Held reports placed as far as the lines can now be told apart; gives the lines changed.
    int PlaceHeld(OutboxIndex &index);
    // Held reports about as many lines as they give names, in the order the unit took and
    // named them, give each line its name.
    int PairHeld(OutboxIndex &index);
    void ReleaseEarlierRunLines();
    // Once the reports in hand are placed: the crew is told of the lines whose reports are
    // still held back, in one notice, once for the same lines, so that no status is taken on
    // trust.
    void TellHeld();
    void ShowError(int errorTextId, const RuntimeError &error, const QString &fileName) const;
    void PostAppendError(const RuntimeError &error) const;
    std::optional<RuntimeError> Append(const OutboxIndexLine &line, bool now);
    // The folder and an empty index exist again; false when no folder can be used.
    bool EnsureIndex();

    Services m_services;
    TransmitNotes m_transmits;
    ReportTimeline m_timeline;
    std::optional<OutboxIndex> m_index;
    std::optional<ReportedLines> m_reported;   // of m_index
    // A few: a report is held back only when it could mean few lines.
    static constexpr qsizetype MostReportsHeld = 32;
    QList<Report> m_held;
    QSet<QString> m_heldFiles;   // of the lines the held reports could mean
    bool m_heldMayMove = false;
    QStringList m_lastTold;
    int m_batches = 0;
    // How a failure of the batch's one write is told: as the first change in it would have been.
    std::function<void(const RuntimeError &error)> m_reportBatchFailure;
};
