#pragma once

#include "PrinterChoices.h"

#include <QDateTime>
#include <QString>
#include <optional>

// Values read from the transceiver's short status and query replies. Each takes the whole
// reply as collected (echo line, output, prompt) and returns what it found; nothing here
// writes state, so a reply in an unexpected shape costs nothing but its own values.
namespace StatusReplyParsers
{
// "st -s": the number after the first STX; nothing without one or without a digit after it.
std::optional<double> SignalStrength(const QString &reply);

// "set -z": the 6450 and 6470 families offer no local printer, so "off" is the only choice;
// older units offer the PC's and their own printer and choose by "PRINTER=NO" (the PC's)
// and "PRINTER=OFF". current keeps what the reply does not decide.
PrinterChoices PrinterSetting(const QString &reply, int productType, PrinterChoices current);

// "st -n": the numeric LES ids marked after "LES id ", three digits each and joined by
// ",", in the order of the reply ("002,012,123"); empty when there are none.
QString LesIds(const QString &reply);

// "st -m": the block from "Latest Link Test results" through the line end after "Test at UTC",
// marks removed, one CR LF after each line of more than one character. noResultsText
// replaces it when the reply says "No test results available"; nothing when neither.
std::optional<QString> LinkTestResult(const QString &reply, const QString &lineEnd, const QString &noResultsText);

// "ti u": "01. March 2013 14:05" from the line after the echo; empty without the echo or
// when the date is not one.
QString UtcTimeText(const QString &reply, const QString &lineEnd);

// "ti -u": the transceiver's UTC date, and its hour and minute when a time follows;
// nothing when the reply holds no valid date.
std::optional<QDateTime> TransceiverTime(const QString &reply, const QString &lineEnd);

// "ver": the control unit's software version after "CPU", one digit before the point and
// two after it; nothing unless a digit stands on each side of the point.
struct Version
{
    double major;
    double minor;
};
std::optional<Version> ControlUnitVersion(const QString &reply);

// "ru -g": the report from "Test Summary" through " mph", marks removed and every line
// ending CR LF; and the two-character status after "Test Summary: ", nothing without it.
struct GpsReport
{
    QString text;
    std::optional<QString> status;
};
GpsReport GpsStatus(const QString &reply);

// "se -p": the marked position, course, fix time and speed; nothing without a marked
// position. A missing course, time or speed is empty.
struct Position
{
    QString position;
    QString course;
    QString fixTime;
    QString speed;
    bool valid;
};
std::optional<Position> PositionReply(const QString &reply);
}
