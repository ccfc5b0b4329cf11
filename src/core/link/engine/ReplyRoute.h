#pragma once

#include <QString>
#include <functional>
#include <optional>

// One named step that reads a reply: the handler's name (for tests that watch the routes) and
// what it does with the reply.
struct ReplyStep
{
    QString handler;
    std::function<void(const QString &reply)> handle;
};

// One row of the reply routes: how the start of a reply names its command, and the step that
// handles that command's reply. onFailure, when set, ends the work the reply belongs to (a
// fetch) after a step failed on it. textLength, when set, tells for a command of the row how
// many characters of text its reply carries after its heading, when that is known (a typed
// file the transceiver listed): such a reply is over only once they are all in. A row for
// unasked output also reads what the transceiver says while no command is in flight.
struct ReplyRoute
{
    enum class Rule
    {
        Echo,            // the command followed by the learnt line ending
        Listing,         // the echo and something after it: a bare echo is no listing
        Prefix,          // the text, exact case, whatever follows
        PrefixAnyCase,
        Contains         // anywhere in the transceiver's own words, letter case ignored: never in a
                         // file it types out
    };

    Rule rule;
    QString text;
    ReplyStep step;
    std::function<void()> onFailure = {};
    std::function<std::optional<qint64>(const QString &command)> textLength = {};
    bool forUnasked = false;
};
