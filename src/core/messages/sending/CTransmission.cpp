/*
 * Carries one recipient group of a message from address-book names to a queued transmit command
 * and a line in the sent-items index. The interactive steps share state through the members: the
 * group sets network, presentation and destination, the conversion rewrites the message's cells,
 * the formatting replaces its text, and the upload, transmit and index steps read the result.
 * m_status adds up the finished steps, and CanTransmit relies on that sum. The one-address
 * functions run the same steps in a single call, but test the transmit command before they write
 * anything and report a result code instead of a step.
 */
#include "CTransmission.h"

#include "RecipientTypes.h"
#include "SendableAddress.h"
#include "SendingProviders.h"
#include "SevenBitCheck.h"
#include "UploadChecks.h"

#include "addressbook/AddressBook.h"
#include "sent/OutboxIndexLine.h"
#include "sent/cOutBox.h"

#include "engine/CommandQueue.h"
#include "engine/TransmissionFeed.h"
#include "session/CSession.h"

#include "files/DataFolders.h"
#include "files/DatedFileName.h"
#include "files/PathHelpers.h"
#include "files/WholeFile.h"
#include "l10n/FixedNames.h"
#include "l10n/Localisation.h"
#include "settings/CConfiguration.h"
#include "les_isp/IspList.h"
#include "settings/LineBreakMarkers.h"
#include "settings/SettingsTable.h"
#include "system/Clock.h"
#include "text/TextCodec.h"

#include <optional>

namespace
{
// These values are the keys GetISPElement is called with for the provider's entry, so they and the
// gaps between them must stay as they are.
enum IspElement
{
    ToPrefixElement = 6,
    CcPrefixElement = 7,
    BccPrefixElement = 8,
    SubjectPrefixElement = 9,
    MessagePrefixElement = 10,
    AddressElement = 12,
    DelimiterElement = 13,
    SmsPrefixElement = 14,
    SmsPostfixElement = 15
};

// The codes the transmit command carries. They do not follow the presentation index used for
// matrix cells, so an index goes through SetPresentation before it is compared with one of these.
enum PresentationCode : quint8
{
    SevenBitCode = 0,
    FiveBitCode = 6,
    EightBitCode = 7
};

constexpr quint8 DistressPriority = 1;
// Shared by three cases: an X.25 recipient, an eight-bit mobile, and an e-mail provider whose
// network code is 3, which changes the layout EmailText writes.
constexpr quint8 X25DestinationType = 3;
const QString CrLf = QStringLiteral("\r\n");
// Compared in WriteOutLog with the whole To list, so it matches only when this is the single name
// there.
const QString SearchAndRescue = QStringLiteral("SEARCH & RESCUE");
const QChar CellSeparator = u';';

// Networks whose numbers are dialled: "00" and "+" come off, a prefix goes on.
bool IsDialledNetwork(int network)
{
    return network == Network::Telex || network == Network::Fax || network == Network::InmarsatC
        || network == Network::Pstn || network == Network::X25;
}

QStringList Names(const QString &cell)
{
    // Empty parts are dropped, so an empty cell gives no names instead of one empty name, and
    // "A;;B" gives A and B.
    return cell.split(CellSeparator, Qt::SkipEmptyParts);
}

// The number of an eight-bit mobile or an X.25 address keeps its ocean region as 1110..1114
// where it had 580..584.
QString WithOceanCode(const QString &number)
{
    // "581412345678" becomes "1111412345678": the three leading characters go, and "111" with the
    // ocean digit 1 takes their place.
    for (int ocean = 0; ocean <= 4; ++ocean)
        if (number.startsWith(QStringLiteral("58") + QString::number(ocean)))
            return QStringLiteral("111") + QString::number(ocean) + number.mid(3);
    // A number with any other start, 585 to 589 included, is returned unchanged.
    return number;
}

QString Commas(QString text)
{
    // The index shows lists with commas, while matrix cells use ";" as their separator.
    return text.replace(CellSeparator, u',');
}

bool IsSafeParameter(const QString &text)
{
    // Applied to the subject, which the formatted text places among its header lines. The written
    // markers are refused along with real control characters because a formatted e-mail goes
    // through DecodeLineBreaks as a whole.
    return !SendableAddress::HasControlCharacter(text) && !text.contains(QStringLiteral("<CR>"))
        && !text.contains(QStringLiteral("<LF>"));
}
}

