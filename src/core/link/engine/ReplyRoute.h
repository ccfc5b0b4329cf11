#pragma once

#include <QString>
#include <functional>

// One named step that reads a reply: the handler's name (for tests that watch the routes) and
// what it does with the reply.
struct ReplyStep
{
    QString handler;
    std::function<void(const QString &reply)> handle;
};

// One row of the reply routes: how the start of a reply names its command, and the step that
// handles that command's reply. onFailure, when set, ends the work the reply belongs to (a
// fetch) after a step failed on it. textLength, when set, marks a row whose commands type a
// file out and tells how many characters of text the reply carries after its heading: such a
// reply is over once they are all in and a prompt follows. A file of unknown length
// (UnknownLength) can hold anything, a prompt and a pause of the transceiver behind it too:
// its reply is over only where the transceiver echoes the next line (see PollLoop). A row for
// unasked output also reads what the transceiver says of its own on a line in step: while no
// command is in flight, before an echo, and in place of an answer.
struct ReplyRoute
{
    static constexpr qint64 UnknownLength = -1;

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
    std::function<qint64(const QString &command)> textLength = {};
    bool forUnasked = false;
};
