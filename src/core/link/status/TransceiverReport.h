#pragma once

#include <QString>

// One INFO or ERROR record as found in a reply: "INFO 80: Transmission failed." and any
// further lines up to the next record or the prompt.
struct TransceiverReport
{
    QString Record;     // from the keyword to the end of the record
    QString CodeText;   // as the transceiver wrote it
    qint16 Code = 0;    // 0 when CodeText is not a number from 1 to 32767
    QString Text;       // after ": "
};
