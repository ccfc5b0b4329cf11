#pragma once

#include "CommandEngine.h"
#include "PollTicks.h"
#include "ShutDown.h"
#include "StartUp.h"

#include "sent/cOutBox.h"

#include "support/SlpResponder.h"
#include "support/TestRoot.h"
#include "transceiver_sim/TransceiverSim.h"

#include <QSignalSpy>
#include <QTest>

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>

// The program run again and again on one simulated transceiver and one data folder, as a crew
// starts it, closes it or loses it (killed, the power gone) and starts it again: the unit and
// the folder live on between runs, and the unit may restart while no program runs. Over the
// pseudo-terminal ("[HOST Interface]" "COM") the unit is a 6470C with the prompt "can0:/$ ";
// over TCP ("LAN") a networked 6410AB with the prompt "> " behind its control unit's shell,
// whose terminal program each run starts again. Time stands still but for the 20 ms a tick the
// waits move it, so no reply times out by accident.
class ProgramRunsOnSim
{
public:
    enum class Link
    {
        Serial,
        Network
    };
    static constexpr int TickMs = 20;

    explicit ProgramRunsOnSim(Link link) : m_link(link)
    {
        if (link == Link::Serial) {
            sim.Unit().Identity().model = "6470C";
            simStarted = sim.StartPty(data.File(QStringLiteral("ttySIM")));
        } else {
            sim.Unit().Identity().model = "6410AB";
            sim.SetPrompt("> ");
            simStarted = sim.StartTcp();
        }
    }

    ProgramRunsOnSim(const ProgramRunsOnSim &) = delete;
    ProgramRunsOnSim &operator=(const ProgramRunsOnSim &) = delete;

