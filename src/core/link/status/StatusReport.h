#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The values of the full status report "st -w". Each row is "label : value"; a label that
// is absent, or has no ":" after it, gives nothing and its state stays as it was.
struct StatusReport
{
    // Link status numbers that the report decides: the index into the status texts.
    enum LinkStatus
    {
        NoChange = 0,
        SendingDistress = 1,
        LinkTest = 2,
        LoggedOut = 4,
        Pending = 5,
        SendingDistressTest = 6,
        ConfirmationRequest = 7,
        LoggingIn = 8,
        LoggingOut = 9,
        ChangingNcs = 10,
        Scanning = 11,
        Transmission = 12,
        Receiving = 13,
        ReceivingEgc = 14,
        PositionReport = 15,
        DataReport = 16,
        EnhancedDataReport = 17,
        ProgrammedReport = 18,
        Tuning = 19,
        Searching = 20,
        WestAtlantic = 21,
        EastAtlantic = 22,
        IndianOcean = 23,
        PacificOcean = 24,
        NoOcean = 25
    };

    std::optional<QString> version;          // "2.05"
    std::optional<bool> synchronised;
    std::optional<double> tdmOrigin;         // the LES id as the transceiver wrote it
    std::optional<bool> loggedIn;
    std::optional<QString> protocol;         // lower case
    std::optional<bool> ncsChannel;
    std::optional<QString> serialNumber;
    std::optional<QString> mobileNumber;     // the line as written, numeric or not
    std::optional<QChar> preferredOcean;     // null when the value is empty

    static StatusReport Parse(const QString &reply);

    // The status while logged in to the ocean region of the current TDM.
    static LinkStatus OceanStatus(int ocean);
    // The status a protocol shows; NoChange for "free" while synchronised and for any
    // protocol the program does not know.
    static LinkStatus ProtocolStatus(const QString &protocol, bool synchronised);
    // The protocols during which the transceiver sends a distress alert or its test.
    static bool IsDistress(const QString &protocol);
};