CTransmission::CTransmission(TransmissionServices services) : m_services(services) {}

QString CTransmission::DefaultIsp() const
{
    return m_services.settings.GetIniValue(IspList::DefaultIspEntry);
}

bool CTransmission::SetPresentation(quint8 presentationIndex)
{
    // Indexed by presentation index: 5-bit, 7-bit, 8-bit. An index past the last one is refused
    // before the lookup and leaves the current code in place.
    static constexpr quint8 Codes[] = {FiveBitCode, SevenBitCode, EightBitCode};
    if (presentationIndex > Presentation::EightBit)
        return false;
    m_presentation = Codes[presentationIndex];
    return true;
}

// Reads m_isp for e-mail and SMS and m_presentation for Inmarsat-C, so both must be set before
// this is called.
bool CTransmission::SetDestination(quint8 network, const QString &address, const QString &member)
{
    const SendingProviders &providers = m_services.providers;
    switch (network) {
    case Network::Email:
        m_destinationType = providers.GetIspNetworkCode(m_isp);
        // A provider with code 3 gets no parameter here; EmailText writes its address element at
        // the top of the text instead.
        m_destinationParameter = m_destinationType == X25DestinationType ? QString() : providers.GetIspAddress(m_isp);
        break;
    case Network::Telex:
        m_destinationType = 0;
        m_destinationParameter.clear();
        break;
    case Network::Fax:
        m_destinationType = 1;
        m_destinationParameter = QStringLiteral("T30");
        break;
    case Network::InmarsatC:
        // Eight-bit traffic to a mobile goes out with the X.25 type, which is why ConvertAddresses
        // gives those numbers the same 111x form as X.25 ones.
        m_destinationType = m_presentation == EightBitCode ? X25DestinationType : 0;
        m_destinationParameter.clear();
        break;
    case Network::Pstn:
        m_destinationType = 1;
        m_destinationParameter = QStringLiteral("V22B");
        break;
    case Network::SpecialAccessCode:
        m_destinationType = 6;
        m_destinationParameter = address;
        break;
    case Network::Dnid:
        m_destinationType = 5;
        // DNID 12345 with member 7 gives "12345,7". BuildTransmissions builds the same string for
        // each later entry to decide whether it joins the group.
        m_destinationParameter = address + u',' + member;
        break;
    case Network::X25:
        m_destinationType = X25DestinationType;
        m_destinationParameter.clear();
        break;
    case Network::Sms:
        m_destinationType = 6;
        m_destinationParameter = providers.GetIspSmsSac(m_isp);
        break;
    default:
        // An unknown network keeps the type and parameter set before, and the result is still
        // true.
        break;
    }
    return true;
}

bool CTransmission::SetParameters(const QString &isp, bool requestConfirmation, bool printMessage, bool desEncrypted)
{
    m_isp = isp;
    m_requestConfirmation = requestConfirmation;
    m_printMessage = printMessage;
    m_desEncrypted = desEncrypted;
    return true;
}

