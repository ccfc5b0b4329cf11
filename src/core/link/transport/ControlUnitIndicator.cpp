#include "ControlUnitIndicator.h"

#include "session/CSession.h"

#include "l10n/Localisation.h"

namespace
{
constexpr int MobileNotConnected = 2740;
}

ControlUnitIndicator::ControlUnitIndicator(CSession &session, const Localisation &texts, QObject *parent)
    : QObject(parent), m_session(session), m_texts(texts)
{
}

void ControlUnitIndicator::Tick(bool lanMode)
{
    if (lanMode) {
        Show(m_session.TcpConnected);
        return;
    }
    if (m_session.PromptSeen) {
        m_session.PromptSeen = false;
        m_promptHoldTicks = PromptHoldTicks;
    }
    if (m_promptHoldTicks == 0)
        m_session.PromptSeen = false;
    Show(m_promptHoldTicks != 0);
    if (m_promptHoldTicks > 0)
        --m_promptHoldTicks;
}

void ControlUnitIndicator::Show(bool lit)
{
    m_lit = lit;
    emit IndicatorChanged(lit);
    if (!lit)
        emit LinkStatusText(m_texts.LoadResString(MobileNotConnected));
    else if (!m_session.MesConnected())
        emit LinkStatusText(ConnectedText);
}