    // A run starts: the program on the data folder, its link to the unit up and the commands of
    // its start answered, the first status poll among them. False when it did not get so far.
    bool Start()
    {
        if (!simStarted || m_run)
            return false;
        m_run = std::make_unique<TestRoot>(data.Path());
        SettingsTable &settings = Root().Settings();
        settings.SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true);
        if (m_link == Link::Serial) {
            settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true);
            settings.SetIniValue(QStringLiteral("[COM port]"), data.File(QStringLiteral("ttySIM")), true);
        } else {
            settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("LAN"), true);
            settings.SetIniValue(QStringLiteral("[IP Settings]"), QStringLiteral("127.0.0.1:%1").arg(sim.TcpPort()), true);
        }
        if (StartUp(Root()).Run({}, nullptr) != StartUpOutcome::Started)
            return false;
        if (m_link == Link::Network)
            return BringUpNetworkLink() && Settle();
        return Settle();
    }

    AppRoot &Root() { return *m_run->root; }
    CommandEngine &Engine() { return Root().Engine(); }
    SimulatedUnit &Unit() { return sim.Unit(); }

    // The run ends as the crew closes the program: the questions answered yes (unsent messages
    // included), the link closed, the closing steps taken.
    bool Close()
    {
        if (!m_run)
            return false;
        m_run->prompt.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
        std::optional<ShutDown::Decision> decision;
        Root().ShutDownSteps().QueryUnload([&decision](ShutDown::Decision d) { decision = d; });
        if (decision != ShutDown::Decision::Close)
            return false;
        Root().ShutDownSteps().Unload();
        m_run.reset();
        return true;
    }

    // The run ends without its closing steps: the program is gone with what it held in memory,
    // what it had written stays.
    void Kill() { m_run.reset(); }

    // The unit answers a status poll and the program reads it whole, but is killed before it
    // writes what it made of the answer (the sent items are written once per answer, when the
    // next command goes out): the unit has printed and forgotten those reports, the folder never
    // saw them.
    bool PollThenKillUnwritten()
    {
        if (!m_run)
            return false;
        // Opened before the answer and never ended: the sent items hold every change of it in
        // memory, and the run is gone before they are written.
        new (m_unendedBatch) cOutBox::Batch(Root().SentItems());
        const bool polled = Poll();
        Kill();
        return polled;
    }

    // The answer to a command starting with commandStart is cut after its echo
    // (TransceiverSim::CutAnswersAfterEcho): once the loop has read the echo, the clock moves
    // past the command time-out at once, so the loop gives the answer up; a link that cannot
    // come back by the next command comes back (LinkBack); and every command queued is
    // answered. False when no such echo was read.
    bool GiveUpCutAnswer(const QString &commandStart)
    {
        PollLoop &poll = Engine().Poll();
        const auto echoRead = [&poll, &commandStart] {
            const QString &command = poll.CommandInFlight();
            const qsizetype echo = command.startsWith(commandStart) ? poll.Reply().indexOf(command) : -1;
            return echo >= 0 && poll.Reply().indexOf(u'\n', echo + command.size()) >= 0;
        };
        if (!TickUntil(echoRead))
            return false;
        m_run->clock->AdvanceSecs(poll.CommandTimeOut() + 1);
        // The time-out counts the link as lost. Over the serial line the port stays open, and
        // the loop's own command before the next queued one finds the unit again, unless the
        // port was closed, which the status poll opens again; over TCP the link leaves the
        // terminal program at once.
        PollTicks ticks{Engine(), *m_run->clock};
        const auto networkDown = [this] {
            return m_link == Link::Network && Engine().Lan().LanState() != ControlUnitLink::State::Linked;
        };
        if (!TickUntil([&] { return ticks.Settled() || networkDown(); }))
            return false;
        const bool portOpen = m_link == Link::Serial && Engine().Serial().IsOpen();
        return Engine().Session().MesConnected() || portOpen ? Settle() : LinkBack();
    }

    // Over TCP a command left unanswered loses the link. The link's ticks, which its timer gives
    // while the program runs, are given until it is linked again: it asks the control unit's
    // shell, finds the terminal program's prompt instead and connects anew, and the terminal
    // program started again takes the link up.
    bool LinkedAgain()
    {
        if (m_link == Link::Serial)
            return true;
        using State = ControlUnitLink::State;
        const auto state = [this] { return Engine().Lan().LanState(); };
        // Only a tick moves the link on from these.
        const auto resting = [&] { return state() == State::Connect || state() == State::LinkLost || state() == State::ProbeShell; };
        for (int tick = 0; tick < 8 && state() != State::Linked; ++tick) {
            Engine().LanLinkTick();
            if (!TickUntil([&] { return state() == State::Linked || resting(); }))
                return false;
        }
        return state() == State::Linked;
    }

    // The unit falls silent (TransceiverSim::SilenceBeforeCommand): once the command it fell
    // silent at is in flight, the clock moves past the command time-out at once, and the
    // program counts the link as lost.
    bool WaitUntilLinkLost()
    {
        PollLoop &poll = Engine().Poll();
        const auto silentUnitHasIt = [this, &poll] {
            return sim.IsSilent() && !poll.CommandInFlight().isEmpty() && !sim.CommandLog().isEmpty()
                && sim.CommandLog().constLast().text == poll.CommandInFlight().toLatin1();
        };
        if (!TickUntil(silentUnitHasIt))
            return false;
        QSignalSpy lost(&Engine(), &CommandEngine::ConnectionLost);
        m_run->clock->AdvanceSecs(poll.CommandTimeOut() + 1);
        return TickUntil([&lost] { return !lost.isEmpty(); });
    }

    // The unit answers again: the link comes back as the program's timers bring it back (the
    // status timer over the serial line, the link's own over TCP) and every command queued is
    // answered.
    bool LinkBack()
    {
        if (m_link == Link::Serial) {
            Engine().Status().tick();
            return TickUntil([this] { return Engine().Session().MesConnected(); }) && Settle();
        }
        return LinkedAgain() && Settle();
    }

    // The unit restarts while no program reads the line: no run ever sees its words.
    void RestartUnitUnseen() { sim.RestartUnitUnseen(); }

    // The poll loop ticked until the condition holds, or every command answered (PollTicks).
    bool TickUntil(const std::function<bool()> &condition) { return PollTicks{Engine(), *m_run->clock}.TickUntil(condition, TickMs); }
    bool Settle() { return PollTicks{Engine(), *m_run->clock}.Settle(TickMs); }
    // The status poll, which brings the unit's reports, answered and read.
    bool Poll()
    {
        Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
        return Settle();
    }

    TempDataFolder data;
    TransceiverSim sim;
    SlpResponder slp{QHostAddress(QStringLiteral("127.0.0.1"))};
    bool simStarted = false;

private:
    // The link's first tick connects to the control unit, unless the start did; its shell's
    // answer starts the terminal program, whose answer takes the link up.
    bool BringUpNetworkLink()
    {
        Engine().Slp().SetTarget(slp.Address(), slp.Port());
        if (Engine().Lan().LanState() == ControlUnitLink::State::Connect)
            Engine().LanLinkTick();
        return TickUntil([this] { return Engine().Lan().LanState() == ControlUnitLink::State::Linked; });
    }

    Link m_link;
    std::unique_ptr<TestRoot> m_run;
    alignas(cOutBox::Batch) std::byte m_unendedBatch[sizeof(cOutBox::Batch)];
};

inline void PrintTo(ProgramRunsOnSim::Link link, std::ostream *out)
{
    *out << (link == ProgramRunsOnSim::Link::Serial ? "serial" : "network");
}