// Works on its own copy of the matrix and returns what is left. Names that join are added to
// m_message, so the caller must read AddressesFound afterwards to know whether a group was formed.
RecipientMatrix CTransmission::BuildTransmissions(RecipientMatrix matrix)
{
    // Distress skips the address book: the first telex 7-bit To name is taken as it stands, and
    // the matrix goes back unchanged. Presentation, destination type and parameter are not set
    // here; their initial values are 7-bit, type 0 and an empty parameter.
    if (m_priority == DistressPriority) {
        m_service = 0;
        m_currentGroup = {Network::Telex, Presentation::SevenBit};
        m_message.AddRecipient(Names(matrix.Cell(Network::Telex, Presentation::SevenBit, RecipientKind::To)).value(0),
                               Network::Telex, Presentation::SevenBit, RecipientKind::To);
        m_addressesFound = true;
        m_status += AddressesFoundStep;
        return matrix;
    }

    AddressBook &book = m_services.book;
    bool found = false;
    // Both outer loops stop once a name has been found, but the kind loop runs to its end, so the
    // To, Cc and Bcc names of one network and presentation form a single group.
    for (quint8 network = 0; network < RecipientMatrix::NetworkTypes && !found; ++network) {
        for (quint8 presentation = 0; presentation < RecipientMatrix::Presentations && !found; ++presentation) {
            for (quint8 kind = 0; kind < RecipientMatrix::Kinds; ++kind) {
                QStringList names = Names(matrix.Cell(network, presentation, kind));
                // The index moves on only past a name that stays, since a removal shifts the next
                // name into its place. With A, B, C where B has another destination, A and C join
                // and B is left.
                for (qsizetype i = 0; i < names.size();) {
                    const int index = book.FindAddressBookEntry(names.at(i), false);
                    // One name missing from the book gives up the whole group, even when earlier
                    // names have already joined the message.
                    if (index < 0) {
                        m_addressesFound = false;
                        return matrix;
                    }
                    const AddressBookEntry &entry = book.Entries().at(index);
                    // The first entry found fixes the destination for the group. Presentation is
                    // set before destination because the destination type of a mobile depends on
                    // it.
                    if (!found) {
                        SetPresentation(presentation);
                        SetDestination(network, entry.Address, entry.MemberOrPrefix);
                        m_currentGroup = {network, presentation};
                        m_groupMemberOrPrefix = entry.MemberOrPrefix;
                        // A two-character prefix on a dialled network selects service 1: "12"
                        // gives 1, while no prefix or "123" gives 0.
                        m_service = entry.MemberOrPrefix.size() == 2 && IsDialledNetwork(network) ? 1 : 0;
                        found = true;
                    }
                    // A DNID group holds one DNID and member; an X.25 group one prefix.
                    bool joins = true;
                    if (network == Network::Dnid)
                        joins = entry.Address + u',' + entry.MemberOrPrefix == m_destinationParameter;
                    else if (network == Network::X25)
                        joins = entry.MemberOrPrefix == m_groupMemberOrPrefix;
                    // A name with another DNID, member or X.25 prefix stays in the cell and is
                    // left for a later transmission.
                    if (!joins) {
                        ++i;
                        continue;
                    }
                    m_message.AddRecipient(names.at(i), network, presentation, kind);
                    names.removeAt(i);
                }
                matrix.SetCell(network, presentation, kind, names.join(CellSeparator));
            }
        }
    }
    // An empty matrix ends here with false and no step added to the status.
    m_addressesFound = found;
    if (found)
        m_status += AddressesFoundStep;
    return matrix;
}

