#pragma once

#include <QString>

class Localisation;

// The states of a sent-items line. They are stored in English, so an index stays readable
// whatever language wrote it, and are translated only when shown.
namespace OutboxStatus
{
inline const QString Initiated = QStringLiteral("Initiated");
inline const QString Sending = QStringLiteral("Sending");
inline const QString Delivered = QStringLiteral("Delivered");
inline const QString ConfReq = QStringLiteral("ConfReq");
inline const QString ConfOk = QStringLiteral("Conf.Ok");
inline const QString Failed = QStringLiteral("Failed");
inline const QString PcCleared = QStringLiteral("PC Cleared");
inline const QString MesCleared = QStringLiteral("MES Cleared");
// The Ref.No. of a line the transceiver has not named yet.
inline const QString None = QStringLiteral("<None>");
// The Ref.No. of every distress alert entry.
inline const QString DistressAlertRefNo = QStringLiteral("-");
// The Ref.No. of a transmission the transceiver refused: an error, or a unit that only receives.
inline const QString TransmitErrorRefNo = QStringLiteral("TX-Error");
inline const QString EgcOnlyRefNo = QStringLiteral("EGC only");
// A distress alert whose status the transceiver did not tell.
inline const QString Unknown = QStringLiteral("Unknown");

// A delivery report's status with the failure code it gave: "Failed. Error code: '12'".
QString WithErrorCode(const QString &status, const QString &code);

// The stored text in the current language; a text outside the vocabulary (a status with an
// error code appended, "Unknown") as it stands.
QString Shown(const QString &stored, const Localisation &texts);
}
