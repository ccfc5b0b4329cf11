#pragma once

#include "ReplyRoute.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class ReplyFormat;

// Hands a complete reply to the handlers of the command it answers. The transceiver echoes
// every command line first, so the start of a reply names its command; but only a reply that
// answers the command the poll loop actually sent is routed. Whatever else arrives (output
// while no command was in flight, or text that does not start with the command's echo) could
// come from anything on the line and reaches no handler of a command: a peer must not be able
// to make the program read, store, print or delete anything by talking unasked.
//
// The poll loop routes only what the transceiver can have said on a line in step: a reply,
// output of its own while nothing was asked, and what it said before an echo or in place of
// an answer. The echo is found at the start of the reply, at the start of a later line or right
// after a prompt (the transceiver restarted, then took the line). What comes before the echo,
// and a reply without one, reach only the rows for the transceiver's own words (its restart); a
// command whose reply does not answer it ends the work its routes belong to at once (a fetch
// waits for nothing).
//
// Every route is tested in order and a reply may satisfy more than one. The status poll's
// reply (it teaches the line ending) also goes to the status-poll readers first, which look
// for the transceiver's INFO and ERROR reports, when it is whole; a cut one and output nobody
// asked for never do.
class ReplyRouter
{
public:
    // A step threw: the number of the error, for the user's report.
    using FailureReport = std::function<void(int errorNumber)>;

    ReplyRouter(ReplyFormat &format, FailureReport reportFailure);

    void SetRoutes(std::vector<ReplyRoute> routes) { m_routes = std::move(routes); }
    const std::vector<ReplyRoute> &Routes() const { return m_routes; }
    void SetStatusPollReaders(std::vector<ReplyStep> readers) { m_statusPollReaders = std::move(readers); }
    const std::vector<ReplyStep> &StatusPollReaders() const { return m_statusPollReaders; }
    // Told of an answer to the status poll whose reports cannot be read: echoRead, its echo came,
    // so the transceiver carried the poll out; else nothing of it came, and it may or may not
    // have.
    void SetStatusAnswerUnread(std::function<void(bool echoRead)> unread) { m_statusAnswerUnread = std::move(unread); }
    // The link was lost with this command in flight.
    void LostWith(const QString &command);

    // command: the line the poll loop wrote for this reply, without its line ending; empty
    // when no command was in flight. A step that fails ends the routing of this reply; the
    // work of the routes it matched ends, and the failure is reported.
    void Route(const QString &reply, const QString &command);
    // Only the status-poll readers: the reply goes to no route (the terminal shows it).
    void ReadReports(const QString &reply, const QString &command);
    // The reply to command is not to be read (it came on a line out of step): the work its
    // routes belong to ends.
    void Unanswered(const QString &command);
    // Whether text is what the transceiver says of its own (its restart), not an answer.
    bool IsOwnWords(const QString &text) const;
    // The transceiver's own words, said where no command's answer was: its restart. Reached
    // only from a line in step.
    void RouteOwnWords(const QString &words);
    // While the transceiver's own words are routed: the command whose echo followed them, which
    // the transceiver took after saying them; empty otherwise.
    const QString &CommandTakenAfter() const { return m_takenAfter; }

    // For a command that types a file out, how many characters of text its reply carries
    // after its heading (ReplyRoute::UnknownLength when that is not known); nothing for any
    // other command.
    std::optional<qint64> TextLengthOf(const QString &command) const;

    // Whether reply begins with the echo of command (letter case ignored, as some units echo
    // in capitals). An empty command is answered by nothing.
    static bool Answers(const QString &reply, const QString &command);
    // Where the answer to command starts in reply: at its start, at the start of a later line
    // or right after a prompt; -1 when the reply does not answer the command.
    static qsizetype AnswerStart(const QString &reply, const QString &command);

private:
    void Handle(const QString &reply, const QString &command, bool toRoutes);
    bool Matches(const ReplyRoute &route, const QString &reply) const;
    void RouteUnasked(const QString &output, const QString &takenAfter);
    static bool TypesFile(const QString &reply);
    // The work of the routes that reply would have taken ends.
    void EndWorkOf(const QString &reply);

    ReplyFormat &m_format;
    FailureReport m_reportFailure;
    std::vector<ReplyRoute> m_routes;
    std::vector<ReplyStep> m_statusPollReaders;
    std::function<void(bool echoRead)> m_statusAnswerUnread;
    QString m_takenAfter;
};
