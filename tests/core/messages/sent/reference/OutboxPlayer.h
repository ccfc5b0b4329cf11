#pragma once

#include "HistoryReads.h"
#include "ShownEnds.h"

#include "support/TempDataFolder.h"

#include <QString>
#include <memory>

struct TestRoot;

// Plays the reads of a history on the program's own sent items, on a data folder of its own,
// calling them as the link does: a "tx" writes its line and notes the "tx" gone out, its answer
// is noted, a whole answer's reports go through the report handlers in one batch, a lost answer
// or a time unread is told, a restart read clears, the crew deletes, and the program is killed,
// closed and started again on the same folder. After each read it gives what the program shows:
// the lines of its index and what its error log told of the reports.
namespace ReportReference
{
class OutboxPlayer
{
public:
    explicit OutboxPlayer(const HistoryReads &reads);
    ~OutboxPlayer();

    // Plays the read of that index; reads are played in order.
    void Play(int read);
    ShownEnds Shown();
    // What the program wrote to its error log so far, for a failure's message.
    QString ErrorLogText() const;

private:
    void Start();
    void Answer(const Read &read);
    QString Record(const ReadReport &report) const;
    QString FileOf(int line) const;
    void KeepSentItems();
    void RestoreSentItems();

    const HistoryReads &m_reads;
    TempDataFolder m_data;
    QString m_folder;
    QString m_kept;
    std::unique_ptr<TestRoot> m_program;
    qint64 m_logRead = 0;
};
}
