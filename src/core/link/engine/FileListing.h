#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// One file of the transceiver's reply to "ls".
struct ListedFile
{
    QString Prefix;       // the name before the point, blanks trimmed ("IN", "EGC")
    QString Number;       // the three characters after the point; empty when the line did not show them
    QDateTime FileDate;   // the transceiver's date and time of the file, as listed (no time zone)
    qint32 Size = 0;      // bytes
};

// The transceiver's listing of its files, in either of the two layouts the units print: with a
// " bytes free" summary (fixed columns from the name) or with " bytes" after each file (the name
// right-aligned with its point in column 14). Lines may end in LF, CR LF or CR CR LF.
namespace FileListing
{
// One line of the listing that stands for a file: what it gives, or the error number that
// stopped its reading (13 for a field that is no number or no date, 6 for a value too large
// for its field) with the line itself, without its line ending.
struct FileLine
{
    ListedFile file;
    int errorNumber = 0;
    QString text;

    bool Failed() const { return errorNumber != 0; }
};

// Every file line of the reply, in listing order.
QList<FileLine> ReadFileLines(const QString &reply);

// A listed "yy-mm-dd" date: two-digit years below 70 are 20yy, the others 19yy. Nothing when
// the text is no date.
std::optional<QDate> ListedDate(const QString &text);
}
