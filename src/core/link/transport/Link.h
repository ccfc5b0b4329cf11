#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The line to the transceiver, whatever carries it (a serial port or a TCP socket).
// Reading never waits: it takes what has arrived.
class Link : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    // False when the bytes could not be handed to the line; ErrorString() tells why.
    virtual bool Write(const QByteArray &bytes) = 0;
    // Everything that has arrived since the last read, possibly nothing.
    virtual QByteArray ReadAll() = 0;
    virtual QString ErrorString() const = 0;

signals:
    // Bytes arrived.
    void BytesArrived();
    // The line went away under the program (carrier gone, adapter unplugged, peer hung
    // up). The link has closed itself; opening it again is the owner's decision.
    void Lost();
};
