#pragma once

#include "OutboxIndex.h"
#include "OutboxIndexLine.h"
#include "ReportPlacement.h"
#include "TransmitNotes.h"
#include "UnitReport.h"
#include "UnplacedReports.h"

#include "logs/RuntimeError.h"

#include <QObject>
#include <QHash>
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
class cErrorLog;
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
    // makes it again, the distress generator's LES, the texts, the user's messages, the error
    // log for reports placed nowhere, the prompt for errors shown at once, and the clock.
    struct Services
    {
        DataFolders &folders;
        WorkingFiles &files;
        const CConfiguration &configuration;
        const Localisation &texts;
        cErrorQueue &messages;
        const cErrorLog &errorLog;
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
    // line waits for its reports from now on, also across a restart of the program.
    std::optional<RuntimeError> MarkTransmitWritten(const QString &modemFileName);
    // The transceiver answered that "tx" without an error: it took the file.
    std::optional<RuntimeError> MarkTransmitAccepted(const QString &modemFileName);
    // The transceiver refused that "tx".
    void MarkTransmitRefused(const QString &modemFileName);
    // How far the "tx" of that file got, as noted on disk.
    TransmitNotes::Stage TransmitStage(const QString &modemFileName);
    // Output of the transceiver was not read as its own (a reply cut or skipped), or the link
    // was lost: a report in it is lost, and the unit may have restarted unseen.
    void ReportsMayBeLost();
    // The transceiver answered a status poll, but not so that its reports could be read;
    // echoRead: its echo was read, so it carried the poll out.
    void StatusAnswerLost(bool echoRead = true);
    // The transceiver restarted: what it held is gone, and the names it gave before mean
    // nothing any longer; takenAfter names the file of a "tx" it heard after the restart.
    // Gives the number of lines changed.
    int ClearAfterRestart(const QString &takenAfter);

    // An answer to the status poll is read: its reports on sent messages come, in order, until
    // StatusAnswerRead places them (ReportPlacement). A report given outside an answer is
    // placed at once, as an answer of its own.
    void BeginStatusAnswer();
    void Report(UnitReport report);
    void StatusAnswerRead();

    // The program starts: what it knew of the transceiver at its last end goes on, and every
    // line waiting for its first report becomes "PC Cleared" (its own reports still reach it).
    // Gives the number of such lines.
    int StartRun();
    // The program closes normally: reports still waiting to be told apart are given up.
    void EndRun();

    // The waiting lines whose "tx" never went out become newStatus (unless it is their own,
    // which only counts them); withEarlierRuns, so do the lines earlier runs left waiting for
    // their take report while no answer to the status poll has been read in this run. Gives the
    // number of such lines.
    int UpdateUntransmitted(const QString &newStatus, bool withEarlierRuns = false);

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

    // How many lines cleared before their reports came keep their notes beside the index: more
    // than a restart clears at once in all but the busiest hours.
    static constexpr qsizetype MostClearedFollowed = 64;
    // What the program knows of the transceiver's habits and of the messages it holds, beside
    // the index.
    static inline const QString PlacementFileName = QStringLiteral("OUT.UNIT");
    // Beside it, where the program counts its reads when it begins to place an answer to the
    // status poll: a program killed before that answer's placements reach the disk leaves a
    // count the saved placement has not reached, and the next start knows the unit printed
    // reports nobody read.
    static inline const QString AnswerNoteFileName = QStringLiteral("OUT.POLL");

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

    // The lines whose notes beside the index are kept: those that still wait for reports, and
    // the newest MostClearedFollowed cleared before their reports came, whose reports may still.
    QSet<QString> StillReported(OutboxIndex &index);
    // The lines of the index a report may be about; withNotes: with what the notes beside the
    // index tell of their "tx".
    QList<ReportPlacement::Line> PlacementLines(OutboxIndex &index, bool withNotes = false);
    // The line of the index whose file had the name key on the transceiver; -1 when none.
    int LineOfKey(OutboxIndex &index, const QString &key);
    // The LES of that line by number; 0 without one.
    qint64 LesOfKey(const QString &key);
    // Carries the decisions out on the index in hand; gives the number of lines changed.
    int Apply(OutboxIndex &index, const QList<ReportPlacement::Decision> &decisions);
    // Carries out what a read decided, tells the crew, and keeps what the placement knows.
    int Follow(const QList<ReportPlacement::Decision> &decisions);
    // What the placement knows goes to its file, after the index it goes with.
    void SavePlacement();
    void WritePlacement();
    void ShowError(int errorTextId, const RuntimeError &error, const QString &fileName) const;
    void PostAppendError(const RuntimeError &error) const;
    std::optional<RuntimeError> Append(const OutboxIndexLine &line, bool now);
    // The file of that name beside the index; empty without a folder.
    QString PathBeside(const QString &fileName) const;
    // The folder and an empty index exist again; false when no folder can be used.
    bool EnsureIndex();

    Services m_services;
    TransmitNotes m_transmits;
    ReportPlacement m_placement;
    UnplacedReports m_unplaced;
    QList<UnitReport> m_answer;
    bool m_reading = false;
    std::optional<OutboxIndex> m_index;
    std::optional<QHash<QString, int>> m_lineOfKey;   // of m_index
    int m_batches = 0;
    // How a failure of the batch's one write is told: as the first change in it would have been.
    std::function<void(const RuntimeError &error)> m_reportBatchFailure;
    bool m_placementUnsaved = false;
};
