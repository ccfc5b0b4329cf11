#pragma once

#include "CMessage.h"
#include "RecipientMatrix.h"
#include "TransmitCommand.h"
#include "TransmissionServices.h"

#include "logs/RuntimeError.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// One transmission: one group of recipients of a message that share the network type, the
// presentation, the destination, the LES and the transmit options, sent with one "tx". Its
// steps run in order: the group is formed from the message's names (BuildTransmissions), the
// names become addresses (ConvertAddresses), the text is formatted for the network
// (FormatMessage), saved in the sent-items folder (SaveFileInOutBox), uploaded and listed for
// its size (TransferMessage), transmitted (SendMessage) and recorded in "OUT.IDX"
// (WriteOutLog). The one-address sending of the web server and remote configuration runs the
// same road for one raw address or the names of address-book entries.
//
// A transmission is made for one group and never reused.
class CTransmission
{
public:
    // Status grows by these as the steps complete.
    enum Progress : quint8
    {
        AddressesFoundStep = 4,
        FormattedStep = 16,
        TransmitQueuedStep = 32,
        OutLogWrittenStep = 64
    };

    // The results of the one-address sending.
    enum Result
    {
        NoGroup = 0,
        Queued = 1000,
        NoProviderLesInOcean = 1001,
        NoLesInOcean = 1002,
        TransceiverNotAnswering = 1003,
        FormatFailed = 1010,
        UploadFailed = 1011,
        TransmitFailed = 1012,
        OutLogFailed = 1013,
        ConversionFailed = 1014,
        AddressRefused = 1020,   // empty, blank, or not fit for its network
        NoEntryNames = 1021,
        NameNotInBook = 1022,
        SeveralGroups = 1023,    // the names need more than one transmission; nothing was sent
        LettersBeyondSevenBits = 1024   // letters beyond 7 bits in a 5-bit or 7-bit message; nothing was sent
    };

    explicit CTransmission(TransmissionServices services);

    QString ISP() const { return m_isp; }
    void SetISP(const QString &isp) { m_isp = isp; }
    QString LESUsed() const { return m_lesUsed; }
    void SetLESUsed(const QString &les) { m_lesUsed = les; }
    CMessage &Message() { return m_message; }
    const CMessage &Message() const { return m_message; }
    quint8 Priority() const { return m_priority; }
    void SetPriority(quint8 priority) { m_priority = priority; }
    bool AddressesFound() const { return m_addressesFound; }
    quint8 Status() const { return m_status; }
    quint8 Presentation() const { return m_presentation; }
    quint8 Service() const { return m_service; }
    quint8 DestinationType() const { return m_destinationType; }
    QString DestinationParameter() const { return m_destinationParameter; }
    QString OutFileName() const { return m_outFileName; }
    bool RequestConfirmation() const { return m_requestConfirmation; }
    bool PrintMessage() const { return m_printMessage; }
    // The network type and presentation index of the group formed last.
    std::pair<quint8, quint8> CurrentGroup() const { return m_currentGroup; }

    // Presentation index 0, 1, 2 gives the presentation code 6, 0, 7; false for any other.
    bool SetPresentation(quint8 presentationIndex);
    // The destination type and parameter of the network type; a DNID's parameter is the DNID,
    // "," and the member.
    bool SetDestination(quint8 network, const QString &address, const QString &member);
    bool SetParameters(const QString &isp, bool requestConfirmation, bool printMessage, bool desEncrypted);
    void SetOutFileName(const QString &name) { m_outFileName = name; }

    // Forms the next group out of a matrix of address-book names: the names of the first cell
    // in network, presentation and kind order that share the first name's destination join
    // it and are taken out of the matrix, which is given back. A distress message is one
    // group: the telex "00000".
    RecipientMatrix BuildTransmissions(RecipientMatrix matrix);
    // The group's names become the addresses that are sent: "00" and "+" taken off numbers,
    // the ocean code of an eight-bit mobile or X.25 number in its 111x form, the prefix put
    // in front. False for a name no longer in the book, or an address or prefix that does
    // not fit its network.
    bool ConvertAddresses();

    bool FormatMessage(quint8 network, quint8 presentationIndex);
    // The message file; when it cannot be written, SentItemsError says why.
    bool SaveFileInOutBox();
    // Formatted, and every word of the upload and the transmit command fits a command line:
    // TransferMessage and SendMessage will queue them.
    bool CanTransmit() const;
    bool TransferMessage();
    bool SendMessage();
    // The message's line in the index. A line that cannot be written takes the message file
    // with it, so no file is left without its line.
    bool WriteOutLog(quint8 network, quint8 presentationIndex, const QString &toAliases, const QString &ccAliases,
                     const QString &bccAliases);
    // Why the sent items could not take the message: its file or its line could not be written.
    std::optional<RuntimeError> SentItemsError() const { return m_sentItemsError; }

    int SendMessageToAddress(const QString &address, quint8 network, quint8 presentationIndex, const QString &subject,
                             const QString &text, QString &outFileName);
    int SendMessageToAddressBookEntry(const QString &entryNames, const QString &subject, const QString &text,
                                      QString &outFileName);
    bool FormatMessageNew(const QString &to, const QString &cc, const QString &bcc, const QString &subject, QString &text,
                          quint8 network, int &progress);
    bool SendMessageNew(const TransmitCommand &command, int &progress);

    // The LES of the last ocean region for the network type: the default provider's for
    // e-mail and SMS, else the default LES; empty when there is none, as while no ocean
    // region is known.
    QString LesFor(quint8 network) const;
    // Why LesFor has nothing: the text that tells the user, 1001 for e-mail and SMS, else 1002.
    static int NoLesResult(quint8 network);

private:
    struct Lists
    {
        QStringList to;
        QStringList cc;
        QStringList bcc;
    };
    enum class SmsSubject
    {
        BareLine,       // the subject on a line of its own, also when empty
        SubjectLine     // "Subject: " and the subject, or nothing
    };
    // The transmit command of the interactive send, from the transmission's settings.
    TransmitCommand Command() const;
    QString FormattedText(const Lists &lists, const QString &subject, const QString &text, quint8 network,
                          SmsSubject smsSubject) const;
    QString EmailText(const Lists &lists, const QString &subject, const QString &text) const;
    Lists GroupLists(quint8 network, quint8 presentationIndex) const;
    // The upload of the text under fileName and the listing that checks its size.
    void QueueUpload(const QString &fileName, qsizetype length);
    // Writes the message file; a failure is kept in m_sentItemsError.
    bool SaveFile(const QString &fileName, const QString &text);
    qsizetype SavedLength(const QString &text) const;
    int SendToAddress(const QString &address, quint8 network, quint8 presentationIndex, const QString &member,
                      const QString &subject, const QString &text, QString &outFileName);
    QString DefaultIsp() const;

    TransmissionServices m_services;
    quint8 m_presentation = 0;
    quint8 m_service = 0;
    quint8 m_priority = 0;
    CMessage m_message;
    bool m_requestConfirmation = false;
    quint8 m_status = 0;
    QString m_outFileName;
    bool m_printMessage = false;
    bool m_desEncrypted = false;
    QString m_lesUsed;
    QString m_isp;
    quint8 m_destinationType = 0;
    QString m_destinationParameter;
    std::pair<quint8, quint8> m_currentGroup{0, 0};
    QString m_groupMemberOrPrefix;   // of the group's first entry: X.25 entries group by it
    bool m_addressesFound = false;
    std::optional<RuntimeError> m_sentItemsError;
};
