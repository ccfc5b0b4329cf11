#pragma once

#include <QString>

// One reception recorded in the transceiver's In Log ("st -r").
struct InLogEntry
{
    qint16 Les = 0;
    qint16 Priority = 0;        // 0 routine, 1 safety, 2 urgent, 3 distress
    qint16 Presentation = 0;    // 0 IA5, 6 ITA2, 7 data
    qint32 Size = 0;            // bytes; wider than the log's five columns need, so no size wraps
    qint32 Ref = 0;
    QString Routing;            // blanks trimmed
    QString FileName;           // "IN." and the number, as the log shows it (not trimmed)
};
