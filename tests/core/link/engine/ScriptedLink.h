#pragma once

#include "transport/Link.h"

#include <QByteArrayList>

// A line whose far end the test plays: every write is kept, and what the test lets the
// transceiver say waits until the program reads it.
class ScriptedLink final : public Link
{
public:
    bool IsOpen() const override { return open; }
    void Close() override { open = false; }
    bool Write(const QByteArray &bytes) override
    {
        written.append(bytes);
        return open;
    }
    QByteArray ReadAll() override { return std::exchange(waiting, {}); }
    QString ErrorString() const override { return QStringLiteral("line down"); }

    void Say(const QByteArray &bytes)
    {
        waiting += bytes;
        emit BytesArrived();
    }
    QByteArray AllWritten() const { return written.join(); }

    bool open = true;
    QByteArrayList written;
    QByteArray waiting;
};
