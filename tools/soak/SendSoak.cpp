// Starts the program against a simulated transceiver, has it send messages posted through its
// electronic forms server, kills it (SIGKILL) after an upload, after an answered "tx" or after
// the first report on a message, and starts it again on the same folder each time. At the end
// it checks the sent items against what the transceiver took: nothing transmitted twice,
// nothing transmitted but shown as not sent, no report on another message's line, and every
// queued message with one whole line.
#include "SoakRun.h"
#include "transceiver_sim/TransceiverSim.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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

namespace
{
using namespace SoakRun;

QTextStream Out(stdout);

bool WaitFor(const std::function<bool()> &condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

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
    QDeadlineTimer deadline(10000);
    while (!answer.contains("</HTML>") && !deadline.hasExpired()) {
        socket.waitForReadyRead(100);
        answer += socket.readAll();
        QCoreApplication::processEvents();
    }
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
    int otherReports = 0;     // a line carries another message's report
    int lost = 0;             // a queued message without a line
    int torn = 0;             // lines that are not whole
    int stillWaiting = 0;     // transmitted, but the line still waits for a report
    int pcCleared = 0;
    int pcClearedTransmitted = 0;
    int failed = 0;
    int failedTransmitted = 0;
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

    // What the transceiver took, in order: its file name for each accepted "tx". The k-th
    // becomes "OUT.00k" and, at the end, reference number 4710 + k.
    QList<QByteArray> taken;
    enum KillPoint
    {
        AfterUpload,
        AfterTx,
        AfterReport,
        KillPoints
    };
    static const char *const killPointNames[KillPoints] = {"after the upload", "after \"tx\"", "after the first report"};
    KillPoint killPoint = AfterUpload;
    QByteArray modemName;   // of the round's message, from its upload command
    bool reached = false;
    bool txSeen = false;
    // The reports the last status poll took from the unit, and when: a program killed right
    // after it may never have read them, and the unit prints a report only once.
    qsizetype lastDrained = 0;
    QElapsedTimer sinceDrain;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &app, [&](const QByteArray &command) {
        const QList<QByteArray> words = command.trimmed().split(' ');
        if (command.startsWith("st -l")) {
            lastDrained = sim.Unit().PendingReports();
            sinceDrain.start();
        }
        if (words.first() == "tx" && words.size() > 1 && sim.Unit().Files().Find(words.at(1)))
            taken.append(words.at(1).toLower());
        if (words.first() == "tr" && words.size() > 1 && modemName.isEmpty())
            modemName = words.at(1).toLower();
        if (modemName.isEmpty() || reached)
            return;
        if (killPoint == AfterUpload && command.toLower() == "ls " + modemName)
            reached = true;
        if (words.first() == "tx" && words.value(1).toLower() == modemName) {
            txSeen = true;
            reached = killPoint == AfterTx;
        }
        // The poll after "tx" brings the unit's first report on the message (INFO 82).
        if (killPoint == AfterReport && txSeen && command.startsWith("st -l"))
            reached = true;
    });


    QRandomGenerator random(run->seed);
    QHash<QString, QByteArray> queued;   // out-file name -> text
    const int total = run->rounds;
    int notAnswered = 0;
    QElapsedTimer clock;
    clock.start();
    int killsAt[KillPoints] = {};
    int reportsAtKill = 0;
    int ended = 0;
    for (int round = 1; round <= total; ++round) {
        QProcess process;
        if (!run->StartProgram(process)) {
            Out << "The program did not start." << Qt::endl;
            return 1;
        }
        killPoint = static_cast<KillPoint>(round % KillPoints);
        modemName.clear();
        reached = false;
        txSeen = false;
        const QByteArray text = "Soak message " + QByteArray::number(round) + ' '
            + QByteArray(int(random.bounded(10, 400)), char('a' + round % 26));
        QByteArray answer;
        WaitFor([&] {
            answer = PostForm(port, text);
            if (!NotReadyYet(answer))
                return true;
            Wait(250);
            return false;
        }, 60000);
        const QString reference = Reference(answer);
        if (reference.isEmpty()) {
            ++notAnswered;
            Out << "round " << round << ": the message was not queued: "
                << (answer.isEmpty() ? QByteArray("no answer") : answer.simplified()) << Qt::endl;
        } else {
            queued.insert(reference, text);
        }
        if (WaitFor([&] { return reached || process.state() != QProcess::Running; }, 30000) && reached)
            ++killsAt[killPoint];
        // After "tx" or the report the program reads the answer before the kill, or not.
        Wait(killPoint == AfterUpload ? int(random.bounded(50)) : int(random.bounded(600)));
        process.kill();
        process.waitForFinished(10000);
        if (lastDrained > 0 && sinceDrain.isValid() && sinceDrain.elapsed() < 1000)
            reportsAtKill += int(lastDrained);
        // Now and then the unit ends what it took while the program is down: its reports
        // (INFO 81) wait for the next run's first status poll, beside the INFO 82 of a
        // "tx" the killed program did not see answered.
        // What the killed program had written last still reaches the unit first: a status poll
        // among it takes the reports waiting then, as it would from a real unit.
        Wait(300);
        if (random.bounded(2) == 0) {
            ended += int(sim.Unit().TransmissionsUnderWay());
            sim.Unit().EndTransmissions(true);
        }
        if (round % 10 == 0)
            Out << "round " << round << ", " << queued.size() << " queued, " << taken.size() << " taken, "
                << clock.elapsed() / 1000 << " s" << Qt::endl;
    }

