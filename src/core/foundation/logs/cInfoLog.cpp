/*
 * Keeps a bounded log with the newest line first by loading the whole file, putting new lines in
 * front and saving the result. AddInfo is a batch of one for AddInfos, which tells the listener
 * before it touches the file. Failures end in ReportFailure, which chooses between the user's
 * message queue and the error log. ReadLog parses the file back into entries and sets the line
 * count, which adding entries does not change. The texts, queue and error log are held by
 * reference and must outlive this object.
 */
#include "cInfoLog.h"

#include "cErrorLog.h"
#include "cErrorQueue.h"
#include "ErrorReport.h"
#include "LocalTimeReader.h"

#include "files/FileLookup.h"
#include "l10n/Localisation.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QRegularExpression>
#include <algorithm>

namespace
{
const QChar FieldSeparator(2);

enum TextId
{
    DiskFullReport = 2564,        // "(InfoLog.AddInfo) Error: Not enough disk space."
    DiskFullConsequence = 2565    // "Due to this error, the info can not be saved."
};

// The old lines that stay behind the new ones: at most count, counted by their line ends.
// A line end is taken as LF so that a log edited by hand cannot grow without bound.
QByteArray KeptOldLines(const QByteArray &old, qsizetype count)
{
    qsizetype cut = -1;
    for (qsizetype found = 0; found < count; ++found) {
        cut = old.indexOf('\n', cut + 1);
        if (cut < 0)
            return old;
    }
    return old.left(cut + 1);
}

QString LogLine(const InfoLogEntry &entry)
{
    return Conversions::FormatDate(entry.Time, cInfoLog::TimeFormat) + FieldSeparator + QString::number(entry.Severity) + FieldSeparator
        + QString::number(entry.Code) + FieldSeparator + TextHelpers::CleanStatusText(entry.Text) + QStringLiteral("\r\n");
}

std::optional<InfoLogEntry> ParseLine(QStringView line, LocalTimeReader &times)
{
    const QList<QStringView> fields = line.split(FieldSeparator);
    // Exactly four fields are needed, so a separator inside the text would make the line
    // unreadable.
    if (fields.size() != 4)
        return std::nullopt;
    bool severityRead = false;
    bool codeRead = false;
    const auto severity = Conversions::ToByte(fields[1].toDouble(&severityRead));
    const auto code = Conversions::ToInteger(fields[2].toDouble(&codeRead));
    const QDateTime time = times.Read(fields[0]);
    if (!severityRead || !codeRead || !severity || !code || !time.isValid())
        return std::nullopt;
    // The text is copied because the field is only a view into the caller's decoded file.
    return InfoLogEntry{*severity, *code, fields[3].toString(), time};
}
}

cInfoLog::cInfoLog(QString dataFolder, const Localisation &texts, cErrorQueue &errorQueue, const cErrorLog &errorLog,
                   WholeFile::Saver save)
    : m_dataFolder(std::move(dataFolder)), m_texts(texts), m_errorQueue(errorQueue), m_errorLog(errorLog), m_save(save)
{
}

QString cInfoLog::LogPath() const
{
    return FileLookup::ResolveIgnoringCase(m_dataFolder, FileName);
}

bool cInfoLog::AddInfo(const QDateTime &time, quint8 severity, qint16 code, const QString &text)
{
    return AddInfos({InfoLogEntry{severity, code, text, time}});
}

bool cInfoLog::AddInfos(const QList<InfoLogEntry> &entries)
{
    if (entries.isEmpty())
        return true;
    if (m_entryAdded)
        for (const InfoLogEntry &entry : entries)
            m_entryAdded(entry);
    const QString path = LogPath();
    const WholeFile::ReadResult old = WholeFile::Load(path);
    // A missing file just means an empty old log. After any other read error saving must not go
    // on, as it would replace the unread old lines with the new ones alone.
    if (old.error && old.error->number != RuntimeError::FileNotFound) {
        ReportFailure(*old.error);
        return false;
    }
    // Every line holds exactly one line end, so entries beyond the newest MaxLines would be
    // cut again at once.
    const qsizetype written = std::min<qsizetype>(entries.size(), MaxLines);
    QString lines;
    // Walks backwards from the last entry, so the newest lands on top. Of 600 entries the last 500
    // are written and no old line is kept; with 3 entries up to 497 old lines stay.
    for (auto entry = entries.crbegin(); entry != entries.crbegin() + written; ++entry)
        lines += LogLine(*entry);
    if (const auto error = m_save(path, TextCodec::Encode(lines) + KeptOldLines(old.contents, MaxLines - written))) {
        ReportFailure(*error);
        return false;
    }
    return true;
}

void cInfoLog::ReportFailure(const RuntimeError &error) const
{
    // A full disk is told in a box, since a line in the error log would need disk space as well.
    // The queue drops a text that is already waiting, so repeated failures do not pile up.
    if (error.IsDiskFull()) {
        m_errorQueue.PostMessageBox(ErrorReport::DiskFull(m_texts, DiskFullReport, DiskFullConsequence),
                                    QStringLiteral("Error"), 0);
        return;
    }
    m_errorLog.AddLine(ErrorReport::WithFileExplanation(
        m_texts, ErrorReport::Plain(QStringLiteral("InfoLog.AddInfo"), error), error.number, ErrorReport::UnknownFileName));
}

QList<InfoLogEntry> cInfoLog::ReadLog()
{
    // Reset first, so a failed read leaves 0 and not the count of an earlier one.
    m_lineCount = 0;
    const WholeFile::ReadResult file = WholeFile::Load(LogPath());
    if (file.error)
        return {};
    // The pair comes first in the pattern; otherwise CR LF would count as two line ends and give
    // an empty line between.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QString text = TextCodec::Decode(file.contents);
    // These views point into text, which must stay alive and unchanged until the loop is done.
    QList<QStringView> lines = QStringView(text).split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // the line end of the last line starts no new line
    QList<InfoLogEntry> entries;
    entries.reserve(lines.size());
    LocalTimeReader times;
    // An unreadable line still takes its place as an empty entry, so list positions match the
    // lines of the file.
    for (const QStringView line : lines)
        entries.append(ParseLine(line, times).value_or(InfoLogEntry{}));
    m_lineCount = static_cast<int>(entries.size());
    return entries;
}
