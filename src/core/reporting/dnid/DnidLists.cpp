/*
 * Fetches the transceiver's DNID table and sends back the switches made in the window. A request
 * notes its purpose, puts up the wait window and queues the listing command; the reply comes in
 * later through HandleDnidList, which cuts out the table and passes it to Deliver. Deliver goes by
 * the noted purpose: it either stores the table and opens the window, or emits the raw listing and
 * leaves the stored table alone.
 */
#include "DnidLists.h"

#include "engine/ReplyFormat.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "replies/ReplyErrorLine.h"

#include "logs/WriteLogLine.h"
#include "logs/cErrorQueue.h"

namespace
{
const QString Listing = QStringLiteral("st -d");
}

DnidLists::DnidLists(Services services, const CSession &session, ICommandSender &commands, const ReplyFormat &format,
                     WaitWindows &waits, QObject *parent)
    : QObject(parent), m_services(services), m_session(session), m_commands(commands), m_format(format), m_waits(waits)
{
}

void DnidLists::RequestDnidList()
{
    if (!m_session.MesConnected()) {
        emit ShowDnidWindow();
        return;
    }
    // Set before the command goes out, because the reply carries no hint of who asked. One purpose
    // is held at a time, so the latest request decides where a listing goes.
    m_purpose = Purpose::DnidWindow;
    m_waits.ShowWaitForm();
    m_commands.SendCommand(Listing, true, false);
}

void DnidLists::RequestForProgramSetUp()
{
    m_purpose = Purpose::ProgramSetUp;
    m_waits.ShowWaitForm();
    m_commands.SendCommand(Listing, true, false);
}

void DnidLists::HandleDnidList(const QString &reply)
{
    // The table starts at the heading "Name"; whatever the reply holds before it is dropped.
    const qsizetype name = reply.indexOf(QLatin1String("Name"), 0, Qt::CaseInsensitive);
    if (name < 0) {
        // The request is answered with an error: the wait window cannot stand over it.
        if (const QString error = ReplyErrorLine(reply); !error.isEmpty()) {
            // Neither signal is emitted on an error, and the table stored earlier stays as it was.
            m_services.messages.PostMessageBox(error, QStringLiteral("Error"));
            m_waits.UnloadWaitForm();
            return;
        }
        // A unit without a DNID answers with its prompt alone: an empty table.
        Deliver(QString());
        return;
    }
    const QString closing = QStringLiteral("DNID(s) stored");
    const qsizetype end = reply.indexOf(closing, name, Qt::CaseInsensitive);
    // The closing text is included: with "Name" at 4 and the 14 characters of the closing text at
    // 200, the length is 200 + 14 - 4 = 210. Without a closing text the listing counts as cut off
    // and goes on as empty.
    const QString listing = end < 0 ? QString() : reply.mid(name, end + closing.size() - name);
    // The raw listing is kept for the service engineer, in the transceiver's bytes as they came.
    WriteLogLine(m_services.dataFolder, listing, QStringLiteral("ErrorLog.txt"), true, CodePage::Windows1252);
    Deliver(listing);
}

void DnidLists::Deliver(const QString &listing)
{
    m_waits.UnloadWaitForm();
    if (m_purpose == Purpose::ProgramSetUp) {
        emit ProgramSetUpListing(listing);
        return;
    }
    // Saved before the signal, so that a window reading Dnids() in answer to it finds the new
    // table.
    m_dnids.SaveData(listing, m_format.LineEnd());
    emit ShowDnidWindow();
}

bool DnidLists::SendChanges(const QList<DnidRecord> &shown, const QList<bool> &enabled)
{
    QStringList commands;
    // Rows without a partner in the other list are ignored. With records enabled 1, 0, 1 and boxes
    // on, on, off, the second row gives an enabling command and the third a disabling one.
    for (qsizetype i = 0; i < shown.size() && i < enabled.size(); ++i)
        if (enabled[i] != (shown[i].Enabled == 1))
            commands.append(cDnid::SwitchCommand(shown[i], enabled[i]));
    if (commands.isEmpty())
        return true;
    if (!m_session.MesConnected())
        return false;
    for (const QString &command : std::as_const(commands))
        m_commands.SendCommand(command, true, false);
    return true;
}
