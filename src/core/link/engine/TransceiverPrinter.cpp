/*
 * Sends text to the transceiver's own printer as an upload followed by a print command, and keeps
 * the encoded bytes until the upload is written. PrintText queues the commands and appends the
 * bytes to m_jobs; TakeUpload later hands out the oldest job, so the order of the list has to
 * match the order of the queued uploads. The set-up values come from the user settings through the
 * range checks, and m_setupSent keeps them from being sent again in the same connection.
 */
#include "TransceiverPrinter.h"

#include "WaitWindows.h"

#include "session/CSession.h"
#include "session/CommandLine.h"
#include "session/ICommandSender.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

namespace
{
const QString SettingsSection = QStringLiteral("Settings");
}

TransceiverPrinter::TransceiverPrinter(ICommandSender &commands, const CSession &session, const UserSettings &user,
                                       const Localisation &texts, WaitWindows &waits)
    : m_commands(commands), m_session(session), m_user(user), m_texts(texts), m_waits(waits)
{
}

bool TransceiverPrinter::IsChosen() const
{
    // A setting that was never stored reads as "0", so this printer has to be switched on
    // explicitly.
    const bool useMesPrinter = m_user.ReadNumberSetting(AppName, SettingsSection, QStringLiteral("UseMesPrinter"), QStringLiteral("0")) != 0;
    return useMesPrinter && !m_session.Is6450Or6470Family();
}

QString TransceiverPrinter::PrinterSetupLines(const QString &pageLines, const QString &lineWidth, const QString &wrapMargin)
{
    const QString status = QStringLiteral("st -w");
    // Script gives no value when it refuses a line; value_or turns that into an empty string,
    // which PrinterSetupScript passes on as empty.
    return CommandLine::Script({QStringLiteral("se -z PRINTER=YES"), status, QStringLiteral("se -z FFEED=NO"), status,
                                QStringLiteral("se -z PLINES=") + pageLines, status, QStringLiteral("se -z PRTYPEMAX=") + lineWidth,
                                status, QStringLiteral("se -z PRTYPEREM=") + wrapMargin},
                               TextHelpers::CrLf)
        .value_or(QString());
}

QString TransceiverPrinter::PrinterSetupScript(const QString &pageLines, const QString &lineWidth, const QString &wrapMargin)
{
    const QString lines = PrinterSetupLines(pageLines, lineWidth, wrapMargin);
    // The joined lines have no line end after the last one, so it is added here; without it the
    // next command would run on in the same line.
    return lines.isEmpty() ? QString() : lines + TextHelpers::CrLf + QStringLiteral("st -w") + TextHelpers::CrLf;
}

// The stored text itself comes back when it is in range, not the parsed number. For page lines (1
// to 99, default 53) "0" gives "1", "120" gives "99", "abc" gives "53" and "60" stays "60".
QString TransceiverPrinter::InRange(const QString &value, const QString &defaultValue, int lowest, int highest)
{
    if (!Conversions::IsNumeric(value))
        return defaultValue;
    const double number = Conversions::LeadingNumber(value);
    if (number < lowest)
        return QString::number(lowest);
    if (number > highest)
        return QString::number(highest);
    return value;
}

QString TransceiverPrinter::PageLinesInRange(const QString &value)
{
    return InRange(value, QStringLiteral("53"), 1, 99);
}

QString TransceiverPrinter::LineWidthInRange(const QString &value)
{
    return InRange(value, QStringLiteral("70"), 10, 99);
}

QString TransceiverPrinter::WrapMarginInRange(const QString &value)
{
    return InRange(value, QStringLiteral("3"), 0, 9);
}

QString TransceiverPrinter::PageLines() const
{
    return PageLinesInRange(m_user.ReadSetting(AppName, SettingsSection, QStringLiteral("PageLines"), QStringLiteral("53")));
}

QString TransceiverPrinter::LineWidth() const
{
    return LineWidthInRange(m_user.ReadSetting(AppName, SettingsSection, QStringLiteral("LineWidth"), QStringLiteral("70")));
}

QString TransceiverPrinter::WrapMargin() const
{
    return WrapMarginInRange(m_user.ReadSetting(AppName, SettingsSection, QStringLiteral("WrapMargin"), QStringLiteral("3")));
}

// The length announced is that of the bytes streamed, so the transceiver takes exactly the
// text and nothing of the command that follows.
bool TransceiverPrinter::PrintText(const QString &text)
{
    const CodePage page = m_texts.TextCodePage();
    const QByteArray bytes = TextCodec::Encode(text, page);
    const QString setup = m_setupSent ? QString() : PrinterSetupScript(PageLines(), LineWidth(), WrapMargin());
    // For a text of 40 encoded bytes this gives "tr brevprnt.txt -b 40" and, on the next line,
    // "print brevprnt.txt -d". The size is taken from the encoded bytes because the count of
    // characters can differ from it.
    const QString job = QStringLiteral("tr ") + PrintFileName + QStringLiteral(" -b ") + QString::number(bytes.size()) + TextHelpers::CrLf
        + PrintCommand;
    // Duplicates are allowed because two texts of equal length give identical commands, yet each
    // needs its own upload. On a refusal neither the job list nor the set-up flag changes, so the
    // next print starts from the same state.
    if (!m_commands.SendCommand(setup + job, true, false))
        return false;
    m_jobs.append(bytes);
    m_setupSent = true;
    return true;
}

std::optional<QByteArray> TransceiverPrinter::TakeUpload(const QString &fileName)
{
    // No value means that the upload is not a waiting print, which differs from a job whose text
    // is empty.
    if (fileName != PrintFileName || m_jobs.isEmpty())
        return std::nullopt;
    m_waits.ShowWaitForm();
    return m_jobs.takeFirst();
}

void TransceiverPrinter::HandlePrinted(const QString &)
{
    m_waits.UnloadWaitForm();
}
