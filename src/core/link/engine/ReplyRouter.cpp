#include "ReplyRouter.h"

#include "ReplyFormat.h"
#include "ReplyPrompts.h"
#include "ShellPrompts.h"

#include "logs/RuntimeError.h"

#include <algorithm>
#include <exception>
#include <new>

namespace
{
const QString StatusPoll = QStringLiteral("st -l");

// The unit prints its echo right after its prompt. Where other output came before the answer to
// the status poll in flight (the answers to earlier commands, the rest of a file the unit typed
// to a program ended since), the answer is the part from the last echo that follows a prompt.
QString StatusAnswerIn(const QString &reply)
{
    qsizetype from = 0;
    for (const QString &prompt : ShellPrompts)
        if (const qsizetype at = reply.lastIndexOf(prompt + StatusPoll, -1, Qt::CaseInsensitive); at >= 0)
            from = std::max(from, at + prompt.size());
    return reply.mid(from);
}

// Text after a prompt: the unit's answer ended at that prompt, and what looked like one was
// text. The unit answers an empty line with its prompt alone, so prompts at the end are one.
bool HoldsTextAfterAPrompt(QString reply)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const QString &prompt : ShellPrompts)
            if (reply.endsWith(prompt)) {
                reply.chop(prompt.size());
                trimmed = true;
            }
        while (reply.endsWith(u'\n') || reply.endsWith(u'\r')) {
            reply.chop(1);
            trimmed = true;
        }
    }
    return std::any_of(std::begin(ShellPrompts), std::end(ShellPrompts),
                       [&reply](const QString &prompt) { return reply.contains(prompt); });
}
}

ReplyRouter::ReplyRouter(ReplyFormat &format, FailureReport reportFailure)
    : m_format(format), m_reportFailure(std::move(reportFailure))
{
}

bool ReplyRouter::Answers(const QString &reply, const QString &command)
{
    return !command.isEmpty() && reply.startsWith(command, Qt::CaseInsensitive);
}

qsizetype ReplyRouter::AnswerStart(const QString &reply, const QString &command)
{
    if (command.isEmpty())
        return -1;
    for (qsizetype at = 0; (at = reply.indexOf(command, at, Qt::CaseInsensitive)) >= 0; ++at) {
        if (at == 0 || reply.at(at - 1) == u'\n' || reply.at(at - 1) == u'\r' || ReplyPrompts::EndsAt(reply, at))
            return at;
    }
    return -1;
}

std::optional<qint64> ReplyRouter::TextLengthOf(const QString &command) const
{
    for (const ReplyRoute &route : m_routes)
        if (route.textLength && Matches(route, command))
            return route.textLength(command);
    return std::nullopt;
}

// The answer to "ty" or "type" is a file's text (a received message, an EGC, a report): whatever
// it holds is the sender's, never the transceiver speaking.
bool ReplyRouter::TypesFile(const QString &reply)
{
    return reply.startsWith(QStringLiteral("ty "), Qt::CaseInsensitive) || reply.startsWith(QStringLiteral("type "), Qt::CaseInsensitive);
}

bool ReplyRouter::Matches(const ReplyRoute &route, const QString &reply) const
{
    switch (route.rule) {
    case ReplyRoute::Rule::Echo:
        return m_format.IsEcho(reply, route.text);
    case ReplyRoute::Rule::Listing:
        return m_format.IsEcho(reply, route.text) && reply.size() > route.text.size() + m_format.LineEnd().size();
    case ReplyRoute::Rule::Prefix:
        return reply.startsWith(route.text);
    case ReplyRoute::Rule::PrefixAnyCase:
        return reply.startsWith(route.text, Qt::CaseInsensitive);
    case ReplyRoute::Rule::Contains:
        return !TypesFile(reply) && reply.contains(route.text, Qt::CaseInsensitive);
    }
    return false;
}

void ReplyRouter::Route(const QString &reply, const QString &command)
{
    Handle(reply, command, true);
}

void ReplyRouter::ReadReports(const QString &reply, const QString &command)
{
    Handle(reply, command, false);
}

void ReplyRouter::Unanswered(const QString &command)
{
    LostWith(command);
    EndWorkOf(command + m_format.LineEnd());
}

void ReplyRouter::LostWith(const QString &command)
{
    // Nothing of the status poll's answer came: the transceiver may have printed its reports.
    if (command.startsWith(StatusPoll, Qt::CaseInsensitive) && m_statusAnswerUnread)
        m_statusAnswerUnread(false);
}

bool ReplyRouter::IsOwnWords(const QString &text) const
{
    return std::any_of(m_routes.cbegin(), m_routes.cend(), [&](const ReplyRoute &route) { return route.forUnasked && Matches(route, text); });
}

void ReplyRouter::RouteOwnWords(const QString &words)
{
    try {
        RouteUnasked(words, {});
    } catch (const std::bad_alloc &) {
        m_reportFailure(RuntimeError::OutOfMemory);
    } catch (const std::exception &) {
        m_reportFailure(RuntimeError::InvalidProcedureCall);
    }
}

void ReplyRouter::Handle(const QString &reply, const QString &command, bool toRoutes)
{
    const qsizetype start = AnswerStart(reply, command);
    const QString answer = start > 0 ? reply.mid(start) : reply;
    try {
        // Reports are read from the answer to the status poll in flight only, and only from a
        // whole one: its echo, its records and the prompt at its end. One cut by the time-out
        // may end inside a record. A reply that answers another command is never taken for one
        // because it begins with "st -l", nor is output nobody asked for; and with a prompt
        // inside it, it is the rest of a text the unit typed out, whatever it looks like.
        if (start >= 0 && command.startsWith(StatusPoll, Qt::CaseInsensitive)) {
            const QString statusReply = StatusAnswerIn(answer);
            if (m_format.ReplyComplete() && !HoldsTextAfterAPrompt(statusReply) && m_format.LearnFrom(statusReply)) {
                for (const ReplyStep &reader : m_statusPollReaders)
                    reader.handle(statusReply);
            } else if (m_statusAnswerUnread) {
                // Its echo came, so the transceiver printed its reports: they are lost.
                m_statusAnswerUnread(true);
            }
        }
        if (!toRoutes)
            return;
        // What the transceiver says of its own before the answer, or in place of one, reaches
        // only the rows for its own words.
        if (start < 0) {
            RouteUnasked(reply, {});
            if (!command.isEmpty())
                EndWorkOf(command + m_format.LineEnd());
            return;
        }
        if (start > 0)
            RouteUnasked(reply.left(start), command);
        for (const ReplyRoute &route : m_routes)
            if (Matches(route, answer))
                route.step.handle(answer);
    } catch (const std::bad_alloc &) {
        m_takenAfter.clear();
        EndWorkOf(answer);
        m_reportFailure(RuntimeError::OutOfMemory);
    } catch (const std::exception &) {
        m_takenAfter.clear();
        EndWorkOf(answer);
        m_reportFailure(RuntimeError::InvalidProcedureCall);
    }
}

void ReplyRouter::RouteUnasked(const QString &output, const QString &takenAfter)
{
    m_takenAfter = takenAfter;
    for (const ReplyRoute &route : m_routes)
        if (route.forUnasked && Matches(route, output))
            route.step.handle(output);
    m_takenAfter.clear();
}

// The fetch the reply belongs to, if any, counts as ended; the other goes on.
void ReplyRouter::EndWorkOf(const QString &reply)
{
    for (const ReplyRoute &route : m_routes)
        if (route.onFailure && Matches(route, reply))
            route.onFailure();
}
