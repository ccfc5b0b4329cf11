#include "cInfoLog.h"

#include "cErrorLog.h"
#include "cErrorQueue.h"
#include "ErrorReport.h"

#include "files/FileLookup.h"
#include "l10n/Localisation.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QRegularExpression>

namespace
{
const QChar FieldSeparator(2);
const QString TimeFormat = QStringLiteral("yyyy-mm-dd hh:nn:ss");
const QString TimeReadFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

enum TextId
{
    DiskFullReport = 2564,        // "(InfoLog.AddInfo) Error: Not enough disk space."
    DiskFullConsequence = 2565    // "Due to this error, the info can not be saved."
};

// The old lines that stay behind a new one: at most MaxLines - 1, counted by their line
// ends. A line end is taken as LF so that a log edited by hand cannot grow without bound.
QByteArray KeptOldLines(const QByteArray &old)
{
    qsizetype cut = -1;
    for (int found = 0; found < cInfoLog::MaxLines - 1; ++found) {
        cut = old.indexOf('\n', cut + 1);
        if (cut < 0)
            return old;
    }
    return old.left(cut + 1);
}

std::optional<InfoLogEntry> ParseLine(const QString &line)
{
    const QStringList fields = line.split(FieldSeparator);
    if (fields.size() != 4)
        return std::nullopt;
    bool severityRead = false;
    bool codeRead = false;
    const auto severity = Conversions::ToByte(fields[1].toDouble(&severityRead));
    const auto code = Conversions::ToInteger(fields[2].toDouble(&codeRead));
    const QDateTime time = QDateTime::fromString(fields[0].trimmed(), TimeReadFormat);
    if (!severityRead || !codeRead || !severity || !code || !time.isValid())
        return std::nullopt;
    return InfoLogEntry{*severity, *code, fields[3], time};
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
    const QString path = LogPath();
    const WholeFile::ReadResult old = WholeFile::Load(path);
    if (old.error && old.error->number != RuntimeError::FileNotFound) {
        ReportFailure(*old.error);
        return false;
    }
    const QString line = Conversions::FormatDate(time, TimeFormat) + FieldSeparator + QString::number(severity)
        + FieldSeparator + QString::number(code) + FieldSeparator + TextHelpers::CleanStatusText(text) + QStringLiteral("\r\n");
    if (const auto error = m_save(path, TextCodec::Encode(line) + KeptOldLines(old.contents))) {
        ReportFailure(*error);
        return false;
    }
    return true;
}

void cInfoLog::ReportFailure(const RuntimeError &error) const
{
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
    m_lineCount = 0;
    const WholeFile::ReadResult file = WholeFile::Load(LogPath());
    if (file.error)
        return {};
    QStringList lines = TextCodec::Decode(file.contents).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // the line end of the last line starts no new line
    QList<InfoLogEntry> entries;
    entries.reserve(lines.size());
    for (const QString &line : lines)
        entries.append(ParseLine(line).value_or(InfoLogEntry{}));
    m_lineCount = static_cast<int>(entries.size());
    return entries;
}
