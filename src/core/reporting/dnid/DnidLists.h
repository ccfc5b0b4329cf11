#pragma once

#include "cDnid.h"

#include <QObject>
#include <QString>

class CSession;
class ICommandSender;
class ReplyFormat;
class WaitWindows;
class cErrorQueue;

// The transceiver's DNID table: asked for with "st -d" either for the DNID window or for
// setting up a position-report program, and switched DNID by DNID from the window.
class DnidLists : public QObject
{
    Q_OBJECT

public:
    enum class Purpose
    {
        DnidWindow,
        ProgramSetUp
    };

    struct Services
    {
        cErrorQueue &messages;
        QString dataFolder;
    };

    DnidLists(Services services, const CSession &session, ICommandSender &commands, const ReplyFormat &format,
              WaitWindows &waits, QObject *parent = nullptr);

    const cDnid &Dnids() const { return m_dnids; }
    Purpose ListPurpose() const { return m_purpose; }

    // The DNID window's request: connected, the listing opens the window when it comes;
    // otherwise the window opens at once with the table stored last.
    void RequestDnidList();
    // A New button of the reporting window: the listing goes to the program set-up. Queued
    // also without a link, so it goes out once the link is back.
    void RequestForProgramSetUp();

    // Every reply to "st -d".
    void HandleDnidList(const QString &reply);

    // The DNID window's OK: one switch command per row whose box differs from the record it
    // was built from. Nothing changed is nothing to send, with or without a link; otherwise
    // false, and nothing queued, while the transceiver is not connected.
    bool SendChanges(const QList<DnidRecord> &shown, const QList<bool> &enabled);

signals:
    void ShowDnidWindow();
    // The listing for the program set-up, from the header through "DNID(s) stored".
    void ProgramSetUpListing(const QString &listing);

private:
    // The listing, from the header through "DNID(s) stored" or empty, to what asked for it.
    void Deliver(const QString &listing);

    Services m_services;
    const CSession &m_session;
    ICommandSender &m_commands;
    const ReplyFormat &m_format;
    WaitWindows &m_waits;
    cDnid m_dnids;
    Purpose m_purpose = Purpose::DnidWindow;
};
