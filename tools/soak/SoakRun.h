#pragma once

// What both soaks need to run the real program: their command line and data folder, waits
// that keep the event loop going, whole files read and written, and the settings file that
// points the program at the simulator.
#include "transceiver_sim/TransceiverSim.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace SoakRun
{
// Runs the event loop until the condition holds or ms have passed. The loop sleeps between
// events, so the program under test and the simulator keep the processor.
inline bool WaitFor(const std::function<bool()> &condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

inline void Wait(int ms)
{
    WaitFor([] { return false; }, ms);
}

inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The link to the simulator (a serial device, or "127.0.0.1:port" for the network link), every
// folder named and the disclaimer accepted, so the program starts straight into its work; a
// default provider, when given, lets a form's e-mail go out at once.
inline QByteArray Settings(const QString &folder, const QString &device, const QString &defaultProvider = {}, bool network = false)
{
    QByteArray text;
    const auto entry = [&](const QString &name, const QString &value) { text += (name + "\r\n" + value + "\r\n\r\n").toLocal8Bit(); };
    entry(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"));
    if (network) {
        entry(QStringLiteral("[HOST Interface]"), QStringLiteral("LAN"));
        entry(QStringLiteral("[IP Settings]"), device);
    } else {
        entry(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"));
        entry(QStringLiteral("[COM port]"), device);
        entry(QStringLiteral("[COM Settings]"), QStringLiteral("115200,n,8,1"));
    }
    entry(QStringLiteral("[working dir]"), folder + u'/');
    entry(QStringLiteral("[inbox]"), folder + QStringLiteral("/inbox/"));
    entry(QStringLiteral("[outbox]"), folder + QStringLiteral("/sent items/"));
    entry(QStringLiteral("[egc]"), folder + QStringLiteral("/egc/"));
    entry(QStringLiteral("[addressbook]"), folder + QStringLiteral("/addressbook/"));
    if (!defaultProvider.isEmpty())
        entry(QStringLiteral("[Default ISP]"), defaultProvider);
    return text + "[End Of File]\r\n";
}

// What a unit says of itself in "st -v" and "st -i" to be of a model that types files with
// " -b" alone: a 6410 A/B (model 1) or an aeronautical unit (model 6); an empty model leaves
// the 6470C it is. False for any other model.
inline bool BecomeModel(TransceiverIdentity &identity, const QString &model)
{
    if (model == QStringLiteral("1")) {
        identity.model = "6410";
        identity.softwareTitle = "Inmarsat-C Software";
        identity.terminalClass = "Maritime";
    } else if (model == QStringLiteral("6")) {
        identity.model = "6440A";
        identity.terminalClass = "Aeronautical (Aero)";
    } else if (!model.isEmpty()) {
        return false;
    }
    return true;
}

// A soak's command line (the program, --rounds, --seed, --keep, --model, --prompt, --link) and
// the data folder it runs the program in.
struct Run
{
    std::unique_ptr<QTemporaryDir> work;
    QString folder;
    QString program;   // the copy in the data folder: the program keeps its data beside itself
    int rounds = 0;
    quint32 seed = 0;
    bool keep = false;
    QString model;       // "1", "6" or empty for a 6470C
    QByteArray prompt;   // the unit's
    bool network = false;   // the program reaches the unit over TCP, not a serial device
    // The soak's own options: those given, and those with a default, by name.
    QHash<QString, QString> options;

    // Starts the program in the data folder, offscreen, its per-user settings kept there too;
    // false when it did not start.
    bool StartProgram(QProcess &process) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, {});
        return process.waitForStarted(10000);
    }
};

// Reads the command line, copies the program into a new data folder and starts sim on a
// pseudo-terminal there, with the settings file that points the program at it. Nothing, once
// said why, when any of it fails.
inline std::optional<Run> Prepare(const QCoreApplication &app, TransceiverSim &sim, const QString &description,
                                  const QString &roundsHelp, const QString &defaultRounds, const QString &defaultProvider = {},
                                  const QList<QCommandLineOption> &ownOptions = {})
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("The program to run (build/src/brevanto)."));
    const QCommandLineOption rounds(QStringLiteral("rounds"), roundsHelp, QStringLiteral("n"), defaultRounds);
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the random choices."), QStringLiteral("n"),
                                  QStringLiteral("1"));
    const QCommandLineOption keep(QStringLiteral("keep"), QStringLiteral("Keep the data folder and print its path."));
    const QCommandLineOption model(QStringLiteral("model"),
                                   QStringLiteral("The unit's model: 1 or 6 type files with \" -b\" alone (default: a 6470C)."),
                                   QStringLiteral("n"));
    const QCommandLineOption prompt(QStringLiteral("prompt"), QStringLiteral("The unit's prompt (default \"can0:/$ \")."),
                                    QStringLiteral("text"), QStringLiteral("can0:/$ "));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("serial (default) or tcp: the network link, on loopback. Without a network of "
                                                 "its own the program looks for units on the network: run the soak under "
                                                 "\"unshare -n\" with the loopback device up."),
                                  QStringLiteral("kind"), QStringLiteral("serial"));
    parser.addOptions({rounds, seed, keep, model, prompt, link});
    parser.addOptions(ownOptions);
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);

    Run run;
    run.work = std::make_unique<QTemporaryDir>();
    run.keep = parser.isSet(keep);
    run.work->setAutoRemove(!run.keep);
    run.folder = run.work->path();
    run.program = run.folder + QStringLiteral("/brevanto");
    run.rounds = parser.value(rounds).toInt();
    run.seed = parser.value(seed).toUInt();
    run.model = parser.value(model);
    run.prompt = parser.value(prompt).toLatin1();
    run.network = parser.value(link) == QStringLiteral("tcp");
    for (const QCommandLineOption &option : ownOptions)
        if (parser.isSet(option) || !option.defaultValues().isEmpty())
            run.options.insert(option.names().first(), option.valueName().isEmpty() ? QString() : parser.value(option));
    QTextStream out(stdout);
    if (!BecomeModel(sim.Unit().Identity(), run.model) || run.prompt.isEmpty()
        || (!run.network && parser.value(link) != QStringLiteral("serial"))) {
        out << "The model is 1 or 6, the prompt is not empty, and the link is serial or tcp." << Qt::endl;
        return std::nullopt;
    }
    sim.SetPrompt(run.prompt);
    if (!QFile::copy(parser.positionalArguments().first(), run.program)) {
        out << "Cannot copy the program." << Qt::endl;
        return std::nullopt;
    }
    QFile::setPermissions(run.program, QFile::permissions(run.program) | QFileDevice::ExeOwner);
    const QString device = run.folder + QStringLiteral("/transceiver");
    const bool started = run.network ? sim.StartTcp() : sim.StartPty(device);
    const QString address = run.network ? QStringLiteral("127.0.0.1:%1").arg(sim.TcpPort()) : device;
    if (!started || !WriteFile(run.folder + QStringLiteral("/Brevanto.ini"), Settings(run.folder, address, defaultProvider, run.network))) {
        out << "Cannot start the simulated transceiver." << Qt::endl;
        return std::nullopt;
    }
    return run;
}
}