// Runs once for a group: it overwrites names with addresses, so a second pass would look the
// addresses up as names. A failure can leave earlier cells converted and later ones not.
bool CTransmission::ConvertAddresses()
{
    if (m_priority == DistressPriority)
        return true;
    AddressBook &book = m_services.book;
    for (quint8 network = 0; network < RecipientMatrix::NetworkTypes; ++network) {
        for (quint8 presentation = 0; presentation < RecipientMatrix::Presentations; ++presentation) {
            for (quint8 kind = 0; kind < RecipientMatrix::Kinds; ++kind) {
                const QString cell = m_message.GetRecipients(network, presentation, kind);
                if (cell.isEmpty())
                    continue;
                QStringList addresses;
                for (const QString &name : Names(cell)) {
                    const int index = book.FindAddressBookEntry(name, false);
                    if (index < 0)
                        return false;
                    const AddressBookEntry &entry = book.Entries().at(index);
                    QString address = entry.Address;
                    if (IsDialledNetwork(entry.NetworkType)) {
                        // "00" is taken off first, so a "+" behind it goes too. Both must go
                        // before the ocean code is looked for, as that test reads the start of the
                        // number: "00581..." has to become "581..." first.
                        if (address.startsWith(QStringLiteral("00")))
                            address.remove(0, 2);
                        if (address.startsWith(u'+'))
                            address.remove(0, 1);
                        if ((entry.NetworkType == Network::InmarsatC && entry.Presentation == Presentation::EightBit)
                            || entry.NetworkType == Network::X25)
                            address = WithOceanCode(address);
                        // The prefix goes on last, otherwise the ocean code would no longer stand
                        // at the front. "0049123" with prefix "12" becomes "49123" and then
                        // "1249123".
                        address.prepend(entry.MemberOrPrefix);
                    }
                    // The check sees the finished address, prefix included, so it judges what is
                    // really put into the message.
                    if (!SendableAddress::IsSendable(entry.NetworkType, address)
                        || !SendableAddress::IsMemberOrPrefix(entry.MemberOrPrefix))
                        return false;
                    addresses.append(address);
                }
                // The cell is written only after all its names have been converted, so no single
                // cell mixes names and addresses.
                m_message.SetRecipients(addresses.join(CellSeparator), network, presentation, kind);
            }
        }
    }
    return true;
}

CTransmission::Lists CTransmission::GroupLists(quint8 network, quint8 presentationIndex) const
{
    return {Names(m_message.GetRecipients(network, presentationIndex, RecipientKind::To)),
            Names(m_message.GetRecipients(network, presentationIndex, RecipientKind::Cc)),
            Names(m_message.GetRecipients(network, presentationIndex, RecipientKind::Bcc))};
}

// Builds the provider's header from its elements, then the text. Optional parts bring their own
// line break in front, so a missing subject or message prefix leaves no blank line behind.
QString CTransmission::EmailText(const Lists &lists, const QString &subject, const QString &text) const
{
    const auto element = [this](int number) { return m_services.isps.GetISPElement(m_isp, number); };
    const QString delimiter = element(DelimiterElement);
    QString header;
    if (m_destinationType == X25DestinationType)
        header = element(AddressElement) + u'+' + CrLf + CrLf;
    // Tells whether an address line stands already, so the break goes between address lines and
    // not before the first. The header cannot be tested for this, since the X.25 opening may have
    // filled it.
    bool lineWritten = false;
    const auto addLine = [&](const QStringList &addresses, int prefixElement) {
        if (addresses.isEmpty())
            return;
        if (lineWritten)
            header += CrLf;
        // With prefix "To: ", delimiter "," and addresses A and B the line is "To: A,B".
        header += element(prefixElement) + addresses.join(delimiter);
        lineWritten = true;
    };
    addLine(lists.to, ToPrefixElement);
    addLine(lists.cc, CcPrefixElement);
    addLine(lists.bcc, BccPrefixElement);
    if (!subject.isEmpty())
        header += CrLf + element(SubjectPrefixElement) + subject;
    if (const QString messagePrefix = element(MessagePrefixElement); !messagePrefix.isEmpty())
        header += CrLf + messagePrefix;
    // One break always parts header and text; a blank line between them has to come from the
    // provider's message prefix.
    QString result = header + CrLf + text;
    if (m_destinationType == X25DestinationType)
        result += CrLf;
    // Decoding runs over the finished text, so it reaches the provider's elements as well as the
    // subject and the message.
    return LineBreakMarkers::DecodeLineBreaks(result);
}

