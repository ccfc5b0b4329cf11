#include "StatusPoll.h"

#include "LowDiskWatch.h"

#include "engine/CommandQueue.h"
#include "engine/ReplyFormat.h"
#include "engine/TerminalSession.h"
#include "session/CSession.h"

#include "settings/SettingsTable.h"

namespace
{
// Models without distress query or without the second report program.
bool IsModel(int model, std::initializer_list<int> models)
{
    return std::find(models.begin(), models.end(), model) != models.end();
}
}

StatusPoll::StatusPoll(CommandQueue &queue, const CSession &session, const ReplyFormat &format, SettingsTable &settings,
                       LowDiskWatch &diskWatch, TerminalSession &terminal, std::function<void()> reopenSerialPort)
    : m_queue(queue), m_session(session), m_format(format), m_settings(settings), m_diskWatch(diskWatch),
      m_terminal(terminal), m_reopenSerialPort(std::move(reopenSerialPort))
{
}

void StatusPoll::tick()
{
    m_queue.SendCommand(QStringLiteral("st -l"), false, false);
    if (m_session.MesConnected())
        RequestTransceiverStatus();
    else if (m_settings.GetIniValue(QStringLiteral("[HOST Interface]")) == QStringLiteral("COM"))
        m_reopenSerialPort();   // a port freed or a cable plugged in since is picked up
}

void StatusPoll::RequestTransceiverStatus()
{
    const int model = m_session.ProductModel();
    const struct
    {
        const char *command;
        bool allowDuplicate;
        bool wanted;
    } burst[] = {
        {"se -q", false, m_session.SolasType() != 1 && !IsModel(model, {1, 6})},
        {"ti -u", true, true},
        {"st -v", false, true},
        {"st -i", false, true},
        {"st -s", false, true},
        {"st -w", false, true},
        {"ru -g", false, true},
        {"ver", true, true},
        {"se -r 1", false, !IsModel(model, {0, 1, 6})},
        {"ls IN.*", false, !m_session.ProcessingMsgs()},
        {"ls EGC.*", false, !m_session.ProcessingEgcs()},
    };
    for (const auto &step : burst)
        if (step.wanted)
            m_queue.SendCommand(QLatin1String(step.command), step.allowDuplicate, false);

    // The LES list while the transceiver listens to a network coordination station; the
    // line ending sent after it gives the transceiver an empty line to finish the listing.
    const QString lesList = QStringLiteral("st -n");
    if ((m_session.CurrentChannel() == QStringLiteral("NCS") || m_session.CurrentProtocol() == QStringLiteral("Free"))
        && !m_queue.IsCommandQueued(lesList))
        m_queue.SendCommand(lesList + m_format.LineEnd(), true, false);
}

void StatusPoll::MinuteTick()
{
    const QString position = QStringLiteral("se -p");
    if (m_session.MesConnected() && !m_terminal.IsOpen() && !m_queue.IsCommandQueued(position)) {
        m_queue.SendCommand(position, true, false);
        m_terminal.KeepOutGpsTestSummary();
    }
    m_diskWatch.Check();
}
