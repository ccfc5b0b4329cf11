#pragma once

#include <QObject>

// One way to reach the simulated transceiver, serving one connection at a time.
class SimEndpoint : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void Write(const QByteArray &bytes) = 0;
    // Drops the connection and stops serving until Restore().
    virtual void Hangup() = 0;
    virtual bool Restore() = 0;
    virtual bool IsUp() const = 0;
    virtual QString ErrorString() const = 0;

signals:
    void BytesArrived(const QByteArray &bytes);
    // A new connection begins: whatever was half received belongs to the old one.
    void ConnectionOpened();
};
