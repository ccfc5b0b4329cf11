// Starts the program against a simulated transceiver, has it send messages posted through its
// electronic forms server, kills it (SIGKILL) after an upload, after an answered "tx" or after
// the first report on a message, after a "tx" the unit refused, after a "tx" the unit never
// heard (and a next message sent once it hears again), or after the unit restarted in the
// middle of the send, and starts it again on the same folder each time. Other rounds bring a
// unit that restarted just before it took the "tx", one that gives a lost message's name again
// after a restart while the report naming it goes to a killed program, a report of a message
// taken that goes to a killed program before the next message, a "tx" whose answer is lost
// followed by one the unit never hears, and text the unit typed to a killed program left on
// the line for the next run. At the end it checks the sent items against what the
// transceiver did: nothing transmitted twice, nothing transmitted but shown as not sent,
// nothing shown sent that was not, no report on another message's line, and every queued
// message with one whole line. Further rounds send after a restart of the unit while lines of
// earlier runs wait: a restart the running program sees, one while no program runs, and a
// reboot of a networked unit that drops the link without a word. Two more kinds of round keep
// the program running while the unit's reports come: the unit falls silent just before a "tx"
// (never carried out) and speaks again 12 to 20 s later, and three more messages of the run are
// taken, reported and ended; or the unit leaves out its report of the take for two messages,
// reports the first sent and the second failed, and takes a third reported as ever (every other
// time after a restart the program saw); or the unit takes the round's message one to three
// status answers after its "tx", or two messages in flight both taken late, the second sent and
// notified delivered before the first ends, or a queue whose second message it takes as the
// first gets its outcome. The unit counts its names from OUT.001 again after each
// restart. The last run, after a last restart of the program, sends one more message. A
// transmitted message shown cleared is listed with its cause; a line that does not show the
// outcome a running program read from the unit is misreported, unless the program told the crew
// that the report could be about several lines (listed apart).
// --model, --prompt and --link set the unit's model, prompt and link.
#include "HostileText.h"
#include "SoakRun.h"
#include "transceiver_sim/TransceiverSim.h"

#include "sent/ModemFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cctype>

namespace
{
using namespace SoakRun;

QTextStream Out(stdout);

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Posts one form and gives the answer page; empty when the server does not answer. The
// request shows that it comes from the server's own pages, as a browser showing a form does.
QByteArray PostForm(quint16 port, const QByteArray &text)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(2000))
        return {};
    const QByteArray body = "MSGADDRESS=ops%40example.com&MSGTEXT=" + text.toPercentEncoding();
    const QByteArray origin = "http://127.0.0.1:" + QByteArray::number(port);
    socket.write("POST /TXMESSAGE HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nOrigin: " + origin
                 + "\r\nSec-Fetch-Site: same-origin\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray answer;
    WaitFor([&] {
        answer += socket.readAll();
        return answer.contains("</HTML>");
    }, 10000);
    return answer;
}

// Until the program has heard from the transceiver it answers that it knows no LES in the
// ocean region (1001, 1002) or, for a unit that does not answer yet (1003, a code without a
// text of its own), that an unknown error occurred: the form is posted again.
bool NotReadyYet(const QByteArray &answer)
{
    return answer.isEmpty() || answer.contains("Error 1001") || answer.contains("Error 1002")
        || answer.contains("Unknown error occurred");
}

// The out-file name of an answer page's "Ref:"; empty when the message was not queued.
QString Reference(const QByteArray &answer)
{
    const qsizetype at = answer.indexOf("Ref:");
    if (at < 0)
        return {};
    const qsizetype end = answer.indexOf('<', at);
    return QString::fromLatin1(answer.mid(at + 4, end - at - 4));
}

struct Figures
{
    int queued = 0;
    int transmitted = 0;
    int transmittedTwice = 0;
    int shownNotSent = 0;     // transmitted, but the line says it was not
    int shownSent = 0;        // never transmitted, but the line says it was
    int otherReports = 0;     // a line carries another message's report
    int lost = 0;             // a queued message without a line
    int torn = 0;             // lines that are not whole
    int stillWaiting = 0;     // transmitted, but the line still waits for a report
    int leftAsTheyAre = 0;    // of those, lines whose report a running program was given
    int initiatedRead = 0;    // of those, "Initiated" lines
    int failedWaiting = 0;    // failed, its report read by a running program, the line still waiting
    int failedInitiated = 0;  // of those, "Initiated" lines
    int readNotPlaced = 0;    // its outcome reached a running program, the line does not show it, nothing told
    int toldSeveral = 0;      // its report could be about several lines, told so, the line not showing it
    int misreported = 0;      // messages with any fault above
    int clearedTransmitted = 0;   // transmitted, but "PC Cleared" or "MES Cleared"
    int pcCleared = 0;
    int pcClearedTransmitted = 0;
    int failed = 0;
    int failedTransmitted = 0;
    int lostInRestart = 0;        // taken, then lost when the unit restarted
    int lostInRestartCleared = 0; // of those, lines that read "MES Cleared"
    int neverTaken = 0;           // "tx" refused or not heard, or never sent
    int neverTakenWaiting = 0;    // of those, lines still "Initiated"
};

