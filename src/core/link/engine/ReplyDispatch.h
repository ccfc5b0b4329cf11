#pragma once

#include <QString>

#include <functional>
#include <vector>

class AppRoot;
class CommandQueue;
class CSession;
class FetchWatchdog;
class IReplyHandlers;
class ReplyFormat;
struct ReplyRequests;

// Hands a complete reply to the handler of the command it answers. The transceiver echoes
// every command line first, so the start of the reply names its command. Every row of the
// table is tested in order; a reply may satisfy more than one.
class ReplyDispatch
{
public:
    struct Fetches
    {
        FetchWatchdog &egcs;
        FetchWatchdog &messages;
    };

    ReplyDispatch(AppRoot &root, CSession &session, CommandQueue &queue, const ReplyFormat &format,
                  ReplyRequests &requests, IReplyHandlers &handlers, Fetches watchdogs);

    // True when a handler found only the echo of a listing: the rest is still to be
    // collected before the reply is complete.
    bool Dispatch(const QString &reply);

    // The handlers of the replies; tests may put their own in.
    void SetHandlers(IReplyHandlers &handlers) { m_handlers = &handlers; }
    IReplyHandlers &Handlers() { return *m_handlers; }

    // After a handler failed on reply: the fetch the reply belongs to, if any, counts as
    // ended. The other fetch goes on.
    void EndFetchOf(const QString &reply);

private:
    enum class Rule
    {
        Echo,            // the command followed by the learnt line ending
        Prefix,          // the text, exact case, whatever follows
        PrefixAnyCase,
        Contains,        // anywhere, letter case ignored
        UploadCheck      // the echo of "ls" with the uploaded file's name
    };
    enum class Fetch
    {
        None,
        Egcs,
        Messages
    };
    struct Row
    {
        Rule rule;
        QString text;
        Fetch fetch;
        std::function<void(const QString &reply)> action;
    };

    bool Matches(const Row &row, const QString &reply) const;
    void EndEgcFetch();
    void EndMessageFetch();
    void KeepMessageFetchAlive();

    AppRoot &m_root;
    CSession &m_session;
    CommandQueue &m_queue;
    const ReplyFormat &m_format;
    ReplyRequests &m_requests;
    IReplyHandlers *m_handlers;
    Fetches m_watchdogs;
    std::vector<Row> m_rows;
    bool m_collectMore = false;
};
