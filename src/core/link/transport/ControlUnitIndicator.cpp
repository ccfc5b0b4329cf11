/*
 * Turns the session's flags into a lit or dark indicator. Tick() takes the TCP flag or the prompt
 * hold as its source, and Show() signals the result at each look, changed or not.
 */
#include "ControlUnitIndicator.h"

#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "system/Clock.h"

namespace
{
constexpr int ConnectedToTcu = 3036;
constexpr int MobileNotConnected = 2740;
}

ControlUnitIndicator::ControlUnitIndicator(CSession &session, const Localisation &texts, const IClock &clock, QObject *parent)
    : QObject(parent), m_session(session), m_texts(texts), m_clock(clock)
{
}

void ControlUnitIndicator::Tick(bool lanMode)
{
    if (lanMode) {
        m_holdEndMs.reset();
        Show(m_session.TcpConnected);
        return;
    }
    const qint64 now = m_clock.ElapsedMs();
    if (m_session.PromptSeen) {
        // The flag is used up here, so one prompt starts one hold: seen at 2000, it keeps the
        // indicator lit at 11999 and lets it go dark at 12000.
        m_session.PromptSeen = false;
        m_holdEndMs = now + PromptHoldMs;
    }
    if (m_holdEndMs && now >= *m_holdEndMs)
        m_holdEndMs.reset();
    Show(m_holdEndMs.has_value());
}

std::optional<qint64> ControlUnitIndicator::HoldLeftMs() const
{
    if (!m_holdEndMs)
        return std::nullopt;
    return std::max<qint64>(0, *m_holdEndMs - m_clock.ElapsedMs());
}

void ControlUnitIndicator::Show(bool lit)
{
    m_lit = lit;
    emit IndicatorChanged(lit);
    if (!lit)
        emit LinkStatusText(m_texts.LoadResString(MobileNotConnected));
    else if (!m_session.MesConnected())
        emit LinkStatusText(m_texts.LoadResString(ConnectedToTcu));
}