enum class Fault
{
    KillAfterUpload,
    KillAfterTx,
    KillAfterReport,
    RefusedTx,      // the unit refuses the "tx"; the kill may come before the refusal is read
    DeafAtTx,       // the unit does not hear the "tx"; a second message follows once it hears
    UnitRestart,    // the unit restarts in the middle of the send
    RestartBeforeTx,         // the unit restarted, then took the "tx": its words come before the echo
    NameGivenAgain,          // a restart, then the lost message's name for the next, reported to a killed program
    TakenReportToKilled,     // the report of a message taken goes to a killed program; the next run sends another
    AnswerLostThenUnheard,   // the unit takes a "tx" whose answer is lost, then never hears the next
    LeftOnTheLine,           // the run starts behind text the unit typed to a killed program
    RestartThenSend,         // the unit restarts as the run starts, beside lines of earlier runs, then a send
    RestartWhileDown,        // the unit restarts while no program runs, then a send
    RebootDropsLink,         // the unit reboots without a word and drops the link; a send follows
    SilentBeforeTx,          // the unit falls silent before a "tx" and speaks again; three more sends follow
    TakenReportsLeftOut,     // two messages taken without a report of the take, then a third reported as ever
    LateTakes,               // the unit takes the round's messages one or more status answers after their "tx"
    Faults
};
const char *const FaultNames[int(Fault::Faults)] = {"kills after the upload",
                                                    "kills after \"tx\"",
                                                    "kills after the first report",
                                                    "refused \"tx\"",
                                                    "unheard \"tx\"",
                                                    "unit restarts",
                                                    "restarts before the \"tx\" echo",
                                                    "names given again after a restart",
                                                    "reports of a taken message lost with a kill",
                                                    "lost \"tx\" answers before an unheard \"tx\"",
                                                    "runs started behind text left on the line",
                                                    "restarts seen as a run starts",
                                                    "restarts while no program ran",
                                                    "reboots that dropped the link",
                                                    "\"tx\" into a silent unit, then three sends",
                                                    "takes the unit did not report",
                                                    "takes reported answers after the \"tx\""};
const char *const RestartPointNames[3] = {"at the status poll after the upload", "after \"tx\"", "after the first report"};
// How the unit takes late: one message, its take reported answers after the "tx"; two in flight,
// both taken late; or a queue, the second taken as the first gets its outcome.
enum class LateTake
{
    One,
    TwoInFlight,
    Queue,
    Kinds
};
const char *const LateTakeNames[int(LateTake::Kinds)] = {"one message", "two in flight", "a queue"};

// What the round's message has reached on the line, as the unit received it.
struct RoundProgress
{
    QByteArray modemName;   // of the round's first message, from its upload command
    bool listed = false;
    bool txSeen = false;
    bool reportPolled = false;   // a status poll after the "tx"
    int txCount = 0;             // "tx" lines of any message
    int commands = 0;            // command lines of any kind
    bool restarted = false;      // the unit restarted
    int afterRestart = 0;        // command lines since
    int statusPolls = 0;
};

