#pragma once

#include <QObject>
#include <QString>

class CSession;
class Localisation;

// The main window's control-unit indicator and what it says in the link status text. On the
// network link it follows the TCP connection; on the serial link it stays lit for ten seconds
// after a reply last ended with a shell prompt.
class ControlUnitIndicator : public QObject
{
    Q_OBJECT

public:
    static inline const QString ConnectedText = QStringLiteral("Connected to TCU");
    static constexpr int PromptHoldTicks = 20;

    ControlUnitIndicator(CSession &session, const Localisation &texts, QObject *parent = nullptr);

    // Every 500 ms.
    void Tick(bool lanMode);
    bool IsLit() const { return m_lit; }

signals:
    // Every tick: green or red.
    void IndicatorChanged(bool lit);
    // The link status text the indicator sets; while the transceiver answers, the status
    // report owns that text and nothing is sent here.
    void LinkStatusText(const QString &text);

private:
    void Show(bool lit);

    CSession &m_session;
    const Localisation &m_texts;
    int m_promptHoldTicks = 0;
    bool m_lit = false;
};
