/*
 * Runs a small HTTP server on Qt's event loop. A successful start binds the configured address,
 * after which the server's signal leads to accepting sockets, feeding their bytes to a
 * per-connection reader and writing back what the request handler returns. The list of connections
 * is the shared state: accepting adds to it, and removal goes through Forget, whether the peer
 * left, the time ran out, room was needed or the listener restarts. Sockets may report their
 * disconnection from inside a call made here, so the code copies socket pointers first and lets
 * Forget run twice for the same socket.
 */
#include "FormsHttpListener.h"

#include "ElectronicFormsSettings.h"

#include "logs/DebugLog.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"
#include "system/Clock.h"
#include "text/Conversions.h"

#include <QStringList>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>
#include <iterator>

namespace
{
// The timer's step adds to the time-out: with a limit of 3000 ms, a silent connection normally
// goes between 3000 and about 3250 ms after it was accepted.
constexpr int StaleCheckIntervalMs = 250;
constexpr int ListeningState = 2;
// Also the largest quint16, so a value that passes the range check survives the cast in
// ConfiguredPort.
constexpr int HighestPort = 65535;
const QString CrLf = QStringLiteral("\r\n");
}

// The stale timer is only set up here; it runs while there are connections, started by
// AcceptConnections and stopped by Forget.
FormsHttpListener::FormsHttpListener(Services services, QObject *parent) : QObject(parent), m_services(services)
{
    m_server.setMaxPendingConnections(MaxConnections);
    connect(&m_server, &QTcpServer::newConnection, this, &FormsHttpListener::AcceptConnections);
    m_staleTimer.setInterval(StaleCheckIntervalMs);
    connect(&m_staleTimer, &QTimer::timeout, this, &FormsHttpListener::DropStaleConnections);
}

FormsHttpListener::~FormsHttpListener()
{
    // Must happen while the list, the timer and the services still exist, because Forget uses
    // them.
    CloseConnections();
}

// The number is an index into the table, so the order of the names matters: 2 gives "Listening",
// while -1 or 10 gives "Unknown".
QString FormsHttpListener::WinsockStateName(int state)
{
    static const char *const names[] = {"Closed",      "Open",       "Listening", "Connection pending", "Resolving host",
                                        "Host resolved", "Connecting", "Connected", "Closing",            "Error"};
    return state >= 0 && state < int(std::size(names)) ? QLatin1String(names[state]) : QStringLiteral("Unknown");
}

bool FormsHttpListener::StartFormsHttpServer()
{
    // Comes before the listening check, so a second call on a running listener still drops its
    // open connections but keeps the bound port.
    CloseConnections();
    if (m_server.isListening())
        return true;
    const quint16 port = ConfiguredPort();
    const QString addressText = ElectronicFormsSettings::LocalIp(m_services.user);
    const QHostAddress address(addressText);
    // Text that is no IP address gives a null QHostAddress, and listen is then not tried.
    if (address.isNull() || !m_server.listen(address, port)) {
        Debug(QStringLiteral("Winsock error ") + QString::number(m_server.serverError()) + QStringLiteral(", ") + m_server.errorString());
        TellBindFailure(addressText, port);
        return false;
    }
    if (!address.isLoopback())
        m_services.errorLog.AddLine(QStringLiteral("Warning: the electronic forms server listens on ") + addressText + u':' +
                                    QString::number(m_server.serverPort()) +
                                    QStringLiteral(" and can be reached from other computers; set \"LocalIP\" to 127.0.0.1 to keep it to this PC."));
    return true;
}

// A number outside the ports, or no number at all, is put right to 80.
quint16 FormsHttpListener::ConfiguredPort()
{
    // 0 is accepted and lets the system pick a free port. With 70000 the range check fails, so the
    // default is written to the settings as well as returned, and later reads of the setting, as
    // in FormUrl, see the corrected number.
    const QString text = ElectronicFormsSettings::LocalPortText(m_services.user);
    const double value = Conversions::LeadingNumber(text);
    if (Conversions::IsNumeric(text) && value >= 0 && value <= HighestPort)
        return static_cast<quint16>(value);
    m_services.user.WriteSetting(AppName, ElectronicFormsSettings::Section, QStringLiteral("LocalPort"),
                                 QString::number(ElectronicFormsSettings::DefaultPort));
    return ElectronicFormsSettings::DefaultPort;
}