QString CTransmission::FormattedText(const Lists &lists, const QString &subject, const QString &text, quint8 network,
                                     SmsSubject smsSubject) const
{
    // Carries its own line end, so an empty subject adds nothing at all to the layouts below.
    const QString subjectLine = subject.isEmpty() ? QString() : QStringLiteral("Subject: ") + subject + CrLf;
    switch (network) {
    case Network::Email:
        return EmailText(lists, subject, text);
    case Network::SpecialAccessCode:
        return subjectLine + text;
    case Network::Dnid:
        return CrLf + subjectLine + text;
    case Network::Sms: {
        // front() needs at least one To address; both callers refuse an SMS without one before
        // they get here.
        const QString number = m_services.isps.GetISPElement(m_isp, SmsPrefixElement) + lists.to.front()
            + m_services.isps.GetISPElement(m_isp, SmsPostfixElement);
        if (smsSubject == SmsSubject::BareLine)
            return number + CrLf + subject + CrLf + text;
        return number + subjectLine + CrLf + text;
    }
    default: {
        // Each address ends in "+" on a line of its own and a blank line follows: 123 and 456
        // without a subject give "123+", "456+", an empty line and the text.
        QString addressLines;
        for (const QStringList *list : {&lists.to, &lists.cc, &lists.bcc})
            for (const QString &address : *list)
                addressLines += address + u'+' + CrLf;
        return addressLines + CrLf + subjectLine + text;
    }
    }
}

// Reads the addresses ConvertAddresses left in the cell and replaces the message text by the
// formatted one. It must run once, as a second call would put another header before the first.
bool CTransmission::FormatMessage(quint8 network, quint8 presentationIndex)
{
    const Lists lists = GroupLists(network, presentationIndex);
    if (network == Network::Sms && lists.to.isEmpty())
        return false;
    m_message.SetTextField(FormattedText(lists, m_message.Subject(), m_message.TextField(), network, SmsSubject::BareLine));
    m_status += FormattedStep;
    return true;
}

// Russian text is written in the Windows Cyrillic code page; the upload may move it to DOS
// code page 866 on its way to the transceiver.
bool CTransmission::SaveFile(const QString &fileName, const QString &text)
{
    const QString path = PathHelpers::AddBackslash(m_services.folders.OutboxDir) + fileName;
    const CodePage page = m_services.texts.TextCodePage();
    // The extra line end belongs to the file alone; SavedLength leaves it out, so a text of 100
    // bytes makes a file of 102 and is announced as 100. A successful save also clears an earlier
    // error.
    m_sentItemsError = WholeFile::Save(path, TextCodec::Encode(text + CrLf, page));
    return !m_sentItemsError;
}

// The upload announces the bytes of the saved text without its line end: the transceiver
// counts bytes, and a character the code page has no byte for is saved as one "?".
qsizetype CTransmission::SavedLength(const QString &text) const
{
    return TextCodec::Encode(text, m_services.texts.TextCodePage()).size();
}

bool CTransmission::SaveFileInOutBox()
{
    // Without a file name the path would be the folder itself, so nothing is written.
    return !m_outFileName.isEmpty() && SaveFile(m_outFileName, m_message.TextField());
}

void CTransmission::QueueUpload(const QString &fileName, qsizetype length)
{
    const QString modemFileName = ModemFileName(fileName);
    // When the upload command is refused, no file is expected and no listing is asked for.
    if (!CommandLine(QStringLiteral("tr")).Word(modemFileName).Options(QStringLiteral("-b %1").arg(length)).SendTo(m_services.transmissions, true, false))
        return;
    // The expected size is registered before the listing is queued, so it is known by the time an
    // answer can arrive. It holds both the name used on the transceiver and the local one.
    m_services.uploads.Expect(modemFileName, length, fileName);
    CommandLine(QStringLiteral("ls")).Word(modemFileName).SendTo(m_services.transmissions, true, false);
}

// The transmit command names the file that was uploaded, which is the one the transceiver has.
TransmitCommand CTransmission::Command() const
{
    return {ModemFileName(m_outFileName),    m_lesUsed,      QString::number(m_service),      m_destinationType,
            m_presentation,   m_destinationParameter, m_priority == DistressPriority, m_printMessage,
            m_requestConfirmation};
}

bool CTransmission::CanTransmit() const
{
    // Finding the addresses adds 4, so the sum reaches 16 only through the formatting step.
    return m_status >= FormattedStep && Command().IsSafe();
}

