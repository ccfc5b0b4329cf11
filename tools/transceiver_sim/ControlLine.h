#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class SimulatedUnit;

// One line of the simulator's control input, with which a person watching the program has
// the unit report events and receive traffic:
//   info <code> <text>           an INFO report in the reply to the next status poll
//   error <code> <text>          an ERROR report likewise
//   message <priority> <text>    a received message waiting (0 routine, 1 safety, 2 urgent,
//                                3 distress)
//   egc <priority> <text>        a received EGC waiting
//   refuse <code> <text>         every "tx" from now on refused with "ERROR <code>: <text>" and
//                                nothing taken; code 0 takes files again
// The word may be in any letter case; the text runs to the end of the line and may be empty.
struct ControlLine
{
    enum class Kind
    {
        Info,
        Error,
        Message,
        Egc,
        Refuse
    };

    // Queues it in the unit and says what was done.
    QString ApplyTo(SimulatedUnit &unit) const;

    Kind kind = Kind::Info;
    int number = 0;   // the report's code, the priority, or the refusal's code
    QByteArray text;
};

struct ParsedControlLine
{
    std::optional<ControlLine> line;
    QString error;   // empty for a good line and for a blank one
};

ParsedControlLine ParseControlLine(const QByteArray &text);
