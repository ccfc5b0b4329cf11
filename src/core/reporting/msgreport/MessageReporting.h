#pragma once

#include "MessageReportingSettings.h"

#include "session/CommandLine.h"

#include <QObject>
#include <variant>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class CSession;
class ICommandSender;
class Localisation;
class WaitWindows;
class cErrorQueue;

// Scheduled message reporting: the "rs" reply read into the set-up window, and the set-up
// written back as one batch of "rs" lines, its destination taken from the address book.
class MessageReporting : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        cErrorQueue &messages;
        const Localisation &texts;
        // The fields of every line of the address book file, blank lines included, as the
        // address book reads them; nothing when there is no file.
        std::function<QList<QStringList>()> addressBookLines;
    };

    // One line of the address book: name, network type, presentation and address.
    struct AddressEntry
    {
        QString name;
        QString type;
        QString presentation;
        QString address;
    };

    MessageReporting(Services services, const CSession &session, ICommandSender &commands, WaitWindows &waits,
                     QObject *parent = nullptr);

    // Every reply to "rs" without options.
    void HandleMessageReporting(const QString &reply);

    const MessageReportingSettings &Settings() const { return m_settings; }
    // The address book's names but for e-mail entries, and the name whose address the
    // transceiver reports (empty when none).
    const QStringList &DestinationNames() const { return m_names; }
    const QString &Destination() const { return m_destination; }

    enum class Outcome
    {
        Sent,
        NotConnected,         // nothing was sent and the operator is told; the window stays
        UnknownDestination,   // no address-book entry with an address: told, the window stays
        ValueRefused          // a field is not one word of a command line: told, the window stays
    };
    // The window's OK; defaultLes holds the default LES of oceans 0 to 3.
    Outcome SetUp(const MessageReportingSettings &settings, const QString &destination,
                  const std::array<QString, 4> &defaultLes);

    // The batch of lines, CR LF between them; or the line whose value was refused.
    static std::variant<QString, CommandLine> MessageReportingSetup(const MessageReportingSettings &settings,
                                                                    const AddressEntry &entry,
                                                                    const std::array<QString, 4> &defaultLes);

signals:
    void ShowSetUp();
    void ShowNotSupported();

private:
    QList<AddressEntry> ReadAddressBook() const;

    Services m_services;
    const CSession &m_session;
    ICommandSender &m_commands;
    WaitWindows &m_waits;
    MessageReportingSettings m_settings;
    QStringList m_names;
    QString m_destination;
};
