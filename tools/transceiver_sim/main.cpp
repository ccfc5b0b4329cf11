// Starts a simulated transceiver so that the program can be run without a real unit.
#include "ControlInput.h"
#include "ControlLine.h"
#include "SampleTraffic.h"
#include "TransceiverSim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <QSocketNotifier>

#include <csignal>
#include <optional>
#include <unistd.h>

namespace {
// The pipe carries a signal from its handler into the event loop: the handler writes to [1] and a
// notifier watches [0]. It is global because a plain signal handler receives only the signal
// number. Both ends are -1 until QuitOnSignals opens the pipe.
int g_signalPipe[2] = {-1, -1};

// Ctrl-C and SIGTERM end the event loop normally, so that the pseudo-terminal is closed
// and its link removed rather than left pointing at a device number another terminal
// may get next.
void QuitOnSignals(QCoreApplication &app)
{
    // Without a pipe no handler is installed, so the signals keep their default action and end the
    // process at once, running no destructors.
    if (::pipe(g_signalPipe) != 0)
        return;
    // The byte stays in the pipe until the loop looks at it, so a signal that comes before
    // app.exec() still ends the program as soon as the loop starts.
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // A handler may call only async-signal-safe functions: write() is one,
    // QCoreApplication::quit() is not. The lambda must stay without captures, or it no longer
    // converts to the function pointer that std::signal takes.
    const auto wake = [](int) { [[maybe_unused]] const auto n = ::write(g_signalPipe[1], "q", 1); };
    std::signal(SIGINT, wake);
    std::signal(SIGTERM, wake);
}

// Ignores case, so "CRLF" gives LineEnding::CrLf. On any other text it returns false and leaves
// ending as it was.
bool ParseLineEnding(const QString &text, LineEnding &ending)
{
    const QString t = text.toLower();
    if (t == u"lf")
        ending = LineEnding::Lf;
    else if (t == u"crlf")
        ending = LineEnding::CrLf;
    else if (t == u"crcrlf")
        ending = LineEnding::CrCrLf;
    else
        return false;
    return true;
}
}