// Where the unit's report on how a transmission ended went: nowhere yet, into an answer the
// program was given, or into one that went to a killed program or was lost on the line.
struct EndReport
{
    bool printed = false;
    bool read = false;
    int run = 0;
    qint64 at = 0;   // ms of the soak's clock
};
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TransceiverSim sim;
    const std::optional<Run> run = Prepare(app, sim, QStringLiteral("Kills the program at points of its sends and checks the sent items."),
                                         QStringLiteral("Sends, each ended by a kill (default 120)."), QStringLiteral("120"), QStringLiteral("Vizada SkyFile C 21"));
    if (!run)
        return 1;
    const QString &folder = run->folder;
    // A form in the forms folder starts the program's forms server, on a port of its own.
    const quint16 port = FreePort();
    QDir(folder).mkpath(QStringLiteral("html"));
    WriteFile(folder + QStringLiteral("/html/report.htm"), "<html><head><title>Report</title></head><body></body></html>");
    {
        QSettings user(folder + QStringLiteral("/config/Brevanto/Brevanto.conf"), QSettings::IniFormat);
        user.setValue(QStringLiteral("Brevanto/ElectronicForms/LocalPort"), QString::number(port));
    }

    QElapsedTimer clock;
    clock.start();
    int runNumber = 0;
    RoundProgress progress;
    // The reports the last status poll took from the unit, and when: a program killed right
    // after it may never have read them, and the unit prints a report only once.
    qsizetype lastDrained = 0;
    QElapsedTimer sinceDrain;
    QList<EndReport> endReports;   // by transmission
    bool statusAnswerLost = false;
    using Outcome = SimulatedUnit::Transmission::Outcome;
    // After the unit answered a status poll: the end reports it printed went to the running
    // program, or nowhere when the answer was lost.
    const auto notePrinted = [&](bool answerLost) {
        if (sim.Unit().PendingReports() > 0)
            return;
        const QList<SimulatedUnit::Transmission> &taken = sim.Unit().Transmissions();
        endReports.resize(taken.size());
        for (qsizetype i = 0; i < taken.size(); ++i) {
            const Outcome outcome = taken.at(i).outcome;
            if (endReports[i].printed || (outcome != Outcome::Delivered && outcome != Outcome::Failed))
                continue;
            endReports[i] = {true, !answerLost, runNumber, clock.elapsed()};
        }
    };
    // A restart of the unit loses the end reports it made and has not printed: no program
    // reads them.
    const auto loseUnprinted = [&] {
        const QList<SimulatedUnit::Transmission> &taken = sim.Unit().Transmissions();
        endReports.resize(taken.size());
        for (qsizetype i = 0; i < taken.size(); ++i) {
            const Outcome outcome = taken.at(i).outcome;
            if (!endReports[i].printed && (outcome == Outcome::Delivered || outcome == Outcome::Failed))
                endReports[i] = {true, false, runNumber, clock.elapsed()};
        }
    };
    const auto restartUnit = [&] {
        loseUnprinted();
        sim.RestartUnit();
    };
    // The unit restarts as it reads the next status poll, before it answers.
    bool restartAtPoll = false;
    const auto restartAtNextPoll = [&] {
        restartAtPoll = true;
        sim.RestartOnCommand("st -l");
    };
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &app, [&](const QByteArray &command) {
        const QList<QByteArray> words = command.trimmed().split(' ');
        ++progress.commands;
        progress.afterRestart += progress.restarted;
        if (command.startsWith("st -l")) {
            if (std::exchange(restartAtPoll, false))
                loseUnprinted();
            ++progress.statusPolls;
            lastDrained = sim.Unit().PendingReports();
            sinceDrain.start();
            progress.reportPolled = progress.reportPolled || progress.txSeen;
            // The unit has answered once this slot and the others are done.
            QTimer::singleShot(0, &sim, [&] { notePrinted(statusAnswerLost); });
        }
        if (words.first() == "tr" && words.size() > 1 && progress.modemName.isEmpty())
            progress.modemName = words.at(1).toLower();
        if (progress.modemName.isEmpty())
            return;
        if (command.toLower() == "ls " + progress.modemName)
            progress.listed = true;
        if (words.first() == "tx") {
            ++progress.txCount;
            progress.txSeen = progress.txSeen || words.value(1).toLower() == progress.modemName;
        }
    });

    // A unit counts its names from OUT.001 again once it has restarted.
    sim.Unit().SetNamesCountAgainAfterRestart(true);
    QRandomGenerator random(run->seed);
    QHash<QString, QByteArray> queued;   // out-file name -> text
    QHash<QString, int> roundOf;          // out-file name -> the round that queued it
    const int total = run->rounds;
    int notAnswered = 0;
    int faultsDone[int(Fault::Faults)] = {};
    int restartsAt[3] = {};
    int reportsAtKill = 0;
    int ended = 0;
    int leftWithRestartWords = 0;
    int namesAgainAfterFailure = 0;
    int lateTakes[int(LateTake::Kinds)] = {};
    int currentRound = 0;
    const auto post = [&](QProcess &process, const QByteArray &text) {
        QByteArray answer;
        WaitFor([&] {
            answer = PostForm(port, text);
            if (!NotReadyYet(answer) || process.state() != QProcess::Running)
                return true;
            Wait(250);
            return false;
        }, 60000);
        const QString reference = Reference(answer);
        if (reference.isEmpty()) {
            ++notAnswered;
            Out << "a message was not queued: " << (answer.isEmpty() ? QByteArray("no answer") : answer.simplified()) << Qt::endl;
            return false;
        }
        queued.insert(reference, text);
        roundOf.insert(reference, currentRound);
        return true;
    };
    const auto running = [](QProcess &process) { return process.state() == QProcess::Running; };
    const auto start = [&](QProcess &process) {
        ++runNumber;
        return run->StartProgram(process);
    };
    // The end reports printed less than 1 s before the kill may never have been read.
    const auto kill = [&](QProcess &process) {
        process.kill();
        process.waitForFinished(10000);
        if (lastDrained > 0 && sinceDrain.isValid() && sinceDrain.elapsed() < 1000)
            reportsAtKill += int(lastDrained);
        for (EndReport &report : endReports)
            if (report.printed && report.run == runNumber && clock.elapsed() - report.at < 1000)
                report.read = false;
    };
    // Waits for n more command lines, or for the program to end.
    const auto commandsLater = [&](QProcess &process, int n, int ms) {
        const int until = progress.commands + n;
        return WaitFor([&] { return progress.commands >= until || !running(process); }, ms) && progress.commands >= until;
    };
    // The unit answers the program's next status poll, but the answer goes to a program that
    // is killed before it reads it.
    const auto killAtStatusPoll = [&](QProcess &process) {
        bool polled = false;
        const QMetaObject::Connection loss = QObject::connect(&sim, &TransceiverSim::CommandReceived, &app, [&](const QByteArray &command) {
            if (command.startsWith("st -l") && !std::exchange(polled, true)) {
                sim.SetAnswersLost(true);
                statusAnswerLost = true;
            }
        });
        const bool done = WaitFor([&] { return polled || !running(process); }, 30000) && polled;
        QObject::disconnect(loss);
        // The note of what that answer printed comes first.
        QCoreApplication::processEvents();
        kill(process);
        sim.SetAnswersLost(false);
        statusAnswerLost = false;
        return done;
    };
    for (int round = 1; round <= total; ++round) {
        currentRound = round;
        const auto fault = static_cast<Fault>(round % int(Fault::Faults));
        const int variant = round / int(Fault::Faults);
        if (fault == Fault::LeftOnTheLine) {
            // The last run was killed while the unit typed a received message out; what the
            // unit took meanwhile has ended, and its reports wait for the next status poll.
            ended += int(sim.Unit().TransmissionsUnderWay());
            sim.Unit().EndTransmissions(true);
            const bool restartWords = variant % 2 == 1;
            leftWithRestartWords += restartWords;
            const QByteArray lastName = sim.Unit().Transmissions().isEmpty() ? QByteArray("OUT.001") : sim.Unit().Transmissions().constLast().outName;
            sim.SendGarbage("Keep watch on 2182 kHz and VHF channel 16." + (restartWords ? HostileText::Restart(run->prompt) : QByteArray("\r\n"))
                            + HostileText::StatusPoll(run->prompt, lastName, lastName) + "\r\nEND OF MESSAGE\r\n" + run->prompt);
        }
        // A unit counts from OUT.001 again after a restart, so that a name is given again only
        // where the message that had it was the first after a restart: the round's first message
        // is, after a restart while no program runs.
        if (fault == Fault::RestartWhileDown || fault == Fault::NameGivenAgain)
            restartUnit();
        // What the unit holds from earlier runs ends first, so that what it reports in this round
        // is about this round's messages alone; every other time it restarts, seen by the
        // program, before the round's first message, and counts from OUT.001 again.
        const bool restartBeforeLeftOut = fault == Fault::TakenReportsLeftOut && variant % 2 == 1;
        if (fault == Fault::TakenReportsLeftOut) {
            ended += int(sim.Unit().TransmissionsUnderWay());
            sim.Unit().EndTransmissions(true);
            if (restartBeforeLeftOut)
                restartAtNextPoll();
        }
        // Late takes: what the unit holds from earlier runs ends first, so that every take
        // report of the round is about this round's messages; they wait untaken, or one at a
        // time behind the one taken first.
        const auto lateTake = static_cast<LateTake>(variant % int(LateTake::Kinds));
        const qsizetype firstOfRound = sim.Unit().Transmissions().size();
        if (fault == Fault::LateTakes) {
            ended += int(sim.Unit().TransmissionsUnderWay());
            sim.Unit().EndTransmissions(true);
            sim.Unit().SetTakeHabit(lateTake == LateTake::Queue ? SimulatedUnit::TakeHabit::OneAtATime : SimulatedUnit::TakeHabit::Later);
        }
        // The unit's words on starting again come in the answer to the run's first status poll.
        if (fault == Fault::RestartThenSend)
            restartAtNextPoll();
        QProcess process;
        if (!start(process)) {
            Out << "The program did not start." << Qt::endl;
            return 1;
        }
        progress = {};
        const QByteArray text = "Soak message " + QByteArray::number(round) + ' '
            + QByteArray(int(random.bounded(10, 400)), char('a' + round % 26));
        if (fault == Fault::RefusedTx)
            sim.Unit().RefuseTransmissions(SimulatedUnit::Refusal{121, "Message too long"});
        // The round's "tx" finds the unit silent: it is never carried out.
        if (fault == Fault::SilentBeforeTx)
            sim.SilenceBeforeCommand("tx ");
        if (fault == Fault::TakenReportsLeftOut) {
            sim.Unit().LeaveOutTakenReports(2);
            // The restart's words are read before the message goes out.
            if (restartBeforeLeftOut && !WaitFor([&] { return progress.statusPolls > 0 || !running(process); }, 60000)) {
                Out << "The program never polled the unit's status." << Qt::endl;
                return 1;
            }
        }
        // A unit that gives its own name alone in its report of a message taken, now and then.
        if (fault == Fault::TakenReportToKilled || fault == Fault::AnswerLostThenUnheard)
            sim.Unit().SetTakenReportNamesFile(variant % 2 == 0);
        // Deaf from the round's "tx" on: the line is lost and nothing is taken.
        QMetaObject::Connection deafness;
        if (fault == Fault::DeafAtTx)
            deafness = QObject::connect(&sim, &TransceiverSim::CommandReceived, &app, [&](const QByteArray &command) {
                if (command.startsWith("tx ") && command.toLower().contains(progress.modemName) && !progress.modemName.isEmpty())
                    sim.SetSilent(true);
            });
        // The answer to the round's "tx" is lost; the next "tx" the unit does not hear.
        if (fault == Fault::AnswerLostThenUnheard)
            deafness = QObject::connect(&sim, &TransceiverSim::CommandReceived, &app, [&](const QByteArray &command) {
                sim.SetAnswersLost(false);
                if (!command.startsWith("tx ") || progress.modemName.isEmpty())
                    return;
                if (command.toLower().contains(progress.modemName))
                    sim.SetAnswersLost(true);
                else
                    sim.SetSilent(true);
            });
        // The unit's words on starting again come just before the "tx" echo.
        if (fault == Fault::RestartBeforeTx)
            deafness = QObject::connect(&sim, &TransceiverSim::CommandReceived, &app, [&](const QByteArray &command) {
                if (command.startsWith("tx ") && command.toLower().contains(progress.modemName) && !progress.modemName.isEmpty()) {
                    QObject::disconnect(deafness);
                    restartUnit();
                }
            });
        const int restartPoint = int(random.bounded(3));
        QMetaObject::Connection restart;
        if (fault == Fault::UnitRestart)
            restart = QObject::connect(&sim, &TransceiverSim::CommandReceived, &app, [&, restartPoint](const QByteArray &command) {
                const bool now = (restartPoint == 0 && progress.listed) || (restartPoint == 1 && progress.txSeen)
                    || (restartPoint == 2 && progress.reportPolled && command.startsWith("st -l"));
                if (!now)
                    return;
                QObject::disconnect(restart);
                ++restartsAt[restartPoint];
                // The first in the answer to the next status poll, the others right after the
                // answer to the command in hand.
                if (restartPoint == 0) {
                    restartAtNextPoll();
                    QObject::connect(&sim, &TransceiverSim::CommandReceived, &process, [&](const QByteArray &next) {
                        progress.restarted = progress.restarted || next.startsWith("st -l");
                    });
                } else {
                    QTimer::singleShot(0, &sim, [&] {
                        restartUnit();
                        progress.restarted = true;
                    });
                }
            });

        post(process, text);
        // Waits for the next "tx" of the run after posting one more message.
        const auto sendOneMore = [&](const QByteArray &more) {
            const int txBefore = progress.txCount;
            return post(process, text + ' ' + more) && WaitFor([&] { return progress.txCount > txBefore || !running(process); }, 60000)
                && progress.txCount > txBefore;
        };
        // Until the unit has printed what it holds and the program has read that answer.
        const auto reportsRead = [&] {
            return WaitFor([&] { return sim.Unit().PendingReports() == 0 || !running(process); }, 30000) && commandsLater(process, 2, 30000);
        };
        // Until n more status answers have been read whole (a command follows each).
        const auto statusAnswersLater = [&](int n) {
            const int until = progress.statusPolls + n;
            return WaitFor([&] { return progress.statusPolls >= until || !running(process); }, 40000 * std::max(n, 1))
                && progress.statusPolls >= until && commandsLater(process, 1, 30000);
        };
        // The file "tx" named for the round's message number i (0 the first), once the unit accepted it.
        const auto fileOfRound = [&](qsizetype i) {
            const QList<SimulatedUnit::Transmission> &all = sim.Unit().Transmissions();
            return firstOfRound + i < all.size() ? all.at(firstOfRound + i).fileName : QByteArray();
        };
        bool done = false;
        bool killed = false;
        bool endBetweenRuns = random.bounded(2) == 0;
        switch (fault) {
        case Fault::KillAfterUpload:
            done = WaitFor([&] { return progress.listed || !running(process); }, 30000) && progress.listed;
            Wait(int(random.bounded(50)));
            break;
        case Fault::KillAfterTx:
        case Fault::RefusedTx:
            // The program reads the answer before the kill, or not.
            done = WaitFor([&] { return progress.txSeen || !running(process); }, 30000) && progress.txSeen;
            Wait(int(random.bounded(600)));
            break;
        case Fault::KillAfterReport:
        case Fault::RestartBeforeTx:
        case Fault::LeftOnTheLine:
        case Fault::RestartThenSend:
        case Fault::RestartWhileDown:
            done = WaitFor([&] { return progress.reportPolled || !running(process); }, 30000) && progress.reportPolled;
            Wait(int(random.bounded(600)));
            break;
        case Fault::DeafAtTx: {
            done = WaitFor([&] { return progress.txSeen || !running(process); }, 30000) && progress.txSeen;
            // Long enough for the program to give the "tx" up (its time-out is 4 s); then the
            // unit hears again and the next message goes out on the same run.
            Wait(5000 + int(random.bounded(2000)));
            QObject::disconnect(deafness);
            sim.SetSilent(false);
            const int txBefore = progress.txCount;
            if (running(process) && post(process, text + " again"))
                WaitFor([&] { return progress.txCount > txBefore || !running(process); }, 30000);
            Wait(int(random.bounded(2000)));
            break;
        }
        case Fault::UnitRestart:
            // Two commands after the restart: the reply that held it has been read. A program
            // killed before it reads a restart cannot know what the unit lost.
            done = WaitFor([&] { return progress.afterRestart >= 2 || !running(process); }, 40000) && progress.afterRestart >= 2;
            Wait(int(random.bounded(2000)));
            break;
        case Fault::NameGivenAgain: {
            // The first message is taken and reported taken; now and then it fails before the
            // unit restarts and gives its name to the next message, whose report of being taken
            // goes to a killed program. Its delivery waits for the next run.
            done = WaitFor([&] { return progress.reportPolled || !running(process); }, 30000) && progress.reportPolled
                && commandsLater(process, 2, 30000);
            if (done && variant % 2 == 1) {
                ++namesAgainAfterFailure;
                ended += int(sim.Unit().TransmissionsUnderWay());
                sim.Unit().EndTransmissions(false);
                const bool polled = WaitFor([&] { return sim.Unit().PendingReports() == 0 || !running(process); }, 30000);
                done = polled && commandsLater(process, 2, 30000);
            }
            if (done) {
                const QByteArray name = sim.Unit().Transmissions().constLast().outName;
                restartUnit();
                const int txBefore = progress.txCount;
                done = commandsLater(process, 2, 30000) && post(process, text + " after the restart")
                    && WaitFor([&] { return progress.txCount > txBefore || !running(process); }, 30000) && progress.txCount > txBefore
                    && sim.Unit().Transmissions().constLast().outName == name;
            }
            done = killAtStatusPoll(process) && done;
            killed = true;
            endBetweenRuns = true;
            break;
        }
        case Fault::TakenReportToKilled: {
            done = WaitFor([&] { return progress.txSeen || !running(process); }, 30000) && progress.txSeen;
            done = killAtStatusPoll(process) && done;
            // The next run sends another message; both end once the unit has reported the
            // second taken.
            if (!start(process))
                return 1;
            const int txBefore = progress.txCount;
            done = post(process, text + " next") && WaitFor([&] { return progress.txCount > txBefore || !running(process); }, 30000)
                && done;
            const bool reported = WaitFor([&] { return sim.Unit().PendingReports() == 0 || !running(process); }, 30000)
                && commandsLater(process, 2, 30000);
            ended += int(sim.Unit().TransmissionsUnderWay());
            sim.Unit().EndTransmissions(variant % 4 < 2);
            done = reported && WaitFor([&] { return sim.Unit().PendingReports() == 0 || !running(process); }, 30000)
                && commandsLater(process, 2, 30000) && done;
            Wait(int(random.bounded(1000)));
            endBetweenRuns = false;
            break;
        }
        case Fault::AnswerLostThenUnheard: {
            done = WaitFor([&] { return progress.txSeen || !running(process); }, 30000) && progress.txSeen;
            // The second message follows once the program gave the first "tx" up: while it
            // waits for an answer, a line it hears nothing on is a link lost, and what it
            // queued meanwhile is not sent.
            done = commandsLater(process, 1, 30000) && done;
            const int txBefore = progress.txCount;
            done = post(process, text + " unheard") && WaitFor([&] { return progress.txCount > txBefore || !running(process); }, 30000)
                && progress.txCount > txBefore && done;
            Wait(5000 + int(random.bounded(2000)));
            QObject::disconnect(deafness);
            sim.SetSilent(false);
            sim.SetAnswersLost(false);
            Wait(int(random.bounded(2000)));
            break;
        }
        case Fault::RebootDropsLink: {
            // Taken and reported on, then the unit reboots: the link drops and comes back with a
            // unit that has lost what it held and says nothing of it. A second message follows.
            done = WaitFor([&] { return progress.reportPolled || !running(process); }, 30000) && progress.reportPolled;
            Wait(int(random.bounded(1000)));
            sim.CutLine();
            loseUnprinted();
            sim.Unit().Restart();
            Wait(500 + int(random.bounded(1500)));
            // The second message is posted once the program speaks to the unit again, so that its
            // "tx" goes out in this round.
            done = sim.RestoreLine() && commandsLater(process, 2, 60000) && done;
            const int txBefore = progress.txCount;
            done = post(process, text + " after the reboot")
                && WaitFor([&] { return progress.txCount > txBefore || !running(process); }, 60000) && progress.txCount > txBefore
                && commandsLater(process, 2, 30000) && done;
            Wait(int(random.bounded(2000)));
            break;
        }
        case Fault::SilentBeforeTx: {
            done = WaitFor([&] { return progress.txSeen || !running(process); }, 30000) && progress.txSeen;
            // The unit speaks again 12 to 20 s later; three more messages go out in the same run,
            // are taken and reported taken, and end (now and then failed) while the program runs.
            Wait(12000 + int(random.bounded(8000)));
            sim.SetSilent(false);
            for (int more = 1; more <= 3; ++more)
                done = sendOneMore("after the silence " + QByteArray::number(more)) && done;
            done = reportsRead() && done;
            ended += int(sim.Unit().TransmissionsUnderWay());
            sim.Unit().EndTransmissions(variant % 4 != 3);
            done = reportsRead() && done;
            Wait(int(random.bounded(1000)));
            endBetweenRuns = false;
            break;
        }
        case Fault::TakenReportsLeftOut: {
            // Two messages taken with no report of the take: the first is sent, the second
            // fails; a third is taken, reported and sent as ever. The program reads each report.
            done = WaitFor([&] { return progress.txSeen || !running(process); }, 30000) && progress.txSeen;
            done = sendOneMore("second") && reportsRead() && done;
            done = sim.Unit().TransmissionsUnderWay() == 2 && done;
            sim.Unit().EndOldestTransmission(true);
            sim.Unit().EndOldestTransmission(false);
            done = reportsRead() && done;
            done = sendOneMore("third") && reportsRead() && done;
            ended += int(sim.Unit().TransmissionsUnderWay());
            sim.Unit().EndTransmissions(true);
            done = reportsRead() && done;
            Wait(int(random.bounded(1000)));
            endBetweenRuns = false;
            break;
        }
        case Fault::LateTakes: {
            // The program runs while the reports come, each read in a whole status answer: one
            // to three answers with nothing taken (or, in the queue, the second waiting), then the
            // takes, then the outcomes and the delivery notifications.
            ++lateTakes[int(lateTake)];
            done = WaitFor([&] { return progress.txSeen || !running(process); }, 30000) && progress.txSeen;
            if (lateTake != LateTake::One)
                done = sendOneMore("second") && done;
            done = statusAnswersLater(1 + int(random.bounded(3))) && done;
            const bool firstDelivered = variant % 4 != 3;
            switch (lateTake) {
            case LateTake::One:
                sim.Unit().TakeNextMessage();
                done = reportsRead() && done;
                sim.Unit().EndTransmissions(firstDelivered);
                break;
            case LateTake::TwoInFlight:
                // Both taken at once, or the second one or two answers after the first; the
                // second's outcome and delivery come before the first's outcome.
                sim.Unit().TakeNextMessage();
                if (random.bounded(2) == 0)
                    done = reportsRead() && statusAnswersLater(int(random.bounded(2))) && done;
                sim.Unit().TakeHeldMessages();
                done = reportsRead() && done;
                done = sim.Unit().EndTransmissionOf(fileOfRound(1), true) && done;
                done = reportsRead() && done;
                done = sim.Unit().NotifyDeliveryOf(fileOfRound(1)) && done;
                done = reportsRead() && done;
                sim.Unit().EndTransmissions(firstDelivered);
                break;
            case LateTake::Queue:
                // The first's outcome, and in the same answer the second's take.
                sim.Unit().EndOldestTransmission(firstDelivered);
                done = reportsRead() && done;
                sim.Unit().EndTransmissions(true);
                done = reportsRead() && done;
                done = sim.Unit().NotifyDeliveryOf(fileOfRound(1)) && done;
                break;
            case LateTake::Kinds:
                break;
            }
            done = reportsRead() && done;
            if (firstDelivered)
                done = sim.Unit().NotifyDeliveryOf(fileOfRound(0)) && reportsRead() && done;
            Wait(int(random.bounded(1000)));
            endBetweenRuns = false;
            break;
        }
        case Fault::Faults:
            break;
        }
        faultsDone[int(fault)] += done;
        QObject::disconnect(deafness);
        QObject::disconnect(restart);
        if (!killed)
            kill(process);
        sim.SetSilent(false);
        sim.SetAnswersLost(false);
        sim.Unit().RefuseTransmissions(std::nullopt);
        sim.Unit().SetTakenReportNamesFile(true);
        sim.Unit().LeaveOutTakenReports(0);
        sim.Unit().SetTakeHabit(SimulatedUnit::TakeHabit::AtTx);
        sim.SilenceBeforeCommand({});
        sim.RestartOnCommand({});
        restartAtPoll = false;
        // Now and then the unit ends what it took while the program is down: its reports
        // (INFO 81) wait for the next run's first status poll, beside the INFO 82 of a
        // "tx" the killed program did not see answered.
        // What the killed program had written last still reaches the unit first: a status poll
        // among it takes the reports waiting then, as it would from a real unit.
        Wait(300);
        if (endBetweenRuns) {
            ended += int(sim.Unit().TransmissionsUnderWay());
            sim.Unit().EndTransmissions(true);
        }
        if (round % 10 == 0)
            Out << "round " << round << ", " << queued.size() << " queued, " << sim.Unit().Transmissions().size() << " taken, "
                << clock.elapsed() / 1000 << " s" << Qt::endl;
    }

    // A last run, after a last restart of the program, sends one more message and is left
    // alone until every taken message has been reported on.
    sim.Unit().EndTransmissions(true);
    QProcess last;
    if (!start(last))
        return 1;
    currentRound = total + 1;
    progress = {};
    const bool lastSent = post(last, "Last soak message")
        && WaitFor([&] { return progress.txSeen || !running(last); }, 60000) && progress.txSeen
        && WaitFor([&] { return sim.Unit().TransmissionsUnderWay() > 0 || !running(last); }, 30000);
    sim.Unit().EndTransmissions(true);
    const QString index = folder + QStringLiteral("/sent items/OUT.IDX");
    WaitFor([&] { return !ReadFile(index).contains(";Sending;"); }, 60000);
    // One more status period, so that a report that came late has landed.
    Wait(12000);
    kill(last);
    if (!lastSent)
        Out << "the last message was not sent" << Qt::endl;

    // What the unit did with each file it was given, by its name there.
    QHash<QByteArray, QList<qsizetype>> byFile;
    const QList<SimulatedUnit::Transmission> &taken = sim.Unit().Transmissions();
    endReports.resize(taken.size());
    for (qsizetype i = 0; i < taken.size(); ++i)
        byFile[taken.at(i).fileName.toLower()].append(i);

    Figures f;
    f.queued = int(queued.size());
    QHash<QString, QList<QByteArray>> lines;
    const QByteArray indexText = ReadFile(index);
    // The error log names the lines each report could mean when it could mean more than one (a
    // few of them, and how many others), and gives the report.
    // Reports about none of the lines waiting are logged too, with the record.
    QList<QByteArray> couldMean;
    QList<QByteArray> aboutNone;
    for (const QByteArray &line : ReadFile(folder + QStringLiteral("/ErrorLog.txt")).split('\n')) {
        if (line.contains(" could be about "))
            couldMean.append(line.trimmed());
        if (line.contains(" is about none of "))
            aboutNone.append(line.trimmed());
    }
    // Whether the report of a line of the error log carries this reference number.
    const auto carries = [](const QByteArray &line, int reference) {
        const QByteArray label = "Reference number " + QByteArray::number(reference);
        const qsizetype at = line.indexOf(label);
        const qsizetype after = at + label.size();
        return at >= 0 && (after >= line.size() || !std::isdigit(static_cast<unsigned char>(line.at(after))));
    };
    if (!indexText.isEmpty() && !indexText.endsWith("\r\n"))
        ++f.torn;
    for (const QByteArray &line : indexText.split('\n')) {
        const QByteArray whole = line.endsWith('\r') ? line.chopped(1) : line;
        if (whole.isEmpty())
            continue;
        const QList<QByteArray> fields = whole.split(';');
        if (fields.size() != 21 || !line.endsWith('\r')) {
            ++f.torn;
            continue;
        }
        lines.insert(QString::fromLatin1(fields.at(0)), fields);
    }
    for (auto it = queued.cbegin(); it != queued.cend(); ++it) {
        const QList<qsizetype> records = byFile.value(ModemFileName(it.key()).toLatin1().toLower());
        const auto line = lines.constFind(it.key());
        const QList<QByteArray> noLine(21);
        const QList<QByteArray> &fields = line == lines.constEnd() ? noLine : *line;
        QList<QByteArray> own{"<None>", "TX-Error"};
        int sent = 0;
        bool lostInRestart = false;
        bool reportRead = false;
        bool outcomeShown = false;   // the line shows an outcome the unit reported for it
        for (const qsizetype at : records) {
            const SimulatedUnit::Transmission &t = taken.at(at);
            own.append(t.outName);
            if (t.outcome == Outcome::Delivered) {
                ++sent;
                own.append(QByteArray::number(t.reference));
            }
            // A failure read is a report that reached a running program as much as a delivery.
            if (t.outcome == Outcome::Delivered || t.outcome == Outcome::Failed)
                reportRead = reportRead || endReports.at(at).read;
            outcomeShown = outcomeShown || (t.outcome == Outcome::Delivered && fields.at(7) == QByteArray::number(t.reference))
                || (t.outcome == Outcome::Failed && fields.at(8).startsWith("Failed"));
            lostInRestart = lostInRestart || t.outcome == Outcome::Lost;
        }
        const bool transmitted = sent > 0;
        f.transmitted += transmitted;
        f.transmittedTwice += sent > 1;
        if (line == lines.constEnd()) {
            ++f.lost;
            continue;
        }
        const QByteArray refNo = line->at(7);
        const QByteArray status = line->at(8);
        if (status == "PC Cleared") {
            ++f.pcCleared;
            f.pcClearedTransmitted += transmitted;
        }
        if (status.startsWith("Failed")) {
            ++f.failed;
            f.failedTransmitted += transmitted;
        }
        // Cleared is no claim that a message was not sent: the program let the line go, or the
        // unit restarted while it held the message. Failed is such a claim.
        const bool cleared = status == "PC Cleared" || status == "MES Cleared";
        const bool shownNotSent = transmitted && status.startsWith("Failed");
        f.clearedTransmitted += transmitted && cleared;
        const bool shownSent = !transmitted && (status == "Delivered" || status == "ConfReq" || status.startsWith("Conf.Ok"));
        f.shownNotSent += shownNotSent;
        f.shownSent += shownSent;
        if (transmitted && (status == "Initiated" || status == "Sending")) {
            ++f.stillWaiting;
            f.leftAsTheyAre += reportRead;
            f.initiatedRead += reportRead && status == "Initiated";
        }
        if (!transmitted && reportRead && (status == "Initiated" || status == "Sending")) {
            ++f.failedWaiting;
            f.failedInitiated += status == "Initiated";
        }
        if (!transmitted && lostInRestart) {
            ++f.lostInRestart;
            f.lostInRestartCleared += status == "MES Cleared";
        }
        if (records.isEmpty()) {
            ++f.neverTaken;
            f.neverTakenWaiting += status == "Initiated";
        }
        // A line carries only its own message's names: the unit's file name or the reference
        // it reported for this message.
        const bool otherReport = !own.contains(refNo);
        f.otherReports += otherReport;
        // Named among the lines a report could mean, or its own report is one of those: the
        // program told the crew it could not place that report.
        const auto namesIt = [&](const QByteArray &line) {
            return line.left(line.indexOf(';')).contains(it.key().toLatin1())
                || std::any_of(records.cbegin(), records.cend(), [&](qsizetype at) {
                       return taken.at(at).outcome == Outcome::Delivered && carries(line, taken.at(at).reference);
                   });
        };
        const auto namedIn = std::find_if(couldMean.cbegin(), couldMean.cend(), namesIt);
        const bool named = namedIn != couldMean.cend();
        const bool hasOutcome = std::any_of(records.cbegin(), records.cend(), [&](qsizetype at) {
            return taken.at(at).outcome == Outcome::Delivered || taken.at(at).outcome == Outcome::Failed;
        });
        // A running program read the unit's report of the outcome: the line shows it, or the
        // program told the crew which lines it could be about.
        const bool readNotPlaced = reportRead && !outcomeShown && !named;
        f.readNotPlaced += readNotPlaced;
        const bool told = named && hasOutcome && !outcomeShown;
        f.toldSeveral += told;
        const bool misreported = sent > 1 || otherReport || shownNotSent || shownSent || readNotPlaced;
        f.misreported += misreported;
        if (!misreported && !told && !(transmitted && cleared))
            continue;
        // What the unit did with the message, to trace it in the kept folder; for a transmitted
        // message shown cleared, why the program could not know better.
        const int round = roundOf.value(it.key());
        const QByteArray faultName = round > total ? QByteArray("the last run") : QByteArray(FaultNames[round % int(Fault::Faults)]);
        Out << (misreported ? "misreported: " : told ? "told as several owners: " : "transmitted but shown cleared: ") << it.key()
            << " of round " << round << " (" << faultName << "), line " << refNo << ' ' << status << ';';
        for (const qsizetype at : records) {
            const SimulatedUnit::Transmission &t = taken.at(at);
            Out << ' ' << t.outName << " taken " << t.taken.toString(Qt::ISODateWithMs) << ' '
                << (t.outcome == Outcome::Delivered ? "delivered " + QByteArray::number(t.reference)
                    : t.outcome == Outcome::Failed   ? QByteArray("failed")
                    : t.outcome == Outcome::Lost     ? QByteArray("lost")
                                                     : QByteArray("under way"))
                << (endReports.at(at).printed ? (endReports.at(at).read ? ", report read" : ", report unread") : "");
        }
        if (readNotPlaced) {
            Out << "; its outcome reached a running program and the line does not show it";
            const auto none = std::find_if(aboutNone.cbegin(), aboutNone.cend(), namesIt);
            if (none != aboutNone.cend())
                Out << "; logged: " << none->left(300);
        }
        if (told)
            Out << "; logged: " << namedIn->left(300);
        if (!misreported && !told)
            Out << "; cause: "
                << (!reportRead               ? "its reports never reached a running program while it waited"
                    : status == "MES Cleared" ? "its report came after the restart of the unit that cleared it"
                                              : "its report came after a later run had let it go");
        Out << Qt::endl;
    }
    const int misreported = f.misreported;
    Out << total << " rounds, " << clock.elapsed() / 1000 << " s, seed " << run->seed << "; " << notAnswered << " posts not answered"
        << Qt::endl;
    Out << f.queued << " messages queued, " << f.transmitted << " transmitted: " << f.transmittedTwice << " transmitted twice, "
        << f.shownNotSent << " transmitted but shown failed, " << f.shownSent << " shown sent but not transmitted, "
        << f.otherReports << " lines with another message's report, " << f.lost << " lines lost, " << f.torn << " lines torn"
        << Qt::endl;
    Out << f.readNotPlaced << " lines not showing the outcome a running program read from the unit, "
        << f.toldSeveral << " messages whose report could be about several lines, told (listed above); " << misreported
        << " misreported" << Qt::endl;
    Out << "faults:";
    for (int i = 0; i < int(Fault::Faults); ++i)
        Out << (i ? ", " : " ") << faultsDone[i] << ' ' << FaultNames[i];
    Out << " (restarts " << restartsAt[0] << ' ' << RestartPointNames[0] << ", " << restartsAt[1] << ' ' << RestartPointNames[1]
        << ", " << restartsAt[2] << ' ' << RestartPointNames[2] << "; " << namesAgainAfterFailure
        << " names given again after the first message failed; " << leftWithRestartWords << " texts left with the restart words); "
        << ended << " transmissions ended between runs; late takes: " << lateTakes[int(LateTake::One)] << ' '
        << LateTakeNames[int(LateTake::One)] << ", " << lateTakes[int(LateTake::TwoInFlight)] << ' '
        << LateTakeNames[int(LateTake::TwoInFlight)] << ", " << lateTakes[int(LateTake::Queue)] << ' ' << LateTakeNames[int(LateTake::Queue)]
        << Qt::endl;
    Out << f.pcCleared << " lines \"PC Cleared\" (" << f.pcClearedTransmitted << " of them transmitted), " << f.failed
        << " \"Failed\" (" << f.failedTransmitted << " transmitted); " << f.neverTaken << " messages the unit never took ("
        << f.neverTakenWaiting << " of them still \"Initiated\"), " << f.lostInRestart << " lost in a restart of the unit ("
        << f.lostInRestartCleared << " of them \"MES Cleared\")" << Qt::endl;
    Out << f.stillWaiting << " transmitted lines still waiting for their report: " << f.leftAsTheyAre
        << " left as they are although the unit's report on them reached a running program (a report that could mean more than one line), "
        << f.initiatedRead << " of them \"Initiated\"; " << f.failedWaiting
        << " failed lines still waiting although their report reached a running program, " << f.failedInitiated
        << " of them \"Initiated\"; " << f.clearedTransmitted << " transmitted lines shown cleared (listed above); "
        << reportsAtKill << " reports went out in a status reply less than 1 s before a kill" << Qt::endl;
    if (run->keep)
        Out << "Data folder: " << folder << Qt::endl;
    // A line left waiting is no fault of the program when the kill took the reply that held its
    // report, or when the program told that the report could mean more than one line.
    return misreported == 0 && f.lost == 0 && f.torn == 0 ? 0 : 2;
}
