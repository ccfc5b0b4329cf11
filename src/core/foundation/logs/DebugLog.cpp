#include "DebugLog.h"

#include "files/AppendToFile.h"
#include "files/FileLookup.h"
#include "l10n/Localisation.h"
#include "system/Clock.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"

#include <QFileInfo>

DebugLog::DebugLog(QString dataFolder, const IClock &clock, const Localisation &texts, QObject *parent)
    : QObject(parent), m_dataFolder(std::move(dataFolder)), m_clock(clock), m_texts(texts)
{
}

void DebugLog::AddLine(const QString &text)
{
    const QString line = Stamp() + QStringLiteral("  ") + text;
    m_lines.push_back(line);
    m_keptChars += line.size();
    while (m_lines.size() > 1 && (qsizetype(m_lines.size()) > MaxKeptLines || m_keptChars > MaxKeptChars)) {
        m_keptChars -= m_lines.front().size();
        m_lines.pop_front();
    }
    emit LineAdded(line);
    if (const QString path = FilePath(); !path.isEmpty())
        AppendBytesToFile(path, TextCodec::Encode(line, m_texts.TextCodePage()) + QByteArrayLiteral("\r\n"), WhenMissing::Skip);
}

// Lines come by the dozen in a second: the time's text is made once for each second.
const QString &DebugLog::Stamp()
{
    const QDateTime now = m_clock.Now();
    // The text's own parts, the local date and second: they cost no time-zone work.
    const std::pair<qint64, int> second{now.date().toJulianDay(), now.time().msecsSinceStartOfDay() / 1000};
    if (m_stamp.isEmpty() || second != m_stampSecond) {
        m_stamp = Conversions::FormatDate(now, QStringLiteral("yyyy-mm-dd hh:nn:ss"));
        m_stampSecond = second;
    }
    return m_stamp;
}

QString DebugLog::Text() const
{
    QString text;
    text.reserve(m_keptChars + 2 * qsizetype(m_lines.size()));
    for (const QString &line : m_lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void DebugLog::Clear()
{
    m_lines.clear();
    m_keptChars = 0;
    emit Cleared();
}

// The user may create the file under any spelling. A file deleted since the last look is
// not made again: the append skips a missing file.
QString DebugLog::FilePath()
{
    const qint64 now = m_clock.ElapsedMs();
    if (!m_looked || now - m_lookedAtMs >= LookIntervalMs) {
        const QString path = FileLookup::ResolveIgnoringCase(m_dataFolder, FileName);
        m_filePath = QFileInfo(path).isFile() ? path : QString();
        m_lookedAtMs = now;
        m_looked = true;
    }
    return m_filePath;
}
