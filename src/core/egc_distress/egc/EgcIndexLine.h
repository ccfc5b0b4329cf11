#pragma once

#include "EgcLogEntry.h"

#include "files/MessageIndexFile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// One line of the EGC index "EGC.IDX": eleven fields joined by ":", the time of day holding
// one more ":", so a line splits into twelve parts: transceiver file, LES (three digits or
// "Unk"), service, priority, presentation, date and hour, minute, size, message sequence
// number, flags, read mark and the stored file's name.
// EGC.005:044:31:2:0:2026-12-13 09:41:42:2001:+M:No:26121301.egc
namespace EgcIndexLine
{
constexpr int PartCount = 12;
// The extension of the broadcast files the lines name.
inline const QString Extension = QStringLiteral("egc");
// The date and time of a reception the log did not give.
inline const QString UnknownDate = QStringLiteral("Unknown");
enum Column
{
    TransceiverFile = 0,
    Les = 1,
    Service = 2,
    Priority = 3,
    Presentation = 4,
    Hour = 5,     // the date, a blank and the hour
    Minute = 6,
    Size = 7,
    MsgSeq = 8,
    Flags = 9,
    ReadMark = 10,
    DiskFile = 11
};
// The index's name, the shape of its lines and where the read mark is.
const MessageIndexFile::Shape &Shape();

// The line of an EGC stored as diskFile, from what the log (or, without a log line, the
// listing) knows of it, unread; without its CR LF. Text from the transceiver never changes the
// shape of the line.
QString Text(const EgcLogEntry &egc, const QString &diskFile);
// The date and time as the index and the EGC list show them: "yyyy-mm-dd hh:mm", or
// "Unknown:" when they are not known.
QString DateTimeText(const EgcLogEntry &egc);
// A date and time as the index and the settings hold them: "yyyy-mm-dd hh:mm", seconds
// allowed; nothing when the text is none.
std::optional<QDateTime> ReadDateTime(const QString &text);
// Whether two lines give the same reception: the same fields up to the read mark, the LES
// compared as a number, since the completion of a line writes it without leading zeros.
bool SameReception(const QString &stored, const QString &line);
// The parts of a line cut at every ":", when it has at least the parts of a whole line;
// nothing for a line cut short (a crash while it was written, a hand edit).
std::optional<QStringList> WholeParts(const QString &line);
// The date and time the parts of a whole line give: "yyyy-mm-dd hh:mm" (the year may have
// two digits in an older line), or "Unknown:".
QString DateTimeOf(const QStringList &parts);
// How every line of the same transceiver file begins: its first part and the separator.
QString StartOf(const QString &line);
// The parts of a whole line (PartCount of them) with what the log tells of its reception in
// place of what the listing gave: all but the transceiver file, the read mark and the stored
// file's name. The LES is written as a plain number.
QString CompletedFromLog(QStringList parts, const EgcLogEntry &egc);
}
