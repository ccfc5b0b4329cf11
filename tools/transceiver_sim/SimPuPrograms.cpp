/*
 * Keeps four position-report programs and answers the "pg" commands that list, define, start, stop
 * and close them. Setting one up takes two commands in order: Define holds the DNIDs of "pg -o" in
 * m_pendingEntries, and the next "pg -p" in Change moves them into a program. Answer sorts the
 * commands by option and word count, and whatever fits no form is refused.
 */
#include "SimPuPrograms.h"

#include "SimText.h"

#include <utility>

namespace {
const char *TypeWord(SimPuPrograms::Type type)
{
    switch (type) {
    case SimPuPrograms::Type::Closed: return "closed";
    case SimPuPrograms::Type::Local: return "local";
    case SimPuPrograms::Type::Remote: return "remote";
    }
    return "";
}

const char *StatusWord(SimPuPrograms::Status status)
{
    switch (status) {
    case SimPuPrograms::Status::None: return "PU[-]";
    case SimPuPrograms::Status::Started: return "PU[i]";
    case SimPuPrograms::Status::Stopped: return "PU[s]";
    }
    return "";
}

// "N" alone or "N,P": the program index, -1 when it names none.
int Index(const QByteArray &argument)
{
    // Only the part before the first comma counts: "2,P" gives 2, while "4" and "x" give -1.
    bool numeric = false;
    const int index = argument.split(',').front().toInt(&numeric);
    return numeric && index >= 0 && index <= 3 ? index : -1;
}
}

std::optional<QList<QByteArray>> SimPuPrograms::Answer(const QList<QByteArray> &words)
{
    if (words.front() != "pg")
        return std::nullopt;
    if (!supported)
        return QList<QByteArray>{"ERROR 120: Unknown command"};
    const QByteArray option = words.value(1);
    if (option == "-d" && words.size() == 2)
        return Listing();
    if (option == "-d" && words.size() == 3) {
        const int index = Index(words.at(2));
        return index < 0 ? SimText::Refused() : Report(index);
    }
    // This must come before the three-word case below, because one quoted group without blanks
    // also makes three words and would end up in Change.
    if (option == "-o" && words.size() >= 3)
        return Define(words.mid(2).join(' '));
    if (words.size() == 3)
        return Change(option, words.at(2));
    return SimText::Refused();
}

// A title, the column line holding "Connection", then one line per program: its number, type
// and status in the first 21 characters, its DNIDs from the 22nd on, and one blank.
QList<QByteArray> SimPuPrograms::Listing() const
{
    QList<QByteArray> lines{"Position report programs", "Prg Type   Status Connection"};
    for (int i = 0; i < 4; ++i) {
        const Program &p = programs[i];
        QByteArray head = QByteArray::number(i) + ' ' + QByteArray(TypeWord(p.type)).leftJustified(7);
        if (p.type != Type::Closed)
            head += StatusWord(p.status);
        // The padding keeps the DNIDs starting at the same column for a closed program too, whose
        // status is left out.
        lines.append(head.leftJustified(21, ' ') + p.entries.join(' ') + ' ');
    }
    return lines;
}

// An empty line, then the program's settings.
QList<QByteArray> SimPuPrograms::Report(int index) const
{
    const Program &p = programs[index];
    QList<QByteArray> lines{{}, "Program " + QByteArray::number(index) + ": " + TypeWord(p.type) + ' ' +
                                    StatusWord(p.status)};
    if (p.type == Type::Closed)
        return lines;
    lines.append("Interval   : " + QByteArray::number(p.interval));
    lines.append("Start      : " + (p.start < 0 ? QByteArray("immediately") : QByteArray::number(p.start)));
    lines.append("Connection : " + p.entries.join(' '));
    return lines;
}

QList<QByteArray> SimPuPrograms::Define(const QByteArray &arguments)
{
    if (arguments.size() < 2 || !arguments.startsWith('"') || !arguments.endsWith('"'))
        return SimText::Refused();
    // The quotes are taken off and runs of blanks collapsed, so splitting at single blanks gives
    // one entry per group. A second "pg -o" replaces the entries of the first.
    m_pendingEntries = arguments.mid(1, arguments.size() - 2).simplified().split(' ');
    return {};
}

QList<QByteArray> SimPuPrograms::Change(const QByteArray &option, const QByteArray &argument)
{
    const int index = Index(argument);
    if (index < 0)
        return SimText::Refused();
    Program &p = programs[index];
    // This stands before the options are looked at, so a remote program gives the same error
    // whatever the option.
    if (p.type == Type::Remote)
        return {"ERROR 121: Program is remote"};
    if (option == "-p") {
        const QList<QByteArray> values = argument.split(',');
        bool numeric = false;
        const int interval = values.value(1).toInt(&numeric);
        // An interval is required and entries must be waiting from "pg -o"; the start is optional.
        if (!numeric || values.size() > 3 || m_pendingEntries.isEmpty())
            return SimText::Refused();
        const int start = values.size() == 3 ? values.at(2).toInt() : -1;
        // "pg -p 1,100,500" makes program 1 local and started, with interval 100 and start 500;
        // "pg -p 1,100" leaves it stopped with start -1. The exchange empties the pending entries,
        // so another "pg -p" is refused until a new "pg -o".
        p = {Type::Local, start < 0 ? Status::Stopped : Status::Started, std::exchange(m_pendingEntries, {}), interval,
             start};
        return {};
    }
    // From here on the options need a program that exists; only "-p" may fill a closed one.
    if (p.type == Type::Closed)
        return SimText::Refused();
    if (option == "-i" && argument.endsWith(",P"))
        p.status = Status::Started;
    else if (option == "-s")
        p.status = Status::Stopped;
    else if (option == "-c")
        p = {};
    else
        return SimText::Refused();
    return {};
}
