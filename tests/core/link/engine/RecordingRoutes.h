#pragma once

#include "engine/ReplyRouter.h"

#include <QList>
#include <QString>
#include <QStringList>

// Puts a recorder in place of every step of a router's routes and status-poll readers: the
// program's own table decides which step a reply reaches, the recorder notes which step got
// which text, in order, and handles nothing. StopWatching puts the real steps back.
class RecordingRoutes
{
public:
    struct Call
    {
        QString handler;
        QString text;
    };

    explicit RecordingRoutes(ReplyRouter &router)
        : m_router(router), m_routes(router.Routes()), m_readers(router.StatusPollReaders())
    {
        std::vector<ReplyRoute> routes = router.Routes();
        for (ReplyRoute &route : routes) {
            route.step.handle = Recorder(route.step.handler);
            route.onFailure = {};
        }
        router.SetRoutes(std::move(routes));
        std::vector<ReplyStep> readers = router.StatusPollReaders();
        for (ReplyStep &reader : readers)
            reader.handle = Recorder(reader.handler);
        router.SetStatusPollReaders(std::move(readers));
    }

    QStringList Handlers() const
    {
        QStringList names;
        for (const Call &call : calls)
            names.append(call.handler);
        return names;
    }
    // The text the handler got last; empty when it was not called.
    QString LastTextOf(const QString &handler) const
    {
        for (auto it = calls.crbegin(); it != calls.crend(); ++it)
            if (it->handler == handler)
                return it->text;
        return {};
    }

    void StopWatching()
    {
        m_router.SetRoutes(m_routes);
        m_router.SetStatusPollReaders(m_readers);
    }

    QList<Call> calls;

private:
    std::function<void(const QString &)> Recorder(const QString &handler)
    {
        return [this, handler](const QString &text) { calls.append({handler, text}); };
    }

    ReplyRouter &m_router;
    std::vector<ReplyRoute> m_routes;
    std::vector<ReplyStep> m_readers;
};
