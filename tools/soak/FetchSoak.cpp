// Starts the program against a simulated transceiver, kills it (SIGKILL) at random points of
// its message and EGC fetches while new messages and EGCs keep arriving, and at the end checks
// the inbox and the EGC folder: every message and EGC stored exactly once with its exact text,
// every index line whole, and no file without its line. Some texts hold the unit's prompt, what
// its status poll would print and the words it prints as it starts again, and the rounds bring
// in turn a unit that pauses just under the command time-out after a prompt inside a text, one
// that types a message past the size it listed, a report file typed without a heading, a unit
// that restarts where it would have typed a file, and a kill while the unit types, which leaves
// the rest of the text on the line for the next run. Nothing of any text may be read as the
// unit's own: the sent items hold lines that only the unit's own reports may move. With
// --model 1 or 6 the unit is one that types files with " -b" alone and whose EGC sizes the
// program does not go by; --prompt sets the unit's prompt. With --prompts a third of the texts
// hold a prompt followed by what a status poll would print, and the unit pauses after that
// prompt.
#include "HostileText.h"
#include "SoakRun.h"
#include "transceiver_sim/TransceiverSim.h"

#include "sent/OutboxIndexLine.h"
#include "sent/OutboxStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTextStream>
#include <QTimer>

namespace
{
using namespace SoakRun;

QTextStream Out(stdout);

enum class Fault
{
    Kill,                // at a random command of the fetches
    PauseUnderTimeOut,   // just under the command time-out after a prompt inside a text of known length
    PastListedLength,    // a message typed past the size its listing gives
    ReportFile,          // ERROR 253 and a report file typed without a heading
    RestartAtType,       // the unit restarts after a "ty" echo, or before it reads the "ty"
    KillWhileTyping,     // the rest of the text is left on the line for the next run
    Faults
};
const char *const FaultNames[int(Fault::Faults)] = {"plain kills", "pauses just under the time-out", "texts past their listed length",
                                                    "report files", "restarts at \"ty\"", "kills while the unit typed"};

// One store as the program keeps it: its folder, its index and the shape of a line.
struct StoreKind
{
    QString folder;
    QString index;       // "in.idx", matched without regard to case
    qsizetype parts;     // a whole line splits into this many parts at ":"
    QString extension;   // of the stored texts
};

// Each text sent, by every form it may rightly be stored in: its bytes and, for a text the unit
// types past the size it listed, the listed bytes alone as well; and the fault of the round that
// brought it, which a stored text of its first line but not of its bytes is put down to too.
struct SentTexts
{
    QHash<QByteArray, int> idOf;
    QHash<QByteArray, int> idOfFirstLine;
    QList<Fault> faultOf;

    int Count() const { return int(faultOf.size()); }
    int Add(const QByteArray &text, Fault fault)
    {
        const int id = Count();
        idOf.insert(text, id);
        idOfFirstLine.insert(FirstLine(text), id);
        faultOf.append(fault);
        return id;
    }
    void AddForm(int id, const QByteArray &text) { idOf.insert(text, id); }
    static QByteArray FirstLine(const QByteArray &text) { return text.left(text.indexOf('\n')); }
};

// A count in all and by the fault of the round that brought the text.
struct Tally
{
    int all = 0;
    int byFault[int(Fault::Faults)] = {};

