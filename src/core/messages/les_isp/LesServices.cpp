/*
 * Asks the transceiver for its stations' services and cuts the shown station's block out of the
 * reply. The shown station is the shared state: it decides whether the question may be sent and
 * which block is taken when the reply comes, so changing it in between changes the result.
 */
#include "LesServices.h"

#include "engine/ReplyFormat.h"
#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "text/Conversions.h"
#include "text/LesHelpers.h"
#include "text/TextHelpers.h"

namespace
{
const QChar Stx(2);
}

LesServices::LesServices(CSession &session, ICommandSender &commands, const ReplyFormat &format, WaitWindows &waits,
                         QObject *parent)
    : QObject(parent), m_session(session), m_commands(commands), m_format(format), m_waits(waits)
{
}

bool LesServices::CanAskServices() const
{
    if (!m_station)
        return false;
    const int code = Conversions::LeadingInteger(*m_station);
    return LesHelpers::IsValidLesCode(code) && m_session.MesConnected()
        && m_session.CurrentOcean() == LesHelpers::OceanRegionOfLes(code);
}

bool LesServices::RequestLesServices()
{
    // The wait window opens only after the command was accepted, so a refused one leaves no window
    // behind.
    if (!CanAskServices() || !m_commands.SendCommand(QStringLiteral("status -n"), true, false))
        return false;
    m_waits.ShowWaitForm();
    return true;
}

void LesServices::HandleLesServices(const QString &reply)
{
    if (!m_station)
        return;
    // Without the block the wait window stays, until Escape or the link's loss.
    if (const auto block = ServicesOf(reply, Conversions::LeadingInteger(*m_station), m_format.LineEnd())) {
        m_waits.UnloadWaitForm();
        emit ServicesShown(*block);
    }
}

std::optional<QString> LesServices::ServicesOf(const QString &reply, int code, const QString &lineEnd)
{
    // The blank before a shorter id keeps station 12 from matching the end of station 112.
    const QString search = QStringLiteral("LES id ") + Stx + QString::number(code).rightJustified(3, u' ');
    const qsizetype start = reply.indexOf(search);
    // An empty line end would be found right at the start and give an empty block.
    if (start < 0 || lineEnd.isEmpty())
        return std::nullopt;
    // Two line ends in a row mark the empty line; the block stops before the first, so its last
    // line has no ending.
    const qsizetype end = reply.indexOf(lineEnd + lineEnd, start);
    if (end < 0)
        return std::nullopt;
    return TextHelpers::RemoveStxEtx(reply.mid(start, end - start));
}
