#pragma once

#include <QString>
#include <QStringView>
#include <optional>

struct EgcLogEntry;

// One stored broadcast as the EGC list shows it, read from its line of the index.
struct EgcEntry
{
    QString DiskFile;          // the broadcast's file in the EGC folder
    QString TransceiverFile;   // "EGC." and the number
    QString Les;
    int Service = 0;
    int Priority = 0;
    int Presentation = 0;
    QString DateTime;          // "yyyy-mm-dd hh:mm" as the line gives it, or "Unknown"
                               // ("Unknown:" in the row of a broadcast just stored)
    QString Size;
    QString MsgSeq;
    QString Flags;
    bool Unread = false;       // the read mark holds "no", in any case
    // Urgent and distress broadcasts stand out in the list: the priority reads "2" or "3"
    // exactly.
    bool Red = false;

    // The entry of one index line; nothing for a line of fewer parts than a whole one. A
    // number part without digits reads as 0.
    static std::optional<EgcEntry> Parse(QStringView line);
    // The entry of a broadcast just stored as diskFile: its index line, unread, with
    // "Unknown" for a sequence number the log did not give.
    static EgcEntry Of(const EgcLogEntry &egc, const QString &diskFile);
};
