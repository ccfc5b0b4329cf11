#pragma once

#include <QObject>
#include <QString>

#include <optional>

class CSession;
class IClock;
class Localisation;

// The main window's control-unit indicator and what it says in the link status text. On the
// network link it follows the TCP connection; on the serial link it stays lit for ten seconds
// after a reply last ended with a shell prompt, as the clock measures it.
class ControlUnitIndicator : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 PromptHoldMs = 10000;

    ControlUnitIndicator(CSession &session, const Localisation &texts, const IClock &clock, QObject *parent = nullptr);

    // Looks again: after a reply, a step of the network link, and when the hold may be over.
    void Tick(bool lanMode);
    bool IsLit() const { return m_lit; }
    // On the serial link, how long the prompt last seen keeps the indicator lit; nothing while
    // it is dark.
    std::optional<qint64> HoldLeftMs() const;

signals:
    // Every look: green or red.
    void IndicatorChanged(bool lit);
    // The link status text the indicator sets; while the transceiver answers, the status
    // report owns that text and nothing is sent here.
    void LinkStatusText(const QString &text);

private:
    void Show(bool lit);

    CSession &m_session;
    const Localisation &m_texts;
    const IClock &m_clock;
    std::optional<qint64> m_holdEndMs;   // on the clock's steady time
    bool m_lit = false;
};
