#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>

// The unit's four position-report programs, numbered 0 to 3, as "pg" lists and changes them.
// "pg -o" names the DNIDs ("LES,DNID,member" groups between quotes) that the next "pg -p"
// gives its program, with the interval and an optional start in units of 8.64 s; "pg -i N,P"
// starts a program, "pg -s N" stops it and "pg -c N" closes it. A program made here is local;
// one set up by the LES over the air is remote and refuses every change.
class SimPuPrograms
{
public:
    enum class Type
    {
        Closed,
        Local,
        Remote
    };
    enum class Status
    {
        None,
        Started,
        Stopped
    };
    struct Program
    {
        Type type = Type::Closed;
        Status status = Status::None;
        QList<QByteArray> entries;   // "LES,DNID,member" as "pg -o" gave them
        int interval = 0;
        int start = -1;              // -1: started at once
    };

    std::array<Program, 4> programs;
    // A unit without position reporting answers every "pg" with ERROR 120.
    bool supported = true;

    // The reply lines to a "pg" command; nothing for any other command.
    std::optional<QList<QByteArray>> Answer(const QList<QByteArray> &words);

private:
    QList<QByteArray> Listing() const;
    QList<QByteArray> Report(int index) const;
    QList<QByteArray> Define(const QByteArray &arguments);
    QList<QByteArray> Change(const QByteArray &option, const QByteArray &argument);

    QList<QByteArray> m_pendingEntries;
};
