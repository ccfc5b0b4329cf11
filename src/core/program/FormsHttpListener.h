#pragma once

#include "FormsRequestHandler.h"
#include "HttpRequestReader.h"
#include "RequestOriginCheck.h"

#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <list>
#include <memory>

class QTcpSocket;
class UserSettings;
class cErrorLog;
class cErrorQueue;

// The listening socket of the electronic forms: it takes the browsers' connections, reads
// one request on each, hands it to the request processing and closes the connection after
// the answer. A connection that has not brought a whole request within RequestTimeoutMs is
// closed, and at most MaxConnections are open at once: a new connection beyond them takes
// the place of the oldest one still waiting for its request, so clients that connect and
// send nothing never keep a browser's request waiting.
class FormsHttpListener : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxConnections = 64;
    static constexpr qint64 RequestTimeoutMs = 3000;

    struct Services
    {
        cHttpServerProcessing::Services processing;
        UserSettings &user;
        cErrorQueue &messages;
        cErrorLog &errorLog;
    };

    explicit FormsHttpListener(Services services, QObject *parent = nullptr);
    ~FormsHttpListener() override;

    // Closes every open connection; unless already listening, binds "LocalIP" and
    // "LocalPort" and listens. False when the listener does not listen; the operator is told
    // once when the port is taken by another program or needs a privilege.
    bool StartFormsHttpServer();
    bool IsListening() const { return m_server.isListening(); }
    // Where the listener takes requests; the port the system gave when "LocalPort" is 0.
    ListenerAddress Address() const;
    // The address of a page of the forms folder: the configured host (the loopback address
    // for an any-address listener) and the port actually bound, left out when it is 80.
    QString FormUrl(const QString &pageName) const;
    int OpenConnections() const { return static_cast<int>(m_connections.size()); }

    // Closes the connections whose request has not arrived whole in time; the time-out
    // timer's work.
    void DropStaleConnections();

    // The name of a socket state number, as the debug log writes it.
    static QString WinsockStateName(int state);

private:
    struct Connection
    {
        QTcpSocket *socket;
        HttpRequestReader reader;
        qint64 openedMs;
        bool answered = false;
    };
    using Connections = std::list<Connection>;

    void AcceptConnections();
    bool DropOldestWaiting();
    void ReadRequest(Connections::iterator connection);
    void Answer(Connection &connection, const QByteArray &response);
    void Forget(QTcpSocket *socket);
    void CloseConnections();
    void TellBindFailure(const QString &address, quint16 port);
    quint16 ConfiguredPort();
    void Debug(const QString &line);

    Services m_services;
    QTcpServer m_server;
    QTimer m_staleTimer;
    Connections m_connections;
    std::unique_ptr<FormsRequestHandler> m_handler;   // made on the first request
    bool m_privilegeTold = false;
};
