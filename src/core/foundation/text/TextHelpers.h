#pragma once

#include <QString>
#include <QStringList>

// Cutting the transceiver's replies and the stored index lines into lines and fields, and
// cleaning texts for one-line display. Positions count characters; nothing here keeps state.
namespace TextHelpers
{
// The line ending of the command line, the stored files and the user's messages.
inline const QString CrLf = QStringLiteral("\r\n");

// The text without blanks (code 32) at either end; tabs and line breaks stay.
QString TrimBlanks(const QString &text);

// Columns first to last of a fixed-column line, counted from 1 and both included; shorter
// or empty where the line ends before them.
QString Columns(const QString &line, int first, int last);

// The n-th field, counted from 1, of text cut at every delimiter. Empty when n < 1 or the
// field does not exist. Only a one-character delimiter ever matches: with a longer one
// field 1 is the whole text and every other field is empty.
QString GetField(int n, const QString &delimiter, const QString &text);

// The n-th line, counted from 1, of a reply whose lines end in lineEnd (the transceiver's
// LF, CR LF or CR CR LF), without any CR or LF. Empty when the line does not exist; while no
// line ending is known (empty lineEnd) the whole reply is line 1.
QString GetLine(int n, const QString &text, const QString &lineEnd);

// 1 plus the number of CRs: the line count of a text whose lines end in CR or CR LF.
int CountLines(const QString &text);

// text without character; a character argument of other than one character removes nothing.
QString RemoveChar(const QString &text, const QString &character);
QString RemoveSpaces(const QString &text);
QString RemoveColons(const QString &text);
QString RemoveStxEtx(const QString &text);

// Every CR LF, lone CR and lone LF made one blank, so a text stays on one line.
QString LineBreaksToBlanks(const QString &text);

// A text as one field of an index line: the index's separator and every control character
// (a line break among them) become blanks, so the line keeps its fields and stays one line.
QString IndexField(const QString &text, QChar separator);

// STX and ETX removed and every CR LF, CR and LF made one blank, so the text never breaks a
// status line, a log line or its fields.
QString CleanStatusText(const QString &text);
QString CleanGridText(const QString &text);

// The lines of a stored text file: cut at LF with a CR before it dropped. The line end of
// the last line starts no new line, so an empty text has no lines.
QStringList FileLines(const QString &text);
// The same lines as views into text, for reading a long file without a copy of each line.
QList<QStringView> FileLineViews(QStringView text);

// Every lone CR, lone LF and LF CR becomes CR LF; CR LF stays.
QString NormaliseCrLf(const QString &text);

// Every LF becomes CR LF, then every CR CR (left to right, not overlapping) one CR.
QString LfToCrLf(const QString &text);

// text without its last character; an empty text stays empty.
QString DropLastChar(const QString &text);

// Puts fill in front of text while it is shorter than length; the result is also left in
// text. An empty fill changes nothing, a fill longer than one character can overshoot.
QString PadLeft(QString &text, int length, const QString &fill);
}
