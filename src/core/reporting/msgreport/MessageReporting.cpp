/*
 * Reads the transceiver's message reporting set-up for the window and writes the edited one back.
 * HandleMessageReporting parses the reply, matches the reported address with the address book and
 * signals the window. SetUp goes the other way: it checks the link, finds the destination, lets
 * MessageReportingSetup build the lines and queues them as one command. The address book is read
 * anew in both directions, so changes to it between the two count.
 */
#include "MessageReporting.h"

#include "replies/ReplyErrorLine.h"

#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "text/Conversions.h"
#include "text/TextHelpers.h"

namespace
{
enum TextId
{
    NotSentWithoutLink = 3190,
    NoSuchDestination = 3194,
    SavingSetup = 3195
};

// The leading number of a text, blanks ignored, as plain decimal digits: "007" is "7", "" is "0".
QString Number(const QString &text)
{
    return QString::number(Conversions::LeadingLong(text));
}

// Types are compared exactly, case included. SAC and DNID carry the address inside this option as
// well as after the later "-a": a DNID entry with address 12345 starts with "rs -e 12345 -t 5".
QString TypeOption(const MessageReporting::AddressEntry &entry, const QString &address)
{
    const QString &type = entry.type;
    if (type == QLatin1String("Fax"))
        return QStringLiteral("rs -e T30 -t 1");
    if (type == QLatin1String("PSTN"))
        return QStringLiteral("rs -e V22B -t 1");
    if (type == QLatin1String("SAC"))
        return QStringLiteral("rs -e ") + address + QStringLiteral(" -t 6");
    if (type == QLatin1String("DNID"))
        return QStringLiteral("rs -e ") + address + QStringLiteral(" -t 5");
    if (type == QLatin1String("Telex") || type == QLatin1String("InmC"))
        return QStringLiteral("rs -t 0");
    if (type == QLatin1String("X25"))
        return QStringLiteral("rs -t 3");
    return {};
}

// Expects the number already stripped by Number, so that "07" in the file is found as "7". Any
// other value adds no option.
QString PresentationOption(const QString &presentation)
{
    if (presentation == QLatin1String("5"))
        return QStringLiteral(" -l 6");
    if (presentation == QLatin1String("7"))
        return QStringLiteral(" -l 0");
    if (presentation == QLatin1String("8"))
        return QStringLiteral(" -l 7");
    return {};
}
}

MessageReporting::MessageReporting(Services services, const CSession &session, ICommandSender &commands,
                                   WaitWindows &waits, QObject *parent)
    : QObject(parent), m_services(services), m_session(session), m_commands(commands), m_waits(waits)
{
}

// The type and presentation stay as the file spells them: the "rs" lines tell an unknown or
// missing type or presentation from a known one.
QList<MessageReporting::AddressEntry> MessageReporting::ReadAddressBook() const
{
    // value() gives an empty text for a field the line does not have, so short and blank lines
    // become entries with empty fields instead of reading past the end.
    QList<AddressEntry> entries;
    for (const QStringList &fields : m_services.addressBookLines())
        entries.append({fields.value(0), fields.value(1), fields.value(2), fields.value(3)});
    return entries;
}

void MessageReporting::HandleMessageReporting(const QString &reply)
{
    // Checked ahead of the general error test, so that this answer leads to ShowNotSupported and
    // not to an error box.
    if (reply.contains(QLatin1String("INFO 999:"), Qt::CaseInsensitive)) {
        m_waits.UnloadWaitForm();
        emit ShowNotSupported();
        return;
    }
    const QString error = ReplyErrorLine(reply);
    if (!error.isEmpty()) {
        m_waits.UnloadWaitForm();
        m_services.messages.PostMessageBox(error, QStringLiteral("Error"));
        return;
    }
    const std::optional<MessageReportingSettings> settings = MessageReportingSettings::Read(reply);
    if (!settings)
        return;
    m_settings = *settings;
    // Both are emptied first; otherwise names and a destination from an earlier reply would mix
    // with the new ones.
    m_names.clear();
    m_destination.clear();
    for (const AddressEntry &entry : ReadAddressBook()) {
        // A leading "00" is left out of the comparison: "0044123" in the book matches a reported
        // "44123". When several entries have the same address, the last one gives the name.
        const QString address = entry.address.startsWith(QLatin1String("00")) ? entry.address.mid(2) : entry.address;
        if (address == m_settings.DestinationAddress)
            m_destination = entry.name;
        if (entry.type.toUpper() != QLatin1String("EMAIL"))
            m_names.append(entry.name);
    }
    m_waits.UnloadWaitForm();
    emit ShowSetUp();
}

