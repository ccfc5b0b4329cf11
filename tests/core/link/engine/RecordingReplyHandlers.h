#pragma once

#include "status/StandInReplyHandlers.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reply handlers that record which handler got which text, in order.
class RecordingReplyHandlers final : public StandInReplyHandlers
{
public:
    struct Call
    {
        QString handler;
        QString text;
    };

    QStringList Handlers() const
    {
        QStringList names;
        for (const Call &call : calls)
            names.append(call.handler);
        return names;
    }
    // The text the handler got last; empty when it was not called.
    QString LastTextOf(const QString &handler) const
    {
        for (auto it = calls.crbegin(); it != calls.crend(); ++it)
            if (it->handler == handler)
                return it->text;
        return {};
    }

    QList<Call> calls;

protected:
    void Note(const QString &handler, const QString &text) override { calls.append({handler, text}); }
};
