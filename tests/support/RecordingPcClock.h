#pragma once

#include "system/IPcClock.h"

#include <QList>
#include <QPair>

// The PC's clock as the tests see it: each setting noted, the machine's own clock untouched.
// A refusal given is the answer to every setting.
struct RecordingPcClock final : IPcClock
{
    std::optional<QString> SetLocalDateTime(const QDate &date, const QTime &time) override
    {
        asked.append({date, time});
        return refusal;
    }

    QList<QPair<QDate, QTime>> asked;
    std::optional<QString> refusal;
};
