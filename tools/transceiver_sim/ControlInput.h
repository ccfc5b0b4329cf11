#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A named pipe the simulator reads control lines from, so that anyone may write to it at any
// time (`echo "info 80 Transmission failed." > pipe`). The pipe is made when missing and
// removed again when it was made here.
class ControlInput : public QObject
{
    Q_OBJECT

public:
    explicit ControlInput(QObject *parent = nullptr);
    ~ControlInput() override;

    bool Open(const QString &path);
    QString ErrorString() const { return m_error; }

signals:
    // A whole line, without its ending.
    void LineReceived(const QByteArray &line);

private:
    void Read();

    QString m_path;
    QString m_error;
    bool m_made = false;
    int m_descriptor = -1;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_partial;
};
