// The forms server under load: 10,000 page requests and 1,000 status requests over loopback
// to the real listener, sixteen clients at a time, each request on its own connection as a
// browser makes them. Reports the time per request (connect to close) as median, 99th
// percentile and worst, the listener's processor time per request, and the connections the
// listener still holds at the end. Then 3,000 requests for paths of 60 KB each, with the
// program's memory (resident set) before and after, and the time of one whole page request
// while 50, then 100, idle clients hold a connection each without sending anything.
//
// The whole run has a time limit: a listener that stops answering, or a system that gives the
// program too few file handles for the connections, ends it with the reason and status 1
// instead of leaving it waiting for each request in turn.
#include "FormsHttpListener.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include "sent/cOutBox.h"
#include "settings/AppName.h"
#include "system/HeapReuse.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace
{
constexpr int PageRequests = 10000;
constexpr int StatusRequests = 1000;
constexpr int Clients = 16;
constexpr int LongPathRequests = 3000;
constexpr int LongPathBytes = 60 * 1024;
constexpr int SentMessages = 200;
constexpr int WaitMs = 5000;
constexpr int IdleClientCounts[] = {50, 100};
// The idle connections are left this long to reach the listener before the page is asked for.
constexpr int IdleSettleMs = 300;
constexpr int IdleConnectMs = 1000;
// A page request behind idle clients may wait for their time-out: it is given this long.
constexpr int IdleWaitMs = 30000;
// The run takes some 15 s on an idle machine of eight cores; the limit leaves room for a busy
// one and for both pages behind idle clients waiting their whole time.
constexpr int RunLimitS = 180;
// Should the run itself hang past its limit, it is ended this much later all the same.
constexpr int HangGraceS = 30;
// Each connection is a file handle on both sides, besides those the program keeps open.
constexpr rlim_t FileHandlesNeeded = 2 * (Clients + IdleClientCounts[std::size(IdleClientCounts) - 1]) + 32;

const QByteArray Page = "<html><head><title>Noon report</title></head><body>\r\n"
                        "MES <%=REQUESTMOBILENO%> at <%=REQUESTPOSITION%>, <%=REQUESTUTCTIME%> UTC<br>\r\n"
                        "Vessel <%=REQUESTSHIPNAME%><br>\r\n<%=REQUESTOUTBOX 10 0 1%>\r\n"
                        "<form method=\"post\" action=\"/TXMESSAGE\"><input name=\"MSGTEXT\"></form></body></html>\r\n";

struct Timing
{
    std::vector<double> pageMs;
    std::vector<double> statusMs;
    int failures = 0;
    std::mutex lock;
};

// The program's resident memory in KB, as the system counts it.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The processor time of the calling thread, the one the listener runs on, in milliseconds.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Ends the program with status 1 should the run not be over, nor have given up, long after
// its limit: whatever hangs, the benchmark says so and ends.
class HangWatch
{
public:
    explicit HangWatch(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_lock);
              if (!m_over.wait_for(lock, limit, [this] { return m_done; })) {
                  std::fprintf(stderr, "stopped: the run hung past its limit of %lld s; nothing it measured stands\n",
                               static_cast<long long>(limit.count()));
                  std::fflush(stdout);
                  std::_Exit(1);
              }
          })
    {
    }
    ~HangWatch()
    {
        {
            const std::lock_guard guard(m_lock);
            m_done = true;
        }
        m_over.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_over;
    bool m_done = false;
    std::thread m_thread;
};

// The time left of the run for one wait, at most waitMs.
int WaitWithin(const QDeadlineTimer &deadline, int waitMs)
{
    return int(std::min<qint64>(waitMs, deadline.remainingTime()));
}

// One whole exchange; the time in milliseconds, or a negative number when it failed or the
// run's time was up first.
double Exchange(quint16 port, const QByteArray &request, const QDeadlineTimer &deadline,
                const QByteArray &expected = "HTTP/1.1 200 OK\r\n", int waitMs = WaitMs)
{
    QElapsedTimer timer;
    timer.start();
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(WaitWithin(deadline, waitMs)))
        return -1;
    socket.write(request);
    QByteArray answer;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(WaitWithin(deadline, waitMs)))
        answer += socket.readAll();
    answer += socket.readAll();
    if (!answer.startsWith(expected))
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