// Reads and checks the options, sets up the unit, opens its endpoints and then connects the events
// that the loop serves. Returns 2 for an unusable line ending or delay, and 1 when the
// pseudo-terminal, the TCP port (an unreadable or too large number included) or the control pipe
// cannot be had.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("transceiver_sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Inmarsat-C transceiver command line."));
    parser.addHelpOption();
    const QCommandLineOption pty(QStringLiteral("pty"), QStringLiteral("Serve on a pseudo-terminal."));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Keep a symbolic link at <path> to the pseudo-terminal."),
                                  QStringLiteral("path"));
    const QCommandLineOption tcp(QStringLiteral("tcp"),
                                 QStringLiteral("Serve on TCP port <port> of 127.0.0.1 (0: a free port)."),
                                 QStringLiteral("port"));
    const QCommandLineOption lineEnd(QStringLiteral("line-end"),
                                     QStringLiteral("Reply line ending: lf, crlf or crcrlf (default crlf)."),
                                     QStringLiteral("ending"), QStringLiteral("crlf"));
    const QCommandLineOption prompt(QStringLiteral("prompt"), QStringLiteral("The unit's prompt (default \"can0:/$ \")."),
                                    QStringLiteral("text"), QStringLiteral("can0:/$ "));
    const QCommandLineOption noShell(QStringLiteral("no-shell"),
                                     QStringLiteral("On TCP, answer as the transceiver at once, without the control "
                                                    "unit's shell and \"minic -f\"."));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("Model designation (default 6470C)."),
                                   QStringLiteral("model"), QStringLiteral("6470C"));
    const QCommandLineOption terminalClass(QStringLiteral("class"),
                                           QStringLiteral("Terminal class (default \"SOLAS Maritime\")."),
                                           QStringLiteral("text"), QStringLiteral("SOLAS Maritime"));
    const QCommandLineOption samples(QStringLiteral("samples"),
                                     QStringLiteral("Start with one received message and one EGC waiting."));
    const QCommandLineOption samplesUntilFetched(QStringLiteral("samples-until-fetched"),
                                                 QStringLiteral("Start with the received message and the EGC of --samples waiting, "
                                                                "each but those the file <path> names: a sample the program "
                                                                "fetches (types out, then deletes) is written to it."),
                                                 QStringLiteral("path"));
    const QCommandLineOption control(QStringLiteral("control"),
                                     QStringLiteral("Take control lines from the named pipe <path> (made when missing): "
                                                    "\"info <code> <text>\", \"error <code> <text>\", "
                                                    "\"message <priority> <text>\", \"egc <priority> <text>\"."),
                                     QStringLiteral("path"));
    const QCommandLineOption deliverAfter(QStringLiteral("deliver-after"),
                                          QStringLiteral("Send each message taken for transmission to its LES <seconds> "
                                                         "later, and report the LES's delivery notification as long again "
                                                         "after that when one was asked for (default 10)."),
                                          QStringLiteral("seconds"), QStringLiteral("10"));
    parser.addOptions({pty, link, tcp, lineEnd, prompt, noShell, model, terminalClass, samples, samplesUntilFetched, control, deliverAfter});
    // process() itself ends the program on --help or an unknown option, so the code below runs
    // only with options that parsed.
    parser.process(app);

    QTextStream err(stderr);
    LineEnding ending{};
    if (!ParseLineEnding(parser.value(lineEnd), ending)) {
        err << "Unknown line ending: " << parser.value(lineEnd) << Qt::endl;
        return 2;
    }
    bool delayRead = false;
    // toInt() gives 0 for text it cannot read, and 0 is also a valid delay; only the flag tells
    // "abc" from "0".
    const int deliveryDelay = parser.value(deliverAfter).toInt(&delayRead);
    if (!delayRead || deliveryDelay < 0) {
        err << "The delivery delay must be a number of seconds, not " << parser.value(deliverAfter) << Qt::endl;
        return 2;
    }
    // The pseudo-terminal is the default: --tcp alone turns it off, while --pty or --link beside
    // --tcp serves both.
    const bool usePty = parser.isSet(pty) || parser.isSet(link) || !parser.isSet(tcp);

    TransceiverSim sim;
    sim.SetLineEnding(ending);
    sim.SetPrompt(parser.value(prompt).toLatin1());
    // Must come before StartTcp(), since it applies only to connections made afterwards.
    sim.SetControlUnitShell(!parser.isSet(noShell));
    sim.Unit().Identity().model = parser.value(model).toLatin1();
    sim.Unit().Identity().terminalClass = parser.value(terminalClass).toLatin1();
    // Holds a value only while fetched samples are to be noted; the queued slot below tests it and
    // may empty it.
    std::optional<SampleTraffic> sampleTraffic;
    if (parser.isSet(samples) || parser.isSet(samplesUntilFetched))
        sampleTraffic.emplace(sim.Unit(), parser.value(samplesUntilFetched));
    // Installed before StartPty(), so that Ctrl-C finds its handler in place once the link exists.
    QuitOnSignals(app);

    QTextStream out(stdout);
    // Connected before StartPty(), so that a path announced during that call is printed too.
    // Qt::endl flushes, which lets a program reading this output through a pipe see the line at
    // once.
    QObject::connect(&sim, &TransceiverSim::SlavePathChanged, &app, [&out](const QString &path) {
        out << "Serial device: " << path << Qt::endl;
    });
    if (usePty && !sim.StartPty(parser.value(link))) {
        err << "Cannot open a pseudo-terminal: " << sim.ErrorString() << Qt::endl;
        return 1;
    }
    if (parser.isSet(link))
        out << "Serial device link: " << parser.value(link) << Qt::endl;
    if (parser.isSet(tcp)) {
        bool ok = false;
        const uint port = parser.value(tcp).toUInt(&ok);
        // The range is checked before the cast: 65536 would become 0 as a quint16 and quietly take
        // a free port.
        if (!ok || port > 65535 || !sim.StartTcp(static_cast<quint16>(port))) {
            err << "Cannot listen on TCP port " << parser.value(tcp) << ": " << sim.ErrorString() << Qt::endl;
            return 1;
        }
        // Asks the simulator for the port, because with --tcp 0 the number given is not the one in
        // use.
        out << "TCP: 127.0.0.1:" << sim.TcpPort() << Qt::endl;
    }
    ControlInput controlInput;
    if (parser.isSet(control)) {
        if (!controlInput.Open(parser.value(control))) {
            err << "Cannot take control lines from " << parser.value(control) << ": " << controlInput.ErrorString() << Qt::endl;
            return 1;
        }
        out << "Control: " << parser.value(control) << Qt::endl;
        QObject::connect(&controlInput, &ControlInput::LineReceived, &app, [&](const QByteArray &text) {
            const ParsedControlLine parsed = ParseControlLine(text);
            // A line that gives neither a parsed line nor an error text is passed over without
            // output.
            if (parsed.line)
                out << parsed.line->ApplyTo(sim.Unit()) << Qt::endl;
            else if (!parsed.error.isEmpty())
                err << parsed.error << Qt::endl;
        });
    }
    QTimer delivery;
    QObject::connect(&delivery, &QTimer::timeout, &app, [&sim, deliveryDelay] { sim.Unit().DeliverDue(deliveryDelay); });
    // Due messages are looked for once a second, so a delivery can come up to about a second after
    // its delay has run out, and with a delay of 0 it waits for the next tick.
    delivery.start(1000);
    // This direct connection runs as the signal is emitted, so the command is printed before the
    // unit answers it.
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &app, [&out](const QByteArray &command) {
        out << "< " << QString::fromLatin1(command) << Qt::endl;
    });
    // Queued: the command is answered by then.
    QObject::connect(
        &sim, &TransceiverSim::CommandReceived, &app,
        [&sampleTraffic, &err] {
            // Calls already queued when the optional was emptied still arrive here.
            if (!sampleTraffic)
                return;
            sampleTraffic->NoteFetched();
            if (!sampleTraffic->Error().isEmpty()) {
                err << "Cannot note a sample fetched: " << sampleTraffic->Error() << Qt::endl;
                // Stops the noting after the first failure, so the error is printed once and not
                // again after every command; the simulator runs on. The error text belongs to the
                // object, so it has to be printed before this.
                sampleTraffic.reset();
            }
        },
        Qt::QueuedConnection);
    // When the loop ends, main's locals are destroyed in reverse order, so sim goes while app
    // still exists.
    return app.exec();
}
