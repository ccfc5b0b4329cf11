#pragma once

#include "SimEndpoint.h"

class QSocketNotifier;

// A pseudo-terminal whose slave side (/dev/pts/N) the program opens as its serial port.
// The simulator holds the master side, in raw mode, and keeps one slave descriptor open
// itself so that the master does not see a hang-up while the program has the port closed.
// A hang-up closes the pseudo-terminal; the one made on Restore() may get another number,
// so an optional symbolic link is kept pointing at the current slave.
class PtyEndpoint : public SimEndpoint
{
    Q_OBJECT

public:
    explicit PtyEndpoint(const QString &linkPath = {}, QObject *parent = nullptr);
    ~PtyEndpoint() override;

    bool Open();
    QString SlavePath() const { return m_slavePath; }

    void Write(const QByteArray &bytes) override;
    void Hangup() override;
    bool Restore() override { return Open(); }
    bool IsUp() const override { return m_master >= 0; }
    QString ErrorString() const override { return m_error; }

signals:
    void SlavePathChanged(const QString &path);

private:
    bool Fail(const char *what);
    void ReadMaster();
    void FlushPending();

    QString m_linkPath;
    QString m_slavePath;
    QString m_error;
    int m_master = -1;
    int m_heldSlave = -1;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_pending;
};