void RunClient(quint16 port, int client, Timing &timing, const QDeadlineTimer &deadline)
{
    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    for (int request = client; request < PageRequests + StatusRequests && !deadline.hasExpired(); request += Clients) {
        const bool status = request % ((PageRequests + StatusRequests) / StatusRequests) == 0;
        const QByteArray target = status ? "/REQUESTMSGSTATUS?REF=261214" + QByteArray::number(request % SentMessages).rightJustified(2, '0') + ".out"
                                         : QByteArray("/noon.htm");
        const double ms = Exchange(port, "GET " + target + " HTTP/1.1\r\n" + host + "\r\n", deadline);
        const std::lock_guard guard(timing.lock);
        if (ms < 0)
            ++timing.failures;
        else
            (status ? timing.statusMs : timing.pageMs).push_back(ms);
    }
}

// Opens the idle connections, asks for the page once they stand and closes them again; the
// page's time in milliseconds, or a negative number when it was not answered.
double PageBehindIdleClients(quint16 port, int idleClients, const QDeadlineTimer &deadline)
{
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < idleClients; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, port);
        // A listener that takes no more connections leaves the system's queue full: a client
        // beyond it is given up quickly rather than holding the others up.
        idle.back()->waitForConnected(WaitWithin(deadline, IdleConnectMs));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(IdleSettleMs));
    const double ms = Exchange(port, "GET /noon.htm HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n",
                               deadline, "HTTP/1.1 200 OK\r\n", IdleWaitMs);
    for (const auto &socket : idle)
        socket->abort();
    return ms;
}

void Report(const char *what, std::vector<double> &ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double share) { return ms[std::min(ms.size() - 1, size_t(share * double(ms.size())))]; };
    std::printf("%-16s %6zu requests  median %6.3f ms  p99 %6.3f ms  worst %7.3f ms\n", what, ms.size(), at(0.5), at(0.99),
                ms.back());
}

