#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class SimulatedUnit;

// The received message and the EGC a new user finds waiting on the simulated unit. With a
// record, each waits again at every start until the program has fetched it once (typed it out,
// then deleted it, as the program does once it has stored it), so a first start ended before
// the fetch loses neither; the record names those fetched, one a line ("message", "egc").
class SampleTraffic
{
public:
    // record: the file of those fetched; empty to offer both at this start alone.
    SampleTraffic(SimulatedUnit &unit, QString record);

    // Looks whether the program has fetched a sample since; called after each command the
    // unit answered.
    void NoteFetched();
    // What the record could not take, for the person running the simulator; empty when all went.
    QString Error() const { return m_error; }

private:
    struct Sample
    {
        QByteArray kind;
        QByteArray file;   // its name on the unit
    };

    SimulatedUnit &m_unit;
    QString m_record;
    QList<Sample> m_waiting;
    QString m_error;
};
