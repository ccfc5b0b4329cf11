/*
 * Turns hand-written text, one read a line, into the reads of a history and the expectations that
 * must hold after them. ParseReads walks the lines and hands each one that is no expectation to
 * ParseRead, which passes the items of a poll through ParseReport. All of it is appended to one
 * WrittenReads, so the order of the lines sets the indexes of reads and lines. ExpectationsIn
 * stands apart: it counts steps without parsing them.
 */
#include "ReadsText.h"

#include "TextWords.h"
#include "TrueHistory.h"

#include <sstream>

namespace ReportReference
{
namespace
{
// Takes one item of a poll: the code first, then the other parts in any order. "141 ref 4711 LES
// 21" gives Delivered with reference 4711 and les 21.
bool ParseReport(const std::string &text, ReadReport &report)
{
    const std::vector<std::string> w = WordsOf(text, false);
    int code = 0;
    if (w.empty() || !NumberOf(w[0], code))
        return false;
    switch (code) {
    case 80:
        report.kind = ReportKind::Failed;
        break;
    case 81:
        report.kind = ReportKind::Sent;
        break;
    case 82:
        report.kind = ReportKind::Taken;
        break;
    case 140:
        report.kind = ReportKind::DeliveryFailed;
        break;
    case 141:
        report.kind = ReportKind::Delivered;
        break;
    default:
        return false;
    }
    for (std::size_t at = 1; at < w.size(); ++at) {
        if (w[at].rfind("OUT.", 0) == 0 && NumberOf(w[at].substr(4), report.number))
            continue;
        if (at + 1 >= w.size())
            return false;
        // Moves on to the value, so the key is now at w[at - 1] and the loop's own step goes on to
        // the next key.
        const std::string &value = w[++at];
        if (w[at - 1] == "file" && LineOfName(value, report.fileLine))
            continue;
        if (w[at - 1] == "ref" && NumberOf(value, report.reference))
            continue;
        if (w[at - 1] == "LES" && NumberOf(value, report.les))
            continue;
        if (w[at - 1] == "code" && NumberOf(value, report.failureCode))
            continue;
        return false;
    }
    // Taken must carry a number above 0; Sent, Delivered and DeliveryFailed must carry a reference
    // of 0 or more; Failed needs neither.
    return (report.kind != ReportKind::Taken || report.number > 0) && (report.kind == ReportKind::Taken || report.kind == ReportKind::Failed
                                                                       || report.reference >= 0);
}

// One read; false when the line is none.
bool ParseRead(const std::string &line, WrittenReads &written)
{
    HistoryReads &reads = written.reads;
    Read read;
    if (line.rfind("poll:", 0) == 0) {
        read.kind = Read::Kind::Answer;
        std::string items = line.substr(5);
        std::size_t start = 0;
        while (start <= items.size()) {
            // With no comma left, find gives npos and min cuts it to the end; start then becomes
            // size + 1, which ends the loop.
            const std::size_t comma = std::min(items.find(',', start), items.size());
            const std::string item = Trimmed(items.substr(start, comma - start));
            start = comma + 1;
            if (item.empty())
                continue;
            ReadReport report;
            // Ids run on across polls: after a first poll with three reports, the next poll's
            // first id is three higher than the first poll's.
            report.id = reads.reportCount;
            if (!ParseReport(item, report))
                return false;
            ++reads.reportCount;
            read.reports.push_back(report);
        }
        reads.reads.push_back(read);
        return true;
    }
    const std::vector<std::string> w = WordsOf(line, true);
    const std::size_t n = w.size();
    if (n == 0)
        return false;
    if ((w[0] == "tx" || w[0] == "line") && n >= 5 && w[2] == "to" && w[3] == "LES") {
        SentLine sent;
        // Lines must be introduced in the order of their indexes, without gaps or repeats, since
        // read.line has to equal the place where the line is pushed next.
        if (!LineOfName(w[1], read.line) || read.line != int(reads.lines.size()) || !NumberOf(w[4], sent.les))
            return false;
        sent.file = LineFile(read.line);
        sent.confirm = n == 6 && w[5] == "confirm";
        reads.lines.push_back(sent);
        read.kind = w[0] == "tx" ? Read::Kind::Tx : Read::Kind::LineOnly;
        reads.reads.push_back(read);
        return n == 5 || sent.confirm;
    }
    if (w[0] == "answer" && n == 3 && LineOfName(w[1], read.line)) {
        read.kind = Read::Kind::TxAnswer;
        if (w[2] == "accepted")
            read.answer = Read::TxAnswer::Accepted;
        else if (w[2] == "refused")
            read.answer = Read::TxAnswer::Refused;
        else if (w[2] == "unknown")
            read.answer = Read::TxAnswer::Unknown;
        else
            return false;
        reads.reads.push_back(read);
        return true;
    }
    if (w[0] == "poll" && n == 2 && (w[1] == "cut" || w[1] == "unread")) {
        read.kind = Read::Kind::AnswerLost;
        read.printed = w[1] == "cut";
    } else if (line == "dark") {
        read.kind = Read::Kind::Dark;
    } else if (w[0] == "restart" && (n == 1 || (n == 3 && w[1] == "after" && LineOfName(w[2], read.line)))) {
        read.kind = Read::Kind::Restart;
    } else if (w[0] == "delete" && n == 2 && LineOfName(w[1], read.line)) {
        read.kind = Read::Kind::Deleted;
    } else if (line == "kill" || line == "close" || line == "kill before the last answer is written") {
        read.kind = Read::Kind::RunEnd;
        // Plain kill sets both killed and written, close sets only written, and the long form sets
        // only killed.
        read.killed = line != "close";
        read.written = line != "kill before the last answer is written";
    } else if (line == "start") {
        read.kind = Read::Kind::RunStart;
    } else {
        return false;
    }
    reads.reads.push_back(read);
    return true;
}
}

WrittenReads ParseReads(const std::string &text)
{
    WrittenReads written;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = Trimmed(line);
        if (line.empty())
            continue;
        if (line[0] == '=') {
            // Bound to the last read parsed so far: after two reads the index is 1, before the
            // first it is -1.
            written.expectations.push_back({int(written.reads.reads.size()) - 1, Trimmed(line.substr(1))});
            continue;
        }
        if (!ParseRead(line, written)) {
            // The first bad line ends the parse; what was gathered before it stays in the result.
            written.error = line;
            return written;
        }
    }
    return written;
}

// The first line that is neither blank nor an expectation is a header and no step. The lines
// "title", "= x", "one", "= y" give x at step 0 and y at step 1.
std::vector<StepExpectation> ExpectationsIn(const std::string &text)
{
    std::vector<StepExpectation> expectations;
    std::istringstream lines(text);
    std::string line;
    int steps = 0;
    bool header = true;
    while (std::getline(lines, line)) {
        line = Trimmed(line);
        if (line.empty())
            continue;
        if (line[0] == '=') {
            expectations.push_back({steps, Trimmed(line.substr(1))});
            continue;
        }
        if (header)
            header = false;
        else
            ++steps;
    }
    return expectations;
}
}