void FormsHttpListener::TellBindFailure(const QString &address, quint16 port)
{
    // Only these two errors raise a message box; others are left to the debug log. The flag limits
    // the privilege message to one for the life of this object.
    if (m_server.serverError() == QAbstractSocket::AddressInUseError) {
        m_services.messages.PostMessageBox(
            QStringLiteral("Declaration and catch reporting located in the Forms menu ") + CrLf +
            QStringLiteral("is not supported as another program on this computer") + CrLf +
            QStringLiteral("has blocked access to IP address '") + address + QStringLiteral("' port '") + QString::number(port) +
            QStringLiteral("'.") + CrLf + QStringLiteral("Full declaration and catch reporting funtionality is only possible") + CrLf +
            QStringLiteral("if the program blocking access is closed."));
    } else if (m_server.serverError() == QAbstractSocket::SocketAccessError && !m_privilegeTold) {
        // Ports below 1024 are kept for privileged programs on Linux.
        m_privilegeTold = true;
        m_services.messages.PostMessageBox(
            QStringLiteral("The electronic forms cannot be served: the system does not allow this program to use port ") +
            QString::number(port) + QStringLiteral(" of IP address '") + address + QStringLiteral("'.") + CrLf +
            QStringLiteral("Set \"LocalPort\" in the section \"ElectronicForms\" of the program's settings to a port of 1024 or "
                           "above (8080, for instance),") +
            CrLf +
            QStringLiteral("or allow the program to use low ports (as root: setcap cap_net_bind_service=+ep on the program file)."));
    }
}

ListenerAddress FormsHttpListener::Address() const
{
    return {m_server.serverAddress(), m_server.serverPort()};
}

QString FormsHttpListener::FormUrl(const QString &pageName) const
{
    const QHostAddress bound = m_server.isListening() ? m_server.serverAddress() : QHostAddress();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_server.isListening() && ListenerAddress::IsAny(bound) ? QStringLiteral("127.0.0.1") : ElectronicFormsSettings::LocalIp(m_services.user));
    const QString portText = ElectronicFormsSettings::LocalPortText(m_services.user);
    const int port = m_server.isListening() ? m_server.serverPort() : int(Conversions::LeadingNumber(portText));
    if (port != ElectronicFormsSettings::DefaultPort)
        url.setPort(port);
    url.setPath(u'/' + pageName);
    return url.toString(QUrl::FullyEncoded);
}

void FormsHttpListener::AcceptConnections()
{
    // The order of the tests matters: a waiting connection is dropped only when a newcomer is
    // pending and the list is full. If nothing can be dropped, newcomers stay in the server's
    // queue until Forget calls this method again.
    while (m_server.hasPendingConnections() && (OpenConnections() < MaxConnections || DropOldestWaiting())) {
        QTcpSocket *socket = m_server.nextPendingConnection();
        Debug(QStringLiteral("Winsock connection request..."));
        Debug(QStringLiteral("Winsock state: ") + WinsockStateName(ListeningState));
        m_connections.push_back({socket, {}, m_services.processing.clock.ElapsedMs()});
        // A std::list iterator stays valid while other entries come and go, so the lambda may keep
        // it. Another container could leave it dangling.
        const auto connection = std::prev(m_connections.end());
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { ReadRequest(connection); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 written) {
            Debug(QStringLiteral("Sent: ") + QString::number(written) + QStringLiteral(", Remaining: ") +
                  QString::number(socket->bytesToWrite()));
        });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
            if (error != QAbstractSocket::RemoteHostClosedError)
                Debug(QStringLiteral("Winsock error ") + QString::number(error) + QStringLiteral(", ") + socket->errorString());
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Forget(socket); });
        Debug(QStringLiteral("Winsock connection accepted"));
        if (!m_staleTimer.isActive())
            m_staleTimer.start();
        // Bytes may have come with the connection itself.
        if (socket->bytesAvailable() > 0)
            ReadRequest(connection);
    }
}