// Serves on this thread until client, run on a thread of its own, is done.
void ServeWhile(const std::function<void()> &client)
{
    std::thread thread([&client] {
        client();
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QCoreApplication::exec();
    thread.join();
}

// Connections whose close the listener has not seen yet are handled by the events left.
void SettleConnections(const FormsHttpListener &server)
{
    QElapsedTimer settle;
    settle.start();
    while (server.OpenConnections() > 0 && settle.elapsed() < WaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// True when the run may go on; otherwise says which part the limit cut short.
bool InTime(const QDeadlineTimer &deadline, const char *part)
{
    if (!deadline.hasExpired())
        return true;
    std::fprintf(stderr, "stopped: %s was not over within the run's limit of %d s; no figure stands\n", part, RunLimitS);
    return false;
}

// The connections the benchmark opens need file handles the system may not give.
bool EnoughFileHandles()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= FileHandlesNeeded)
        return true;
    std::fprintf(stderr, "the benchmark needs %llu file handles and may open only %llu (ulimit -n): nothing measured\n",
                 static_cast<unsigned long long>(FileHandlesNeeded), static_cast<unsigned long long>(limit.rlim_cur));
    return false;
}
}

int main(int argc, char *argv[])
{
    // As the program runs the server.
    HeapReuse::KeepFreedHeapForReuse();
    QCoreApplication application(argc, argv);
    if (!EnoughFileHandles())
        return 1;
    const QDeadlineTimer deadline{std::chrono::seconds(RunLimitS)};
    const HangWatch hangWatch{std::chrono::seconds(RunLimitS + HangGraceS)};
    TempDataFolder data;
    TestRoot t(data.Path());
    AppRoot &root = *t.root;
    root.User().WriteSetting(AppName, QStringLiteral("ElectronicForms"), QStringLiteral("LocalPort"), QStringLiteral("0"));
    QDir().mkpath(data.File(QStringLiteral("html")));
    root.State().Folders.OutboxDir = data.File(QStringLiteral("sent items"));
    QDir().mkpath(root.State().Folders.OutboxDir);
    QByteArray index;
    for (int message = 0; message < SentMessages; ++message)
        index += "261214" + QByteArray::number(message).rightJustified(2, '0') +
                 ".out;ops@example.com;021;E-Mail 7 Bit;26-12-14;08:00; 55;<None>;Initiated;1;0;0;0;14;12;08;00;ops@example.com;;;Noon\r\n";
    if (!WriteFileBytes(data.File(QStringLiteral("html/noon.htm")), Page) || !WriteFileBytes(root.SentItems().IndexPath(), index)) {
        std::fprintf(stderr, "the forms folder or the sent-items index could not be written\n");
        return 1;
    }
    FormsHttpListener &server = root.FormsServer();
    if (!server.StartFormsHttpServer()) {
        std::fprintf(stderr, "the forms server does not listen\n");
        return 1;
    }
    const quint16 port = server.Address().port;

    Timing timing;
    std::atomic<int> running = Clients;
    std::vector<std::thread> clients;
    QElapsedTimer wall;
    wall.start();
    const double serverCpuStart = ThreadCpuMs();
    for (int client = 0; client < Clients; ++client)
        clients.emplace_back([&, client] {
            RunClient(port, client, timing, deadline);
            if (--running == 0)
                QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
        });
    QCoreApplication::exec();
    for (std::thread &client : clients)
        client.join();
    const double seconds = double(wall.elapsed()) / 1000.0;
    const double serverCpuMs = ThreadCpuMs() - serverCpuStart;
    SettleConnections(server);
    if (!InTime(deadline, "the load of page and status requests"))
        return 1;

    std::printf("%d clients, %.1f s in all, %.0f requests/s\n", Clients, seconds,
                double(timing.pageMs.size() + timing.statusMs.size()) / seconds);
    std::vector<double> allMs = timing.pageMs;
    allMs.insert(allMs.end(), timing.statusMs.begin(), timing.statusMs.end());
    Report("page", timing.pageMs);
    Report("status", timing.statusMs);
    Report("all", allMs);
    // The listener's own work, whatever else the machine runs: the clients wait for it in turn.
    std::printf("listener's processor time per request: %.3f ms\n",
                serverCpuMs / double(std::max<size_t>(1, timing.pageMs.size() + timing.statusMs.size())));
    std::printf("failed requests: %d   connections left open: %d\n", timing.failures, server.OpenConnections());

    // Paths of 60 KB, each logged and looked up: the memory must stay where it was.
    const long before = ResidentKb();
    std::atomic<int> longFailures = 0;
    ServeWhile([&] {
        const QByteArray request = "GET /" + QByteArray(LongPathBytes, 'a') + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                                   QByteArray::number(port) + "\r\n\r\n";
        for (int i = 0; i < LongPathRequests; ++i)
            if (!deadline.hasExpired() && Exchange(port, request, deadline, "HTTP/1.1 404 Not Found\r\n") < 0)
                ++longFailures;
    });
    SettleConnections(server);
    if (!InTime(deadline, "the requests with long paths"))
        return 1;
    const long after = ResidentKb();
    std::printf("%d requests with %d KB paths: memory %ld KB before, %ld KB after (%+ld KB), failed: %d\n", LongPathRequests,
                LongPathBytes / 1024, before, after, after - before, longFailures.load());

    // Clients that connect and send nothing must not keep a browser's page waiting.
    bool idleAnswered = true;
    for (const int idleClients : IdleClientCounts) {
        double pageMs = -1;
        ServeWhile([&] { pageMs = PageBehindIdleClients(port, idleClients, deadline); });
        SettleConnections(server);
        if (!InTime(deadline, "the page behind idle clients"))
            return 1;
        if (pageMs < 0) {
            idleAnswered = false;
            std::printf("page behind %d idle connections: not answered within %d s\n", idleClients, IdleWaitMs / 1000);
        } else {
            std::printf("page behind %d idle connections: %.1f ms\n", idleClients, pageMs);
        }
    }
    const bool measured = before > 0 && after > 0 && timing.failures == 0 && longFailures == 0 && idleAnswered;
    return measured && server.OpenConnections() == 0 ? 0 : 1;
}