MessageReporting::Outcome MessageReporting::SetUp(const MessageReportingSettings &settings, const QString &destination,
                                                  const std::array<QString, 4> &defaultLes)
{
    const Localisation &texts = m_services.texts;
    if (!m_session.MesConnected()) {
        m_services.messages.PostMessageBox(texts.LoadResString(NotSentWithoutLink), AppName);
        return Outcome::NotConnected;
    }
    // The last entry of that name decides, as the transceiver's own reply names it.
    std::optional<AddressEntry> found;
    // A blank destination matches nothing, so a nameless entry made from a blank line cannot be
    // chosen. Names are compared without regard to case.
    for (const AddressEntry &entry : ReadAddressBook())
        if (!destination.trimmed().isEmpty() && entry.name.compare(destination, Qt::CaseInsensitive) == 0)
            found = entry;
    // Number gives "0" for an address that is empty or does not begin with a digit, so such an
    // entry is treated like a missing one.
    if (!found || Number(found->address) == QLatin1String("0")) {
        m_services.messages.PostMessageBox(texts.LoadResString(NoSuchDestination), AppName);
        return Outcome::UnknownDestination;
    }
    // The variant holds either the finished batch or the one line that was refused. The refusal
    // must be handled before std::get<QString> below, which throws when the variant holds a line.
    const auto setup = MessageReportingSetup(settings, *found, defaultLes);
    if (const auto *refused = std::get_if<CommandLine>(&setup)) {
        m_services.messages.PostMessageBox(refused->RefusalText(texts), AppName);
        return Outcome::ValueRefused;
    }
    m_waits.ShowPleaseWait(texts.LoadResString(SavingSetup));
    m_commands.SendCommand(std::get<QString>(setup), true, false);
    m_waits.HidePleaseWait();
    // Tells that the batch was handed to the command sender; no reply is looked at here.
    return Outcome::Sent;
}

// Uses no member, so the batch can be built and examined without a link or an address book.
std::variant<QString, CommandLine> MessageReporting::MessageReportingSetup(const MessageReportingSettings &s,
                                                                          const AddressEntry &entry,
                                                                          const std::array<QString, 4> &defaultLes)
{
    // Leading zeros go here. A Fax entry with presentation 7 and address "0044123" gives "rs -e
    // T30 -t 1 -l 0 -a 44123", before the "-f" part is added.
    const QString address = Number(entry.address);
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // The fields and the default LES go as typed, an empty one too (a transceiver without a
    // PIN, an ocean region without a default LES); a value that would add options to its line
    // or start another is refused.
    CommandLine destination(TypeOption(entry, address) + PresentationOption(Number(entry.presentation))
                            + (entry.type.isEmpty() ? QStringLiteral("rs -a ") : QStringLiteral(" -a ")) + address);
    // The order is 1, 2, 3 and then 0, not that of the array; sorting the calls would give the
    // transceiver each default LES in the wrong place.
    if (s.Function)
        destination.Options(QStringLiteral("-f 1")).Field(defaultLes[1]).Field(defaultLes[2]).Field(defaultLes[3]).Field(defaultLes[0]);
    else
        destination.Options(QStringLiteral("-f 0"));
    const QList<CommandLine> lines{
        CommandLine(QStringLiteral("rs -f 6")),
        CommandLine(QStringLiteral("rs -m")).Field(s.MonthText).Options(QStringLiteral("-d")).Field(s.DayOfMonthText),
        CommandLine(QStringLiteral("rs -w")).Field(s.DayOfWeekText).Options(QStringLiteral("-h")).Field(s.HourOfDayText),
        CommandLine(QStringLiteral("rs -u"))
            .Field(s.MinuteOfDayText)
            .Options(QStringLiteral("-n %1 -v %2 -p").arg(flag(s.NoPrintCopy), flag(s.Confirmation)))
            .Field(s.PINCodeText),
        destination};
    QStringList texts;
    // One refused line ends the whole build, so the transceiver is never sent part of a set-up.
    // The first refused line is returned, and the caller shows its text.
    for (const CommandLine &line : lines) {
        if (line.IsRefused())
            return line;
        texts.append(line.Text());
    }
    // Every line is checked above; an empty text (which the queue refuses) cannot come.
    return CommandLine::Script(texts, TextHelpers::CrLf).value_or(QString());
}