// A file whose transmit command could not be queued is not uploaded either.
bool CTransmission::TransferMessage()
{
    if (!CanTransmit())
        return false;
    // The length comes from the same text SaveFile encodes, so the message text must not change
    // between saving and uploading.
    QueueUpload(m_outFileName, SavedLength(m_message.TextField()));
    return true;
}

bool CTransmission::SendMessage()
{
    const TransmitCommand command = Command();
    if (!command.IsSafe())
        return false;
    // Adds the line end itself, as the command text is appended raw here; SendMessageNew hands the
    // bare command to SendCommand instead.
    m_services.transmissions.AppendLine(command.Text() + u'\n');
    m_status += TransmitQueuedStep;
    return true;
}

bool CTransmission::WriteOutLog(quint8 network, quint8 presentationIndex, const QString &toAliases,
                                const QString &ccAliases, const QString &bccAliases)
{
    // To, Cc and Bcc addresses run together into one comma-separated list, and empty cells are
    // skipped so that no stray comma appears.
    QStringList groupAddresses;
    for (quint8 kind = 0; kind < RecipientMatrix::Kinds; ++kind)
        if (const QString cell = m_message.GetRecipients(network, presentationIndex, kind); !cell.isEmpty())
            groupAddresses.append(Commas(cell));
    const QString addresses = groupAddresses.join(u',');
    // Decides both the destination and the network text of the line, from the name and not from
    // the priority.
    const bool toSearchAndRescue = Commas(toAliases) == SearchAndRescue;
    const QString networkName = FixedNames::DestinationTypeName(network);
    const QDateTime now = m_services.clock.Now();

    OutboxIndexLine line;
    line.FileName = m_outFileName;
    if (network == Network::Email)
        line.Destination = addresses.isEmpty() ? QStringLiteral("-") : addresses;
    else if (network == Network::Dnid)
        line.Destination = m_destinationParameter;
    else
        line.Destination = toSearchAndRescue ? QStringLiteral("MRCC") : addresses;
    line.Les = m_lesUsed;
    if (m_presentation == FiveBitCode)
        line.Network = networkName + QStringLiteral(" 5 Bit");
    else if (m_presentation == EightBitCode)
        line.Network = networkName + QStringLiteral(" 8 Bit");
    else
        line.Network = toSearchAndRescue ? QStringLiteral("Distress message") : networkName + QStringLiteral(" 7 Bit");
    line.Date = now.toString(QStringLiteral("yy-MM-dd"));
    line.Time = now.toString(QStringLiteral("hh:mm"));
    // Counts the characters of the formatted text, header lines included, whereas the upload
    // announces encoded bytes. A space leads the number.
    line.Size = u' ' + QString::number(m_message.TextField().size());
    line.Confirmation = m_requestConfirmation ? QStringLiteral("1") : QStringLiteral("0");
    line.Print = m_printMessage ? QStringLiteral("1") : QStringLiteral("0");
    // Day, month, hour and minute repeat parts of the date and time above. All come from one clock
    // reading, so they agree even across midnight.
    line.Day = now.toString(QStringLiteral("dd"));
    line.Month = now.toString(QStringLiteral("MM"));
    line.Hour = now.toString(QStringLiteral("hh"));
    line.Minute = now.toString(QStringLiteral("mm"));
    line.ToNames = Commas(toAliases);
    line.CcNames = Commas(ccAliases);
    line.BccNames = Commas(bccAliases);
    line.Subject = m_message.Subject();
    m_sentItemsError = m_services.sentItems.AppendIndexLineNow(line);
    if (m_sentItemsError) {
        // The error is kept in m_sentItemsError before the file is removed, so the caller can
        // still report it.
        WholeFile::Remove(PathHelpers::AddBackslash(m_services.folders.OutboxDir) + m_outFileName);
        return false;
    }
    m_status += OutLogWrittenStep;
    return true;
}

