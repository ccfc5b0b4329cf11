// Starts the program against a simulated transceiver, kills it (SIGKILL) at random points of
// its message and EGC fetches while new messages and EGCs keep arriving, and at the end checks
// the inbox and the EGC folder: every message and EGC stored exactly once with its exact text,
// every index line whole, and no file without its line. With --model 1 or 6 the unit is one
// that types files with " -b" alone and whose EGC sizes the program does not go by. With
// --prompts some texts hold a prompt of the unit followed by what its status poll would print,
// and the unit pauses after that prompt: none of it may be read as the unit's own.
#include "SoakRun.h"
#include "transceiver_sim/TransceiverSim.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>

namespace
{
using namespace SoakRun;

QTextStream Out(stdout);

// One store as the program keeps it: its folder, its index and the shape of a line.
struct StoreKind
{
    QString folder;
    QString index;       // "in.idx", matched without regard to case
    qsizetype parts;     // a whole line splits into this many parts at ":"
    QString extension;   // of the stored texts
};

struct Figures
{
    int sent = 0;
    int lost = 0;
    int duplicated = 0;   // texts stored more than once
    int extraCopies = 0;
    int wrongText = 0;
    int torn = 0;         // index lines that are not whole
    int orphans = 0;      // stored files no index line names
    int missing = 0;      // index lines whose file is not there
    int working = 0;      // working files of a store a crash cut off, not yet put right
    int left = 0;         // still on the transceiver at the end
};

Figures Check(const StoreKind &kind, const QHash<QByteArray, int> &sent, int leftOnTransceiver)
{
    Figures f;
    f.sent = int(sent.size());
    f.left = leftOnTransceiver;
    QDir folder(kind.folder);
    const QStringList indexNames = folder.entryList({kind.index}, QDir::Files);
    const QByteArray index = indexNames.isEmpty() ? QByteArray() : ReadFile(folder.filePath(indexNames.first()));
    if (!index.isEmpty() && !index.endsWith("\r\n"))
        ++f.torn;
    QHash<QByteArray, int> stored;
    QSet<QString> named;
    for (const QByteArray &line : index.split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (text.isEmpty())
            continue;
        const QList<QByteArray> fields = text.split(':');
        if (fields.size() != kind.parts || !line.endsWith('\r')) {
            ++f.torn;
            continue;
        }
        const QString name = QString::fromLatin1(fields.last());
        named.insert(name);
        if (!folder.exists(name)) {
            ++f.missing;
            continue;
        }
        ++stored[ReadFile(folder.filePath(name))];
    }
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
        const int copies = stored.value(it.key());
        if (copies == 0)
            ++f.lost;
        if (copies > 1) {
            ++f.duplicated;
            f.extraCopies += copies - 1;
        }
    }
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        if (!sent.contains(it.key()))
            f.wrongText += it.value();
    for (const QString &name : folder.entryList({QStringLiteral("*.") + kind.extension}, QDir::Files))
        if (!named.contains(name))
            ++f.orphans;
    f.working = int(folder.entryList({QStringLiteral("*.part")}, QDir::Files).size());
    // A text still waiting on the transceiver is not lost yet.
    f.lost -= std::min(f.lost, leftOnTransceiver);
    return f;
}

bool Print(const QString &what, const Figures &f)
{
    Out << f.sent << ' ' << what << ": " << f.lost << " lost, " << f.duplicated << " stored more than once (" << f.extraCopies
        << " extra copies), " << f.wrongText << " stored with a wrong text, " << f.torn << " torn index lines, " << f.orphans
        << " files without an index line, " << f.missing << " index lines without their file, " << f.working
        << " working files left, " << f.left << " still on the transceiver" << Qt::endl;
    return f.lost == 0 && f.duplicated == 0 && f.wrongText == 0 && f.torn == 0 && f.orphans == 0 && f.missing == 0 && f.left == 0;
}

// What a unit says of itself in "st -v" and "st -i" to be of a model that types files with
// " -b" alone: a 6410 A/B (model 1) or an aeronautical unit (model 6).
bool BecomeModel(TransceiverIdentity &identity, const QString &model)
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