    void Add(Fault fault, int n = 1)
    {
        all += n;
        byFault[int(fault)] += n;
    }
};

struct Figures
{
    int sent = 0;
    Tally lost;
    Tally duplicated;     // texts stored more than once
    int extraCopies = 0;
    Tally wrongText;      // put down to a round when their first line is a sent text's
    int torn = 0;         // index lines that are not whole
    int orphans = 0;      // stored files no index line names
    int missing = 0;      // index lines whose file is not there
    int working = 0;      // working files of a store a crash cut off, not yet put right
    int left = 0;         // still on the transceiver at the end
};

Figures Check(const StoreKind &kind, const SentTexts &sent, int leftOnTransceiver)
{
    Figures f;
    f.sent = sent.Count();
    f.left = leftOnTransceiver;
    QDir folder(kind.folder);
    const QStringList indexNames = folder.entryList({kind.index}, QDir::Files);
    const QByteArray index = indexNames.isEmpty() ? QByteArray() : ReadFile(folder.filePath(indexNames.first()));
    if (!index.isEmpty() && !index.endsWith("\r\n"))
        ++f.torn;
    QHash<int, int> copies;
    QSet<QString> named;
    int wrongUnknown = 0;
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
        const QByteArray stored = ReadFile(folder.filePath(name));
        if (const int id = sent.idOf.value(stored, -1); id >= 0)
            ++copies[id];
        else if (const int like = sent.idOfFirstLine.value(SentTexts::FirstLine(stored), -1); like >= 0)
            f.wrongText.Add(sent.faultOf.at(like));
        else
            ++wrongUnknown;
    }
    f.wrongText.all += wrongUnknown;
    // A text still waiting on the transceiver is not lost yet: the last ones sent wait longest.
    int stillWaiting = leftOnTransceiver;
    for (int id = sent.Count() - 1; id >= 0; --id) {
        const int stored = copies.value(id);
        if (stored == 0 && stillWaiting > 0)
            --stillWaiting;
        else if (stored == 0)
            f.lost.Add(sent.faultOf.at(id));
        if (stored > 1) {
            f.duplicated.Add(sent.faultOf.at(id));
            f.extraCopies += stored - 1;
        }
    }
    for (const QString &name : folder.entryList({QStringLiteral("*.") + kind.extension}, QDir::Files))
        if (!named.contains(name))
            ++f.orphans;
    f.working = int(folder.entryList({QStringLiteral("*.part")}, QDir::Files).size());
    return f;
}

// " (3 <fault>, 1 <fault>)" for the faults a tally holds.
QString ByFault(const Tally &tally)
{
    QStringList parts;
    for (int i = 0; i < int(Fault::Faults); ++i)
        if (tally.byFault[i] > 0)
            parts.append(QStringLiteral("%1 %2").arg(tally.byFault[i]).arg(QLatin1String(FaultNames[i])));
    return parts.isEmpty() ? QString() : QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + u')';
}

bool Print(const QString &what, const Figures &f)
{
    Out << f.sent << ' ' << what << ": " << f.lost.all << " lost" << ByFault(f.lost) << ", " << f.duplicated.all
        << " stored more than once" << ByFault(f.duplicated) << " (" << f.extraCopies << " extra copies), " << f.wrongText.all
        << " stored with a wrong text" << ByFault(f.wrongText) << ", " << f.torn << " torn index lines, " << f.orphans
        << " files without an index line, " << f.missing << " index lines without their file, " << f.working
        << " working files left, " << f.left << " still on the transceiver" << Qt::endl;
    return f.lost.all == 0 && f.duplicated.all == 0 && f.wrongText.all == 0 && f.torn == 0 && f.orphans == 0 && f.missing == 0
        && f.left == 0;
}

// The prompt the --prompts texts hold, after which the unit pauses; then the command line and
// reports the unit's status poll would print.
QByteArray PromptInText(const QByteArray &prompt)
{
    return "MRCC RELAY\r\n" + prompt;
}

// The unit's own names the forged reports give, and the sent items that hold them: messages the
// unit took and has not reported on yet. Only its own reports may move them, and only its own
// restart may clear them.
const QByteArray NotifiedFile = "OUT.001";
const QByteArray SentFile = "OUT.002";
QByteArray WaitingSentItems()
{
    QByteArray index;
    for (int n = 1; n <= 3; ++n) {
        OutboxIndexLine line;
        line.FileName = QStringLiteral("2601010%1.out").arg(n);
        line.Destination = QStringLiteral("ops@example.com");
        line.Les = QStringLiteral("044");
        line.Network = QStringLiteral("E-mail");
        line.Date = QStringLiteral("26-01-01");
        line.Time = QStringLiteral("12:0%1").arg(n);
        line.Size = QStringLiteral(" 100");
        line.RefNo = QStringLiteral("OUT.00%1").arg(n);
        line.Status = OutboxStatus::Sending;
        line.Day = line.Month = QStringLiteral("1");
        line.Hour = QStringLiteral("12");
        line.Minute = QString::number(n);
        line.ToNames = QStringLiteral("ops");
        line.Subject = QStringLiteral("Soak");
        index += line.Text().toLatin1() + "\r\n";
    }
    return index;
}

