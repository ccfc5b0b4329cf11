#pragma once

#include "files/MessageIndexFile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// One line of the inbox index "IN.IDX": the fields joined by ":", no blanks added. The time
// of day holds one more ":", so a line splits into 11 parts:
// IN.007:044:0:0:26-12-13 09:41:980:51::No:26121301.in
struct InboxIndexLine
{
    // The parts of a line, counted from 0.
    enum Part
    {
        TransceiverFilePart = 0,
        LesPart = 1,
        PriorityPart = 2,
        PresentationPart = 3,
        DatePart = 4,      // the date, a blank and the hour
        MinutePart = 5,
        SizePart = 6,
        ReferencePart = 7,
        RoutingPart = 8,
        ReadMarkPart = 9,  // the parts before it name the message
        DiskFilePart = 10
    };
    static constexpr qsizetype PartCount = 11;
    // The extension of the message files the lines name.
    static inline const QString Extension = QStringLiteral("in");
    // The index's name, the shape of its lines and where the read mark is.
    static const MessageIndexFile::Shape &Shape();

    QString TransceiverFile;       // "IN." and the number
    QString Les;                   // three digits, or "Unk"
    int Priority = 0;
    int Presentation = 0;
    QDateTime FileDate;            // as the transceiver listed it
    qint64 Size = 0;
    QString Reference;             // empty when unknown
    QString Routing;
    QString ReadMark = MessageIndexFile::UnreadMark;
    QString DiskFile;              // the message's file in the inbox folder

    // The listed date and time as the index and the inbox list show it: "yy-MM-dd hh:mm".
    static QString DateText(const QDateTime &fileDate);
    // The line without its CR LF.
    QString Text() const;
    // The listed date and time the parts of a line give, its two parts joined again.
    static QString DateTimeOf(const QStringList &parts);
    // The fields of a line that name the message itself, up to and with the separator before
    // the read mark.
    static QString IdentityOf(const QString &lineText);
};
