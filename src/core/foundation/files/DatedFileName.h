#pragma once

#include <QHash>
#include <QString>

class IClock;

// The names under which received messages, sent messages and EGCs are written into their
// folders: today's local date as "yymmdd", a counter of at least two digits and the
// extension ("26121301.in").
//
// The counter is kept per folder, extension and day, so a name costs the same whether the
// folder holds a hundred files or a hundred thousand: only the names of that day from the
// counter on are looked at, each under the spellings a system that ignores letter case would
// take for it. The counter stays on the name given until a file bears it, so a name whose
// store failed is the first free one again.
class DatedFileName
{
public:
    explicit DatedFileName(const IClock &clock) : m_clock(clock) {}

    // The first such name from the counter on that nothing in folder bears yet. The file is
    // not created; the next call gives the same name again until it is.
    QString MakeDatedFileName(const QString &folder, const QString &extension);

private:
    const IClock &m_clock;
    QHash<QString, qint64> m_nextCounter;   // by folder, extension and day
};