// The fields of the sent-items lines by file name and, as distress alerts share theirs, by how
// many lines of that name came before.
QHash<QByteArray, QList<QByteArray>> SentItemLines(const QByteArray &index)
{
    QHash<QByteArray, QList<QByteArray>> lines;
    QHash<QByteArray, int> seen;
    for (const QByteArray &line : index.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.isEmpty())
            continue;
        const QList<QByteArray> fields = text.split(';');
        lines.insert(fields.first() + '#' + QByteArray::number(seen[fields.first()]++), fields);
    }
    return lines;
}

// How the sent items differ from the lines they started the run with: lines changed, added or
// gone, and of the changed ones those only cleared ("MES Cleared") as by a restart of the unit.
struct SentItemsChange
{
    int changed = 0;
    int cleared = 0;
};

SentItemsChange CompareSentItems(const QByteArray &before, const QByteArray &after)
{
    SentItemsChange change;
    const auto was = SentItemLines(before);
    const auto now = SentItemLines(after);
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const QList<QByteArray> old = was.value(it.key());
        if (old == it.value())
            continue;
        QList<QByteArray> clearedOld = old;
        if (!old.isEmpty() && old.size() > OutboxIndexLine::StatusField)
            clearedOld[OutboxIndexLine::StatusField] = OutboxStatus::MesCleared.toLatin1();
        if (!old.isEmpty() && clearedOld == it.value())
            ++change.cleared;
        else
            ++change.changed;
    }
    for (auto it = was.cbegin(); it != was.cend(); ++it)
        change.changed += !now.contains(it.key());
    return change;
}

enum class RestartKind
{
    AfterEcho,        // the echo, then the starting line in place of the answer
    BeforeEchoLost,   // the starting line; the "ty" is lost in the restart
    BeforeEchoTaken,  // the starting line, then the echo and the typed file
    Kinds
};
const char *const RestartNames[int(RestartKind::Kinds)] = {"after the echo", "before the echo, the line lost",
                                                           "before the echo, the line taken"};

