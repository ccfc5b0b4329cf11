#pragma once

#include "HistorySteps.h"
#include "SharedMessages.h"
#include "UnitHabits.h"
#include "UnitWorld.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// Every history of the unit that agrees with all the program read of it, in all its runs, under
// every combination of habits: the program's whole knowledge of where each message it sent
// stands. Messages are numbered in the order their "tx" lines went out.
class UnitHistories
{
public:
    // More messages than this that a report may be about while an answer is read are not
    // followed one by one: the histories take it as about none of them.
    static constexpr qsizetype MostOwners = 64;
    // Nor are more histories than this that a report would leave: the report is given up, so
    // that one answer's reading stays bounded in time and memory whatever the unit printed.
    static constexpr qsizetype MostHistories = 4096;

    UnitHistories();

    // The "tx" line of a message of les is written: gives its id.
    qint32 AddMessage(qint64 les);
    qint32 Messages() const { return qint32(m_les.size()); }
    qint64 LesOf(qint32 id) const { return m_les.at(size_t(id)); }
    void TxAnswer(qint32 id, UnitWorld::Hear::Answer answer);
    // A message the unit took under number before anything the histories know of.
    void Adopt(qint32 id, int number);
    // Output of the unit was not read for a while.
    void Dark();
    // A status poll's answer was not read; certain: its echo was, so the unit carried it out.
    void AnswerLost(bool certain);
    // The unit's start words were read; takenAfter: the message whose "tx" it heard after them.
    void Restarted(std::optional<qint32> takenAfter);
    // A whole answer to the status poll with these reports, in order: for each, whether some
    // history accounts for it, or too many messages may be its owner.
    enum class Fate
    {
        Accounted,
        AboutNoMessage,
        TooMany   // too many owners or histories; owners: some of them
    };
    struct Read
    {
        Fate fate;
        QSet<qint32> owners;
    };
    std::vector<Read> Answer(const std::vector<HistorySteps::Report> &reports);
    // The index of a reference read, the same for the same digits.
    qint32 Reference(const QString &digits);
    QString ReferenceText(qint32 reference) const { return m_references.value(reference); }
    // The next report's id.
    qint32 NewReportId() { return m_nextReport++; }

    // The combinations that explain every read with no narrower one that does.
    UnitHabits::Combinations Admitted() const { return m_admitted; }
    // The messages the report is about in the histories that count.
    QSet<qint32> OwnersOf(qint32 report) const;
    // The report is placed or given up: the histories no longer tell which message it is about.
    // An outcome report was read all the same: in each history its owner there had its outcome
    // read, also where a wider habit than the one it was placed by makes it another message's.
    void Forget(qint32 report, bool outcome = false);
    // Whether every counted history has a restart since the last one a read showed; the next
    // call asks about restarts after this read.
    bool RestartShown();

    // Where a message stands in the histories that count.
    struct Standing
    {
        bool held = false;           // some has it accepted and without its outcome
        bool lostEverywhere = false; // every one has it lost in a restart, or done where nobody read it
        bool doneUnseen = false;     // some has it lost, or its outcome made where nobody read it
    };
    Standing StandingOf(qint32 id) const;
    // The messages whose standing may have changed at the last reads: those the histories
    // differ on, those whose shared state changed (once), and the shared ones a time of unread
    // output or a restart nobody saw since mark reached; mark moves on.
    QSet<qint32> Unsettled(qint32 &mark);
    // The messages whose take is open: some history holds it untaken, or the histories differ
    // on whether the unit took it and under which number.
    QSet<qint32> TakeOpen() const;
    // The message leaves the histories, and the count is no longer known.
    void LetGo(qint32 id);
    // The histories, for the file beside the index; an empty value, or one not read back, is
    // a unit nothing is known of.
    QByteArray Saved() const;
    bool Restore(const QByteArray &saved);
    qsizetype HistoryCount() const;

private:
    using Pools = std::array<std::vector<UnitWorld>, UnitHabits::TakeLevels>;
    template<typename Step>
    void EachWorld(Step step);
    HistorySteps Steps(int pool) const;
    // After each read: the histories in their shortest form, those alike joined, what they all
    // hold shared, and the combinations admitted.
    void Settle();
    void Canonical(UnitWorld &world) const;
    static std::vector<UnitWorld> Joined(std::vector<UnitWorld> worlds);
    void Share();
    bool Counts(int pool, const UnitWorld &world) const;
    // The reports of an answer, each followed by every history; with prune, a history that
    // cannot account for the rest of the answer goes at once. Nothing when a pruned reading met
    // a report no history left could account for: it is read again in full.
    std::optional<std::vector<Read>> ReadReports(const std::vector<HistorySteps::Report> &reports, bool prune);

    Pools m_pools;
    SharedMessages m_shared;
    QSet<qint32> m_sharedChanged;
    std::vector<qint64> m_les;
    QHash<QString, qint32> m_referenceIds;
    QHash<qint32, QString> m_references;
    qint32 m_now = 0;
    qint32 m_referencesRead = 0;
    qint32 m_nextReport = 0;
    UnitHabits::Combinations m_admitted = 0;
};
