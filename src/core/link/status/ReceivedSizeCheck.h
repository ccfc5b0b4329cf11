#pragma once

#include <QString>
#include <QtGlobal>

class RxErrorCounters;

// Whether a typed file came back whole: as long as the listed size. A file that came back
// short is asked for again, up to ten times; after that it is stored as it came, so it is never
// asked for forever. The count lives in the receive-error counters.
namespace ReceivedSizeCheck
{
enum class Verdict
{
    Store,
    AskAgain,
    StoreShort   // still short after ten tries
};

struct Outcome
{
    Verdict verdict = Verdict::Store;
    int count = 0;   // the failed receptions counted, for StoreShort
};

// fileNumber: the number of the transceiver's file, which names its count; received and
// expected: the characters that came and the size the listing gave.
Outcome Check(RxErrorCounters &counters, quint8 kind, const QString &fileNumber, qint64 received, qint64 expected);
}
