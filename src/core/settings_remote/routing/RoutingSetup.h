#pragma once

#include "RoutingListing.h"

#include "status/PrinterChoices.h"

#include <QObject>
#include <array>
#include <functional>

class CSession;
class CommandQueue;
class Localisation;
class ReplyFormat;
class SettingsTable;
class WaitWindows;
class cErrorQueue;
struct DataFolders;

// The routing of the transceiver's five incoming streams (to its disk, its local printer,
// the remote printer), its local-printer setting, and the program's inbox, sent-items and
// EGC folders. The transceiver is asked with "set -z" and "ro"; their replies fill the
// values the routing window opens with, and its OK sends the "ro" lines and the printer
// line and stores the folders.
class RoutingSetup final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        CommandQueue &queue;
        const CSession &session;
        const ReplyFormat &format;
        WaitWindows &waits;
        SettingsTable &settings;
        DataFolders &folders;
        cErrorQueue &messages;
        const Localisation &texts;
        // The EGC folder changed: the low-disk warning is due again.
        std::function<void()> forgetLowDiskWarning;
    };

    // What a routing window opens with; a window opened afresh starts from nothing chosen.
    struct WindowValues
    {
        PrinterChoices printer;
        std::array<int, RoutingListing::StreamCount> routes{};
    };

    enum class LocalPrinter
    {
        None,
        Pc,
        Modem,
        Off
    };

    enum class Folder
    {
        Inbox,
        Outbox,
        Egc
    };

    explicit RoutingSetup(Services services, QObject *parent = nullptr);

    // The menu command: with the transceiver connected it is asked and the window follows its
    // reply; otherwise the window opens at once.
    void RequestRouting();

    // The reply to "set -z", as the link reads it.
    void SetPrinterChoices(const PrinterChoices &choices);
    // The reply to "ro". The transceiver waiting at its file-number prompt is answered "0"
    // before anything else, and the wait window closes, whatever the listing held.
    void HandleRoutingConfiguration(const QString &reply);

    const WindowValues &Values() const { return m_values; }
    // The window closed: the next one starts afresh.
    void WindowClosed();

    // The window's OK: masks per stream in the order of RoutingListing::Streams.
    void Apply(const std::array<int, RoutingListing::StreamCount> &masks, LocalPrinter printer);
    // A folder the operator chose (empty: the choice was cancelled), used by the whole program
    // from now on and stored by Apply; gives the folder now in use. The EGC folder's choice,
    // made or cancelled, re-arms the low-disk warning.
    QString ChooseFolder(Folder folder, const QString &chosen);
    QString FolderOf(Folder folder) const;

    // "ro 10", two blanks and the mask.
    static QString RouteCommand(int stream, int mask);

signals:
    void WindowRequested();

private:
    QString &FolderField(Folder folder) const;

    Services m_services;
    WindowValues m_values;
};
