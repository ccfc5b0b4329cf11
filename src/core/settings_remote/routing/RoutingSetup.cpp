/*
 * Asks the transceiver for its routing, gathers the replies in m_values and sends out what the
 * window's OK chose. RequestRouting queues "set -z" ahead of "ro": the printer reply is merely
 * stored, while the listing's reply emits WindowRequested, so the printer values have to be in by
 * then. Folder choices bypass m_values; ChooseFolder writes them straight into the shared
 * DataFolders, and Apply puts them into the settings.
 */
#include "RoutingSetup.h"

#include "engine/CommandQueue.h"
#include "engine/ReplyFormat.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/CommandLine.h"

#include "files/DataFolders.h"
#include "files/PathHelpers.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/SettingsTable.h"

namespace
{
enum TextId
{
    InfoCaption = 12,
    RoutingNotRead = 3206
};
}

RoutingSetup::RoutingSetup(Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

void RoutingSetup::RequestRouting()
{
    if (!m_services.session.MesConnected()) {
        emit WindowRequested();
        return;
    }
    m_services.waits.ShowWaitForm();
    // The script's lines need a separator, so an empty line end in the reply format is replaced by
    // CR LF.
    const QString lineEnd = m_services.format.LineEnd().isEmpty() ? QStringLiteral("\r\n") : m_services.format.LineEnd();
    if (const auto script = CommandLine::Script({QStringLiteral("set -z"), QStringLiteral("ro")}, lineEnd))
        m_services.queue.SendCommand(*script, true, false);
}

void RoutingSetup::SetPrinterChoices(const PrinterChoices &choices)
{
    m_values.printer = choices;
}

void RoutingSetup::HandleRoutingConfiguration(const QString &reply)
{
    // A transceiver left at its prompt would take the next command for a file number.
    if (RoutingListing::WaitsForFileNumber(reply))
        m_services.queue.PrependLine(QStringLiteral("0\n"));
    m_services.waits.UnloadWaitForm();
    const auto listing = RoutingListing::Parse(reply);
    if (!listing) {
        const Localisation &texts = m_services.texts;
        // An unreadable listing ends in this message alone: m_values stays as it was and no window
        // is requested.
        m_services.messages.PostMessageBox(texts.LoadResString(RoutingNotRead), texts.LoadResString(InfoCaption));
        return;
    }
    // A stream the listing left out keeps its earlier value, which is 0 after WindowClosed.
    for (int i = 0; i < RoutingListing::StreamCount; ++i)
        if (listing->masks[i])
            m_values.routes[i] = *listing->masks[i];
    emit WindowRequested();
}

void RoutingSetup::WindowClosed()
{
    m_values = {};
}

QString RoutingSetup::RouteCommand(int stream, int mask)
{
    // Stream 31 with mask 5 gives "ro 31  5": 1 for the disk plus 4 for the remote printer.
    return QStringLiteral("ro %1  %2").arg(stream).arg(mask);
}

void RoutingSetup::Apply(const std::array<int, RoutingListing::StreamCount> &masks, LocalPrinter printer)
{
    CommandQueue &queue = m_services.queue;
    if (m_services.session.MesConnected()) {
        m_services.waits.ShowPleaseWait(QString());
        // masks[i] belongs to Streams[i], so both arrays must keep the same order.
        for (int i = 0; i < RoutingListing::StreamCount; ++i)
            queue.SendCommand(RouteCommand(RoutingListing::Streams[i], masks[i]), true, false);
    }
    switch (printer) {
    case LocalPrinter::None: break;
    case LocalPrinter::Pc: queue.SendCommand(QStringLiteral("se -z PRINTER=NO"), true, false); break;
    case LocalPrinter::Modem: queue.SendCommand(QStringLiteral("se -z PRINTER=YES"), true, false); break;
    case LocalPrinter::Off: queue.SendCommand(QStringLiteral("se -z PRINTER=OFF"), true, false); break;
    }
    SettingsTable &settings = m_services.settings;
    const DataFolders &folders = m_services.folders;
    settings.SetIniValue(QStringLiteral("[egc]"), folders.EgcDir, false);
    settings.SetIniValue(QStringLiteral("[inbox]"), folders.InboxDir, false);
    settings.SetIniValue(QStringLiteral("[outbox]"), folders.OutboxDir, true);
    // The please-wait window is raised only in the connected branch above, hence the question
    // before hiding it.
    if (m_services.waits.PleaseWaitVisible())
        m_services.waits.HidePleaseWait();
}

QString &RoutingSetup::FolderField(Folder folder) const
{
    // The result refers into the shared DataFolders, so assigning to it changes the folder for its
    // other users too, although this method is const.
    DataFolders &folders = m_services.folders;
    switch (folder) {
    case Folder::Inbox: return folders.InboxDir;
    case Folder::Outbox: return folders.OutboxDir;
    case Folder::Egc: break;
    }
    return folders.EgcDir;
}

QString RoutingSetup::FolderOf(Folder folder) const
{
    return FolderField(folder);
}

QString RoutingSetup::ChooseFolder(Folder folder, const QString &chosen)
{
    QString &field = FolderField(folder);
    // A cancelled choice leaves the field untouched, and the return below then gives the old
    // folder.
    if (!chosen.isEmpty())
        field = PathHelpers::AddBackslash(chosen);
    // The callback is optional; calling an empty std::function would throw.
    if (folder == Folder::Egc && m_services.forgetLowDiskWarning)
        m_services.forgetLowDiskWarning();
    return field;
}
