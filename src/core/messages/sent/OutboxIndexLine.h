#pragma once

#include "OutboxStatus.h"

#include <QDateTime>
#include <QString>

// One line of the sent-items index "OUT.IDX": 21 fields joined by ";", one line per
// transmission, written when the transmit command is queued and changed in place as the
// transceiver reports on it.
struct OutboxIndexLine
{
    // The field numbers, counted from 0.
    enum Field
    {
        FileNameField = 0,
        DestinationField = 1,
        LesField = 2,
        NetworkField = 3,
        DateField = 4,
        TimeField = 5,
        SizeField = 6,
        RefNoField = 7,
        StatusField = 8,
        ConfirmationField = 9,
        ToNamesField = 17,
        CcNamesField = 18,
        BccNamesField = 19,
        SubjectField = 20,
        FieldCount = 21
    };
    // A line with fewer fields was not written by a sending step: it is kept, never changed.
    static constexpr int UpdatableFieldCount = 10;
    static inline const QChar Separator = QLatin1Char(';');
    // The confirmation field of a message whose delivery confirmation was asked for.
    static inline const QString ConfirmationAsked = QStringLiteral("1");
    // The file name of every distress alert entry, and the message file they share.
    static inline const QString DistressAlertFileName = QStringLiteral("-");

    QString FileName;             // the message file in the sent-items folder; "-" for a distress alert
    QString Destination;          // the converted addresses joined by ","
    QString Les;
    QString Network;              // destination type and bits, "Distress message" or "Distress Alert"
    QString Date;                 // "yy-mm-dd"
    QString Time;                 // "hh:mm"
    QString Size;                 // the transmitted length with one leading blank
    QString RefNo = OutboxStatus::None;
    QString Status = OutboxStatus::Initiated;
    QString Confirmation = QStringLiteral("0");   // ConfirmationAsked: a delivery confirmation was asked for
    QString Print = QStringLiteral("0");
    QString Reserved11 = QStringLiteral("0");
    QString Reserved12 = QStringLiteral("0");
    QString Day;
    QString Month;
    QString Hour;
    QString Minute;
    QString ToNames;              // the names as the user typed them, each list joined by ","
    QString CcNames;
    QString BccNames;
    QString Subject;

    // The entry of a distress alert sent at time through les ("Auto" for the transceiver's
    // own choice), with its status.
    static OutboxIndexLine DistressAlert(const QString &les, const QDateTime &time, const QString &status);

    // The line without its CR LF. A field never carries ";" or a control character (they
    // become blanks), so a subject or a name the user typed can neither shift the fields
    // nor break the index into two lines.
    QString Text() const;
    // A value as a field of the line holds it, by the same rule.
    static QString FieldText(const QString &value);
};
