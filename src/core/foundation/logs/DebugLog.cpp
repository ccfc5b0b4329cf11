#include "DebugLog.h"

#include "files/AppendToFile.h"
#include "files/FileLookup.h"
#include "system/Clock.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"

#include <system_error>

DebugLog::DebugLog(QString dataFolder, const IClock &clock, QObject *parent)
    : QObject(parent), m_dataFolder(std::move(dataFolder)), m_clock(clock)
{
}

void DebugLog::AddLine(const QString &text)
{
    const QString line = Conversions::FormatDate(m_clock.Now(), QStringLiteral("yyyy-mm-dd hh:nn:ss"))
        + QStringLiteral("  ") + text;
    m_lines.push_back(line);
    m_keptChars += line.size();
    while (m_lines.size() > 1 && (qsizetype(m_lines.size()) > MaxKeptLines || m_keptChars > MaxKeptChars)) {
        m_keptChars -= m_lines.front().size();
        m_lines.pop_front();
    }
    emit LineAdded(line);
    AppendBytesToFile(FilePath(), TextCodec::Encode(line) + QByteArrayLiteral("\r\n"), WhenMissing::Skip);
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

// The user may create the file under any spelling; the data folder is looked through only
// when something in it has changed since the last look.
QString DebugLog::FilePath()
{
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(m_dataFolder.toStdU16String(), error);
    if (!m_looked || error || changed != m_folderChanged) {
        m_filePath = FileLookup::ResolveIgnoringCase(m_dataFolder, FileName);
        m_folderChanged = changed;
        m_looked = !error;
    }
    return m_filePath;
}