    // A last run that is left alone until every taken message has been reported on.
    sim.Unit().EndTransmissions(true);
    QProcess last;
    if (!run->StartProgram(last))
        return 1;
    const QString index = folder + QStringLiteral("/sent items/OUT.IDX");
    WaitFor([&] { return !ReadFile(index).contains(";Sending;") && !ReadFile(index).contains(";<None>;Initiated;"); }, 60000);
    // One more status period, so that a report that came late has landed.
    Wait(12000);
    last.kill();
    last.waitForFinished(10000);

    Figures f;
    f.queued = int(queued.size());
    QHash<QByteArray, int> timesTaken;
    for (const QByteArray &name : taken)
        ++timesTaken[name];
    f.transmitted = int(timesTaken.size());
    for (auto it = timesTaken.cbegin(); it != timesTaken.cend(); ++it)
        if (it.value() > 1)
            ++f.transmittedTwice;
    QHash<QString, QList<QByteArray>> lines;
    const QByteArray indexText = ReadFile(index);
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
        const auto line = lines.constFind(it.key());
        if (line == lines.constEnd()) {
            ++f.lost;
            continue;
        }
        const QByteArray refNo = line->at(7);
        const QByteArray status = line->at(8);
        const qsizetype order = taken.indexOf(it.key().toLatin1().toLower());
        const bool transmitted = order >= 0;
        if (status == "PC Cleared") {
            ++f.pcCleared;
            f.pcClearedTransmitted += transmitted;
        }
        if (status.startsWith("Failed")) {
            ++f.failed;
            f.failedTransmitted += transmitted;
        }
        if (transmitted && (status == "PC Cleared" || status.startsWith("Failed") || status == "MES Cleared"))
            ++f.shownNotSent;
        if (transmitted && (status == "Initiated" || status == "Sending"))
            ++f.stillWaiting;
        // Once the unit has reported, the line carries this message's own reference.
        const QByteArray own = QByteArray::number(4711 + order);
        const QByteArray ownOut = "OUT." + QByteArray::number(order + 1).rightJustified(3, '0');
        if (refNo != "<None>" && (!transmitted || (refNo != own && refNo != ownOut)))
            ++f.otherReports;
    }
    Out << total << " rounds, " << clock.elapsed() / 1000 << " s; " << notAnswered << " posts not answered" << Qt::endl;
    Out << f.queued << " messages queued, " << f.transmitted << " transmitted: " << f.transmittedTwice << " transmitted twice, "
        << f.shownNotSent << " transmitted but shown not sent, " << f.otherReports << " lines with another message's report, "
        << f.lost << " lines lost, " << f.torn << " lines torn" << Qt::endl;
    Out << "kills: " << killsAt[AfterUpload] << ' ' << killPointNames[AfterUpload] << ", " << killsAt[AfterTx] << ' '
        << killPointNames[AfterTx] << ", " << killsAt[AfterReport] << ' ' << killPointNames[AfterReport] << "; " << ended
        << " transmissions ended between runs" << Qt::endl;
    Out << f.pcCleared << " lines \"PC Cleared\" (" << f.pcClearedTransmitted << " of them transmitted), " << f.failed
        << " \"Failed\" (" << f.failedTransmitted << " transmitted); " << f.stillWaiting
        << " transmitted lines still waiting for their report; " << reportsAtKill
        << " reports went out in a status reply less than 1 s before a kill" << Qt::endl;
    if (run->keep)
        Out << "Data folder: " << folder << Qt::endl;
    // A line left waiting is no fault of the program when the kill took the reply that held its
    // report: the figures above tell the two apart.
    return f.transmittedTwice == 0 && f.shownNotSent == 0 && f.otherReports == 0 && f.lost == 0 && f.torn == 0 ? 0 : 2;
}