QString CTransmission::LesFor(quint8 network) const
{
    const CConfiguration &configuration = m_services.configuration;
    const quint8 ocean = configuration.LastOcean();
    // E-mail and SMS pass through a provider, so they use the LES set for the provider in the last
    // ocean region.
    if (network == Network::Email || network == Network::Sms)
        return configuration.DefaultISPLes(ocean);
    return configuration.DefaultLes(ocean).value_or(QString());
}

int CTransmission::NoLesResult(quint8 network)
{
    return network == Network::Email || network == Network::Sms ? NoProviderLesInOcean : NoLesInOcean;
}

int CTransmission::SendMessageToAddress(const QString &address, quint8 network, quint8 presentationIndex,
                                        const QString &subject, const QString &text, QString &outFileName)
{
    // A raw address has no member, so for a DNID the destination parameter ends in the comma.
    return SendToAddress(address, network, presentationIndex, QString(), subject, text, outFileName);
}

// Checks everything that can be refused first, then saves the file, writes the index line, and
// queues upload and transmit. outFileName is set only when the result is Queued.
int CTransmission::SendToAddress(const QString &address, quint8 network, quint8 presentationIndex, const QString &member,
                                 const QString &subject, const QString &text, QString &outFileName)
{
    QStringList addresses = Names(address);
    // Blanks around an address are cut and entries left empty are dropped, so " A ; ;B" gives A
    // and B, and a text of blanks alone is refused.
    for (QString &one : addresses)
        one = one.trimmed();
    addresses.removeAll(QString());
    if (addresses.isEmpty() || network >= RecipientMatrix::NetworkTypes || presentationIndex > Presentation::EightBit
        || !IsSafeParameter(subject) || !SendableAddress::IsMemberOrPrefix(member))
        return AddressRefused;
    for (const QString &one : addresses)
        if (!SendableAddress::IsSendable(network, one))
            return AddressRefused;
    // A 5-bit or 7-bit path garbles every letter beyond 7 bits while the message shows sent.
    if (presentationIndex != Presentation::EightBit && !BeyondSevenBits(subject + text + address).isEmpty())
        return LettersBeyondSevenBits;
    if (!m_services.session.MesConnected())
        return TransceiverNotAnswering;

    // Set ahead of SetDestination and the formatting, both of which take the provider from m_isp.
    m_isp = DefaultIsp();
    m_priority = 0;
    // The presentation first, so an eight-bit mobile gets the destination type of the
    // 111x numbers it is sent to.
    SetPresentation(presentationIndex);
    // Only the first address shapes the destination; the others are carried in the formatted text.
    SetDestination(network, addresses.front(), member);
    m_lesUsed = LesFor(network);
    if (m_lesUsed.isEmpty())
        return NoLesResult(network);
    m_outFileName = m_services.names.MakeDatedFileName(m_services.folders.OutboxDir, QStringLiteral("out"));
    m_message.SetSubject(subject);

    // Counts steps apart from m_status until the message file is saved, so an earlier failure
    // leaves the status untouched.
    int progress = 0;
    QString formatted = text;
    if (!FormatMessageNew(addresses.join(CellSeparator), QString(), QString(), subject, formatted, network, progress))
        return FormatFailed;
    m_message.SetTextField(formatted);
    // Always service 0, no printing, a confirmation asked for.
    const TransmitCommand command{ModemFileName(m_outFileName), m_lesUsed, QStringLiteral("0"), m_destinationType, m_presentation,
                                  m_destinationParameter, false, false, true};
    // Asked before the file is written, so a command that cannot be queued leaves neither a file
    // nor an index line.
    if (!command.IsSafe() || !m_services.queue.CanSendCommand(command.Text()))
        return TransmitFailed;
    if (CommandLine::Check(m_outFileName) != CommandLine::Refusal::None || !SaveFile(m_outFileName, formatted))
        return UploadFailed;
    m_service = 0;
    m_printMessage = false;
    m_requestConfirmation = true;
    // Replaces the status instead of adding to it, which drops the step of an address-book group.
    // A complete send ends at 16 + 64 + 32 = 112.
    m_status = static_cast<quint8>(progress);

    // A raw address has not passed through BuildTransmissions, so its cell is empty; WriteOutLog
    // reads the destination from there. For address-book entries the cell is already filled.
    if (m_message.GetRecipients(network, presentationIndex, RecipientKind::To).isEmpty())
        m_message.SetRecipients(addresses.join(CellSeparator), network, presentationIndex, RecipientKind::To);
    QString toAliases = m_message.GetFieldAliases(m_currentGroup.first, m_currentGroup.second, RecipientKind::To);
    // Without typed names, as with a raw address, the index shows the addresses in their place.
    if (toAliases.isEmpty())
        toAliases = addresses.join(CellSeparator);
    // The line first: what is uploaded and transmitted is always in the sent items.
    if (!WriteOutLog(network, presentationIndex, toAliases, QString(), QString()))
        return OutLogFailed;
    QueueUpload(m_outFileName, SavedLength(formatted));
    // A refusal at this point comes after the file, the index line and the upload, and none of
    // them is taken back.
    if (!SendMessageNew(command, progress))
        return TransmitFailed;
    m_status += TransmitQueuedStep;
    outFileName = m_outFileName;
    return Queued;
}