// Makes room for a new connection; false when every open connection is being answered.
bool FormsHttpListener::DropOldestWaiting()
{
    // New connections go to the back of the list, so the first unanswered one is the oldest.
    const auto oldest = std::find_if(m_connections.begin(), m_connections.end(),
                                     [](const Connection &connection) { return !connection.answered; });
    if (oldest == m_connections.end())
        return false;
    // Copied because abort can emit disconnected at once, and Forget then erases the entry behind
    // the iterator.
    QTcpSocket *socket = oldest->socket;
    socket->abort();
    Forget(socket);
    return true;
}

void FormsHttpListener::ReadRequest(Connections::iterator connection)
{
    QTcpSocket *socket = connection->socket;
    // Read before the answered check, so bytes arriving after the answer are taken off the socket
    // and discarded.
    const QByteArray bytes = socket->readAll();
    if (connection->answered || bytes.isEmpty())
        return;
    Debug(QStringLiteral("Winsock data received..."));
    // The reader belongs to the connection and keeps its progress, so a request may arrive in
    // several pieces.
    const HttpRequestReader::State state = connection->reader.Feed(bytes);
    if (state == HttpRequestReader::State::Incomplete)
        return;
    if (!m_handler)
        m_handler = std::make_unique<FormsRequestHandler>(m_services.processing);
    if (state != HttpRequestReader::State::Complete) {
        Answer(*connection, m_handler->Refusal(state));
        return;
    }
    Answer(*connection, m_handler->Answer(connection->reader.Request(), Address()));
}

// Closing can emit disconnected immediately and erase the entry, so the reference must not be used
// after disconnectFromHost. Setting answered first keeps the connection from being dropped for a
// newcomer or answered twice.
void FormsHttpListener::Answer(Connection &connection, const QByteArray &response)
{
    connection.answered = true;
    connection.socket->write(response);
    Debug(QStringLiteral("Winsock response sent"));
    // The connection closes once the answer is written; the disconnect then forgets it.
    connection.socket->disconnectFromHost();
}

// Does nothing for a socket no longer listed, which lets callers use it after abort whether or not
// the signal already did the work.
void FormsHttpListener::Forget(QTcpSocket *socket)
{
    const auto found = std::find_if(m_connections.begin(), m_connections.end(),
                                    [socket](const Connection &connection) { return connection.socket == socket; });
    if (found == m_connections.end())
        return;
    Debug(found->answered ? QStringLiteral("Winsock send complete and connection closed") : QStringLiteral("Winsock connection closed"));
    m_connections.erase(found);
    socket->disconnect(this);
    // Deletion is deferred because this may be running inside one of the socket's own signals.
    socket->deleteLater();
    if (m_connections.empty())
        m_staleTimer.stop();
    // The call is queued so that accepting does not re-enter a loop that is still dropping
    // connections.
    if (OpenConnections() < MaxConnections) {
        // Connections already waiting announce themselves no more: take them now.
        QMetaObject::invokeMethod(this, &FormsHttpListener::AcceptConnections, Qt::QueuedConnection);
    }
}

void FormsHttpListener::DropStaleConnections()
{
    const qint64 now = m_services.processing.clock.ElapsedMs();
    // Collected first, since Forget erases from the list being walked. Age counts from acceptance,
    // so a client sending byte by byte gains no time: opened at 10000, it stays at 12999 and is
    // stale at 13000.
    QList<QTcpSocket *> stale;
    for (const Connection &connection : m_connections)
        if (now - connection.openedMs >= RequestTimeoutMs)
            stale.append(connection.socket);
    for (QTcpSocket *socket : stale) {
        socket->abort();
        Forget(socket);
    }
}

void FormsHttpListener::CloseConnections()
{
    // Takes the front afresh on each pass because Forget removes it, which is also what ends the
    // loop.
    while (!m_connections.empty()) {
        QTcpSocket *socket = m_connections.front().socket;
        socket->abort();
        Forget(socket);
    }
}

void FormsHttpListener::Debug(const QString &line)
{
    m_services.processing.debug.AddLine(line);
}
