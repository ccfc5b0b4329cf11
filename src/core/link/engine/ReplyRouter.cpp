#include "ReplyRouter.h"

#include "ReplyFormat.h"

#include "logs/RuntimeError.h"

#include <exception>
#include <new>

ReplyRouter::ReplyRouter(ReplyFormat &format, FailureReport reportFailure)
    : m_format(format), m_reportFailure(std::move(reportFailure))
{
}

bool ReplyRouter::Answers(const QString &reply, const QString &command)
{
    return !command.isEmpty() && reply.startsWith(command, Qt::CaseInsensitive);
}

bool ReplyRouter::Matches(const ReplyRoute &route, const QString &reply) const
{
    switch (route.rule) {
    case ReplyRoute::Rule::Echo:
        return m_format.IsEcho(reply, route.text);
    case ReplyRoute::Rule::Prefix:
        return reply.startsWith(route.text);
    case ReplyRoute::Rule::PrefixAnyCase:
        return reply.startsWith(route.text, Qt::CaseInsensitive);
    case ReplyRoute::Rule::Contains:
        return reply.contains(route.text, Qt::CaseInsensitive);
    }
    return false;
}

void ReplyRouter::Route(const QString &reply, const QString &command)
{
    try {
        // Reports are read from the status poll's reply only.
        if (m_format.LearnFrom(reply))
            for (const ReplyStep &reader : m_statusPollReaders)
                reader.handle(reply);
        if (!Answers(reply, command))
            return;
        for (const ReplyRoute &route : m_routes)
            if (Matches(route, reply))
                route.step.handle(reply);
    } catch (const std::bad_alloc &) {
        Fail(reply, RuntimeError::OutOfMemory);
    } catch (const std::exception &) {
        Fail(reply, RuntimeError::InvalidProcedureCall);
    }
}

// The fetch the reply belongs to, if any, counts as ended; the other goes on.
void ReplyRouter::Fail(const QString &reply, int errorNumber)
{
    for (const ReplyRoute &route : m_routes)
        if (route.onFailure && Matches(route, reply))
            route.onFailure();
    m_reportFailure(errorNumber);
}
