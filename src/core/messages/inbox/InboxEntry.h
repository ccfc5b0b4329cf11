#pragma once

#include <QString>
#include <QStringView>
#include <optional>

struct InboxIndexLine;

// One received message as the inbox list shows it, read from its line of the index.
struct InboxEntry
{
    QString DiskFile;          // the message's file in the inbox folder
    QString TransceiverFile;   // "IN." and the number
    QString Les;               // blanks left out
    qint16 Priority = 0;
    qint16 Presentation = 0;
    QString Date;              // "yy-mm-dd hh:mm" as the line gives it
    QString Size;              // blanks left out
    QString Reference;         // blanks left out
    QString Routing;
    bool Unread = false;       // the read mark holds "no", in any case
    // Urgent and distress messages stand out in the list: the priority reads "2" or "3"
    // exactly, so " 2" is an urgent message that does not.
    bool Red = false;

    // The entry of one index line; nothing when its priority or presentation is no 16-bit
    // number (an empty line, a broken one). Parts missing at the end read as empty.
    static std::optional<InboxEntry> Parse(QStringView line);
    // The entry of a message just stored under line; nothing when the list could not show it.
    static std::optional<InboxEntry> Of(const InboxIndexLine &line);
};
