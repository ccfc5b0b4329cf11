#pragma once

#include "cENID.h"

#include <QObject>
#include <QString>

class CSession;
class ICommandSender;
class ReplyFormat;
class WaitWindows;
class cErrorQueue;

// The transceiver's ENID list: asked for with "st -g", shown in the ENID window, and switched
// ENID by ENID from it with "st -g e" and "st -g d".
class EnidLists : public QObject
{
    Q_OBJECT

public:
    EnidLists(cErrorQueue &messages, const cErrorLog &errorLog, const CSession &session, ICommandSender &commands,
              const ReplyFormat &format, WaitWindows &waits, QObject *parent = nullptr);

    const cENID &Enids() const { return m_enids; }

    // Connected: the list opens the window when it comes. Otherwise nothing happens.
    void RequestEnidList();
    // Every reply to "st -g".
    void HandleEnidList(const QString &reply);

    // The window's OK: one command per row whose box differs from the record it was built
    // from. Nothing changed is nothing to send, with or without a link; otherwise false, and
    // nothing queued, while the transceiver is not connected.
    bool SendChanges(const QList<EnidRecord> &shown, const QList<bool> &enabled);

signals:
    void ShowEnidWindow();

private:
    cErrorQueue &m_messages;
    const CSession &m_session;
    ICommandSender &m_commands;
    const ReplyFormat &m_format;
    WaitWindows &m_waits;
    cENID m_enids;
};
