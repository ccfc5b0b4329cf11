/*
 * Turns reads and reports into short one-line text, and tells which reads leave a gap in which the
 * unit may have restarted unseen.
 */
#include "HistoryReads.h"

#include "TrueHistory.h"

#include <cstdio>

namespace ReportReference
{
// A "tx" answer counts only when it is unknown. The time the program was down is opened by its
// RunStart, so RunEnd opens none and the gap is not counted twice.
bool Read::OpensWindow() const
{
    return (kind == Kind::TxAnswer && answer == TxAnswer::Unknown) || kind == Kind::AnswerLost || kind == Kind::Dark
        || kind == Kind::RunStart;
}

std::string Describe(const ReadReport &report, const std::vector<SentLine> &lines)
{
    char out[32];
    // Number 7 gives OUT.007. The text is put to use below only when the report names a number, as
    // 0 stands for none.
    std::snprintf(out, sizeof out, "OUT.%03d", report.number);
    std::string text = std::to_string(CodeOf(report.kind));
    if (report.number > 0)
        text += std::string(" ") + out;
    // The lines have to be those of the same history, as at() throws on a line beyond them.
    if (report.fileLine >= 0)
        text += " file " + lines.at(std::size_t(report.fileLine)).file;
    if (report.reference >= 0)
        text += " ref " + std::to_string(report.reference);
    if (report.les >= 0)
        text += " LES " + std::to_string(report.les);
    if (report.failureCode > 0)
        text += " code " + std::to_string(report.failureCode);
    return text + " #" + std::to_string(report.id);
}

std::string Describe(const Read &read, const std::vector<SentLine> &lines)
{
    // Stays empty for a read without a line, so a restart with no "tx" after it reads Restart().
    const std::string line = read.line >= 0 ? LineName(read.line) : std::string();
    switch (read.kind) {
    case Read::Kind::Tx:
        return "Tx(" + line + ")";
    case Read::Kind::TxAnswer:
        return "TxAnswer(" + line
            + (read.answer == Read::TxAnswer::Accepted   ? ", Accepted)"
                   : read.answer == Read::TxAnswer::Refused ? ", Refused)"
                                                            : ", Unknown)");
    case Read::Kind::Answer: {
        std::string text = "Answer(";
        for (std::size_t at = 0; at < read.reports.size(); ++at)
            text += (at > 0 ? ", " : "") + Describe(read.reports[at], lines);
        return text + ")";
    }
    case Read::Kind::AnswerLost:
        return read.printed ? "AnswerLost(Certain)" : "AnswerLost(Maybe)";
    case Read::Kind::Dark:
        return "Dark";
    case Read::Kind::Restart:
        return "Restart(" + line + ")";
    case Read::Kind::Deleted:
        return "Deleted(" + line + ")";
    case Read::Kind::RunEnd:
        return std::string("RunEnd(") + (read.killed ? "killed" : "closed") + (read.written ? ")" : ", last answer unwritten)");
    case Read::Kind::RunStart:
        return "RunStart";
    case Read::Kind::LineOnly:
        return "LineOnly(" + line + ")";
    }
    // Every kind returns above; this is for a value outside the enumeration.
    return {};
}
}
