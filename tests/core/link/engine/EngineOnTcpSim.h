#pragma once

#include "CommandEngine.h"
#include "PollTicks.h"
#include "RecordingRoutes.h"
#include "StartUp.h"

#include "support/SlpResponder.h"
#include "support/TestRoot.h"
#include "transceiver_sim/TransceiverSim.h"

#include <QFile>
#include <QTest>

// The program's core started with "[HOST Interface]" "LAN" on a simulated networked
// transceiver: its control unit's shell on a loopback TCP port. Discovery asks a responder on
// 127.0.0.1, never the network. The network link follows the control unit's answers as they
// arrive; its ticks, which time the waits, and the poll loop's are given by the test, so no
// tick depends on speed.
struct EngineOnTcpSim
{
    static constexpr int TimeoutMs = PollTicks::TimeoutMs;

    // address: "[IP Settings]"; "sim" names the simulator's port on 127.0.0.1.
    explicit EngineOnTcpSim(const QString &address = QStringLiteral("sim"))
    {
        simStarted = sim.StartTcp();
        SettingsTable &settings = t.root->Settings();
        settings.SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true);
        settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("LAN"), true);
        settings.SetIniValue(QStringLiteral("[IP Settings]"),
                             address == QStringLiteral("sim") ? QStringLiteral("127.0.0.1:%1").arg(sim.TcpPort()) : address,
                             true);
        started = StartUp(*t.root).Run({}, nullptr) == StartUpOutcome::Started;
        Engine().Slp().SetTarget(slp.Address(), slp.Port());
    }

    CommandEngine &Engine() { return t.root->Engine(); }
    ControlUnitLink::State LanState() { return Engine().Lan().LanState(); }

    // One tick of the network link once the condition holds.
    bool LanTickWhen(const std::function<bool()> &condition)
    {
        if (!QTest::qWaitFor(condition, TimeoutMs))
            return false;
        Engine().LanLinkTick();
        return true;
    }

    // Once the control unit's answer to what was sent last has arrived in full.
    bool LanTickOnAnswer(const QByteArray &answer)
    {
        return LanTickWhen([&] { return Engine().Tcp().BytesWaiting() >= answer.size(); });
    }

    // The first tick connects, as at start; the connection, the terminal program's answer and
    // the transceiver's first replies take the link up without another tick. True when the
    // link is then linked.
    bool BringUp()
    {
        Engine().LanLinkTick();
        return LanState() == ControlUnitLink::State::WaitForTcp && StartTerminal();
    }

    // Control unit and terminal software new enough for the transceiver's sizes to be checked
    // on a fetch; the replies go to the program's own handlers. Before BringUpUntilSizesChecked.
    void UseUnitThatChecksSizes()
    {
        slp.attributes = QStringLiteral("(device-model=6490),(device-sw-version=1.3)");
        sim.Unit().Identity().controlUnitVersion = "1.03";
        handlers.StopWatching();
    }
    // BringUp, and the wait until the control unit's version has been read.
    bool BringUpUntilSizesChecked()
    {
        return BringUp() && QTest::qWaitFor([this] { return t.root->Configuration().GetTcuSwMinor() == 3; }, TimeoutMs);
    }

    // The rest of BringUp once a connection is being made or the shell is asked: no tick of
    // the network link, only the control unit's answers and the poll loop's replies.
    bool StartTerminal()
    {
        if (!QTest::qWaitFor([&] { return LanState() == ControlUnitLink::State::WaitForTransceiver; }, TimeoutMs))
            return false;
        return Settle() && LanState() == ControlUnitLink::State::Linked;
    }

    // What the control unit answers to CR LF and "minic -f".
    QByteArray TerminalStarted() const
    {
        return "\r\n" + QByteArray(TransceiverSim::ControlUnitPrompt) + "minic -f\r\nConnected to transceiver\r\n" + sim.Prompt();
    }

    // The poll loop ticked until the condition holds, or every command answered (PollTicks).
    bool TickUntil(const std::function<bool()> &condition, int advanceMs = 0)
    {
        return PollTicks{Engine(), *t.clock}.TickUntil(condition, advanceMs);
    }
    bool Settle(int advanceMs = 0) { return PollTicks{Engine(), *t.clock}.Settle(advanceMs); }
    bool PollStatusUntil(const std::function<bool()> &condition, int advanceMs = 0)
    {
        return PollTicks{Engine(), *t.clock}.PollStatusUntil(condition, advanceMs);
    }

    // The transceiver falls silent: the next command times out and the connection counts as lost.
    bool SilenceUntilLost()
    {
        sim.SetSilent(true);
        Engine().Queue().SendCommand(QStringLiteral("st -l"), true, false);
        return TickUntil([this] { return !Engine().Session().MesConnected(); }, 1000);
    }

    // How many lines of "ErrorLog.txt" end in the text (each begins with its time).
    qsizetype ErrorLogCount(const QString &text) const
    {
        QFile log(data.File(QStringLiteral("ErrorLog.txt")));
        if (!log.open(QIODevice::ReadOnly))
            return 0;
        const QStringList lines = QString::fromLatin1(log.readAll()).split(u'\n');
        return std::count_if(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.trimmed().endsWith(u' ' + text); });
    }

    QList<QByteArray> ReceivedTexts() const
    {
        QList<QByteArray> texts;
        for (const ReceivedLine &line : sim.CommandLog())
            texts.append(line.text);
        return texts;
    }

    TempDataFolder data;
    TestRoot t{data.Path()};
    TransceiverSim sim;
    SlpResponder slp{QHostAddress(QStringLiteral("127.0.0.1"))};
    RecordingRoutes handlers{Engine().Router()};
    bool simStarted = false;
    bool started = false;
};
