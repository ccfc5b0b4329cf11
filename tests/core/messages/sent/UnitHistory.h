#pragma once

#include "sent/ReportPlacement.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <random>
#include <string>

// Histories of a transceiver and of the program that drives it, played in process against the
// report placement with no file and no time: the unit as it works (takes, names, reports,
// restarts, goes deaf), what reaches the program and what does not, the program killed and
// started again with its sent items on disk. The history knows the truth of every message, so it
// can say of every line what it should show.
namespace UnitHistory
{
struct Step
{
    enum class Kind
    {
        Send,       // the program sends a message: its line, then its "tx"
        Poll,       // the program asks for the unit's reports
        Transmit,   // the unit ends a message it holds
        Deliver,    // the LES's delivery report on a message sent with a confirmation asked
        Restart,    // the unit starts again
        Kill        // the program is ended and started again
    };
    enum class Tx
    {
        Answered,    // heard and answered
        Deaf,        // the unit never heard the line
        AnswerCut,   // heard, its answer lost
        KilledBefore // heard; the program was killed before the answer came
    };
    enum class Answer
    {
        Whole,
        Cut,         // its echo came and then the line went quiet: its reports are lost
        Deaf,        // the unit never heard the poll
        Lost         // the unit answered; nothing of it arrived
    };
    enum class Kept
    {
        All,         // the reports it had made still come after the restart
        NoneOfLost,  // but the reports of a take of a message it lost
        None
    };

    Kind kind = Kind::Poll;
    // Send
    bool confirm = false;
    bool omitTaken = false;      // the unit makes no report of the take
    bool namesFile = false;      // the report of the take names the message's file
    bool refused = false;
    bool restartBefore = false;  // the unit restarts, seen, just before it reads the "tx"
    Tx tx = Tx::Answered;
    // Poll
    Answer answer = Answer::Whole;
    // Transmit, Deliver: which one, and how it ends
    int which = 0;
    bool succeeds = true;
    bool namesLes = true;
    // Restart
    bool seen = true;
    Kept kept = Kept::All;
    // Kill
    bool indexWritten = true;     // the last answer's changes reached the disk
    bool restartWhileDown = false;

    std::string Describe() const;
};

using History = QList<Step>;

// A random history of about length steps, with up to mostWaiting messages not yet ended at once.
History Generate(std::mt19937_64 &random, int length, int mostWaiting);

// What the history broke, in words; empty when nothing.
struct Verdict
{
    QStringList violations;
    // Messages the unit sent whose lines end cleared, each with its cause.
    QStringList sentButCleared;
    bool lossless = false;
};

// Plays the history with every message drained at its end and judges the program's lines.
Verdict Play(const History &history);

// The shortest history found that still breaks a rule the same way.
History Shrink(History history);

std::string Describe(const History &history);
// The history Describe wrote, one step a line; steps it cannot read are left out.
History Parse(const std::string &text);
}
