#pragma once

#include <QObject>
#include <QString>

class ICommandSender;
class Localisation;
class WaitWindows;

// The outcome of the latest distress alert and of the latest distress test, as the
// transceiver reports them in its reply to "st -a".
class LatestDistress : public QObject
{
    Q_OBJECT

public:
    struct Outcomes
    {
        QString alert;   // "received by MRCC", "rejected", "none", or the reply's own text
        QString test;    // "successful", "rejected", "none", or the reply's own text
    };

    LatestDistress(ICommandSender &commands, WaitWindows &waits, const Localisation &texts, QObject *parent = nullptr);

    // The operator asks: "st -a" goes before everything queued, the wait window stands.
    void Request();
    bool LatestDistressRequested() const { return m_requested; }

    // Every reply to "st -a"; only one the operator asked for is read and shown.
    void HandleReply(const QString &reply);

    // The two outcomes of a reply, in the user's language.
    static Outcomes Read(const QString &reply, const Localisation &texts);

signals:
    void Show(const LatestDistress::Outcomes &outcomes);

private:
    ICommandSender &m_commands;
    WaitWindows &m_waits;
    const Localisation &m_texts;
    bool m_requested = false;
};
