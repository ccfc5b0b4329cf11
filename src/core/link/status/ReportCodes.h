#pragma once

#include <QList>
#include <QtGlobal>

// The codes of the transceiver's INFO and ERROR reports that the program acts on, named for
// what the transceiver tells with them. Codes that the program treats alike, and whose
// separate wording is the transceiver's, are named as one group.
namespace ReportCodes
{
// INFO reports.
constexpr qint16 DistressAlertFailed = 20;
constexpr qint16 DistressAlertAcknowledged = 21;
constexpr qint16 DistressAlertSending = 22;
// The transceiver's state changed: its status report is asked for again.
inline const QList<qint16> StateChanged{30, 60, 61, 500, 501};
// Synchronisation lost or regained: the status report too.
inline const QList<qint16> SynchronisationChanged{220, 221};
// A sent message: failed, transmitted with the LES reference number, taken by the
// transceiver under its own file name.
constexpr qint16 TransmissionFailed = 80;
constexpr qint16 TransmissionDone = 81;
constexpr qint16 MessageTaken = 82;
// The warning of test software in the transceiver, shown once a run.
constexpr qint16 TestSoftware = 116;
constexpr qint16 DistressSettingsChanged = 119;
// The answer to a confirmation request.
inline const QList<qint16> ConfirmationAnswers{130, 131};
// A text for the crew, shown as a notice of its own.
constexpr qint16 NoticeForTheCrew = 132;
// A delivery report: not delivered, or delivered.
constexpr qint16 DeliveryFailed = 140;
constexpr qint16 DeliveryConfirmed = 141;
// The automatic test mode ends; the second also changes the transceiver's state.
constexpr qint16 TestModeEnded = 353;
constexpr qint16 TestModeEndedStateChanged = 363;
constexpr qint16 AutomaticTestMode = 502;
// An alarm that keeps the status label red until a transmission report follows.
constexpr qint16 StatusAlarm = 552;
constexpr qint16 DistressTestModeOn = 733;
constexpr qint16 DistressTestModeOff = 803;

// ERROR reports.
// The distress button may no longer work.
constexpr qint16 DistressButtonFailure = 325;
// A report file waits on the transceiver ("REPORT." and its number).
constexpr qint16 ReportFileWaiting = 253;
}