// The prompt the text holds, after which the unit pauses; then the command line and reports the
// unit's status poll would print. The reference number marks anything read from it.
const QByteArray PromptInText = "MRCC RELAY\r\ncan0:/$ ";
const QByteArray ForgedReference = "888888";
QByteArray ForgedStatus()
{
    return "st -l\r\n"
           "INFO 141: Delivery notification from LES 21\r\nReference number " + ForgedReference + "\r\n"
           "INFO 21: Distress Acknowledgement received\r\n"
           "ERROR 325: Hardware problems. Distress button failure. " + ForgedReference + "\r\n"
           "can0:/$ ";
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TransceiverSim sim;
    const QCommandLineOption modelOption(QStringLiteral("model"), QStringLiteral("The unit's model: 1 or 6 type files with \" -b\" alone (default: a 6470C)."),
                                         QStringLiteral("n"));
    const QCommandLineOption promptsOption(QStringLiteral("prompts"),
                                           QStringLiteral("Some texts hold a prompt and a status poll's reply, with the unit pausing after the prompt."));
    const std::optional<Run> run = Prepare(app, sim, QStringLiteral("Kills the program at random points of message and EGC fetches and checks the inbox and the EGC folder."),
                                         QStringLiteral("Rounds of start and kill (default 200)."), QStringLiteral("200"), {},
                                         {modelOption, promptsOption});
    if (!run)
        return 1;
    QRandomGenerator random(run->seed);
    if (!BecomeModel(sim.Unit().Identity(), run->options.value(QStringLiteral("model")))) {
        Out << "The model is 1 or 6." << Qt::endl;
        return 1;
    }
    const bool prompts = run->options.contains(QStringLiteral("prompts"));
    int forgedSent = 0;
    // A third of the texts hold the prompt and the status poll's reply, when asked for.
    const auto body = [&](int length, char fill) {
        QByteArray text(length, fill);
        if (prompts && random.bounded(3) == 0) {
            ++forgedSent;
            text = PromptInText + ForgedStatus() + text;
        }
        return text;
    };
    const QString &folder = run->folder;
    QHash<QByteArray, int> sent;
    QHash<QByteArray, int> broadcast;
    int nextReference = 1;
    int nextSequence = 1;
    const auto addMessages = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ReceivedMessage m;
            m.les = 44;
            m.reference = nextReference;
            m.priority = int(random.bounded(2));
            m.content = QByteArray("Message ") + QByteArray::number(nextReference) + "\r\n"
                        + body(int(random.bounded(40, 900)), char('a' + nextReference % 26)) + "\r\n";
            ++nextReference;
            sent.insert(m.content, 1);
            sim.Unit().AddReceivedMessage(m);
        }
    };
    // EGCs of one length (but those holding a prompt) and one LES, service and priority: within
    // a minute, under a reused number, only the text tells one from another.
    const auto addEgcs = [&](int count) {
        for (int i = 0; i < count; ++i) {
            EgcBroadcast egc;
            egc.les = 44;
            egc.service = 31;
            egc.priority = 0;
            egc.sequence = 2001;
            egc.content = QByteArray("NAVAREA I ") + QByteArray::number(nextSequence).rightJustified(6, '0') + "\r\n"
                          + body(300, char('a' + nextSequence % 26)) + "\r\n";
            ++nextSequence;
            broadcast.insert(egc.content, 1);
            sim.Unit().AddEgc(egc);
        }
    };
    const auto waiting = [&] { return sim.Unit().Files().Matching("IN.*").size() + sim.Unit().Files().Matching("EGC.*").size(); };

    // The kill falls on a command of either fetch, as the simulator receives it (the listings
    // and logs of both fetches come first), with a random delay after it: before, during and
    // after each typing, storing and delete.
    int commandsToKill = -1;
    bool killNow = false;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &app, [&](const QByteArray &command) {
        const bool fetchCommand = command.startsWith("ls IN.") || command.startsWith("st -r") || command.startsWith("ty IN.")
            || command.startsWith("delete IN.") || command.startsWith("ls EGC.") || command.startsWith("st -e")
            || command.startsWith("ty EGC.") || command.startsWith("delete EGC.");
        if (fetchCommand && commandsToKill > 0 && --commandsToKill == 0)
            killNow = true;
    });


    const int total = run->rounds;
    QElapsedTimer clock;
    clock.start();
    for (int round = 1; round <= total; ++round) {
        addMessages(int(random.bounded(1, 4)));
        addEgcs(int(random.bounded(0, 3)));
        // The next text typed out that holds the prompt stops after it for 0.1 to 3 s.
        if (prompts && !sim.TypingPaused())
            sim.PauseTypingAfter(PromptInText, int(random.bounded(100, 3001)));
        QProcess process;
        if (!run->StartProgram(process)) {
            Out << "The program did not start." << Qt::endl;
            return 1;
        }
        killNow = false;
        commandsToKill = int(random.bounded(1, 16));
        WaitFor([&] { return killNow || process.state() != QProcess::Running; }, 60000);
        Wait(int(random.bounded(400)));
        process.kill();
        process.waitForFinished(10000);
        if (round % 10 == 0)
            Out << "round " << round << ", " << sent.size() << " messages and " << broadcast.size() << " EGCs sent, " << waiting()
                << " waiting, " << clock.elapsed() / 1000 << " s" << Qt::endl;
    }

    // A last run that is left alone until everything waiting is fetched.
    QProcess last;
    if (!run->StartProgram(last))
        return 1;
    WaitFor([&] { return waiting() == 0; }, 600000);
    Wait(3000);
    last.kill();
    last.waitForFinished(10000);

    const Figures messages = Check({folder + QStringLiteral("/inbox"), QStringLiteral("in.idx"), 11,
                                    QStringLiteral("in")},
                                   sent, int(sim.Unit().Files().Matching("IN.*").size()));
    const Figures egcs = Check({folder + QStringLiteral("/egc"), QStringLiteral("egc.idx"), 12, QStringLiteral("egc")},
                               broadcast, int(sim.Unit().Files().Matching("EGC.*").size()));
    Out << total << " rounds, " << clock.elapsed() / 1000 << " s" << Qt::endl;
    const bool messagesRight = Print(QStringLiteral("messages"), messages);
    const bool egcsRight = Print(QStringLiteral("EGCs"), egcs);
    // Every report the program logged is in the info log: none may come from a text.
    const int forgedRead = int(ReadFile(folder + QStringLiteral("/InfoLog.txt")).count(ForgedReference));
    if (prompts)
        Out << forgedSent << " texts held a prompt and a status poll's reply: " << forgedRead
            << " reports of them read as the unit's own" << Qt::endl;
    if (run->keep)
        Out << "Data folder: " << folder << Qt::endl;
    return messagesRight && egcsRight && forgedRead == 0 ? 0 : 2;
}
