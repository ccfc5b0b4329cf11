#include "DebugLog.h"

#include "files/AppendToFile.h"
#include "files/FileLookup.h"
#include "system/Clock.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"

DebugLog::DebugLog(QString dataFolder, const IClock &clock, QObject *parent)
    : QObject(parent), m_dataFolder(std::move(dataFolder)), m_clock(clock)
{
}

void DebugLog::AddLine(const QString &text)
{
    const QString line = Conversions::FormatDate(m_clock.Now(), QStringLiteral("yyyy-mm-dd hh:nn:ss"))
        + QStringLiteral("  ") + text;
    m_text += line + QStringLiteral("\r\n");
    emit LineAdded(line);
    AppendBytesToFile(FileLookup::ResolveIgnoringCase(m_dataFolder, FileName),
                      TextCodec::Encode(line) + QByteArrayLiteral("\r\n"), WhenMissing::Skip);
}

void DebugLog::Clear()
{
    m_text.clear();
    emit Cleared();
}