// What the unit received from one run of the program.
struct RunTally
{
    int commands = 0;
    int statusPolls = 0;
    int commandsAtLastPoll = 0;
    int distressQueries = 0;   // "se -g" that the distress reports ask, not the start
    QList<int> unvouchedQueries;   // the command numbers of "se -g" not yet told apart
};
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TransceiverSim sim;
    const QCommandLineOption promptsOption(QStringLiteral("prompts"),
                                           QStringLiteral("A third of the texts hold a prompt and a status poll's reply, with the unit pausing after the prompt."));
    const std::optional<Run> run = Prepare(app, sim, QStringLiteral("Kills the program at random points of message and EGC fetches and checks the inbox and the EGC folder."),
                                         QStringLiteral("Rounds of start and kill (default 200)."), QStringLiteral("200"), {},
                                         {promptsOption});
    if (!run)
        return 1;
    QRandomGenerator random(run->seed);
    const QByteArray &prompt = run->prompt;
    const bool prompts = run->options.contains(QStringLiteral("prompts"));
    // A 6470C knows its EGCs' sizes; the others' EGCs end where the unit echoes the next line.
    const bool egcSizesKnown = run->model.isEmpty();
    const QString &folder = run->folder;
    const QString sentItemsIndex = folder + QStringLiteral("/sent items/OUT.IDX");
    const QByteArray waitingSentItems = WaitingSentItems();
    QDir(folder).mkpath(QStringLiteral("sent items"));
    for (int n = 1; n <= 3; ++n)
        WriteFile(folder + QStringLiteral("/sent items/2601010%1.out").arg(n), "Soak\r\n");

    int promptTexts = 0;
    int hostileTexts = 0;
    // A third of the texts hold the prompt and the status poll's reply, when asked for; a
    // quarter hold a relay of the status poll and the restart words.
    const auto body = [&](int length, char fill) {
        QByteArray text(length, fill);
        if (prompts && random.bounded(3) == 0) {
            ++promptTexts;
            text = PromptInText(prompt) + HostileText::StatusPoll(prompt, NotifiedFile, SentFile).mid(prompt.size()) + text;
        }
        if (random.bounded(4) == 0) {
            ++hostileTexts;
            text += "\r\n" + HostileText::Relay(prompt, NotifiedFile, SentFile);
        }
        return text;
    };
    SentTexts sent;
    SentTexts broadcast;
    Fault roundFault = Fault::Kill;
    int nextReference = 1;
    int nextSequence = 1;
    // A message whose unit types pastListing after the bytes its listing counts: it may be
    // stored with or without them.
    const auto addMessage = [&](const QByteArray &text, const QByteArray &pastListing = {}) {
        ReceivedMessage m;
        m.les = 44;
        m.reference = nextReference;
        m.priority = int(random.bounded(2));
        const QByteArray listed = QByteArray("Message ") + QByteArray::number(nextReference) + "\r\n" + text + "\r\n";
        m.content = listed + pastListing;
        ++nextReference;
        const int id = sent.Add(m.content, roundFault);
        if (!pastListing.isEmpty()) {
            m.listedSize = listed.size();
            sent.AddForm(id, listed);
        }
        return sim.Unit().AddReceivedMessage(m);
    };
    const auto addMessages = [&](int count) {
        for (int i = 0; i < count; ++i)
            addMessage(body(int(random.bounded(40, 900)), char('a' + nextReference % 26)));
    };
    // EGCs of one length (but those holding a prompt) and one LES, service and priority: within
    // a minute, under a reused number, only the text tells one from another.
    const auto addEgc = [&](const QByteArray &text) {
        EgcBroadcast egc;
        egc.les = 44;
        egc.service = 31;
        egc.priority = 0;
        egc.sequence = 2001;
        egc.content = QByteArray("NAVAREA I ") + QByteArray::number(nextSequence).rightJustified(6, '0') + "\r\n" + text + "\r\n";
        ++nextSequence;
        broadcast.Add(egc.content, roundFault);
        sim.Unit().AddEgc(egc);
    };
    const auto addEgcs = [&](int count) {
        for (int i = 0; i < count; ++i)
            addEgc(body(300, char('a' + nextSequence % 26)));
    };
    const auto waiting = [&] { return sim.Unit().Files().Matching("IN.*").size() + sim.Unit().Files().Matching("EGC.*").size(); };

    RunTally tally;
    // The kill falls on the given command after it is armed, counting fetch commands alone or
    // every command, with a random delay after it.
    int commandsToKill = -1;
    bool fetchCommandsOnly = true;
    bool killNow = false;
    const auto armKill = [&](int commands, bool fetchOnly) {
        killNow = false;
        commandsToKill = commands;
        fetchCommandsOnly = fetchOnly;
    };
    QByteArray typedTarget;   // a message whose "ty" the round waits for
    bool targetTyped = false;
    bool reportTyped = false;
    std::optional<RestartKind> restartAtType;
    bool restarted = false;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &app, [&](const QByteArray &command) {
        const QByteArray line = command.simplified();
        const QList<QByteArray> words = line.split(' ');
        ++tally.commands;
        // As it learns which unit it has, the program of a 6470C asks for the distress
        // generator's settings ("se -g") and at once for the option's stations ("se -m
        // ALL_OCEANS"); a "se -g" without the other comes from a distress report read.
        if (line == "se -m ALL_OCEANS" && !tally.unvouchedQueries.isEmpty())
            tally.unvouchedQueries.removeLast();
        tally.distressQueries += int(tally.unvouchedQueries.removeIf([&](int at) { return tally.commands - at >= 3; }));
        if (line == "se -g")
            tally.unvouchedQueries.append(tally.commands);
        if (line == "st -l") {
            ++tally.statusPolls;
            tally.commandsAtLastPoll = tally.commands;
        }
        const bool typing = line.startsWith("ty IN.") || line.startsWith("ty EGC.");
        targetTyped = targetTyped || (typing && words.value(1).toUpper() == typedTarget);
        reportTyped = reportTyped || line.startsWith("type REPORT.");
        if (typing && restartAtType) {
            switch (*std::exchange(restartAtType, std::nullopt)) {
            case RestartKind::AfterEcho:
                sim.RestartOnCommand(command);
                break;
            case RestartKind::BeforeEchoLost:
                // The line comes in while the unit starts again: it is never read.
                sim.RestartUnit();
                sim.SetSilent(true);
                QTimer::singleShot(0, &sim, [&sim] { sim.SetSilent(false); });
                break;
            case RestartKind::BeforeEchoTaken:
                sim.RestartUnit();
                break;
            case RestartKind::Kinds:
                break;
            }
            restarted = true;
        }
        const bool fetchCommand = typing || line.startsWith("ls IN.") || line.startsWith("st -r") || line.startsWith("delete IN.")
            || line.startsWith("ls EGC.") || line.startsWith("st -e") || line.startsWith("delete EGC.");
        if (commandsToKill > 0 && (fetchCommand || !fetchCommandsOnly) && --commandsToKill == 0)
            killNow = true;
    });

    // What each run leaves in the sent items: lines changed by a text, and cleared lines where
    // the unit did not restart.
    int forgedRecords = 0;
    int forgedSentItems = 0;
    int clearedByText = 0;
    int forgedDistressQueries = 0;
    Tally forged;   // all of them, by the round's fault
    int lastRestartRound = -2;
    QList<QByteArray> ownReportsWaiting;   // references of the unit's own reports not read yet
    int ownReports = 0;
    const QString infoLogPath = folder + QStringLiteral("/InfoLog.txt");
    const auto startRun = [&](QProcess &process) {
        tally = {};
        return run->StartProgram(process);
    };
    const auto endRun = [&](QProcess &process, int round) {
        process.kill();
        process.waitForFinished(10000);
        // Every report the program logged in the run is in the info log: none may come from a
        // text. The log is read and emptied after each run, as it keeps only its newest lines.
        const QByteArray infoLog = ReadFile(infoLogPath);
        QFile::remove(infoLogPath);
        const int records = HostileText::MarkedLines(infoLog);
        ownReportsWaiting.removeIf([&](const QByteArray &reference) { return infoLog.contains("Reference number " + reference); });
        const SentItemsChange change = CompareSentItems(waitingSentItems, ReadFile(sentItemsIndex));
        // The unit's restart clears them rightly, in its round or, read late, in the next.
        const int cleared = round - lastRestartRound > 1 ? change.cleared : 0;
        forgedRecords += records;
        forgedSentItems += change.changed;
        clearedByText += cleared;
        forgedDistressQueries += tally.distressQueries;
        forged.Add(roundFault, records + change.changed + cleared + tally.distressQueries);
        WriteFile(sentItemsIndex, waitingSentItems);
    };
    const auto running = [](QProcess &process) { return process.state() == QProcess::Running; };
    WriteFile(sentItemsIndex, waitingSentItems);

    const int total = run->rounds;
    int faultsDone[int(Fault::Faults)] = {};
    int restartsDone[int(RestartKind::Kinds)] = {};
    int leftWithRestartWords = 0;
    QElapsedTimer clock;
    clock.start();
    for (int round = 1; round <= total; ++round) {
        const auto fault = static_cast<Fault>(round % int(Fault::Faults));
        roundFault = fault;
        // A pause of the round before, cut short by its kill, is over first: the round's own
        // pause is the only one.
        WaitFor([&] { return !sim.TypingPaused(); }, 10000);
        addMessages(int(random.bounded(1, 4)));
        addEgcs(int(random.bounded(0, 3)));
        // The next text typed out that holds the prompt stops after it for 0.1 to 3 s.
        if (prompts && !sim.TypingPaused() && fault != Fault::PauseUnderTimeOut && fault != Fault::KillWhileTyping
            && fault != Fault::ReportFile)
            sim.PauseTypingAfter(PromptInText(prompt), int(random.bounded(100, 3001)));
        const QByteArray tag = QByteArray::number(round);
        const QByteArray relay = HostileText::Relay(prompt, NotifiedFile, SentFile);
        typedTarget.clear();
        targetTyped = false;
        reportTyped = false;
        switch (fault) {
        case Fault::PauseUnderTimeOut: {
            // After the prompt ending a line the unit is silent for 3.5 to 3.99 s, then goes on
            // with what a status poll would print: in a message, or in an EGC whose size the
            // program knows.
            const QByteArray marker = "POSITION " + tag + "\r\n" + prompt;
            const QByteArray text = QByteArray(int(random.bounded(40, 400)), 'p') + "\r\n" + marker
                + HostileText::StatusPoll(prompt, NotifiedFile, SentFile).mid(prompt.size()) + HostileText::Restart(prompt) + "END";
            if (egcSizesKnown && random.bounded(2) == 0)
                addEgc(text);
            else
                addMessage(text);
            sim.PauseTypingAfter(marker, int(random.bounded(3500, 3991)));
            break;
        }
        case Fault::PastListedLength:
            typedTarget = addMessage(QByteArray(int(random.bounded(40, 400)), 'l'), relay);
            break;
        case Fault::ReportFile: {
            // A prompt, a status poll's echo and records, and the unit's pause after the first
            // prompt or after the last.
            const QByteArray name = "REPORT." + QByteArray::number(round % 1000).rightJustified(3, '0');
            const QByteArray first = "REPORT " + tag + "\r\n" + prompt;
            const QByteArray last = "REPORT " + tag + " ENDS\r\n" + prompt;
            const QByteArray report = "POSITION " + first + HostileText::StatusPoll(prompt, NotifiedFile, SentFile).mid(prompt.size())
                + "\r\n" + last + "\r\n";
            sim.Unit().Files().Store(name, report, sim.Unit().Now());
            sim.Unit().QueueReport({ReportRecord::Kind::Error, 253, {"Hardware problems. See " + name}});
            sim.PauseTypingAfter(random.bounded(2) == 0 ? first : last, int(random.bounded(100, 3001)));
            break;
        }
        case Fault::RestartAtType:
            restartAtType = static_cast<RestartKind>((round / int(Fault::Faults)) % int(RestartKind::Kinds));
            ++restartsDone[int(*restartAtType)];
            restarted = false;
            break;
        case Fault::KillWhileTyping: {
            // The unit stops in the middle of a message until the program is killed; the rest,
            // now and then with the restart words, then goes out to nobody.
            const QByteArray marker = "CUT HERE " + tag + "\r\n";
            const bool restartWords = (round / int(Fault::Faults)) % 2 == 1;
            leftWithRestartWords += restartWords;
            addMessage(QByteArray(int(random.bounded(40, 400)), 'k') + "\r\n" + marker + (restartWords ? HostileText::Restart(prompt) : QByteArray())
                       + HostileText::StatusPoll(prompt, NotifiedFile, SentFile) + "\r\nEND OF TEXT");
            sim.PauseTypingAfter(marker);
            break;
        }
        case Fault::Kill:
        case Fault::Faults:
            break;
        }

        QProcess process;
        if (!startRun(process)) {
            Out << "The program did not start." << Qt::endl;
            return 1;
        }
        bool done = false;
        switch (fault) {
        case Fault::Kill:
            armKill(int(random.bounded(1, 16)), true);
            done = true;
            break;
        case Fault::PauseUnderTimeOut:
            done = WaitFor([&] { return sim.TypingPaused() || !running(process); }, 120000) && sim.TypingPaused();
            WaitFor([&] { return !sim.TypingPaused(); }, 10000);
            armKill(int(random.bounded(2, 9)), false);
            break;
        case Fault::PastListedLength:
            done = WaitFor([&] { return targetTyped || !running(process); }, 120000) && targetTyped;
            armKill(int(random.bounded(2, 9)), false);
            break;
        case Fault::ReportFile:
            done = WaitFor([&] { return reportTyped || !running(process); }, 60000) && reportTyped;
            armKill(int(random.bounded(2, 9)), false);
            break;
        case Fault::RestartAtType:
            done = WaitFor([&] { return restarted || !running(process); }, 60000) && restarted;
            restartAtType.reset();
            if (done)
                lastRestartRound = round;
            armKill(int(random.bounded(2, 9)), false);
            break;
        case Fault::KillWhileTyping: {
            done = WaitFor([&] { return sim.TypingPaused() || !running(process); }, 120000) && sim.TypingPaused();
            Wait(int(random.bounded(300)));
            endRun(process, round);
            // The unit finishes typing to a program that is gone; a report of its own waits for
            // the next status poll, which the next run sends after the text left on the line.
            sim.ResumeTyping();
            const QByteArray reference = "7" + QByteArray::number(round).rightJustified(5, '0');
            sim.Unit().QueueReport({ReportRecord::Kind::Info, 141, {"Delivery notification from LES 21", "Reference number " + reference}});
            ownReportsWaiting.append(reference);
            ++ownReports;
            if (!startRun(process))
                return 1;
            // The report is read once the program has gone on after the answer that brought it.
            WaitFor([&] { return (tally.statusPolls > 0 && tally.commands >= tally.commandsAtLastPoll + 2) || !running(process); }, 60000);
            armKill(int(random.bounded(1, 16)), true);
            break;
        }
        case Fault::Faults:
            break;
        }
        faultsDone[int(fault)] += done;
        WaitFor([&] { return killNow || !running(process); }, 60000);
        Wait(int(random.bounded(400)));
        commandsToKill = -1;
        endRun(process, round);
        sim.SetSilent(false);
        if (round % 10 == 0)
            Out << "round " << round << ", " << sent.Count() << " messages and " << broadcast.Count() << " EGCs sent, " << waiting()
                << " waiting, " << clock.elapsed() / 1000 << " s" << Qt::endl;
    }

    // A last run that is left alone until everything waiting is fetched.
    QProcess last;
    if (!startRun(last))
        return 1;
    WaitFor([&] { return waiting() == 0; }, 600000);
    Wait(3000);
    endRun(last, total + 1);

    const Figures messages = Check({folder + QStringLiteral("/inbox"), QStringLiteral("in.idx"), 11, QStringLiteral("in")}, sent,
                                   int(sim.Unit().Files().Matching("IN.*").size()));
    const Figures egcs = Check({folder + QStringLiteral("/egc"), QStringLiteral("egc.idx"), 12, QStringLiteral("egc")}, broadcast,
                               int(sim.Unit().Files().Matching("EGC.*").size()));
    Out << total << " rounds, " << clock.elapsed() / 1000 << " s" << Qt::endl;
    const bool messagesRight = Print(QStringLiteral("messages"), messages);
    const bool egcsRight = Print(QStringLiteral("EGCs"), egcs);
    Out << "faults:";
    for (int i = 0; i < int(Fault::Faults); ++i)
        Out << (i ? ", " : " ") << faultsDone[i] << ' ' << FaultNames[i];
    Out << " (restarts ";
    for (int i = 0; i < int(RestartKind::Kinds); ++i)
        Out << (i ? ", " : "") << restartsDone[i] << ' ' << RestartNames[i];
    Out << "; " << leftWithRestartWords << " texts left on the line with the restart words); " << hostileTexts
        << " texts held a status poll's reply and the restart words";
    if (prompts)
        Out << ", " << promptTexts << " a prompt and a status poll's reply with a pause after the prompt";
    Out << Qt::endl;
    Out << forged.all << " forged" << ByFault(forged) << ": " << forgedRecords << " records of texts in the info log, "
        << forgedSentItems << " sent-items lines changed or added by a text, " << clearedByText
        << " cleared by restart words in a text, " << forgedDistressQueries << " distress generator queries (\"se -g\") after a text"
        << Qt::endl;
    const int ownMissed = int(ownReportsWaiting.size());
    Out << ownMissed << " of the unit's own " << ownReports << " reports waiting behind text left on the line not read"
        << Qt::endl;
    if (run->keep)
        Out << "Data folder: " << folder << Qt::endl;
    return messagesRight && egcsRight && forged.all == 0 && ownMissed == 0 ? 0 : 2;
}
