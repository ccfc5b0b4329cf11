#pragma once

#include "UnitState.h"

#include <string>
#include <vector>

// What the program learns of a history from the link, in order: the "tx" it wrote and what it
// read of their answers, the whole answers to the status poll with their reports, the answers
// lost, the times output was not read, the restarts it saw, the crew's deletions, its own ends
// and starts. Nothing else of the unit.
namespace ReportReference
{
// One INFO 80, 81, 82, 140 or 141 record as read.
struct ReadReport
{
    int id = 0;   // in the order of all reports read
    ReportKind kind = ReportKind::Taken;
    int number = 0;       // of the OUT name it names; 0: none
    int fileLine = -1;    // INFO 82: the line whose file it names; -1: none
    int reference = -1;   // INFO 81, 140, 141
    int les = -1;         // INFO 140, 141: the LES it names; -1: none
    int failureCode = 0;  // INFO 140, 141: 0 for none
};

struct Read
{
    enum class Kind
    {
        Tx,
        TxAnswer,
        Answer,
        AnswerLost,
        Dark,
        Restart,
        Deleted,
        RunEnd,
        RunStart,
        LineOnly   // a line written whose "tx" never went out: no read of the unit, a line all the same
    };
    enum class TxAnswer
    {
        Accepted,
        Refused,
        Unknown
    };

    Kind kind = Kind::Dark;
    int line = -1;              // Tx, TxAnswer, Deleted, LineOnly; Restart: the line taken after it, -1 for none
    TxAnswer answer = TxAnswer::Accepted;
    bool printed = false;       // AnswerLost: its echo was read, the unit carried the poll out
    bool killed = false;        // RunEnd
    bool written = true;        // RunEnd: the last answer's changes reached the disk
    std::vector<ReadReport> reports;   // Answer

    // Output around it was not read: the unit may have restarted unseen before it.
    bool OpensWindow() const;
};

struct SentLine
{
    std::string file;
    int les = 21;
    bool confirm = false;
};

struct HistoryReads
{
    std::vector<SentLine> lines;
    std::vector<Read> reads;
    int reportCount = 0;
};

std::string Describe(const ReadReport &report, const std::vector<SentLine> &lines);
std::string Describe(const Read &read, const std::vector<SentLine> &lines);
}