// Turns the names into exactly one group, then hands its converted addresses to SendToAddress as
// if they had been typed in. Every name counts as a To recipient.
int CTransmission::SendMessageToAddressBookEntry(const QString &entryNames, const QString &subject, const QString &text,
                                                 QString &outFileName)
{
    if (entryNames.isEmpty())
        return NoEntryNames;
    RecipientMatrix names;
    QStringList list = entryNames.split(CellSeparator);
    for (QString &name : list)
        name = name.trimmed();
    // Places each name in the cell its entry belongs to; one unknown name stops the whole send.
    if (!m_services.book.DistributeRecipients(list, names, RecipientKind::To))
        return NameNotInBook;
    // BuildTransmissions calls SetDestination, which needs the provider for e-mail and SMS
    // entries.
    m_isp = DefaultIsp();
    m_message.SetFieldAliases(names);
    const RecipientMatrix rest = BuildTransmissions(names);
    if (!ConvertAddresses())
        return ConversionFailed;
    if (!m_addressesFound)
        return NoGroup;
    // Names left over need another transmission, for example two different DNIDs. Nothing has been
    // written or queued yet, so the call can still refuse as a whole.
    if (rest != RecipientMatrix{})
        return SeveralGroups;
    const auto [network, presentation] = m_currentGroup;
    const QString address = m_message.GetRecipients(network, presentation, RecipientKind::To);
    // Only a DNID still needs its member passed on. For dialled networks ConvertAddresses has
    // already put the prefix into the address.
    return SendToAddress(address, network, presentation, network == Network::Dnid ? m_groupMemberOrPrefix : QString(),
                         subject, text, outFileName);
}

// Formats text in place from lists given as strings and counts the step in progress, leaving
// m_status and the stored message alone. An SMS without a To address is refused with the text
// unchanged.
bool CTransmission::FormatMessageNew(const QString &to, const QString &cc, const QString &bcc, const QString &subject,
                                     QString &text, quint8 network, int &progress)
{
    const Lists lists{Names(to), Names(cc), Names(bcc)};
    if (network == Network::Email)
        m_isp = DefaultIsp();
    if (network == Network::Sms && lists.to.isEmpty())
        return false;
    text = FormattedText(lists, subject, text, network, SmsSubject::SubjectLine);
    progress += FormattedStep;
    return true;
}

bool CTransmission::SendMessageNew(const TransmitCommand &command, int &progress)
{
    // The command is tested again because this function can be called on its own, without the
    // checks in SendToAddress; progress grows only once the command is accepted.
    if (!command.IsSafe() || !m_services.transmissions.SendCommand(command.Text(), true, false))
        return false;
    progress += TransmitQueuedStep;
    return true;
}
